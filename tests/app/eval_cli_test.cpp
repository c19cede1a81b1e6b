/*
 * Runs the lumetra-eval command through the shell and checks the standard output and exit status
 * it gives. Tables of CliCase rows cover each mode: plain evaluation, differential equations,
 * sequences, complex values, Taylor series, slopes and webs, and the financial modes. Separate
 * tests read the output line by line where only its shape or accuracy is fixed. Others feed
 * standard input (batch and linear programming) or compare a written PNG pixel for pixel with
 * renderFormula run in this process. In the rows, a reported error exits with 1 and its message on
 * standard output, while status 2 comes with empty output.
 */
#include <QFont>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/formulamodel.h"
#include "editor/nodepainter.h"

namespace {

// Only the child's standard output ends up in out; standard error is not captured. status stays -1
// when the command cannot be started or does not exit normally.
struct CliRun {
    std::string out;
    int status;
};

// Runs lumetra-eval through the shell, as a script would.
CliRun run(const std::string& args, const std::string& input = "") {
    // The arguments go to the shell unquoted, so the rows quote formulas themselves ('x^2'), and a
    // caller may append redirections such as "2>/dev/null".
    std::string cmd = std::string(LUMETRA_EVAL_PATH) + " " + args;
    std::string inFile;
    // Without input there is no redirection, and the command inherits the test's own standard
    // input.
    if (!input.empty()) {
        // ctest runs the cases side by side: each has its own input file.
        inFile = testing::TempDir() + "eval_cli_input_XXXXXX";
        // mkstemp creates the file and writes the unique name over the XXXXXX in inFile's own
        // buffer.
        const int fd = mkstemp(inFile.data());
        if (fd < 0) return {"", -1};
        close(fd);
        // The temporary ofstream is closed at the end of this statement, so the input is on disk
        // before popen starts the command.
        std::ofstream(inFile) << input;
        cmd += " < " + inFile;
    }
    CliRun r{"", -1};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    // pclose waits for the command to end; a command killed by a signal fails WIFEXITED and is
    // reported as -1.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    // Removed only after the command has finished reading it.
    if (!inFile.empty()) std::remove(inFile.c_str());
    return r;
}

// out is the complete expected standard output, compared as one string, trailing newlines
// included.
struct CliCase {
    const char* args;
    const char* out;
    int status;
};

class EvalCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(EvalCli, Prints) {
    CliRun r = run(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out) << GetParam().args;
    EXPECT_EQ(r.status, GetParam().status) << GetParam().args;
}

// One output line per x value follows; 1/0 prints "undefined". Values print with 18 significant
// digits, and --text rounds and spaces them ("0.66667", "- 2.5"). In 'a x+b' at 5, B=-1 sets b,
// since 2·5 − 1 = 9; the unset a in 'a x' acts as 1, giving 5. --domain 0:1 makes x = 2 undefined.
// For Euler with y' = y from (0, 1) and step 0.5: 1 + 0.5·1 = 1.5, then 1.5 + 0.5·1.5 = 2.25. With
// --mode xy the step is taken in y, so for slope 2, dx = 0.5 / 2 = 0.25. With Heun for y' = t: (0
// + 0.5) / 2 · 0.5 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Commands, EvalCli,
    ::testing::Values(
        CliCase{"'x^2' 3", "9\n", 0}, CliCase{"'1/x' 0 4", "undefined\n0.25\n", 0},
        CliCase{"'1/3' 0", "0.333333333333333333\n", 0}, CliCase{"--text '2/3' 0", "0.66667\n", 0},
        CliCase{"--text '-2.5' 0", "- 2.5\n", 0},
        CliCase{"'a x+b' --param a=2 --param B=-1 5", "9\n", 0}, CliCase{"'a x' 5", "5\n", 0},
        CliCase{"--x t 't^2' -3", "9\n", 0}, CliCase{"'y = 2x' 4", "8\n", 0},
        CliCase{"--domain 0:1 'x' 0.5 2", "0.5\nundefined\n", 0},
        CliCase{"'sin(π/2)+√4+ℯ^0' 0", "4\n", 0}, CliCase{"'x' pi/2", "1.57079632679489662\n", 0},
        CliCase{"'x+)' 1", "error: dit symbool wordt niet verwacht: )\n", 1},
        CliCase{"'y=y+1' 1", "error: de verticale variabele moet óf links óf rechts van =-teken\n",
                1},
        CliCase{"--bytes '2x^2-3'",
                "code: 1 100 2 3 183 130 4 128 0\nslots: 4\nslot 1 = 2\nslot 2 = 1\nslot 3 = 2\n"
                "slot 4 = 3\nparameters:\n",
                0},
        CliCase{"'x' abc", "error: geen getal: abc\n", 1},
        CliCase{"--png /nonexistent-dir/f.png 'x' 1",
                "error: kan het bestand /nonexistent-dir/f.png niet schrijven\n", 1},
        CliCase{"--png", "", 2}, CliCase{"--batch --png f.png", "", 2}));

