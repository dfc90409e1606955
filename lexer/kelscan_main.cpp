// kelscan, the lexical pass: lists every token of a source with its class.
//
// The pattern of every pass: draw the pass window, open the source, write
// the header of Fcompil.klq, let the scanner list the lines while the pass
// writes its own listing, then record the outcome. An error inside the
// scanner ends the pass from there (console::ProgramStop).
#include <cerrno>
#include <cstdio>
#include <string>

#include "console/command_line.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"

namespace {

constexpr const char* kTokenListing = "fscan.klq";

// One line per token, composed whole: the listing has a line per token of
// the source, so this is the pass's inner loop.
void writeTokenLine(console::TextOutput& out, const lexer::Token& token, std::string& line) {
    line.assign("sem=");
    console::appendUtf8(line, token.sem);
    line.append("     syn=");
    line.append(std::to_string(token.syn));
    line.push_back('\n');
    out.writeRaw(line);
}

constexpr console::Usage kUsage{
    "SOURCE",
    "Passe lexicale de KELMAR-Q : lit le programme Q et liste chacune de ses unités\n"
    "lexicales avec sa classe. Ctrl-C l'arrête à tout moment (un échec).\n",
    "  SOURCE        le programme Q (.Alg), retrouvé sans tenir compte de la casse\n",
    "  Fcompil.klq   le source numéroté, le bloc d'erreur sous la ligne fautive\n"
    "  fscan.klq     chaque ligne lue, puis une ligne par unité : sem=TEXTE syn=CLASSE\n"
    "  Erreur.klq    1 après un succès, 0 après un échec\n"
    "  (tous dans le répertoire courant)\n",
    "",
    true,
    true,
};

int kelscan(int argc, char** argv) {
    const console::CommandLine commandLine = console::readCommandLine(argc, argv, kUsage);
    if (commandLine.operands.empty()) {
        std::fputs("Programme exécuté sous klq\n", stdout);
        return 0;
    }
    console::TextOutput tokens;
    if (!tokens.create(kTokenListing)) console::fatalFileError(kTokenListing, errno);

    const std::string& sourceName = commandLine.operands[0];
    lexer::drawPassWindow(" Analyse lexicale en cours...", console::toInternal(sourceName));

    lexer::PassFiles files;
    files.passListing = &tokens;
    files.openSource(sourceName);
    files.fcompil.create(lexer::kCompilerTitle);

    lexer::Scanner scanner(files);
    std::string line;
    scanner.nextToken(true);
    while (scanner.token().syn != lexer::TK_FINSOURCE) {
        writeTokenLine(tokens, scanner.token(), line);
        scanner.nextToken(true);
    }
    files.closeAll();
    lexer::result(lexer::kSuccess);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return console::runPass(argc, argv, kelscan); }
