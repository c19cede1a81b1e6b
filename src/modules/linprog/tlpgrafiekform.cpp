/*
 * Shows the picture of a solved two-variable program in a modal dialog. An inner widget paints it
 * from the dialog's stored numbers and axis names. The clipboard and printer buttons render the
 * same numbers into an image at that widget's current size.
 */
#include "modules/linprog/tlpgrafiekform.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphwin/tprintbmpform.h"
#include "modules/linprog/lpknop.h"
#include "modules/linprog/lptekenen.h"

namespace lumetra {

class Tlpgrafiekform::Beeld : public QWidget {
  public:
    // The widget is the dialog's child and reads the dialog's fields on every paint, so it keeps
    // no copy of the picture.
    explicit Beeld(Tlpgrafiekform& venster) : QWidget(&venster), venster_(venster) {
        setMinimumSize(320, 240);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        tekenlpvlak(p, size(), venster_.vlak_, venster_.xnaam_, venster_.ynaam_);
    }

  private:
    Tlpgrafiekform& venster_;
};

Tlpgrafiekform::Tlpgrafiekform(Lpvlak vlak, std::string xnaam, std::string ynaam, QWidget* parent)
    : QDialog(parent), vlak_(std::move(vlak)), xnaam_(std::move(xnaam)), ynaam_(std::move(ynaam)) {
    setWindowTitle(QStringLiteral("Grafische oplossing"));
    setModal(true);
    beeld_ = new Beeld(*this);
    auto* knoppen = new QHBoxLayout;
    auto voeg = [&](const QString& tekst, auto doe) {
        return voegknoptoe(this, knoppen, tekst, doe);
    };
    voeg(QStringLiteral("Klembord"), [this] { klembord(); });
    voeg(QStringLiteral("Printer"), [this] { printbeeld(afbeelding(), this); });
    knoppen->addStretch();
    voeg(QStringLiteral("Hoofdmenu"), [this] { accept(); });
    auto* l = new QVBoxLayout(this);
    // Stretch factor 1 gives the picture all the spare height, while the button row keeps its own.
    l->addWidget(beeld_, 1);
    l->addLayout(knoppen);
    resize(640, 560);
}

QImage Tlpgrafiekform::afbeelding() const {
    // Built from the same stored numbers and names that the on-screen widget paints.
    return lpvlakbeeld(beeld_->size(), vlak_, xnaam_, ynaam_);
}

void Tlpgrafiekform::klembord() const {
    QApplication::clipboard()->setImage(afbeelding());
}

} // namespace lumetra
