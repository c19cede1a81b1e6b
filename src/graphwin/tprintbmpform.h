#pragma once
// "Printen": prints a picture that a window made of itself on one page. The
// user places and sizes the picture on a preview of the page, may have the
// pupil's name printed above it, sets up the printer and prints. Where no
// printer is installed the page goes to a PDF file of the user's choice.
#include <QDialog>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <optional>

#include "graphwin/afdrukpagina.h"
#include "graphwin/sessiekeuzes.h"

class QCheckBox;
class QPushButton;

namespace lumetra {

class Tafdrukvoorbeeld;

// The help context of the dialog.
inline constexpr int HELP_PRINTEN = 15;

// The pupil's name, one for the whole program run; empty at the start.
QString leerlingnaam();
void zetleerlingnaam(const QString& naam);

// The page and the placement the next print dialog starts with: what the
// last one left, or the printer's page and the default placement at the
// start of the run.
Afdrukstand afdrukstand();
void zetafdrukstand(const Afdrukstand& stand);

// The printer setup of the window's menu: the page of the next print.
bool printerinstellen(QWidget* parent = nullptr);

// Further rectangles of the picture a caller may offer besides the one that
// is printed by default.
struct Printrechthoeken {
    QRect gewoon;    // printed when neither choice is ticked
    QRect metranden; // "Met randen": with the window's borders
    QRect actief;    // "Actieve window": the active window only
};

class Tprintbmpform : public QDialog {
    Q_OBJECT
  public:
    // Without rectangles the whole picture is printed and the choices
    // "Met randen" and "Actieve window" are hidden.
    explicit Tprintbmpform(const QImage& beeld,
                           std::optional<Printrechthoeken> rechthoeken = std::nullopt,
                           QWidget* parent = nullptr);
    ~Tprintbmpform() override;

    // The rectangle of the picture that is printed now.
    QRect bron() const;
    const Afdrukplaatsing& plaatsing() const;
    void zetplaatsing(const Afdrukplaatsing& p);
    // The printer the dialog sets up and prints on; after changing its page,
    // call paginagewijzigd.
    QPrinter& printer() { return printer_; }
    void paginagewijzigd();
    Tafdrukvoorbeeld* voorbeeld() const { return voorbeeld_; }
    // The drawing the picture was made from: preview and paper are then
    // painted from it rather than from the bitmap.
    void zetvector(Vectorbeeld vector);

    // Draws the page on a printer: the placement as shown, kept on that
    // printer's page. False when the printer could not be started.
    bool druk(QPrinter& printer);
    // Prints the page into a PDF file with the printer's page size.
    bool printnaarpdf(const QString& pad);

    // The buttons.
    void printclick();
    void setupclick();
    void naamclick();
    // Puts the printed rectangle of the picture on the clipboard.
    void kopieer();

    // Whether a printer is installed; tests replace it.
    std::function<bool()> heeftprinter;

    // However the dialog closes, the next one starts where this one ended.
    void done(int r) override;

  private:
    void kiesrechthoek();

    QImage beeld_;
    Vectorbeeld vector_;
    std::optional<Printrechthoeken> rechthoeken_;
    QPrinter printer_;
    Tafdrukvoorbeeld* voorbeeld_;
    QPushButton* naam_;
    QCheckBox* metranden_;
    QCheckBox* actief_;
};

// Shows the dialog for a picture; it prints on "Print".
void printbeeld(const QImage& beeld, QWidget* parent = nullptr,
                std::optional<Printrechthoeken> rechthoeken = std::nullopt,
                Vectorbeeld vector = {});

} // namespace lumetra
