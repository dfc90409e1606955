// kelcheck, the semantic pass: compiles a source and leaves the tables and
// quadruples of every module in fsem.klq, for the shell to show.
//
// It executes nothing. The outcome is only in Erreur.klq; the exit status
// is 0 except for a file that cannot be opened (console::fatalFileError).
#include <cstdio>

#include "compiler/compile_driver.h"
#include "console/program.h"

int main(int argc, char** argv) {
    return console::runPass(argc, argv, [](int count, char** args) {
        if (count < 2 || args[1][0] == '\0') {
            std::fputs("Programme exécuter sous KELMAR-Q\n", stdout);
            return 0;
        }
        compiler::CompilerState state;
        bool errorFlag = true;
        compiler::compileProgram(args[1], errorFlag, state);
        return 0;
    });
}
