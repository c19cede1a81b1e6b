#pragma once
// "Grafieken tekenen": the graphing window. It holds the program's graph
// document and shows it in a paint box with its axes, graphs and text
// boxes; its toolbar and menus enter formulas, tables and curves, set the
// axes, zoom, drag, trace, animate, open, save and export. All drawing is
// the document's drawing pass; the window adds the overlays and the state
// of what is shown (the ranges, the trace, the sliders).
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "graphwin/grafiekanimatie.h"
#include "graphwin/grafiektrace.h"
#include "graphwin/recentebestanden.h"
#include "graphwin/tekenvlak.h"
#include "graphwin/waardetabel.h"
#include "plot/functielijst.h"
#include "shell/instelobject.h"
#include "shell/startparameters.h"

class QAction;
class QActionGroup;
class QDockWidget;
class QListWidget;
class QMenu;
class QScrollBar;
class QToolBar;
class QVBoxLayout;

namespace lumetra {

class TFrame1;
class Tlijstform;
class Twaardetabelform;

// What the window needs of the program around it.
struct Grafiekomgeving {
    // The program's current graph document; the window may replace it (a
    // new or an opened document).
    std::unique_ptr<tfunctielijst>* document = nullptr;
    const tinstelobject* profiel = nullptr;
    Knoppenset knoppen = standaardknoppen();
    QString documentmap; // where open and save dialogs start
    // Told the folder of every document opened or saved, so that the next
    // dialog, also in a later graph window, starts there.
    std::function<void(const QString&)> mapgebruikt;
    // The topic modules the "Extra" menu opens on this document.
    std::function<bool(std::int32_t)> modulebestaat;
    std::function<void(std::int32_t)> openmodule;
    std::function<void()> info;
};

// The toolbar's buttons by the numbers a start parameter uses to choose them.
enum Grafiekknop : int {
    KNOP_ALLESVERWIJDEREN = 1,
    KNOP_OPENENBEWAREN = 2,
    KNOP_KLEMBORD = 3,
    KNOP_PRINTER = 4,
    KNOP_VOORSCHRIFT = 5,
    KNOP_TABEL = 6,
    KNOP_KROMME = 7,
    KNOP_OPENEN = 8,
    KNOP_ASSEN = 9,
    KNOP_ORTHONORMAAL = 10,
    KNOP_INZOOMEN = 11,
    KNOP_UITZOOMEN = 12,
    KNOP_SLEPEN = 13,
    KNOP_ORIGINEEL = 14,
    KNOP_ANIMATIE = 15,
    KNOP_TOENAMEN = 16,
    KNOP_TRACE = 17,
    KNOP_UITKOMST = 18,
    KNOP_LIJST = 19,
    KNOP_OPDRACHT = 20,
    KNOP_HELP = 21,
    KNOP_SLUITEN = 22,
};

// The window's actions that its code reaches, by handle rather than by
// caption, so that a caption may change without anything else doing so.
enum class Grafiekactie {
    Openen,     // "Openen" in the file menu
    OpenenKnop, // the toolbar's "Openen bestand", which triggers it
    OpslaanAls,
    XLogaritmisch,
    YLogaritmisch,
    RoosterGeen,
    RoosterStippen,
    RoosterLijnen,
    Schuifbalken,
    TraceContinue,
    TraceStapjes,
    VeelDecimalen,
    TraceKromme,
    TabelTraceKromme,
};
inline constexpr std::size_t GRAFIEKACTIES = std::size_t(Grafiekactie::TabelTraceKromme) + 1;

// The help context of the window.
inline constexpr int HELP_GRAFIEKEN = 1;

class Ttekengrafiekform : public QMainWindow {
    Q_OBJECT
  public:
    explicit Ttekengrafiekform(Grafiekomgeving omgeving, QWidget* parent = nullptr);
    ~Ttekengrafiekform() override;

    // The profile's choices: which buttons and menu entries are offered.
    void dosettings();
    // Takes the document as it is now: its ranges, sliders, list, picture.
    void prepareform();
    // Shows the window and returns when it is closed.
    void toonmodaal();

    tfunctielijst& document() { return **omgeving_.document; }
    Tekenvlak* tekenvlak() const { return vlak_; }
    // The window's own actions; never null.
    QAction* actie(Grafiekactie a) const;
    // The menu entry with this caption (without "&"), the first in menu
    // order; none when no entry has it.
    QAction* menuactie(const QString& opschrift) const;
    QAction* knop(Grafiekknop nummer) const;
    const std::vector<TFrame1*>& schuifbalken() const { return schuiven_; }
    QListWidget* lijst() const;
    Tlijstform* lijstform() const { return lijstform_; }
    // The value table windows open now.
    std::vector<Twaardetabelform*> waardetabellen() const;

