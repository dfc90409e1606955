// The left button through the framework: windows, their frames and scroll
// bars, the editor, dialog controls and the status line.
#include <gtest/gtest.h>

#include "editor/tv/button.h"
#include "editor/tv/cluster.h"
#include "editor/tv/dialog.h"
#include "editor/tv/frame.h"
#include "editor/tv/status_line.h"
#include "editor_fixture.h"
#include "recorder.h"

namespace tv {
namespace {

// Queues mouse events at screen positions, runs the application and checks what windows, frames,
// the editor, the scroll bar, dialog controls and the status line made of them. press() and drag()
// only fill the input, so nothing happens until run() or execute() reads it. Targets on the
// desktop are given in its own coordinates and shifted one row down, below the menu bar.
void press(testing::AppFixture& f, Point at, bool twice = false) {
    f.input.push(Event::mouseAction(EventType::MouseDown, at, kLeftButton, twice));
    f.input.push(Event::mouseAction(EventType::MouseUp, at, 0));
}

void drag(testing::AppFixture& f, Point from, Point to) {
    f.input.push(Event::mouseAction(EventType::MouseDown, from, kLeftButton));
    // The move carries the left button as still held, which is what makes it a drag; the release
    // that follows has no button.
    f.input.push(Event::mouseAction(EventType::MouseMove, to, kLeftButton));
    f.input.push(Event::mouseAction(EventType::MouseUp, to, 0));
}

// Screen cells of a point of the desktop.
Point onScreen(Point desk) { return Point{desk.x, desk.y + 1}; }

TEST(MouseWindows, AClickActivatesThenTheFrameMovesResizesZoomsAndCloses) {
    testing::AppFixture f;
    Window* a = f.app->desktop()->insertWindow(std::make_unique<Window>(Rect(0, 0, 30, 10), "A", 1));
    Window* b = f.app->desktop()->insertWindow(std::make_unique<Window>(Rect(40, 0, 70, 10), "B", 2));
    press(f, onScreen({10, 5}));
    f.run();
    EXPECT_EQ(f.app->desktop()->current(), a);
    // The window follows the pointer's shift of (4, 3), from (0, 0, 30, 10) to (4, 3, 34, 13).
    drag(f, onScreen({10, 0}), onScreen({14, 3}));  // the title bar
    f.run();
    EXPECT_EQ(a->bounds(), Rect(4, 3, 34, 13));
    // The right and bottom bounds are exclusive, so the corner cell of (4, 3, 34, 13) is (33, 12).
    // Dragging it by (6, 2) gives 40 and 15.
    drag(f, onScreen({33, 12}), onScreen({39, 14}));  // the bottom-right corner
    f.run();
    EXPECT_EQ(a->bounds(), Rect(4, 3, 40, 15));
    press(f, onScreen({4 + 10, 3}), true);  // a double click on the title zooms
    f.run();
    EXPECT_TRUE(a->zoomed());
    // The zoomed window starts at the desktop's origin, so the close box is looked for in row 0
    // and not in row 3.
    press(f, onScreen({Frame::kCloseBoxX + 1, 0}));
    f.run();
    EXPECT_EQ(f.app->desktop()->windows(), std::vector<Window*>{b});
}

TEST(MouseEditor, ClicksPlaceTheCursorAndDragsSelect) {
    testing::EditorFixture f;
    f.editor->setText("premier mot\nsecond mot\ntroisieme");
    press(f, onScreen({1 + 3, 1 + 1}));
    f.run();
    // The frame takes one cell on each side, so this is column 3 of the second line; the first
    // line is 12 bytes with its newline.
    EXPECT_EQ(f.editor->cursorOffset(), 12u + 3);
    drag(f, onScreen({1 + 0, 1 + 0}), onScreen({1 + 7, 1 + 1}));
    f.run();
    EXPECT_EQ(f.editor->selectedText(), "premier mot\nsecond ");
    press(f, onScreen({1 + 9, 1 + 1}), true);
    f.run();
    EXPECT_EQ(f.editor->selectedText(), "mot");
}

TEST(MouseEditor, TheScrollBarScrollsByLineAndByPage) {
    testing::EditorFixture f;
    std::string text;
    for (int i = 0; i < 200; ++i) text += "ligne\n";
    f.editor->setText(text);
    const int barX = f.window->size().x - 1, h = f.window->size().y;
    // The last row belongs to the frame, which puts the arrow at h - 2.
    press(f, onScreen({barX, h - 2}));  // the down arrow
    f.run();
    EXPECT_EQ(f.editor->topLine(), 1u);
    press(f, onScreen({barX, h - 4}));  // the track below the thumb
    f.run();
    EXPECT_EQ(f.editor->topLine(), 1u + 20);
    EXPECT_EQ(f.editor->cursorLine(), 0u);  // scrolling leaves the cursor
}

TEST(MouseDialogs, ButtonsCheckBoxesAndTheStatusLine) {
    testing::AppFixture f;
    Dialog d(Rect(0, 0, 40, 10), "Essai");
    auto* boxes = d.add(std::make_unique<CheckBoxes>(Rect(3, 2, 30, 4), std::vector<std::string>{"~U~n", "~D~eux"}));
    d.add(std::make_unique<Button>(Rect(3, 6, 13, 8), "O~K~", cm::kOK, true));
    const Point origin{0, 1};  // the dialog at the desktop's top-left
    // Both clicks are queued before execute() because it reads them while the dialog runs. The
    // first hits the second check box, whose bit is 2, and the second hits the button, which ends
    // the dialog with kOK.
    press(f, origin + Point{3 + 1, 2 + 1});
    press(f, origin + Point{3 + 4, 6});
    EXPECT_EQ(f.execute(d), cm::kOK);
    EXPECT_EQ(boxes->value, 2u);

    auto line = std::make_unique<StatusLine>(Rect(0, 24, 80, 25),
                                             std::vector<StatusDef>{{0, 0xFFFF, {{"~F2~ Sauver", kb::kF2, 222}}}});
    f.app->setStatusLine(std::move(line));
    auto* recorder = f.app->desktop()->add(std::make_unique<testing::Recorder>());
    recorder->select();
    press(f, Point{3, 24});
    f.run();
    EXPECT_EQ(recorder->commands, std::vector<Command>{222});
}

}  // namespace
}  // namespace tv
