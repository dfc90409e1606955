// Checking, clearing and filling the output folder.
#include "grade/output_folder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "console/files.h"
#include "grade/csv_report.h"
#include "grade/html_report.h"

namespace grade {

namespace {

namespace fs = std::filesystem;

// Guards and fills the output folder in two steps: prepareOutputFolder runs before grading,
// writeReports after it. The notes file is both a result and the mark by which a later run
// recognises the folder as its own, so its name must stay the same in both. Failures come back as
// false with a message that starts with the path concerned.
constexpr const char* kNotes = "notes.csv";
constexpr const char* kReport = "rapport.html";
constexpr const char* kSubmissions = "copies";

}  // namespace

bool prepareOutputFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    // The link itself is examined, not its target, so a symbolic link is refused even when it
    // leads to a folder.
    const fs::file_status st = fs::symlink_status(folder, ec);
    if (fs::exists(st)) {
        if (!fs::is_directory(st)) {
            error = folder + " : n'est pas un dossier";
            return false;
        }
        const bool empty = fs::is_empty(folder, ec);
        if (!empty && !fs::is_regular_file(fs::symlink_status(folder + "/" + kNotes, ec))) {
            error = folder + " : dossier qui n'est pas vide et ne vient pas d'une correction (pas de " + kNotes + ")";
            return false;
        }
        // Only these three names are removed; other files in the folder stay. The copies go before
        // the notes file, so a clearing interrupted among them leaves a folder that is still
        // recognised.
        for (const char* name : {kSubmissions, kNotes, kReport}) fs::remove_all(folder + "/" + name, ec);
    }
    fs::create_directories(folder, ec);
    // An existing folder is no error for create_directories, so the outcome is judged by ec and by
    // what is now at the path.
    if (ec || !fs::is_directory(folder, ec)) {
        error = folder + " : " + (ec ? ec.message() : std::string("impossible de créer le dossier"));
        return false;
    }
    // A grading cut short (a signal, a power cut) leaves a folder that the
    // next one still knows as its own, and no marks that are not final.
    const std::string notes = folder + "/" + kNotes;
    if (!console::writeWholeFile(notes, notesCsv(ClassResults{}))) {
        error = notes + " : " + console::describeErrno(errno);
        return false;
    }
    return true;
}

bool writeReports(const std::string& folder, const ClassResults& results, std::string& error) {
    // Both texts are built before the first file is written. Notes come first: if they fail the
    // page is not tried, and if the page fails the new notes remain.
    for (const auto& [name, text] : {std::pair{kNotes, notesCsv(results)}, std::pair{kReport, htmlReport(results)}}) {
        const std::string path = folder + "/" + name;
        if (!console::writeWholeFile(path, text)) {
            error = path + " : " + console::describeErrno(errno);
            return false;
        }
    }
    return true;
}

}  // namespace grade
