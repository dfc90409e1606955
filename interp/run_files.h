// The files a run writes in its folder, named once for kelrun and for what
// reads them after it (the replay view, kelgrade).
#pragma once

namespace interp {

constexpr const char* kTraceFile = "finte.klq";
constexpr const char* kResultsFile = "Resultats.klq";
// The record for replaying the run step by step.
constexpr const char* kRecordFile = "finte.klx";

}  // namespace interp
