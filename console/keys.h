// Keys as the programs see them: the classic codes of the old keyboard.
//
// A key is either a character (`ch` != 0) or an extended key: `ch` == 0 and a
// scan code (F1 59, Alt-E 18, Up 72 ...). Terminal escape sequences are turned
// into these codes by one decoder (KeyDecoder), shared by the interactive and
// the headless backend, so both deliver the same keys for the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

namespace console {

struct Key {
    std::uint8_t ch = 0;    // the character, or 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key
    bool extended() const { return ch == 0; }
    bool operator==(const Key&) const = default;
};

constexpr Key charKey(std::uint8_t c) { return Key{c, 0}; }
constexpr Key extKey(std::uint8_t scan) { return Key{0, scan}; }

// Named codes; the character codes that matter and the scan codes in use.
namespace keys {
constexpr std::uint8_t kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
constexpr std::uint8_t kF1 = 59, kF10 = 68;            // F1..F10 are 59..68
constexpr std::uint8_t kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104;  // each a run of ten
constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
constexpr std::uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
constexpr std::uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117;
constexpr std::uint8_t kCtrlPgDn = 118, kCtrlHome = 119, kCtrlPgUp = 132;
constexpr std::uint8_t kCtrlUp = 141, kCtrlDown = 145;
constexpr std::uint8_t kShiftTab = 15;
// Not a key: a mouse report is waiting (KeyDecoder::lastMouse, Terminal::lastMouse).
constexpr std::uint8_t kMouse = 255;
// Not a key: Ctrl-C typed while the terminal is too small to show the
// screen; the program is asked to quit as it quits cleanly.
constexpr std::uint8_t kQuitRequest = 254;
// Not a key: the screen took a new size (Terminal::followTerminalSize).
constexpr std::uint8_t kResize = 253;
// Not keys: the start and the end of a block pasted into the terminal
// (bracketed paste, Terminal::enablePaste); the keys between are its text.
constexpr std::uint8_t kPasteStart = 252, kPasteEnd = 251;
}  // namespace keys

// The scan code of Alt with a letter (Alt-A 30 ... Alt-Z 44 ...), or 0.
std::uint8_t altLetterScan(char letter);

// Shift, Alt and Ctrl as the terminal reported them with a key. The old
// keyboard told Shift-Ins from Ins only by its shift state, which the scan
// code does not carry; a program that needs it asks KeyDecoder or Terminal.
namespace modifiers {
constexpr std::uint8_t kShift = 1, kAlt = 2, kCtrl = 4;
}

// One report of the mouse in xterm's SGR form (ESC [ < b ; x ; y M, or m
// for a release); a turn of the wheel is a report of its own.
struct MouseReport {
    std::uint8_t buttons = 0;  // mouse:: bits: the button pressed or released, held while moving
    bool pressed = false;      // a press or a move with a button held (false: a release)
    bool motion = false;       // a move rather than a press
    int col = 1, row = 1;      // where, from 1 like the screen
    int wheel = 0;             // a turn of the wheel: -1 up, +1 down (no button then)
    bool operator==(const MouseReport&) const = default;
};
namespace mouse {
constexpr std::uint8_t kLeft = 1, kRight = 2, kMiddle = 4;
}

// Turns a byte stream into keys. Bytes are fed one at a time; a key comes out
// as soon as it is known. An Esc waits for what follows it: the caller calls
// `timeout()` when no byte came within the Esc delay, which makes a pending
// lone Esc the Esc key (Esc then one byte: what that pair means, so Esc O is
// Alt-O; a longer unfinished sequence is dropped, and an unfinished UTF-8
// character becomes its bytes read as code page 850).
//
// Bytes: CR, and LF (a LF right after a CR belongs to the same line end),
// are Enter 13; BS and DEL are Backspace 8; other control bytes are keys of
// their own code; NUL is no key but ends a pending Esc, so that input
// prepared in a file can say "Esc, then the letter O" as ESC NUL O. UTF-8
// is one Latin-1 character ('?' above 255); a byte that is not valid UTF-8
// is one code page 850 character. Escape sequences (CSI and SS3 forms of
// xterm and its relatives, with modifiers, rxvt and the Linux console) are
// the classic scan codes; an unknown sequence is dropped whole. A mouse
// report is the key extKey(keys::kMouse), its content given by lastMouse().
class KeyDecoder {
public:
    // Feeds one byte; the keys it completes are then handed out by next().
    void feed(std::uint8_t byte);
    void timeout();
    // An Esc sequence or a UTF-8 character is open: the caller waits the Esc
    // delay for its next byte and calls timeout() if none comes.
    bool waitingForMore() const { return pendingLen_ > 0; }

    std::optional<Key> next();  // the next decoded key, if any
    // modifiers:: bits held with the key the last next() returned.
    std::uint8_t lastModifiers() const { return lastModifiers_; }
    // The report of the last extKey(keys::kMouse) that next() returned.
    const MouseReport& lastMouse() const { return lastMouse_; }

private:
    struct Decoded {
        Key key;
        std::uint8_t modifiers = 0;
        MouseReport mouse;
    };
    static constexpr std::size_t kMaxPending = 32;

    void feedFresh(std::uint8_t byte);
    void feedEscape(std::uint8_t byte);
    void feedSequence(std::uint8_t byte);
    void feedUtf8(std::uint8_t byte);
    void finishSequence();
    void flushUtf8AsCp850();
    void emit(Key key, std::uint8_t modifiers = 0);
    void emitMouse(std::string_view params, std::uint8_t final);
    void clearPending() { pendingLen_ = 0; overflow_ = false; }

    std::array<std::uint8_t, kMaxPending> pending_{};  // bytes of the open sequence
    std::size_t pendingLen_ = 0;
    bool overflow_ = false;   // the open sequence grew too long: it will be dropped
    bool afterCr_ = false;    // the last byte was a CR (a LF now is the same line end)
    std::deque<Decoded> out_;
    std::uint8_t lastModifiers_ = 0;
    MouseReport lastMouse_;
};

// Milliseconds an Esc waits for the byte that would make it a sequence.
constexpr int kEscDelayMs = 50;

}  // namespace console
