// The framework's command numbers: what menus, status lines, buttons and
// keys ask the views to do, and the broadcasts views send one another.
//
// Numbers below 100 belong to the framework; an application numbers its own
// from kFirstApplicationCommand. Commands that a view can disable (menu items
// then show greyed) are kept in the application's CommandSet.
#pragma once

#include <cstdint>

namespace tv {

using Command = std::uint16_t;

namespace cm {
// Ending a modal view.
constexpr Command kValid = 0, kQuit = 1, kError = 2, kOK = 10, kCancel = 11, kYes = 12, kNo = 13, kDefault = 14;
// Windows and the desktop.
constexpr Command kFileOpen = 15, kFileReplace = 16, kFileClear = 17;
constexpr Command kMenu = 3, kClose = 4, kZoom = 5, kResize = 6, kNext = 7, kPrev = 8, kHelp = 9;
constexpr Command kTile = 20, kCascade = 21;
// Files and editing.
constexpr Command kNew = 30, kOpen = 31, kSave = 32, kSaveAs = 33;
constexpr Command kCut = 40, kCopy = 41, kPaste = 42, kClear = 43, kUndo = 44;
constexpr Command kFind = 45, kReplace = 46, kSearchAgain = 47;
// A block pasted into the terminal, for the focused view; info: its text
// (a const std::string of internal text).
constexpr Command kPasteText = 48;
// Broadcasts.
constexpr Command kReceivedFocus = 60, kReleasedFocus = 61, kCommandSetChanged = 62;
constexpr Command kScrollBarChanged = 63, kScrollBarClicked = 64, kSelectWindowNum = 65;
constexpr Command kRecordHistory = 66, kUpdateTitle = 67, kListItemSelected = 68;
constexpr Command kFileFocused = 69, kFileDoubleClicked = 70, kColourChanged = 71;
constexpr Command kGrabDefault = 72, kReleaseDefault = 73, kEditorSaved = 74;
constexpr Command kFirstApplicationCommand = 100;
}  // namespace cm

}  // namespace tv
