// A pass stopped on request: Ctrl-C, Ctrl-\ or a signal that ends programs
// (console/stop_request.h).
//
// Not an error of the source: Fcompil.klq gets no error block. The pass
// closes its listings with what they hold, says in its window what stopped
// it, records failure in Erreur.klq and ends; after Ctrl-C the result line
// waits for Enter as after any failure, after SIGTERM or SIGHUP it does not.
// The scanners look at every line they read, so a pass stops within a line
// of the source.
#pragma once

#include <string>

#include "lexer/scanner.h"

namespace lexer {

// Looks at the keys typed (at most every few tens of milliseconds) and,
// when a stop is pending, stops the pass with `files` closed.
void stopIfRequested(PassFiles& files);

// Stops the pass now: `files` (may be null) closed, the message, failure.
[[noreturn]] void stopPass(PassFiles* files);

// "Arrêt demandé par Ctrl-C" (UTF-8).
std::string stopMessage();

}  // namespace lexer
