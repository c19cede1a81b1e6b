#pragma once
// lumetra-eval: compiles a formula and evaluates it at given points, for
// scripts, debugging and checking the engine from the shell.
namespace lumetra {
int runEvalCli(int argc, char** argv);
}
