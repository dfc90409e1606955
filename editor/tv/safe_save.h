// Writing a file so that, whatever stops the save, the file is there under
// its name with either its old or its complete new text.
//
// The new text goes to a temporary file beside the file, which is flushed
// to the disk. Only then is the backup made (the same directory and base
// name with the extension ".BAK", as the old editors kept it): a hard link
// to the old file, or a copy where the file system has no links, made under
// a temporary name and renamed over the old backup. Last, one rename puts
// the complete temporary file in the place of the old one. A failure or a
// kill at any step leaves the file as it was; the temporary files that a
// kill leaves are removed by the next save of the file (save_temporaries.h).
//
// The new file keeps the old one's permissions (and its owner, where the
// user may give it). A name that is not a regular file (a device, a FIFO,
// a directory) is not replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tv {

enum class SaveOutcome { Saved, CreateFailed, WriteFailed, BackupFailed };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    int error = 0;           // errno of the failure
    std::string failedPath;  // the file a BackupFailed is about
};

// The backup of `path`: "dir/name.Alg" -> "dir/name.BAK".
std::string backupName(const std::string& path);

// Writes the bytes `produce` hands to its sink (in as many pieces as it
// likes; the sink returns false once a write failed) to `path`.
SaveResult saveFileSafely(const std::string& path, bool makeBackup,
                          const std::function<bool(const std::function<bool(std::string_view)>&)>& produce);

}  // namespace tv
