#pragma once
// "Voorschriften zoeken": the game in which a pupil looks for the formula of
// a hidden graph. The tasks come from a search list, grouped in categories;
// every attempt is drawn over the hidden graph and judged at a hundred
// points (zoeklijst.h), the scores kept (zoekspel.h). In the mode "Elkaar
// formules opgeven" one pupil gives the hidden function to another. The
// list editor opens the same window to preview one function.
#include <QTimer>

#include <memory>
#include <vector>

#include "modules/frame/tshoweditform.h"
#include "modules/zoeken/zoekspel.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace lumetra {

class Modulebeeld;
class Tformule;
class Tformuletoetsen;

// The box that shows how the last attempt went, its text bouncing about.
class Zoekstatusvak : public QWidget {
    Q_OBJECT
  public:
    explicit Zoekstatusvak(QWidget* ouder = nullptr);
    void zetstatus(Zoekstatus s);
    Zoekstatus status() const { return status_; }
    QString tekst() const;
    QColor kleur() const;
    QPoint plek() const { return plek_; }
    QTimer& timer() { return timer_; }
    // One step of the text, as the timer takes it every 100 ms.
    void stap();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Zoekstatus status_ = Zoekstatus::Geen;
    QPoint plek_{4, 4};
    int dx_ = 2, dy_ = 1;
    QTimer timer_;
};

class TZoekform : public TshoweditForm {
    Q_OBJECT
  public:
    // The game on the program's current list and its file name; a refused
    // "Openen bestand" leaves both as they were.
    TZoekform(std::unique_ptr<tzoeklijst>& lijst, QString& pad, tinstelobject& profiel,
              QWidget* parent = nullptr);
    ~TZoekform() override;

    // The editor's preview of one search function: its graph with its
    // formula shown, nothing to play.
    void toonvoorbeeld(const tzoekfunctie& z);

    // Fills the category box from the list (categories with functions only).
    void prepareform() override;

    // The commands.
    bool start();
    void plot();
    void nieuwepoging();
    void volgende();
    void wispogingen();
    void openen();
    bool openbestand(const QString& pad);
    void elkaaropgeven(bool aan);

    // The category and task chosen.
    void kiesrubriek(int zichtbaar);
    int rubriek() const; // index into the list, -1 when none
    int taak() const;    // 1-based

    QImage afbeelding() const override;

    const Zoekspel& spel() const { return spel_; }
    const tzoekfunctie* opgave() const { return opgave_.get(); }
    Modulebeeld* beeld() const { return beeld_; }
    QComboBox* rubriekbox() const { return rubrieken_; }
    QSpinBox* taakbox() const { return taak_; }
    QLabel* vanlabel() const { return van_; }
    QLabel* gedaanlabel() const { return gedaan_; }
    Tformule* formule() const { return formule_; }
    Tformuletoetsen* toetsen() const { return toetsen_; }
    QPushButton* plotknop() const { return plot_; }
    QPushButton* startknop() const { return start_; }
    Zoekstatusvak* statusvak() const { return status_; }
    QListWidget* pogingenlijst() const { return pogingen_; }
    QTableWidget* tabel() const { return tabel_; }
    QTableWidget* scores() const { return scores_; }
    QTabWidget* lijstpaneel() const { return paneel_; }

    // The value table: its first x and step, and moving it.
    const Tabelstap& tabelstap() const { return tabelstap_; }
    void schuiftabel(extended stappen);
    void tabeloorspronkelijk();
    void tabelklik(int rij, bool ctrl);
    // The step times `factor` (10 or 1/10), the current row keeping its x.
    void tabelstapmaal(extended factor);
    // "Startwaarden tabel": the first x and the step typed directly.
    void tabelstartwaarden();

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void toontaak();
    void toontabel();
    void toonscores();
    void zetknoppen();
    void nieuwetaak();
    void schuifbalkgewijzigd();
    bool controleer();
    void zettitel();
    Waardefunctie verborgen() const;

    std::unique_ptr<tzoeklijst>& lijst_;
    QString& pad_;
    tinstelobject& profiel_;
    Zoekspel spel_;
    std::unique_ptr<tzoekfunctie> opgave_;            // the working copy of the task
    t_assen beeldassen_;                              // the task's axes, vertical range filled
    std::vector<std::unique_ptr<tfunctie>> getekend_; // the attempts drawn
    std::vector<int> zichtbaar_;                      // list index per box line
    Tabelstap tabelstap_;
    bool tabelgezet_ = false;
    int tabelrij_ = 0;
    bool veeldecimalen_ = false; // three more decimals in the table
    bool voorbeeld_ = false;
    bool correct_ = false;
    Venster beginvenster_;

    Modulebeeld* beeld_;
    QScrollBar* hbalk_;
    QScrollBar* vbalk_;
    QWidget* keuze_;
    QComboBox* rubrieken_;
    QSpinBox* taak_;
    QLabel* van_;
    QLabel* gedaan_;
    QPushButton* start_;
    Zoekstatusvak* status_;
    QLabel* prompt_;
    Tformule* formule_;
    Tformuletoetsen* toetsen_;
    QPushButton* plot_;
    QPushButton* wissen_;
    QTabWidget* paneel_;
    QListWidget* pogingen_;
    QTableWidget* tabel_;
    QTableWidget* scores_;
};

} // namespace lumetra
