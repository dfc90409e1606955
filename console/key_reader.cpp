// The wait for keys shared by both backends: block, or poll, for one byte at
// a time, with the Esc delay when the decoder has a sequence open.
#include "console/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/stop_request.h"

namespace console::detail {

namespace {

// Keys flow from waitForByte, which waits on the descriptors, through decode, which feeds decoder_
// until it yields a key, up to the public reads. typedAhead_ holds keys that lookForStopKeys
// decoded early, and read hands those out before decoding more. While stop requests are caught, a
// stop key becomes a request and is never returned as a key.
constexpr std::uint8_t kCtrlC = 3, kCtrlBackslash = 28;

// The keys that ask a pass to stop, as a terminal in raw mode sends them.
constexpr struct {
    std::uint8_t ch;
    const char* cause;
} kStopKeys[] = {{kCtrlC, "Ctrl-C"}, {kCtrlBackslash, "Ctrl-\\"}};

}  // namespace

void KeyReader::setWake(int fd, std::function<void()> onWake) {
    wakeFd_ = fd;
    onWake_ = std::move(onWake);
}

// A match has a side effect: it files the request. When stops are not caught, Ctrl-C is an
// ordinary key.
bool KeyReader::isStopKey(const Key& key) {
    if (!catchingStopRequests()) return false;
    for (const auto& stop : kStopKeys) {
        if (key == charKey(stop.ch)) {
            requestStop(StopRequest::Interrupt, stop.cause);
            return true;
        }
    }
    return false;
}

std::optional<Key> KeyReader::read(bool block) {
    // Tested before the queue, so keys typed ahead stay queued while a stop is pending.
    if (catchingStopRequests() && pendingStop() != StopRequest::None) return std::nullopt;
    if (!typedAhead_.empty()) {
        const Key key = typedAhead_.front();
        typedAhead_.pop_front();
        return key;
    }
    const std::optional<Key> key = decode(block);
    if (key && isStopKey(*key)) {
        stopKeySeen_ = true;
        return std::nullopt;
    }
    return key;
}

void KeyReader::lookForStopKeys() {
    while (const std::optional<Key> key = decode(false)) {
        if (isStopKey(*key)) {
            stopKeySeen_ = true;
            return;
        }
        typedAhead_.push_back(*key);
    }
}

bool KeyReader::dropTypedKeys() {
    bool ctrlC = false;
    typedAhead_.clear();
    while (const std::optional<Key> key = decode(false)) {
        // isStopKey must run first for its side effect; ctrlC can become true only when stops are
        // not being caught.
        if (!isStopKey(*key) && *key == charKey(kCtrlC)) ctrlC = true;
    }
    return ctrlC;
}

std::optional<Key> KeyReader::decode(bool block) {
    for (;;) {
        // One byte or timeout can yield several keys: Esc, '[' and then silence gives Esc and '['.
        // They are handed out before another wait.
        if (auto key = decoder_.next()) return key;
        if (ended_) return std::nullopt;
        const bool open = decoder_.waitingForMore();
        std::uint8_t byte = 0;
        // An open sequence gets the Esc delay even when polling; otherwise -1 waits without limit
        // and 0 returns at once.
        switch (waitForByte(open ? kEscDelayMs : (block ? -1 : 0), byte)) {
            case Wait::Byte:
                decoder_.feed(byte);
                break;
            case Wait::Timeout:
                if (!open) return std::nullopt;
                decoder_.timeout();
                break;
            case Wait::End:
                // Closes an open sequence, so a lone Esc at the end of input still comes out on
                // the next turn, before ended_ is tested.
                decoder_.timeout();
                ended_ = true;
                break;
            case Wait::Woken:
                if (onWake_) onWake_();
                break;
            case Wait::Interrupted:
                break;
            case Wait::Stopped:
                if (pendingStop() != StopRequest::None) return std::nullopt;
                acknowledgeStop();  // a wake left over from a request already acted on
                break;
        }
    }
}

KeyReader::Wait KeyReader::waitForByte(int timeoutMs, std::uint8_t& byte) {
    pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {fd_, POLLIN, 0};
    // Slot 0 is always fd_, so 0 is free to mean this.
    nfds_t wakeAt = 0, stopAt = 0;  // 0: not watched
    if (wakeFd_ >= 0) {
        wakeAt = count;
        fds[count++] = {wakeFd_, POLLIN, 0};
    }
    if (catchingStopRequests() && stopWakeDescriptor() >= 0) {
        if (pendingStop() != StopRequest::None) return Wait::Stopped;
        stopAt = count;
        fds[count++] = {stopWakeDescriptor(), POLLIN, 0};
    }
    const int n = ::poll(fds, count, timeoutMs);
    if (n < 0) return errno == EINTR ? Wait::Interrupted : Wait::End;
    if (n == 0) return Wait::Timeout;
    // Stop comes before wake and wake before input; a byte waiting on fd_ stays unread for a later
    // call.
    if (stopAt != 0 && (fds[stopAt].revents & POLLIN) != 0) return Wait::Stopped;
    if (wakeAt != 0 && (fds[wakeAt].revents & POLLIN) != 0) {
        char drain[64];
        // Ends only when read returns 0 or fails, so wakeFd_ must be non-blocking or an emptied
        // pipe would hang here.
        while (::read(wakeFd_, drain, sizeof drain) > 0) {
        }
        return Wait::Woken;
    }
    // Also reached on a hang-up without data, where read returns 0 and the result is End.
    const ssize_t got = ::read(fd_, &byte, 1);
    if (got == 1) return Wait::Byte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Wait::Interrupted;
    return Wait::End;
}

}  // namespace console::detail
