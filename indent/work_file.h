// The work file Res.pas and the replacement of the source by it.
//
// The arranged text is written to Res.pas beside the source, and takes the
// source's place only once the whole source has been arranged. The
// replacement is one rename over the source, after the work file has been
// given the source's permissions: at no moment is the student's file
// missing, and if the rename fails the source is as it was and Res.pas
// stays beside it.
#pragma once

#include <string>
#include <string_view>

namespace indent {

constexpr std::string_view kWorkFileName = "Res.pas";

// The directory part of `sourcePath` followed by Res.pas.
std::string workFilePath(std::string_view sourcePath);

// Whether the two paths name one existing file (the source called Res.pas
// in its own directory: writing the work file would overwrite it).
bool sameFile(const std::string& a, const std::string& b);

// Puts the work file in the source's place, keeping the source's
// permissions; a link is replaced at the file it leads to. Returns 0, or
// the errno of the step that failed (the source is then as it was).
int replaceSource(const std::string& workPath, const std::string& sourcePath);

}  // namespace indent
