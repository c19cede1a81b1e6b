// Help, version and unknown options of both programs, run as processes
// without any display, as a terminal or a package script would run them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Uitkomst {
    std::string uit, fout;
    int status = -1;
};

Uitkomst voeruit(const std::string& programma, const std::string& args) {
    // ctest runs the cases side by side: each has its own file for stderr.
    std::string foutbestand = testing::TempDir() + "opdrachtregel_fout_XXXXXX";
    const int fd = mkstemp(foutbestand.data());
    if (fd < 0) return {};
    close(fd);
    // No display of any kind: help and version must not need one.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + programma +
                            " " + args + " 2>" + foutbestand;
    Uitkomst u;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return u;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        u.uit.append(buf.data(), n);
    const int st = pclose(p);
    u.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::stringstream fout;
    fout << std::ifstream(foutbestand).rdbuf();
    u.fout = fout.str();
    std::remove(foutbestand.c_str());
    return u;
}

struct Geval {
    const char* programma;
    const char* args;
    int status;
    const char* inuit; // a piece of standard output; "" when it must be empty
    const char* fout;  // standard error exactly
};

class Opdrachtregel : public ::testing::TestWithParam<Geval> {};

TEST_P(Opdrachtregel, AntwoordtZonderBeeldscherm) {
    const Geval& g = GetParam();
    const std::string pad =
        std::string(g.programma) == "lumetra" ? LUMETRA_PATH : LUMETRA_EVAL_PATH;
    const Uitkomst u = voeruit(pad, g.args);
    EXPECT_EQ(u.status, g.status) << g.args;
    if (*g.inuit)
        EXPECT_NE(u.uit.find(g.inuit), std::string::npos) << g.args << "\n" << u.uit;
    else
        EXPECT_EQ(u.uit, "") << g.args;
    EXPECT_EQ(u.fout, g.fout) << g.args;
}

INSTANTIATE_TEST_SUITE_P(
    Beide, Opdrachtregel,
    ::testing::Values(Geval{"lumetra", "--help", 0, "lumetra --export UIT", ""},
                      Geval{"lumetra", "-h", 0, "Startparameters", ""},
                      Geval{"lumetra", "2008 --help", 0, "lumetra-eval --help", ""},
                      Geval{"lumetra", "--version", 0, "lumetra " LUMETRA_VERSIE " (Qt ", ""},
                      Geval{"lumetra", "--kleur rood", 2, "",
                            "lumetra: onbekende optie --kleur (zie lumetra --help)\n"},
                      Geval{"lumetra", "--export uit.png --kleur rood", 2, "",
                            "lumetra: onbekende optie --kleur (zie lumetra --help)\n"},
                      // An unknown option comes before a help that follows it: help wins.
                      Geval{"lumetra", "--kleur --help", 0, "gebruik: lumetra", ""},
                      Geval{"lumetra-eval", "--help", 0, "--ode2 F", ""},
                      Geval{"lumetra-eval", "-h", 0, "--batch", ""},
                      Geval{"lumetra-eval", "--version", 0, "lumetra-eval " LUMETRA_VERSIE " (Qt ",
                            ""},
                      Geval{"lumetra-eval", "--exact x 2", 2, "",
                            "lumetra-eval: onbekende optie --exact (zie lumetra-eval --help)\n"},
                      Geval{"lumetra-eval", "--ode y --start 0:1 --stap 1", 2, "",
                            "lumetra-eval: onbekende optie --stap (zie lumetra-eval --help)\n"},
                      // A formula may start with a minus; after -- even "--x" is one.
                      Geval{"lumetra-eval", "-x^2 3", 0, "-9\n", ""},
                      Geval{"lumetra-eval", "-- --x 3", 0, "3\n", ""}));

} // namespace
