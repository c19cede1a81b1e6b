#pragma once
// The program's only message box: Dutch title, icon and button captions,
// answered with the classic modal result codes that callers compare against.
#include <QFlags>
#include <QString>
#include <functional>

class QWidget;

namespace lumetra {

// The kind chooses the title and the icon.
enum MeldingSoort : int {
    MELDING_WAARSCHUWING = 0, // "Waarschuwing"
    MELDING_FOUT = 1,         // "Fout"
    MELDING_INFORMATIE = 2,   // "Informatie"
    MELDING_BEVESTIGING = 3,  // "Bevestiging"
};

enum class Knop : unsigned {
    Ja = 0x001,
    Nee = 0x002,
    OK = 0x004,
    Annuleer = 0x008,
    Abort = 0x010,
    Opnieuw = 0x020,
    LaatMaar = 0x040,
    Alles = 0x080,
    Geen = 0x100,
};
Q_DECLARE_FLAGS(Knoppen, Knop)
Q_DECLARE_OPERATORS_FOR_FLAGS(Knoppen)

// The answer: the code of the button pressed. Closing the box without a
// button counts as its cancelling button (Annuleer, else Nee, else OK).
inline constexpr int MR_OK = 1;
inline constexpr int MR_ANNULEER = 2;
inline constexpr int MR_ABORT = 3;
inline constexpr int MR_OPNIEUW = 4;
inline constexpr int MR_LAATMAAR = 5;
inline constexpr int MR_JA = 6;
inline constexpr int MR_NEE = 7;
inline constexpr int MR_ALLES = 8;
inline constexpr int MR_GEEN = 9;

// Shows the text modally over the active window and returns the answer.
// Without buttons the box has OK.
int melding(const QString& tekst, int soort, Knoppen knoppen = Knop::OK);

// Tests answer message boxes through this: while a handler is set it is
// called instead of showing the box, and its return value is the answer.
using MeldingHandler = std::function<int(const QString& tekst, int soort, Knoppen knoppen)>;
void zetMeldingHandler(MeldingHandler handler);

// The pieces of the box, for whoever shows a message in another way.
QString meldingTitel(int soort);
QString knopTekst(Knop knop);
int knopCode(Knop knop);

} // namespace lumetra
