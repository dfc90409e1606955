// Walking the submissions folder one level down, never through a link.
#include "grade/submissions.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "console/files.h"
#include "grade/text_files.h"

namespace grade {

namespace {

bool isSource(const std::string& name) {
    // A name that is only ".alg" is refused, so cutting four characters off an entry's name leaves
    // at least one.
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".alg";
}

// The visible entries of a folder, sorted; false when it cannot be read.
bool entries(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = opendir(folder.c_str());
    // errno is still the one opendir set, and the callers build their message from it.
    if (dir == nullptr) return false;
    while (const dirent* e = readdir(dir))
        if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    closedir(dir);
    // readdir promises no order; sorting makes the numbers that Walk::add gives to equal names the
    // same from run to run.
    std::sort(names.begin(), names.end());
    return true;
}

// Files and sub-folders draw on the same set of names, so a folder and a file that would show
// alike are told apart too.
struct Walk {
    SubmissionsFound& found;
    std::set<std::string> shown;  // names given so far

    void add(const std::string& rawName, const std::string& source) {
        const std::string base = validUtf8(rawName);
        std::string name = base;
        // insert fails while the name is taken: X.Alg and X.alg come in that order and are shown
        // as X and X (2). The source path keeps its raw bytes, since a converted name might not
        // open.
        for (int n = 2; !shown.insert(name).second; ++n) name = base + " (" + std::to_string(n) + ")";
        found.submissions.push_back(HandedIn{name, source});
    }
    void setAside(const std::string& rawName, const std::string& why) {
        found.setAside.push_back(validUtf8(rawName) + " : " + why);
    }

    // Looks at the direct entries only. To lstat a link is not a regular file, so a linked .alg
    // does not count towards the one expected.
    void folder(const std::string& path, const std::string& name) {
        std::vector<std::string> inside, sources;
        if (!entries(path, inside)) {
            setAside(name, console::describeErrno(errno));
            return;
        }
        for (const std::string& e : inside) {
            struct stat st {};
            if (isSource(e) && lstat((path + "/" + e).c_str(), &st) == 0 && S_ISREG(st.st_mode)) sources.push_back(e);
        }
        if (sources.size() == 1) add(name, path + "/" + sources.front());
        else if (sources.empty()) setAside(name, "dossier sans fichier .Alg");
        else setAside(name, "dossier de " + std::to_string(sources.size()) + " fichiers .Alg (un seul est attendu)");
    }
};

// Device and inode together identify a file however its path is spelt, which comparing the paths
// would miss.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool findSubmissions(const std::string& folder, const std::string& skipped, SubmissionsFound& found, std::string& error) {
    struct stat top {};
    // stat follows links, so the folder named by the caller may itself be one; the entries inside
    // go through lstat.
    if (stat(folder.c_str(), &top) != 0) {
        error = folder + " : " + (errno == ENOENT ? std::string("dossier introuvable") : console::describeErrno(errno));
        return false;
    }
    Walk walk{found, {}};
    if (S_ISREG(top.st_mode) && isSource(folder)) {
        const std::size_t slash = folder.find_last_of('/');
        const std::string file = slash == std::string::npos ? folder : folder.substr(slash + 1);
        walk.add(file.substr(0, file.size() - 4), folder);
        return true;
    }
    std::vector<std::string> names;
    if (!S_ISDIR(top.st_mode) || !entries(folder, names)) {
        error = folder + " : " + (S_ISDIR(top.st_mode) ? console::describeErrno(errno) : "n'est ni un dossier ni un fichier .Alg");
        return false;
    }
    struct stat outside {};
    const bool hasSkipped = !skipped.empty() && stat(skipped.c_str(), &outside) == 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) continue;
        if (hasSkipped && sameFile(st, outside)) continue;
        if (S_ISLNK(st.st_mode)) {
            struct stat target {};
            // A link is reported only if its name or target would have made it a candidate: named
            // .alg, or leading to a folder. Other links are passed over.
            const bool folderLink = stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
            if (isSource(name) || folderLink) walk.setAside(name, "lien symbolique, non suivi");
        } else if (S_ISDIR(st.st_mode)) {
            walk.folder(path, name);
        } else if (isSource(name)) {
            if (S_ISREG(st.st_mode)) walk.add(name.substr(0, name.size() - 4), path);
            else walk.setAside(name, "n'est pas un fichier ordinaire");
        }
    }
    // The walk follows file names, the result shown names, and the two orders can differ: A-b.alg
    // comes before A.alg, but A before A-b.
    std::sort(found.submissions.begin(), found.submissions.end(),
              [](const HandedIn& a, const HandedIn& b) { return a.name < b.name; });
    return true;
}

}  // namespace grade
