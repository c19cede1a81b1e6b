#pragma once
// Qt's own texts in Dutch: the file, colour and font dialogs and the
// standard buttons ("Annuleren", "Opslaan") speak the program's language,
// whatever the language of the computer.
class QCoreApplication;
class QTranslator;

namespace lumetra {

// Installs Qt's Dutch translations in the application, which owns them;
// none when they are not on this computer (then Qt's texts stay English).
QTranslator* laadnederlands(QCoreApplication& app);

} // namespace lumetra