// The differential-equation modes print the start and every step, with
// tabs between the values; a failed step prints "undefined" and ends.
INSTANTIATE_TEST_SUITE_P(
    Differentiaalvergelijkingen, EvalCli,
    ::testing::Values(
        CliCase{"--ode y --start 0:1 --step 0.5 --steps 2 --method euler",
                "0\t1\n0.5\t1.5\n1\t2.25\n", 0},
        CliCase{"--ode 1/x --start -1:0 --step 0.5 --steps 5 --method euler",
                "-1\t0\n-0.5\t-0.5\n0\t-1.5\nundefined\n", 0},
        CliCase{"--ode 2 --start 0:0 --step 0.5 --steps 1 --mode xy --method euler",
                "0\t0\n0.25\t0.5\n", 0},
        CliCase{"--ode 2 --start 0:0 --step 0.5 --steps 1 --method euler", "0\t0\n0.5\t1\n", 0},
        CliCase{"--x t --ode t --start 0:0 --step 0.5 --steps 1 --method heun",
                "0\t0\n0.5\t0.125\n", 0},
        CliCase{"--ode 'a y' --param a=2 --start 0:1 --step 0.5 --steps 1 --method euler",
                "0\t1\n0.5\t2\n", 0},
        CliCase{"--ode y --ode -x --start 0:1:0 --step 0.5 --steps 2 --method euler",
                "0\t0\t1\n0.5\t0.5\t1\n1\t1\t0.75\n", 0},
        CliCase{"--ode 1/x --ode y --start 0:1:0 --steps 3", "0\t0\t1\nundefined\n", 0},
        CliCase{"--ode2 -y --start 0:0:1 --step 0.5 --steps 2 --method euler",
                "0\t0\t1\n0.5\t0.5\t1\n1\t1\t0.75\n", 0},
        CliCase{"--ode2 \"y'x\" --start 1:0:2 --step 0.5 --steps 1 --method euler",
                "1\t0\t2\n1.5\t1\t3\n", 0},
        CliCase{"--ode 'y+)' --start 0:1", "error: dit symbool wordt niet verwacht: )\n", 1},
        CliCase{"--ode y --ode 'x+)' --start 0:1:0", "error: dit symbool wordt niet verwacht: )\n",
                1},
        CliCase{"--ode y --start 0:1 --step 0", "error: Kies getal ongelijk 0\n", 1},
        CliCase{"--ode y --start 0:1 --step 1e-40", "error: Kies getal ongelijk 0\n", 1},
        CliCase{"--ode y", "", 2}, CliCase{"--ode y --start 0:1:2", "", 2},
        CliCase{"--ode2 y --start 0:1", "", 2}, CliCase{"--ode y --start 0:1 --method rk5", "", 2},
        CliCase{"--ode y --start 0:1 --steps -1", "", 2},
        CliCase{"--ode y --start 0:1 --steps 100001", "", 2},
        CliCase{"--ode y --start 0:1 --mode y", "", 2}));

