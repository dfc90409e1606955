// kelrun, the execution pass: compiles a source with the compiler core
// and, when it compiles, runs its quadruples, leaving the memory-image
// trace in finte.klq and the program's output in Resultats.klq.
//
// The outcome is shown twice, as the system always did: once when
// compilation ends (by the compile driver) and once when execution ends.
// The exit status follows the last outcome (0 success, 1 failure), or is 2
// for a file that cannot be opened or written (console::fatalFileError).
// With --batch nothing waits, so LIRE takes its answers from the first line
// of the input on, and the program's output goes to standard output too.
#include <cstdio>

#include "compiler/compile_driver.h"
#include "console/command_line.h"
#include "console/files.h"
#include "console/program.h"
#include "console/stop_request.h"
#include "interp/run_driver.h"
#include "lexer/pass_stop.h"
#include "lexer/pass_window.h"

namespace {

constexpr console::Usage kUsage{
    "SOURCE",
    "Exécution de KELMAR-Q : compile le programme Q, puis interprète ses quadruplés en\n"
    "racontant ce qu'ils font de la mémoire. LIRE demande ses réponses dans la fenêtre\n"
    "(avec --batch, sur l'entrée standard ligne par ligne, et ce qu'écrit ECRIRE est\n"
    "recopié sur la sortie standard). Ctrl-C arrête l'exécution à tout moment.\n",
    "  SOURCE          le programme Q (.Alg), retrouvé sans tenir compte de la casse\n",
    "  Fcompil.klq     le source numéroté, le bloc d'erreur sous la ligne fautive\n"
    "  fsem.klq        les tables et les quadruplés, $$$N.Tmp les tables des modules\n"
    "  finte.klq       l'image commentée de la mémoire, quadruplé par quadruplé\n"
    "  finte.klx       l'enregistrement de l'exécution, que le shell rejoue pas à pas\n"
    "  Resultats.klq   une ligne par ECRIRE\n"
    "  Erreur.klq      1 après un succès, 0 après un échec\n"
    "  (tous dans le répertoire courant, avec les fichiers de données du programme)\n",
    "  KELMAR_TRACE_MAX  taille maximale de finte.klq en octets (0 : aucune ; 1 Gio par\n"
    "                    défaut) : au-delà, l'exécution s'arrête en échec\n"
    "  KELMAR_HEAP       taille du tas simulé en octets (512 Kio par défaut)\n"
    "  KELMAR_SEED       graine du hasard (par défaut l'heure)\n"
    "  KELMAR_REPLAY     0 : pas d'enregistrement finte.klx de l'exécution\n",
    true,
    true,
};

int kelrun(int argc, char** argv) {
    const console::CommandLine line = console::readCommandLine(argc, argv, kUsage);
    if (line.operands.empty() || line.operands[0].empty()) {
        std::fputs("Programme exécuter sous KELMAR-Q\n", stdout);
        return 0;
    }
    const std::string& source = line.operands[0];
    compiler::CompilerState state;
    bool errorFlag = true;
    compiler::compileProgram(source, errorFlag, state);
    if (errorFlag) return 0;
    // Stopped at the compilation's result line: the run never starts.
    if (console::pendingStop() != console::StopRequest::None) lexer::stopPass(nullptr);
    lexer::presumeFailure();
    interp::TerminalRunConsole console(console::findExistingFile(source).value_or(source));
    interp::RunOptions options = interp::runOptionsFromEnvironment();
    if (line.batch) options.echoOutput = stdout;
    if (!interp::replayDisabled()) options.recordSource = console::findExistingFile(source).value_or(source);
    const interp::RunOutcome outcome = interp::executeProgram(state, console, options, interp::drawExecutionWindow);
    lexer::result(outcome == interp::RunOutcome::Success ? lexer::kSuccess : lexer::kFailure);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return console::runPass(argc, argv, kelrun); }
