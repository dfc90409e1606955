// Key codes as the framework's views compare them.
//
// A key is one number: a character is its byte (Ctrl-A is 1, Enter 13),
// an extended key its classic scan code times 256 (F1 is 59 * 256). The old
// keyboard told Shift-Del from Del, and Shift with an arrow from the arrow,
// only by its shift state, which the scan code does not carry: those keys
// get kShiftBit added when Shift was held, so a menu shortcut can say
// "Shift-Del" and the editor can tell a selecting arrow from a moving one.
#pragma once

#include <cstdint>

#include "console/keys.h"

namespace tv {

using KeyCode = std::uint32_t;

constexpr KeyCode kShiftBit = 0x10000;
constexpr KeyCode scanKey(std::uint8_t scan) { return static_cast<KeyCode>(scan) << 8; }

namespace kb {
constexpr KeyCode kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;
constexpr KeyCode kCtrlA = 1;  // Ctrl-letters follow: Ctrl-B 2 ... Ctrl-Z 26
constexpr KeyCode kShiftTab = scanKey(15), kAltBackspace = scanKey(14);
constexpr KeyCode kF1 = scanKey(59), kF2 = scanKey(60), kF3 = scanKey(61), kF5 = scanKey(63);
constexpr KeyCode kF6 = scanKey(64), kF10 = scanKey(68), kShiftF6 = scanKey(89), kCtrlF5 = scanKey(98);
constexpr KeyCode kAltF1 = scanKey(104), kAltF3 = scanKey(106);
constexpr KeyCode kHome = scanKey(71), kUp = scanKey(72), kPgUp = scanKey(73), kLeft = scanKey(75);
constexpr KeyCode kRight = scanKey(77), kEnd = scanKey(79), kDown = scanKey(80), kPgDn = scanKey(81);
constexpr KeyCode kIns = scanKey(82), kDel = scanKey(83);
constexpr KeyCode kShiftIns = kIns | kShiftBit, kShiftDel = kDel | kShiftBit;
constexpr KeyCode kCtrlIns = scanKey(146), kCtrlDel = scanKey(147);
constexpr KeyCode kCtrlLeft = scanKey(115), kCtrlRight = scanKey(116), kCtrlEnd = scanKey(117);
constexpr KeyCode kCtrlPgDn = scanKey(118), kCtrlHome = scanKey(119), kCtrlPgUp = scanKey(132);
constexpr KeyCode kCtrlUp = scanKey(141), kCtrlDown = scanKey(145);
// Not keys: the marks around a block pasted into the terminal.
constexpr KeyCode kPasteStart = scanKey(console::keys::kPasteStart), kPasteEnd = scanKey(console::keys::kPasteEnd);
}  // namespace kb

// The code of a key the terminal delivered with its modifiers.
KeyCode keyCodeOf(console::Key key, std::uint8_t modifiers);

// Alt with a letter or digit (the hot keys of labels), or 0.
KeyCode altCode(char32_t letter);
// The letter (upper case) or digit an Alt key code stands for, or 0.
char32_t altLetter(KeyCode code);

// The code without kShiftBit, and whether Shift was held.
constexpr KeyCode baseKey(KeyCode code) { return code & ~kShiftBit; }
constexpr bool shifted(KeyCode code) { return (code & kShiftBit) != 0; }

// The character a code types, or 0 for a command key.
constexpr std::uint8_t typedChar(KeyCode code) {
    return code >= 32 && code <= 255 && code != 127 ? static_cast<std::uint8_t>(code) : 0;
}

}  // namespace tv