// The sequence mode prints a header and one row per index, empty where a
// term does not exist; lines that define no sequence are an error.
INSTANTIATE_TEST_SUITE_P(
    Rijen, EvalCli,
    ::testing::Values(
        CliCase{"--sequence 'u(n)=0.3*u(n-1)+4' --sequence 'u(Nmin)=4' --nmin 1 --terms 0:3",
                "n\tu\n0\t\n1\t4\n2\t5.2\n3\t5.56\n", 0},
        CliCase{"--sequence 'u(n)=v(n)+1' --sequence 'v(n)=u(n-1)*2' --sequence 'u(0)=1' "
                "--sequence 'v(0)=0' --terms 1:2",
                "n\tu\tv\n1\t3\t2\n2\t7\t6\n", 0},
        CliCase{"--sequence 'x(t)=x(t-1)+a' --sequence 'x(Tmin)=0' --index t --param a=2 "
                "--terms 2:2",
                "t\tx\n2\t4\n", 0},
        CliCase{"--sequence 'u(n)=sqrt(u(n-1)-5)' --sequence 'u(0)=6' --terms 1:2",
                "n\tu\n1\t1\n2\t\n", 0},
        CliCase{"--sequence 'u(0)=1' --terms 0:1",
                "error: Geen correcte vergelijkingen. De berekeningen kunnen niet worden gedaan\n",
                1},
        CliCase{"--sequence 'u(n)=1'", "", 2}, CliCase{"--sequence 'u(n)=1' --terms 3:1", "", 2},
        CliCase{"--sequence 'u(n)=1' --terms 0:1 --nmin -1", "", 2},
        CliCase{"--sequence 'u(n)=1' --terms 0:1 --index k", "", 2}));

// The complex mode: U<TAB>V per point, "undefined" where f has no value;
// the cut decides where the logarithm's angle lies.
INSTANTIATE_TEST_SUITE_P(
    Complex, EvalCli,
    ::testing::Values(CliCase{"--complex 'z^2' 1:1 0:-4", "0\t2\n-16\t0\n", 0},
                      CliCase{"--complex 'z^(-2)' 1:1 0:1", "0\t-0.5\n-1\t0\n", 0},
                      CliCase{"--complex '1/z' 0:0 2:0", "undefined\n0.5\t0\n", 0},
                      CliCase{"--complex 'i*z+1' 2:3", "-2\t2\n", 0},
                      CliCase{"--complex 'ln(z)' 0:-1", "0\t4.71238898038468986\n", 0},
                      CliCase{"--complex --cut -pi 'ln(z)' 0:-1", "0\t-1.57079632679489662\n", 0},
                      CliCase{"--complex 'exp(z)' 21:0", "undefined\n", 0},
                      CliCase{"--complex 'z+' 1:1", "error: Geen complexe functie\n", 1},
                      CliCase{"--complex 'a*z' 1:1", "error: Geen complexe functie\n", 1},
                      CliCase{"--complex z 1", "", 2}, CliCase{"--complex z 1:2:3", "", 2},
                      CliCase{"--complex", "", 2}, CliCase{"--complex --cut x z 1:1", "", 2}));

