#pragma once
// "Web-grafieken": the iteration u(n+1) = f(u(n)) of the function under
// study. The picture shows the graph of f, the line y = x and, step by
// step, the web of the iteration from the start value; a table lists the
// iterates and a side panel plots them against their index. The window has
// a view of its own, zoomed without touching the document. The iterates
// are webiteratie's; this window draws them and keeps the controls, the
// run and the document in step.
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "modules/analysis/webiteratie.h"
#include "modules/frame/tshoweditform.h"
#include "plot/functielijst.h"
#include "plot/grafiek.h"

class QLabel;
class QRadioButton;
class QSplitter;
class QTableWidget;
class QVBoxLayout;

namespace lumetra {

class Loopknoppen;
class Modulebeeld;
class TFrame1;
class Tformule;
class tnumberedit;

// The side panel: u against its index.
class Twebzijplot : public QWidget {
    Q_OBJECT
  public:
    explicit Twebzijplot(QWidget* parent = nullptr);
    // The iterates, the index name and the vertical range of the view.
    void toon(const std::vector<Iteraat>& lijst, bool t, extended ymin, extended ymax);
    const QImage& beeld() const { return beeld_; }
    // The mapping of the last drawing.
    const schermafbeelding& afbeelding() const { return afbeelding_; }
    const t_assen& assen() const { return doc_.assen; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    void teken();

    tfunctielijst doc_;
    std::vector<Iteraat> lijst_;
    bool t_ = false;
    QImage beeld_;
    schermafbeelding afbeelding_;
};

class Tnumeriekform : public TshoweditForm {
    Q_OBJECT
  public:
    Tnumeriekform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tnumeriekform() override;

    // The controls, for the opener and for tests.
    Modulebeeld* beeld() const { return beeld_; }
    Loopknoppen& loop() const { return *loop_; }
    tnumberedit* beginbox() const { return begin_; }
    QRadioButton* indexknop(bool t) const { return t ? tknop_ : nknop_; }
    QTableWidget* tabel() const { return tabel_; }
    Twebzijplot* zijplot() const { return zijplot_; }
    Tformule* indexformule() const { return indexformule_; }
    const std::vector<TFrame1*>& schuiven() const { return schuiven_; }

    const std::vector<Iteraat>& iteraten() const { return web_.lijst(); }
    // The view saved when the window was prepared.
    const Venster& opgeslagen() const { return opgeslagen_; }
    bool tindex() const;

    void prepareform() override;
    // Draws the picture, the table and the side plot anew.
    void tekenf();

    // The commands of the toolbar.
    void wijzigvoorschrift();
    void assenclick();
    void vierkantclick();
    void origineelclick();
    void zijplotschakel(bool aan);

    QImage afbeelding() const override;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void tekenweb(QPainter& p, const Tekenbereik& b) const;
    void toonformules();
    void vernieuwschuiven();
    void herbereken();
    void vultabel();
    void tabelrij(int r);
    void toonkop();
    void toonzijplot();

    bool startenoplossen();
    bool volgendestap();
    void afsluitenoplossen();
    void zetinvoer(bool aan);

    tfunctielijst& doc_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_;
    QSplitter* splitter_;
    Twebzijplot* zijplot_;
    Loopknoppen* loop_;
    Tformule* voorschrift_;
    Tformule* indexformule_;
    tnumberedit* begin_;
    QRadioButton* nknop_;
    QRadioButton* tknop_;
    QTableWidget* tabel_;
    QVBoxLayout* schuifruimte_;
    std::vector<TFrame1*> schuiven_;

    Webiteratie web_;
    Venster opgeslagen_;
    // A step shows its message with the run already ended, so the timer
    // can't step again while the message waits.
    bool inmelding_ = false;
};

} // namespace lumetra
