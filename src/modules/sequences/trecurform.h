#pragma once
// "Rijen" (`Trecurform`): the sequences of the current sequence document as
// points (n, u(n)) in a coordinate system, the legend of the rule lines with
// their check boxes, the table of terms, slider bars for the parameters, an
// extra function and a curve, and the phase diagram. Zoom, dragging,
// "Origineel", printing, clipboard and saving as every module window. The
// document belongs to the shell.
#include <QPointer>

#include <memory>
#include <vector>

#include "modules/frame/tshoweditform.h"
#include "modules/sequences/recurobject.h"
#include "modules/sequences/trecurfaseform.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTableView;
class QVBoxLayout;

namespace lumetra {

class Modulebeeld;
class TFrame1;
class Termenmodel;

class Trecurform : public TshoweditForm {
    Q_OBJECT
  public:
    Trecurform(std::unique_ptr<trecurobject>& doc, QString& pad, const QString& map,
               const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Trecurform() override;

    trecurobject& document() const { return *doc_; }
    Modulebeeld* beeld() const { return beeld_; }
    QListWidget* legenda() const { return legenda_; }
    QTableView* tabel() const { return tabel_; }
    Termenmodel* termenmodel() const { return model_; }
    QMenu* fasemenu() const { return fasemenu_; }
    // The line under the picture that says why no terms beyond the start
    // values could be computed; hidden when they could.
    QLabel* meldingslabel() const { return melding_; }
    TrecurfaseForm* fasevenster() const { return fase_; }
    const std::vector<QPointer<TFrame1>>& schuiven() const { return schuiven_; }
    QAction* menuitem(const QString& naam) const;

    // Takes the document as it is now: view, legend, table, sliders, menus.
    void prepareform() override;
    // The definition dialog on a copy; true when confirmed (the window is
    // then prepared again).
    bool definieer();
    // The legend's commands for sequence w.
    void toggle(std::size_t w);
    void zetverbinden(std::size_t w, bool aan);
    void fasediagram();
    void rebuildscherm();
    void origineelclick();

    QImage afbeelding() const override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void maakmenus();
    void maakknoppen();
    void maakpaneel();
    void toonlegenda();
    void vernieuwschuiven();
    void bouwfasemenu();
    void legendamenu(const QPoint& p);
    void kleur(std::size_t w);
    void functieclick();
    void krommeclick();
    void openen();
    void opslaan(bool als);
    void assenclick();
    void tabelbewogen();
    void nagewijzigd();
    void toonberekening();

    std::unique_ptr<trecurobject>& doc_;
    QString& pad_;
    QString map_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_ = nullptr;
    QLabel* melding_ = nullptr;
    QListWidget* legenda_ = nullptr;
    QTableView* tabel_ = nullptr;
    Termenmodel* model_ = nullptr;
    QVBoxLayout* schuifruimte_ = nullptr;
    std::vector<QPointer<TFrame1>> schuiven_;
    QMenu* fasemenu_ = nullptr;
    QPointer<TrecurfaseForm> fase_;
    std::size_t faseh_ = 0, fasev_ = 1;
    bool legendabezig_ = false;
};

} // namespace lumetra