// The Taylor mode: K, the coefficient and the derivative per line; a
// series that can't be computed is one "undefined".
INSTANTIATE_TEST_SUITE_P(
    Taylor, EvalCli,
    ::testing::Values(CliCase{"--taylor 2 --about 4 'sqrt(x)'",
                              "0\t2\t2\n1\t0.25\t0.25\n2\t-0.015625\t-0.03125\n", 0},
                      CliCase{"--taylor 3 'x^3'", "0\t0\t0\n1\t0\t0\n2\t0\t0\n3\t1\t6\n", 0},
                      CliCase{"--x t --taylor 1 --about 2 't^2'", "0\t4\t4\n1\t4\t4\n", 0},
                      CliCase{"--taylor 0 --about -2 'abs(x)'", "0\t2\t2\n", 0},
                      CliCase{"--taylor 4 --about 0 'ln(x)'", "undefined\n", 0},
                      CliCase{"--taylor 2 'x^(1/2)' --about 4", "undefined\n", 0},
                      CliCase{"--taylor 2 'x+)'", "error: dit symbool wordt niet verwacht: )\n", 1},
                      CliCase{"--taylor 2 'a x'", "error: parameters niet toegestaan\n", 1},
                      CliCase{"--taylor 33 x", "", 2}, CliCase{"--taylor -1 x", "", 2},
                      CliCase{"--taylor 2", "", 2}, CliCase{"--taylor x", "", 2},
                      CliCase{"--taylor 2 --about nix x", "", 2},
                      CliCase{"--taylor 2 x x", "", 2}));

// The slopes mode: the ten chords of the module, DX, DY and the slope; the
// web mode: the iterates N, X and Y, ending at a step that fails.
INSTANTIATE_TEST_SUITE_P(
    Hellingen, EvalCli,
    ::testing::Values(
        CliCase{"--slopes 1 --h 0.5 'x^2'",
                "0.5\t1.25\t2.5\n0.45\t1.1025\t2.45\n0.4\t0.96\t2.4\n0.35\t0.8225\t2.35\n"
                "0.3\t0.69\t2.3\n0.25\t0.5625\t2.25\n0.2\t0.44\t2.2\n0.15\t0.3225\t2.15\n"
                "0.1\t0.21\t2.1\n0.05\t0.1025\t2.05\n",
                0},
        CliCase{"--slopes 0 --h -1 'sqrt(x)'",
                "-1\tundefined\n-0.9\tundefined\n-0.8\tundefined\n-0.7\tundefined\n"
                "-0.6\tundefined\n-0.5\tundefined\n-0.4\tundefined\n-0.3\tundefined\n"
                "-0.2\tundefined\n-0.1\tundefined\n",
                0},
        CliCase{"--slopes 0 'sin(x)/x'", "undefined\n", 0},
        CliCase{"--slopes 1 --h 0 x", "undefined\n", 0},
        CliCase{"--slopes 1 'a x'", "error: parameters niet toegestaan\n", 1},
        CliCase{"--slopes x", "", 2}, CliCase{"--slopes 1 --steps 2 x", "", 2},
        CliCase{"--web 0 --steps 3 '0.5x+1'", "1\t0\t1\n2\t1\t1.5\n3\t1.5\t1.75\n4\t1.75\t1.875\n",
                0},
        CliCase{"--web 0.5 'ln(x)'",
                "1\t0.5\t-0.693147180559945309\n2\t-0.693147180559945309\tundefined\n", 0},
        CliCase{"--web -1 'ln(x)'", "undefined\n", 0},
        CliCase{"--web 2 --steps 0 --x t 't^2'", "1\t2\t4\n", 0},
        CliCase{"--web 0 --steps 100000 x", "", 2}, CliCase{"--web 0 --h 1 x", "", 2},
        CliCase{"--web 0 x x", "", 2}));
