// The scanner: lines in, tokens out, one token ahead.
//
// Every branch works on the current character and its class; a line is read
// only when the column passes the end of the line buffer, so the listing of
// a line always precedes the tokens and the errors found in it.
#include "lexer/scanner.h"


#include <cerrno>

#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "lexer/batch_errors.h"
#include "lexer/char_class.h"
#include "console/outcome_report.h"
#include "lexer/keywords.h"
#include "lexer/lexical_error.h"
#include "lexer/pass_stop.h"
#include "lexer/pass_window.h"

namespace lexer {

namespace {

constexpr char kEndMarker = '$';

}  // namespace

std::string PassFiles::openSource(const std::string& name) {
    std::optional<std::string> path = console::findExistingFile(name);
    if (!path) console::fatalFileError(name, ENOENT);
    if (!source.open(*path)) console::fatalFileError(name, errno);
    sourcePath = *path;
    return *path;
}

void PassFiles::closeAll() {
    fcompil.close();
    if (passListing != nullptr) passListing->close();
}

void failPass(PassFiles& files, const SourceError& error) {
    files.fcompil.errorBlock(error.column, error.heading, error.message);
    reportInBatch(files, error);
    console::noteFailure(files.fcompil.lastLine(), errorDescription(error));
    // The listings are complete before the outcome is recorded, so a write
    // failure can never leave a result that says the listings are there.
    files.closeAll();
    result(kFailure);
    console::stopProgram();
}

void Scanner::lexicalError(int n) { lexer::lexicalError(files_, column_, n); }

void Scanner::advance() {
    column_ = static_cast<std::int16_t>(column_ + 1);
    if (column_ <= lineLength_) {
        current_ = line_[column_ - 1];
        class_ = charClass(current_);
    } else {
        readLine();
    }
}

void Scanner::readLine() {
    if (transcriber_ != nullptr) transcriber_->lineEnds();
    lineNumber_ = static_cast<std::int16_t>(lineNumber_ + 1);
    showLineNumber(lineNumber_);
    stopIfRequested(files_);
    line_ = files_.source.readLine();
    const bool overBuffer = line_.size() > kMaxLineBuffer;
    if (overBuffer) line_.resize(kMaxLineBuffer);
    files_.fcompil.listLine(lineNumber_, line_);
    linesRead_ = static_cast<std::int16_t>(linesRead_ + 1);
    column_ = 1;
    if (transcriber_ != nullptr) {
        // The written text gives every line back whole: a line longer than
        // the buffer is refused rather than cut, one that fits keeps its
        // end blank.
        if (overBuffer) lexicalError(kLineTooLong);
        if (const int unwritable = transcriber_->unwritableColumn(linesRead_); unwritable != 0) {
            column_ = static_cast<std::int16_t>(unwritable);
            lexicalError(kInvalidCharacter);
        }
    }
    for (char& c : line_)
        if (c == '\t') c = ' ';
    const bool last = files_.source.atEnd();
    line_ += last ? " $" : " ";
    if (transcriber_ == nullptr && line_.size() > kMaxLineBuffer) line_.resize(kMaxLineBuffer);
    endMarkerColumn_ = static_cast<std::int16_t>(last ? line_.size() : 0);
    current_ = line_[0];
    class_ = charClass(current_);
    if (listing_ && files_.passListing != nullptr) {
        files_.passListing->writeLine();
        files_.passListing->writeLine(line_);
        files_.passListing->writeLine();
    }
    if (transcriber_ == nullptr && line_.size() > kMaxAcceptedLine) lexicalError(kLineTooLong);
    lineLength_ = static_cast<std::int16_t>(line_.size());
}

void Scanner::skipBlanks() {
    while (current_ == ' ') advance();
}

void Scanner::nextToken(bool listing) {
    listing_ = listing;
    previous_ = token_;
    if (transcriber_ != nullptr) transcriber_->tokenStarts();
    while (!scanToken()) {
    }
}

// Returns false when a comment was skipped: scanning then starts again with
// an empty text.
bool Scanner::scanToken() {
    text_.clear();
    skipBlanks();
    tokenStart_ = column_;
    switch (class_) {
        case CC_DIGIT: scanNumber(); break;
        case CC_LETTER: scanWord(); return true;  // stores its own text
        case CC_DELIMITER:
            text_ += current_;
            token_.syn = delimiterClass(current_);
            recognised();
            advance();
            break;
        case CC_SLASH:
            if (!scanSlashOrComment()) return false;
            break;
        case CC_LESS: scanOperator(TK_OPREL, "=>", TK_OPREL); break;
        case CC_GREATER: scanOperator(TK_OPREL, "=", TK_OPREL); break;
        case CC_COLON: scanOperator(TK_DEUXPOINTS, "=", TK_AFFECT); break;
        case CC_QUOTE: scanString(); break;
        case CC_CARET: scanOperator(TK_NON, "=", TK_OPREL); break;
        default:
            endOfSource();  // the text keeps its previous value
            return true;
    }
    token_.sem = text_;
    return true;
}

// The end marker; any other character of class 10 is invalid.
void Scanner::endOfSource() {
    if (current_ != kEndMarker) lexicalError(kInvalidCharacter);
    if (transcriber_ != nullptr && column_ != endMarkerColumn_ && !onlyBlanksFollow()) lexicalError(kInvalidCharacter);
    token_.syn = TK_FINSOURCE;
}

// Past a written '$' the scanner never reads again, so the rest of the
// source may be looked at here.
bool Scanner::onlyBlanksFollow() {
    auto blank = [](std::string_view text) { return text.find_first_not_of(" \t$") == std::string_view::npos; };
    if (!blank(std::string_view(line_).substr(static_cast<std::size_t>(column_)))) return false;
    while (!files_.source.atEnd())
        if (!blank(files_.source.readLine())) return false;
    return true;
}

// An operator of one character, or of two when the next character is one
// of `seconds`: < <= <>, > >=, # #=, : :=, ^ ^=.
void Scanner::scanOperator(TokenClass single, std::string_view seconds, TokenClass pair) {
    text_ += current_;
    token_.syn = single;
    advance();
    if (seconds.find(current_) != std::string_view::npos) {
        text_ += current_;
        token_.syn = pair;
        advance();
    }
    recognised();
}

void stripLeadingZeros(std::string& digits) {
    std::size_t zeros = digits.find_first_not_of('0');
    if (zeros == std::string::npos) zeros = digits.empty() ? 0 : digits.size() - 1;
    digits.erase(0, zeros);
}

// Only the first ten digits are kept: more is an error anyway.
void Scanner::scanNumber() {
    int count = 0;
    while (class_ == CC_DIGIT) {
        ++count;
        if (count <= kMaxNumberDigits) text_ += current_;
        advance();
    }
    if (count > kMaxNumberDigits) lexicalError(kNumberTooLong);
    stripLeadingZeros(text_);
    token_.syn = TK_CSTENUM;
    recognised();
}

void Scanner::scanWord() {
    int count = 0;
    while (class_ == CC_DIGIT || class_ == CC_LETTER) {
        ++count;
        if (count <= kMaxIdentifier) text_ += current_;
        advance();
    }
    if (count > kMaxIdentifier) lexicalError(kIdentifierTooLong);
    std::optional<int> keyword = lookupKeyword(text_);
    token_.sem = transcriber_ != nullptr ? transcriber_->wordForm(text_, keyword.has_value()) : text_;
    token_.syn = keyword ? kKeywords[static_cast<std::size_t>(*keyword)].syn : TK_IDF;
    recognised();
}

// '{' and "/*" open comments (false: skipped, or copied by the
// transcriber); a lone '/' is the division. Runs of '*' may come before
// the closing '/'.
bool Scanner::scanSlashOrComment() {
    if (current_ == '{') return skipBraceComment();
    text_ += current_;
    advance();
    if (current_ != '*') {
        token_.syn = TK_OPMUL;
        recognised();
        return true;
    }
    if (transcriber_ != nullptr) {
        transcriber_->commentOpens();
        transcriber_->commentCharacter('/');
    }
    passCommentCharacter();
    for (;;) {
        if (current_ == kEndMarker) lexicalError(kEndInComment);
        if (current_ != '*') {
            passCommentCharacter();
            continue;
        }
        while (current_ == '*') passCommentCharacter();
        if (current_ == '/') {
            passCommentCharacter();
            return false;
        }
    }
}

bool Scanner::skipBraceComment() {
    if (transcriber_ != nullptr) transcriber_->commentOpens();
    passCommentCharacter();  // {
    while (current_ != '}') {
        if (current_ == kEndMarker) lexicalError(kEndInComment);
        passCommentCharacter();
    }
    passCommentCharacter();
    return false;
}

// A doubled quote stands for one; the constant may go on over several
// lines, each line end giving one blank.
void Scanner::scanString() {
    int count = 0;
    for (;;) {
        advance();
        if (current_ == kEndMarker) lexicalError(kEndInString);
        if (current_ == '\'') {
            advance();
            if (current_ == kEndMarker) lexicalError(kEndInString);
            if (current_ != '\'') break;
        }
        ++count;
        if (count <= kMaxTokenText) text_ += current_;
    }
    if (count > kMaxTokenText) lexicalError(kStringTooLong);
    if (transcriber_ != nullptr) text_ = transcriber_->stringForm(text_);
    token_.syn = TK_CSTECHAINE;
    recognised();
}

}  // namespace lexer
