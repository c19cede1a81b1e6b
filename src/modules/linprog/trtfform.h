#pragma once
// The report window "Conclusie": the report's rich text, read-only, with
// "Bewaar bestand" (the RTF as it is), "Klembord", "Printer", "Toon
// oplossing grafisch" (offered only where a picture can be drawn), "Help"
// and "Hoofdmenu".
#include <QDialog>

#include <functional>
#include <string>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace lumetra {

class Trtfform : public QDialog {
    Q_OBJECT
  public:
    // `documentmap` is where the save dialog starts; `grafisch`, when set,
    // is what "Toon oplossing grafisch" does (the button is disabled
    // without it).
    Trtfform(const std::string& rtf, const QString& documentmap, std::int32_t helpcontext,
             QWidget* parent = nullptr, std::function<void()> grafisch = {});

    QTextEdit* tekstvak() const { return tekst_; }
    QPushButton* knop(const QString& tekst) const;

    // Saves the RTF to a chosen file; false when cancelled or failed (then
    // with a message).
    bool bewaar();
    void klembord();
    // The report on the printer, with the print job's title.
    void druk(QPrinter& printer) const;

    static QString printtitel() { return QStringLiteral("Lumetra:  Lineair programmeren"); }

  private:
    std::string rtf_;
    QString documentmap_;
    QTextEdit* tekst_;
};

} // namespace lumetra
