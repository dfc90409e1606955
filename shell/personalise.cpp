// The personalising loop has two states: outside a colour mode, and in the
// mode of one colour field. The letters pick the field; in a mode, the
// arrows step the byte and the window is redrawn whole so the effect shows
// at once. Keys that change the window (Esc, F1, F6, Shift-F6, F10) first
// leave the mode. The colours live in memory only.
#include "shell/personalise.h"

#include <cstdint>
#include <utility>

#include "console/encoding.h"
#include "shell/clock.h"
#include "shell/help_pages.h"
#include "shell/key_bars.h"
#include "shell/menu.h"
#include "shell/shell_keys.h"
#include "shell/window_drawing.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

using ColourField = std::uint8_t ShellWindow::*;

constexpr std::pair<char, ColourField> kModes[] = {
    {'C', &ShellWindow::contour},
    {'F', &ShellWindow::fond},
    {'T', &ShellWindow::texte},
    {'B', &ShellWindow::barre},
};

ColourField modeOf(const console::Key& key) {
    if (key.extended()) return nullptr;
    const char letter = console::asciiUpper(static_cast<char>(key.ch));
    for (const auto& [l, field] : kModes)
        if (l == letter) return field;
    return nullptr;
}

// The keys that work in a mode as in the main loop.
void viewKeyInMode(Shell& shell, std::uint8_t scan) {
    switch (scan) {
        case keys::kF3: showPresentation(shell); break;
        case keys::kF7: showClock(shell); break;
        case keys::kAltF3: hidePresentation(shell); break;
        default: break;
    }
}

bool leavesMode(const console::Key& key) {
    if (key == console::charKey(keys::kEsc)) return true;
    return key.extended() && (key.scan == keys::kF1 || key.scan == keys::kF6 || key.scan == keys::kShiftF6 ||
                              key.scan == keys::kF10);
}

void stepColour(Shell& shell, ColourField field, int delta) {
    ShellWindow& w = shell.current();
    w.*field = static_cast<std::uint8_t>((w.*field + delta) & 0xFF);
    drawWindow(shell, shell.state.currentWindow, true);
}

// A key in a mode; false when it leaves the mode (it is then handled as
// outside one).
bool keyInMode(Shell& shell, ColourField& mode, const console::Key& key) {
    if (leavesMode(key)) {
        mode = nullptr;
        return false;
    }
    if (key.extended()) {
        if (key.scan == keys::kUp) stepColour(shell, mode, +1);
        else if (key.scan == keys::kDown) stepColour(shell, mode, -1);
        else viewKeyInMode(shell, key.scan);
    } else if (ColourField other = modeOf(key)) {
        mode = other;
    }
    return true;
}

// A key outside the modes; false when it ends personalising.
bool keyOutsideMode(Shell& shell, ColourField& mode, const console::Key& key) {
    if (key == console::charKey(keys::kEsc)) return false;
    if (ColourField chosen = modeOf(key)) {
        mode = chosen;
        return true;
    }
    if (!key.extended()) return true;
    switch (key.scan) {
        case keys::kF1:
            showHelpPages(shell);
            showKeyBar(shell, KeyBar::Colours);
            redrawAll(shell);
            break;
        case keys::kF3: showPresentation(shell); break;
        case keys::kF6: nextWindow(shell); break;
        case keys::kF7: showClock(shell); break;
        case keys::kShiftF6: prevWindow(shell); break;
        case keys::kAltF3: hidePresentation(shell); break;
        case keys::kF10:
            runMenu(shell);
            showKeyBar(shell, KeyBar::Colours);
            break;
        default: break;
    }
    return true;
}

}  // namespace

void personalise(Shell& shell) {
    showKeyBar(shell, KeyBar::Colours);
    ColourField mode = nullptr;
    for (;;) {
        const console::Key key = shell.readKey();
        if (mode != nullptr && keyInMode(shell, mode, key)) continue;
        if (!keyOutsideMode(shell, mode, key)) return;
    }
}

}  // namespace shell
