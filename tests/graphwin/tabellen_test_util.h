#pragma once
// For the table tests: documents with checked formulas, and the decimal
// separator set for one test only.
#include <memory>
#include <string>

#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "plot/functielijst.h"

namespace lumetra::test {

// A document with the usual axis names.
inline std::unique_ptr<tfunctielijst> documentxy() {
    auto doc = std::make_unique<tfunctielijst>();
    doc->assen.xnaam = "x";
    doc->assen.ynaam = "y";
    return doc;
}

// Adds a formula as the formula dialog would; registering is left to the
// caller, after the last one.
inline tfunctie* voegformuletoe(tfunctielijst& doc, const std::string& formule,
                                const std::string& naam, int familie = 0) {
    auto f = std::make_unique<tfunctie>(formule);
    f->naam = naam;
    CheckOptions o;
    o.xName = "x";
    f->Check(o);
    if (familie > 0) {
        f->schuifparameter = false;
        f->aantalkopieen = familie;
    }
    tfunctie* p = f.get();
    doc.voegtoe(std::move(f));
    return p;
}

// The program-wide decimal separator and "Veel decimalen" for one scope.
class Getalinstelling {
  public:
    explicit Getalinstelling(char teken = '.', bool veel = false) {
        zetDecimaalteken(teken);
        programmastaat().veeldecimalen = veel;
    }
    Getalinstelling(const Getalinstelling&) = delete;
    Getalinstelling& operator=(const Getalinstelling&) = delete;

  private:
    Programmastaatscope staat_;
};

} // namespace lumetra::test
