#pragma once
// The topic modules the program holds, by number. Each module adds its
// opener when it is built into the program; the start menu offers only the
// numbers found here, and openmodule opens them.
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

class QWidget;

namespace lumetra {

class Programma;

// Shows the module modally on the program's current documents and returns
// when its window closes.
using Moduleopener = std::function<void(Programma&, QWidget* ouder)>;

class Moduleregister {
  public:
    void voegtoe(std::int32_t nummer, Moduleopener opener) { openers_[nummer] = std::move(opener); }
    bool bestaat(std::int32_t nummer) const { return openers_.count(nummer) > 0; }
    // Opens the module; false when the program has no module by that number.
    bool open(std::int32_t nummer, Programma& p, QWidget* ouder) const;

    // The teachers' editor of search lists, reached from the profile editor.
    void zetzoekeditor(Moduleopener opener) { zoekeditor_ = std::move(opener); }
    bool openzoekeditor(Programma& p, QWidget* ouder) const;

  private:
    std::map<std::int32_t, Moduleopener> openers_;
    Moduleopener zoekeditor_;
};

// The message for a module number the program doesn't hold.
QString geenmodulemelding(std::int32_t nummer);

} // namespace lumetra
