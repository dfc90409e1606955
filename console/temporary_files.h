// Private files a program makes for a child it runs (the screen image and
// the outcome file it hands over), which must not outlive the program. Their
// owner removes them in the ordinary way; a fatal signal, which ends the
// program without running its destructors, removes those still kept.
#pragma once

#include <string>

namespace console::detail {

// A new empty private file in the temporary folder (TMPDIR, or /tmp),
// named after `pattern` (its last six characters XXXXXX), kept for removal
// at a fatal signal; its path, or "" when none could be made.
std::string createKeptFile(const std::string& pattern);
// Removes a file made so, kept no longer.
void removeKeptFile(const std::string& path);
// From a signal handler: removes every file still kept (async-signal-safe).
void removeKeptFiles();

}  // namespace console::detail
