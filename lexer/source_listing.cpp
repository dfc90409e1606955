// Fcompil.klq: header, numbered lines, and the one error block.
#include "lexer/source_listing.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/program.h"

namespace lexer {

namespace {
constexpr const char* kFileName = "Fcompil.klq";
constexpr std::string_view kUpArrow = "\u2191";  // the old screen's character 24
}  // namespace

std::string listingLineNumber(int lineNumber) {
    std::string digits = std::to_string(lineNumber);
    // The width stays at three, 7 becoming 007 and 1234 cut to 123, because errorBlock counts on
    // it to place its arrow.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits.substr(0, 3);
}

void SourceListing::create(std::string_view title) {
    if (!file_.create(kFileName)) console::fatalFileError(kFileName, errno);
    file_.writeLine(title);
    file_.writeLine();
    file_.writeLine();
    file_.writeLine("Ligne          S O U R C E");
    file_.writeLine();
}

void SourceListing::listLine(int lineNumber, std::string_view line) {
    // Kept because failPass asks for this number after the error block is written.
    lastLine_ = lineNumber;
    file_.writeRaw(listingLineNumber(lineNumber));
    file_.writeRaw("  ");
    file_.writeLine(line);
}

void SourceListing::errorBlock(int column, std::string_view heading, std::string_view message) {
    // The 5 stands for the three digits and two blanks that listLine puts before the text. Column
    // 4 gives 8 blanks, so the arrow lands under the fourth character.
    file_.writeRaw(std::string(5 + std::max(column - 1, 1), ' '));
    file_.writeRaw(kUpArrow);
    file_.writeRaw("\n");
    file_.writeLine(heading);
    if (!message.empty()) file_.writeLine(message);
}

}  // namespace lexer
