#pragma once
// The topic modules built into this program, by their numbers.
#include "shell/modules.h"

namespace lumetra {

void registreermodules(Moduleregister& modules);

} // namespace lumetra
