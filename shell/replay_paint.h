// Drawing the replay view from its state, in the shell's colours.
//
// Each pane takes the colours of the desktop window that shows the same
// thing after Code: the source those of window 1, the trace those of
// window 2, the output those of window 3, the variables and the call stack
// those of window 4. So a student's personalised colours (F8) hold in the
// view too: frame characters in `texte` on `contour`, text in `texte` on
// `fond`, the step's line and the chosen variable on `barre`.
#pragma once

#include "shell/replay_view.h"
#include "shell/shell.h"

namespace shell {

// The whole screen: status line, panes, the view's key bar.
void paintReplay(Shell& shell, const ReplayView& view);

// A framed pane of the view's look: the frame, the title in its top edge,
// the inside cleared (screen coordinates, double or single frame).
void drawReplayFrame(Shell& shell, int x1, int y1, int x2, int y2, const std::string& title, bool doubleFrame,
                     std::uint8_t frameAttr, std::uint8_t insideAttr);

// A UTF-8 text of the record as the screen shows it (internal text).
std::string screenText(const std::string& utf8);

// The colour a changed variable is written in on a background of `fond`
// when the text colour is `texte`: yellow, or white where the text is
// already yellow.
int changedInk(int texte);

}  // namespace shell
