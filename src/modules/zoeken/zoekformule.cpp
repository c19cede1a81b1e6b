/*
 * Resets a formula control to the profile's notation prompt, and builds the check a search formula
 * must pass against a task's axis names.
 */
#include "modules/zoeken/zoekformule.h"

#include "editor/tformule.h"
#include "graphwin/tdefform3.h"
#include "shell/instelobject.h"

namespace lumetra {

void formuleopnieuw(Tformule& f, const tinstelobject& profiel, const std::string& ynaam) {
    f.opdracht(OPD_WISSEN);
    f.typtekst(notatievoorvoegsel(profiel.yis, ynaam));
    // In the notation "  = y" the formula is typed in front of the prompt.
    teditnode* root = f.functie().boom.get();
    if (!root) return;
    wispad(root);
    // With yis equal to 1 the prompt stands behind the formula, so the root is set to type in
    // front and no text box gets the caret; otherwise the caret goes to the end of the last text
    // box.
    const bool vooraan = profiel.yis == 1;
    root->ervoor = vooraan;
    root->actief = nullptr;
    teditnode* laatste = root->laatste();
    if (!vooraan && laatste && laatste->isTekstvak()) {
        root->actief = laatste;
        laatste->cursorpos = laatste->lengte();
    }
    f.model().state().selectie = {};
    f.model().state().gemarkeerd = false;
    f.update();
}

CheckOptions zoekcheck(const tinstelobject& profiel, const std::string& xnaam,
                       const std::string& ynaam) {
    CheckOptions o;
    o.xName = xnaam;
    o.yName = ynaam;
    o.allowEmpty = false;
    o.allowEquation = true;
    o.requireEquation = profiel.yverplicht;
    o.allowParameters = false;
    return o;
}

} // namespace lumetra
