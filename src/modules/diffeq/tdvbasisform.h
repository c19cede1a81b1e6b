#pragma once
// What the windows of the first- and second-order modules share: the menus
// Bestand, Invoer, Assen, Methode and Beeld; the toolbar with the equation,
// the extra function and the curve, the axes, the zoom and drag buttons,
// the run buttons, "Wissel richting " and "Schoon"; the picture with the
// marker drawn over it; the method and step; the formulas shown beside the
// picture and the slider bars of the extra function and the curve. Each
// module fills in its equation, its runs, its marker and its file.
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "modules/diffeq/dvbestand.h"
#include "modules/diffeq/dvstap.h"
#include "modules/frame/loopmachine.h"
#include "modules/frame/tshoweditform.h"
#include "plot/assen.h"

class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QVBoxLayout;

namespace lumetra {

class Breuklabel;
class Loopknoppen;
class Modulebeeld;
class TFrame1;
class Tformule;
struct tinstelobject;

class Tdvbasisform : public TshoweditForm {
    Q_OBJECT
  public:
    ~Tdvbasisform() override;

    Modulebeeld* beeld() const { return beeld_; }
    Loopknoppen& loop() const { return *loop_; }
    // A menu item by its object name (its caption without "&").
    QAction* menuitem(const QString& naam) const;
    QLabel* methodelabel() const { return methodelabel_; }
    Tformule* vergelijkingformule() const { return vergelijking_; }
    Tformule* functieformule() const { return functie_; }
    Breuklabel* afgeleidelabel() const { return afgeleidelabel_; }
    bool bezig() const;

    // The method, the stepping mode and the step the next run takes.
    Dvmethode methode() const { return methode_; }
    bool besteXofY() const { return besteXofY_; }
    extended stapgrootte() const { return stap_; }
    void zetmethode(Dvmethode m);
    void zetbesteXofY(bool aan);
    void zetstapgrootte(extended h);

    // The commands both modules have.
    void functieclick();
    void functiewissen();
    void krommeclick();
    void krommewissen();
    void stapclick();
    void assenclick();
    void vierkantclick();
    void origineelclick();

    // Redraws the whole picture (`rebuildscherm`).
    void rebuildscherm();

    QImage afbeelding() const override;

  protected:
    Tdvbasisform(const QString& titel, std::int32_t helpcontext, const tinstelobject& profiel,
                 const Looptempo& tempo, QWidget* parent);
    // Builds menus, toolbar and panel; the module's constructor calls it
    // first, then adds its own controls to the panel.
    void bouw();

    // ---- what each module fills in ----
    virtual Dvgrafieken& grafieken() = 0;
    // The independent variable, for "f(x)" or "f(t)".
    virtual std::string variabele() const = 0;
    // The definition dialog; true when it was confirmed.
    virtual bool definedv() = 0;
    virtual bool startoplossen() = 0;
    virtual bool volgendestap() = 0;
    virtual void sluitenoplossen() = 0;
    virtual schermafbeelding teken(QPainter& p, QSize maat, const Venster& v) = 0;
    // The marker over the picture, on the screen only.
    virtual void tekenmarker(QPainter& p) = 0;
    virtual void openen() = 0;
    virtual void opslaan(bool als) = 0;
    // Deletes the stored runs and redraws.
    virtual void schoon() = 0;
    // "&Alles wissen": the stored runs, the function and the curve.
    virtual void alleswissen();
    virtual void wisselrichting() = 0;
    // A press that is no zoom or drag, and a move without a button.
    virtual void geklikt(QPoint p, Qt::MouseButton knop) = 0;
    virtual void bewogen(QPoint) {}
    // The view changed; `zoom` when by the zoom rectangle or buttons.
    virtual void venstergewijzigd(bool zoom) {}
    // The menus were changed by the user (method, mode).
    virtual void methodegewijzigd() {}
    // The equation as the formula beside the picture shows it.
    virtual const tfunctie* vergelijking() const = 0;
    // The curve is offered (the first-order module offers it for x only).
    virtual bool krommetoegestaan() const { return true; }

    // The view as the document's axes give it, squared when they ask.
    void toondocumentvenster();
    // After the equation, function, curve or variable changed: the captions
    // with the variable, the formulas shown and the slider bars.
    void toonformules();
    void vernieuwschuiven();
    // Enables or disables what would change a run's input.
    virtual void zetinvoer(bool aan);
    // The marker moved: the picture is painted again.
    void toonmarker();
    // Presses are ignored for a moment after a definition dialog closed.
    void negeerdrukken();
    bool druknegeren() const;
    // Shows the message of a run that failed once the run has ended, so
    // that no timer tick can reach the run while the box is open.
    void meldnaeinde(const QString& tekst);
    // Adds a control to the panel beside the picture, above the method and
    // the formulas.
    void voegpaneeltoe(QWidget* w);

    const tinstelobject& profiel_;
    QVBoxLayout* paneel_ = nullptr;
    QMenu* bestandmenu_ = nullptr;
    QMenu* invoermenu_ = nullptr;
    QMenu* instellingenmenu_ = nullptr; // only the first-order module fills it
    QMenu* assenmenu_ = nullptr;
    QMenu* methodemenu_ = nullptr;
    QMenu* beeldmenu_ = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void maakmenus();
    void maakknoppen();
    void maakpaneel();
    QAction* item(QMenu* menu, const QString& tekst, const std::function<void()>& doe);
    void toonmethode();
    void zoomknop(bool uit);

    Modulebeeld* beeld_ = nullptr;
    Loopknoppen* loop_ = nullptr;
    QLabel* methodelabel_ = nullptr;
    QGroupBox* formulegroep_ = nullptr;
    Breuklabel* afgeleidelabel_ = nullptr;
    Tformule* vergelijking_ = nullptr;
    QWidget* functierij_ = nullptr;
    QLabel* functielabel_ = nullptr;
    Tformule* functie_ = nullptr;
    QWidget* krommerij_ = nullptr;
    Tformule* krommex_ = nullptr;
    Tformule* krommey_ = nullptr;
    QVBoxLayout* schuifruimte_ = nullptr;
    int paneelplek_ = 0;
    QString melding_;
    std::vector<QPointer<TFrame1>> schuiven_;
    QAction* stapitem_ = nullptr;
    QActionGroup* methoden_ = nullptr;
    QActionGroup* modi_ = nullptr;

    Looptempo tempo_;
    Dvmethode methode_ = DV_VOORSPELLER;
    bool besteXofY_ = true;
    extended stap_ = STANDAARDSTAP;
    // Set around the view changes this window makes itself, so that only
    // the mouse's and the zoom buttons' count as zooms.
    bool eigenvenster_ = false;
    qint64 negeertot_ = 0;
};

} // namespace lumetra
