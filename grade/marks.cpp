// Counting the test cases passed and weighing them into a mark.
#include "grade/marks.h"

namespace grade {

namespace {

// Builds for example "échoués : a, b ; partiels : c"; an empty list adds neither heading nor
// separator.
void listTests(std::string& message, const char* heading, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!message.empty()) message += " ; ";
    message += heading;
    for (std::size_t i = 0; i < names.size(); ++i) message += (i == 0 ? " : " : ", ") + names[i];
}

}  // namespace

// Run i must belong to ex.tests[i], and there must be no more runs than test cases, as the weights
// are read by index.
void concludeSubmission(const Exercise& ex, Submission& s) {
    s.total = static_cast<int>(ex.tests.size());
    s.passed = 0;
    s.mark = 0;
    if (s.tests.empty()) return;  // it did not compile: its verdict is the compile's
    double weights = 0, score = 0;
    const TestRun* firstStop = nullptr;
    std::vector<std::string> failed, partial;
    for (std::size_t i = 0; i < s.tests.size(); ++i) {
        const TestRun& t = s.tests[i];
        const double w = ex.tests[i].weight;
        weights += w;
        if (t.verdict == TestVerdict::Passed) {
            ++s.passed;
            score += w;
        } else if (t.verdict == TestVerdict::Partial) {
            score += w * ex.scale.partialWorth;
            partial.push_back(t.name);
        } else {
            failed.push_back(t.name);
            if (t.verdict == TestVerdict::Stopped && firstStop == nullptr) firstStop = &t;
        }
    }
    // With a best mark of 20, weights 1, 2, 1 and a partial worth 0.5, passed, partial, failed
    // score 1 + 1 + 0 out of 4, so 10. If the weights add up to 0, the mark stays 0.
    if (weights > 0) s.mark = ex.scale.markScale * score / weights;
    if (firstStop != nullptr) {
        s.verdict = firstStop->stop;
        s.line = firstStop->stopLine;
        // Zero stands for no column: appendResult() then prints the line alone.
        s.column = 0;
        s.message = "test " + firstStop->name + " : " + firstStop->stopMessage;
    } else {
        s.verdict = Verdict::Executed;
        s.message.clear();
        listTests(s.message, "échoués", failed);
        listTests(s.message, "partiels", partial);
    }
}

}  // namespace grade
