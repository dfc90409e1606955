// The work file Res.pas and the replacement of the source by it.
//
// The arranged text is written to Res.pas beside the source, and takes the
// source's place only once the whole source has been arranged. The
// replacement is one rename over the source, after the work file has been
// given the source's permissions: at no moment is the student's file
// missing, and if the rename fails the source is as it was and Res.pas
// stays beside it.
//
// The work file is made new, never opened through what stands at its name:
// a Res.pas that is a symbolic link, a FIFO, a device or a directory is
// refused and left alone, so the arrangement can never write into another
// file. A regular Res.pas (left by an arrangement that failed) is removed
// first, which leaves any other name of that file with its content.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>

namespace indent {

constexpr std::string_view kWorkFileName = "Res.pas";

// The directory part of `sourcePath` followed by Res.pas.
std::string workFilePath(std::string_view sourcePath);

// The errno of a work file name that is a symbolic link.
constexpr int kWorkFileIsLink = ELOOP;

// Creates the work file at `workPath` as a new regular file, open for
// writing. The descriptor, or -1 with errno set (kWorkFileIsLink,
// console::kNotRegularFile, or the cause of a failed creation).
int createWorkFile(const std::string& workPath);

// What the pass window says when the work file cannot be created (UTF-8).
std::string workFileFailure(int err);

// Whether the two paths name one existing file (the source called Res.pas
// in its own directory: writing the work file would overwrite it).
bool sameFile(const std::string& a, const std::string& b);

// Puts the work file in the source's place, keeping the source's
// permissions; a link is replaced at the file it leads to. Returns 0, or
// the errno of the step that failed (the source is then as it was).
int replaceSource(const std::string& workPath, const std::string& sourcePath);

}  // namespace indent
