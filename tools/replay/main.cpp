// tassik-replay FILE: plays a scenario on a freshly started program with no window and prints
// one trace line per frame. FILE "-" reads the scenario from standard input.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/replay/replay.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The C runtime of Windows turns every "\n" into "\r\n" on a text stream; a trace must be
    // the same bytes on every system, and the scenario must reach the parser as written.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "tassik-replay: cannot read '" << path << "': " << std::strerror(errno)
                  << "\n";
        return 2;
    }
    return replay::RunScenario(in, path, std::cout, std::cerr);
}
