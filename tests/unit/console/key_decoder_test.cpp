// The key decoder: byte strings as a terminal or a test's key file sends
// them, and the classic keys a program must see for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace console {
namespace {

// Feeds every byte, then the Esc delay's silence, and collects the keys.
std::vector<Key> decode(std::string_view bytes) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    // One byte can complete two keys, so this loops until the decoder has none left: in "\xc3("
    // the parenthesis releases both '?' and '('.
    auto drain = [&] {
        while (auto k = decoder.next()) keys.push_back(*k);
    };
    for (char c : bytes) {
        decoder.feed(static_cast<std::uint8_t>(c));
        drain();
    }
    // Stands for the silence after the last byte. A lone Esc becomes a key here, and an unfinished
    // sequence is settled one way or the other.
    decoder.timeout();
    drain();
    return keys;
}

struct Case {
    const char* what;
    // A std::string rather than a C string, so that a case can hold a NUL byte by giving its
    // length.
    std::string bytes;
    std::vector<Key> keys;
};

// Both helpers take an int so that the tables can use character literals and plain numbers; the
// cast keeps the low eight bits.
Key ch(int c) { return charKey(static_cast<std::uint8_t>(c)); }
Key ext(int scan) { return extKey(static_cast<std::uint8_t>(scan)); }

