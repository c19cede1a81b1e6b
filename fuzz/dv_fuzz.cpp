// libFuzzer entry for the files of the three differential-equation modules:
// the first byte chooses the reader (".dvg", ".sde", ".2de", modulo 3) and
// the rest is handed to it as a damaged, forged or downloaded file would be.
//
// A refused file gives one message and no document. A file that reads gives
// a document whose runs stay bounded and finite from its start point, that
// copies, and that saves to bytes which read again and save to the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/secdvobject.h"

namespace {

using namespace lumetra;

// Steps a run takes here: enough to meet what a file can make of it.
constexpr int STAPPEN = 60;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "dv_fuzz: %s\n", wat);
    std::abort();
}

extended stap(extended h) {
    return geldigestap(h) ? h : STANDAARDSTAP;
}

void eindig(extended a, extended b, const char* wat) {
    if (!std::isfinite(a) || !std::isfinite(b)) faal(wat);
}

void gebruik(const tdvobject& d) {
    if (!geldigemethode(d.methode)) faal("a first-order document with an unknown method");
    Dvrun::tsolve begin;
    begin.beginx = isgezet(d.beginx) ? d.beginx : 0;
    begin.beginy = isgezet(d.beginy) ? d.beginy : 0;
    begin.stapgrootte = stap(d.stapgrootte);
    begin.methode = Dvmethode(d.methode);
    begin.besteXofY = d.besteXofY != 0;
    begin.tweerichtingen = !d.pijl;
    Dvrun r(d.helling(), begin);
    for (int i = 0; i < STAPPEN && r.bezig(); ++i) {
        const Dvrun::Stap s = r.volgende();
        for (const auto& stuk : {s.voor, s.achter})
            if (stuk) eindig(stuk->x2, stuk->y2, "a first-order step that is no number");
    }
    tdvobject kopie(d);
    if (!kopie.afgeleide) faal("a copy without its equation");
}

void gebruik(const tlindvobject& d) {
    if (!(d.tmin < d.tmax)) faal("a system whose t range is empty");
    Lindvrun::tsolve begin{
        d.x0, d.y0, d.t0, d.vooruit, Dvmethode(d.methode), 0, stap(d.stapgrootte)};
    Lindvrun r(d.fx(), d.gy(), begin, d.tmax);
    Sdvpunt van;
    for (int i = 0; i < STAPPEN && r.bezig(); ++i)
        if (r.volgende(van)) eindig(r.punt().x, r.punt().t, "a system step that is no number");
    tlindvobject kopie(d);
}

void gebruik(const tsecdvobject& d) {
    Secdvrun::tsolve begin;
    begin.x = d.x0, begin.y = d.y0, begin.v = d.v0;
    begin.methode = Dvmethode(d.methode);
    begin.besteXofY = d.modus == 1;
    begin.stapgrootte = stap(d.stapgrootte);
    Secdvrun r(d.tweede(), begin);
    Secdvpunt van;
    for (int i = 0; i < STAPPEN && r.bezig(); ++i)
        if (r.volgende(van))
            eindig(r.punt().y, r.punt().v, "a second-order step that is no number");
    tsecdvobject kopie(d);
}

// Reads, uses, saves, reads the saved bytes and saves them again.
template <class Lezer, class Schrijver>
void controleer(std::string_view bytes, Lezer lees, Schrijver schrijf) {
    auto eerste = lees(bytes);
    if (!eerste.ok()) {
        if (eerste.melding.empty()) faal("a refused file without a message");
        return;
    }
    gebruik(*eerste.document);
    const std::string opgeslagen = schrijf(*eerste.document);
    auto tweede = lees(opgeslagen);
    if (!tweede.ok()) faal("a saved document does not read");
    if (tweede.document->gedefinieerd != eerste.document->gedefinieerd)
        faal("a saved document is defined otherwise");
    if (schrijf(*tweede.document) != opgeslagen) faal("a saved document saves otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: controleer(bytes, leesdvg, schrijfdvg); break;
    case 1: controleer(bytes, leessde, schrijfsde); break;
    default: controleer(bytes, lees2de, schrijf2de); break;
    }
    return 0;
}
