#include "graphwin/sessiekeuzes.h"

namespace lumetra {

Sessiekeuzes& sessiekeuzes() {
    // Made on first use, after the application exists; gone at exit.
    static Sessiekeuzes keuzes;
    return keuzes;
}

} // namespace lumetra
