// The printer: a line output chosen by the variable KELMAR_PRINTER.
//
// Unset, each print is one job for `lp`, the lines on its standard input.
// A value that begins with '/' or '.' is a file or device, opened for
// appending; any other value is a command, split into words and started
// without a shell. The device is reached by `open` or, failing that, by
// the first line written, so a print that stops before it sends nothing.
// A command that cannot start or ends in failure, or a path that cannot be
// opened or written, makes the printer "not ready".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace console {

class Printer {
public:
    virtual ~Printer() = default;
    // Reaches the device now; false when the printer is not ready.
    virtual bool open() { return true; }
    // One line (UTF-8, without its line end); false when the printer is not ready.
    virtual bool writeLine(std::string_view line) = 0;
    // Ends the job; false when the device reported a failure.
    virtual bool finish() = 0;

    // The printer of the environment.
    static std::unique_ptr<Printer> fromEnvironment();
    // A printer that appends to `path`, or runs `words`.
    static std::unique_ptr<Printer> toFile(std::string path);
    static std::unique_ptr<Printer> toCommand(std::vector<std::string> words);
};

}  // namespace console
