// The run console on the process's terminal.
#include "interp/run_console.h"

#include <cstdio>
#include <string>

#include "console/encoding.h"
#include "console/terminal.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

// The progress line: the last interior row of the execution window
// (screen row 20, columns 19 to 69), in the window's colours.
constexpr int kProgressRow = 20, kProgressFirstColumn = 19, kProgressLastColumn = 69;
constexpr std::uint8_t kProgressAttribute = 0x74;  // red on light grey
// Both end columns count: 69 - 19 + 1 = 51 cells.
constexpr int kProgressWidth = kProgressLastColumn - kProgressFirstColumn + 1;
constexpr std::string_view kLineLabel = " Ligne ";
constexpr std::string_view kStepsLabel = " quadruplés";
constexpr std::string_view kGap = "   ";
// A stop in the form editors read (see lexer/batch_errors.h).
constexpr std::string_view kRunErrorWords = ": erreur à l'exécution : ";
// The hint, or its short form once the count leaves no room for it.
constexpr std::string_view kStopHints[] = {"Ctrl-C : arrêter", "Ctrl-C"};

console::Terminal& terminal() { return console::Terminal::open(); }

// "1 234 567": digits in groups of three.
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Runs from the right, so an insertion never shifts the places still to come: "1234567" is
    // split at 4, then at 1. Stopping at 0 keeps "123" without a leading space.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

void paintProgressRow(std::string_view internal) {
    console::Screen& screen = terminal().screen();
    std::size_t i = 0;
    for (int col = kProgressFirstColumn; col <= kProgressLastColumn; ++col, ++i) {
        // Through unsigned char, since a negative char such as a Latin-1 é would widen to a huge
        // code. Past the text come spaces, which wipe what a longer line left; an empty text
        // blanks the row.
        const char32_t ch = i < internal.size() ? static_cast<unsigned char>(internal[i]) : U' ';
        screen.setCell(col, kProgressRow, console::Cell{ch, kProgressAttribute});
    }
}

}  // namespace

void TerminalRunConsole::write(std::string_view internal) {
    console::Terminal& t = terminal();
    t.screen().write(internal);
    t.presentLazily();
}

std::optional<console::Key> TerminalRunConsole::readKey() { return terminal().readKey(); }

void TerminalRunConsole::typing(bool on) {
    console::Screen& screen = terminal().screen();
    // Saved only on the way in, so each typing(true) needs its typing(false) before the next, or
    // the forced cursor would be saved as the earlier state.
    if (on) cursorWasVisible_ = screen.cursorVisible();
    screen.setCursorVisible(on || cursorWasVisible_);
}

bool TerminalRunConsole::showsProgress() const { return terminal().mode() == console::TerminalMode::Interactive; }

void TerminalRunConsole::lookForStopKeys() { terminal().lookForStopKeys(); }

void TerminalRunConsole::showProgress(int line, std::uint64_t steps) {
    if (!showsProgress()) return;
    // Converted before it is measured: in UTF-8 an accented letter takes two bytes but fills one
    // cell.
    const std::string status = console::toInternal(std::string(kLineLabel) + std::to_string(line) +
                                                   std::string(kGap) + grouped(steps) + std::string(kStepsLabel));
    std::string text = status;
    for (std::string_view hint : kStopHints) {
        text = status + std::string(kGap) + console::toInternal(hint);
        if (text.size() <= static_cast<std::size_t>(kProgressWidth)) break;
    }
    paintProgressRow(text);
    progressShown_ = true;
    terminal().present();
}

void TerminalRunConsole::stopped(const RunStop& stop, int line) {
    if (!console::Terminal::batchMode()) return;
    const std::string text = source_ + ":" + std::to_string(line) + std::string(kRunErrorWords) + stopMessage(stop) + "\n";
    std::fputs(text.c_str(), stderr);
}

void TerminalRunConsole::endProgress() {
    // Without progress shown, the row may hold the run's own text and is left alone; a second call
    // does nothing.
    if (!progressShown_) return;
    progressShown_ = false;
    paintProgressRow({});
    terminal().presentLazily();
}

}  // namespace interp
