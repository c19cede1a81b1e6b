#pragma once
// Small pieces the windows of the differential-equation modules share: the
// derivative written as a fraction ("dy" over "dt", then "="), the names of
// the methods, and the question for the step size.
#include <QString>
#include <QWidget>

#include <optional>

#include "modules/diffeq/dvstap.h"

namespace lumetra {

// "dy" over "dt" with a bar between them and " =" behind, in the widget's
// font; the texts may change. Without a denominator just the numerator and
// " =" ("y'' =").
class Breuklabel : public QWidget {
    Q_OBJECT
  public:
    Breuklabel(const QString& teller, const QString& noemer, QWidget* parent = nullptr);
    void zetbreuk(const QString& teller, const QString& noemer);
    const QString& teller() const { return teller_; }
    const QString& noemer() const { return noemer_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString teller_, noemer_;
};

// "Euler", "Euler met voorspeller" or "Runge Kutta", as the method label shows it.
QString methodenaam(Dvmethode m);

// The caption of the step item: "Rekenstap  " and the step as number text.
QString stapbijschrift(extended h);

// The question "Stapgrootte berekening" (caption "Invoer Stapgrootte"),
// `huidig` filled in. A number that can be a step is the answer; 0 (or a
// step too small to be one) is answered with "Kies getal ongelijk 0", a
// text that is no number with the reader's message, and nothing changes.
// Nothing for a cancel too.
std::optional<extended> vraagstapgrootte(QWidget* ouder, extended huidig);

// The reading of a typed step: the value, or the message to show.
struct Stapinvoer {
    std::optional<extended> stap;
    QString melding;
};
Stapinvoer leesstapgrootte(const QString& tekst);

} // namespace lumetra
