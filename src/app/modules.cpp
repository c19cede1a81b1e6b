#include "app/modules.h"

namespace lumetra {

void registreermodules(Moduleregister& modules) {
    // Each module adds its opener here as it joins the program.
    (void)modules;
}

} // namespace lumetra
