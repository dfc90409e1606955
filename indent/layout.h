// The layout state of the indenter: the output line being built, the two
// indentations, and the work file that receives the finished lines.
//
// Tokens reach the output line only through `append`, called by the
// scanner as the parser accepts them, so the parser shapes the text by
// nothing but new lines and moves of the indentation. Indentations are
// bytes and the step is added and subtracted modulo 256, as the layout has
// always counted them. The output line itself is not bounded: a deep
// indentation followed by a long token is written whole rather than cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_file.h"

namespace indent {

// Lines made of tokens are broken before they pass this width.
constexpr std::size_t kMaxOutputWidth = 120;
constexpr std::uint8_t kInitialIndentation = 2;

class Layout {
public:
    Layout(console::TextOutput& work, std::uint8_t step) : work_(work), step_(step) {}

    // The parser's operations.
    // Writes the output line (if it holds anything, even blanks) and starts
    // a new one with the current indentation.
    void newLine();
    void indent() { indentation_ = static_cast<std::uint8_t>(indentation_ + step_); }
    void outdent() { indentation_ = static_cast<std::uint8_t>(indentation_ - step_); }
    // Subtracts the step only when the indentation is greater than it.
    void outdentIfAboveStep();
    // The instruction or declaration starting now continues, when broken,
    // at the current indentation.
    void markStatement() { statementIndentation_ = indentation_; }

    // The scanner's operations.
    // One blank and `text`, on a fresh line at the statement indentation
    // when the current one would pass the width.
    void append(std::string_view text);
    // A source line ended inside or after a comment: the output line is
    // written as it is and emptied, so comments keep their line structure.
    void endCommentSourceLine();
    // A comment starts on a line of its own at the current indentation.
    void openCommentLine();
    void copyCommentCharacter(char c) { line_ += c; }
    // The last line, which has no line end.
    void writeLastLine() { work_.write(line_); }

    const std::string& line() const { return line_; }
    std::uint8_t indentation() const { return indentation_; }

private:
    void writeLine();
    void startIndentedLine() { line_.assign(indentation_, ' '); }

    console::TextOutput& work_;
    std::string line_;  // internal text
    std::uint8_t indentation_ = kInitialIndentation;
    std::uint8_t statementIndentation_ = kInitialIndentation;
    std::uint8_t step_;
    bool lastWrittenEmpty_ = false;  // the last line written was empty
};

}  // namespace indent
