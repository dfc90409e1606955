// The main loop dispatches extended keys through one table: each entry
// names its key, what it does, and what is redrawn afterwards. Of the
// normal keys only Ctrl-L (search again) and Esc (quit) mean something.
#include "shell/main_loop.h"

#include "shell/actions.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/help_pages.h"
#include "shell/help_texts.h"
#include "shell/key_bars.h"
#include "shell/menu.h"
#include "shell/mouse.h"
#include "shell/opening_screens.h"
#include "shell/paint.h"
#include "shell/personalise.h"
#include "shell/printer.h"
#include "shell/replay_screen.h"
#include "shell/search.h"
#include "shell/shell_keys.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"
#include "shell/window_management.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

// What a key redraws once its action is done.
enum Afterwards : unsigned {
    // The values are single bits, so an entry joins them with | and finish tests each one with &.
    kNothing = 0,
    kTitleLine = 1,
    kAllWindows = 2,
    kMainBar = 4,
};

// A key the main loop acts on. `run` takes only the shell, so what else an action needs is fixed
// at compile time by the wrappers below.
struct MainKey {
    std::uint8_t scan;
    bool (*run)(Shell&);  // false when the key was ignored (nothing to redraw)
    unsigned afterwards;
};

bool inPresentation(const Shell& shell) { return shell.state.stateLetter == 'P'; }

// Turns an action without a result into the `bool` function the table needs. It answers true, so
// finish applies the entry's redraws.
template <void (*Action)(Shell&)>
bool always(Shell& shell) {
    Action(shell);
    return true;
}
// The pass letter is a template argument because a table entry can hold only a plain function of
// the shell.
template <char Kind>
bool passByKey(Shell& shell) {
    runPassAction(shell, Kind, Invocation::ShortcutKey);
    return true;
}
// In presentation it answers false, and handleMainKey then skips finish: the screen stays
// untouched.
bool arrangeByKey(Shell& shell) {
    if (inPresentation(shell)) return false;
    arranger(shell, Invocation::ShortcutKey);
    return true;
}
bool principalByKey(Shell& shell) {
    if (inPresentation(shell)) return false;
    principal(shell, Invocation::ShortcutKey);
    return true;
}
bool printByKey(Shell& shell) {
    printChosenWindow(shell, false);
    return true;
}

// The order of entries does not matter, but each scan code must appear once, since handleMainKey
// runs every entry that matches. A code that isViewingKey accepts would never get here, as viewing
// keys are handled first.
const MainKey kMainKeys[] = {
    {keys::kAltE, always<editer>, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltR, always<search>, kNothing},  // redraws itself
    {keys::kAltU, always<showUsage>, kAllWindows | kMainBar},
    {keys::kAltI, printByKey, kAllWindows | kMainBar},
    {keys::kAltP, principalByKey, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltA, arrangeByKey, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltS, passByKey<'S'>, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltL, passByKey<'L'>, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltC, passByKey<'C'>, kTitleLine | kAllWindows | kMainBar},
    {keys::kAltM, passByKey<'M'>, kTitleLine | kAllWindows | kMainBar},
    {keys::kF1, always<showHelpPages>, kAllWindows | kMainBar},
    {keys::kF3, always<showPresentation>, kNothing},
    {keys::kF5, always<zoom>, kNothing},  // redraws itself
    {keys::kF6, always<nextWindow>, kNothing},
    {keys::kF7, always<showClock>, kNothing},
    {keys::kF8, always<personalise>, kMainBar},
    {keys::kF9, always<openReplay>, kNothing},  // gives the screen back as it was
    {keys::kF10, always<runMenu>, kMainBar},  // the menu redraws the title and the windows
    {keys::kShiftF6, always<prevWindow>, kNothing},
    {keys::kCtrlF5, always<manageWindows>, kMainBar},
    {keys::kAltF3, always<hidePresentation>, kNothing},
};

// The start-up contents and look of one window. `n` is its index in `shell.windows`, and `rect` is
// in window area coordinates, so y 1 is screen row 2.
struct DesktopWindow {
    int n;
    const char* file;
    const char* title;  // UTF-8
    AreaRect rect;
    bool visible;
    std::uint8_t contour, fond, texte, barre;
};

