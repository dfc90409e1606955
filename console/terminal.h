// The terminal a program runs on: one per process, opened by `Terminal::open`.
//
// Interactive mode (standard input and output are terminals) draws the
// virtual screen with ncurses; headless mode (otherwise) keeps it in memory,
// reads keys from standard input byte by byte and, when the program ends,
// writes the screen to the file named by KELMAR_SCREEN. Both restore what
// they changed on every way out, signals included.
//
// A program started by another one draws over its parent's screen: when
// KELMAR_HANDOFF names a file holding a screen image (Screen::serialize), the
// child starts from that image and writes its own final image back there
// (only when the file held a valid image: a stray variable overwrites
// nothing). suspendForChild() writes such a file and sets KELMAR_HANDOFF in
// this process's environment, so the child inherits it whichever way it is
// started; resumeAfterChild() puts the variable back as it was.
//
// A signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) restores the real terminal
// with async-signal-safe calls only (the saved terminal modes and the
// terminal's own reset strings, prepared when it was opened), then ends the
// process with the signal's default action; the screen dump and the hand-off
// image are written only on a normal end. The passes catch those signals as
// requests to stop cleanly instead (console/stop_request.h); for them only a
// request left unheeded ends the process that way.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keys.h"
#include "screen.h"

namespace console {

enum class TerminalMode { Interactive, Headless };

class Terminal {
public:
    // Opens the terminal of this process (chooses the mode, loads a handed
    // over screen). Later calls return the same terminal.
    static Terminal& open();
    // The open terminal, or nullptr before open().
    static Terminal* current();
    // Batch use (--batch): headless even on a terminal, and nothing waits
    // for Enter. Before open().
    static void setBatchMode();
    static bool batchMode();

    virtual ~Terminal() = default;
    virtual TerminalMode mode() const = 0;

    Screen& screen() { return screen_; }

    // Shows the screen now (interactive); nothing headless.
    virtual void present() = 0;
    // Shows the screen if it changed and the last update is older than a few
    // tens of milliseconds: cheap enough to call on every line of a pass.
    virtual void presentLazily() = 0;

    // Blocks for the next key (showing the screen first). nullopt when the
    // input has ended (headless) or cannot be read.
    virtual std::optional<Key> readKey() = 0;
    // A key without blocking, if one is waiting.
    virtual std::optional<Key> pollKey() = 0;
    // While a pass computes: reads what a person has typed so that Ctrl-C
    // and Ctrl-\ stop it (console/stop_request.h); other keys are kept for
    // the reads that follow. Headless, keys are a script that may belong to
    // the program that started this one, and SIGINT is the way to stop:
    // nothing is read.
    virtual void lookForStopKeys() {}

    // Waits for Enter, ignoring every other key; returns at the end of input
    // and when a stop is requested, and at once in batch mode.
    void waitForEnter();

    // modifiers:: bits held with the key readKey or pollKey returned last
    // (Shift-Ins against Ins, for instance), as far as the terminal said.
    std::uint8_t keyModifiers() const { return keyModifiers_; }

    // Asks the terminal for mouse reports (xterm's buttons, drags and SGR
    // forms): they then come as extKey(keys::kMouse), described by
    // lastMouse(). Reporting stops on every way out and while a child runs.
    virtual void enableMouse(bool on) { (void)on; }
    // The report of the last extKey(keys::kMouse) read, in the screen's cells.
    MouseReport lastMouse() const { return lastMouse_; }
    // Asks the terminal to mark pasted text (bracketed paste): it comes
    // between extKey(keys::kPasteStart) and extKey(keys::kPasteEnd). Off on
    // every way out and while a child runs, like the mouse.
    virtual void enablePaste(bool on) { (void)on; }
    // The screen takes the whole terminal (at least 80 x 25) and follows its
    // resizes, each told by extKey(keys::kResize); otherwise the 80 x 25
    // screen stands centred in a larger terminal. Headless, the screen stays
    // 80 x 25.
    virtual void followTerminalSize() {}

    // Ends the terminal: restores the real terminal (interactive), writes the
    // screen dump (KELMAR_SCREEN, in both modes) and hands the screen back.
    // Idempotent; also run at exit. After it no key is read and nothing is
    // drawn.
    static void close();

    // Lets a child program use the real terminal: writes the hand-off image,
    // suspends drawing. resumeAfterChild() takes the image the child left
    // and redraws everything.
    virtual std::string suspendForChild() = 0;  // the hand-off file path ("" if none could be made)
    virtual void resumeAfterChild() = 0;

protected:
    Terminal() = default;
    // Gives the real terminal back; called once, by close().
    virtual void shutDown() {}

    Screen screen_;
    std::uint8_t keyModifiers_ = 0;
    MouseReport lastMouse_;
};

// The bytes that start and stop mouse reporting, and bracketed paste.
inline constexpr const char* kMouseOnBytes = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
inline constexpr const char* kMouseOffBytes = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
inline constexpr const char* kPasteOnBytes = "\x1b[?2004h";
inline constexpr const char* kPasteOffBytes = "\x1b[?2004l";

}  // namespace console
