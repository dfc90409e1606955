// The one place a program ends: a ProgramStop thrown anywhere below main
// becomes an exit status here, after the terminal has been given back, so
// the message lands on a sane terminal and below the last screen.
#include "console/program.h"

#include <signal.h>

#include <cstdio>
#include <exception>
#include <new>

#include "console/files.h"
#include "console/stop_request.h"
#include "console/terminal.h"

namespace console {

namespace {

constexpr const char* kOutOfMemory = "mémoire insuffisante";
constexpr const char* kInternalError = "erreur interne : ";

int gOutcomeStatus = kStatusSuccess;

std::string& nameStorage() {
    static std::string name = "kelmar-q";
    return name;
}

std::string lastComponent(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

const std::string& programName() { return nameStorage(); }

void fatalFileError(const std::string& file, int err) { fatalFileError(file, describeErrno(err)); }

void fatalFileError(const std::string& file, const std::string& cause) {
    throw ProgramStop{kStatusFileError, programName() + ": " + file + ": " + cause};
}

void stopProgram() { throw ProgramStop{outcomeStatus(), {}}; }

void recordOutcome(bool success) { gOutcomeStatus = success ? kStatusSuccess : kStatusFailure; }

int outcomeStatus() { return gOutcomeStatus; }

int runProgram(int argc, char** argv, const std::function<int(int, char**)>& body) {
    if (argc > 0 && argv != nullptr && argv[0] != nullptr && argv[0][0] != '\0')
        nameStorage() = lastComponent(argv[0]);
    // A file that reaches the size limit is a write error to report, not a
    // signal that kills the program with its files half written.
    ::signal(SIGXFSZ, SIG_IGN);
    int status = 0;
    std::string message;
    try {
        status = body(argc, argv);
        if (status == kStatusSuccess) status = outcomeStatus();
    } catch (const ProgramStop& stop) {
        status = stop.exitStatus;
        message = stop.message;
    } catch (const std::bad_alloc&) {
        status = kStatusFileError;
        message = programName() + ": " + kOutOfMemory;
    } catch (const std::exception& e) {
        status = kStatusFileError;
        message = programName() + ": " + kInternalError + e.what();
    }
    Terminal::close();
    std::fflush(stdout);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return status;
}

int runPass(int argc, char** argv, const std::function<int(int, char**)>& body) {
    catchStopRequests();
    return runProgram(argc, argv, body);
}

}  // namespace console