// The financial modes: the worked examples of the financial window, and
// what is undefined or makes no sense.
INSTANTIATE_TEST_SUITE_P(
    Geld, EvalCli,
    ::testing::Values(CliCase{"--annuity 1000 0 4",
                              "A\t250\n1\t0\t250\t750\t250\n2\t0\t250\t500\t250\n"
                              "3\t0\t250\t250\t250\n4\t0\t250\t0\t250\n",
                              0},
                      CliCase{"--bond 1000 1 7 7",
                              "V\t1000\nD\t1\nVOL\t0.934579439252336449\n"
                              "1\t1070\t1000\t1000\n",
                              0},
                      CliCase{"--compound 1000 10 5 --periods 1", "1\t1610.51\n", 0},
                      CliCase{"--compound 0 10 5 --periods 1 --periods 4",
                              "1\tundefined\n4\tundefined\n", 0},
                      CliCase{"--present-value --single 1000 --at 41",
                              "single\t1040\t1040\npremium\t0\t0\n"
                              "payout\t0\t0\nlife-annuity\t0\t0\n"
                              "death\t0\t0\ntotal\t1040\t1040\n",
                              0},
                      // A contract age nobody reaches: nothing to pay or be paid.
                      CliCase{"--present-value --contract 116 --at 116 --premium 100:100:116",
                              "single\t0\t0\npremium\t0\t0\npayout\t0\t0\nlife-annuity\t0\t0\n"
                              "death\t0\t0\ntotal\t0\t0\n",
                              0},
                      CliCase{"--annuity 1000 -100 10", "undefined\n", 0},
                      CliCase{"--bond 1000 10 7 -100", "undefined\n", 0},
                      CliCase{"--present-value --interest -100", "undefined\n", 0},
                      CliCase{"--annuity 1000 5 0", "", 2}, CliCase{"--annuity 1000 5", "", 2},
                      CliCase{"--bond 1000 101 7 5", "", 2},
                      CliCase{"--compound 1000 10 5 --periods 0", "", 2},
                      CliCase{"--annuity 1000 5 10 --periods 4", "", 2},
                      CliCase{"--present-value --premium 100:40", "", 2},
                      CliCase{"--survival --table 80-84", "", 2},
                      CliCase{"--annuity 1000 5 10 --bond 1000 10 7 5", "", 2}));

// Checks the shape of the survival table rather than its whole text: 118 lines, a row for 65 with
// two counts, and a row for 108 whose first count has reached 0.
TEST(EvalCliGeld, OverlevingstafelHeleLeeftijden) {
    CliRun r = run("--survival --table 76-80");
    EXPECT_EQ(r.status, 0);
    std::istringstream regels(r.out);
    std::string regel;
    int n = 0;
    while (std::getline(regels, regel))
        ++n;
    EXPECT_EQ(n, 118);
    // The leading newline anchors the match at the start of a line, so a row such as 165 cannot
    // match.
    EXPECT_NE(r.out.find("\n65\t7673360\t8861301\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n108\t0\t"), std::string::npos);
}

// A cut series: sqrt close to 0 overflows after a few coefficients, and the
// lines past its end say so.
TEST(EvalCliTaylor, VoorbijEenAfgekapteReeks) {
    CliRun r = run("--taylor 8 --about 1e-20 'sqrt(x)'");
    EXPECT_EQ(r.status, 0);
    std::istringstream regels(r.out);
    std::string regel;
    int k = 0, gedefinieerd = 0;
    // Each line must start with its own order k and a tab. A defined line is accepted only while
    // all earlier ones were defined (gedefinieerd == k), so once "undefined" appears, every later
    // line must be undefined too.
    while (std::getline(regels, regel)) {
        const std::string begin = std::to_string(k) + "\t";
        ASSERT_EQ(regel.compare(0, begin.size(), begin), 0) << regel;
        if (regel == begin + "undefined") {
            EXPECT_GT(gedefinieerd, 2);
        } else {
            EXPECT_EQ(gedefinieerd, k) << "a coefficient after the cut: " << regel;
            ++gedefinieerd;
        }
        ++k;
    }
    EXPECT_EQ(k, 9);
    // Nine lines for orders 0 to 8, at least three of them defined, and at least one past the cut.
    EXPECT_LT(gedefinieerd, 9);
}

