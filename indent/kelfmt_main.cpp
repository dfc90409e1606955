// kelfmt, the indenter ("Arranger"): parses a source with the grammar of Q
// and writes it back in a uniform layout, which then replaces the source.
//
// It follows the pattern of every pass (window, source, Fcompil.klq,
// outcome); the layout is built while the parse runs, on a thread with a
// large stack like every parse, into the work file Res.pas beside the
// source. The source is touched only after a successful parse, before the
// outcome is recorded; an error inside the parse ends the program
// from there (console::ProgramStop) with the source as it was and Res.pas
// holding what had been arranged so far.
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "console/command_line.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "indent/layout_parser.h"
#include "indent/options.h"
#include "indent/unwritable.h"
#include "indent/work_file.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"

namespace {

constexpr std::string_view kPassTitle = " Indentation en cours...";

// Opens the source named on the command line (in any case when the exact
// name does not exist) and returns the path opened with the characters it
// holds that internal text cannot; a missing or unreadable source ends the
// program before any result is written.
std::string openSource(lexer::PassFiles& files, const std::string& name, std::map<int, int>& unwritable) {
    const std::string path = files.openSource(name);
    unwritable = indent::unwritableColumns(files.source.bytes());
    return path;
}

// The work file could not be created or put in the source's place: say why
// in the pass window and record failure.
void reportWorkFileFailure(int err) { lexer::failWithMessage(indent::workFileFailure(err)); }

constexpr console::Usage kUsage{
    "SOURCE [PAS [OPTION]]",
    "Indenteur de KELMAR-Q (« Arranger ») : réécrit le programme Q dans une mise en page\n"
    "uniforme. Le texte arrangé est écrit dans Res.pas à côté du source et ne remplace\n"
    "le source qu'une fois le programme arrangé en entier ; sur une erreur, le source\n"
    "reste tel quel. Ctrl-C l'arrête à tout moment.\n",
    "  SOURCE        le programme Q (.Alg), retrouvé sans tenir compte de la casse\n"
    "  PAS           blancs ajoutés par niveau d'imbrication (0 si absent ou pas un\n"
    "                nombre ; le shell donne 4)\n"
    "  OPTION        si elle commence par NON, les mots-clés ont une majuscule puis des\n"
    "                minuscules (Debut) ; sinon ils sont en majuscules (DEBUT)\n",
    "  Res.pas       le fichier de travail, à côté du source ; un Res.pas qui est un\n"
    "                lien symbolique ou autre chose qu'un fichier ordinaire est refusé\n"
    "  Fcompil.klq   le source numéroté, le bloc d'erreur sous la ligne fautive\n"
    "  Erreur.klq    1 après un succès, 0 après un échec\n"
    "  (Fcompil.klq et Erreur.klq dans le répertoire courant)\n",
    "",
    true,
    true,
};

int kelfmt(int argc, char** argv) {
    const console::CommandLine line = console::readCommandLine(argc, argv, kUsage);
    if (line.operands.empty()) {
        std::fputs("Programme exécuté sous KELMAR-Q\n", stdout);
        return 0;
    }
    const std::string& sourceName = line.operands[0];
    const indent::IndentOptions options = indent::readOptions(line.operands);
    lexer::drawPassWindow(kPassTitle, console::toInternal(sourceName));

    lexer::PassFiles files;
    std::map<int, int> unwritable;
    const std::string sourcePath = openSource(files, sourceName, unwritable);
    const std::string workPath = indent::workFilePath(sourcePath);
    console::TextOutput work;
    if (indent::sameFile(workPath, sourcePath)) {
        reportWorkFileFailure(EEXIST);
        return 0;
    }
    const int workFd = indent::createWorkFile(workPath);
    if (workFd < 0 || !work.adopt(workFd, workPath)) {
        reportWorkFileFailure(errno);
        return 0;
    }
    files.passListing = &work;  // closed with what it holds if the parse fails
    files.fcompil.create(lexer::kIndenterTitle);

    indent::Layout layout(work, options.step);
    indent::IndentScanner scanner(files, layout, options.capitalizedKeywords, std::move(unwritable));
    indent::LayoutParser layoutParser(scanner, layout);
    parser::runWithLargeStack([&layoutParser] {
        layoutParser.readFirstToken();
        layoutParser.parseProgram();
    });
    layout.append(scanner.token().sem);  // the last token of the source
    layout.writeLastLine();
    files.closeAll();
    // The source is replaced before the outcome is recorded, so that a
    // replacement that fails is reported as the failure it is.
    if (const int err = indent::replaceSource(workPath, sourcePath); err != 0) {
        reportWorkFileFailure(err);
        return 0;
    }
    lexer::result(lexer::kSuccess);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return console::runPass(argc, argv, kelfmt); }
