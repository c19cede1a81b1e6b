#pragma once
// "Somgrafiek" and "Verschilgrafiek": the user ticks two functions or tables
// of the graph document and gets a new function that adds or subtracts them
// by name. Only functions that stand for one graph can be terms: a family
// has no single value to add. The dialog only answers; the graph window
// appends the new function.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumetra {

class tfunctie;
class tfunctielijst;

enum class Somsoort { Som, Verschil };

// The formula of the new function: "y = [A] + [B]" or "y = [A] - [B]";
// without a vertical name only the right-hand side.
std::string somformule(const std::string& ynaam, const std::string& eerste,
                       const std::string& tweede, Somsoort soort);
// `basis` when no function of the document has that name (ignoring case),
// else the first free one of basis + "A", "B", …, "Z", "AA", "AB", ….
std::string vrijenaam(const tfunctielijst& lijst, const std::string& basis);

class Tsomform : public QDialog {
    Q_OBJECT
  public:
    // The rows are the document's functions that can be terms, none ticked.
    Tsomform(const tfunctielijst& lijst, Somsoort soort, QWidget* parent = nullptr);

    // Whether a function can be a term: it has no parameters, or they are
    // slider parameters.
    static bool bruikbaar(const tfunctie& f);
    // Called before the dialog is made: false, after saying so, when fewer
    // than two functions can be terms.
    static bool genoegfuncties(const tfunctielijst& lijst);

    // Ticks or unticks a row as a click on its box does.
    void kies(int rij, bool aan);
    int aantalgekozen() const { return static_cast<int>(gekozen_.size()); }
    QListWidget* lijst() const { return lijst_; }
    QPushButton* okknop() const { return ok_; }

    // With exactly two ticked: the new function, named and compiled against
    // the document's axes. The first term is the one ticked earliest of the
    // two. None otherwise.
    std::unique_ptr<tfunctie> maakfunctie() const;

  private:
    void rijgewijzigd(QListWidgetItem* item);
    void bijwerken();

    const tfunctielijst& document_;
    Somsoort soort_;
    QListWidget* lijst_;
    QPushButton* ok_;
    std::vector<int> rijfunctie_; // the document index of each row
    std::vector<int> gekozen_;    // ticked rows, in the order they were ticked
};

// The whole command: the check, the dialog, and on OK the new function for
// the caller to append; none when there is nothing to do or it was cancelled.
std::unique_ptr<tfunctie> somgrafiek(const tfunctielijst& lijst, Somsoort soort,
                                     QWidget* parent = nullptr);

} // namespace lumetra
