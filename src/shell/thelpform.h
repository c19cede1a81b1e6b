#pragma once
// "Help": the program's own window for its help pages. The pages ship with
// the program as HTML, so they are shown here rather than in a web browser,
// which a locked-down classroom computer may not have; links to the web
// still go to the system's browser.
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace lumetra {

class Thelpform : public QWidget {
    Q_OBJECT
  public:
    explicit Thelpform(QWidget* parent = nullptr);

    // Shows a page (a local file) and makes it the page "Begin" returns to.
    void toon(const QUrl& pagina);
    QTextBrowser* browser() const { return browser_; }

  private:
    void volg(const QUrl& link);
    void vernieuwknoppen();

    QTextBrowser* browser_ = nullptr;
    QToolButton* terug_ = nullptr;
    QToolButton* vooruit_ = nullptr;
    QToolButton* begin_ = nullptr;
};

// Shows a local help page in the one help window, made beside the window
// the user works in so that a modal module window does not block it.
void toonhelpvenster(const QUrl& pagina);

// Opens a web address in the system's browser; when that fails the user is
// told so in a message. False when it failed.
bool openwebpagina(const QUrl& adres);

} // namespace lumetra
