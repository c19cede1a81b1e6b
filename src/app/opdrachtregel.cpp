/*
 * Command-line text shared by the two programs. vraagvanregel sorts the arguments into a request
 * for help, a request for the version, an unknown option or nothing, without printing anything.
 * The other functions build the help pages, the version line and the unknown-option message as
 * strings. The callers print them and choose the exit code, as main does with 0 for help and
 * version and 2 for an unknown option. The options main passes as known are exactly the ones its
 * help page lists under --export, so an option added to one belongs in the other.
 */
#include "app/opdrachtregel.h"

#include <QtGlobal>

#include <algorithm>

namespace lumetra {

// Scans left to right. --help, -h or --version wins at once, even after an unknown option has been
// seen; otherwise the first unknown "--" word is reported. With bekend {"--export"}, the words
// "--foo --help" give Hulp, "--foo --bar" give Onbekend with "--foo", and "-- --foo" give Geen.
Regelantwoord vraagvanregel(const std::vector<std::string>& args,
                            const std::vector<std::string_view>& bekend) {
    // Starts as Geen with an empty option, and changes only when the first unknown option is
    // found.
    Regelantwoord antwoord;
    for (const std::string& a : args) {
        // Ends the scan, so words after "--" are not examined at all; a help word or an
        // option-like name there is ignored.
        if (a == "--") break;
        // Answered even when an unknown option came earlier, so "lumetra --bogus -h" still shows
        // help.
        if (a == "--help" || a == "-h") return {Regelvraag::Hulp, {}};
        // Only the long form is recognised; there is no short flag for the version.
        if (a == "--version") return {Regelvraag::Versie, {}};
        // Only words longer than two characters that start with "--" count as options. A
        // single-dash word, a plain value and "--" itself are never reported. A word is compared
        // whole, so "--size=800x600" does not match "--size".
        const bool isoptie = a.size() > 2 && a.compare(0, 2, "--") == 0;
        // The Geen test keeps the first unknown option; later unknown ones do not replace it.
        if (isoptie && antwoord.vraag == Regelvraag::Geen &&
            std::find(bekend.begin(), bekend.end(), std::string_view(a)) == bekend.end())
            antwoord = {Regelvraag::Onbekend, a};
    }
    // Still Geen when nothing asked for help or the version and every option word was known.
    return antwoord;
}

// The desktop program's help page, returned whole for the caller to print. The module numbers 1001
// to 1008 it names are the ones registreermodules registers. The exit values it states, 0, 1 and
// 2, are what main returns for success, a failed start such as no display, and an unknown option.
std::string lumetrahulptekst() {
    // One literal made of adjacent string pieces; each line of the page ends in its own "\n", so
    // the caller prints it without adding breaks.
    return "Lumetra: grafieken en wiskunde voor het voortgezet onderwijs.\n"
           "\n"
           "gebruik: lumetra [STARTPARAMETER]...\n"
           "         lumetra --export UIT [--size BxH] [--x-range A:B] [--y-range C:D]\n"
           "                 (DOCUMENT | --formula TEKST [--formula TEKST]...)\n"
           "         lumetra --help | --version\n"
           "\n"
           "Startparameters van het programma op het bureaublad:\n"
           "  NUMMER          opent meteen de module met dat nummer (1001..1008,\n"
           "                  2001..2015), zonder startmenu; 0 of 1000 het hoofdmenu,\n"
           "                  2000 of 3000 dat deel van het menu\n"
           "  DOCUMENT        opent een document van zijn soort: .grf, .grp, .grx\n"
           "                  (grafieken), .dvg, .sde, .2de (differentiaalvergelijkingen),\n"
           "                  .disc (rijen), .lp (lineair programmeren), .xy, .cmp, .src\n"
           "                  (zoeklijst), .les (les), .rtf of .rvf (opdracht); ook een\n"
           "                  webadres (http:// of https://)\n"
           "  NAAM.ini        leest de instellingen uit dat bestand of webadres\n"
           "  NAAM.xqgrf      leest de startparameters uit dat bestand, één per regel\n"
           "  NOSHOW          toont het opdrachtvenster niet bij de start\n"
           "  TOONINFO        het opdrachtvenster toont zijn plaats en maat in de titel\n"
           "  Hq Lq Tq Wq     hoogte, links, boven en breedte van het opdrachtvenster,\n"
           "                  q = 1..100 procent van het scherm\n"
           "  1001,K,K...     de knoppen K (1..255) die het grafiekvenster toont\n"
           "\n"
           "Een afbeelding zonder scherm (--export):\n"
           "  UIT             het bestand dat gemaakt wordt; de extensie kiest de soort:\n"
           "                  .png, .jpg, .bmp, .ppm, .svg, .pdf of .grf (het document)\n"
           "  DOCUMENT        een grafiekdocument (ook een webadres) of een .dvg-, .sde-,\n"
           "                  .2de-, .disc-, .lp- of .xy-document, getekend zoals het\n"
           "                  venster het toont; of een .cmp-document (complexe functie):\n"
           "                  domein en bereik naast elkaar, met het rechthoekige rooster\n"
           "                  afgebeeld\n"
           "  --formula TEKST een formule, zoals \"x^2 - 4\"; mag vaker gegeven worden\n"
           "  --size BxH      de afmeting in beeldpunten (standaard 800x600)\n"
           "  --x-range A:B   het horizontale bereik (grenzen mogen zijn als -2pi)\n"
           "  --y-range C:D   het verticale bereik\n"
           "Bij een fout volgt één Nederlandse melding; de uitvoer blijft dan ongewijzigd.\n"
           "\n"
           "Rekenen op de opdrachtregel: lumetra-eval --help.\n"
           "Voorbeelden om te openen: /usr/share/doc/lumetra/examples.\n"
           "\n"
           "Afsluitwaarde: 0 bij succes, 1 bij een fout, 2 bij een onjuiste aanroep.\n";
}

// The help page of lumetra-eval, describing modes whose runners are separate. The ode lines
// describe runOdeCli, and the lp lines describe runLpCli, including --no-shadow and the
// constraints read from standard input. The stated exit values match those runners: 1 with an
// "error: " line for text that does not compile or translate, 2 for arguments that make no sense.
std::string evalhulptekst() {
    // Several defaults stated here are the values the runners use. A parameter without --param
    // becomes 1, as vertaal sets it. The ODE defaults of 10 steps, rk4 and mode x are the Opties
    // initial values. The "18 cijfers" are the 18 significant digits getal prints. A change to one
    // of these needs the same change on this page.
    return "lumetra-eval: formules berekenen zoals Lumetra ze berekent.\n"
           "\n"
           "gebruik: lumetra-eval [--x NAAM] [--y NAAM] [--param NAAM=WAARDE]...\n"
           "                      [--domain VAN:TOT] [--bytes] [--text] [--typed]\n"
           "                      [--png BESTAND] FORMULE [X...]\n"
           "         lumetra-eval --batch\n"
           "         lumetra-eval --ode F [--ode G] --start X0:Y0[:T0] [OPTIES]\n"
           "         lumetra-eval --ode2 F --start X0:Y0:V0 [OPTIES]\n"
           "         lumetra-eval --lp min|max DOELFUNCTIE [--no-shadow] < VOORWAARDEN\n"
           "         lumetra-eval --sequence REGEL [--sequence REGEL]... [--nmin N]\n"
           "                      [--index n|t] [--param NAAM=WAARDE]... --terms A:B\n"
           "         lumetra-eval --taylor N [--about A] [--x NAAM] FORMULE\n"
           "         lumetra-eval --slopes X0 [--h H] [--x NAAM] FORMULE\n"
           "         lumetra-eval --web U [--steps N] [--x NAAM] FORMULE\n"
           "         lumetra-eval --annuity K P N\n"
           "         lumetra-eval --bond F N K R\n"
           "         lumetra-eval --compound K P N [--periods M]...\n"
           "         lumetra-eval --present-value [--table 76-80|90-94] [VERZEKERING]\n"
           "         lumetra-eval --survival [--table 76-80|90-94]\n"
           "         lumetra-eval --complex [--cut C] FORMULE RE:IM...\n"
           "         lumetra-eval --help | --version\n"
           "\n"
           "Een formule:\n"
           "  FORMULE         de lineaire tekst van de formule, zoals \"x^2 - 3\" of \"y = 2x\";\n"
           "                  voor elke X volgt de waarde in 18 cijfers of \"undefined\"\n"
           "  --x NAAM        de horizontale variabele (standaard x)\n"
           "  --y NAAM        de verticale variabele (standaard y)\n"
           "  --param N=W     de waarde van parameter N (anders 1); mag vaker\n"
           "  --domain A:B    het domein van de formule\n"
           "  --text          de waarde zoals het programma haar toont\n"
           "  --bytes         de bytecode en de tabel van getallen\n"
           "  --typed         FORMULE is een reeks toetsen, getypt in een lege formule,\n"
           "                  zoals \"{Ctrl+B}1{Down}x{Right}+1\"; eerst volgt de tekst\n"
           "  --png BESTAND   schrijft de formule als afbeelding\n"
           "  --batch         leest regels FORMULE<TAB>X[<TAB>NAAM=WAARDE]... en geeft\n"
           "                  per regel één antwoord: waarde, undefined of error: MELDING\n"
           "\n"
           "Differentiaalvergelijkingen (de stappen van de modules):\n"
           "  --ode F         dy/dx = F; twee keer --ode: het stelsel dx/dt = F, dy/dt = G\n"
           "  --ode2 F        y'' = F(x, y, y')\n"
           "  --start ...     het beginpunt: X0:Y0, X0:Y0:T0 (stelsel) of X0:Y0:V0\n"
           "  OPTIES          --step H (0.1), --steps N (10, hoogstens 100000),\n"
           "                  --method euler|heun|rk4 (rk4), --mode x|xy (x),\n"
           "                  --param NAAM=WAARDE\n"
           "Per stap één regel met de waarden gescheiden door een tab; een stap die\n"
           "mislukt geeft \"undefined\" en beëindigt de uitvoer.\n"
           "\n"
           "Lineair programmeren (de vertaling, de simplexmethode en de conclusie van de\n"
           "module):\n"
           "  --lp min|max D  minimaliseert of maximaliseert de doelfunctie D, zoals\n"
           "                  \"Kosten = 0,70 rijst + 0,50 soja\"; de voorwaarden komen\n"
           "                  regel voor regel op de invoer, zoals \"15 rijst + 20 soja >= 90\"\n"
           "  --no-shadow     laat de schaduwprijzen weg\n"
           "\n"
           "Rijen (de berekening van de module):\n"
           "  --sequence R    een regel van de definitie, zoals \"u(n)=0.3*u(n-1)+4\" of\n"
           "                  \"u(Nmin)=4\"; mag vaker\n"
           "  --nmin N        de eerste index (standaard 0)\n"
           "  --index n|t     de naam van de index\n"
           "  --terms A:B     de indices waarvan de termen volgen: een kop, dan per index\n"
           "                  een regel met de termen, leeg waar een term niet bestaat\n"
           "\n"
           "Taylor-veeltermen (de reeks van de module):\n"
           "  --taylor N      de coëfficiënten c0 .. cN (N hoogstens 32) van de reeks van\n"
           "                  FORMULE rond A; per k de regel K<TAB>C<TAB>D met de afgeleide\n"
           "                  D = C·k!; voorbij een afgekapte reeks K<TAB>undefined, en\n"
           "                  alleen \"undefined\" als de reeks niet te berekenen is\n"
           "  --about A       het punt A (standaard 0)\n"
           "\n"
           "Hellingen (de koorden van de module):\n"
           "  --slopes X0     de tien koorden vanuit (X0, f(X0)) met dx = k·H/10 voor\n"
           "                  k = 10 .. 1; per koorde DX<TAB>DY<TAB>HELLING, of\n"
           "                  DX<TAB>undefined; alleen \"undefined\" als f(X0) niet bestaat\n"
           "  --h H           de grootste dx (standaard 1)\n"
           "\n"
           "Web-grafieken (de iteratie van de module):\n"
           "  --web U         de rij u(n+1) = f(u(n)) vanaf U; per term N<TAB>X<TAB>Y,\n"
           "                  Y \"undefined\" bij een stap die niet lukt (die stopt de rij)\n"
           "  --steps N       het aantal stappen na de eerste term (standaard 10,\n"
           "                  hoogstens 99999)\n"
           "Financiële algebra (de berekeningen van de module; P, I en R in procenten):\n"
           "  --annuity K P N de annuïteit van een lening K over N jaar (1..100): de regel\n"
           "                  A<TAB>ANNUITEIT, dan per jaar K<TAB>RENTE<TAB>AFLOSSING<TAB>\n"
           "                  SCHULDREST<TAB>CONTANTE WAARDE\n"
           "  --bond F N K R  een obligatie F over N jaar met nominale interest K en\n"
           "                  effectieve interest R: V<TAB>WAARDE, D<TAB>DURATION,\n"
           "                  VOL<TAB>VOLATILITY, dan per jaar J<TAB>KASSTROOM<TAB>CONTANTE\n"
           "                  WAARDE<TAB>SOM CW\n"
           "  --compound K P N\n"
           "                  het eindkapitaal na N jaar per aantal periodes per jaar:\n"
           "                  M<TAB>KAPITAAL voor M = 1, 4, 12, 52 en 365\n"
           "  --periods M     alleen deze M (1..1000); mag vaker\n"
           "  --present-value de contante waarden van een levensverzekering voor mannen en\n"
           "                  vrouwen: de regels single, premium, payout, life-annuity,\n"
           "                  death en total, elk met NAAM<TAB>MAN<TAB>VROUW\n"
           "  VERZEKERING     --interest I (4), --at T (40, de leeftijd van de waarde),\n"
           "                  --contract C (40), --single P (koopsom), --premium Q:A:B,\n"
           "                  --payout U:Y, --life-annuity L:A:B, --death B:A:B\n"
           "  --survival      de overlevingstafel: per leeftijd X<TAB>MANNEN<TAB>VROUWEN\n"
           "  --table T       de cijfers van 76-80 (standaard) of 90-94\n"
           "Een percentage van -100 of lager geeft \"undefined\".\n"
           "Complexe functies (de rekenwijze van de module):\n"
           "  --complex       FORMULE is een functie van z, met i de imaginaire eenheid;\n"
           "                  voor elk punt RE:IM (z = RE + IM·i) volgt U<TAB>V met\n"
           "                  f(z) = U + V·i in 18 cijfers, of \"undefined\"\n"
           "  --cut C         de hoeksnede: argumenten liggen in [C, C + 2π) (standaard 0)\n"
           "\n"
           "Een formule die niet klopt geeft \"error: \" en de melding, afsluitwaarde 1;\n"
           "een onjuiste aanroep geeft afsluitwaarde 2.\n";
}

// LUMETRA_VERSIE is pasted next to the literal " ", so it must expand to a string literal.
// qVersion() gives the Qt version in use at run time, so the line reads "NAME VERSION (Qt
// QTVERSION)".
std::string versieregel(std::string_view programma) {
    return std::string(programma) + " " LUMETRA_VERSIE " (Qt " + qVersion() + ")";
}

// With programma "lumetra" and optie "--foo" the result is "lumetra: onbekende optie --foo (zie
// lumetra --help)". main prints it to stderr and exits with 2.
std::string onbekendeoptieregel(std::string_view programma, std::string_view optie) {
    return std::string(programma) + ": onbekende optie " + std::string(optie) + " (zie " +
           std::string(programma) + " --help)";
}

} // namespace lumetra
