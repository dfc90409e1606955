// kelparse, the syntax pass: parses a source with the tracing parser and
// writes the trace of rules and tokens into fsynt.klq beside the source.
//
// The pass follows the pattern of every pass (window, source, Fcompil.klq,
// outcome); the parse itself runs on a thread with a large stack, so that
// the deepest nesting the parser accepts never depends on the stack the
// process was given. An error inside the parse ends the pass from there
// (console::ProgramStop, carried back to this thread).
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "console/command_line.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/syntax_pass.h"
#include "parser/trace_file.h"

namespace {

constexpr std::string_view kPassTitle = " Analyse syntaxique en cours...";

constexpr console::Usage kUsage{
    "SOURCE",
    "Passe syntaxique de KELMAR-Q : analyse le programme Q selon la grammaire de Q et\n"
    "trace les règles appliquées et les unités lues. Ctrl-C l'arrête à tout moment.\n",
    "  SOURCE        le programme Q (.Alg), retrouvé sans tenir compte de la casse\n",
    "  fsynt.klq     la trace des règles, À CÔTÉ DU SOURCE\n"
    "  Fcompil.klq   le source numéroté, le bloc d'erreur sous la ligne fautive\n"
    "  Erreur.klq    1 après un succès, 0 après un échec\n"
    "  (Fcompil.klq et Erreur.klq dans le répertoire courant)\n",
    "",
    true,
    true,
};

int kelparse(int argc, char** argv) {
    const console::CommandLine line = console::readCommandLine(argc, argv, kUsage);
    if (line.operands.empty()) {
        std::fputs("Programme exécuté sous KELMAR-Q\n", stdout);
        return 0;
    }
    const std::string& sourceName = line.operands[0];
    lexer::drawPassWindow(kPassTitle, console::toInternal(sourceName));

    lexer::PassFiles files;
    const std::string sourcePath = files.openSource(sourceName);
    console::TextOutput trace;
    if (!trace.create(parser::traceFilePath(sourcePath))) {
        // On a row of its own: written at the cursor it would run on from
        // "Principal".
        lexer::failWithMessage(parser::traceCreationFailure(errno));
        return 0;
    }
    parser::runSyntaxPass(files, trace);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return console::runPass(argc, argv, kelparse); }
