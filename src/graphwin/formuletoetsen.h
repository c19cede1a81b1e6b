#pragma once
// The keypad of the formula dialogs: digits, the decimal separator, the
// operators, a few functions, the variable names and the template buttons
// with pictures of what they insert. A button with a command code runs that
// command of the formula control; a button without one types its caption.
// The formula control takes the focus back after every button.
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QPushButton;
class QToolButton;

namespace lumetra {

class Tformule;

// Command codes of the buttons that draw a picture instead of a caption:
// fraction, power, n-th root, square root, absolute value, brackets, square
// and the logarithm with its base written before it.
inline constexpr int PLAATJESTAGS[] = {1, 2, 3, 4, 5, 6, 12, 14};

// Adds the templates of the built-in functions to a paste list ("Kies
// functie"): each entry shows its template and keeps the text it types in
// the item data of `rol`.
void voegsjablonentoe(QComboBox* lijst, int rol);

// The picture of a template button, drawn on a transparent ground.
QImage sjabloonplaatje(int tag);
inline constexpr int PLAATJEBREEDTE = 28;
inline constexpr int PLAATJEHOOGTE = 24;

class Tformuletoetsen : public QWidget {
    Q_OBJECT
  public:
    struct Opties {
        char decimaalteken = ',';
        QString xnaam = QStringLiteral("x"); // always a button
        QString ynaam;                       // a button only when not empty
        bool gelijkteken = false;            // a button "="
    };

    explicit Tformuletoetsen(QWidget* parent = nullptr);

    // Builds the buttons anew for these options.
    void bouw(const Opties& opties);
    // The formula the buttons edit; may be none.
    void zetDoel(Tformule* doel) { doel_ = doel; }

    // The button with this object name, for the windows that show or hide one.
    QToolButton* knop(const QString& naam) const;
    // Runs a button's action as a click does.
    void druk(int tag, const QString& tekst);

  Q_SIGNALS:
    // A button edited the formula.
    void gedrukt(int tag);

  private:
    QToolButton* maakknop(const QString& naam, const QString& tekst, int tag);

    Tformule* doel_ = nullptr;
    std::vector<QToolButton*> knoppen_;
};

} // namespace lumetra
