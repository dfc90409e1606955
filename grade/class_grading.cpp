// The queue of compiles and runs, and the threads that take from it.
#include "grade/class_grading.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "console/stop_request.h"
#include "grade/marks.h"

namespace grade {

namespace {

// Shares one queue of jobs among threads that all run work(). It starts with one compile per
// submission; a successful compile adds that submission's runs, and the last of these to end
// concludes it. The mutex guards the queue, the count of busy threads and the runs left, while
// compiles and runs go on outside it. gradeClass() joins every thread before it returns the
// results.
struct Job {
    std::size_t submission;
    int test;  // -1: the compile
};

class Queue {
public:
    Queue(const Grading& g, const SubmissionsFound& found, ClassResults& results, Progress& progress)
        : g_(g), found_(found), results_(results), progress_(progress), left_(found.submissions.size(), 0) {
        for (std::size_t i = 0; i < found.submissions.size(); ++i) jobs_.push_back(Job{i, -1});
    }

    void work() {
        for (;;) {
            Job job{};
            {
                std::unique_lock lock(mutex_);
                // An empty queue is not the end while a thread is busy, since its compile may
                // still add runs. Only empty and idle together let the threads leave.
                ready_.wait(lock, [&] { return !jobs_.empty() || busy_ == 0; });
                if (jobs_.empty()) return;
                job = jobs_.front();
                jobs_.pop_front();
                ++busy_;
            }
            // Called without the lock, because do_() takes the same non-recursive mutex itself.
            do_(job);
            {
                const std::lock_guard lock(mutex_);
                --busy_;
            }
            // Wakes waiting threads both for runs just added and for the end of the work.
            ready_.notify_all();
        }
    }

private:
    void do_(const Job& job) {
        const HandedIn& handed = found_.submissions[job.submission];
        Submission& s = results_.submissions[job.submission];
        const int tests = static_cast<int>(g_.exercise->tests.size());
        // After a stop request the remaining jobs are taken off the queue without being done, so
        // the threads still reach their normal exit.
        if (console::pendingStop() != console::StopRequest::None) return;
        if (job.test < 0) {
            const bool compiled = compileSubmission(g_, handed, s);
            progress_.advance(1, compiled ? 0 : tests);
            const std::lock_guard lock(mutex_);
            // With no test cases there is no last run to call finish(), so it is called here.
            if (!compiled || tests == 0) {
                finish(s);
                return;
            }
            left_[job.submission] = tests;
            // Pushed in reverse so that test 0 ends up in front: for three tests 2, 1, 0 go in and
            // 0, 1, 2 come out.
            for (int t = tests - 1; t >= 0; --t) jobs_.push_front(Job{job.submission, t});
            return;
        }
        // Written without the lock: each run has its own element, which must exist beforehand.
        s.tests[static_cast<std::size_t>(job.test)] = runTestCase(g_, handed, s, static_cast<std::size_t>(job.test));
        progress_.advance(1);
        const std::lock_guard lock(mutex_);
        if (--left_[job.submission] == 0) finish(s);
    }

    // Under the lock: the submission's last job is done.
    void finish(Submission& s) {
        concludeSubmission(*g_.exercise, s);
        progress_.submissionDone(s);
    }

    const Grading& g_;
    const SubmissionsFound& found_;
    ClassResults& results_;
    Progress& progress_;
    std::vector<int> left_;  // runs not yet done, per submission
    std::deque<Job> jobs_;
    int busy_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_;
};

}  // namespace

ClassResults gradeClass(const Grading& g, const SubmissionsFound& found, int threads, Progress& progress) {
    ClassResults results;
    results.exercise = g.exercise->name;
    results.markScale = g.exercise->scale.markScale;
    results.tests = g.exercise->tests;
    results.setAside = found.setAside;
    // The list is complete before any thread starts; growing it later would invalidate the
    // references the jobs hold.
    for (const HandedIn& h : found.submissions) results.submissions.push_back(newSubmission(h));
    Queue queue(g, found, results, progress);
    std::vector<std::thread> pool;
    for (int i = 0; i < std::max(1, threads); ++i) pool.emplace_back([&] { queue.work(); });
    for (std::thread& t : pool) t.join();
    progress.finish();
    return results;
}

}  // namespace grade
