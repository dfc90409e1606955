// Stopping a pass: Ctrl-C read as a key and the stop signals become
// requests that end every wait for a key; a SIGTERM is never taken back;
// a signal ignored by whoever started the program stays ignored; a program
// that does not react is still ended by the third request.
//
// A request is the process's state, so each case runs in a process of its
// own.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "console/stop_request.h"
#include "console/terminal.h"
#include "forked.h"
#include "temp_dir.h"

namespace console {
namespace {

using testing::runForked;
using testing::TempDir;

TEST(StopRequest, CtrlCReadAsAKeyStopsAndEndsTheWaitsUntilActedOn) {
    TempDir dir;
    const int status = runForked("a\x03" "b\x1c" "c\r", dir / "out", [] {
        catchStopRequests();
        Terminal& t = Terminal::open();
        CHILD_CHECK(t.readKey() == charKey('a'));
        CHILD_CHECK(!t.readKey());
        CHILD_CHECK(pendingStop() == StopRequest::Interrupt);
        CHILD_CHECK(stopCause() == "Ctrl-C");
        CHILD_CHECK(attentionRaised());
        t.waitForEnter();  // returns at once: the stop is pending
        CHILD_CHECK(!t.pollKey());
        acknowledgeStop();
        CHILD_CHECK(pendingStop() == StopRequest::None);
        CHILD_CHECK(t.readKey() == charKey('b'));
        CHILD_CHECK(!t.readKey());  // Ctrl-\ is one too
        CHILD_CHECK(stopCause() == "Ctrl-\\");
        acknowledgeStop();
        t.waitForEnter();
        CHILD_CHECK(!t.readKey());  // the input has ended
    });
    EXPECT_EQ(status, 0);
}

TEST(StopRequest, WithoutCatchingCtrlCIsAnOrdinaryKey) {
    TempDir dir;
    const int status = runForked("\x03", dir / "out", [] {
        CHILD_CHECK(Terminal::open().readKey() == charKey(3));
        CHILD_CHECK(pendingStop() == StopRequest::None);
    });
    EXPECT_EQ(status, 0);
}

TEST(StopRequest, SignalsAreRequestsAndATerminateIsNeverTakenBack) {
    TempDir dir;
    const int status = runForked("", dir / "out", [] {
        catchStopRequests();
        ::raise(SIGINT);
        CHILD_CHECK(pendingStop() == StopRequest::Interrupt && stopCause() == "SIGINT");
        acknowledgeStop();
        ::raise(SIGQUIT);
        CHILD_CHECK(pendingStop() == StopRequest::Interrupt && stopCause() == "SIGQUIT");
        ::raise(SIGHUP);
        CHILD_CHECK(pendingStop() == StopRequest::Terminate && stopCause() == "SIGHUP");
        acknowledgeStop();
        ::raise(SIGINT);
        CHILD_CHECK(pendingStop() == StopRequest::Terminate && stopCause() == "SIGHUP");
    });
    EXPECT_EQ(status, 0);
}

TEST(StopRequest, ASignalEndsAWaitForAKeyThatWouldNeverCome) {
    TempDir dir;
    const int status = runForked(
        "", dir / "out",
        [] {
            catchStopRequests();
            Terminal& t = Terminal::open();
            std::thread sender([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ::kill(::getpid(), SIGTERM);
            });
            const bool key = t.readKey().has_value();
            sender.join();
            CHILD_CHECK(!key);
            CHILD_CHECK(pendingStop() == StopRequest::Terminate);
        },
        true);
    EXPECT_EQ(status, 0);
}

TEST(StopRequest, ASignalIgnoredWhenTheProgramStartedStaysIgnored) {
    TempDir dir;
    const int status = runForked("", dir / "out", [] {
        ::signal(SIGHUP, SIG_IGN);
        catchStopRequests();
        ::raise(SIGHUP);
        CHILD_CHECK(pendingStop() == StopRequest::None);
    });
    EXPECT_EQ(status, 0);
}

TEST(StopRequest, TheThirdRequestNotActedOnEndsTheProgram) {
    TempDir dir;
    const int status = runForked("", dir / "out", [] {
        catchStopRequests();
        ::raise(SIGINT);
        ::raise(SIGINT);
        CHILD_CHECK(pendingStop() == StopRequest::Interrupt);
        ::raise(SIGINT);
        ::_exit(99);  // not reached
    });
    EXPECT_EQ(status, 1000 + SIGINT);
}

}  // namespace
}  // namespace console
