#pragma once
// The window every topic module is: a toolbar at the top with the module's
// own commands, then "Klembord", "Printer", "Help" and "Hoofdmenu"; a caption
// that names the module and its document file; saving a module document with
// its message; and the assignment button, hidden while no assignment is
// loaded. A module derives from it and adds its picture and panels.
#include <QMainWindow>

#include <cstdint>
#include <functional>

class QAction;
class QToolBar;

namespace lumetra {

struct tinstelobject;

class TshoweditForm : public QMainWindow {
    Q_OBJECT
  public:
    TshoweditForm(const QString& titel, std::int32_t helpcontext, const tinstelobject* profiel,
                  QWidget* parent = nullptr);
    ~TshoweditForm() override;

    QToolBar* knoppenbalk() const { return balk_; }
    // Adds "Klembord", "Printer" (only when the profile prints), "Help" and
    // "Hoofdmenu" after the module's own buttons.
    void voegslotknoppentoe();
    QAction* knop(const QString& naam) const;
    // A module's own command on the toolbar: its caption, its hint, the
    // name it is found by, and what it does.
    QAction* voegknoptoe(const QString& tekst, const QString& hint, const QString& naam,
                         const std::function<void()>& doe);

    // What "Klembord" and "Printer" take: the module's picture.
    virtual QImage afbeelding() const;
    void klembord();
    void printen();

    // The module's title, and its document's full file name ("" for none):
    // the caption is the title, with " | " and the bare file name behind it
    // once there is a file.
    const QString& titel() const { return titel_; }
    const QString& bestand() const { return bestand_; }
    void zetbestand(const QString& pad);

    // Saves the module's document: with a known file name at once, else (or
    // with `alsnieuw`) after the save dialog starting at `map`. `schrijf`
    // writes the file and returns an empty text or the Dutch error. On
    // success the message says where it went and the caption follows.
    bool opslaan(bool alsnieuw, const QString& filter, const QString& extensie, const QString& map,
                 const std::function<QString(const QString& pad)>& schrijf);

    // Takes the document as it is now: after the opener gave it its
    // function, and whenever it was changed outside the window.
    virtual void prepareform() {}

    // Shows the window modally (maximised when the module wants the whole
    // screen) and returns when it is closed.
    void toonmodaal(bool maximaal = false);
    // Shows it without waiting: maximised, or at its own size.
    void toon(bool maximaal);

  Q_SIGNALS:
    void gesloten();

  protected:
    void closeEvent(QCloseEvent* e) override;
    const tinstelobject* profiel() const { return profiel_; }

  private:
    QString titel_;
    QString bestand_;
    std::int32_t helpcontext_;
    const tinstelobject* profiel_;
    QToolBar* balk_;
    QAction* opdracht_;
};

} // namespace lumetra
