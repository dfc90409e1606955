// Message boxes: a titled dialog with a text and a row of buttons, run
// modally, answering with the command of the button pressed (or Cancel
// for Esc).
#pragma once

#include <cstdint>
#include <string>

#include "editor/tv/commands.h"
#include "editor/tv/geometry.h"

namespace tv {

class Application;

namespace mb {
// The kind, which gives the title.
constexpr std::uint16_t kWarning = 0, kError = 1, kInformation = 2, kConfirmation = 3;
// The buttons, shown in this order.
constexpr std::uint16_t kYesButton = 0x100, kNoButton = 0x200, kOKButton = 0x400, kCancelButton = 0x800;
constexpr std::uint16_t kYesNoCancel = kYesButton | kNoButton | kCancelButton;
constexpr std::uint16_t kOKCancel = kOKButton | kCancelButton;
// Every line of the text centred.
constexpr std::uint16_t kCentred = 0x1000;
}  // namespace mb

// A box of 40 x 9 in the middle of the desktop.
Command messageBox(Application& app, const std::string& text, std::uint16_t flags);
// A box at `bounds` (desktop cells).
Command messageBoxRect(Application& app, const Rect& bounds, const std::string& text, std::uint16_t flags);

}  // namespace tv
