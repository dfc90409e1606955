// The mouse wheel: it scrolls the view under the pointer (three lines a
// turn), within the view's range, without moving the cursor or selecting
// anything; views that do not scroll let it pass.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "editor/tv/dialog.h"
#include "editor/tv/help_viewer.h"
#include "editor/tv/input_source.h"
#include "editor/tv/list_viewer.h"
#include "editor_fixture.h"

namespace tv {
namespace {

void turn(testing::AppFixture& f, Point at, int turns) {
    for (int i = 0; i < std::abs(turns); ++i) f.input.push(Event::mouseWheel(at, turns < 0 ? -1 : 1));
    f.run();
}

std::string lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "ligne " + std::to_string(i) + "\n";
    return text;
}

TEST(MouseWheel, TheTerminalsWheelReportsBecomeTurns) {
    console::MouseReport up;
    up.wheel = -1;
    up.col = 10;
    up.row = 5;
    const Event e = mouseEventOf(up);
    EXPECT_EQ(e.type, EventType::MouseWheel);
    EXPECT_EQ(e.mouse.wheel, -1);
    EXPECT_EQ(e.mouse.where, (Point{9, 4}));
    EXPECT_FALSE(e.isMouse());  // no button: the loops that follow a drag pass over it
}

TEST(MouseWheel, TheEditorUnderThePointerScrollsWithinItsTextAndKeepsItsCursor) {
    testing::EditorFixture f;
    f.editor->setText(lines(100));  // 101 lines, 21 shown
    f.window->locate(Rect(0, 0, 40, 23));
    auto other = std::make_unique<EditWindow>(Rect(40, 0, 80, 23), "", 2);
    EditWindow* front = static_cast<EditWindow*>(f.app->desktop()->insertWindow(std::move(other)));
    front->editor()->setText(lines(100));
    const Point overTheFirst{10, 10};
    turn(f, overTheFirst, 2);
    EXPECT_EQ(f.editor->topLine(), 6u);
    EXPECT_EQ(front->editor()->topLine(), 0u);
    EXPECT_EQ(f.app->desktop()->current(), front);  // nothing was selected
    EXPECT_EQ(f.editor->cursorOffset(), 0u);
    turn(f, overTheFirst, 40);
    EXPECT_EQ(f.editor->topLine(), 101u - 21);  // the last line at the bottom, as the scroll bar allows
    turn(f, overTheFirst, -40);
    EXPECT_EQ(f.editor->topLine(), 0u);
    const Point overTheFrontsBar{79, 12};
    turn(f, overTheFrontsBar, 1);
    EXPECT_EQ(front->editor()->topLine(), 3u);
}

TEST(MouseWheel, ListsAndTheHelpViewerScrollTheirItems) {
    testing::AppFixture f;
    Dialog d(Rect(0, 0, 40, 12), "Liste");
    auto* list = d.add(std::make_unique<ListBox>(Rect(2, 2, 30, 7), 1, nullptr));
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back("article " + std::to_string(i));
    list->setItems(items);
    const Point overTheList{5, 1 + 4};
    f.input.push(Event::mouseWheel(overTheList, 1));
    f.execute(d);
    EXPECT_EQ(list->top(), 3);
    EXPECT_EQ(list->focused(), 3);  // the focus follows, as far as it must to stay shown
    f.input.push(Event::mouseWheel(overTheList, -1));
    f.execute(d);
    EXPECT_EQ(list->top(), 0);
    EXPECT_EQ(list->focused(), 3);

    const auto file = HelpFile::parse("AIDE KELMAR-Q 1\n.sujet 1 Long\n" + lines(60));
    ASSERT_TRUE(file);
    HelpWindow w(*file, 1);
    const Point overTheHelp{20, 10};  // the window is centred on the desktop
    f.input.push(Event::mouseWheel(overTheHelp, 1));
    f.execute(w);
    EXPECT_EQ(w.viewer()->topLine(), 3);
}

}  // namespace
}  // namespace tv
