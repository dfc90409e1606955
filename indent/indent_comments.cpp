// Comments in the arranged text.
//
// A comment is copied character by character, from its opening { or /* to
// its closing } or */, onto an output line of its own that starts at the
// current indentation. The token accepted before it is written first, so it
// stays in front of the comment. While the comment runs over several source
// lines, the line reader ends the output line with each source line, so
// the comment keeps its lines as written. The current token's text is
// emptied: at the end of the source it is what the driver writes last, and
// nothing of the comment may come out a second time.
#include "indent/indent_scanner.h"
#include "lexer/lexical_error.h"
#include "lexer/token.h"

namespace indent {

using namespace lexer;

// '{' and "/*" open comments (false: copied); a lone '/' is the division.
bool IndentScanner::scanSlash() {
    if (current_ == '{') {
        copyBraceComment();
        return false;
    }
    text_ += current_;
    advance();
    if (current_ != '*') {
        token_.syn = TK_OPMUL;
        tokenRecognised();
        return true;
    }
    copySlashComment();
    return false;
}

void IndentScanner::enterComment() {
    if (!commentFlag_) layout_.append(previous_.sem);
    token_.sem.clear();
    commentFlag_ = true;
    layout_.openCommentLine();
}

void IndentScanner::copyAndAdvance() {
    layout_.copyCommentCharacter(current_);
    advance();
}

void IndentScanner::copyBraceComment() {
    enterComment();
    copyAndAdvance();  // {
    while (current_ != '}') {
        if (current_ == kEndMarker) fail(kEndInComment);
        copyAndAdvance();
    }
    copyAndAdvance();
}

// Runs of '*' may come before the closing '/'.
void IndentScanner::copySlashComment() {
    enterComment();
    layout_.copyCommentCharacter('/');
    copyAndAdvance();  // *
    for (;;) {
        if (current_ == kEndMarker) fail(kEndInComment);
        if (current_ != '*') {
            copyAndAdvance();
            continue;
        }
        while (current_ == '*') copyAndAdvance();
        if (current_ == '/') {
            copyAndAdvance();
            return;
        }
    }
}

}  // namespace indent
