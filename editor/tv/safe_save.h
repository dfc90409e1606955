// Writing a file so that no failure loses both its old and its new text.
//
// The new text goes to a temporary file in the same directory; only when
// it is complete is the old file renamed to its backup name (the same
// directory and base name with the extension ".BAK", as the old editors
// kept it) and the temporary file renamed to the file's name. A failure at
// any step leaves the old file, or its backup, in place.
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
