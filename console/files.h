// File names and file errors, as the programs meet them.
//
// The old file system ignored case: a name given by a user opens the file of
// that name in any case when the exact name does not exist. '\' is accepted
// as a directory separator beside '/'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// '\' turned into '/'.
std::string normalizeSeparators(std::string_view name);

// The path of an existing file for a name a user typed: the name itself
// (separators normalised) when it exists, otherwise the entry of its
// directory whose name matches without regard to case (ASCII and Latin-1
// letters; the directories on the way are matched the same way when they do
// not exist as typed; among several matches the first in byte order). nullopt
// when there is none.
std::optional<std::string> findExistingFile(std::string_view userName);

// The directory part of a path, with its final separator ("a/b/c.Alg" ->
// "a/b/", "c.Alg" -> ""); '\' counts as a separator.
std::string directoryPart(std::string_view path);

// The French cause of an errno value, for messages such as
// "kelscan: prog.Alg: fichier introuvable".
std::string describeErrno(int err);

// Reads a whole file into `out`. false with errno set on failure (EISDIR
// for a directory).
bool readWholeFile(const std::string& path, std::string& out);

// Creates or truncates a file and writes `bytes` into it. false with errno
// set on failure.
bool writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace console
