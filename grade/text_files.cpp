// Bounded reads and copies, and names made valid UTF-8.
#include "grade/text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "console/encoding.h"
#include "console/files.h"
#include "console/utf8.h"

namespace grade {

namespace {

// A descriptor closed when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool readHead(const std::string& path, std::size_t maxBytes, std::string& out, bool& cut) {
    struct stat st {};
    const Descriptor in{console::openForReading(path, &st)};
    if (in.fd < 0) return false;
    // One byte more than wanted is asked for, to tell a file that ends at the limit from one that
    // goes on. With maxBytes 100, a file of 40 bytes gets a buffer of 41 and the second read
    // returns 0; one of 250 fills 101 and is cut to 100.
    out.assign(std::min(maxBytes, static_cast<std::size_t>(st.st_size)) + 1, '\0');
    std::size_t got = 0;
    while (got <= maxBytes) {
        // The file may have grown since its size was taken. got is at most maxBytes here, so the
        // buffer does grow and read is not given a length of 0, whose result would look like the
        // end.
        if (got == out.size()) out.resize(std::min(maxBytes + 1, 2 * out.size()));
        const ssize_t n = read(in.fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    cut = got > maxBytes;
    out.resize(cut ? maxBytes : got);
    return true;
}

bool copyHead(const std::string& from, const std::string& to, std::size_t maxBytes) {
    std::string head;
    bool cut = false;
    // A cut copy still counts as a success; when the read fails, the destination is not touched.
    return readHead(from, maxBytes, head, cut) && console::writeWholeFile(to, head);
}

std::string validUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const int length = console::utf8::sequenceLength(lead);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        for (int k = 1; valid && k < length; ++k)
            valid = console::utf8::continuationAllowed(lead, k, static_cast<std::uint8_t>(bytes[i + k]));
        if (valid && (length > 1 || lead >= 0x20 || lead == '\t' || lead == '\n')) {
            out.append(bytes.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else {
            // Control bytes too: a name must not carry a terminal sequence.
            console::appendUtf8(out, lead < 0x20 ? U'?' : static_cast<char32_t>(console::cp850ToLatin1(lead)));
            // Only one byte is passed, so those after it are tried afresh: in C3 41 the C3 is
            // converted alone and the A is kept.
            ++i;
        }
    }
    return out;
}

}  // namespace grade
