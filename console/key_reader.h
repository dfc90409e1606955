// Keys from a file descriptor: bytes read one at a time with read(2), the
// Esc delay measured with poll(2), decoded by the KeyDecoder.
//
// Reading one byte per system call is what lets a child started by the
// program get every key that follows: nothing is read ahead and kept. A
// second descriptor can wake the wait (the interactive backend's resize
// signal writes into a pipe).
#pragma once

#include <functional>
#include <optional>

#include "console/keys.h"

namespace console::detail {

class KeyReader {
public:
    explicit KeyReader(int fd) : fd_(fd) {}

    // When `fd` becomes readable during a wait, it is drained and `onWake` runs.
    void setWake(int fd, std::function<void()> onWake);

    // The next key: waiting for it when `block`, else only for what is
    // already there (and the Esc delay of an open sequence). nullopt at the
    // end of the input, or when nothing is waiting.
    std::optional<Key> read(bool block);
    std::uint8_t lastModifiers() const { return decoder_.lastModifiers(); }
    const MouseReport& lastMouse() const { return decoder_.lastMouse(); }
    bool ended() const { return ended_; }

private:
    enum class Wait { Byte, Timeout, End, Woken, Interrupted };
    Wait waitForByte(int timeoutMs, std::uint8_t& byte);

    int fd_;
    int wakeFd_ = -1;
    std::function<void()> onWake_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

}  // namespace console::detail
