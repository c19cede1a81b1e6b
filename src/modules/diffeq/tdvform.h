#pragma once
// "Differentiaalvergelijkingen" (`Tdvform`): one equation dy/dt = f(t, y) or
// dy/dx = f(x, y) with its direction field, the line element at a start
// point picked with the mouse, solutions computed step by step from it in
// one or both directions, line elements planted by hand, and an extra
// function and curve to compare with. The document belongs to the shell and
// outlives the window; the stored runs and hand elements are the window's.
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/dvtekenen.h"
#include "modules/diffeq/tdvbasisform.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace lumetra {

class tnumberedit;

class Tdvform : public Tdvbasisform {
    Q_OBJECT
  public:
    // `doc` and `pad` are the shell's: a file opened here replaces both;
    // `map` is where the file dialogs start.
    Tdvform(std::unique_ptr<tdvobject>& doc, QString& pad, const QString& map,
            const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tdvform() override;

    tdvobject& document() const { return *doc_; }

    // Fills the window from the document (`prepareform`).
    void prepareform() override;
    // The definition dialog on a copy of the document, with `laatste` as
    // its leaving item ("Sluit" here, "Hoofdmenu" while the module opens).
    bool definedv(const QString& laatste);
    bool definedv() override { return definedv(QStringLiteral("Sluit")); }

    // The start point and its arrow as the window holds them.
    extended beginx() const { return x0_; }
    extended beginy() const { return y0_; }
    bool omgekeerd() const { return omgekeerd_; }
    void zetbeginpunt(extended x, extended y);
    bool pijl() const { return pijl_; }
    void zetpijl(bool aan);
    bool handwerk() const { return handwerk_; }
    void zethandwerk(bool aan);
    void zetveeldecimalen(bool aan);

    const std::vector<Dvrun::tsolve>& oplossingen() const { return oplossingen_; }
    const std::vector<tmypoint>& handelementen() const { return handelementen_; }
    QLabel* stappenlabel() const { return stappen_; }
    tnumberedit* xbox() const { return xbox_; }
    tnumberedit* ybox() const { return ybox_; }
    tnumberedit* hellingbox() const { return hellingbox_; }
    QCheckBox* veldbox() const { return veld_; }
    QRadioButton* pijlknop() const { return pijlknop_; }
    QRadioButton* lijnstukknop() const { return lijnstukknop_; }

    // The random numbers of the random field (0 .. n-1).
    void zettoeval(std::function<int(int)> toeval) { toeval_ = std::move(toeval); }

    // Copies the window's state into the document (`verzameldata`).
    void verzameldata();

  protected:
    Dvgrafieken& grafieken() override { return doc_->grafieken; }
    std::string variabele() const override { return doc_->variabele(); }
    bool startoplossen() override;
    bool volgendestap() override;
    void sluitenoplossen() override;
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v) override;
    void tekenmarker(QPainter& p) override;
    void openen() override;
    void opslaan(bool als) override;
    void schoon() override;
    void alleswissen() override;
    void wisselrichting() override;
    void geklikt(QPoint p, Qt::MouseButton knop) override;
    void bewogen(QPoint p) override;
    void venstergewijzigd(bool zoom) override;
    const tfunctie* vergelijking() const override { return doc_->afgeleide.get(); }
    bool krommetoegestaan() const override { return doc_->variabele() == "x"; }
    void zetinvoer(bool aan) override;

  private:
    void maakinstellingen();
    void maakpaneelvakken();
    void toonbeginpunt();
    void boxgewijzigd();
    void tekenstuk(const Dvsegment& s);
    int decimalen() const { return veeldecimalen_ ? 8 : 4; }

    std::unique_ptr<tdvobject>& doc_;
    QString& pad_;
    QString map_;

    tnumberedit* xbox_ = nullptr;
    tnumberedit* ybox_ = nullptr;
    tnumberedit* hellingbox_ = nullptr;
    QLabel* stappen_ = nullptr;
    QRadioButton* pijlknop_ = nullptr;
    QRadioButton* lijnstukknop_ = nullptr;
    QCheckBox* veld_ = nullptr;

    extended x0_ = 0, y0_ = 0;
    bool omgekeerd_ = false;
    bool pijl_ = true;
    bool handwerk_ = false;
    bool veeldecimalen_ = false;
    std::vector<Dvrun::tsolve> oplossingen_;
    std::vector<tmypoint> handelementen_;

    // The run: its branches, where its marker stands, and the start it
    // returns to.
    std::optional<Dvrun> run_;
    extended markerx_ = 0, markery_ = 0;
    bool markeromgekeerd_ = false;
    bool beginomgekeerd_ = false;

    // The middle ticks of the picture before the last redraw and of the
    // current one: a zoom takes the start point from the former.
    extended middenvoorx_ = 0, middenvoory_ = 0, middenx_ = 0, middeny_ = 0;

    std::mt19937 generator_{std::random_device{}()};
    std::function<int(int)> toeval_;
};

} // namespace lumetra
