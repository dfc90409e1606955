// The indenter's scanner finds the tokens of the shared scanner: the same
// classes at the same columns, the same texts up to the arranged forms, and
// the same lexical errors with the same blocks in Fcompil.klq. Each source
// is scanned by both, in a temporary directory, with the keyboard taken
// from /dev/null so the result line's wait returns at once.
#include <gtest/gtest.h>

#include "tests/unit/console/temp_dir.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/encoding.h"
#include "console/program.h"
#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "indent/word_forms.h"
#include "lexer/keywords.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"

namespace indent {
namespace {

namespace fs = std::filesystem;

struct ScannedToken {
    int syn;
    int column;
    std::string text;
    bool operator==(const ScannedToken&) const = default;
};

struct Scan {
    std::vector<ScannedToken> tokens;
    bool failed = false;
    std::string fcompil;
};

using console::testing::readFile;

// A string constant of `count` characters over lines short enough for
// every scanner (each line end counts as one blank); with `quoteFirst` its
// first character is a doubled quote, which counts once.
std::string longString(int count, bool quoteFirst) {
    std::string text = quoteFirst ? "'''" : "'a";
    for (int i = 1; i < count; ++i) text += (i % 100 == 0) ? '\n' : 'a';
    return text + "'";
}

// The shared scanner's text in the form the indenter writes it.
std::string arrangedForm(const lexer::Token& token) {
    std::string upper = token.sem;
    switch (token.syn) {
    case lexer::TK_IDF: return identifierForm(upper);
    case lexer::TK_CSTECHAINE: return quotedString(upper);
    default: return lexer::lookupKeyword(upper) ? keywordForm(upper, false) : token.sem;
    }
}

class ScannerEquivalence : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
        std::string pattern = (fs::temp_directory_path() / "kelfmt_scan.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    // Scans `source` to its end with `scanner` (either kind).
    template <typename Scanner, typename Next, typename Text>
    void scanAll(Scanner& scanner, lexer::PassFiles& files, Scan& scan, Next next, Text text) {
        try {
            do {
                next(scanner);
                if (scanner.token().syn != lexer::TK_FINSOURCE)
                    scan.tokens.push_back({scanner.token().syn, scanner.tokenStartColumn(), text(scanner)});
            } while (scanner.token().syn != lexer::TK_FINSOURCE);
            files.closeAll();
        } catch (const console::ProgramStop&) {
            scan.failed = true;
        }
        scan.fcompil = readFile("Fcompil.klq");
    }

    void openFiles(lexer::PassFiles& files, const std::string& source) {
        std::ofstream("src.Alg", std::ios::binary) << source;
        ASSERT_TRUE(files.source.open("src.Alg"));
        files.fcompil.create(lexer::kIndenterTitle);
    }

    Scan withSharedScanner(const std::string& source) {
        Scan scan;
        lexer::PassFiles files;
        openFiles(files, source);
        lexer::Scanner scanner(files);
        scanAll(scanner, files, scan, [](lexer::Scanner& s) { s.nextToken(false); },
                [](lexer::Scanner& s) { return arrangedForm(s.token()); });
        return scan;
    }

    Scan withIndenterScanner(const std::string& source) {
        Scan scan;
        lexer::PassFiles files;
        openFiles(files, source);
        console::TextOutput work;
        EXPECT_TRUE(work.create("Res.pas"));
        files.passListing = &work;
        Layout layout(work, 3);
        IndentScanner scanner(files, layout, false);
        scanAll(scanner, files, scan, [](IndentScanner& s) { s.nextToken(); },
                [](IndentScanner& s) { return s.token().sem; });
        return scan;
    }

    fs::path dir_;
    fs::path previous_;
};

TEST_F(ScannerEquivalence, SameTokensColumnsAndErrors) {
    const std::string sources[] = {
        "",
        "soit x un entier; debut x := 007 fin",
        "x\n\n",
        "a/b a/*c*/b x{commentaire}y /**/ /***/ z / * a",
        "< > <= >= <> # #= ^ ^= : := = == : = !&*+-()[],;.",
        "'l''arbre' '' '''' 'sur\ndeux lignes'",
        "\tx\t:=\t1\t{\ttab\t}",
        "A_B _x 2x 3.14 0000000001 000 Finsi FINSIX Machine_c machine",
        "{ un\n commentaire\n} /* un\n autre */ x",
        "abcdefghijklmnopqrs abcdefghijklmnopqrst",
        "1234567890 12345678901",
        "x @ y",
        "x } y",
        "x \" y",
        "x { pas fini\n",
        "x /* pas fini *",
        "x 'pas fini\n",
        "{ prix en $ }",
        "'prix en $'",
        longString(255, false) + "\n" + longString(256, false),
        longString(255, true) + "\n" + longString(256, true),
        "d\xc3\xa9" "but \xc3\xa9t\xc3\xa9 \x82t\x82",
    };
    for (const std::string& source : sources) {
        const Scan shared = withSharedScanner(source);
        const Scan arranged = withIndenterScanner(source);
        EXPECT_EQ(arranged.tokens, shared.tokens) << source;
        EXPECT_EQ(arranged.failed, shared.failed) << source;
        EXPECT_EQ(arranged.fcompil, shared.fcompil) << source;
    }
}

}  // namespace
}  // namespace indent
