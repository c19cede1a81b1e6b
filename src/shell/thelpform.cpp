/*
 * A help window built around a QTextBrowser with back, forward, home and close buttons. The
 * browser does not follow links itself: volg resolves each clicked link against the current page.
 * It sends http, https and mailto links to the system's browser through openwebpagina and loads
 * anything else in place. History changes keep the back and forward buttons in step, and the title
 * follows the page's title. toonhelpvenster keeps at most one window, held in a static QPointer,
 * and makes it again when the window the user works in changes.
 */
#include "shell/thelpform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/melding.h"

namespace lumetra {

namespace {

// ouder must not be null, because its style supplies the icon. The object name is the visible
// text.
QToolButton* maakknop(const QString& tekst, const QString& hint, QStyle::StandardPixmap plaatje,
                      QWidget* ouder) {
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setObjectName(tekst);
    k->setIcon(ouder->style()->standardIcon(plaatje));
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return k;
}

// Only these schemes leave the window; file and relative links stay in it.
bool isweb(const QUrl& u) {
    const QString s = u.scheme().toLower();
    return s == u"http" || s == u"https" || s == u"mailto";
}

} // namespace

Thelpform::Thelpform(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Help"));
    setObjectName(QStringLiteral("helpvenster"));
    terug_ = maakknop(QStringLiteral("Terug"), QStringLiteral("Vorige pagina"),
                      QStyle::SP_ArrowBack, this);
    vooruit_ = maakknop(QStringLiteral("Vooruit"), QStringLiteral("Volgende pagina"),
                        QStyle::SP_ArrowForward, this);
    begin_ = maakknop(QStringLiteral("Begin"), QStringLiteral("Terug naar de eerste pagina"),
                      QStyle::SP_DirHomeIcon, this);
    auto* sluiten = new QToolButton(this);
    sluiten->setText(QStringLiteral("Sluiten"));
    sluiten->setObjectName(QStringLiteral("Sluiten"));

    browser_ = new QTextBrowser(this);
    // Links are followed here: pages of the help within the window, the web
    // outside it.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &Thelpform::volg);
    connect(browser_, &QTextBrowser::historyChanged, this, &Thelpform::vernieuwknoppen);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString titel = browser_->documentTitle();
        setWindowTitle(titel.isEmpty() ? QStringLiteral("Help")
                                       : QStringLiteral("Help - ") + titel);
    });
    connect(terug_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(vooruit_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(begin_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(sluiten, &QToolButton::clicked, this, &QWidget::close);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(terug_);
    knoppen->addWidget(vooruit_);
    knoppen->addWidget(begin_);
    knoppen->addStretch();
    knoppen->addWidget(sluiten);
    auto* l = new QVBoxLayout(this);
    l->addLayout(knoppen);
    l->addWidget(browser_);
    vernieuwknoppen();

    // A comfortable reading size, inside the screen.
    QSize maat(760, 640);
    // The window is at most 90% of the available screen: on 800x600 it becomes 720x540, and with
    // no screen it keeps 760x640.
    if (const QScreen* s = screen()) maat = maat.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(maat);
}

void Thelpform::toon(const QUrl& pagina) {
    // Clearing the history first makes this page its only entry, so "Begin" returns to it and
    // "Terug" starts disabled.
    browser_->clearHistory();
    browser_->setSource(pagina);
    vernieuwknoppen();
}

void Thelpform::volg(const QUrl& link) {
    const QUrl doel = browser_->source().resolved(link);
    if (isweb(doel))
        openwebpagina(doel);
    else
        browser_->setSource(doel);
}

void Thelpform::vernieuwknoppen() {
    terug_->setEnabled(browser_->isBackwardAvailable());
    vooruit_->setEnabled(browser_->isForwardAvailable());
}

void toonhelpvenster(const QUrl& pagina) {
    static QPointer<Thelpform> venster;
    QWidget* ouder = QApplication::activeModalWidget();
    if (!ouder) ouder = QApplication::activeWindow();
    // When the help window is itself the active one, it keeps its parent rather than being made
    // its own parent.
    if (venster && ouder == venster) ouder = venster->parentWidget();
    // A window made beside another window closes with it; beside a modal
    // window it is the only way to stay usable.
    if (venster && venster->parentWidget() != ouder) delete venster;
    if (!venster) {
        venster = new Thelpform(ouder);
        // Closing deletes the window, which nulls venster, so the next call makes a new one.
        venster->setAttribute(Qt::WA_DeleteOnClose);
    }
    venster->toon(pagina);
    venster->show();
    venster->raise();
    venster->activateWindow();
}

bool openwebpagina(const QUrl& adres) {
    // The warning names the address, and \r breaks its line.
    if (QDesktopServices::openUrl(adres)) return true;
    melding(QStringLiteral("Kan de pagina ") + adres.toString() +
                QStringLiteral(" niet openen.\rIs er een webbrowser op deze computer?"),
            MELDING_WAARSCHUWING);
    return false;
}

} // namespace lumetra