// sin(x)/x about 0: the derivatives 1, 0, -1/3, 0, 1/5.
TEST(EvalCliTaylor, SinusGedeeldDoorX) {
    CliRun r = run("--taylor 4 'sin(x)/x'");
    EXPECT_EQ(r.status, 0);
    std::istringstream regels(r.out);
    // The k-th derivative is k! times the coefficient. The coefficients 1, 0, −1/6, 0, 1/120 give
    // 1, 0, −1/3, 0, 1/5. Only this derivative column is checked; the coefficient c is read and
    // ignored.
    const double afgeleiden[] = {1, 0, -1.0 / 3, 0, 0.2};
    for (int k = 0; k < 5; ++k) {
        int kk = -1;
        double c = 0, d = 0;
        // The stream skips the tabs; a missing or non-numeric line stops the test with the whole
        // output shown.
        ASSERT_TRUE(regels >> kk >> c >> d) << r.out;
        EXPECT_EQ(kk, k);
        EXPECT_NEAR(d, afgeleiden[k], 1e-15);
    }
}

// The default: Runge-Kutta, ten steps of 0.1, stepping in x.
TEST(EvalCliOde, RungeKuttaVolgtDeSinus) {
    // y'' = −y with y(0) = 0 and y'(0) = 1 has the solution sin x, with derivative cos x; the
    // columns are x, y and y'.
    CliRun r = run("--ode2 -y --start 0:0:1");
    EXPECT_EQ(r.status, 0);
    std::istringstream regels(r.out);
    std::string regel;
    int n = 0;
    double x = 0, y = 0, v = 0;
    while (std::getline(regels, regel)) {
        ASSERT_EQ(std::sscanf(regel.c_str(), "%lf\t%lf\t%lf", &x, &y, &v), 3) << regel;
        EXPECT_NEAR(y, std::sin(x), 1e-6) << regel;
        EXPECT_NEAR(v, std::cos(x), 1e-6) << regel;
        ++n;
    }
    // Eleven lines are the start plus ten steps, and the last x is 10 · 0.1 = 1.
    EXPECT_EQ(n, 11);
    EXPECT_NEAR(x, 1, 1e-15);
}

TEST(EvalCliBatch, OneLinePerInputLine) {
    // Each input line is FORMULE, a tab, x, and optional tab-separated parameters: "a x" at 2 with
    // a=3 gives 6. A bad line prints its error and the batch goes on, still exiting with 0. The
    // empty line is refused for its missing fields, and (−8)^(1/3) gives −2.
    CliRun r = run("--batch", "x^2\t3\nsin(x\t1\n1/x\t0\na x\t2\ta=3\n\nx\t?\n(-8)^(1/3)\t0\n");
    EXPECT_EQ(r.out, "9\nerror: ) verwacht ipv \nundefined\n6\nerror: verwacht FORMULE<TAB>X\n"
                     "error: geen getal: ?\n-2\n");
    EXPECT_EQ(r.status, 0);
}

// --png draws the formula as the formula editor shows it: the picture in
// the file is the one drawn here from the same tree, in the same font.
TEST(EvalCliPng, WritesThePictureOfTheFormula) {
    struct Case {
        const char* args;
        const char* out;
        const char* formula;
        bool typed;
    };
    const std::string file = testing::TempDir() + "eval_cli_formula.png";
    for (Case c : {Case{"'x^2+1' 2", "5\n", "x^2+1", false},
                   Case{"--typed '{Ctrl+B}1{Down}x'", "linear: _breuk(1 ; x)\n", "{Ctrl+B}1{Down}x",
                        true}}) {
        // The same file serves both cases, so it is removed first; a picture left by the previous
        // case cannot pass for this one.
        std::remove(file.c_str());
        CliRun r = run("--png " + file + " " + c.args);
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.status, 0) << c.args;
        QImage png(QString::fromStdString(file));
        ASSERT_FALSE(png.isNull()) << c.args;

        std::unique_ptr<lumetra::teditnode> tree;
        // Builds the same tree the command builds: the typed keys replayed into a model, or one
        // text field in the main list.
        if (c.typed) {
            lumetra::FormuleModel model(&tree);
            std::string fout;
            ASSERT_TRUE(lumetra::typToetsen(model, c.formula, fout));
        } else {
            tree = lumetra::maakknoop(lumetra::LIJST, "hoofdlijst");
            tree->voegtoe(lumetra::maakknoop(lumetra::TEKSTVAK, c.formula));
        }
        // The pixel comparison holds only when this font matches the one the command draws with:
        // the application font at 24 points.
        QFont font = QGuiApplication::font();
        font.setPointSize(24);
        QImage expected = lumetra::renderFormula(tree.get(), font);
        // breedte and hoogte are read after renderFormula has laid out the tree; the picture adds
        // 8 pixels to the width and 6 to the height.
        EXPECT_EQ(png.size(), QSize(tree->breedte + 8, tree->hoogte + 6)) << c.args;
        EXPECT_EQ(png.size(), expected.size()) << c.args;
        // Both images are compared through pixel() in this one format, so a format difference in
        // the file cannot show up as differing pixels.
        png = png.convertToFormat(QImage::Format_RGB32);
        int ink = 0, differing = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                ink += (png.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
                if (expected.valid(x, y)) differing += png.pixel(x, y) != expected.pixel(x, y);
            }
        // At least 50 non-white pixels, so a blank picture fails even when the expected picture is
        // blank too.
        EXPECT_GT(ink, 50) << c.args;
        EXPECT_EQ(differing, 0) << c.args;
    }
    std::remove(file.c_str());
}

} // namespace

