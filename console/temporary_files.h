// Private files a program makes for a child it runs (the screen image and
// the outcome file it hands over), which must not outlive the program. Their
// owner removes them in the ordinary way; a fatal signal, which ends the
// program without running its destructors, removes those still kept.
#pragma once

#include <string>

namespace console::detail {

// Keeps `path` for removal at a fatal signal (a path too long for the
// table, or a full table, is left to its owner alone).
void keepForRemoval(const std::string& path);
// Its owner has removed it, or is about to.
void keepNoLonger(const std::string& path);
// From a signal handler: removes every file still kept (async-signal-safe).
void removeKeptFiles();

}  // namespace console::detail
