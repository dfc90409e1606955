// One function per pane; each cuts its lines at the pane's edge.
#include "shell/replay_paint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/replay_layout.h"
#include "shell/screen_text.h"

namespace shell {

namespace {

namespace layout = replay_layout;
using layout::Pane;

// Turns the state of a ReplayView into a full screen, and keeps nothing between two calls.
// paintReplay() runs the painters one after the other; each takes its rectangle from replay_layout
// and its colours from a desktop window, draws the frame, then writes its rows over the cleared
// inside. Text from the record goes through screenText() before it is measured or cut, because
// widths here are counted in bytes of internal text, one to a cell.
struct FrameGlyphs {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameGlyphs kDoubleFrame{201, 205, 187, 186, 200, 188};
constexpr FrameGlyphs kSingleFrame{218, 196, 191, 179, 192, 217};

// The desktop window whose colours each pane takes.
constexpr int kSourceColours = 1, kTraceColours = 2, kOutputColours = 3, kVariableColours = 4;

constexpr char kSelectedMark = 16;  // the old screen's ►
constexpr char kChangedMark = '*';
constexpr int kWhite = 15, kBlue = 1, kYellow = 14;

// UTF-8 titles of the panes.
constexpr const char* kTraceTitle = "Quadruplé ";
constexpr const char* kOutputTitle = "Résultats";
constexpr const char* kVariablesTitle = "Variables";
constexpr const char* kStackTitle = "Appels";

struct PaneInk {
    std::uint8_t frame, text, bar;
};

// The attributes are worked out at each painting, so a colour changed in the desktop windows shows
// in the view without any copy to update.
PaneInk inkOf(Shell& shell, int window) {
    const ShellWindow& w = shell.windows[window];
    return {colours(shell.screen, w.texte, w.contour), colours(shell.screen, w.texte, w.fond),
            colours(shell.screen, w.texte, w.barre)};
}

// Expects internal text: cutting UTF-8 by bytes could split a character. A negative width gives an
// empty string instead of a huge size.
std::string cut(std::string text, int width) {
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(std::max(width, 0)));
    return text;
}

// Inner row i (1..rows) of a pane: the text cut, the rest of the row in `attr`.
void putRow(Shell& shell, const Pane& pane, int i, const std::string& text, std::uint8_t attr) {
    // Row 1 is the line just under the top edge: in the source pane, whose y1 is 2, it is screen
    // row 3. The fill comes first so that a short text still has its colour, the bar for instance,
    // up to the right edge.
    const int row = pane.y1 + i;
    fillRect(shell.screen, pane.x1 + 1, row, pane.x2 - 1, row, attr);
    putText(shell.screen, pane.x1 + 1, row, cut(text, pane.width()), attr);
}

void framePane(Shell& shell, const Pane& pane, const std::string& title, bool focused, const PaneInk& ink) {
    drawReplayFrame(shell, pane.x1, pane.y1, pane.x2, pane.y2, title, focused, ink.frame, ink.text);
}

void paintStatus(Shell& shell, const ReplayView& view) {
    console::Screen& s = shell.screen;
    const replay::Step& step = view.step();
    const std::string status = "Pas " + std::to_string(step.number) + "/" + std::to_string(view.record().steps()) +
                               "  Ligne " + std::to_string(step.line) + "  Module " + screenText(step.module);
    fillRect(s, 1, layout::kStatusRow, console::kScreenWidth, layout::kStatusRow, colours(s, kWhite, kBlue));
    putText(s, 1, layout::kStatusRow, status, colours(s, kWhite, kBlue));
    if (view.message().empty()) return;
    // A long status pushes the message to the right, with two blank cells between them: 45
    // characters of status put it at column 48, while 20 leave it at 42.
    const int col = std::max(layout::kMessageColumn, static_cast<int>(status.size()) + 3);
    putText(s, col, layout::kStatusRow, view.message(), colours(s, kYellow, kBlue));
}

void paintSource(Shell& shell, const ReplayView& view) {
    const PaneInk ink = inkOf(shell, kSourceColours);
    const Pane& pane = layout::kSource;
    // The double frame shows where the choice is: on the source while no variable is chosen, on
    // the variables pane otherwise. The other panes stay single.
    framePane(shell, pane, screenText(view.record().sourceName()), view.chosenVariable() == nullptr, ink);
    const std::vector<std::string>& lines = view.record().sourceLines();
    const int digits = std::max(3, static_cast<int>(std::to_string(lines.size()).size()));
    for (int i = 1; i <= pane.rows(); ++i) {
        const int line = view.sourceTop() + i - 1;
        if (line > static_cast<int>(lines.size())) break;
        std::string number = std::to_string(line);
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), ' ');
        const char mark = line == view.selectedLine() ? kSelectedMark : ' ';
        const std::string text = std::string(1, mark) + number + ' ' + screenText(lines[static_cast<std::size_t>(line - 1)]);
        // The mark and the bar are independent: the mark follows the line the user selected, the
        // bar the line of the current step, and both can fall on one row.
        putRow(shell, pane, i, text, line == view.step().line ? ink.bar : ink.text);
    }
}

