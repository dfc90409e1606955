// The terminal when a person is looking at it: ncurses (wide build) draws
// the virtual screen centred in the real one, or the whole of it for a
// program whose screen follows the terminal's size (the editor).
//
// Curses only draws. Keys are read by the same KeyReader as in headless
// mode, from the raw bytes (keypad off), so both modes decode the same
// bytes into the same keys and nothing is read ahead of a child program.
// Drawing compares the screen with what was last drawn and sends only the
// cells that changed; presentLazily() draws at most every 30 ms, which keeps
// a pass that shows each line number fast on a long source. A terminal
// smaller than 80 x 25 shows a French message instead of a clipped screen,
// until a resize (SIGWINCH, noticed through a pipe that wakes the key wait)
// makes it large enough. Keys typed behind that message would act on a
// screen nobody sees: they are thrown away, but for Ctrl-C, which the
// message offers as the way out (keys::kQuitRequest).
#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

#include "console/encoding.h"
#include "console/key_reader.h"
#include "console/ncurses_colours.h"
#include "console/program.h"
#include "console/terminal_internal.h"

namespace console::detail {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLazyInterval = std::chrono::milliseconds(30);
constexpr std::uint8_t kCtrlC = 3;

constexpr const char* kTooSmallMessage =
    "Agrandissez le terminal : KELMAR-Q a besoin de 80 colonnes et 25 lignes.";
constexpr const char* kCurrentSizeLabel = "Taille actuelle : ";
constexpr const char* kWayOut = "Ctrl-C : quitter";
constexpr const char* kNoTerminalMessage = "terminal inconnu, pas d'affichage";
// Terminal types tried in turn: the user's, then the one most emulators follow.
constexpr const char* kFallbackTerminalType = "xterm";
// The terminfo strings that undo what curses set up: leave the alternate
// screen, show the cursor, reset attributes.
constexpr const char* kResetCapabilities[] = {"sgr0", "cnorm", "rmcup"};

// Written by the SIGWINCH handler.
volatile sig_atomic_t gResizePending = 0;
int gResizeWakeFd = -1;

extern "C" void onResizeSignal(int) {
    const int saved = errno;
    gResizePending = 1;
    if (gResizeWakeFd >= 0) {
        const char byte = 1;
        if (::write(gResizeWakeFd, &byte, 1) < 0) {
        }
    }
    errno = saved;
}

// ncursesw writes UTF-8 only under a UTF-8 character type: take the user's,
// or C.UTF-8 when theirs is not UTF-8. Only LC_CTYPE: number formatting
// elsewhere in the programs must not follow the user's locale.
void chooseUtf8Locale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Mouse reporting and bracketed paste off come first: harmless where they
// were never on.
std::string resetBytes() {
    std::string bytes = std::string(kMouseOffBytes) + kPasteOffBytes;
    for (const char* cap : kResetCapabilities) {
        const char* value = tigetstr(const_cast<char*>(cap));
        if (value != nullptr && value != reinterpret_cast<char*>(-1)) bytes += value;
    }
    return bytes;
}

// The words of `text` in lines of at most `width` columns.
std::vector<std::string> wrapWords(std::string_view text, int width) {
    std::vector<std::string> lines(1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        if (!lines.back().empty() && static_cast<int>(lines.back().size() + 1 + word.size()) > width)
            lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        pos = end + 1;
    }
    return lines;
}

class NcursesTerminal final : public Terminal {
public:
    bool start();
    TerminalMode mode() const override { return TerminalMode::Interactive; }
    void present() override;
    void presentLazily() override;
    std::optional<Key> readKey() override;
    std::optional<Key> pollKey() override;
    void lookForStopKeys() override {
        if (closed_ || suspended_) return;
        reader_.lookForStopKeys();
        noteStopBehindMessage();
    }
    std::string suspendForChild() override;
    void resumeAfterChild() override;
    void enableMouse(bool on) override;
    void enablePaste(bool on) override;
    void followTerminalSize() override;

protected:
    void shutDown() override;

private:
    bool fits() const {
        return LINES >= (followSize_ ? kScreenHeight : screen_.rows()) &&
               COLS >= (followSize_ ? kScreenWidth : screen_.columns());
    }
    // Where the screen's first cell stands on the terminal (from 0).
    int originCol() const { return followSize_ ? 0 : std::max(0, (COLS - screen_.columns()) / 2); }
    int originRow() const { return followSize_ ? 0 : std::max(0, (LINES - screen_.rows()) / 2); }
    void fitScreenToTerminal();
    std::optional<Key> nextKey(bool block);
    // Makes the last mouse report the screen's; false for one outside it.
    bool placeMouse();
    void takeResize();
    // A stop key typed behind the size message is the way out the message
    // offers: the program stops, and no key is waited for after it (the
    // wait would be behind the message too, for a key it throws away).
    void noteStopBehindMessage() {
        if (reader_.takeStopKeySeen() && !fits()) leaving_ = true;
    }
    void drawCell(int row, int col, const Cell& cell);
    void drawTooSmall();
    void showCursor(bool visible);
    std::optional<Key> take(std::optional<Key> key);
    // A key read while the terminal is too small: nothing, or the request
    // to quit for Ctrl-C.
    std::optional<Key> behindTooSmall(const Key& key) const;

