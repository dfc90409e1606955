// The indenter's transcriber: arranged tokens and comments out, one token
// behind the scanner.
//
// Where a token is recognised, the token before it goes to the output line,
// unless a comment met in the same call has already put it there.
//
// A comment is copied character by character, from its opening { or /* to
// its closing } or */, onto an output line of its own that starts at the
// current indentation. The token accepted before it is written first, so it
// stays in front of the comment. While the comment runs over several source
// lines, each source line read ends the output line, so the comment keeps
// its lines as written. The current token's text is emptied: at the end of
// the source it is what the driver writes last, and nothing of the comment
// may come out a second time.
#include "indent/indent_scanner.h"

#include "indent/word_forms.h"

namespace indent {

void IndentScanner::lineEnds() {
    if (commentFlag_) layout_.endCommentSourceLine();
}

void IndentScanner::recognised() {
    if (commentFlag_)
        commentFlag_ = false;  // the token before the comment is out already
    else
        layout_.append(scanner_.previous().sem);
}

std::string IndentScanner::wordForm(const std::string& upper, bool keyword) const {
    return keyword ? keywordForm(upper, capitalizedKeywords_) : identifierForm(upper);
}

// Written back between quotes, a quote doubled, as in the source.
std::string IndentScanner::stringForm(const std::string& content) const { return quotedString(content); }

void IndentScanner::commentOpens() {
    if (!commentFlag_) layout_.append(scanner_.previous().sem);
    scanner_.token().sem.clear();
    commentFlag_ = true;
    layout_.openCommentLine();
}

int IndentScanner::unwritableColumn(int lineIndex) const {
    const auto found = unwritable_.find(lineIndex);
    return found == unwritable_.end() ? 0 : found->second;
}

}  // namespace indent
