#pragma once
// "Pagina-instelling": paper size and orientation for a printer that the
// system's page setup dialog does not serve, such as the PDF writer used
// where no printer is installed.
#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QPrinter;
class QRadioButton;

namespace lumetra {

class Tpaginaform : public QDialog {
    Q_OBJECT
  public:
    // Starts at the layout's paper size and orientation.
    explicit Tpaginaform(const QPageLayout& layout, QWidget* parent = nullptr);

    // The layout as chosen: the size and orientation changed, the margins kept.
    QPageLayout layout() const;

  private:
    QPageLayout layout_;
    QComboBox* formaat_;
    QRadioButton* staand_;
    QRadioButton* liggend_;
};

// The printer's page setup: the system's dialog for a real printer, ours for
// the others. True when the user accepted it.
bool paginainstellen(QPrinter& printer, QWidget* parent = nullptr);

} // namespace lumetra
