// Listing the exercise folder and reading its expected outputs and scale.
#include "grade/exercise.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>

#include "console/files.h"
#include "grade/text_files.h"

namespace grade {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSolution = "solution.Alg";
constexpr const char* kScaleFile = "bareme.txt";

// Which halves of a test case the folder holds. An entry is made only when one is seen, so at
// least one flag is true.
struct Files {
    bool in = false, out = false;
};

// The comparison is strict: a file named just ".in" has no test name before its ending and does
// not match.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Sets the scale and the tests' weights from the optional scale file. It checks names against
// `ex.tests`, so the tests must already be listed.
bool readScale(const std::string& folder, Exercise& ex, std::string& error) {
    const std::string path = folder + "/" + kScaleFile;
    std::error_code ec;
    // symlink_status does not follow links: a link whose target is gone still counts as present,
    // and fails in the read below instead of being taken for no scale at all.
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    std::string text;
    if (!console::readWholeFile(path, text, std::size_t{1} << 20)) {
        error = path + " : " + console::describeErrno(errno);
        return false;
    }
    std::string problem;
    if (!parseScale(text, ex.scale, problem)) {
        error = path + " : " + problem;
        return false;
    }
    // A weight for an unknown test refuses the exercise, so that a mistyped name does not silently
    // leave the real test at its default weight.
    for (const auto& [name, weight] : ex.scale.weights) {
        const bool known = std::any_of(ex.tests.begin(), ex.tests.end(), [&](const TestCase& t) { return t.name == name; });
        if (!known) {
            error = path + " : poids d'un test qui n'existe pas : " + name;
            return false;
        }
    }
    for (TestCase& t : ex.tests)
        if (const auto w = ex.scale.weights.find(t.name); w != ex.scale.weights.end()) t.weight = w->second;
    return true;
}

}  // namespace

// The lists are appended to, never cleared, so `ex` must come in empty; after a failure it may be
// partly filled.
bool readExercise(const std::string& folder, Exercise& ex, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = folder + " : " + (fs::exists(folder, ec) ? "n'est pas un dossier" : "dossier introuvable");
        return false;
    }
    ex.name = fs::path(folder).lexically_normal().filename().string();
    // "tp1/" has an empty last component and "." names nothing, so the name comes from the
    // absolute path: for /x/tp1/ the parent path is /x/tp1, giving tp1.
    if (ex.name.empty() || ex.name == ".") ex.name = fs::absolute(folder, ec).lexically_normal().parent_path().filename().string();
    // The map joins NAME.in and NAME.out whatever order the folder lists them in, and gives the
    // tests sorted by name.
    std::map<std::string, Files> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.empty() || file[0] == '.' || !entry.is_regular_file(ec)) continue;
        if (endsWith(file, ".in")) found[file.substr(0, file.size() - 3)].in = true;
        else if (endsWith(file, ".out")) found[file.substr(0, file.size() - 4)].out = true;
        else if (lower(file) == lower(kSolution)) ex.solution = folder + "/" + file;
    }
    if (ec) {
        error = folder + " : " + ec.message();
        return false;
    }
    for (const auto& [name, files] : found) {
        // Without a .out the entry must come from a .in, hence the file named in the message.
        if (!files.out && ex.solution.empty()) {
            error = folder + "/" + name + ".in : pas de " + name + ".out ni de " + kSolution;
            return false;
        }
        // Four lists grow together here, one element each per test, because the grading reads them
        // by the same index.
        ex.tests.push_back(TestCase{name, 1});
        // The runs start in folders of their own: the answers' path must hold from there.
        ex.inputs.push_back(files.in ? fs::absolute(folder + "/" + name + ".in", ec).string() : "");
        std::string expected;
        ex.fromSolution.push_back(!files.out);
        if (files.out) {
            const std::string path = folder + "/" + name + ".out";
            if (!console::readWholeFile(path, expected, kMaxExpectedOutput)) {
                error = path + " : " + console::describeErrno(errno);
                return false;
            }
        }
        // Pushed even when empty: for a test without a .out this holds the place that runSolution
        // fills later.
        ex.expected.push_back(std::move(expected));
    }
    if (ex.tests.empty()) {
        error = folder + " : aucun test (fichiers NOM.in et NOM.out)";
        return false;
    }
    return readScale(folder, ex, error);
}

}  // namespace grade