void paintTrace(Shell& shell, const ReplayView& view) {
    const PaneInk ink = inkOf(shell, kTraceColours);
    const Pane& pane = layout::kTrace;
    const replay::Step& step = view.step();
    framePane(shell, pane, internal(kTraceTitle) + std::to_string(step.quadruple), false, ink);
    // A copy, so that the header can stand in for an empty trace without changing the record.
    // Lines beyond the pane's four rows are not shown.
    std::vector<std::string> lines = step.traceLines;
    if (lines.empty()) lines.push_back(step.header);
    for (int i = 1; i <= pane.rows() && i <= static_cast<int>(lines.size()); ++i)
        putRow(shell, pane, i, screenText(lines[static_cast<std::size_t>(i - 1)]), ink.text);
}

// The last lines of the output, a line feed ending the last one.
std::vector<std::string> lastLines(const std::string& output, int count) {
    // A final line feed adds no empty line: "a\nb\n" and "a\nb" both give a and b, while "a\n\n"
    // gives a and an empty line. Empty output gives no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        lines.push_back(output.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Without this test, fewer lines than count would put the end of the erased range before its
    // start. With 5 lines and a count of 3, the first two go.
    if (static_cast<int>(lines.size()) > count) lines.erase(lines.begin(), lines.end() - count);
    return lines;
}

void paintOutput(Shell& shell, const ReplayView& view) {
    const PaneInk ink = inkOf(shell, kOutputColours);
    const Pane& pane = layout::kOutput;
    framePane(shell, pane, internal(kOutputTitle), false, ink);
    const std::vector<std::string> lines = lastLines(view.step().output, pane.rows());
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i)
        putRow(shell, pane, i, screenText(lines[static_cast<std::size_t>(i - 1)]), ink.text);
}

void paintVariables(Shell& shell, const ReplayView& view) {
    const PaneInk ink = inkOf(shell, kVariableColours);
    const ShellWindow& w = shell.windows[kVariableColours];
    const Pane& pane = layout::kVariables;
    framePane(shell, pane, internal(kVariablesTitle), view.chosenVariable() != nullptr, ink);
    const std::vector<replay::Variable>& vars = view.step().variables;
    for (int i = 1; i <= pane.rows(); ++i) {
        // Counted from 0, unlike the source lines, which count from 1; hence the stop at size()
        // itself.
        const int index = view.variablesTop() + i - 1;
        if (index >= static_cast<int>(vars.size())) break;
        const replay::Variable& v = vars[static_cast<std::size_t>(index)];
        // The choice sets the background and a change sets the ink, so a variable that is both
        // chosen and changed shows both.
        const std::uint8_t background = index == view.selectedVariable() ? w.barre : w.fond;
        const std::uint8_t attr = v.changed ? colours(shell.screen, changedInk(w.texte), background)
                                            : colours(shell.screen, w.texte, background);
        const char mark = v.changed ? kChangedMark : ' ';
        putRow(shell, pane, i, std::string(1, mark) + screenText(v.name) + " = " + screenText(v.value), attr);
    }
}

void paintStack(Shell& shell, const ReplayView& view) {
    const PaneInk ink = inkOf(shell, kVariableColours);
    const Pane& pane = layout::kStack;
    framePane(shell, pane, internal(kStackTitle), false, ink);
    // Shown from the first entry, without scrolling; the pane has five rows and deeper entries are
    // dropped.
    const std::vector<std::string>& stack = view.step().callStack;
    for (int i = 1; i <= pane.rows() && i <= static_cast<int>(stack.size()); ++i)
        putRow(shell, pane, i, screenText(stack[static_cast<std::size_t>(i - 1)]), ink.text);
}

}  // namespace

// Only the low four bits are compared, since personalising can step texte to any byte: 30 has 14
// in its low bits, so it counts as yellow and gives white, while 7 gives yellow.
int changedInk(int texte) { return (texte & 0x0F) == kYellow ? kWhite : kYellow; }

std::string screenText(const std::string& utf8) {
    std::string out;
    appendScreenText(out, utf8);
    return out;
}

void drawReplayFrame(Shell& shell, int x1, int y1, int x2, int y2, const std::string& title, bool doubleFrame,
                     std::uint8_t frameAttr, std::uint8_t insideAttr) {
    console::Screen& s = shell.screen;
    const FrameGlyphs& g = doubleFrame ? kDoubleFrame : kSingleFrame;
    putGlyph(s, x1, y1, g.topLeft, frameAttr);
    putGlyphRun(s, x1 + 1, y1, g.horizontal, x2 - x1 - 1, frameAttr);
    putGlyph(s, x2, y1, g.topRight, frameAttr);
    // Clearing the inside removes the rows of the previous step, which the painters would
    // otherwise leave behind when they have fewer lines to write.
    for (int row = y1 + 1; row < y2; ++row) {
        putGlyph(s, x1, row, g.vertical, frameAttr);
        fillRect(s, x1 + 1, row, x2 - 1, row, insideAttr);
        putGlyph(s, x2, row, g.vertical, frameAttr);
    }
    putGlyph(s, x1, y2, g.bottomLeft, frameAttr);
    putGlyphRun(s, x1 + 1, y2, g.horizontal, x2 - x1 - 1, frameAttr);
    putGlyph(s, x2, y2, g.bottomRight, frameAttr);
    // Written last, over the top edge, and cut so that it cannot reach the right corner.
    if (!title.empty()) putText(s, x1 + 1, y1, cut(' ' + title + ' ', x2 - x1 - 1), frameAttr);
}

void paintReplay(Shell& shell, const ReplayView& view) {
    paintStatus(shell, view);
    paintSource(shell, view);
    paintTrace(shell, view);
    paintOutput(shell, view);
    paintVariables(shell, view);
    paintStack(shell, view);
    showKeyBar(shell, KeyBar::Replay);
}

}  // namespace shell
