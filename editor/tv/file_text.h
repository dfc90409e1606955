// Text files as the editor reads and writes them.
//
// Files are UTF-8 outside and internal text (Latin-1) inside. A file that
// is not valid UTF-8 is read as code page 850, the encoding of sources
// saved on the old system, and a character that internal text cannot hold
// becomes '?'; the editor is told both, so the user can be warned before
// a save writes the file differently. CR LF line ends are read as LF and
// written back as CR LF, so a file keeps the line ends it had.
#pragma once

#include <string>
#include <string_view>

namespace tv {

enum class FileEncoding : std::uint8_t { Utf8, Cp850, Lossy };

struct DecodedFile {
    std::string text;  // internal text, LF line ends
    bool crlf = false;
    FileEncoding encoding = FileEncoding::Utf8;
};

DecodedFile decodeFileText(std::string_view bytes);

// Appends the outside form of `internal` (UTF-8; LF as CR LF when `crlf`).
void encodeFileText(std::string& out, std::string_view internal, bool crlf);

}  // namespace tv
