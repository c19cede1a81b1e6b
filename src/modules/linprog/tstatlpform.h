#pragma once
// The linear-programming window `Tstatlpform`: the objective with its
// direction and the constraint lines, solved into the "Conclusie" report;
// the explanation window beside it; the ".lp" file commands. Every number
// comes from the module's translation and solver.
#include <QPointer>

#include <functional>
#include <memory>

#include "modules/frame/tshoweditform.h"
#include "modules/linprog/lpdocument.h"

class QLineEdit;
class QPrinter;
class QRadioButton;
class QTextDocument;
class QTextEdit;

namespace lumetra {

class Tlpgrafiekform;
class Tlptoelichtingsform;
class Trtfform;
struct tinstelobject;

inline constexpr std::int32_t LP_HELPCONTEXT = 1100;

class Tstatlpform : public TshoweditForm {
    Q_OBJECT
  public:
    // `doc` is the program's document; the window makes the example when
    // there is none and works on it until it closes.
    Tstatlpform(std::unique_ptr<t_lp>& doc, const QString& documentmap,
                const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tstatlpform() override;

    // Fills the window from the document, and takes its texts into it.
    void vullp();
    void haalinhoud();
    QString geefcaption() const;

    // The commands.
    void nieuw();
    void openen();
    bool opslaan(bool als);
    void uitvoer();
    void losop();
    void toelichting(bool aan);
    // Prints the constraint lines with the objective line above them: the
    // document that goes to the printer, and printing it.
    std::unique_ptr<QTextDocument> drukdocument() const;
    void druk(QPrinter& printer);

    QRadioButton* minimum() const { return minimum_; }
    QRadioButton* maximum() const { return maximum_; }
    QLineEdit* doelvak() const { return doel_; }
    QTextEdit* voorwaardenvak() const { return voorwaarden_; }
    Tlptoelichtingsform* toelichtingsvenster() const;
    QAction* menuitem(const QString& naam) const;
    t_lp& document() const { return *doc_; }

    // Tests look at the report window while it is open through this: it is
    // called with the shown window (which is modal) before it runs.
    static void zetrapportkijker(std::function<void(Trtfform&)> kijker);
    static void zetgrafiekkijker(std::function<void(Tlpgrafiekform&)> kijker);

  private:
    void maakmenus();
    void toelichtinggesloten();
    // The report of the solved program, or the message why there is none.
    void toonrapport(const std::string& rtf, std::function<void()> grafisch);

    std::unique_ptr<t_lp>& doc_;
    QString documentmap_;
    const tinstelobject& profiel_;
    QRadioButton* minimum_;
    QRadioButton* maximum_;
    QLineEdit* doel_;
    QTextEdit* voorwaarden_;
    QAction* toelichtingknop_ = nullptr;
    QPointer<Tlptoelichtingsform> toelichting_;
    QList<QAction*> menuitems_;
};

} // namespace lumetra
