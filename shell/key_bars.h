// The key-help bars of row 25: which keys do what in the current mode.
#pragma once

#include "shell/shell.h"

namespace shell {

enum class KeyBar {
    Main = 1,
    Windows = 2,
    Colours = 3,
    FileName = 5,
    Menu = 6,
    WindowNumber = 7,
    Search = 9,
    Usage = 10,
    // The replay view (F9) and its dialogs.
    Replay = 11,
    ReplayStep = 12,
    ReplayVariable = 13,
    ReplayValue = 14,
};

// Row 25 cleared in blue, then the bar's pieces one after the other: key
// labels in light red, texts in white.
void showKeyBar(Shell& shell, KeyBar bar);

// The key whose label or text stands at column `col` of the bar, for a
// click on it; nullopt where there is none (or the bar names no key).
std::optional<console::Key> keyBarKeyAt(KeyBar bar, int col);

}  // namespace shell
