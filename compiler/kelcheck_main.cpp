// kelcheck, the semantic pass: compiles a source and leaves the tables and
// quadruples of every module in fsem.klq, for the shell to show.
//
// It executes nothing. The outcome is only in Erreur.klq; the exit status
// is 0 except for a file that cannot be opened (console::fatalFileError).
#include <cstdio>

#include "compiler/compile_driver.h"
#include "console/command_line.h"
#include "console/program.h"

namespace {

constexpr console::Usage kUsage{
    "SOURCE",
    "Passe sémantique de KELMAR-Q : compile le programme Q et liste les tables et les\n"
    "quadruplés de chacun de ses modules, sans l'exécuter. Ctrl-C l'arrête à tout moment.\n",
    "  SOURCE        le programme Q (.Alg), retrouvé sans tenir compte de la casse\n",
    "  Fcompil.klq   le source numéroté, le bloc d'erreur sous la ligne fautive\n"
    "  fsem.klq      TABIDF, TABOB, TABTYP, TABCOMP et les quadruplés de chaque module\n"
    "  $$$N.Tmp      les tables du module N, pour l'interpréteur\n"
    "  Erreur.klq    1 après un succès, 0 après un échec\n"
    "  (tous dans le répertoire courant)\n",
    "",
    true,
    true,
};

}  // namespace

int main(int argc, char** argv) {
    return console::runPass(argc, argv, [](int count, char** args) {
        const console::CommandLine line = console::readCommandLine(count, args, kUsage);
        if (line.operands.empty() || line.operands[0].empty()) {
            std::fputs("Programme exécuter sous KELMAR-Q\n", stdout);
            return 0;
        }
        compiler::CompilerState state;
        bool errorFlag = true;
        compiler::compileProgram(line.operands[0], errorFlag, state);
        return 0;
    });
}
