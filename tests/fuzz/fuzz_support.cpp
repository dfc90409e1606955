// The shared run environment of the fuzz targets; see fuzz_support.h.
#include "fuzz_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "console/program.h"
#include "console/terminal.h"

namespace fuzz {

namespace {

// Empty until makeWorkDirectory succeeds; freshRun and checkWorkFiles list this directory.
std::filesystem::path gWorkDirectory;

// Runs at exit, so it uses the error_code overloads: an exception leaving an atexit handler would
// end the process. It steps out of the directory before deleting it.
void removeWorkDirectory() {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    if (!gWorkDirectory.empty()) std::filesystem::remove_all(gWorkDirectory, ignored);
}

void makeWorkDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kelfuzz-XXXXXX";
    // mkdtemp replaces the X's inside pattern itself, which afterwards holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) fault("no work directory could be made in " + pattern);
    gWorkDirectory = pattern;
    std::filesystem::current_path(gWorkDirectory);
    std::atexit(removeWorkDirectory);
}

bool matches(std::string_view name, std::string_view pattern) {
    // Only a final '*' is special: "$$$*" accepts "$$$1", and a lone "*" accepts any name.
    if (!pattern.empty() && pattern.back() == '*') return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return name == pattern;
}

bool allowedName(std::string_view name, std::initializer_list<std::string_view> allowed) {
    for (std::string_view pattern : allowed)
        if (matches(name, pattern)) return true;
    return false;
}

// Bytes 80..BF after a lead; the second byte's range rules out overlong
// forms, surrogates and code points past U+10FFFF.
std::size_t validSequenceLength(std::string_view s, std::size_t pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    // Bounds for the second byte only; later bytes use the full range. E0 80 80 fails because E0
    // raises low to A0, which leaves out the overlong forms.
    unsigned char low = 0x80, high = 0xBF;
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
    else if (b0 == 0xE0) length = 3, low = 0xA0;
    else if (b0 == 0xED) length = 3, high = 0x9F;
    else if (b0 >= 0xE1 && b0 <= 0xEF) length = 3;
    else if (b0 == 0xF0) length = 4, low = 0x90;
    else if (b0 == 0xF4) length = 4, high = 0x8F;
    else if (b0 >= 0xF1 && b0 <= 0xF3) length = 4;
    else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (pos + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        if (b < lo || b > hi) return 0;
    }
    return length;
}

}  // namespace

void fault(const std::string& what) {
    std::fprintf(stderr, "==kelfuzz== FAULT: %s\n", what.c_str());
    std::fflush(stderr);
    // abort runs no atexit handlers, so the work directory stays behind after a fault.
    std::abort();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no characters, so a missing file and an empty one look
    // the same to callers.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = validSequenceLength(bytes, pos);
        // Zero marks an invalid sequence; stopping here also keeps the loop from standing still.
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

// libFuzzer reads its flags after LLVMFuzzerInitialize, from the vector
// handed back here.
void absoluteArguments(int* argc, char*** argv) {
    // Static, because the caller goes on using these pointers after the function returns.
    static std::vector<std::string> storage;
    static std::vector<char*> pointers;
    const std::filesystem::path start = std::filesystem::current_path();
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (arg.starts_with("-artifact_prefix=")) artifactPrefix = true;
        // Started in /work, "corpus" becomes "/work/corpus"; the program name, flags and absolute
        // paths stay as given.
        if (i > 0 && !arg.empty() && arg[0] != '-' && arg[0] != '/') arg = (start / arg).string();
        storage.push_back(arg);
    }
    // The prefix is joined directly to the file name, hence the closing slash.
    if (!artifactPrefix) storage.push_back("-artifact_prefix=" + start.string() + "/");
    // Pointers are taken only once storage is complete, since a growing vector moves its strings
    // and would leave earlier pointers dangling.
    for (std::string& arg : storage) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(storage.size());
    *argv = pointers.data();
}

void prepareProcess(int* argc, char*** argv) {
    // Must come before makeWorkDirectory, which changes the current directory that relative
    // arguments are resolved against.
    absoluteArguments(argc, argv);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull < 0 || ::dup2(devNull, STDIN_FILENO) < 0) fault("standard input cannot be /dev/null");
    ::close(devNull);
    ::unsetenv("KELMAR_SCREEN");
    ::unsetenv("KELMAR_HANDOFF");
    makeWorkDirectory();
    console::Terminal::open();
}

void freshRun(std::string_view name, const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(gWorkDirectory))
        std::filesystem::remove(entry.path());
    // The relative name lands in the work directory because prepareProcess made it current.
    std::ofstream out{std::string(name), std::ios::binary};
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) fault("the input file cannot be written");
}

// A pass that returns normally is not checked here, and exceptions other than ProgramStop go
// through to the caller.
void runPass(const std::function<void()>& pass) {
    try {
        pass();
    } catch (const console::ProgramStop& stop) {
        // A pass stops on an error of the source, as a failure; never on
        // a failure of its own files, which are all in the work directory.
        if (stop.exitStatus != console::kStatusFailure)
            fault("the pass stopped with status " + std::to_string(stop.exitStatus) + ": " + stop.message);
        // A missing Erreur.klq reads as "" and so is a fault too.
        if (readFile("Erreur.klq") != "0") fault("a pass ended as a failure without recording it");
    }
}

void checkWorkFiles(std::initializer_list<std::string_view> allowed, std::initializer_list<std::string_view> cut) {
    for (const auto& entry : std::filesystem::directory_iterator(gWorkDirectory)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !allowedName(name, allowed)) fault("the run left an unexpected file: " + name);
        const bool text = name.ends_with(".klq") || name.ends_with(".Tmp");
        // Names in cut skip the content checks only; they must still match allowed, which was
        // tested above.
        if (!text || allowedName(name, cut)) continue;
        const std::string content = readFile(name);
        if (!isValidUtf8(content)) fault(name + " is not valid UTF-8");
        // An empty Erreur.klq passes the UTF-8 check but is a fault here.
        if (name == "Erreur.klq" && content != "0" && content != "1") fault("Erreur.klq holds \"" + content + "\"");
    }
}

}  // namespace fuzz