    SCREEN* curses_ = nullptr;
    termios savedModes_{};          // the terminal as we found it, for the signal path
    ColourMap colours_;             // pairs made on first use
    KeyReader reader_{STDIN_FILENO};
    int wakePipe_[2] = {-1, -1};
    std::vector<Cell> drawn_;       // what the real terminal shows of the screen, row by row
    int drawnColumns_ = 0;          // the screen's width when drawn_ was made
    bool drawnValid_ = false;       // false: everything is drawn anew
    std::uint64_t drawnGeneration_ = 0;
    Clock::time_point lastDraw_{};
    int cursorShown_ = -1;          // curs_set state last asked: -1 unknown
    bool suspended_ = false;        // a child owns the terminal
    bool quitPending_ = false;      // Ctrl-C was typed behind the size message
    bool leaving_ = false;          // a stop key was typed behind the size message: no more keys
    bool resizePending_ = false;    // the screen took a new size: the program is to be told
    bool followSize_ = false;       // the screen is the terminal's size
    bool mouseOn_ = false;          // mouse reporting asked for (off while suspended)
    bool pasteOn_ = false;          // bracketed paste asked for (off while suspended)
    bool closed_ = false;
};

bool NcursesTerminal::start() {
    chooseUtf8Locale();
    ::tcgetattr(STDIN_FILENO, &savedModes_);
    const char* type = std::getenv("TERM");
    if (type != nullptr && *type != '\0') curses_ = newterm(type, stdout, stdin);
    if (curses_ == nullptr) curses_ = newterm(kFallbackTerminalType, stdout, stdin);
    if (curses_ == nullptr) return false;
    set_term(curses_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    typeahead(-1);  // we read the keys; curses must not stop drawing to look at them
    colours_.init();
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        gResizeWakeFd = wakePipe_[1];
        reader_.setWake(wakePipe_[0], [this] { takeResize(); });
    }
    struct sigaction action {};
    action.sa_handler = onResizeSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, nullptr);
    armSignalRestore(savedModes_, resetBytes());
    return true;
}

void NcursesTerminal::takeResize() {
    if (!gResizePending) return;
    gResizePending = 0;
    const bool wasTooSmall = !fits();
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    fitScreenToTerminal();
    // What was typed while the size message showed was typed blind.
    if (wasTooSmall && fits() && reader_.dropTypedKeys()) quitPending_ = true;
    drawnValid_ = false;
    if (!suspended_ && !closed_) present();
}

void NcursesTerminal::drawCell(int row, int col, const Cell& cell) {
    const wchar_t shown = ::wcwidth(static_cast<wchar_t>(cell.ch)) == 1 ? static_cast<wchar_t>(cell.ch) : L'?';
    const wchar_t text[2] = {shown, L'\0'};
    const CellLook& look = colours_.look(cell.attr);
    cchar_t c;
    setcchar(&c, text, look.attrs, look.pair, nullptr);
    mvwadd_wch(stdscr, row, col, &c);
}

void NcursesTerminal::showCursor(bool visible) {
    if (cursorShown_ == static_cast<int>(visible)) return;
    curs_set(visible ? 1 : 0);
    cursorShown_ = visible;
}

void NcursesTerminal::drawTooSmall() {
    werase(stdscr);
    attrset(A_NORMAL);
    std::vector<std::string> lines = wrapWords(kTooSmallMessage, COLS);
    lines.push_back(kCurrentSizeLabel + std::to_string(COLS) + " x " + std::to_string(LINES));
    lines.push_back(kWayOut);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < LINES; ++i) {
        std::wstring wide;
        for (char c : toInternal(lines[i])) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        mvwaddnwstr(stdscr, i, 0, wide.c_str(), COLS);
    }
    showCursor(false);
    wrefresh(stdscr);
    drawnValid_ = false;
}

void NcursesTerminal::present() {
    if (closed_ || suspended_) return;
    if (gResizePending) {
        takeResize();
        return;
    }
    if (!fits()) {
        drawTooSmall();
        drawnGeneration_ = screen_.generation();
        return;
    }
    const int columns = screen_.columns(), rows = screen_.rows();
    if (drawnColumns_ != columns || drawn_.size() != static_cast<std::size_t>(columns * rows)) {
        drawn_.assign(static_cast<std::size_t>(columns * rows), Cell{});
        drawnColumns_ = columns;
        drawnValid_ = false;
    }
    // Nothing changed since the last time: many waits for a key in a row
    // (a pasted block comes key by key) must not each compare every cell.
    if (drawnValid_ && screen_.generation() == drawnGeneration_) return;
    if (!drawnValid_) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    const int top = originRow(), left = originCol();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Cell& cell = screen_.cell(col + 1, row + 1);
            Cell& shown = drawn_[static_cast<std::size_t>(row * columns + col)];
            if (drawnValid_ && shown == cell) continue;
            drawCell(top + row, left + col, cell);
            shown = cell;
        }
    }
    drawnValid_ = true;
    showCursor(screen_.cursorVisible());
    wmove(stdscr, top + screen_.cursorRow() - 1, left + screen_.cursorCol() - 1);
    wrefresh(stdscr);
    drawnGeneration_ = screen_.generation();
    lastDraw_ = Clock::now();
}

