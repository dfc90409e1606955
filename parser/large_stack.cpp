// A parse on a thread with a large stack; see large_stack.h.
#include "parser/large_stack.h"

#include <pthread.h>

#include <exception>

namespace parser {

namespace {

// Hands the work to a second thread by pointer and brings its exception back in the same struct,
// which stays on the caller's stack until the join.
struct StackJob {
    const std::function<void()>* work;
    std::exception_ptr thrown;
};

void* runJob(void* argument) {
    auto* job = static_cast<StackJob*>(argument);
    try {
        (*job->work)();
    } catch (...) {
        // An exception escaping a thread's start function would end the process through
        // std::terminate.
        job->thrown = std::current_exception();
    }
    return nullptr;
}

bool startThread(pthread_t& thread, StackJob& job) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    // A refused size skips pthread_create, so false means the work has not started.
    bool started = pthread_attr_setstacksize(&attributes, kParseStackBytes) == 0 &&
                   pthread_create(&thread, &attributes, &runJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

void runWithLargeStack(const std::function<void()>& work) {
    StackJob job{&work, nullptr};
    pthread_t thread;
    if (!startThread(thread, job)) {
        work();
        return;
    }
    // Joining first makes the thread's write to thrown visible here.
    pthread_join(thread, nullptr);
    if (job.thrown) std::rethrow_exception(job.thrown);
}

}  // namespace parser
