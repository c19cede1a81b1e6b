#include "editor/functie.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/numbertext.h"
#include "engine/parser.h"

namespace lumetra {

namespace {

// Older documents marked open ends and the end of a table with 1E37.
constexpr extended OUDE_NIETGEZET = 1e37L;

// Format versions from which a record holds a field.
constexpr int VERSIE_NIETVERBINDEN = 5;
constexpr int VERSIE_BEGIN = 6;
constexpr int VERSIE_DOMEINTEKSTEN = 8;
constexpr int VERSIE_TONEN = 9;
constexpr int VERSIE_PUNTENAAN = 10;
constexpr int VERSIE_GEHELEGETALLEN = 24;
constexpr int VERSIE_KLEUR = 26;
constexpr int VERSIE_LIJNDIKTE = 27;

// The smallest stored parameter: an empty name and its extended values.
constexpr std::size_t EXT_BYTES = 10;
constexpr std::size_t parameterbytes(int version) {
    return 4 + (version >= VERSIE_BEGIN ? 5 : 4) * EXT_BYTES;
}

bool alleenSpaties(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

std::string zonderSpaties(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

std::string_view bijgesneden(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A plain decimal number with a point as separator, such as "2.5", "-3" or
// "1.5E-3"; not a formula, not "inf".
std::optional<extended> alsGetal(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool cijfers = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, cijfers = true;
    if (i < s.size() && s[i] == '.') ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, cijfers = true;
    if (!cijfers) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exponent = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, exponent = true;
        if (!exponent) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // from_chars does not take a leading plus.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    extended v = 0;
    auto [eind, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc{} || eind != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

const teditnode* tabelknoop(const teditnode* root) {
    if (!istabel(root)) return nullptr;
    return root->soort == TABELTYPE ? root : root->kind(0);
}

// The instructions of the complex evaluator: the end, slots, user-function
// calls, sequence terms, the variables, the four operations, powers 132 and
// 183, min, max, arctan, arccot, sinh to cot, exp, ln, log, square root,
// square, arcsin, arccos, negation, unary plus, e, pi, the separator, the
// fraction, fac and bin.
bool complexInstructie(unsigned b) {
    return b <= 136 || (b >= 138 && b <= 152) || (b >= 156 && b <= 158) || b == 160 || b == 161 ||
           b == 163 || (b >= 180 && b <= 183) || b == 186 || b == 187 || b == 200 || b == 202;
}

// The name-table callback: the function registered under an entry evaluates
// itself. The evaluator bounds how deep and how many such calls one
// evaluation makes.
bool roepAan(const void* data, extended x, extended& result) {
    Evaluation e = static_cast<const tfunctie*>(data)->Evaluate(x);
    result = e.value;
    return e.defined;
}

const Parameter* zoekParameter(const std::vector<Parameter>& lijst, std::string_view naam) {
    for (const Parameter& p : lijst)
        if (equalsNoCase(p.naam, naam)) return &p;
    return nullptr;
}

} // namespace

// The colour stays automatic: every item entered through a dialog or typed
// as a table starts here, and a colour fixed now would be saved with it.
tfunctie::tfunctie()
    : boom(maakknoop(LIJST, "hoofdlijst")), eenkleur(false), schuifparameter(false),
      puntdichtheid(0) {
    // An editor never meets a list without a child.
    boom->voegtoe(maakknoop(TEKSTVAK));
}

tfunctie::tfunctie(std::string_view text, const EditMetrics* editor)
    : boom(maakknoop(LIJST, "hoofdlijst")) {
    teditnode* vak = boom->voegtoe(maakknoop(TEKSTVAK, std::string(text)));
    vak->cursorpos = vak->lengte();
    boom->actief = vak;
    zeteigenaar(boom.get(), editor);
    leeg = alleenSpaties(text);
    if (auto v = alsGetal(zonderSpaties(text))) constante = *v;
}

tfunctie::tfunctie(const tfunctie& o)
    : kleur(o.kleur), tekenkleur(o.tekenkleur), boom(o.boom ? kopieerknoop(o.boom.get()) : nullptr),
      parameters(o.parameters), references(o.references), aantalkopieen(o.aantalkopieen),
      geldig(false), domeinvan(o.domeinvan), domeintot(o.domeintot),
      domeinvantekst(o.domeinvantekst), domeintottekst(o.domeintottekst), puntenaan(o.puntenaan),
      leeg(o.leeg), constante(o.constante), tonen(o.tonen), tekenmodus(o.tekenmodus),
      eenkleur(o.eenkleur), schuifparameter(o.schuifparameter), ingebruik(false),
      nietverbinden(o.nietverbinden), puntdichtheid(o.puntdichtheid),
      gehelegetallen(o.gehelegetallen), lijndikte(o.lijndikte), naam(o.naam),
      compiled_(o.compiled_), slotparameters_(o.slotparameters_), foutmelding_(o.foutmelding_) {}

tfunctie::~tfunctie() {
    afmelden();
}

void tfunctie::afmelden() {
    if (!registratie_) return;
    TNameTable& tabel = naamtabel();
    const TFunDesc* e = tabel.byHandle(registratie_);
    registratie_ = 0;
    // A stale handle means a registration pass already removed the entry.
    if (!e || e->callbackData != this || e->name.size() < 2) return;
    // Registration enters every name once, so the entry found by name is ours.
    std::string kaal = e->name.substr(1, e->name.size() - 2);
    if (tabel.FindFunctie(kaal) == e) tabel.VerwijderFunctie(kaal);
}

std::string tfunctie::LinearText() const {
    return lineairetekst(boom.get());
}

bool tfunctie::IsTabel() const {
    return istabel(boom.get());
}

bool tfunctie::Check(const CheckOptions& o) {
    parameters.clear();
    foutmelding_.clear();
    const std::string text = LinearText();
    if (alleenSpaties(text)) {
        geldig = o.allowEmpty;
        return geldig;
    }
    CompileResult r = CompileFormula(text, o);
    foutmelding_ = r.message;
    if (r.ok)
        for (std::string& p : r.parameters)
            parameters.push_back({std::move(p), tparam{}});
    geldig = r.ok;
    return geldig;
}

bool tfunctie::neemOver(CompileResult&& r) {
    foutmelding_ = std::move(r.message);
    compiled_ = std::move(r.compiled);
    references = std::move(r.references);
    slotparameters_ = std::move(r.parameters);
    if (r.ok) ZetParameterwaarden(0);
    return r.ok;
}

bool tfunctie::CompileForAxes(const AsNamen& assen, bool requireEquation) {
    if (IsTabel()) {
        BouwTabel();
        return true;
    }
    CompileOptions c;
    c.xName = assen.xnaam;
    c.yName = assen.ynaam;
    c.secondName = assen.extranaam1;
    c.thirdName = assen.extranaam2;
    c.allowEquation = true;
    c.requireEquation = requireEquation;
    c.allowParameters = true;
    return neemOver(CompileFormula(LinearText(), c));
}

Evaluation tfunctie::BerekenConstante() {
    Evaluation e;
    // A table stands for no single number, and its points must stay.
    if (!IsTabel()) {
        CompileOptions c;
        c.allowEquation = true;
        c.allowParameters = false;
        if (neemOver(CompileFormula(LinearText(), c))) e = Evaluate(0);
    }
    constante = e.value;
    geldig = e.defined;
    return e;
}

Evaluation tfunctie::Evaluate(extended x) const {
    compiled_.lower = domeinvan;
    compiled_.upper = domeintot;
    compiled_.integersOnly = gehelegetallen;
    compiled_.stepTable = nietverbinden;
    return lumetra::Evaluate(compiled_, x);
}

void tfunctie::ZetParameterwaarden(int familielid) {
    // The slots are matched to the parameters by name: the list may lag
    // behind the code (the axes' names changed, a record was damaged), and a
    // value must never land in a slot that holds a constant.
    const int slots = compiled_.slotCount();
    for (std::size_t i = 0; i < slotparameters_.size() && static_cast<int>(i) < slots; ++i) {
        const Parameter* p = zoekParameter(parameters, slotparameters_[i]);
        const tparam w = p ? p->param : tparam{};
        compiled_.slots[i + 1] = schuifparameter ? w.waarde : w.begin + familielid * w.stap;
    }
}

int tfunctie::AantalGrafieken() const {
    return schuifparameter || parameters.empty() ? 1 : aantalkopieen;
}

bool tfunctie::HeeftSchuifparameters() const {
    return !parameters.empty() && schuifparameter;
}

void tfunctie::KopieerSchuif(const std::vector<Parameter>& lijst) {
    if (!HeeftSchuifparameters()) return;
    for (Parameter& p : parameters)
        if (const Parameter* bron = zoekParameter(lijst, p.naam)) {
            p.param.van = bron->param.van;
            p.param.tot = bron->param.tot;
            p.param.begin = bron->param.begin;
        }
}

void tfunctie::ZetSchuif(std::string_view naam, const tparam& bron) {
    if (!schuifparameter) return;
    for (Parameter& p : parameters)
        if (equalsNoCase(p.naam, naam)) {
            p.param.van = bron.van;
            p.param.tot = bron.tot;
            p.param.begin = bron.begin;
            return;
        }
}

bool tfunctie::Complexgeschikt() const {
    const std::string& code = compiled_.code();
    if (code.empty()) return false;
    Instructie ins;
    for (std::size_t pc = 0; pc < code.size(); pc = ins.volgende)
        if (!leesinstructie(code, pc, code.size(), ins) || !complexInstructie(ins.op)) return false;
    return true;
}

void tfunctie::ZetTabel(std::span<const ttabelrec> rijen) {
    boom = maakknoop(LIJST, "tabellijst");
    teditnode* tabel = boom->voegtoe(maakknoop(TABELTYPE, "tabeltype"));
    for (const ttabelrec& rij : rijen) {
        teditnode* kolom = tabel->voegtoe(maakknoop(TABELKOLOM));
        kolom->xwaarde = rij.xwaarde;
        kolom->ywaarde = rij.ywaarde;
        kolom->xtekst = rij.xtekst;
        kolom->ytekst = rij.ytekst;
    }
    parameters.clear();
    BouwTabel();
}

void tfunctie::BouwTabel() {
    struct Punt {
        extended x, y;
    };
    std::vector<Punt> punten;
    if (const teditnode* tabel = tabelknoop(boom.get())) {
        for (int i = 0; i < tabel->count(); ++i) {
            const teditnode* kolom = tabel->kind(i);
            if (kolom->soort != TABELKOLOM) continue;
            const extended x = kolom->xwaarde;
            // A column without an x cannot be placed; one beyond the not-set
            // mark would read as the end of the table.
            if (!std::isfinite(x) || std::fabs(x) >= NIETGEZET) continue;
            extended y = kolom->ywaarde;
            if (!std::isfinite(y) || std::fabs(y) >= NIETGEZET) y = NIETGEZET;
            punten.push_back({x, y});
        }
    }
    // The lookup walks the points in ascending x; of columns with equal x the
    // first one typed is the one that counts.
    std::stable_sort(punten.begin(), punten.end(),
                     [](const Punt& a, const Punt& b) { return a.x < b.x; });
    punten.erase(std::unique(punten.begin(), punten.end(),
                             [](const Punt& a, const Punt& b) { return a.x == b.x; }),
                 punten.end());

    Compiled c;
    c.slots.reserve(2 * punten.size() + 2);
    c.slots.push_back(0);
    for (const Punt& p : punten) {
        c.slots.push_back(p.x);
        c.slots.push_back(p.y);
    }
    c.slots.push_back(NIETGEZET);
    c.setCode(std::string(1, static_cast<char>(OP_TABEL)));
    compiled_ = std::move(c);
    references.clear();
    slotparameters_.clear();
    foutmelding_.clear();
}

void tfunctie::Save(BinaryWriter& w) const {
    w.int32(kleur);
    if (boom) {
        schrijfknoop(boom.get(), w);
    } else {
        // A function whose owner took its tree away is saved as an empty one.
        w.byte(LIJST);
        w.int32(0);
    }
    const int n = compiled_.slotCount();
    w.int32(n);
    for (int i = 1; i <= n; ++i)
        w.ext(compiled_.slots[static_cast<std::size_t>(i)]);
    const std::string& code = compiled_.code();
    w.nulString(code.empty() ? std::nullopt : std::optional<std::string>(code));
    w.boolean(schuifparameter);
    // The compiler never makes more; a list grown beyond by hand could not be
    // read back, so the record stays readable.
    const std::size_t m = std::min<std::size_t>(parameters.size(), MAX_PARAMETERS);
    w.int32(static_cast<std::int32_t>(m));
    for (std::size_t i = 0; i < m; ++i) {
        const Parameter& p = parameters[i];
        w.shortString(p.naam);
        w.ext(p.param.waarde);
        w.ext(p.param.stap);
        w.ext(p.param.van);
        w.ext(p.param.tot);
        w.ext(p.param.begin);
    }
    w.int32(aantalkopieen);
    w.ext(domeinvan);
    w.shortString(domeinvantekst);
    w.ext(domeintot);
    w.shortString(domeintottekst);
    w.boolean(leeg);
    w.ext(constante);
    w.shortString(naam);
    w.byte(tekenmodus);
    w.byte(puntdichtheid);
    w.boolean(eenkleur);
    w.boolean(nietverbinden);
    w.boolean(tonen);
    w.boolean(puntenaan);
    w.boolean(gehelegetallen);
    w.int32(lijndikte);
}

std::unique_ptr<tfunctie> tfunctie::Load(BinaryReader& r, int version) {
    auto weiger = [&r]() -> std::unique_ptr<tfunctie> {
        r.fail();
        return nullptr;
    };
    if (!r.ok() || version < OUDSTE_FUNCTIE_VERSIE || version > FUNCTIE_VERSIE) return weiger();

    auto f = std::make_unique<tfunctie>();
    const std::int32_t kleur = r.int32();
    f->kleur = version < VERSIE_KLEUR ? AUTOKLEUR : kleur;

    f->boom = leesknoop(r, version);
    if (!f->boom || f->boom->soort != LIJST) return weiger();

    // The stored code and slots are passed over: code from a file is never
    // run. The function is compiled again from its text below, and a table's
    // points come from its columns (which also makes the old 1E37 end mark of
    // tables before version 4 the current one).
    const std::int32_t slots = r.count(EXT_BYTES, MAX_OPGESLAGEN_SLOTS);
    r.bytes(static_cast<std::size_t>(slots) * EXT_BYTES);
    r.nulString(MAX_OPGESLAGEN_CODE);

    f->schuifparameter = r.boolean();
    const std::int32_t m = r.count(parameterbytes(version), MAX_PARAMETERS);
    for (std::int32_t i = 0; i < m && r.ok(); ++i) {
        Parameter p;
        p.naam = r.shortString();
        p.param.waarde = r.ext();
        p.param.stap = r.ext();
        p.param.van = r.ext();
        p.param.tot = r.ext();
        p.param.begin = version >= VERSIE_BEGIN ? r.ext() : p.param.waarde;
        const tparam& w = p.param;
        // Values that drive sliders and family loops must be numbers.
        for (extended v : {w.waarde, w.stap, w.van, w.tot, w.begin})
            if (!std::isfinite(v)) return weiger();
        f->parameters.push_back(std::move(p));
    }
    f->aantalkopieen = std::clamp(r.int32(), 0, MAX_KOPIEEN);

    f->domeinvan = r.ext();
    if (std::fabs(f->domeinvan + OUDE_NIETGEZET) <= 1) f->domeinvan = -NIETGEZET;
    if (version >= VERSIE_DOMEINTEKSTEN) f->domeinvantekst = r.shortString();
    f->domeintot = r.ext();
    if (std::fabs(f->domeintot - OUDE_NIETGEZET) <= 1) f->domeintot = NIETGEZET;
    if (version >= VERSIE_DOMEINTEKSTEN) {
        f->domeintottekst = r.shortString();
    } else {
        if (f->domeinvan != -NIETGEZET) f->domeinvantekst = algemeengetal(f->domeinvan);
        if (f->domeintot != NIETGEZET) f->domeintottekst = algemeengetal(f->domeintot);
    }

    f->leeg = r.boolean();
    f->constante = r.ext();
    f->naam = r.shortString().substr(0, MAX_NAAMLENGTE);
    f->tekenmodus = r.byte();
    f->puntdichtheid = r.byte();
    f->eenkleur = r.boolean();
    f->nietverbinden = version >= VERSIE_NIETVERBINDEN ? r.boolean() : false;
    f->tonen = version >= VERSIE_TONEN ? r.boolean() : true;
    f->puntenaan = version >= VERSIE_PUNTENAAN ? r.boolean() : true;
    f->gehelegetallen = version >= VERSIE_GEHELEGETALLEN ? r.boolean() : false;
    f->lijndikte = version >= VERSIE_LIJNDIKTE ? std::clamp(r.int32(), -1, MAX_LIJNDIKTE) : -1;

    if (!r.ok()) return nullptr;
    if (f->tekenmodus > MAX_TEKENMODUS || f->puntdichtheid > MAX_PUNTDICHTHEID) return weiger();
    if (!std::isfinite(f->domeinvan) || !std::isfinite(f->domeintot) ||
        !std::isfinite(f->constante))
        return weiger();

    // Names of compound nodes are not stored.
    if (f->IsTabel()) {
        f->boom->tekst = "tabellijst";
        f->BouwTabel();
    } else {
        f->boom->tekst = "hoofdlijst";
        // With the usual names x and y until the owner compiles against its
        // axes; a formula that does not compile yet has no code until then.
        f->CompileForAxes(AsNamen{}, false);
    }
    return f;
}

void RegistreerFuncties(std::span<tfunctie* const> functies, const AsNamen& assen) {
    TNameTable& tabel = naamtabel();
    for (tfunctie* f : functies)
        if (f) {
            f->ingebruik = false;
            f->registratie_ = 0;
        }
    tabel.verwijderGebruikersfuncties();

    for (tfunctie* f : functies) {
        if (!f || !(f->parameters.empty() || f->schuifparameter)) continue;
        // A nameless function cannot be called; of two with one name the
        // first is the one called.
        if (bijgesneden(f->naam).empty() || tabel.FindFunctie(f->naam)) continue;
        TFunDesc d;
        d.name = f->naam;
        d.code = CODE_GEBRUIKERSFUNCTIE;
        d.arity = 1;
        d.callback = roepAan;
        d.callbackData = f;
        f->registratie_ = tabel.Invoegen(std::move(d))->handle;
    }

    for (tfunctie* f : functies) {
        if (!f || f->IsTabel()) continue;
        f->CompileForAxes(assen, false);
        // The entry's data is only compared with the document's functions,
        // never followed.
        for (const TRef& ref : f->references) {
            const TFunDesc* e = tabel.byHandle(ref.entry);
            if (!e) continue;
            for (tfunctie* g : functies)
                if (g && g == e->callbackData) g->ingebruik = true;
        }
    }
}

} // namespace lumetra
