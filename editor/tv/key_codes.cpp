// From the terminal's keys to the framework's key codes.
#include "editor/tv/key_codes.h"

namespace tv {

namespace {

// Scan codes that stay the same with Shift held.
constexpr std::uint8_t kShiftBlind[] = {72, 80, 77, 75, 71, 79, 82, 83, 73, 81};

// Alt with a digit: 1 to 9 then 0.
constexpr std::uint8_t kAltDigitScans[10] = {129, 120, 121, 122, 123, 124, 125, 126, 127, 128};

}  // namespace

KeyCode keyCodeOf(console::Key key, std::uint8_t mods) {
    if (!key.extended()) return key.ch;
    KeyCode code = scanKey(key.scan);
    const bool onlyShift = (mods & console::modifiers::kShift) != 0 &&
                           (mods & (console::modifiers::kCtrl | console::modifiers::kAlt)) == 0;
    if (onlyShift)
        for (std::uint8_t s : kShiftBlind)
            if (s == key.scan) code |= kShiftBit;
    return code;
}

KeyCode altCode(char32_t letter) {
    if (letter >= U'0' && letter <= U'9') return scanKey(kAltDigitScans[letter - U'0']);
    if (letter > 0x7F) return 0;
    const std::uint8_t scan = console::altLetterScan(static_cast<char>(letter));
    return scan == 0 ? 0 : scanKey(scan);
}

char32_t altLetter(KeyCode code) {
    if (code == 0 || (code & 0xFF) != 0 || code > 0xFFFF) return 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (altCode(static_cast<char32_t>(c)) == code) return static_cast<char32_t>(c);
    for (char c = '0'; c <= '9'; ++c)
        if (altCode(static_cast<char32_t>(c)) == code) return static_cast<char32_t>(c);
    return 0;
}

}  // namespace tv
