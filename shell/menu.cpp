// The menu as a table of options: each line is drawn from its entry, and a
// key runs the entry whose letter it is.
#include "shell/menu.h"

#include "console/encoding.h"
#include "shell/actions.h"
#include "shell/help_pages.h"
#include "shell/key_bars.h"
#include "shell/opening_screens.h"
#include "shell/paint.h"
#include "shell/printer.h"
#include "shell/window_drawing.h"

namespace shell {

namespace {

// What a choice does to the menu: Ends closes it, Ignored leaves it open for another key.
enum class Outcome { Ends, Ignored };

struct MenuOption {
    char letter;
    const char* label;  // UTF-8
    // Affects the drawing only. The letter is still matched in runMenu, so the option's `run` must
    // refuse by itself, as runArranger does.
    bool hiddenInPresentation;
    Outcome (*run)(Shell&);
};

bool inPresentation(const Shell& shell) { return shell.state.stateLetter == 'P'; }

Outcome runEditer(Shell& shell) {
    editer(shell);
    return Outcome::Ends;
}
Outcome runArranger(Shell& shell) {
    if (inPresentation(shell)) return Outcome::Ignored;
    arranger(shell, Invocation::Menu);
    return Outcome::Ends;
}
template <char Kind>
Outcome runPass(Shell& shell) {
    runPassAction(shell, Kind, Invocation::Menu);
    return Outcome::Ends;
}
Outcome runPrint(Shell& shell) {
    printChosenWindow(shell, true);
    return Outcome::Ends;
}
// In presentation nothing is run, yet the menu closes, whereas runArranger keeps it open.
Outcome runPrincipal(Shell& shell) {
    if (!inPresentation(shell)) principal(shell, Invocation::Menu);
    return Outcome::Ends;
}
Outcome runUsage(Shell& shell) {
    showUsage(shell);
    return Outcome::Ends;
}

// Every label is 17 characters wide once converted. Starting in column 5 it ends in column 21,
// which puts the closing pointer in column 22, under that of the border line. A new label must
// keep this width.
const MenuOption kOptions[] = {
    {'E', "   : Editer      ", false, runEditer},
    {'A', "   : Arranger    ", true, runArranger},
    {'L', "   : Lexique     ", false, runPass<'L'>},
    {'S', "   : Syntaxe     ", false, runPass<'S'>},
    {'M', "   : Sémantique  ", false, runPass<'M'>},
    {'C', "   : Code        ", false, runPass<'C'>},
    {'I', "   : Imprimer    ", false, runPrint},
    {'P', "   : Principal   ", false, runPrincipal},
    {'U', "   : Utilisation ", false, runUsage},
};

constexpr int kMenuLastColumn = 23;
constexpr int kFirstRow = 2;
// The triangles fill columns 2 to 21, between the pointers in columns 1 and 22.
constexpr int kArrowRun = 20;
constexpr std::uint8_t kRightPointer = 16, kLeftPointer = 17, kUpTriangle = 30, kDownTriangle = 31;
constexpr int kCyan = 3, kBlue = 1, kLightBlue = 9;

void drawBorderLine(Shell& shell, int row, std::uint8_t triangle, std::uint8_t attr) {
    putGlyph(shell.screen, 1, row, kRightPointer, attr);
    putGlyphRun(shell.screen, 2, row, triangle, kArrowRun, attr);
    putGlyph(shell.screen, 2 + kArrowRun, row, kLeftPointer, attr);
}

void drawMenu(Shell& shell) {
    console::Screen& s = shell.screen;
    const std::uint8_t text = colours(s, kLightBlue, kCyan), letter = colours(s, kBlue, kCyan);
    int row = kFirstRow;
    int lines = 0;
    // The lines are counted before drawing because the background is filled first. All nine
    // options give rows 2 to 12: a border, nine lines and a border. In presentation there are
    // eight, and the box ends at row 11.
    for (const MenuOption& option : kOptions) lines += option.hiddenInPresentation && inPresentation(shell) ? 0 : 1;
    fillRect(s, 1, kFirstRow, kMenuLastColumn, kFirstRow + lines + 1, text);
    drawBorderLine(shell, row++, kDownTriangle, text);
    for (const MenuOption& option : kOptions) {
        if (option.hiddenInPresentation && inPresentation(shell)) continue;
        putGlyph(s, 1, row, kRightPointer, text);
        putText(s, 2, row, "  ", text);
        putText(s, 4, row, std::string(1, option.letter), letter);
        // The conversion comes before the size is taken: the é of Sémantique is two bytes in UTF-8
        // but one in internal text, and the pointer's column counts one byte per cell.
        const std::string label = internal(option.label);
        putText(s, 5, row, label, text);
        putGlyph(s, 5 + static_cast<int>(label.size()), row, kLeftPointer, text);
        ++row;
    }
    drawBorderLine(shell, row, kUpTriangle, text);
}

}  // namespace

// Reads keys until Esc or an option that ends the menu. Both ways out go through the redraw at the
// end, which wipes the menu off the windows.
void runMenu(Shell& shell) {
    showKeyBar(shell, KeyBar::Menu);
    drawMenu(shell);
    for (;;) {
        const console::Key key = shell.readKey();
        if (key == console::charKey(console::keys::kEsc)) break;
        // Extended keys, mouse reports among them, are dropped before `ch` is read as a letter.
        if (key.extended()) continue;
        const char letter = console::asciiUpper(static_cast<char>(key.ch));
        // Stays Ignored when no option has the letter, so an unknown key leaves the menu open.
        Outcome outcome = Outcome::Ignored;
        for (const MenuOption& option : kOptions)
            if (option.letter == letter) outcome = option.run(shell);
        if (outcome == Outcome::Ends) break;
    }
    // The title line is redrawn too, as the option run may have changed the outcome it shows.
    drawTitleLine(shell);
    redrawAll(shell);
}

}  // namespace shell
