// Fuzz target: the key decoder, from terminal bytes to the classic keys.
//
// The input is what the terminal sends, so the key files of the tests are
// seeds as they stand, with one escape: the byte FF followed by anything
// but FF is the Esc delay passing there (FF FF is the byte FF itself). So
// every split of a sequence by the delay is reached. No byte makes more
// than one key, no key is the null key, a mouse report names a cell and
// real buttons, and nothing stays open once the delay has passed.
#include <cstdint>
#include <string>

#include "console/keys.h"
#include "fuzz_support.h"

namespace {

constexpr std::uint8_t kDelayMark = 0xFF;

// A mouse report names a cell (from 1) and only the buttons there are.
void checkMouse(const console::MouseReport& m) {
    constexpr std::uint8_t kButtons = console::mouse::kLeft | console::mouse::kRight | console::mouse::kMiddle;
    if (m.col < 1 || m.row < 1) fuzz::fault("a mouse report outside the screen's numbering");
    if ((m.buttons & ~kButtons) != 0) fuzz::fault("a mouse report with a button that does not exist");
    if (m.pressed && m.buttons == 0) fuzz::fault("a mouse press without a button");
}

class DecoderRun {
public:
    void feed(std::uint8_t byte) {
        decoder_.feed(byte);
        ++fed_;
        drain();
    }
    void delayPasses() {
        decoder_.timeout();
        if (decoder_.waitingForMore()) fuzz::fault("a sequence stays open after the Esc delay");
        drain();
    }

private:
    void drain() {
        while (const auto key = decoder_.next()) {
            if (key->ch == 0 && key->scan == 0) fuzz::fault("the decoder made the null key");
            if (*key == console::extKey(console::keys::kMouse)) checkMouse(decoder_.lastMouse());
            ++keys_;
        }
        if (keys_ > fed_) fuzz::fault(std::to_string(fed_) + " bytes made " + std::to_string(keys_) + " keys");
    }

    console::KeyDecoder decoder_;
    std::size_t fed_ = 0, keys_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DecoderRun run;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != kDelayMark) {
            run.feed(data[i]);
        } else if (i + 1 < size && data[i + 1] == kDelayMark) {
            run.feed(kDelayMark);
            ++i;
        } else {
            run.delayPasses();
        }
    }
    run.delayPasses();
    return 0;
}
