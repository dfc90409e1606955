// Keys from a file descriptor: bytes read one at a time with read(2), the
// Esc delay measured with poll(2), decoded by the KeyDecoder.
//
// Reading one byte per system call is what lets a child started by the
// program get every key that follows: nothing is read ahead and kept. A
// second descriptor can wake the wait (the interactive backend's resize
// signal writes into a pipe).
//
// In a program that catches stop requests (console/stop_request.h), the keys
// Ctrl-C and Ctrl-\ are such a request, and every read answers nothing while
// one is pending, so that a wait for Enter or for an answer ends at once.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "console/keys.h"

namespace console::detail {

class KeyReader {
public:
    explicit KeyReader(int fd) : fd_(fd) {}

    // When `fd` becomes readable during a wait, it is drained and `onWake` runs.
    void setWake(int fd, std::function<void()> onWake);

    // The next key: waiting for it when `block`, else only for what is
    // already there (and the Esc delay of an open sequence). nullopt at the
    // end of the input, when nothing is waiting, or while a stop is pending.
    std::optional<Key> read(bool block);
    // Reads what has been typed without waiting, so that a stop key is seen
    // while the program computes; the other keys are kept, in order, for
    // the reads that follow.
    void lookForStopKeys();
    // Throws away what has been typed and not read yet (keys typed where
    // nobody could see what they would do); true when Ctrl-C was among
    // them (a stop key, in a program that catches stops, is requested).
    bool dropTypedKeys();
    // Whether read or lookForStopKeys has requested a stop for a key since
    // the last time this was asked.
    bool takeStopKeySeen() { return std::exchange(stopKeySeen_, false); }
    std::uint8_t lastModifiers() const { return decoder_.lastModifiers(); }
    const MouseReport& lastMouse() const { return decoder_.lastMouse(); }
    bool ended() const { return ended_; }

private:
    enum class Wait { Byte, Timeout, End, Woken, Interrupted, Stopped };
    Wait waitForByte(int timeoutMs, std::uint8_t& byte);
    std::optional<Key> decode(bool block);
    // True when `key` is a stop key, which is then requested.
    static bool isStopKey(const Key& key);

    int fd_;
    int wakeFd_ = -1;
    std::function<void()> onWake_;
    KeyDecoder decoder_;
    std::deque<Key> typedAhead_;  // read by lookForStopKeys, not yet asked for
    bool stopKeySeen_ = false;
    bool ended_ = false;
};

}  // namespace console::detail
