// The temporary files a save makes beside the file it saves, and the
// removal of those that a killed save left behind.
//
// Their names tie them to the file and to the process that made them:
// ".prog.Alg.kelpad-PID-XXXXXX" (and the same with "-bak" for the copy
// that becomes the backup) beside "prog.Alg". The next save of the file
// removes the ones whose process is gone, and only those, so that two
// editors saving the same file never take each other's work away.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// The mkstemp pattern of a temporary file for `target` (an absolute path).
std::string temporaryPattern(const std::string& target);

// Whether `entry`, a name in the directory of `target`, is a temporary file
// of a save of `target` made by a process that no longer runs (or by this
// one, which saves one file at a time).
bool isLeftoverOf(std::string_view entry, const std::string& target);

// Removes the leftovers of `target` from its directory.
void removeLeftovers(const std::string& target);

}  // namespace tv
