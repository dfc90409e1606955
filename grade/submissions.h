// The submissions folder: what is one submission, and what is set aside.
//
// Each *.Alg file in it (the extension in any case) is one submission, named
// without its extension; each sub-folder that holds exactly one .Alg file is
// one submission named after the folder, as students hand in work on a
// school server. The folder may also be a single .Alg file, which is then
// the only submission (a class split over several machines grades a file
// at a time). Hidden entries are passed over. A symbolic link is never
// followed (it could point a report at a file its author may not read), a
// file that is not a regular one never read; they are set aside with a
// sub-folder holding no .Alg file or several, each with the reason. Names
// are taken as they are; two that would show alike are told apart.
#pragma once

#include <string>
#include <vector>

namespace grade {

struct HandedIn {
    std::string name;    // as shown (valid UTF-8), unique
    std::string source;  // the .Alg file's path
};

struct SubmissionsFound {
    std::vector<HandedIn> submissions;  // sorted by name
    std::vector<std::string> setAside;  // "NOM : raison"
};

// Lists `folder`, passing over `skipped` (the output folder, if it is in
// there). false with `error` set when the folder cannot be read.
bool findSubmissions(const std::string& folder, const std::string& skipped, SubmissionsFound& found, std::string& error);

}  // namespace grade
