#pragma once
// The control in which pupils type formulas as on paper. It shows the edit
// tree of one function object, turns keys, mouse actions and the numbered
// commands of the formula buttons into edit operations, frames the formula in
// red while its owner judges it wrong, blinks a caret, and sizes itself to the
// formula. Read-only, the same control shows formulas in lists and windows.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "editor/formulamodel.h"
#include "editor/functie.h"
#include "editor/qtmetrics.h"
#include "platform/colors.h"

namespace lumetra {

class Tformule : public QWidget {
    Q_OBJECT
  public:
    explicit Tformule(QWidget* parent = nullptr);
    ~Tformule() override;

    // The formula may be edited; without it keys, presses and commands do nothing.
    bool kanchange() const { return model_->state().kanchange; }
    void setKanchange(bool on);
    // Left and top frame edges in bordercolor.
    bool border = false;
    BgrColor bordercolor = bgr::black;
    // Draws the function's name before the formula in afbeelden.
    bool naamtonen = false;
    void setLabels(const std::string& boven, const std::string& onder);
    void setRechtsNaarLinks(bool on);
    bool rechtsNaarLinks() const { return metrics_.rechtsNaarLinks; }

    // Judges the formula: called once after every change, and whenever a
    // new judge is set. Without one the formula counts as correct.
    void setOncorrect(std::function<bool(const tfunctie&)> judge);
    bool correct() const { return correct_; }

    tfunctie& functie() { return *functie_; }
    const tfunctie& functie() const { return *functie_; }
    void toonfunctie(std::unique_ptr<tfunctie> f);
    void zettekst(const tfunctie& model, std::string_view text);
    void typtekst(std::string_view text);
    void opdracht(int code);
    void ongedaanmaken();
    void indexweergave(const IndexMarker& a, const IndexMarker& b);
    bool isleeg() const;
    void herindelen();

    // The formula as a list shows it: with naamtonen its name and ": " (or
    // "_k+1: ") before it in the given colour; otherwise with a margin.
    QImage afbeelden(BgrColor colour, int k);
    int afbeeldbreedte();
    int afbeeldhoogte();

    FormuleModel& model() { return *model_; }
    // The picture the control shows, as last drawn.
    const QImage& beeld() const { return beeld_; }
    bool cursorzichtbaar() const { return cursorzichtbaar_; }

    QSize sizeHint() const override { return size(); }

  Q_SIGNALS:
    // The formula changed: once per edit that changed the tree.
    void gewijzigd();
    // A layout changed the control's size.
    void afmetingenGewijzigd();
    void dubbelklik();
    void geschilderd();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void nieuwModel();
    // After anything that may have edited the tree: a new layout, and the
    // change signal and judgement when the tree really changed.
    void naBewerking();
    void tekenBeeld();
    void tekenCursor(QPainter& p);
    void wisselcursor();
    std::string stand() const;

    std::unique_ptr<tfunctie> functie_;
    std::unique_ptr<FormuleModel> model_;
    QtEditMetrics metrics_;
    QImage beeld_;
    QTimer knippertimer_;
    std::function<bool(const tfunctie&)> oncorrect_;
    bool correct_ = true;
    bool cursorzichtbaar_ = false;
    bool slepen_ = false;
    QPoint drukpunt_, laatstepunt_;
    std::string laatsteStand_; // the stored form of the tree as last judged
};

} // namespace lumetra
