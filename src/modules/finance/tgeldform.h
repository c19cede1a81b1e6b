#pragma once
// "Financiële algebra": compound interest as graphs of time, compounding per
// period as staircases, annuity loans and bonds as bar charts with their
// numbers, and life insurance with survival graphs, each on a tab of its
// own. Every change of an input recomputes and redraws at once; there is
// no document. The numbers come from geldrekenen and levensverzekering,
// the bar charts and survival graphs from geldtekenen.
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "modules/finance/geldrekenen.h"
#include "modules/finance/geldtekenen.h"
#include "modules/finance/levensverzekering.h"
#include "modules/frame/tshoweditform.h"
#include "plot/functielijst.h"

class QCheckBox;
class QDialog;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace lumetra {

class Modulebeeld;
class Tformule;
class tnumberedit;

// A picture drawn whole by a function whenever it changes or resizes, with
// an overlay drawn on the screen only (the trace), reporting presses and
// moves.
class Geldbeeld : public QWidget {
    Q_OBJECT
  public:
    explicit Geldbeeld(QWidget* parent = nullptr);
    std::function<void(QPainter&, QSize)> tekenaar;
    std::function<void(QPainter&, QSize)> bovenop;
    void herteken();
    // The picture without the overlay, drawn for the current size.
    QImage beeld();

  Q_SIGNALS:
    void geklikt(QPoint p);
    void bewogen(QPoint p);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

  private:
    QImage beeld_;
    bool geldig_ = false;
};

class Tgeldform : public TshoweditForm {
    Q_OBJECT
  public:
    enum Tab {
        RENTE = 0,
        TERMIJNEN,
        ANNUITEIT,
        OBLIGATIE,
        LEVENSVERZEKERING,
        OVERLEVING,
        AANTAL_TABS
    };

