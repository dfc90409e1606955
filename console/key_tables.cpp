// The keyboard's tables as data: escape sequences to keys, keys to the
// classic scan codes. Adding a terminal's variant is adding a row.
#include "console/key_tables.h"

#include <array>
#include <utility>

#include "console/keys.h"

namespace console::keytables {

namespace {

using modifiers::kAlt;
using modifiers::kCtrl;
using modifiers::kShift;
using K = NamedKey;

struct ScanSet {
    std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by NamedKey. Shift with a cursor key reported the plain code.
constexpr std::array<ScanSet, static_cast<std::size_t>(K::Count)> kScanSets = {{
    {72, 72, 141, 152},   // Up
    {80, 80, 145, 160},   // Down
    {77, 77, 116, 157},   // Right
    {75, 75, 115, 155},   // Left
    {71, 71, 119, 151},   // Home
    {79, 79, 117, 159},   // End
    {82, 82, 146, 162},   // Ins
    {83, 83, 147, 163},   // Del
    {73, 73, 132, 153},   // PgUp
    {81, 81, 118, 161},   // PgDn
    {59, 84, 94, 104},    // F1
    {60, 85, 95, 105},    // F2
    {61, 86, 96, 106},    // F3
    {62, 87, 97, 107},    // F4
    {63, 88, 98, 108},    // F5
    {64, 89, 99, 109},    // F6
    {65, 90, 100, 110},   // F7
    {66, 91, 101, 111},   // F8
    {67, 92, 102, 112},   // F9
    {68, 93, 103, 113},   // F10
    {133, 135, 137, 139}, // F11
    {134, 136, 138, 140}, // F12
    {15, 15, 148, 165},   // Shift-Tab (ESC [ Z)
}};

struct ByteRow {
    std::uint8_t final;
    Meaning meaning;
};

constexpr Meaning key(K k, std::uint8_t mods = 0) { return Meaning{false, k, mods, 0}; }
constexpr Meaning character(char c) { return Meaning{true, K::Up, 0, static_cast<std::uint8_t>(c)}; }

// ESC [ ... final (xterm; rxvt's lower-case Shift-arrows).
constexpr ByteRow kCsiFinals[] = {
    {'A', key(K::Up)},    {'B', key(K::Down)},  {'C', key(K::Right)}, {'D', key(K::Left)},
    {'H', key(K::Home)},  {'F', key(K::End)},   {'P', key(K::F1)},    {'Q', key(K::F2)},
    {'R', key(K::F3)},    {'S', key(K::F4)},    {'Z', key(K::BackTab)},
    {'a', key(K::Up, kShift)},    {'b', key(K::Down, kShift)},
    {'c', key(K::Right, kShift)}, {'d', key(K::Left, kShift)},
};

// ESC O ... final (application cursor and keypad modes; rxvt's Ctrl-arrows).
constexpr ByteRow kSs3Finals[] = {
    {'A', key(K::Up)},   {'B', key(K::Down)}, {'C', key(K::Right)}, {'D', key(K::Left)},
    {'H', key(K::Home)}, {'F', key(K::End)},  {'P', key(K::F1)},    {'Q', key(K::F2)},
    {'R', key(K::F3)},   {'S', key(K::F4)},
    {'a', key(K::Up, kCtrl)},    {'b', key(K::Down, kCtrl)},
    {'c', key(K::Right, kCtrl)}, {'d', key(K::Left, kCtrl)},
    {'M', character('\r')}, {'X', character('=')}, {'j', character('*')}, {'k', character('+')},
    {'l', character(',')},  {'m', character('-')}, {'n', character('.')}, {'o', character('/')},
    {'p', character('0')},  {'q', character('1')}, {'r', character('2')}, {'s', character('3')},
    {'t', character('4')},  {'u', character('5')}, {'v', character('6')}, {'w', character('7')},
    {'x', character('8')},  {'y', character('9')},
};

// ESC [ [ final (Linux console F1-F5).
constexpr ByteRow kLinuxConsoleFinals[] = {
    {'A', key(K::F1)}, {'B', key(K::F2)}, {'C', key(K::F3)}, {'D', key(K::F4)}, {'E', key(K::F5)},
};

struct NumberRow {
    int number;
    Meaning meaning;
};

// ESC [ number ~ (VT220 forms; 25-34 are Shift-F3..F10 on rxvt and the Linux console).
constexpr NumberRow kTildeNumbers[] = {
    {1, key(K::Home)},  {2, key(K::Ins)},   {3, key(K::Del)},   {4, key(K::End)},
    {5, key(K::PgUp)},  {6, key(K::PgDn)},  {7, key(K::Home)},  {8, key(K::End)},
    {11, key(K::F1)},   {12, key(K::F2)},   {13, key(K::F3)},   {14, key(K::F4)},
    {15, key(K::F5)},   {17, key(K::F6)},   {18, key(K::F7)},   {19, key(K::F8)},
    {20, key(K::F9)},   {21, key(K::F10)},  {23, key(K::F11)},  {24, key(K::F12)},
    {25, key(K::F3, kShift)}, {26, key(K::F4, kShift)}, {28, key(K::F5, kShift)},
    {29, key(K::F6, kShift)}, {31, key(K::F7, kShift)}, {32, key(K::F8, kShift)},
    {33, key(K::F9, kShift)}, {34, key(K::F10, kShift)},
};

// rxvt's suffixes in place of '~'.
constexpr std::pair<std::uint8_t, std::uint8_t> kTildeSuffixes[] = {
    {'~', 0}, {'$', kShift}, {'^', kCtrl}, {'@', kCtrl | kShift},
};

// Alt-letter scan codes, A to Z: the rows of the old keyboard (Q 16 ... P 25,
// A 30 ... L 38, Z 44 ... M 50).
constexpr std::uint8_t kAltLetters[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
};

// Esc then one of these bytes is Alt with that key.
constexpr std::pair<std::uint8_t, std::uint8_t> kAltOthers[] = {
    {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125},
    {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129}, {'-', 130}, {'=', 131},
    {8, 14}, {127, 14},  // Alt-Backspace
};

template <typename Table>
std::optional<Meaning> findFinal(const Table& table, std::uint8_t final) {
    for (const ByteRow& row : table)
        if (row.final == final) return row.meaning;
    return std::nullopt;
}

}  // namespace

std::optional<Meaning> csiFinal(std::uint8_t final) { return findFinal(kCsiFinals, final); }
std::optional<Meaning> ss3Final(std::uint8_t final) { return findFinal(kSs3Finals, final); }
std::optional<Meaning> linuxConsoleFinal(std::uint8_t final) { return findFinal(kLinuxConsoleFinals, final); }

std::optional<Meaning> tildeNumber(int number) {
    for (const NumberRow& row : kTildeNumbers)
        if (row.number == number) return row.meaning;
    return std::nullopt;
}

std::optional<std::uint8_t> tildeSuffixModifiers(std::uint8_t final) {
    for (const auto& [suffix, mods] : kTildeSuffixes)
        if (suffix == final) return mods;
    return std::nullopt;
}

std::uint8_t scanCode(NamedKey k, std::uint8_t mods) {
    const ScanSet& s = kScanSets[static_cast<std::size_t>(k)];
    if (mods & kCtrl) return s.ctrl;
    if (mods & kAlt) return s.alt;
    if (mods & kShift) return s.shift;
    return s.plain;
}

std::uint8_t altScan(std::uint8_t byte) {
    const std::uint8_t letter = altLetterScan(static_cast<char>(byte));
    if (letter != 0) return letter;
    for (const auto& [b, scan] : kAltOthers)
        if (b == byte) return scan;
    return 0;
}

}  // namespace console::keytables

namespace console {

std::uint8_t altLetterScan(char letter) {
    if (letter >= 'a' && letter <= 'z') return keytables::kAltLetters[letter - 'a'];
    if (letter >= 'A' && letter <= 'Z') return keytables::kAltLetters[letter - 'A'];
    return 0;
}

}  // namespace console
