// The kept files are a fixed table that a signal handler may read at any
// moment: a slot's path is written before the slot is marked used, and the
// mark is taken off before the slot is used again.
#include "console/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace console::detail {

namespace {

struct Slot {
    char path[4096];
    volatile sig_atomic_t used;
};
// A program keeps two such files at a time (one child at a time).
Slot gSlots[8];

// A path too long for the table, or a full table, is left to its owner.
void keepForRemoval(const std::string& path) {
    if (path.size() >= sizeof gSlots[0].path) return;
    for (Slot& slot : gSlots) {
        if (slot.used) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slot.used = 1;
        return;
    }
}

void keepNoLonger(const std::string& path) {
    for (Slot& slot : gSlots) {
        if (slot.used && path == slot.path) {
            slot.used = 0;
            std::atomic_signal_fence(std::memory_order_seq_cst);
        }
    }
}

}  // namespace

std::string createKeptFile(const std::string& pattern) {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/" + pattern;
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return {};
    ::close(fd);
    keepForRemoval(path);
    return path;
}

void removeKeptFile(const std::string& path) {
    keepNoLonger(path);
    ::unlink(path.c_str());
}

void removeKeptFiles() {
    for (Slot& slot : gSlots) {
        if (!slot.used) continue;
        slot.used = 0;
        ::unlink(slot.path);
    }
}

}  // namespace console::detail
