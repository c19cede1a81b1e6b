#pragma once
// "Bereken uitkomsten": the value of the active function at a typed x, with
// the slope there, or the point of the active curve at a typed t. The x (or
// t) is a formula field, so "2π/3" or "√2" can be typed as on paper; the
// results follow every change of the field.
#include <QDialog>
#include <QString>
#include <QStringList>

#include "editor/functie.h"

class QLabel;
class QToolButton;

namespace lumetra {

class Tformule;
class titem;

// Decimals of the results: the window's own with "Veel decimalen" adding 3
// while a graph is shown; without a graph 5 with "Veel decimalen", else 2.
int uitkomstdecimalen(bool grafiekgetoond, int vensterdecimalen, bool veeldecimalen);

// A result as the dialog writes it: fixed decimals, the decimal separator of
// the regional settings, and a blank after a minus sign ("- 2,50").
QString uitkomstgetal(extended v, int decimalen);

struct Uitkomstopties {
    int decimalen = 2;
    // The family member whose parameter values count.
    int familielid = 0;
    // The slope's value stands left of its caption.
    bool rechtsnaarlinks = false;
};

class Tuitkomstform : public QDialog {
    Q_OBJECT
  public:
    // `item` is the active function or curve of the document; its parameter
    // slots are set to the family member's values. `namen` gives the
    // captions of the results.
    Tuitkomstform(titem& item, const AsNamen& namen, Uitkomstopties opties = {},
                  QWidget* parent = nullptr);

    Tformule* invoer() const { return invoer_; }
    // Replaces the field by a formula in linear text, as if typed.
    void zetinvoer(std::string_view tekst);

    // The lines shown: "y = 9.00" for a function; "x = …" and "y = …" for a
    // curve.
    QStringList uitkomsten() const;
    // The slope's value; empty for a curve, which shows none.
    QString helling() const;

  private:
    void bereken();
    void toonfunctie(bool geldig, extended x);
    void tooncurve(bool geldig, extended t);

    titem& item_;
    AsNamen namen_;
    Uitkomstopties opties_;
    Tformule* invoer_;
    QLabel* uitkomst1_;
    QLabel* uitkomst2_;
    QLabel* hellingtekst_;
    QLabel* helling_;
};

} // namespace lumetra
