// The keyboard's fixed tables: which escape sequence is which key, and the
// classic scan code of each key under each modifier. Data only; the
// decoder (key_decoder.cpp) holds the logic that walks them.
#pragma once

#include <cstdint>
#include <optional>

namespace console::keytables {

// The keys whose scan code depends on Shift, Ctrl and Alt.
enum class NamedKey : std::uint8_t {
    Up, Down, Right, Left, Home, End, Ins, Del, PgUp, PgDn,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackTab,
    Count
};

// What a sequence stands for: a named key with the modifiers the sequence
// itself implies (rxvt encodes some modifiers in the final byte), or a
// plain character (keypad keys in application mode).
struct Meaning {
    bool isCharacter = false;
    NamedKey key = NamedKey::Up;
    std::uint8_t modifiers = 0;
    std::uint8_t character = 0;
};

std::optional<Meaning> csiFinal(std::uint8_t final);           // ESC [ params final
std::optional<Meaning> ss3Final(std::uint8_t final);           // ESC O params final
std::optional<Meaning> tildeNumber(int number);                // ESC [ number ; mods ~
std::optional<Meaning> linuxConsoleFinal(std::uint8_t final);  // ESC [ [ final
// Modifiers an rxvt suffix adds in place of '~' ('$' Shift, '^' Ctrl, '@' both);
// nullopt for any other final byte.
std::optional<std::uint8_t> tildeSuffixModifiers(std::uint8_t final);

// The classic scan code of a named key held with `modifiers`: Ctrl wins
// over Alt, Alt over Shift, as the old keyboard reported them.
std::uint8_t scanCode(NamedKey key, std::uint8_t modifiers);

// The scan code of Esc followed by `byte` read as Alt with that key
// (letters, digits, '-', '=', Backspace), or 0 when the pair is two keys.
std::uint8_t altScan(std::uint8_t byte);

}  // namespace console::keytables