void expectAll(const std::vector<Case>& cases) {
    // EXPECT lets the remaining cases run after a failure, and the label tells which one failed.
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

// An LF directly after a CR belongs to the same line end and adds no key, while a repeated CR or
// LF counts each time.
TEST(KeyDecoder, ControlBytesAreTheOldKeyboardsCharacters) {
    expectAll({
        {"letter", "a", {ch('a')}},
        {"CR is Enter", "\r", {ch(13)}},
        {"LF is Enter", "\n", {ch(13)}},
        {"CR LF is one line end", "\r\n", {ch(13)}},
        {"two LF are two Enters", "\n\n", {ch(13), ch(13)}},
        {"two CR are two Enters", "\r\r", {ch(13), ch(13)}},
        {"DEL is Backspace", "\x7f", {ch(8)}},
        {"BS is Backspace", "\b", {ch(8)}},
        {"Tab", "\t", {ch(9)}},
        {"Ctrl-L", "\x0c", {ch(12)}},
        {"NUL is no key", std::string("a\0b", 3), {ch('a'), ch('b')}},
    });
}

// Esc and a following byte merge into one extended key when that byte has an Alt scan code;
// otherwise, as with Enter or space, they stay two keys. That is why silence after "Esc [" gives
// two characters but silence after "Esc O" gives Alt-O. A NUL between Esc and O ends the pairing
// without being a key itself. Literals such as "\x1b" "e" are split because e is a hex digit.
TEST(KeyDecoder, EscAloneNeedsTheDelayAndEscThenAKeyIsAlt) {
    expectAll({
        {"lone Esc at the delay", "\x1b", {ch(27)}},
        {"Esc Esc", "\x1b\x1b", {ch(27), ch(27)}},
        {"Esc NUL letter keeps them apart", std::string("\x1b\0O", 3), {ch(27), ch('O')}},
        {"Esc Enter", "\x1b\r", {ch(27), ch(13)}},
        {"Esc space", "\x1b ", {ch(27), ch(' ')}},
        {"Alt-E", "\x1b" "e", {ext(18)}},
        {"Alt-E upper case", "\x1b" "E", {ext(18)}},
        {"Alt-Q", "\x1bq", {ext(16)}},
        {"Alt-P", "\x1bp", {ext(25)}},
        {"Alt-A", "\x1b" "a", {ext(30)}},
        {"Alt-L", "\x1bl", {ext(38)}},
        {"Alt-Z", "\x1bz", {ext(44)}},
        {"Alt-M", "\x1bm", {ext(50)}},
        {"Alt-1", "\x1b" "1", {ext(120)}},
        {"Alt-0", "\x1b" "0", {ext(129)}},
        {"Alt-=", "\x1b=", {ext(131)}},
        {"Alt-Backspace", "\x1b\x7f", {ext(14)}},
        {"Esc [ then silence", "\x1b[", {ch(27), ch('[')}},
        {"Esc O then silence is Alt-O", "\x1bO", {ext(24)}},
    });
}

// The number after the semicolon is 1 plus a bit set: Shift 1, Alt 2, Ctrl 4, Meta 8. F1 to F10
// are scan codes 59 to 68, and a modifier moves the whole block: Shift by 25, Ctrl by 35, Alt by
// 45. So "[17;2~" is F6, 64, with Shift: 64 + 25 = 89. F11 and F12 lie outside the block at 133
// and 134.
TEST(KeyDecoder, FunctionKeysInEveryFormAndWithModifiers) {
    expectAll({
        {"F1 SS3", "\x1bOP", {ext(59)}},
        {"F4 SS3", "\x1bOS", {ext(62)}},
        {"F1 tilde", "\x1b[11~", {ext(59)}},
        {"F5", "\x1b[15~", {ext(63)}},
        {"F6", "\x1b[17~", {ext(64)}},
        {"F10", "\x1b[21~", {ext(68)}},
        {"F11", "\x1b[23~", {ext(133)}},
        {"F12", "\x1b[24~", {ext(134)}},
        {"F1 Linux console", "\x1b[[A", {ext(59)}},
        {"F5 Linux console", "\x1b[[E", {ext(63)}},
        {"Shift-F1", "\x1b[1;2P", {ext(84)}},
        {"Shift-F6", "\x1b[17;2~", {ext(89)}},
        {"Shift-F10", "\x1b[21;2~", {ext(93)}},
        {"Ctrl-F1", "\x1b[1;5P", {ext(94)}},
        {"Ctrl-F5", "\x1b[15;5~", {ext(98)}},
        {"Alt-F1", "\x1bO3P", {ext(104)}},
        {"Alt-F3", "\x1b[13;3~", {ext(106)}},
        {"Alt-F10", "\x1b[21;3~", {ext(113)}},
        {"Meta counts as Alt", "\x1b[13;9~", {ext(106)}},
        {"rxvt Shift-F6", "\x1b[29~", {ext(89)}},
    });
}

// Several spellings of a key meet in one scan code. Ctrl selects a different code, as Left goes
// from 75 to 115, but Shift-Up keeps the code of Up.
TEST(KeyDecoder, CursorAndEditingKeys) {
    expectAll({
        {"Up", "\x1b[A", {ext(72)}},
        {"Down", "\x1b[B", {ext(80)}},
        {"Right", "\x1b[C", {ext(77)}},
        {"Left", "\x1b[D", {ext(75)}},
        {"Up application mode", "\x1bOA", {ext(72)}},
        {"Home", "\x1b[H", {ext(71)}},
        {"End", "\x1b[F", {ext(79)}},
        {"Home 1~", "\x1b[1~", {ext(71)}},
        {"Home 7~", "\x1b[7~", {ext(71)}},
        {"End 4~", "\x1b[4~", {ext(79)}},
        {"End 8~", "\x1b[8~", {ext(79)}},
        {"Ins", "\x1b[2~", {ext(82)}},
        {"Del", "\x1b[3~", {ext(83)}},
        {"PgUp", "\x1b[5~", {ext(73)}},
        {"PgDn", "\x1b[6~", {ext(81)}},
        {"Ctrl-Left", "\x1b[1;5D", {ext(115)}},
        {"Ctrl-Right", "\x1b[1;5C", {ext(116)}},
        {"Ctrl-Home", "\x1b[1;5H", {ext(119)}},
        {"Ctrl-End", "\x1b[1;5F", {ext(117)}},
        {"Ctrl-PgUp", "\x1b[5;5~", {ext(132)}},
        {"Ctrl-PgDn", "\x1b[6;5~", {ext(118)}},
        {"Shift-Up is Up", "\x1b[1;2A", {ext(72)}},
        {"Shift-Tab", "\x1b[Z", {ext(15)}},
        {"rxvt Ctrl-Left", "\x1bOd", {ext(115)}},
        {"rxvt Ctrl-PgUp", "\x1b[5^", {ext(132)}},
        {"keypad Enter", "\x1bOM", {ch(13)}},
        {"keys in a row", "a\x1b[Ab", {ch('a'), ext(72), ch('b')}},
    });
}

// Bytes that form valid UTF-8 become one character, or '?' when it lies above 255. Bytes that do
// not are read one by one as code page 850: the cut-off E2 82 gives D4 and E9. A code page
// character that Latin-1 lacks also becomes '?', as C3 does before the parenthesis.
TEST(KeyDecoder, TextIsLatin1FromUtf8OrCodePage850) {
    expectAll({
        {"UTF-8 e acute", "\xc3\xa9", {ch(0xE9)}},
        {"UTF-8 above 255", "\xe2\x82\xac", {ch('?')}},
        {"UTF-8 four bytes", "\xf0\x9f\x98\x80", {ch('?')}},
        {"CP850 e acute", "\x82", {ch(0xE9)}},
        {"CP850 E acute", "\x90", {ch(0xC9)}},
        {"truncated sequence then ASCII", "\xc3(", {ch('?'), ch('(')}},
        {"truncated at the end", "\xe2\x82", {ch(0xD4), ch(0xE9)}},
        {"overlong form", "\xc0\xaf", {ch('?'), ch(0xBB)}},
        {"surrogate", "\xed\xa0\x80", {ch(0xDD), ch(0xE1), ch(0xC7)}},
        {"Esc then UTF-8", "\x1b\xc3\xa9", {ch(27), ch(0xE9)}},
    });
}

// A CR inside a paste is still an Enter key, so a program must watch the two markers to tell
// pasted line ends from typed ones.
TEST(KeyDecoder, BracketedPasteMarksTheTextBetween) {
    expectAll({
        {"a paste", "\x1b[200~a\rb\x1b[201~", {ext(keys::kPasteStart), ch('a'), ch(13), ch('b'), ext(keys::kPasteEnd)}},
        {"an empty paste", "\x1b[200~\x1b[201~", {ext(keys::kPasteStart), ext(keys::kPasteEnd)}},
    });
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    // Too long to be kept as parameters, yet it must be swallowed up to its final '~' so that no
    // digits leak out as keys; y shows where normal decoding resumes.
    const std::string longParameters = "\x1b[" + std::string(100, '1') + "~y";
    // A sequence is dropped through its final byte. A control byte or an Esc that cuts it short is
    // not part of it: \x03 remains a key, and the second Esc starts a sequence of its own.
    expectAll({
        {"unknown tilde number", "\x1b[99~x", {ch('x')}},
        {"terminal answer", "\x1b[?1;2c", {}},
        {"bad modifier", "\x1b[1;99A", {}},
        {"too many parameters", "\x1b[1;5;5A", {}},
        {"unknown final", "\x1b[1;5X", {}},
        {"unknown Linux console final", "\x1b[[Z" "q", {ch('q')}},
        {"overlong sequence", longParameters, {ch('y')}},
        {"cut by a control byte", "\x1b[1\x03", {ch(3)}},
        {"cut by Esc", "\x1b[1\x1b[B", {ext(80)}},
        {"unfinished at the end", "\x1b[1;5", {}},
    });
}

TEST(KeyDecoder, ReportsModifiersBesideTheScanCode) {
    KeyDecoder d;
    // All three keys are queued before the first is taken. The modifiers must therefore belong to
    // the key that next() returned last, not to the one decoded last.
    for (char c : std::string("\x1b[2;2~\x1b[2~\x1b" "e")) d.feed(static_cast<std::uint8_t>(c));
    EXPECT_EQ(d.next(), ext(82));
    EXPECT_EQ(d.lastModifiers(), modifiers::kShift);
    EXPECT_EQ(d.next(), ext(82));
    EXPECT_EQ(d.lastModifiers(), 0);
    EXPECT_EQ(d.next(), ext(18));
    EXPECT_EQ(d.lastModifiers(), modifiers::kAlt);
}

TEST(KeyDecoder, SaysWhenItWaitsForTheRestOfASequence) {
    KeyDecoder d;
    d.feed(0x1b);
    // A pending Esc is reported as waiting while next() has nothing to give; a caller can tell
    // this from plain idleness.
    EXPECT_TRUE(d.waitingForMore());
    EXPECT_EQ(d.next(), std::nullopt);
    d.feed('[');
    d.feed('A');
    // A finished sequence no longer waits, even though its key has not been collected yet.
    EXPECT_FALSE(d.waitingForMore());
    EXPECT_EQ(d.next(), ext(72));
    d.feed(0xc3);
    // The lead byte of a UTF-8 character waits for its continuation just as Esc does.
    EXPECT_TRUE(d.waitingForMore());
    d.feed(0xa9);
    EXPECT_EQ(d.next(), ch(0xE9));
}

TEST(KeyDecoder, AltLetterScanFollowsTheKeyboardRows) {
    const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    // The codes run without gaps inside each row: 16 to 25 from Q, 30 to 38 from A, 44 to 50 from
    // Z.
    const int scans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                         33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(altLetterScan(letters[i]), scans[i]) << letters[i];
        // Adding 32 turns an ASCII capital into its small letter, Q (81) into q (113).
        EXPECT_EQ(altLetterScan(static_cast<char>(letters[i] + 32)), scans[i]) << letters[i];
    }
    // Zero means "not a letter"; the Alt codes of the digits are not found through this function.
    EXPECT_EQ(altLetterScan('1'), 0);
}

}  // namespace
}  // namespace console
