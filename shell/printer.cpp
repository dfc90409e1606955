// Printing sends each line whole, as UTF-8: a line that is already UTF-8
// goes as it is (arrows and all), one saved on the old system is decoded
// from code page 850 first.
#include "shell/printer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "console/files.h"
#include "console/printer.h"
#include "shell/dialogs.h"
#include "shell/help_texts.h"
#include "shell/screen_text.h"
#include "shell/shell_errors.h"

namespace shell {

namespace {

// Closes the file it owns.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The printed form of a raw line: without its line end.
std::string printedLine(const char* data, std::size_t length) {
    std::string_view raw(data, length);
    if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    return printedText(raw);
}

}  // namespace

void printFile(Shell& shell, const std::string& name) {
    const int fd = console::openForReading(viewedFilePath(name));
    std::unique_ptr<std::FILE, FileCloser> file(fd < 0 ? nullptr : ::fdopen(fd, "rb"));
    if (fd >= 0 && !file) ::close(fd);
    if (!file) {
        showFileError(shell, name, errno);
        return;
    }
    const auto printer = console::Printer::fromEnvironment();
    if (!printer->open()) {
        showError(shell, kPrinterNotReady);
        return;
    }
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    bool ok = true;
    while (ok && (length = ::getline(&line, &capacity, file.get())) >= 0)
        ok = printer->writeLine(printedLine(line, static_cast<std::size_t>(length)));
    const int readError = std::ferror(file.get()) ? errno : 0;
    std::free(line);
    if (!printer->finish() || !ok) showError(shell, kPrinterNotReady);
    else if (readError != 0) showFileError(shell, name, readError);
}

void printChosenWindow(Shell& shell, bool alwaysAsk) {
    const ShellState& st = shell.state;
    if ((alwaysAsk || st.promptCancelled || st.currentFile.empty()) && !askWindowNumber(shell)) return;
    printFile(shell, st.currentFile);
}

}  // namespace shell
