// Fcompil.klq, the numbered source listing every pass writes.
#pragma once

#include <string_view>

#include "console/text_file.h"

namespace lexer {

// The titles passes put on the first line.
constexpr std::string_view kCompilerTitle = "         C  O  M  P  I  L  A  T  E  U  R     Q ";
constexpr std::string_view kParserTitle = "         A n a l y s e u r  s y n t a x i q u e";
constexpr std::string_view kIndenterTitle = "         A n a l y s e u r / I n d e n t e u r  Q ";

class SourceListing {
public:
    // Creates Fcompil.klq in the current directory and writes its header;
    // a failure ends the program (fatalFileError).
    void create(std::string_view title);
    // "nnn  " and the line as read (internal text, tabs kept).
    void listLine(int lineNumber, std::string_view line);
    // The marker line with the arrow under `column`, the heading, and the
    // message unless it is empty.
    void errorBlock(int column, std::string_view heading, std::string_view message);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }
    // The number of the last line listed: the one an error block follows.
    int lastLine() const { return lastLine_; }

private:
    console::TextOutput file_;
    int lastLine_ = 0;
};

// The three-character line number of the listing: zero-padded, and only the
// first three digits from 1000 up.
std::string listingLineNumber(int lineNumber);

}  // namespace lexer
