// How a pass run in a sandbox ended, in the words of the reports.
//
// A pass that ran to its end says so by its exit status; one that found an
// error says where and what on its standard error, in the batch form
// ("copie.Alg:7:12: erreur sémantique 3 : Identificateur  non  déclaré",
// "copie.Alg:11: erreur à l'exécution : Division par zéro"). The limits the
// sandbox set are told apart from the program's own errors: the kernel's
// processor-time signal, the pass's own trace limit, a file that reached
// the size limit, the wall clock.
#pragma once

#include <string>

#include "grade/class_results.h"
#include "grade/sandbox.h"

namespace grade {

struct PassEnd {
    bool completed = false;  // exit status 0: compiled, or ran to its end
    Verdict verdict = Verdict::Executed;  // otherwise: which error or limit
    int line = 0, column = 0;
    std::string message;     // the pass's message without its kind, or the limit passed
};

// `program` names the pass in messages ("kelrun"); `source` is the name the
// source had in the sandbox; `largestFile` the size of the largest file the
// run left (to see a file size limit reached).
PassEnd passEnd(const SandboxRun& run, const Limits& limits, const std::string& program, const std::string& source,
                std::uint64_t largestFile);

// "64 Mio", "300 octets": a size as the limit messages give it.
std::string sizeText(std::uint64_t bytes);

}  // namespace grade
