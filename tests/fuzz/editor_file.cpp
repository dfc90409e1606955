// Fuzz target: the editor's reading of a file and its writing back.
//
// The input is a file as the editor opens it. Reading never grows the text
// and says truly whether the file was UTF-8; a UTF-8 file whose line ends
// are all of one kind is written back byte for byte, so opening and saving
// a file changes nothing; and any text the editor holds survives being
// saved and opened again.
#include <cstdint>
#include <string>

#include "editor/tv/file_text.h"
#include "fuzz_support.h"

namespace {

// UTF-8 whose every character is Latin-1: lead bytes C2 and C3 only.
bool latin1Utf8(std::string_view bytes) {
    if (!fuzz::isValidUtf8(bytes)) return false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0xC4) return false;
    return true;
}

// Every LF after a CR, or none: the line ends the writer reproduces.
bool uniformLineEnds(std::string_view bytes, bool crlf) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i > 0 && bytes[i - 1] == '\r') != crlf) return false;
    return true;
}

void checkReading(std::string_view bytes) {
    const tv::DecodedFile file = tv::decodeFileText(bytes);
    if (file.text.size() > bytes.size()) fuzz::fault("reading grew the text");
    if ((file.encoding == tv::FileEncoding::Utf8) != latin1Utf8(bytes))
        fuzz::fault("the file is told UTF-8 when it is not, or the other way");
    std::string written;
    tv::encodeFileText(written, file.text, file.crlf);
    if (!fuzz::isValidUtf8(written)) fuzz::fault("the editor writes invalid UTF-8");
    if (file.encoding == tv::FileEncoding::Utf8 && uniformLineEnds(bytes, file.crlf) && written != bytes)
        fuzz::fault("a UTF-8 file is not written back as it was read");
}

// The input as the editor's own text; a CR just before a LF would read back
// as a CR LF line end, so such a text is kept apart.
void checkWriting(std::string_view text) {
    if (text.find("\r\n") != std::string_view::npos || (!text.empty() && text.back() == '\r')) return;
    for (bool crlf : {false, true}) {
        std::string written;
        tv::encodeFileText(written, text, crlf);
        const tv::DecodedFile back = tv::decodeFileText(written);
        if (back.text != text) fuzz::fault("a text does not survive saving and opening");
        if (back.encoding != tv::FileEncoding::Utf8) fuzz::fault("a saved file is not read as UTF-8");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkReading(bytes);
    checkWriting(bytes);
    return 0;
}
