// The scan codes of the keys the shell answers to (the classic codes that
// console/keys.h delivers), named once.
#pragma once

#include <cstdint>

#include "console/keys.h"

namespace shell::keys {

using namespace console::keys;

constexpr std::uint8_t kAltE = 18, kAltR = 19, kAltU = 22, kAltI = 23, kAltP = 25;
constexpr std::uint8_t kAltA = 30, kAltS = 31, kAltL = 38, kAltC = 46, kAltM = 50;
constexpr std::uint8_t kF3 = 61, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67;
constexpr std::uint8_t kAltV = 47;  // the replay view: back to the last step changing a variable
constexpr std::uint8_t kShiftF6 = 89, kCtrlF5 = 98, kAltF3 = 106;
constexpr std::uint8_t kCtrlL = 12;  // a character: continue the search

}  // namespace shell::keys
