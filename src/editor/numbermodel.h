#pragma once
// The number box of the dialogs apart from its window: reading what was typed
// (a number, or a constant formula such as "2p/3" with p for pi), the red
// state for a text that is not a number, and stepping by the digit at the
// caret with the arrow keys or spin buttons. The widget holds one of these and
// mirrors its text; texts are Windows-1252.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/extended.h"

namespace lumetra {

class NumberModel {
  public:
    // An empty (blank) text counts as correct.
    bool kanleeg = false;
    // The value is a probability: steps of 0.1, 0.01 and 0.001 that slow down
    // towards 0 and 1 and stop short of them.
    bool kans = false;
    // A fixed step for the arrows; 0 steps by the digit at the caret.
    extended increment = 0;

    const std::string& tekst() const { return tekst_; }
    // The number last read from the text or set by the program.
    extended value() const { return value_; }
    // The text is a number no larger than 1E10 in size, or an allowed empty
    // text; otherwise the box is shown red.
    bool correct() const { return correct_; }
    // The last reading found a plain number rather than a formula.
    bool isgetal() const { return isgetal_; }
    // The text is empty or only blanks.
    bool leeginvoer() const;

    // The program sets a value: shown with six significant digits.
    void zetwaarde(extended x);
    // The program sets a value with at most `decimalen` decimals, trailing
    // zeros dropped.
    void zetwaardedecimalen(int decimalen, extended x);
    // The text changed (typed, pasted or set): it is read again.
    void zetinvoer(std::string_view tekst);

    // One step up or down with the caret after `caret` characters. Returns
    // where the caret goes in the new text, or nullopt when nothing changed:
    // the text is not correct, or a probability is at its end.
    std::optional<std::size_t> stap(bool omhoog, std::size_t caret);

    // A typed character as the box takes it: ',' and '.' become the decimal
    // separator, 'P' becomes 'p'; nullopt when it is refused. Without
    // typing allowed, only control characters other than Backspace pass.
    static std::optional<char> filterteken(char c, bool editorEnabled);

  private:
    void lezen();

    std::string tekst_;
    extended value_ = 0;
    bool correct_ = false;
    bool isgetal_ = false;
};

} // namespace lumetra
