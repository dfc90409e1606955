// The printer as a line output that tells whether the lines got through.
//
// By default the lines go to the command `lp` (one job per print, the lines
// on its standard input). KELMAR_PRINTER changes that: a value beginning
// with '/' or '.' is a file or device opened for appending; any other value
// is a command, split into words and started without a shell. A command
// that cannot start or fails, or a path that cannot be opened or written,
// is the printer that is not ready.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace shell {

class PrinterDevice {
public:
    PrinterDevice() = default;
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // Reaches the printer; false when it is not ready.
    bool open();
    // One line (UTF-8) and its line end; false when it could not be written.
    bool writeLine(std::string_view line);
    // Ends the job; false when the printer did not take it.
    bool close();

private:
    bool openCommand(const std::string& command);
    bool finishCommand();

    std::FILE* out_ = nullptr;  // the file, or the command's standard input
    pid_t child_ = -1;
    bool failed_ = false;
};

}  // namespace shell
