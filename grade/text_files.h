// The texts grading takes from files it did not write: the first part of a
// listing or an output, and any name made fit to be shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grade {

// The first `maxBytes` of a regular file (a FIFO or a device is never
// waited on). false when it cannot be read; `cut` says whether more
// followed.
bool readHead(const std::string& path, std::size_t maxBytes, std::string& out, bool& cut);

// Copies the first `maxBytes` of a file; false when it cannot.
bool copyHead(const std::string& from, const std::string& to, std::size_t maxBytes);

// Bytes as valid UTF-8: valid UTF-8 as it is, any other byte read as a code
// page 850 character, as the passes read sources.
std::string validUtf8(std::string_view bytes);

}  // namespace grade
