// A file written straight through, each piece as it comes: for a writer
// that is off the run's thread already and writes large pieces (the
// record's blocks), where OutputFile's buffer and thread would only add a
// copy and a wait at the end.
#pragma once

#include <string>
#include <string_view>

#include "interp/output_file.h"

namespace interp {

class DirectFile {
public:
    DirectFile() = default;
    ~DirectFile();  // closes quietly: a failure there can no longer be reported
    DirectFile(const DirectFile&) = delete;
    DirectFile& operator=(const DirectFile&) = delete;

    // Creates (truncates) the file; false with errno set when it cannot.
    bool create(const std::string& path);
    // Throws OutputFailure when the bytes cannot all be written.
    void append(std::string_view bytes);
    // Throws OutputFailure when the close fails.
    void close();

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace interp
