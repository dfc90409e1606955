// The files through which a screen leaves the process: the text dump that
// tests read (KELMAR_SCREEN) and the image handed between a parent and the
// child it starts (KELMAR_HANDOFF).
//
// The parent's image goes into a fresh private file (mkstemp); the variable
// is set in this process's environment just for the child's run and put
// back afterwards, so the parent's own hand-back file, remembered when the
// terminal was opened, is never confused with its child's.
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "console/files.h"
#include "console/program.h"
#include "console/temporary_files.h"
#include "console/terminal_internal.h"

namespace console::detail {

namespace {

constexpr const char* kHandOffVariable = "KELMAR_HANDOFF";
constexpr const char* kScreenVariable = "KELMAR_SCREEN";
constexpr const char* kTemplateName = "kelmar-ecran-XXXXXX";

// The child's hand-off, between suspendForChild and resumeAfterChild.
struct ChildHandOff {
    bool active = false;
    std::string path;
    std::optional<std::string> previousValue;  // KELMAR_HANDOFF before the child
};
ChildHandOff gChild;

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

void restoreVariable(const std::optional<std::string>& value) {
    if (value) ::setenv(kHandOffVariable, value->c_str(), 1);
    else ::unsetenv(kHandOffVariable);
}

// A write that failed at the end of a program: said on standard error, as
// the programs say a file error, but the program's own outcome stands.
void reportWriteFailure(const std::string& path, int err) {
    std::fprintf(stderr, "%s: %s: %s\n", programName().c_str(), path.c_str(), describeErrno(err).c_str());
}

// A new private file holding `bytes`; its path, or "" when none could be made.
std::string writeTemporaryFile(std::string_view bytes) {
    std::string path = createKeptFile(kTemplateName);
    if (path.empty()) return {};
    if (!writeWholeFile(path, bytes)) {
        removeKeptFile(path);
        return {};
    }
    return path;
}

}  // namespace

std::optional<std::string> loadHandOff(Screen& screen) {
    const auto path = variable(kHandOffVariable);
    std::string image;
    if (!path || !readWholeFile(*path, image) || !screen.deserialize(image)) return std::nullopt;
    return path;
}

// No file: the parent has gone, removing it (a closed terminal).
void handBack(const Screen& screen, const std::string& path) {
    if (!rewriteExistingFile(path, screen.serialize()) && errno != ENOENT) reportWriteFailure(path, errno);
}

void writeScreenDump(const Screen& screen) {
    const auto path = variable(kScreenVariable);
    if (path && !writeWholeFile(*path, screen.textDump())) reportWriteFailure(*path, errno);
}

std::string handOffToChild(const Screen& screen) {
    if (gChild.active) {  // a child that was never resumed: its file is stale
        if (!gChild.path.empty()) removeKeptFile(gChild.path);
        restoreVariable(gChild.previousValue);
    }
    gChild = ChildHandOff{true, writeTemporaryFile(screen.serialize()), variable(kHandOffVariable)};
    if (gChild.path.empty()) ::unsetenv(kHandOffVariable);  // no image: the child starts blank
    else ::setenv(kHandOffVariable, gChild.path.c_str(), 1);
    return gChild.path;
}

void takeBackFromChild(Screen& screen) {
    if (!gChild.active) return;
    std::string image;
    if (!gChild.path.empty()) {
        if (readWholeFile(gChild.path, image)) screen.deserialize(image);
        removeKeptFile(gChild.path);
    }
    restoreVariable(gChild.previousValue);
    gChild = ChildHandOff{};
}

}  // namespace console::detail
