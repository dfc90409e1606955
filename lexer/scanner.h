// The scanner of Q, shared by every compiling pass and the indenter.
//
// It reads the source line by line, lists each line in Fcompil.klq, shows
// its number in the pass window, and cuts the text into tokens, one per
// call, one token ahead of the parser. Each line gets a blank appended, and
// the last one a blank and the end marker '$'; '$' between tokens ends the
// source, and inside a comment or string it is an end-of-file error. The
// first lexical error writes its block into Fcompil.klq, records failure and
// ends the pass (console::ProgramStop): there is no recovery.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_file.h"
#include "lexer/source_listing.h"
#include "lexer/token.h"

namespace lexer {

// The files of a running pass; the scanner and the error routines close
// them when a pass ends on an error.
struct PassFiles {
    console::TextInput source;
    std::string sourcePath;  // the source as opened
    SourceListing fcompil;
    console::TextOutput* passListing = nullptr;  // fscan.klq, fsynt.klq, fsem.klq; may be null

    // Opens the source named on the command line (in any case when the
    // exact name does not exist) and returns the path opened. A missing or
    // unreadable source ends the program before any result is written.
    std::string openSource(const std::string& name);
    void closeAll();
};

constexpr int kMaxLineBuffer = 125;
constexpr int kMaxAcceptedLine = 121;  // with its suffix
constexpr int kMaxIdentifier = 19;
constexpr int kMaxNumberDigits = 10;

// What a scanner whose text is written back (the indenter's) does as it
// scans: it writes each token in its arranged form once the next one is
// recognised, copies comments instead of skipping them, and refuses what it
// could not give back whole. The compiling passes scan without one.
class Transcriber {
public:
    virtual ~Transcriber() = default;

    // A call of nextToken begins.
    virtual void tokenStarts() = 0;
    // The scanner is about to read the next source line.
    virtual void lineEnds() = 0;
    // A token was recognised: the one before it may be written. For a
    // one-character delimiter it comes before the scanner moves past it.
    virtual void recognised() = 0;
    // The text a word or a string constant is written back as.
    virtual std::string wordForm(const std::string& upper, bool keyword) const = 0;
    virtual std::string stringForm(const std::string& content) const = 0;
    // A comment opens; then each of its characters, the delimiters included.
    virtual void commentOpens() = 0;
    virtual void commentCharacter(char c) = 0;
    // The first column of the `lineIndex`-th line read (from 1) holding a
    // character the written text could not give back, or 0.
    virtual int unwritableColumn(int lineIndex) const = 0;
};

class Scanner {
public:
    // With a transcriber, a '$' written before the end of the source, which
    // would end it there, is an invalid character unless nothing but blanks
    // follows: the text after it would be lost.
    explicit Scanner(PassFiles& files, Transcriber* transcriber = nullptr)
        : files_(files), transcriber_(transcriber) {}

    // Scans the next token; with `listing` set, each source line read is
    // echoed into the pass listing.
    void nextToken(bool listing);

    const Token& token() const { return token_; }
    Token& token() { return token_; }
    const Token& previous() const { return previous_; }
    int tokenStartColumn() const { return tokenStart_; }
    int column() const { return column_; }
    char currentChar() const { return current_; }
    bool atEndMarker() const { return current_ == '$'; }
    int lineNumber() const { return lineNumber_; }
    int linesRead() const { return linesRead_; }

    // Writes the error block of lexical error n (1..7), records failure and
    // ends the pass.
    [[noreturn]] void lexicalError(int n);

    PassFiles& files() { return files_; }

private:
    void advance();
    void readLine();
    void skipBlanks();
    bool scanToken();  // false when a comment was skipped and scanning starts again
    void scanOperator(TokenClass single, std::string_view seconds, TokenClass pair);
    void scanNumber();
    void scanWord();
    bool scanSlashOrComment();
    bool skipBraceComment();
    void scanString();
    void endOfSource();
    bool onlyBlanksFollow();
    void recognised() {
        if (transcriber_ != nullptr) transcriber_->recognised();
    }
    // In a comment: the current character goes to the transcriber, if any.
    void passCommentCharacter() {
        if (transcriber_ != nullptr) transcriber_->commentCharacter(current_);
        advance();
    }

    PassFiles& files_;
    Transcriber* const transcriber_;
    Token token_;
    Token previous_;
    std::string text_;  // token text being built
    std::string line_;  // the line buffer
    char current_ = ' ';
    std::uint8_t class_ = 0;
    std::int16_t lineLength_ = 0;
    std::int16_t column_ = 0;
    std::int16_t tokenStart_ = 0;
    std::int16_t lineNumber_ = 0;
    std::int16_t linesRead_ = 0;
    std::int16_t endMarkerColumn_ = 0;  // of the '$' appended to the last line, or 0
    bool listing_ = false;
};

// A numeric constant's text without its leading zeros (at least one digit
// stays): the form every scanner of Q gives its numbers.
void stripLeadingZeros(std::string& digits);

// An error of the source, as an error routine reports it.
enum class ErrorKind { Lexical, Syntax, Semantic };
constexpr int kUnnumbered = -1;  // the nesting limit: an error outside the numbered ones
struct SourceError {
    ErrorKind kind;
    int number;                // its number in its table, or kUnnumbered
    int column;                // where the arrow of the error block points
    std::string_view heading;  // internal text
    std::string_view message;  // internal text
};

// Shared end of the error routines (lexical, syntax, semantic): writes the
// error block (and, in batch mode, the error line of batch_errors.h),
// records failure, closes the pass files and ends the pass.
[[noreturn]] void failPass(PassFiles& files, const SourceError& error);

}  // namespace lexer
