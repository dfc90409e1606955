// The output line: appending tokens, breaking long lines, comment lines.
#include "indent/layout.h"

namespace indent {

void Layout::writeLine() {
    work_.writeLine(line_);
    lastWrittenEmpty_ = line_.empty();
}

void Layout::newLine() {
    if (!line_.empty()) writeLine();
    startIndentedLine();
}

void Layout::outdentIfAboveStep() {
    if (indentation_ > step_) outdent();
}

// A token that does not fit even on a fresh line is appended all the same.
void Layout::append(std::string_view text) {
    if (line_.size() + 1 + text.size() > kMaxOutputWidth) {
        indentation_ = statementIndentation_;
        if (!line_.empty()) writeLine();
        startIndentedLine();
    }
    line_ += ' ';
    line_ += text;
}

void Layout::endCommentSourceLine() {
    writeLine();
    line_.clear();
}

// A comment that follows another one gets one empty line between them; when
// the source already had empty lines there (they have just been written),
// none is added, so arranging the result again changes nothing.
void Layout::openCommentLine() {
    if (!(line_.empty() && lastWrittenEmpty_)) writeLine();
    startIndentedLine();
}

}  // namespace indent
