// Where kelparse writes its trace, and what it says when it cannot.
//
// The trace fsynt.klq goes beside the source (the shell reads it from
// there), while Fcompil.klq and Erreur.klq stay in the current directory.
// A trace that cannot be created is reported in the pass window, telling a
// read-only medium from any other failure.
#pragma once

#include <string>
#include <string_view>

namespace parser {

constexpr std::string_view kTraceFileName = "fsynt.klq";

// The directory part of `sourcePath` ('/' or '\' as separators), followed by
// fsynt.klq.
std::string traceFilePath(std::string_view sourcePath);

// The message for a trace that could not be created with errno `err`
// (UTF-8).
std::string_view traceCreationFailure(int err);

}  // namespace parser
