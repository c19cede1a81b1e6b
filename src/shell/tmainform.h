#pragma once
// The hidden main window: once start-up is complete it runs the start menu
// loop (or opens the module named at start, without a menu), opens the
// modules the menu chooses, and ends the program when the loop is over.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "shell/modules.h"

class QWidget;

namespace lumetra {

class Programma;
class Tmenuform;
class tfunctielijst;

class TmainForm : public QObject {
    Q_OBJECT
  public:
    TmainForm(Programma& programma, const Moduleregister& modules, QObject* parent = nullptr);

    // Starts the menu 100 ms from now, from the event loop.
    void start();
    // Runs what startkeuze asks for, then emits klaar.
    void opgestart();

    // The main menu loop: the menu window again and again, a module opened
    // for every choice, until the user stops.
    void hoofdmenu(bool eerste);
    // The same for a submenu the program was started at.
    void startmenu(std::int32_t niveau);
    // Opens the module; a number the program has no module for gets a message.
    void openmodule(std::int32_t nummer);

    std::int32_t startniveau() const { return startniveau_; }
    std::int32_t menukeuze() const { return menukeuze_; }

    // Tests look at each menu window as it is shown, and close it.
    void zetMenuHook(std::function<void(Tmenuform&)> hook) { menuhook_ = std::move(hook); }

  Q_SIGNALS:
    void klaar();

  private:
    // One pass: the menu window at a level; returns the choice.
    std::int32_t toonmenu(std::int32_t niveau, std::int32_t& terug);
    void info();
    void help(int context);
    void profieleditor(QWidget* ouder);
    // Before the program ends: a changed graph document is offered for
    // saving ("Wijzigingen bewaren?"). False when the user cancelled, or
    // the save did not happen, where going back is possible.
    bool grafiekloslaten(bool terugmogelijk);
    bool bewaargrafiek(tfunctielijst& doc);

    Programma& programma_;
    const Moduleregister& modules_;
    QTimer timer_;
    std::int32_t startniveau_ = -1;
    std::int32_t menukeuze_ = -2;
    std::function<void(Tmenuform&)> menuhook_;
    QByteArray menugeometrie_; // where the last menu window stood
};

} // namespace lumetra