    // ---- commands ----
    // A formula typed in linear text by a caller (a lesson, a test) enters
    // as the dialog's OK would: empty when done, else the message.
    QString voegvoorschrifttoe(const QString& tekst);
    void nieuwvoorschrift();
    void nieuwekromme();
    void wijzigen();
    void wijzigitem(int index);
    void verwijderitem(int index);
    // Every item, the text boxes and the axes left as they are.
    void verwijderalleitems();
    void allesverwijderen();
    void asseninstellen();
    void namenassen();
    void orthonormaal();
    void inzoomen();
    void uitzoomen();
    void origineel();
    void zoomnaar(const QRect& rechthoek);
    void zetlogaritmisch(bool horizontaal, bool aan);
    void letters(int stap);
    void asdikte();
    void grafiekdikte();
    void rooster(std::int32_t soort);
    void tekenmodus(int modus);
    void puntdichtheid(int dichtheid);
    void animatie(bool aan);
    // The animation's timer: one frame a tick while it runs. A test fires
    // it directly and counts frames instead of waiting for the clock.
    QTimer& animatietimer() { return animatie_->timer(); }
    void toenamen(bool aan);
    void trace(bool aan);
    void traceop(int kolom);
    // Tracing the active curve: the point nearest to the mouse; and the
    // value table of the traced curve.
    void trackromme(bool aan);
    void krommetraceop(QPoint p);
    void krommetabel();
    int getraceerdekromme() const { return trace_.kromme(); }
    extended tracet() const { return trace_.t(); }
    void veeldecimalen(bool aan);
    void toonschuifbalken(bool aan);
    void toonlijst(bool aan);
    void tekstop(QPoint p, const QString& tekst);
    bool openen(const QString& pad);
    bool opslaan();
    bool opslaanals(const QString& pad);
    const QString& documentmap() const { return omgeving_.documentmap; }
    bool exporteren(const QString& pad);
    void klembord();
    // Tables, fits, sums, results and printing.
    void nieuwetabel();
    void tabelimporteren();
    void waardetabel(bool horizontaal);
    void omzetten(bool fitten);
    void somgrafiek(bool verschil);
    void uitkomst();
    void printen();
    // The picture of the graph area framed in black, as the clipboard and
    // the printer get it.
    QImage afbeelding() const;

    // The ranges shown now; the keyboard and trace step; decimals.
    const Venster& venster() const { return vlak_->venster(); }
    extended stap() const { return stap_; }
    int decimalen() const { return decimalen_; }
    std::optional<Grafiek> getraceerd() const { return trace_.traceerd(); }

    // Whether the document may be let go: unchanged, or saved or given up
    // after "Wijzigingen bewaren?".
    bool magloslaten();
    // The files of the file menu's "Recente bestanden".
    Recentebestanden& recente() { return recente_; }

  Q_SIGNALS:
    void gesloten();

  protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;

  private:
    // Building the window.
    void maakmenus();
    void maaktoolbar();
    void maaklijst();
    // The entries the profile hides.
    void profielkeuzes(const tinstelobject& profiel);
    // The dialogs follow the program's profile, or the default one when the
    // program gave none.
    const tinstelobject& profielofstandaard() const;
    QAction* maakactie(QMenu* menu, const QString& tekst, std::function<void()> doe,
                       bool aanuit = false);
    // Keeps `a` as the window's action `handvat`; returns it.
    QAction* houd(Grafiekactie handvat, QAction* a);

    // After any change of the document: compile, share sliders, list,
    // sliders, picture.
    void documentgewijzigd(bool bereikenovernemen);
    // After item i was added or changed: its sliders shared, it becomes
    // active, the ranges fit, and everything is shown anew.
    void itemklaar(int i);
    void wijzigkromme(int index, tkromme& k);
    void zetvenster(const Venster& v, bool alsbasis = true);
    void herteken();
    void gekend(); // after each drawing pass
    void vernieuwlijst();
    // The value tables show their values anew.
    void vernieuwtabellen();
    // A value table window of the shown graphs, or of item `item` only.
    void openwaardetabel(const Tabelbegin& begin, bool horizontaal, int item);
    // The paint box, the list and the value tables take the document the
    // window holds now: at once after it was replaced, before anything can
    // draw from the old one.
    void volgdocument();
    void vernieuwschuiven();
    void schuifgewijzigd(const QString& naam, extended waarde);
    // The trace's balloons anew, and its buttons as the trace is.
    void vernieuwtrace();
    void toontracestand();
    // Nothing is traced any more: the items went or the document did.
    void traceloslaten();
    Tracebeeld tracebeeld() const;
    void zettitel();
    void onthoudmap(const QString& pad);
    void stopanimatie();
    // The menus and buttons that waited for the animation come back.
    void animatiegestopt();
    bool vraagnamen();
    void meldstatus(const QString& tekst);

    // The mouse in the paint box.
    void gedrukt(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void bewogen(QPoint p, Qt::MouseButtons knoppen);
    void losgelaten(QPoint p, Qt::MouseButton knop);
    int textboxop(QPoint p) const;
    void textboxmenu(int box, QPoint p);
    void verplaatstextbox(int box, QPoint p);

    Grafiekomgeving omgeving_;
    Tekenvlak* vlak_ = nullptr;
    QVBoxLayout* schuifruimte_ = nullptr;
    std::vector<TFrame1*> schuiven_;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    QDockWidget* dock_ = nullptr;
    Tlijstform* lijstform_ = nullptr;
    std::vector<QPointer<Twaardetabelform>> tabellen_;
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, GRAFIEKACTIES> acties_{};
    std::map<int, QAction*> knoppen_;

    Venster basis_; // the ranges at scroll position 0
    extended stap_ = 0.1L;
    int decimalen_ = 2;

    // The mouse.
    QPoint druk_;
    bool rechthoekbezig_ = false;
    bool slepenbezig_ = false;
    int textboxsleep_ = -1;
    QPoint laatsteklik_{-1, -1};

    Recentebestanden recente_;
    QMenu* recentemenu_ = nullptr;
    void vulrecentemenu();

    // What the trace follows and where.
    Grafiektrace trace_;
    // Made with the paint box, and gone before it.
    std::unique_ptr<Grafiekanimatie> animatie_;
};

} // namespace lumetra
