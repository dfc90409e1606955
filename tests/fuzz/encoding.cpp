// Fuzz target: the decoder of outside text (UTF-8, else code page 850) and
// the encoder back to UTF-8.
//
// The input is read both as outside bytes and as internal text. Decoding
// never grows the text, encoding always gives valid UTF-8, and internal
// text survives encoding and decoding unchanged, whatever its bytes.
#include <cstdint>
#include <string>

#include "console/encoding.h"
#include "fuzz_support.h"

namespace {

// Valid UTF-8 whose every code point is Latin-1 reads as those code points,
// so it is written back byte for byte.
bool allLatin1(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0xC4) return false;
    }
    return true;
}

void checkDecoding(std::string_view outside) {
    const std::string internal = console::toInternal(outside);
    if (internal.size() > outside.size()) fuzz::fault("decoding grew the text");
    const std::string written = console::toUtf8(internal);
    if (!fuzz::isValidUtf8(written)) fuzz::fault("encoding gave invalid UTF-8");
    if (fuzz::isValidUtf8(outside) && allLatin1(outside) && written != outside)
        fuzz::fault("Latin-1 text in UTF-8 does not read back as itself");
    std::string appended = "x";
    console::appendInternal(appended, outside);
    if (appended != "x" + internal) fuzz::fault("appendInternal differs from toInternal");
}

void checkInternal(std::string_view internal) {
    const std::string written = console::toUtf8(internal);
    if (!fuzz::isValidUtf8(written)) fuzz::fault("encoding gave invalid UTF-8");
    if (console::toInternal(written) != internal) fuzz::fault("internal text does not survive encoding");
}

// Every four bytes as one code point: the encoder of a single character
// gives valid UTF-8 for any value, '?' for those that are no character.
void checkCodePoints(std::string_view bytes) {
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t cp = 0;
        for (std::size_t k = 0; k < 4; ++k) cp = (cp << 8) | static_cast<unsigned char>(bytes[i + k]);
        std::string out;
        console::appendUtf8(out, cp);
        if (!fuzz::isValidUtf8(out)) fuzz::fault("a code point encoded as invalid UTF-8");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecoding(bytes);
    checkInternal(bytes);
    checkCodePoints(bytes);
    return 0;
}
