// The indenter's scanner: the tokens of Q, written back as the parser
// accepts them.
//
// It finds the same tokens, with the same classes, limits and lexical
// errors, as the scanner of the compiling passes, and it lists each line in
// Fcompil.klq and shows its number the same way. What it adds: each call
// appends to the output line the token the parser accepted just before it
// (so the current token, the lookahead, is written by a later call), in its
// arranged form; and it copies comments to the output instead of skipping
// them, keeping their line structure. What it drops: the echo of lines into
// a pass listing.
//
// Three rules keep the student's text whole, since the arranged text
// replaces the source: a line longer than the line buffer is refused (error
// 7) rather than cut; every line keeps its end blank, so tokens on two lines
// never run together; and a '$' written between tokens, which would end the
// source there, is an invalid character unless nothing but blanks follows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "indent/layout.h"
#include "lexer/scanner.h"
#include "lexer/token.h"

namespace indent {

// Longest source line the scanner holds, without its end blank.
constexpr std::size_t kMaxSourceLine = 125;

class IndentScanner {
public:
    // `unwritable`: the first unwritable column of each line (unwritable.h).
    IndentScanner(lexer::PassFiles& files, Layout& layout, bool capitalizedKeywords,
                  std::map<int, int> unwritable = {})
        : files_(files), layout_(layout), capitalizedKeywords_(capitalizedKeywords),
          unwritable_(std::move(unwritable)) {}

    // Scans the next token into the current one, after appending the token
    // the parser has just accepted (the previous one, after this call).
    void nextToken();

    const lexer::Token& token() const { return token_; }
    const lexer::Token& previous() const { return previous_; }
    int tokenStartColumn() const { return tokenStart_; }
    bool atEndMarker() const { return current_ == kEndMarker; }

    lexer::PassFiles& files() { return files_; }

private:
    static constexpr char kEndMarker = '$';

    // Characters and lines (indent_scanner.cpp).
    void advance();
    void readLine();
    void refuseUnwritableLine();
    void skipBlanks();
    [[noreturn]] void fail(int n);

    // Tokens (indent_scanner.cpp).
    bool scanToken();  // false after a comment: scanning starts again
    void tokenRecognised();
    void scanNumber();
    void scanWord();
    void scanString();
    void scanOperator(lexer::TokenClass syn, std::string_view followers);
    void scanColon();
    void scanCaret();
    void endOfSource();
    bool onlyBlanksFollow();

    // Comments (indent_comments.cpp).
    bool scanSlash();  // false when it opened a comment
    void enterComment();
    void copyBraceComment();
    void copySlashComment();
    void copyAndAdvance();

    lexer::PassFiles& files_;
    Layout& layout_;
    const bool capitalizedKeywords_;
    const std::map<int, int> unwritable_;

    lexer::Token token_;
    lexer::Token previous_;
    std::string text_;  // token text being built
    std::string line_;  // the line buffer, tabs as blanks, with its end blank(s)
    char current_ = ' ';
    std::uint8_t class_ = 0;
    std::int16_t lineLength_ = 0;
    std::int16_t column_ = 0;
    std::int16_t tokenStart_ = 0;
    std::int16_t lineNumber_ = 0;  // shown and listed
    int linesTaken_ = 0;           // lines read, for the unwritable table
    std::int16_t endMarkerColumn_ = 0;  // of the '$' the reader appended, or 0
    bool commentFlag_ = false;     // this call has copied a comment
};

}  // namespace indent
