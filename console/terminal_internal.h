// What the terminal backends share behind terminal.h: their factories, the
// files through which a screen leaves the process, and the signal-safe
// restore data of the interactive backend.
#pragma once

#include <termios.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "console/terminal.h"

namespace console::detail {

std::unique_ptr<Terminal> makeHeadlessTerminal();
// nullptr when curses cannot drive this terminal.
std::unique_ptr<Terminal> makeInteractiveTerminal();

// The screen files (screen_files.cpp).
// Loads the image named by KELMAR_HANDOFF; its path when it was valid.
std::optional<std::string> loadHandOff(Screen& screen);
void handBack(const Screen& screen, const std::string& path);
// Writes textDump() to the file named by KELMAR_SCREEN, if any.
void writeScreenDump(const Screen& screen);
// Writes the image for a child and sets KELMAR_HANDOFF; returns the path.
std::string handOffToChild(const Screen& screen);
// Takes the child's final image if valid, removes the file, restores the
// variable.
void takeBackFromChild(Screen& screen);

// How a fatal signal puts the real terminal back: terminal modes to set and
// bytes to write, armed while curses owns the terminal.
void armSignalRestore(const termios& modes, std::string_view resetBytes);
void disarmSignalRestore();
// Replays what was armed (async-signal-safe); nothing when nothing is.
void restoreTerminalFromSignal();

}  // namespace console::detail
