// Naming the temporary files of a save and finding those left behind.
#include "editor/tv/save_temporaries.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>

#include "console/files.h"

namespace tv {

namespace {

constexpr std::string_view kMark = ".kelpad-";
// Room in a name for the dot, the mark, a process number and the suffixes.
constexpr std::size_t kNameRoom = 40;

// ".prog.Alg.kelpad-": the start every temporary name of `target` shares.
// A very long name is cut so that the temporary names stay within NAME_MAX.
std::string prefixOf(const std::string& target) {
    std::string base = target.substr(console::directoryPart(target).size());
    if (base.size() > NAME_MAX - kNameRoom) base.resize(NAME_MAX - kNameRoom);
    return "." + base + std::string(kMark);
}

bool processIsGone(pid_t pid) {
    if (pid == ::getpid()) return true;  // this process is not saving the file now: it is asking
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string temporaryPattern(const std::string& target) {
    return console::directoryPart(target) + prefixOf(target) + std::to_string(::getpid()) + "-XXXXXX";
}

bool isLeftoverOf(std::string_view entry, const std::string& target) {
    const std::string prefix = prefixOf(target);
    if (entry.substr(0, prefix.size()) != prefix) return false;
    entry.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    const std::string_view rest(end, static_cast<std::size_t>(entry.data() + entry.size() - end));
    if (ec != std::errc() || pid <= 0 || rest.size() < 2 || rest.front() != '-') return false;
    return processIsGone(pid);
}

void removeLeftovers(const std::string& target) {
    const std::string dir = console::directoryPart(target);
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return;
    while (const dirent* entry = ::readdir(d))
        if (isLeftoverOf(entry->d_name, target)) ::unlinkat(::dirfd(d), entry->d_name, 0);
    ::closedir(d);
}

}  // namespace tv
