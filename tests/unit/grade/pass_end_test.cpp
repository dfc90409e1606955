// Telling a program's own errors from the limits the sandbox set.
#include <gtest/gtest.h>

#include <signal.h>

#include "grade/pass_end.h"

namespace grade {
namespace {

// Checks how passEnd turns the outcome of a sandboxed run into a completed flag, a verdict, a
// source position and a French message. The helper fills in a run that did start, and a table
// pairs such runs with the expected result. One loop then hands every row to passEnd under the
// program name kelrun and the source name copie.Alg, which is what error lines must begin with for
// their position to be used.
SandboxRun ended(int status, const char* errors = "", int sig = 0, double cpu = 0.01) {
    SandboxRun r;
    r.started = true;
    r.exitStatus = status;
    r.signal = sig;
    r.cpuSeconds = cpu;
    r.errorOutput = errors;
    return r;
}

TEST(PassEnd, EachWayARunEndsInTheWordsOfTheReports) {
    // Ends by SIGKILL like the 11-second row of the table, but after 0.2 s of processor time. The
    // wallTimeout flag is what must select the elapsed-time message instead of the processor-time
    // one.
    SandboxRun late = ended(-1, "", SIGKILL, 0.2);
    late.wallTimeout = true;
    SandboxRun notStarted;
    notStarted.startError = "permission non accordée";
    const struct {
        SandboxRun run;
        // Passed as the last argument of passEnd. 256ULL << 20 is 268435456 bytes, the 256 Mio
        // named in the message for "fichier trop grand"; the other rows pass 0.
        std::uint64_t largest;
        bool completed;
        Verdict verdict;
        int line, column;
        const char* message;
    } cases[] = {
        {ended(0), 0, true, Verdict::Executed, 0, 0, ""},
        {ended(1, "copie.Alg:7:12: erreur sémantique 3 : Identificateur  non  déclaré\n"), 0, false,
         Verdict::SemanticError, 7, 12, "Identificateur  non  déclaré"},
        {ended(1, "copie.Alg:1:1: erreur lexicale 7 : Ligne trop longue\n"), 0, false, Verdict::LexicalError, 1, 1,
         "Ligne trop longue"},
        {ended(1, "copie.Alg:11: erreur à l'exécution : Division par zéro\n"), 0, false, Verdict::RuntimeError, 11, 0,
         "Division par zéro"},
        {ended(1, "copie.Alg:5: erreur à l'exécution : Trace plus longue que 67108864 octets Limite fixée par "
                  "KELMAR_TRACE_MAX (0 : aucune)\n"),
         0, false, Verdict::LimitExceeded, 5, 0, "trace plus longue que 64 Mio"},
        {ended(1, "copie.Alg:4: erreur à l'exécution : Fichier Resultats.klq : fichier trop grand\n"), 256ULL << 20,
         false, Verdict::LimitExceeded, 4, 0, "fichier plus grand que 256 Mio"},
        {ended(-1, "", SIGXCPU, 10.0), 0, false, Verdict::LimitExceeded, 0, 0, "temps de calcul dépassé (10 s)"},
        {ended(-1, "", SIGKILL, 11.0), 0, false, Verdict::LimitExceeded, 0, 0, "temps de calcul dépassé (10 s)"},
        {late, 0, false, Verdict::LimitExceeded, 0, 0, "durée dépassée (25 s)"},
        {ended(-1, "", SIGSEGV), 0, false, Verdict::RuntimeError, 0, 0, "kelrun arrêté par SIGSEGV"},
        {ended(-1, "terminate called after throwing an instance of 'std::bad_alloc'\n", SIGABRT), 0, false,
         Verdict::LimitExceeded, 0, 0, "mémoire dépassée (1 Gio)"},
        {ended(2, "kelrun: copie.Alg: disque plein\n"), 0, false, Verdict::RuntimeError, 0, 0, "kelrun: copie.Alg: disque plein"},
        {ended(2), 0, false, Verdict::RuntimeError, 0, 0, "kelrun : code de sortie 2"},
        // A line about another file is no line of this source.
        {ended(1, "autre.Alg:3:1: erreur syntaxique 3 : ')' attendu\n"), 0, false, Verdict::RuntimeError, 0, 0,
         "autre.Alg:3:1: erreur syntaxique 3 : ')' attendu"},
        {notStarted, 0, false, Verdict::RuntimeError, 0, 0, "kelrun n'a pas pu démarrer : permission non accordée"},
    };
    // The expected messages quote the default limits (10 s, 25 s, 1 Gio), so changing a default in
    // Limits means changing these rows too.
    const Limits limits;
    for (const auto& c : cases) {
        // Names the failing row by its expected message, since all rows share the same assertions.
        SCOPED_TRACE(c.message);
        const PassEnd end = passEnd(c.run, limits, "kelrun", "copie.Alg", c.largest);
        EXPECT_EQ(end.completed, c.completed);
        EXPECT_EQ(end.verdict, c.verdict);
        EXPECT_EQ(end.line, c.line);
        EXPECT_EQ(end.column, c.column);
        EXPECT_EQ(end.message, c.message);
    }
}

}  // namespace
}  // namespace grade
