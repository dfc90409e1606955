// Finding help texts: the current directory, the installed data, the
// source tree's data.
#include "shell/help_texts.h"

#include <optional>
#include <vector>

#include "console/encoding.h"
#include "console/files.h"
#include "console/process.h"

namespace shell {

namespace {

// Turns the name of a viewed file into a path to open. The name is tried as given first; only if
// that fails and isHelpText finds it in this table are the data directories searched, in the order
// they are returned, so a listing is never taken from there.
constexpr const char* kHelpTexts[] = {
    help::kCompilers, help::kGrammar,  help::kLanguage, help::kEnvironment, help::kQuadruples, help::kSemantic,
    help::kLexical,   help::kSyntax,   help::kTables,   help::kInterpreter, help::kDemo,
};

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (console::asciiUpper(a[i]) != console::asciiUpper(b[i])) return false;
    return true;
}

}  // namespace

bool isHelpText(const std::string& name) {
    for (const char* help : kHelpTexts)
        if (sameIgnoringCase(name, help)) return true;
    return false;
}

std::string viewedFilePath(const std::string& name) {
    if (const auto here = console::findExistingFile(name)) return *here;
    if (isHelpText(name)) {
        // The first directory that has the file wins. Nothing is put between dir and name, so dir
        // must bring its own trailing separator.
        for (const std::string& dir : console::dataDirectories())
            if (const auto there = console::findExistingFile(dir + name)) return *there;
    }
    return console::normalizeSeparators(name);
}

}  // namespace shell
