// The wait for keys shared by both backends: block, or poll, for one byte at
// a time, with the Esc delay when the decoder has a sequence open.
#include "console/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace console::detail {

void KeyReader::setWake(int fd, std::function<void()> onWake) {
    wakeFd_ = fd;
    onWake_ = std::move(onWake);
}

std::optional<Key> KeyReader::read(bool block) {
    for (;;) {
        if (auto key = decoder_.next()) return key;
        if (ended_) return std::nullopt;
        const bool open = decoder_.waitingForMore();
        std::uint8_t byte = 0;
        switch (waitForByte(open ? kEscDelayMs : (block ? -1 : 0), byte)) {
            case Wait::Byte:
                decoder_.feed(byte);
                break;
            case Wait::Timeout:
                if (!open) return std::nullopt;
                decoder_.timeout();
                break;
            case Wait::End:
                decoder_.timeout();
                ended_ = true;
                break;
            case Wait::Woken:
                if (onWake_) onWake_();
                break;
            case Wait::Interrupted:
                break;
        }
    }
}

KeyReader::Wait KeyReader::waitForByte(int timeoutMs, std::uint8_t& byte) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const int n = ::poll(fds, wakeFd_ >= 0 ? 2 : 1, timeoutMs);
    if (n < 0) return errno == EINTR ? Wait::Interrupted : Wait::End;
    if (n == 0) return Wait::Timeout;
    if (wakeFd_ >= 0 && (fds[1].revents & POLLIN) != 0) {
        char drain[64];
        while (::read(wakeFd_, drain, sizeof drain) > 0) {
        }
        return Wait::Woken;
    }
    const ssize_t got = ::read(fd_, &byte, 1);
    if (got == 1) return Wait::Byte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Wait::Interrupted;
    return Wait::End;
}

}  // namespace console::detail
