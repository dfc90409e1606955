// The indenter's scanner: the passes' scanner (lexer/scanner.h) with a
// transcriber that writes the tokens back as the parser accepts them.
//
// It finds the same tokens, with the same classes, limits and lexical
// errors, as the compiling passes, and it lists each line in Fcompil.klq
// and shows its number the same way. What it adds: each call appends to the
// output line the token the parser accepted just before it (so the current
// token, the lookahead, is written by a later call), in its arranged form;
// and it copies comments to the output instead of skipping them, keeping
// their line structure. What it drops: the echo of lines into a pass
// listing.
//
// Two rules keep the student's text whole, since the arranged text
// replaces the source: a line holding a character the text could not give
// back is refused (unwritable.h), and a '$' written between tokens, which
// would end the source there, is an invalid character unless nothing but
// blanks follows.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "indent/layout.h"
#include "lexer/scanner.h"
#include "lexer/token.h"

namespace indent {

class IndentScanner final : private lexer::Transcriber {
public:
    // `unwritable`: the first unwritable column of each line (unwritable.h).
    IndentScanner(lexer::PassFiles& files, Layout& layout, bool capitalizedKeywords,
                  std::map<int, int> unwritable = {})
        : scanner_(files, this), layout_(layout), capitalizedKeywords_(capitalizedKeywords),
          unwritable_(std::move(unwritable)) {}
    IndentScanner(const IndentScanner&) = delete;
    IndentScanner& operator=(const IndentScanner&) = delete;

    // Scans the next token into the current one, after appending the token
    // the parser has just accepted (the previous one, after this call).
    void nextToken() { scanner_.nextToken(false); }

    const lexer::Token& token() const { return scanner_.token(); }
    const lexer::Token& previous() const { return scanner_.previous(); }
    int tokenStartColumn() const { return scanner_.tokenStartColumn(); }
    bool atEndMarker() const { return scanner_.atEndMarker(); }

    lexer::PassFiles& files() { return scanner_.files(); }

private:
    void tokenStarts() override { commentFlag_ = false; }
    void lineEnds() override;
    void recognised() override;
    std::string wordForm(const std::string& upper, bool keyword) const override;
    std::string stringForm(const std::string& content) const override;
    void commentOpens() override;
    void commentCharacter(char c) override { layout_.copyCommentCharacter(c); }
    int unwritableColumn(int lineIndex) const override;

    lexer::Scanner scanner_;
    Layout& layout_;
    const bool capitalizedKeywords_;
    const std::map<int, int> unwritable_;
    bool commentFlag_ = false;  // this call has copied a comment
};

}  // namespace indent
