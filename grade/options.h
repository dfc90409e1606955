// kelgrade's command line: the two folders, the output folder, the number
// of runs at once and the limits of each run.
#pragma once

#include <string>

#include "console/command_line.h"
#include "grade/sandbox.h"

namespace grade {

struct Settings {
    std::string exercise, submissions;
    std::string output = "correction";
    int threads = 0;  // 0: one per processor
    Limits limits;
};

extern const console::Usage kUsage;

// Reads the command line; --help, --version and a wrong option or value end
// the program from here (status 2 for the wrong ones).
Settings readSettings(int argc, char** argv);

// "64M", "1G", "300", "4096k": bytes; false for anything else.
bool parseSize(const std::string& text, std::uint64_t& bytes);

}  // namespace grade
