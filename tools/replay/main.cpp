// tassik-replay FILE: plays a scenario on a freshly started program with no window and prints
// one trace line per frame. FILE "-" reads the scenario from standard input.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/replay/replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tassik-replay FILE   (FILE - reads standard input)\n";
        return 2;
    }
    const std::string path = argv[1];
    std::ios::sync_with_stdio(false);
    if (path == "-") return replay::RunScenario(std::cin, "<stdin>", std::cout, std::cerr);

    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "tassik-replay: cannot read '" << path << "': it is a directory\n";
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "tassik-replay: cannot read '" << path << "': " << std::strerror(errno)
                  << "\n";
        return 2;
    }
    return replay::RunScenario(in, path, std::cout, std::cerr);
}
