#pragma once
// "Lijst": the formulas, tables and curves of the graph window, one row per
// item with its colour, its name and its formula as the formula editor draws
// it. The buttons work on the active item: edit it, give it a colour or a
// line width, delete it; or delete everything. "Tabel" shows the value table
// of the active item below the list. The list asks its questions itself and
// leaves every change of the document's items to the window through its
// signals.
#include <QWidget>

#include "graphwin/waardetabel.h"

class QListWidget;
class QPushButton;

namespace lumetra {

class tfunctielijst;
class titem;
class Twaardetabelform;

class Tlijstform : public QWidget {
    Q_OBJECT
  public:
    explicit Tlijstform(tfunctielijst& doc, QWidget* parent = nullptr);

    // The document the rows show; after a new or opened document.
    void zetdocument(tfunctielijst& doc);
    // Builds the rows anew and refreshes the table panel: after any change
    // of the items or their parameters.
    void vernieuw();
    // Where the table panel starts and goes back to, when the document
    // keeps no start of its own.
    void zettabelbegin(const Tabelbegin& begin);
    // The table panel's values again, when shown: after a parameter moved.
    void tabelververs();

    QListWidget* lijst() const { return lijst_; }
    Twaardetabelform* tabel() const { return tabel_; }
    QPushButton* knop(const QString& naam) const;

    // The buttons.
    void bewerken();
    void kleur();
    void lijndikte();
    void verwijderactieve();
    void verwijderalles();
    void toontabel(bool aan);

    // The question asked before the item goes.
    static QString verwijdervraag(const titem& item);

  Q_SIGNALS:
    // The user chose another row; the document's active item is set already.
    void actiefgewijzigd();
    void bewerk(int index);
    // The user confirmed; the window deletes (or refuses to).
    void verwijder(int index);
    void verwijderalle();
    // Colour or line width of an item changed: the graphs need drawing.
    void uiterlijkgewijzigd();

  private:
    int actief() const;
    void tabelvolgt();

    tfunctielijst* doc_;
    QListWidget* lijst_;
    Twaardetabelform* tabel_;
    QPushButton* tabelknop_;
    Tabelbegin tabelbegin_;
};

} // namespace lumetra
