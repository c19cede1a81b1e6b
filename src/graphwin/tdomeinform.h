#pragma once
// "Beperken domein": the part of the horizontal axis over which a function's
// graph is drawn. Either end may stay empty for an open end. The dialog edits
// its own copy of the domain; the caller takes it after OK.
#include <QDialog>
#include <string>

#include "engine/extended.h"

namespace lumetra {

class tfunctie;
class tnumberedit;

// A function's domain as the user gave it: ±NIETGEZET and an empty text for
// an open end.
struct Domein {
    extended van = -NIETGEZET;
    extended tot = NIETGEZET;
    std::string vantekst, tottekst;

    static Domein van_functie(const tfunctie& f);
    void zetin(tfunctie& f) const;
};

class Tdomeinform : public QDialog {
    Q_OBJECT
  public:
    explicit Tdomeinform(const tfunctie& f, QWidget* parent = nullptr);

    const Domein& domein() const { return domein_; }

    // OK: refuses an end that holds no number, and ends in the wrong order.
    void accept() override;

  private:
    Domein domein_;
    tnumberedit* van_;
    tnumberedit* tot_;
};

// Shows the dialog for f; on OK f takes the new domain. True after OK.
bool beperkdomein(tfunctie& f, QWidget* parent = nullptr);

} // namespace lumetra
