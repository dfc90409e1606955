// The pass window and the result routine.
//
// Coordinates follow the old screen routines: the frame is drawn in a text
// window that leaves out the first and last screen rows, and the labels are
// written relative to the pass window's own text window.
#include "lexer/pass_window.h"

#include "console/outcome_report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "console/terminal.h"

namespace lexer {

namespace {

// Code page 437 double-line box characters.
constexpr std::uint8_t kTopLeft = 201, kHorizontal = 205, kTopRight = 187;
constexpr std::uint8_t kVertical = 186, kBottomLeft = 200, kBottomRight = 188;

constexpr int kLineNumberField = 15;
constexpr std::string_view kResultFile = "Erreur.klq";

console::Screen& screen() { return console::Terminal::open().screen(); }

void horizontalRun(console::Screen& s, int count) {
    for (int i = 0; i < count; ++i) s.putGlyph(kHorizontal);
}

void writeAt(int x, int y, std::string_view text) {
    console::Screen& s = screen();
    s.gotoXY(x, y);
    s.write(text);
}

// The pass window's own text window, to which its labels are relative.
void passTextWindow() { screen().window(18, 5, 70, 20); }

void clearFieldAndWrite(int x, int y, int width, std::string_view text) {
    writeAt(x, y, std::string(width, ' '));
    writeAt(x, y, text);
}

// Written over the previous result in place: recording the outcome needs
// no room on a disk that the pass's listings have filled.
void writeResultFile(int outcome) {
    const std::string resultFile(kResultFile);
    if (!console::overwriteWholeFile(resultFile, outcome == kSuccess ? "1" : "0"))
        console::fatalFileError(resultFile, errno);
}

}  // namespace

void frameWindow(std::string_view title, int x1, int y1, int x2, int y2,
                 int interiorBackground, int frameColour, int frameBackground) {
    console::Screen& s = screen();
    s.window(1, 2, 80, 24);
    s.textColor(frameColour);
    s.textBackground(frameBackground);
    const int inner = x2 - x1 - 1;
    s.gotoXY(x1, y1);
    s.putGlyph(kTopLeft);
    horizontalRun(s, inner);
    s.putGlyph(kTopRight);
    for (int i = 1; i <= y2 - y1 - 1; ++i) {
        s.gotoXY(x1, y1 + i);
        s.putGlyph(kVertical);
        s.textBackground(interiorBackground);
        s.write(std::string(std::max(inner, 0), ' '));
        s.textBackground(frameBackground);
        s.putGlyph(kVertical);
    }
    s.gotoXY(x1, y2);
    s.putGlyph(kBottomLeft);
    horizontalRun(s, inner);
    s.putGlyph(kBottomRight);
    s.gotoXY(x1 + 1, y1);
    s.write(" ");
    const int shown = std::clamp(x2 - x1 - 3, 0, static_cast<int>(title.size()));
    s.write(title.substr(0, shown));
    s.textBackground(interiorBackground);
}

void drawPassWindow(std::string_view title, std::string_view fileName) {
    frameWindow(title, 18, 5, 70, 20, 15, 4, 11);
    passTextWindow();
    writeAt(5, 5, "Fichier : ");
    writeAt(5, 7, "Ligne   : ");
    writeAt(5, 9, "Module  : ");
    writeAt(25, 5, fileName);
    writeAt(25, 9, "Principal");
    console::Terminal::open().presentLazily();
}

void showLineNumber(int lineNumber) {
    clearFieldAndWrite(25, 7, kLineNumberField, std::to_string(lineNumber));
    console::Terminal::open().presentLazily();
}

void showModuleName(std::string_view name) {
    clearFieldAndWrite(25, 9, kLineNumberField, name);
    console::Terminal::open().presentLazily();
}

void presumeFailure() { writeResultFile(kFailure); }

void result(int outcome) {
    writeResultFile(outcome);
    console::recordOutcome(outcome == kSuccess);
    console::writeOutcomeReport(outcome == kSuccess);
    console::Screen& s = screen();
    s.window(19, 20, 70, 20);
    s.textBackground(4);
    s.textColor(143);
    s.write(outcome == kSuccess ? "S U C C E S " : "E C H E C   ");
    s.textColor(15);
    s.write(console::toInternal("               << Appuyer sur Entrée >>"));
    // A stop requested meanwhile ends the wait: after a SIGTERM nothing waits.
    console::Terminal::open().waitForEnter();
}

void failWithMessage(std::string_view message) {
    console::noteFailure(0, message);
    // Without a screen, the message is said where it can be read.
    if (console::Terminal::batchMode())
        std::fprintf(stderr, "%s: %.*s\n", console::programName().c_str(), static_cast<int>(message.size()),
                     message.data());
    console::Screen& s = screen();
    passTextWindow();  // the result line of an earlier outcome may have left its own
    s.textColor(4);
    s.textBackground(15);
    s.gotoXY(5, 11);
    s.writeLine(console::toInternal(message));
    result(kFailure);
}

}  // namespace lexer