// Windows are drawn in this order. 1, 2 and 3 lie side by side without overlapping, and 4 comes
// after them because it covers part of each. 5 and 6 are loaded but stay hidden.
constexpr DesktopWindow kDesktop[] = {
    {1, help::kCompilers, "Sur les compilateurs", {1, 1, 44, 12}, true, 7, 3, 15, 2},
    {2, help::kGrammar, "Grammaire", {45, 1, 79, 23}, true, 8, 4, 15, 2},
    {3, help::kLanguage, "Langage Q", {1, 13, 44, 23}, true, 9, 5, 15, 2},
    {4, help::kEnvironment, "K E L M A R - Q", {18, 5, 70, 20}, true, 10, 9, 15, 2},
    {5, help::kQuadruples, "Quadruplés", {61, 1, 79, 23}, false, 14, 15, 1, 14},
    {6, help::kSemantic, "Explications", {18, 5, 70, 20}, false, 11, 4, 14, 0},
};
// Must name a visible entry of kDesktop: hidden ones are not drawn at start-up, so no window would
// be drawn as active.
constexpr int kFirstActiveWindow = 4;

// Does the redraws whose bits are set. kAllWindows | kMainBar is 6, for example, which redraws the
// windows and the bar but leaves the title line alone.
void finish(Shell& shell, unsigned afterwards) {
    if (afterwards & kTitleLine) drawTitleLine(shell);
    if (afterwards & kAllWindows) redrawAll(shell);
    if (afterwards & kMainBar) showKeyBar(shell, KeyBar::Main);
}

}  // namespace

void startDesktop(Shell& shell) {
    ShellState& st = shell.state;
    // The state is reset before anything is drawn, because drawTitleLine takes its text from
    // `outcomeLine`.
    st = ShellState{};
    hideCursor(shell.screen);
    drawTitleLine(shell);
    showKeyBar(shell, KeyBar::Main);
    // Clears screen rows 2 to 24 only; row 1 holds the title line and row 25 the key bar.
    fillRect(shell.screen, 1, areaRow(1), console::kScreenWidth, areaRow(23), colours(shell.screen, 15, 0));
    for (const DesktopWindow& d : kDesktop) {
        ShellWindow& w = shell.windows[d.n];
        loadFile(shell, d.n, d.file, internal(d.title), true);
        w.rect = d.rect;
        w.visible = d.visible;
        w.contour = d.contour;
        w.fond = d.fond;
        w.texte = d.texte;
        w.barre = d.barre;
        // drawWindow gets only the window's number, so the rectangle and colours must be stored
        // before this call.
        if (d.visible) drawWindow(shell, d.n, d.n == kFirstActiveWindow);
    }
    showKeyBar(shell, KeyBar::Main);
}

void handleMainKey(Shell& shell, const console::Key& key) {
    // A mouse report arrives as an extended key, so it is taken out before the tests on scan
    // codes. A click on the key bar comes back as the key it names and is handled as if typed.
    if (key == console::extKey(keys::kMouse)) {
        if (const auto clicked = handleMouse(shell, shell.platform.lastMouse())) handleMainKey(shell, *clicked);
        return;
    }
    if (!key.extended()) {
        if (key.ch == keys::kCtrlL) searchAgain(shell);
        else if (key.ch == keys::kEsc) confirmQuit(shell);
        return;
    }
    // Viewing keys act on the current window and return here, before the table is searched.
    if (isViewingKey(key.scan)) {
        viewingKey(shell, shell.state.currentWindow, key.scan, KeyBar::Main);
        return;
    }
    for (const MainKey& entry : kMainKeys)
        if (entry.scan == key.scan && entry.run(shell)) finish(shell, entry.afterwards);
}

// The desktop is set up after the banner, which has painted the whole screen. `quitRequested` is
// looked at between keys, so the key that sets it is handled to its end, redraws included.
int runShell(Shell& shell) {
    showOpeningBanner(shell);
    startDesktop(shell);
    while (!shell.state.quitRequested) handleMainKey(shell, shell.readKey());
    showClosingScreen(shell);
    return 0;
}

}  // namespace shell