void NcursesTerminal::fitScreenToTerminal() {
    if (!followSize_ || COLS < kScreenWidth || LINES < kScreenHeight) return;
    if (screen_.columns() == COLS && screen_.rows() == LINES) return;
    screen_.resize(COLS, LINES);
    resizePending_ = true;
}

void NcursesTerminal::followTerminalSize() {
    followSize_ = true;
    fitScreenToTerminal();
}

void NcursesTerminal::presentLazily() {
    if (screen_.generation() == drawnGeneration_ && !gResizePending) return;
    if (Clock::now() - lastDraw_ < kLazyInterval) return;
    present();
}

std::optional<Key> NcursesTerminal::take(std::optional<Key> key) {
    if (key) keyModifiers_ = reader_.lastModifiers();
    if (key == extKey(keys::kMouse)) lastMouse_ = reader_.lastMouse();
    return key;
}

std::optional<Key> NcursesTerminal::behindTooSmall(const Key& key) const {
    if (key == charKey(kCtrlC)) return extKey(keys::kQuitRequest);
    return std::nullopt;
}

std::optional<Key> NcursesTerminal::nextKey(bool block) {
    for (;;) {
        if (closed_ || leaving_) return std::nullopt;
        if (block) present();
        else presentLazily();
        if (std::exchange(quitPending_, false)) return extKey(keys::kQuitRequest);
        if (std::exchange(resizePending_, false)) return extKey(keys::kResize);
        const std::optional<Key> key = take(reader_.read(block));
        noteStopBehindMessage();
        if (!key) return std::nullopt;
        if (!fits()) {
            if (const auto quit = behindTooSmall(*key)) return quit;
            continue;
        }
        if (*key == extKey(keys::kMouse) && !placeMouse()) continue;
        return key;
    }
}

bool NcursesTerminal::placeMouse() {
    lastMouse_.col -= originCol();
    lastMouse_.row -= originRow();
    return lastMouse_.col >= 1 && lastMouse_.row >= 1 && lastMouse_.col <= screen_.columns() &&
           lastMouse_.row <= screen_.rows();
}

std::optional<Key> NcursesTerminal::readKey() { return nextKey(true); }

std::optional<Key> NcursesTerminal::pollKey() { return nextKey(false); }

void writeBytes(std::string_view bytes) {
    std::fflush(stdout);
    if (::write(STDOUT_FILENO, bytes.data(), bytes.size()) < 0) {
    }
}

void NcursesTerminal::enableMouse(bool on) {
    if (closed_ || mouseOn_ == on) return;
    mouseOn_ = on;
    if (!suspended_) writeBytes(on ? kMouseOnBytes : kMouseOffBytes);
}

void NcursesTerminal::enablePaste(bool on) {
    if (closed_ || pasteOn_ == on) return;
    pasteOn_ = on;
    if (!suspended_) writeBytes(on ? kPasteOnBytes : kPasteOffBytes);
}

std::string NcursesTerminal::suspendForChild() {
    if (closed_ || suspended_) return {};
    present();
    std::string path = handOffToChild(screen_);
    disarmSignalRestore();
    if (mouseOn_) writeBytes(kMouseOffBytes);
    if (pasteOn_) writeBytes(kPasteOffBytes);
    def_prog_mode();
    endwin();
    suspended_ = true;
    return path;
}

void NcursesTerminal::resumeAfterChild() {
    if (!suspended_) return;
    takeBackFromChild(screen_);
    suspended_ = false;
    reset_prog_mode();
    armSignalRestore(savedModes_, resetBytes());
    if (mouseOn_) writeBytes(kMouseOnBytes);
    if (pasteOn_) writeBytes(kPasteOnBytes);
    gResizePending = 1;  // the size may have changed while the child ran
    cursorShown_ = -1;
    takeResize();
}

void NcursesTerminal::shutDown() {
    if (closed_) return;
    closed_ = true;
    disarmSignalRestore();
    if (!suspended_) {
        if (mouseOn_) writeBytes(kMouseOffBytes);
        if (pasteOn_) writeBytes(kPasteOffBytes);
        showCursor(true);
        endwin();
    }
    delscreen(curses_);
    curses_ = nullptr;
    gResizeWakeFd = -1;
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace

std::unique_ptr<Terminal> makeInteractiveTerminal() {
    auto terminal = std::make_unique<NcursesTerminal>();
    if (terminal->start()) return terminal;
    std::fprintf(stderr, "%s: %s\n", programName().c_str(), kNoTerminalMessage);
    return nullptr;
}

}  // namespace console::detail
