#pragma once
// The slider bar below a graph: a slider parameter's name, "=", its value in
// an edit box, a ruler from the lower to the upper end of its range with a
// yellow marker at the value, and the buttons "Origineel" and "Automaat"
// with the speed of the automatic run. Dragging the marker sets the value;
// dragging below the ruler shifts or stretches the range. The owner redraws
// its graph on waardeGewijzigd.
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "editor/functie.h"
#include "graphwin/schuifmodel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace lumetra {

class tfunctielijst;

class TFrame1 : public QFrame {
    Q_OBJECT
  public:
    explicit TFrame1(QWidget* parent = nullptr);
    ~TFrame1() override;

    // The slider parameters of a formula, by name (Windows-1252). The list
    // is shown when it holds several names, the name label when it holds
    // one. The first parameter is chosen.
    void zetparameters(std::vector<std::pair<std::string, tparam>> lijst);
    // The name of the parameter the bar sets; empty before zetparameters.
    QString parameternaam() const { return naam_; }

    // Range lower..upper and a value inside it; with bewaar also what
    // "Origineel" goes back to. Non-finite numbers are refused.
    void zetbereik(bool bewaar, extended waarde, extended tot, extended van);
    extended waarde() const { return model_.schuifwaarde; }
    const Schuifmodel& model() const { return model_; }
    // Whether the automatic run turns at the ends or starts again.
    void zetstuiteren(bool aan) { model_.stuiteren = aan; }

    bool automaatloopt() const;
    // Draws the ruler into its bitmap and shows it.
    void schuifteken();
    // The ruler as last drawn.
    const QImage& beeld() const { return beeld_; }

  Q_SIGNALS:
    // The value in the box changed to a number inside the range: typed,
    // dragged, by the automatic run, "Origineel" or a new range.
    void waardeGewijzigd(QString naam, long double waarde);
    // Another parameter was chosen in the list (or by zetparameters).
    void parameterGekozen(QString naam);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The panels left and right of the ruler, with their controls.
    QWidget* maakLinks();
    QWidget* maakRechts();
    // The left panel at its usual width while the ruler keeps room beside
    // it; narrower, down to what its controls need, in a narrow window.
    void paslinksaan();
    void kies(int index);
    void getypt(const QString& tekst);
    void automaatGeschakeld(bool aan);
    void snelheidGewijzigd(int s);
    void timerstap();
    void origineelKlik();
    // After the model changed the value or the range: the box shows the
    // model's text, the ruler is drawn, and the owner hears of a new value.
    void na(extended vorige);
    void muisbeweging(int x, int y, bool knop);
    void muisdruk(int x, int y, bool links);
    void toonCursor(Schuifcursor c);

    Schuifmodel model_;
    std::vector<std::pair<std::string, tparam>> parameters_;
    QString naam_;

    QWidget* links_ = nullptr;
    QComboBox* lijst_ = nullptr;
    QLabel* naamlabel_ = nullptr;
    QLineEdit* waardebox_ = nullptr;
    QWidget* lineaal_ = nullptr;
    QPushButton* origineel_ = nullptr;
    QPushButton* automaat_ = nullptr;
    QSlider* snelheid_ = nullptr;
    QTimer* timer_ = nullptr;

    QImage beeld_;
    QCursor grijphand_, reklinks_, rekrechts_;
};

// The slider bars of a document: one bar for each slider parameter name
// its items use, in the order they first appear, each starting at the
// parameter's value (where the graphs are). The caller places and connects
// them.
std::vector<TFrame1*> maakschuifbalken(tfunctielijst& doc, QWidget* ouder);

} // namespace lumetra
