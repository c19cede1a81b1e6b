#pragma once
// The explanation window "Toelichting op LP-probleem": the problem in words,
// kept in the document. Always on top of the module window; "Schoon"
// empties it, "Uitvoer" prints it, OK closes it. Closing it in any way
// tells the module window, which takes its text into the document.
#include <QDialog>

#include <cstdint>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace lumetra {

class Tlptoelichtingsform : public QDialog {
    Q_OBJECT
  public:
    Tlptoelichtingsform(const QStringList& regels, std::int32_t helpcontext, QWidget* parent);

    QStringList regels() const;
    QTextEdit* tekstvak() const { return tekst_; }
    QPushButton* knop(const QString& tekst) const;
    // Prints the text with the document's path as the print job's title.
    void druk(QPrinter& printer, const QString& titel) const;
    void zetprinttitel(const QString& titel) { printtitel_ = titel; }

  Q_SIGNALS:
    void gesloten();

  protected:
    void done(int r) override;

  private:
    QTextEdit* tekst_;
    QString printtitel_;
    bool gemeld_ = false;
};

} // namespace lumetra
