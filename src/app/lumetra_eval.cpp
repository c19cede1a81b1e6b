/*
 * Entry point of lumetra-eval; runEvalCli decides all the work and the exit status.
 */
#include "app/evalcli.h"

int main(int argc, char** argv) {
    return lumetra::runEvalCli(argc, argv);
}
