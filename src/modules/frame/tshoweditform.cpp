#include "modules/frame/tshoweditform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QToolBar>

#include "graphwin/knoppictogrammen.h"
#include "graphwin/tprintbmpform.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/help.h"
#include "shell/instelobject.h"

namespace lumetra {

TshoweditForm::TshoweditForm(const QString& titel, std::int32_t helpcontext,
                             const tinstelobject* profiel, QWidget* parent)
    : QMainWindow(parent), titel_(titel), helpcontext_(helpcontext), profiel_(profiel) {
    setWindowTitle(titel_);
    // A module is always modal, also when it is shown before it is run
    // (with a question over it): a window's modality can't change while it
    // is visible.
    setWindowModality(Qt::ApplicationModal);
    // Qt shows hints only in the active window, and a module that opens as
    // another window hides may stay inactive until it is clicked: its
    // buttons' hints show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    balk_ = addToolBar(QStringLiteral("Knoppen"));
    balk_->setObjectName(QStringLiteral("knoppen"));
    balk_->setIconSize(QSize(24, 24));
    balk_->setMovable(false);
    // Shown only while an assignment belongs to the module.
    opdracht_ =
        new QAction(knoppictogram(Knoppictogram::Opdracht), QStringLiteral("Opdracht"), this);
    opdracht_->setObjectName(QStringLiteral("Opdracht"));
    opdracht_->setVisible(false);
}

TshoweditForm::~TshoweditForm() {
    // Children that signal while they go must find no one listening.
    for (QObject* kind : findChildren<QObject*>())
        kind->disconnect(this);
}

void TshoweditForm::voegslotknoppentoe() {
    balk_->addSeparator();
    auto voeg = [this](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = balk_->addAction(knoppictogram(beeld), hint);
        a->setObjectName(hint);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, doe);
        return a;
    };
    voeg(Knoppictogram::Klembord, QStringLiteral("Klembord"), [this] { klembord(); });
    QAction* printer =
        voeg(Knoppictogram::Printer, QStringLiteral("Printer"), [this] { printen(); });
    printer->setVisible(!profiel_ || profiel_->printen);
    voeg(Knoppictogram::Help, QStringLiteral("Help"), [this] { toonhelp(helpcontext_); });
    balk_->addAction(opdracht_);
    voeg(Knoppictogram::Sluiten, QStringLiteral("Hoofdmenu"), [this] { close(); });
}

QAction* TshoweditForm::voegknoptoe(const QString& tekst, const QString& hint, const QString& naam,
                                    const std::function<void()>& doe) {
    QAction* a = balk_->addAction(tekst);
    // A caption's own "..." (as in "u(n)=...") stays: the text a toolbar
    // button derives drops it as a menu's ellipsis. Only then is the button's
    // text fixed, so windows that rename a button later ("f(t)") still can.
    if (tekst.endsWith(QStringLiteral("..."))) a->setIconText(tekst);
    a->setObjectName(naam);
    a->setToolTip(hint);
    connect(a, &QAction::triggered, this, doe);
    return a;
}

QAction* TshoweditForm::knop(const QString& naam) const {
    for (QAction* a : balk_->actions())
        if (a->objectName() == naam) return a;
    return nullptr;
}

QImage TshoweditForm::afbeelding() const {
    return {};
}

void TshoweditForm::klembord() {
    const QImage beeld = afbeelding();
    if (!beeld.isNull()) QApplication::clipboard()->setImage(beeld);
}

void TshoweditForm::printen() {
    const QImage beeld = afbeelding();
    if (!beeld.isNull()) printbeeld(beeld, this);
}

void TshoweditForm::zetbestand(const QString& pad) {
    bestand_ = pad;
    setWindowTitle(pad.isEmpty() ? titel_
                                 : titel_ + QStringLiteral(" | ") + QFileInfo(pad).fileName());
}

bool TshoweditForm::opslaan(bool alsnieuw, const QString& filter, const QString& extensie,
                            const QString& map,
                            const std::function<QString(const QString& pad)>& schrijf) {
    QString pad = bestand_;
    if (alsnieuw || pad.isEmpty()) {
        pad = chooseSaveFile(this, pad.isEmpty() ? map : pad, filter, extensie);
        if (pad.isEmpty()) return false;
    }
    const QString fout = schrijf(pad);
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    melding(QStringLiteral("Het bestand %1 is op schijf bewaard").arg(pad), MELDING_INFORMATIE);
    zetbestand(pad);
    return true;
}

void TshoweditForm::toon(bool maximaal) {
    if (!maximaal) {
        show();
        activateWindow();
        return;
    }
    // Once maximised it stays so; its geometry set again would put the
    // window manager's frame outside the screen.
    if (isVisible() && isMaximized()) return;
    // Without a window manager "maximised" means nothing: take the screen.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
    activateWindow();
}

void TshoweditForm::toonmodaal(bool maximaal) {
    toon(maximaal);
    QEventLoop lus;
    connect(this, &TshoweditForm::gesloten, &lus, &QEventLoop::quit);
    lus.exec();
}

void TshoweditForm::closeEvent(QCloseEvent* e) {
    e->accept();
    Q_EMIT gesloten();
}

} // namespace lumetra
