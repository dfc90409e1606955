// The indenter's scanner: lines in, arranged tokens out, one token ahead.
//
// The branches are those of the shared scanner; where a token is
// recognised, the token before it goes to the output line (for a
// one-character delimiter before the scanner moves past it), unless a
// comment met in the same call has already put it there.
#include "indent/indent_scanner.h"

#include "lexer/lexical_error.h"
#include "indent/word_forms.h"
#include "lexer/char_class.h"
#include "lexer/keywords.h"
#include "lexer/pass_stop.h"
#include "lexer/pass_window.h"

namespace indent {

using namespace lexer;

void IndentScanner::fail(int n) { lexicalError(files_, column_, n); }

void IndentScanner::advance() {
    column_ = static_cast<std::int16_t>(column_ + 1);
    if (column_ <= lineLength_) {
        current_ = line_[static_cast<std::size_t>(column_ - 1)];
        class_ = charClass(current_);
    } else {
        readLine();
    }
}

// A comment copied in this call ends its output line with its source line.
void IndentScanner::readLine() {
    if (commentFlag_) layout_.endCommentSourceLine();
    lineNumber_ = static_cast<std::int16_t>(lineNumber_ + 1);
    ++linesTaken_;
    showLineNumber(lineNumber_);
    stopIfRequested(files_);
    line_ = files_.source.readLine();
    const bool tooLong = line_.size() > kMaxSourceLine;
    if (tooLong) line_.resize(kMaxSourceLine);
    files_.fcompil.listLine(lineNumber_, line_);
    column_ = 1;
    if (tooLong) fail(kLineTooLong);
    refuseUnwritableLine();
    for (char& c : line_)
        if (c == '\t') c = ' ';
    const bool last = files_.source.atEnd();
    line_ += last ? " $" : " ";
    endMarkerColumn_ = static_cast<std::int16_t>(last ? line_.size() : 0);
    lineLength_ = static_cast<std::int16_t>(line_.size());
    current_ = line_[0];
    class_ = charClass(current_);
}

void IndentScanner::refuseUnwritableLine() {
    auto found = unwritable_.find(linesTaken_);
    if (found == unwritable_.end()) return;
    column_ = static_cast<std::int16_t>(found->second);
    fail(kInvalidCharacter);
}

void IndentScanner::skipBlanks() {
    while (current_ == ' ') advance();
}

void IndentScanner::nextToken() {
    previous_ = token_;
    commentFlag_ = false;
    while (!scanToken()) {
    }
}

void IndentScanner::tokenRecognised() {
    if (commentFlag_)
        commentFlag_ = false;  // the token before the comment is out already
    else
        layout_.append(previous_.sem);
}

bool IndentScanner::scanToken() {
    text_.clear();
    skipBlanks();
    tokenStart_ = column_;
    switch (class_) {
        case CC_DIGIT: scanNumber(); break;
        case CC_LETTER: scanWord(); return true;  // stores its own text
        case CC_DELIMITER:
            text_ += current_;
            token_.syn = delimiterClass(current_);
            tokenRecognised();
            advance();
            break;
        case CC_SLASH:
            if (!scanSlash()) return false;
            break;
        case CC_LESS: scanOperator(TK_OPREL, "=>"); break;
        case CC_GREATER: scanOperator(TK_OPREL, "="); break;
        case CC_COLON: scanColon(); break;
        case CC_QUOTE: scanString(); break;
        case CC_CARET: scanCaret(); break;
        default:
            endOfSource();  // the text keeps its previous value
            return true;
    }
    token_.sem = text_;
    return true;
}

// Only the first ten digits are kept: more is an error anyway.
void IndentScanner::scanNumber() {
    int count = 0;
    while (class_ == CC_DIGIT) {
        ++count;
        if (count <= kMaxNumberDigits) text_ += current_;
        advance();
    }
    if (count > kMaxNumberDigits) fail(kNumberTooLong);
    stripLeadingZeros(text_);
    token_.syn = TK_CSTENUM;
    tokenRecognised();
}

void IndentScanner::scanWord() {
    int count = 0;
    while (class_ == CC_DIGIT || class_ == CC_LETTER) {
        ++count;
        if (count <= kMaxIdentifier) text_ += current_;
        advance();
    }
    if (count > kMaxIdentifier) fail(kIdentifierTooLong);
    std::optional<int> keyword = lookupKeyword(text_);
    token_.syn = keyword ? kKeywords[static_cast<std::size_t>(*keyword)].syn : TK_IDF;
    token_.sem = keyword ? keywordForm(text_, capitalizedKeywords_) : identifierForm(text_);
    tokenRecognised();
}

// < <= <>, and > >= # #=: the first character, then one of `followers`.
void IndentScanner::scanOperator(TokenClass syn, std::string_view followers) {
    text_ += current_;
    token_.syn = syn;
    advance();
    if (followers.find(current_) != std::string_view::npos) {
        text_ += current_;
        advance();
    }
    tokenRecognised();
}

void IndentScanner::scanColon() {
    text_ += current_;
    advance();
    token_.syn = TK_DEUXPOINTS;
    if (current_ == '=') {
        text_ += current_;
        token_.syn = TK_AFFECT;
        advance();
    }
    tokenRecognised();
}

void IndentScanner::scanCaret() {
    text_ += current_;
    advance();
    token_.syn = TK_NON;
    if (current_ == '=') {
        text_ += current_;
        token_.syn = TK_OPREL;
        advance();
    }
    tokenRecognised();
}

// A doubled quote stands for one and counts once; the constant may go on
// over several lines, each line end giving one blank. It is written back
// between quotes, as in the source.
void IndentScanner::scanString() {
    int count = 0;
    std::string content;
    for (;;) {
        advance();
        if (current_ == kEndMarker) fail(kEndInString);
        if (current_ == '\'') {
            advance();
            if (current_ == kEndMarker) fail(kEndInString);
            if (current_ != '\'') break;
        }
        ++count;
        if (count <= kMaxTokenText) content += current_;
    }
    if (count > kMaxTokenText) fail(kStringTooLong);
    text_ = quotedString(content);
    token_.syn = TK_CSTECHAINE;
    tokenRecognised();
}

// The end marker, or a '$' written in the source with nothing after it but
// blanks; nothing is appended. Any other character of class 10 is invalid.
void IndentScanner::endOfSource() {
    if (current_ != kEndMarker) fail(kInvalidCharacter);
    if (column_ != endMarkerColumn_ && !onlyBlanksFollow()) fail(kInvalidCharacter);
    token_.syn = TK_FINSOURCE;
}

// Past a written '$' the scanner never reads again, so the rest of the
// source may be looked at here.
bool IndentScanner::onlyBlanksFollow() {
    auto blank = [](std::string_view text) {
        return text.find_first_not_of(" \t$") == std::string_view::npos;
    };
    if (!blank(std::string_view(line_).substr(static_cast<std::size_t>(column_)))) return false;
    while (!files_.source.atEnd())
        if (!blank(files_.source.readLine())) return false;
    return true;
}

}  // namespace indent
