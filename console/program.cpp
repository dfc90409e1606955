// The one place a program ends: a ProgramStop thrown anywhere below main
// becomes an exit status here, after the terminal has been given back, so
// the message lands on a sane terminal and below the last screen.
#include "console/program.h"

#include <cstdio>
#include <exception>
#include <new>

#include "console/files.h"
#include "console/terminal.h"

namespace console {

namespace {

constexpr int kFailureStatus = 2;
constexpr const char* kOutOfMemory = "mémoire insuffisante";
constexpr const char* kInternalError = "erreur interne : ";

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
    throw ProgramStop{kFailureStatus, programName() + ": " + file + ": " + cause};
}

void stopProgram() { throw ProgramStop{0, {}}; }

int runProgram(int argc, char** argv, const std::function<int(int, char**)>& body) {
    if (argc > 0 && argv != nullptr && argv[0] != nullptr && argv[0][0] != '\0')
        nameStorage() = lastComponent(argv[0]);
    int status = 0;
    std::string message;
    try {
        status = body(argc, argv);
    } catch (const ProgramStop& stop) {
        status = stop.exitStatus;
        message = stop.message;
    } catch (const std::bad_alloc&) {
        status = kFailureStatus;
        message = programName() + ": " + kOutOfMemory;
    } catch (const std::exception& e) {
        status = kFailureStatus;
        message = programName() + ": " + kInternalError + e.what();
    }
    Terminal::close();
    std::fflush(stdout);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return status;
}

}  // namespace console
