// Fuzz target: the indenter, driven as kelfmt drives it.
//
// The input is a source file; its size picks the indentation step and the
// keyword case, so both vary without taking bytes from the source. The
// arranged text replaces the student's source, so beyond ending cleanly the
// run must lose nothing: a failed run leaves the source byte for byte as it
// was, and a successful one gives valid UTF-8 holding the same tokens as the
// source and every character of it, which arranging again leaves as it is
// (but for the blanks around comments, which their layout adds).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/files.h"
#include "console/text_file.h"
#include "fuzz_support.h"
#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "indent/layout_parser.h"
#include "indent/unwritable.h"
#include "indent/work_file.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"

namespace {

constexpr const char* kSource = "prog.Alg";
constexpr std::uint8_t kSteps[] = {4, 0, 1, 2, 3, 8};

struct Options {
    std::uint8_t step;
    bool capitalized;
};

Options optionsFor(std::size_t size) {
    constexpr std::size_t kStepCount = sizeof kSteps;
    return {kSteps[size % kStepCount], (size / kStepCount) % 2 == 1};
}

void indentPass(const Options& options) {
    lexer::drawPassWindow(" Indentation en cours...", kSource);
    lexer::PassFiles files;
    std::string raw;
    if (!console::readWholeFile(kSource, raw) || !files.source.open(kSource)) fuzz::fault("the source cannot be read");
    console::TextOutput work;
    if (!work.create(indent::workFilePath(kSource))) fuzz::fault("Res.pas cannot be created");
    files.passListing = &work;
    files.fcompil.create(lexer::kIndenterTitle);
    indent::Layout layout(work, options.step);
    indent::IndentScanner scanner(files, layout, options.capitalized, indent::unwritableColumns(raw));
    indent::LayoutParser layoutParser(scanner, layout);
    parser::runWithLargeStack([&layoutParser] {
        layoutParser.readFirstToken();
        layoutParser.parseProgram();
    });
    layout.append(scanner.token().sem);
    layout.writeLastLine();
    files.closeAll();
    if (indent::replaceSource(indent::workFilePath(kSource), kSource) != 0) fuzz::fault("the source cannot be replaced");
    lexer::result(lexer::kSuccess);
}

// Arranges prog.Alg; true when it was arranged.
bool arrange(const Options& options) {
    std::remove("Erreur.klq");
    fuzz::runPass([&] { indentPass(options); });
    fuzz::checkWorkFiles({kSource, "Fcompil.klq", "Res.pas", "Erreur.klq"});
    return fuzz::readFile("Erreur.klq") == "1";
}

// Whether every line of the arranged text fits the width the layout breaks
// lines at. One that does not (an indentation grown past it by deep
// nesting, which the layout writes whole) is beyond what the passes read,
// so the checks that read the text again stop there.
bool linesFitTheWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (char c : utf8) {
        if (c == '\n') width = 0;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++width > indent::kMaxOutputWidth) return false;
    }
    return true;
}

// The text without the blanks that end its lines and without its blank
// lines: arranging a comment again is not the same layout by design (each
// of its source lines is copied with the blank the scanner gives every line
// end, and a comment on the line after another one gets an empty line
// before it), but it changes nothing else.
std::string withoutBlankEnds(std::string_view text) {
    std::string out;
    std::size_t blanks = 0;
    for (char c : text) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (c == '\n') {
            if (!out.empty() && out.back() != '\n') out.push_back(c);
        } else {
            out.append(blanks, ' ');
            out.push_back(c);
        }
        blanks = 0;
    }
    return out;
}

std::size_t questionMarks(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?')); }

// The tokens the compiling passes read in prog.Alg; nullopt when they stop
// on a lexical error.
std::optional<std::vector<std::pair<std::string, int>>> compilerTokens() {
    std::vector<std::pair<std::string, int>> tokens;
    bool complete = false;
    fuzz::runPass([&] {
        lexer::PassFiles files;
        if (!files.source.open(kSource)) fuzz::fault("the source cannot be read");
        files.fcompil.create(lexer::kCompilerTitle);
        lexer::Scanner scanner(files);
        for (scanner.nextToken(false); scanner.token().syn != lexer::TK_FINSOURCE; scanner.nextToken(false))
            tokens.emplace_back(scanner.token().sem, scanner.token().syn);
        files.closeAll();
        complete = true;
    });
    if (!complete) return std::nullopt;
    return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const Options options = optionsFor(size);
    fuzz::freshRun(kSource, data, size);
    const auto before = compilerTokens();
    if (!arrange(options)) {
        if (fuzz::readFile(kSource) != input) fuzz::fault("a failed run changed the source");
        return 0;
    }
    const std::string arranged = fuzz::readFile(kSource);
    if (!fuzz::isValidUtf8(arranged)) fuzz::fault("the arranged source is not valid UTF-8");
    // Internal text writes '?' for a character it cannot hold, and such a
    // source is to be refused: a '?' that was not in the source is a lost
    // character.
    if (questionMarks(arranged) > questionMarks(input)) fuzz::fault("a character of the source became '?'");
    if (!linesFitTheWidth(arranged)) return 0;
    if (before) {
        const auto after = compilerTokens();
        if (!after) fuzz::fault("the compiling passes refuse the arranged source");
        if (*after != *before) fuzz::fault("the arranged source holds other tokens");
    }
    if (!arrange(options)) fuzz::fault("the arranged source cannot be arranged again");
    if (withoutBlankEnds(fuzz::readFile(kSource)) != withoutBlankEnds(arranged))
        fuzz::fault("arranging again changes the arranged source");
    return 0;
}