namespace {

// The linear-programming mode: constraint lines on standard input, the
// report as plain text, the messages as the window shows them.
TEST(EvalCliLp, ReportsMessagesAndStatus) {
    // The input mixes '.' and ',' as decimal separators and puts // remarks after the constraints,
    // as a user might type them.
    const std::string voorbeeld = "3360 rijst + 1120 soja >= 6720 //energie\n"
                                  "15 rijst +20 soja >= 90  //eiwit\n"
                                  "0.1 rijst +0,3 soja >= 0.9 //vitamine B2\n";
    const CliRun r = run("--lp min 'Totale kosten = 0,70 rijst+0,50 soja'", voorbeeld);
    EXPECT_EQ(r.status, 0);
    // The report's own lines are checked with the module; here that the
    // command prints them as plain text, the table included.
    EXPECT_EQ(r.out.rfind("De minimale waarde van de doelfunctie  Totale kosten  = 2.466667\n", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\n rijst\t0.66667 \t0.00000 \n"), std::string::npos) << r.out;
    // From the last "Beperking" to the end the text must match exactly, so the report ends with
    // the third constraint's row.
    EXPECT_EQ(r.out.substr(r.out.rfind("Beperking")),
              "Beperking   3   \t              0.36667   \t\t  0.00000  \n");

    const struct {
        const char* args;
        const char* invoer;
        const char* out;
        int status;
    } gevallen[] = {
        {"--lp max 'x + y' --no-shadow", "x + y <= 4\nx <= 3\n",
         "De maximale waarde van de doelfunctie    = 4.000000\n\n"
         "Variabele\tWaarde\tGereduceerde kosten \n x\t3.00000 \t0.00000 \n y\t1.00000 \t0.00000 "
         "\n\n",
         0},
        {"--lp max x", "x >= 1\n", "Geen oplossing.\nOnbegrensd\n", 0},
        {"--lp min 'x + y'", "x + y <= 1\nx + y >= 2\n", "Geen oplossing.\n", 0},
        {"--lp min 'x + y'", "x*y <= 1\n",
         "error: Vergelijking 1 vergelijking is geen lineaire vergelijking\nx*y <= 1\n", 1},
        {"--lp min ''", "x <= 1\n", "error: Geen doelfunctie opgegeven\n", 1},
        {"--lp hoog x", "x <= 1\n", "", 2},
        {"--lp min", "x <= 1\n", "", 2},
    };
    for (const auto& g : gevallen) {
        // Standard error is dropped, so only standard output is compared; the status-2 rows expect
        // it to be empty.
        const CliRun c = run(std::string(g.args) + " 2>/dev/null", g.invoer);
        EXPECT_EQ(c.out, g.out) << g.args;
        EXPECT_EQ(c.status, g.status) << g.args;
    }
}

} // namespace
