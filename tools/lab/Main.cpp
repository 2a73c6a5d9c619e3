// tav-lab: headless replays and computer series, for developers.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "LadderCommand.h"
#include "ReplayCommand.h"
#include "SeriesCommand.h"

namespace {

// Goes to standard error, so it never mixes with results piped from standard output. The
// subcommands also return 2 for bad arguments.
int Usage() {
    std::cerr
        << "usage: tav-lab replay FILE   (one saved-game text per line; - reads standard input)\n"
           "       tav-lab series --seats hard,medium --games N --seed S [--spirit FLAG] [--dragon FLAG]\n"
           "                      [--layout ID] [--jobs J] [--as KIND=PERSONALITY] [--data]\n"
           "       tav-lab ladder [--games N] [--seed S] [--jobs J] [--axis spirit|dragon|both]\n"
           "                      [--only TEXT] [--as KIND=PERSONALITY]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    // Takes exactly one operand; with any other count, replay falls through to the usage text.
    if (command == "replay" && argc == 3) {
        const std::string path = argv[2];
        if (path == "-") {
            return Tav::Lab::RunReplay(std::cin, std::cout);
        }
        std::ifstream file(path);
        if (!file) {
            std::cerr << "tav-lab: cannot read " << path << "\n";
            // 1 rather than 2, because the command line was well formed and only opening the file
            // failed.
            return 1;
        }
        return Tav::Lab::RunReplay(file, std::cout);
    }
    if (command == "series") {
        // With no arguments after the command both pointers are equal and the vector is empty. The
        // returned code becomes the exit code of the process.
        return Tav::Lab::RunSeries(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    if (command == "ladder") {
        return Tav::Lab::RunLadder(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    return Usage();
}
