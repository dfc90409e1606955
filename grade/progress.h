// How far grading is, told as it goes, on standard error.
//
// On a terminal, one line redrawn in place: a bar, the share done, the
// submissions graded; on anything else, one plain line per submission
// graded, which a log keeps. Called from every grading thread.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "grade/class_results.h"

namespace grade {

class Progress {
public:
    Progress(std::FILE* out, bool terminal, int submissions, int units);
    // `units` more of the work is done (a compile or a run is one unit);
    // `dropped` units will never be done (the runs of a program that did
    // not compile).
    void advance(int units, int dropped = 0);
    void submissionDone(const Submission& s);
    // Clears the bar.
    void finish();

private:
    void drawBar();

    std::FILE* out_;
    bool terminal_;
    int submissions_, units_;
    int graded_ = 0, done_ = 0;
    long long lastDrawMs_ = -1000;
    std::mutex mutex_;
};

}  // namespace grade