    explicit Tgeldform(const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tgeldform() override;

    QTabWidget* tabs() const { return tabs_; }
    void zettab(int tab);

    // "Rente"
    tnumberedit* kapitaalbox() const { return kapitaal_; }
    tnumberedit* rentepercentagebox() const { return procent_; }
    QCheckBox* cwgrafiek() const { return cwgrafiek_; }
    Tformule* kformule() const { return kformule_; }
    Tformule* cwformule() const { return cwformule_; }
    Modulebeeld* rentebeeld() const { return rentebeeld_; }
    tfunctielijst& rentelijst() { return rentedoc_; }
    // The trace label at pixel column x of the "Rente" picture, as shown.
    QString rentespoor(int x) const;

    // "Termijnen"
    tnumberedit* termijnkapitaal() const { return tkapitaal_; }
    tnumberedit* termijnpercentage() const { return tprocent_; }
    QSpinBox* termijnjaren() const { return tjaren_; }
    QSpinBox* kiesbox() const { return kies_; }
    QTableWidget* termijntabel() const { return termijntabel_; }
    Modulebeeld* termijnbeeld() const { return termijnbeeld_; }
    QDialog* formulevenster() const { return formules_; }
    void toonformules();

    // "Annuiteit"
    tnumberedit* annuiteitkapitaal() const { return akapitaal_; }
    tnumberedit* annuiteitpercentage() const { return aprocent_; }
    QSpinBox* looptijd() const { return alooptijd_; }
    QCheckBox* renteaflossing() const { return renteaflossing_; }
    QCheckBox* annuiteitcw() const { return acw_; }
    QCheckBox* annuiteitgetallen() const { return agetallen_; }
    QCheckBox* schuldrest() const { return schuldrest_; }
    QLabel* annuiteitlabel() const { return annuiteitlabel_; }
    Geldbeeld* annuiteitbeeld() const { return annuiteitbeeld_; }

    // "Obligatie"
    tnumberedit* bedrag() const { return bedrag_; }
    QSpinBox* obligatiejaren() const { return ojaren_; }
    tnumberedit* nominaal() const { return nominaal_; }
    tnumberedit* effectief() const { return effectief_; }
    QCheckBox* obligatiegetallen() const { return ogetallen_; }
    QCheckBox* obligatiecw() const { return ocw_; }
    QCheckBox* durationbox() const { return duration_; }
    QLabel* obligatielabel() const { return waardelabel_; }
    QLabel* durationlabel() const { return durationlabel_; }
    QLabel* volatiliteitlabel() const { return volatiliteitlabel_; }
    Geldbeeld* obligatiebeeld() const { return obligatiebeeld_; }

    // "Levensverzekering": the inputs by name ("rente", "T", "c", "koopsom",
    // "premie", "a1", "b1", "uitkering", "y", "lijfrente", "a2", "b2",
    // "overlijden", "a3", "b3") are found with findChild; the values:
    enum Waarde { KOOPSOM, PREMIE, UITKERING, LIJFRENTE, OVERLIJDEN, TOTAAL, AANTAL_WAARDEN };
    QLabel* waardelabel(Waarde w, Sexe s) const { return waarden_[std::size_t(w)][s]; }
    void zettafel(int tafel);
    int tafel() const { return tafel_; }

    // "Overlevingsgrafieken"
    QCheckBox* sexebox(Sexe s) const { return sexen_[s]; }
    QCheckBox* soortbox(Overlevingsgrafiek g) const { return soorten_[std::size_t(g)]; }
    QSpinBox* marginaalbox() const { return marginaal_; }
    QLabel* verwachtlabel(Sexe s) const { return verwacht_[s]; }
    Geldbeeld* overlevingsbeeld() const { return overlevingsbeeld_; }
    Overlevingsgrafiek gekozen() const { return gekozen_; }

    QImage afbeelding() const override;

  private:
    void maakcontrols();
    QWidget* maakrente();
    QWidget* maaktermijnen();
    QWidget* maakannuiteit();
    QWidget* maakobligatie();
    QWidget* maaklevensverzekering();
    QWidget* maakoverleving();
    QWidget* maaktafelkeuze(QWidget* ouder);
    void wisseltab(int tab);
    void zetknoppen();

    void herrekenrente();
    schermafbeelding tekenrente(QPainter& p, QSize maat, const Venster& v);
    Venster rentevenster() const;
    void rentebewogen(QPoint p);
    void renteassen();

    void herrekentermijnen();
    void vultermijntabel();
    schermafbeelding tekentermijnen(QPainter& p, QSize maat, const Venster& v);
    void termijnorigineel();

    void herrekenannuiteit();
    void herrekenobligatie();
    void herrekentafels();
    void herrekenverzekering();
    void herrekenoverleving();
    void overlevingbewogen(QPoint p);

    const tinstelobject& profiel_;
    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, AANTAL_TABS> paginas_{};

    // "Rente"
    tfunctielijst rentedoc_;
    tnumberedit* kapitaal_ = nullptr;
    tnumberedit* procent_ = nullptr;
    QCheckBox* cwgrafiek_ = nullptr;
    Tformule* kformule_ = nullptr;
    Tformule* cwformule_ = nullptr;
    QLabel* cwnaam_ = nullptr;
    QLabel* knaam_ = nullptr;
    Modulebeeld* rentebeeld_ = nullptr;
    int rentespoorx_ = -1;

    // "Termijnen"
    tfunctielijst termijndoc_;
    std::array<Termijn, AANTAL_TERMIJNEN> termijnen_ = begintermijnen();
    std::array<std::optional<extended>, AANTAL_TERMIJNEN> uitkomsten_{};
    tnumberedit* tkapitaal_ = nullptr;
    tnumberedit* tprocent_ = nullptr;
    QSpinBox* tjaren_ = nullptr;
    QSpinBox* kies_ = nullptr;
    QTableWidget* termijntabel_ = nullptr;
    Modulebeeld* termijnbeeld_ = nullptr;
    QDialog* formules_ = nullptr;
    QTableWidget* formuletabel_ = nullptr;

    // "Annuiteit"
    Annuiteit annuiteit_;
    tnumberedit* akapitaal_ = nullptr;
    tnumberedit* aprocent_ = nullptr;
    QSpinBox* alooptijd_ = nullptr;
    QCheckBox* renteaflossing_ = nullptr;
    QCheckBox* acw_ = nullptr;
    QCheckBox* agetallen_ = nullptr;
    QCheckBox* schuldrest_ = nullptr;
    QLabel* annuiteitlabel_ = nullptr;
    Geldbeeld* annuiteitbeeld_ = nullptr;

    // "Obligatie"
    Obligatie obligatie_;
    tnumberedit* bedrag_ = nullptr;
    QSpinBox* ojaren_ = nullptr;
    tnumberedit* nominaal_ = nullptr;
    tnumberedit* effectief_ = nullptr;
    QCheckBox* ogetallen_ = nullptr;
    QCheckBox* ocw_ = nullptr;
    QCheckBox* duration_ = nullptr;
    QLabel* waardelabel_ = nullptr;
    QLabel* durationlabel_ = nullptr;
    QLabel* volatiliteitlabel_ = nullptr;
    Geldbeeld* obligatiebeeld_ = nullptr;

    // "Levensverzekering" and "Overlevingsgrafieken"
    int tafel_ = 0;
    std::array<Afgeleidetafel, 2> afgeleid_{};
    std::vector<std::array<QRadioButton*, AANTAL_TAFELS>> tafelknoppen_;
    std::array<std::array<QLabel*, 2>, AANTAL_WAARDEN> waarden_{};
    std::array<QCheckBox*, 2> sexen_{};
    std::array<QCheckBox*, AANTAL_OVERLEVINGSGRAFIEKEN> soorten_{};
    QSpinBox* marginaal_ = nullptr;
    std::array<QLabel*, 2> verwacht_{};
    Geldbeeld* overlevingsbeeld_ = nullptr;
    Overlevingsgrafiek gekozen_ = Overlevingsgrafiek::Overleving;
    int spoorleeftijd_ = -1;
};

} // namespace lumetra
