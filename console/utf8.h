// Strict UTF-8 sequence rules, shared by the text decoder and the key
// decoder so that a file and the keyboard agree on what is valid UTF-8.
//
// Valid means the shortest form of a code point that is not a surrogate and
// not above U+10FFFF; everything else (overlong forms, surrogates, stray
// continuation bytes, truncated sequences) is left to the caller, which
// reads the offending byte as a code page 850 character.
#pragma once

#include <cstdint>

namespace console::utf8 {

// The length of the sequence a lead byte opens (1 to 4), or 0 for a byte
// that cannot start a valid sequence (continuation bytes, C0, C1, F5-FF).
inline int sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `byte` may stand at position `index` (1..3) after `lead`. The
// second byte carries the range limits that rule out overlong forms
// (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
inline bool continuationAllowed(std::uint8_t lead, int index, std::uint8_t byte) {
    if (byte < 0x80 || byte > 0xBF) return false;
    if (index != 1) return true;
    switch (lead) {
        case 0xE0: return byte >= 0xA0;
        case 0xED: return byte <= 0x9F;
        case 0xF0: return byte >= 0x90;
        case 0xF4: return byte <= 0x8F;
        default: return true;
    }
}

// The payload bits of the lead byte of a sequence of `length` bytes.
inline char32_t leadBits(std::uint8_t lead, int length) {
    static constexpr std::uint8_t kMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    return lead & kMask[length];
}

}  // namespace console::utf8
