// libFuzzer entry for the record of one function in a graph document, the
// way a damaged or forged file hands it to the reader. The first byte picks
// the format version (1..30); the rest is the record, edit tree included.
//
// A record that loads must give a usable function: it evaluates within the
// evaluator's promise at awkward points, copies, and saves to a record that
// loads again with the same formula, code and values. Registering the loaded
// functions as user functions and evaluating them again covers records whose
// formula calls itself by name.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/functie.h"
#include "engine/parser.h"

namespace {

using lumetra::BinaryReader;
using lumetra::BinaryWriter;
using lumetra::Evaluation;
using lumetra::extended;
using lumetra::NIETGEZET;
using lumetra::tfunctie;
using Limits = std::numeric_limits<extended>;

const extended POINTS[] = {0.0L,
                           -0.0L,
                           1,
                           -1,
                           0.5L,
                           -2.75L,
                           lumetra::PI_EXT,
                           1e9L,
                           -1e12L,
                           NIETGEZET,
                           -NIETGEZET,
                           Limits::denorm_min(),
                           Limits::max(),
                           -Limits::infinity()};

// An area sums up to ten million strips by design, so such formulas are
// evaluated at fewer points, or every slow input would look like a hang.
constexpr std::size_t HEAVY_POINTS = 2;

[[noreturn]] void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "functie_record_fuzz: %s\n  input:", what);
    for (unsigned char c : input)
        std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool heavy(const tfunctie& f) {
    for (char c : f.compiled().code()) {
        unsigned op = static_cast<unsigned char>(c);
        if (op == lumetra::OP_AREA || op == lumetra::OP_GRAD) return true;
    }
    return false;
}

// A defined value is finite, an undefined one NIETGEZET; only a table may
// exceed 1E10.
void check(const tfunctie& f, const Evaluation& e, std::string_view input) {
    if (!e.defined) {
        if (e.value != NIETGEZET) fail("undefined evaluation without NIETGEZET", input);
        return;
    }
    if (!std::isfinite(e.value)) fail("defined evaluation is not finite", input);
    if (!f.IsTabel() && std::fabs(e.value) > lumetra::GROOTSTE_WAARDE)
        fail("defined evaluation beyond 1E10", input);
}

// Saving cuts every text box to 255 characters, the most a record holds; the
// formula saved is the one the tree gives after that cut.
std::string savedText(const tfunctie& f) {
    std::unique_ptr<lumetra::teditnode> tree = lumetra::kopieerknoop(f.boom.get());
    std::vector<lumetra::teditnode*> open{tree.get()};
    while (!open.empty()) {
        lumetra::teditnode* n = open.back();
        open.pop_back();
        if (n->isTekstvak() && n->tekst.size() > 255) n->tekst.resize(255);
        for (int i = 0; i < n->count(); ++i)
            open.push_back(n->kind(i));
    }
    return lumetra::lineairetekst(tree.get());
}

bool same(const Evaluation& a, const Evaluation& b) {
    return a.defined == b.defined && (!a.defined || a.value == b.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int version = 1 + data[0] % lumetra::FUNCTIE_VERSIE;

    BinaryReader r(input.substr(1));
    std::unique_ptr<tfunctie> f = tfunctie::Load(r, version);
    if (!f) {
        if (r.ok()) fail("a refused record left the reader ok", input);
        return 0;
    }

    const std::size_t points = heavy(*f) ? HEAVY_POINTS : std::size(POINTS);
    for (std::size_t i = 0; i < points; ++i)
        check(*f, f->Evaluate(POINTS[i]), input);

    tfunctie copy(*f);
    if (copy.LinearText() != f->LinearText()) fail("the copy has another formula", input);

    BinaryWriter w;
    copy.Save(w);
    BinaryReader again(w.data());
    std::unique_ptr<tfunctie> g = tfunctie::Load(again, lumetra::FUNCTIE_VERSIE);
    if (!g) fail("a saved record does not load", input);
    if (!again.atEnd()) fail("a saved record is not read to its end", input);
    if (g->LinearText() != savedText(*f)) fail("the saved record has another formula", input);
    if (g->IsTabel() != f->IsTabel()) fail("the saved record changed kind", input);
    if (g->LinearText() == f->LinearText()) {
        if (g->compiled().code() != f->compiled().code())
            fail("the saved record compiles otherwise", input);
        for (std::size_t i = 0; i < std::min(points, HEAVY_POINTS + 1); ++i)
            if (!same(g->Evaluate(POINTS[i]), f->Evaluate(POINTS[i])))
                fail("the saved record evaluates otherwise", input);
    }

    // Family member 1, then everything registered under its own name.
    f->ZetParameterwaarden(1);
    check(*f, f->Evaluate(1), input);
    tfunctie* document[] = {f.get(), &copy, g.get()};
    lumetra::RegistreerFuncties(document, lumetra::AsNamen{});
    for (tfunctie* h : document)
        for (std::size_t i = 0; i < HEAVY_POINTS; ++i)
            check(*h, h->Evaluate(POINTS[i]), input);
    return 0;
}
