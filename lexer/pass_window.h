// The progress window every pass draws and the result routine that ends it.
//
// A pass draws its framed window at the start, the scanner shows the line
// being read in it, and the pass ends by writing its outcome to Erreur.klq
// and as a blinking line in the window, then waits for Enter. The shell
// reads Erreur.klq to learn the outcome; the exit status never tells it.
#pragma once

#include <string_view>

namespace lexer {

// A double-line frame with `title` in its top border, in coordinates
// relative to the screen less its first and last rows. Leaves the colours
// at the frame colour on the interior background.
void frameWindow(std::string_view title, int x1, int y1, int x2, int y2,
                 int interiorBackground, int frameColour, int frameBackground);

// The standard pass window with its labels, the file name and "Principal";
// leaves the text window on the window's interior.
void drawPassWindow(std::string_view title, std::string_view fileName);

// The number of the line being read, at (25, 7) of the pass window.
void showLineNumber(int lineNumber);
// The module being processed, at (25, 9).
void showModuleName(std::string_view name);

constexpr int kSuccess = 1;
constexpr int kFailure = 2;

// Writes Erreur.klq ("1" for kSuccess, "0" otherwise), records the outcome
// for the exit status, shows the result line and waits for Enter (not once
// a stop has been requested by a signal that ends the program).
void result(int outcome);

// Records failure in Erreur.klq, showing nothing, while a pass goes on
// working after an earlier outcome (kelrun's run after its compilation): a
// pass killed where nothing can catch it (SIGKILL, a power cut) must not
// leave the success of its first half recorded as its own.
void presumeFailure();

// A failure that is not an error of the source (a file that cannot be
// made, a stop asked for): `message` (UTF-8) on a row of its own under the
// labels of the pass window, then the result line of a failure.
void failWithMessage(std::string_view message);

}  // namespace lexer
