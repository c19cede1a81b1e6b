#pragma once
// "Simultane differentiaalvergelijkingen" (`Tlindvform`): the system
// dx/dt = f(x, y, t), dy/dt = g(x, y, t) solved step by step from a start
// point and drawn at once in four panes: the phase plane x-y, the graphs t-x
// and t-y, and a 3-D view of (x(t), y(t), t). The document belongs to the
// shell; the stored runs are the window's.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/lindvtekenen.h"
#include "modules/frame/tshoweditform.h"

class QActionGroup;
class QLabel;
class QSplitter;

namespace lumetra {

class Breuklabel;
class Lindvvlak;
class Loopknoppen;
class Tformule;
class tnumberedit;
struct tinstelobject;

class Tlindvform : public TshoweditForm {
    Q_OBJECT
  public:
    Tlindvform(std::unique_ptr<tlindvobject>& doc, QString& pad, const QString& map,
               const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tlindvform() override;

    tlindvobject& document() const { return *doc_; }
    Loopknoppen& loop() const { return *loop_; }
    Lindvvlak* vlak(Vlak v) const { return vlakken_[std::size_t(v)]; }
    QAction* menuitem(const QString& naam) const;
    tnumberedit* startbox(int i) const { return start_[std::size_t(i)]; } // x, y, t
    QLabel* methodelabel() const { return methode_; }
    QLabel* staplabel() const { return stap_; }
    Tformule* eersteformule() const { return formules_[0]; }
    const std::vector<Lindvrun::tsolve>& oplossingen() const { return oplossingen_; }
    bool bezig() const;

    void prepareform() override;
    // The definition dialog on a copy; true when it was confirmed.
    bool definedv(const QString& laatste = QStringLiteral("Hoofdmenu"));
    void assenclick();
    void zetvooruit(bool aan);
    void schoon();
    // Redraws the four panes with every stored run (`rebuildscherm`).
    void rebuildscherm();

    QImage afbeelding() const override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    void openen();
    void opslaan(bool als);
    void toonstart();
    void startgewijzigd();
    void zetinvoer(bool aan);
    bool startoplossen();
    bool volgendestap();
    void sluitenoplossen();
    Sdvpunt markerpunt() const;

    std::unique_ptr<tlindvobject>& doc_;
    QString& pad_;
    QString map_;
    const tinstelobject& profiel_;
    Loopknoppen* loop_ = nullptr;
    QSplitter* splitter_ = nullptr;
    std::array<QSplitter*, 2> rijen_{};
    std::array<Lindvvlak*, 4> vlakken_{};
    std::array<tnumberedit*, 3> start_{};
    std::array<Tformule*, 2> formules_{};
    std::array<Breuklabel*, 2> breuken_{};
    QLabel* methode_ = nullptr;
    QLabel* stap_ = nullptr;
    QActionGroup* richting_ = nullptr;

    std::vector<Lindvrun::tsolve> oplossingen_;
    std::optional<Lindvrun> run_;
    QString melding_;
};

} // namespace lumetra
