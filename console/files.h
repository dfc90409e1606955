// File names and file errors, as the programs meet them.
//
// The old file system ignored case: a name given by a user opens the file of
// that name in any case when the exact name does not exist. '\' is accepted
// as a directory separator beside '/'.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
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

// The errno the readers give a FIFO, a device or a socket: outside input
// that is not a file could block a read for ever or never end.
constexpr int kNotRegularFile = EMEDIUMTYPE;

// The most a reader takes of one file unless it says otherwise.
constexpr std::size_t kMaxInputFile = std::size_t{64} << 20;

// Opens a regular file for reading, never waiting on what is not one: the
// descriptor, or -1 with errno set (EISDIR for a directory, kNotRegularFile
// for a FIFO, a device, a socket). `st`, when given, receives its status.
int openForReading(const std::string& path, struct stat* st = nullptr);

// Reads a whole regular file into `out`. false with errno set on failure:
// EISDIR for a directory, kNotRegularFile for anything else that is not a
// regular file (refused without waiting for it), EFBIG past `maxBytes`.
bool readWholeFile(const std::string& path, std::string& out, std::size_t maxBytes = kMaxInputFile);

// Opens a file for writing with `flags` (O_CREAT, O_TRUNC ...) without
// waiting on a FIFO that nobody reads (ENXIO then). The descriptor, or -1
// with errno set.
int openForWriting(const std::string& path, int flags, mode_t mode = 0666);

// Creates `path` anew for writing, whatever held the name removed first:
// some file systems write a file truncated and rewritten through to the
// disk when it is closed, and truncating a large listing costs more than
// a whole run; a reader that has the old one open keeps it whole. The
// descriptor, or -1 with errno set.
int createAnew(const std::string& path, mode_t mode = 0666);

// Writes all of `bytes` to `fd`; false with errno set.
bool writeAll(int fd, std::string_view bytes);

// Creates or truncates a file and writes `bytes` into it. false with errno
// set on failure.
bool writeWholeFile(const std::string& path, std::string_view bytes);

// Gives a file that exists the content `bytes`, never making one: for
// the files a parent made for the child it runs, which the child must not
// make again once the parent has gone and removed them. false with errno
// set (ENOENT when there is no such file).
bool rewriteExistingFile(const std::string& path, std::string_view bytes);

// Gives a file the content `bytes`, writing over the old content in place
// rather than truncating first: a file that already holds that many bytes
// then needs no new room on the disk, so a one-byte result can still be
// recorded on a disk that a trace has filled. false with errno set.
bool overwriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace console
