// The names of the signals that end programs, as messages give them.
#include <signal.h>

#include <string>
#include <utility>

#include "console/process.h"

namespace console {

namespace {

constexpr std::pair<int, const char*> kSignalNames[] = {
    {SIGKILL, "SIGKILL"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"},
    {SIGHUP, "SIGHUP"},   {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},
    {SIGFPE, "SIGFPE"},   {SIGILL, "SIGILL"},   {SIGPIPE, "SIGPIPE"}, {SIGXFSZ, "SIGXFSZ"},
    {SIGXCPU, "SIGXCPU"}, {SIGALRM, "SIGALRM"},
};
constexpr const char* kOtherSignal = "le signal ";

}  // namespace

std::string signalName(int sig) {
    for (const auto& [number, name] : kSignalNames)
        if (number == sig) return name;
    return kOtherSignal + std::to_string(sig);
}

}  // namespace console
