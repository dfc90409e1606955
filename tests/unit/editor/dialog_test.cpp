// Dialogs and their controls, driven by keys: focus order, the default and
// cancel keys, hot letters, check boxes, input lines and their histories,
// message boxes.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "editor/tv/button.h"
#include "editor/tv/cluster.h"
#include "editor/tv/dialog.h"
#include "editor/tv/history.h"
#include "editor/tv/input_line.h"
#include "editor/tv/label.h"
#include "editor/tv/message_box.h"

namespace tv {
namespace {


// A dialog like the find dialog: a labelled input with a history, two check
// boxes, OK (default) and a second button.
struct FormFixture : testing::AppFixture {
    Dialog dialog{Rect(0, 0, 40, 12), "Essai"};
    InputLine* line;
    CheckBoxes* boxes;
    Button* other;
    FormFixture() {
        // The centred dialog has its top on screen row 6, counted from 0; the row numbers read in
        // the tests are 6 plus a control's own row.
        dialog.options |= option::kCentred;
        // The dialog owns its controls; the pointers kept here are for looking at them and last as
        // long as the dialog.
        line = dialog.add(std::make_unique<InputLine>(Rect(3, 3, 20, 4), 10));
        dialog.add(Label::at(2, 2, "~T~exte", line));
        dialog.add(std::make_unique<HistoryButton>(Rect(20, 3, 23, 4), line, 7));
        boxes = dialog.add(std::make_unique<CheckBoxes>(Rect(3, 5, 30, 7),
                                                        std::vector<std::string>{"Ma~j~uscules", "~M~ots"}));
        dialog.add(std::make_unique<Button>(Rect(3, 8, 13, 10), "O~K~", cm::kOK, true));
        other = dialog.add(std::make_unique<Button>(Rect(15, 8, 25, 10), "~A~utre", cm::kNo));
        // Every test starts with the focus in the input line, whatever was added last.
        line->select();
    }
    // The text is queued before the keys. The result is the command that closed the dialog, or 0
    // if the script ran out first; focus and contents then stay, so a later call carries on from
    // there.
    Command run(std::initializer_list<KeyCode> keys, const std::string& text = "") {
        input.text(text);
        for (KeyCode k : keys) input.key(k);
        return execute(dialog);
    }
};

TEST(Dialog, EnterPressesTheDefaultButtonAndEscCancels) {
    {
        FormFixture f;
        EXPECT_EQ(f.run({kb::kEnter}, "abc"), cm::kOK);
        EXPECT_EQ(f.line->data(), "abc");
    }
    {
        FormFixture f;
        EXPECT_EQ(f.run({kb::kEsc}), cm::kCancel);
    }
    {
        FormFixture f;  // the focused button, not the default one
        // Three tabs go from the input line over the check boxes and OK to the second button.
        // Enter then presses that one although OK is the default.
        EXPECT_EQ(f.run({kb::kTab, kb::kTab, kb::kTab, kb::kEnter}), cm::kNo);
    }
}

// The check boxes are one stop as a group, and neither the label nor the history button is a stop.
TEST(Dialog, TabWalksTheControlsInOrder) {
    FormFixture f;
    f.run({kb::kTab});
    EXPECT_EQ(f.dialog.current(), f.boxes);
    f.run({kb::kTab, kb::kTab});
    EXPECT_EQ(f.dialog.current(), f.other);
    f.run({kb::kTab});  // round to the first
    EXPECT_EQ(f.dialog.current(), f.line);
    f.run({kb::kShiftTab});
    EXPECT_EQ(f.dialog.current(), f.other);
}

TEST(Dialog, HotLettersReachTheirControls) {
    FormFixture f;
    // In the input line a letter is text; with Alt it is a hot key.
    EXPECT_EQ(f.run({altCode(U'J'), altCode(U'M'), altCode(U'M'), altCode(U'T')}, ""), 0);
    // Alt-J toggled the first box once; Alt-M toggled the second one twice, so it is clear again.
    EXPECT_TRUE(f.boxes->checked(0));
    EXPECT_FALSE(f.boxes->checked(1));
    // Alt-T belongs to the label, which passes the focus on to the input line linked to it.
    EXPECT_EQ(f.dialog.current(), f.line);
    FormFixture g;
    // Away from the input line, the letter alone presses the button.
    EXPECT_EQ(g.run({kb::kTab, 'a'}), cm::kNo);
    FormFixture h;
    // Both a and k are hot letters of buttons, yet in the input line they must be typed and press
    // nothing.
    EXPECT_EQ(h.run({'a', 'k', kb::kEnter}), cm::kOK);
    EXPECT_EQ(h.line->data(), "ak");
}

TEST(Dialog, CheckBoxesFollowArrowsAndSpace) {
    FormFixture f;
    // Checks the first box, checks and clears the second, then goes back up and clears the first.
    f.run({kb::kTab, ' ', kb::kDown, ' ', ' ', kb::kUp, ' '});
    EXPECT_FALSE(f.boxes->checked(0));
    EXPECT_FALSE(f.boxes->checked(1));
    f.run({' ', kb::kDown, ' '});
    // Box n is bit n of the value, so both boxes checked give 1 + 2 = 3.
    EXPECT_EQ(f.boxes->value, 3u);
    EXPECT_NE(f.row(11).find(" [X] Majuscules"), std::string::npos) << f.row(11);
}

TEST(InputLine, TheFocusSelectsAllSoTypingReplaces) {
    FormFixture f;
    f.line->setData("ancien");
    f.run({}, "neuf");
    EXPECT_EQ(f.line->data(), "neuf");
    // Home drops the selection, two shifted steps select "ne", Del leaves "uf", and N goes in at
    // the front.
    for (KeyCode k : {kb::kHome, kb::kRight | kShiftBit, kb::kRight | kShiftBit, kb::kDel, KeyCode{'N'}})
        f.input.key(k);
    f.execute(f.dialog);
    EXPECT_EQ(f.line->data(), "Nuf");
}

TEST(InputLine, KeepsItsMaximumLengthAndScrolls) {
    FormFixture f;
    // The line was created with a maximum of 10, so the six characters after the 9 are dropped.
    f.run({}, "0123456789abcdef");
    EXPECT_EQ(f.line->data(), "0123456789");
    f.line->setData("");
    FormFixture g;
    g.line->setData("");
    g.run({kb::kEnd}, "abcdefghij");
    // 17 cells wide: 15 of text between the two arrow cells.
    const std::string row = g.row(9);
    EXPECT_NE(row.find("abcdefghij"), std::string::npos) << row;
    // Backspace at the start has nothing to delete, Del takes the a, and Backspace at the end
    // takes the j.
    g.run({kb::kHome, kb::kBackspace, kb::kDel, kb::kEnd, kb::kBackspace});
    EXPECT_EQ(g.line->data(), "bcdefghi");
}

TEST(History, AcceptedTextIsRecordedAndCanBeChosenAgain) {
    testing::AppFixture f;
    // Each round builds a new dialog. The entries outlive it because they are kept by the
    // application, under the number 7 that the history buttons share.
    for (const char* text : {"premier", "second"}) {
        Dialog d(Rect(0, 0, 40, 12), "Essai");
        auto* line = d.add(std::make_unique<InputLine>(Rect(3, 3, 20, 4), 20));
        d.add(std::make_unique<HistoryButton>(Rect(20, 3, 23, 4), line, 7));
        d.add(std::make_unique<Button>(Rect(3, 8, 13, 10), "O~K~", cm::kOK, true));
        line->select();
        f.input.text(text);
        f.input.key(kb::kEnter);
        EXPECT_EQ(f.execute(d), cm::kOK);
    }
    EXPECT_EQ(f.app->histories().list(7), (std::vector<std::string>{"premier", "second"}));
    // This input line starts empty and nothing is typed into it, so its final text can only come
    // from the history list.
    Dialog d(Rect(0, 0, 40, 12), "Essai");
    auto* line = d.add(std::make_unique<InputLine>(Rect(3, 3, 20, 4), 20));
    d.add(std::make_unique<HistoryButton>(Rect(20, 3, 23, 4), line, 7));
    line->select();
    for (KeyCode k : {kb::kDown, kb::kDown, kb::kEnter}) f.input.key(k);  // open, then the older entry
    f.execute(d);
    EXPECT_EQ(line->data(), "premier");
}

TEST(MessageBox, TitlesButtonsAndCentredText) {
    struct Case {
        std::uint16_t flags;
        const char* title;
        const char* buttons;
    };
    const Case cases[] = {
        {mb::kError | mb::kOKButton, " Erreur ", "OK"},
        {mb::kInformation | mb::kYesNoCancel, " Information ", "Oui"},
        {mb::kConfirmation | mb::kYesNoCancel, " Confirmer ", "Non"},
        {mb::kWarning | mb::kOKCancel, " Remarque ", "Annuler"},
    };
    // With no keys left the box is still open when the input ends; the exception is turned into 0
    // and the painted box remains on the screen to be examined.
    const auto box = [](testing::AppFixture& f, const std::string& text, std::uint16_t flags) -> Command {
        try {
            return messageBox(*f.app, text, flags);
        } catch (const InputEnded&) {
            return 0;
        }
    };
    for (const Case& c : cases) {
        testing::AppFixture f;
        EXPECT_EQ(box(f, "Le  fichier existe.l'ecraser?", c.flags | mb::kCentred), 0);
        const std::string all = f.dump();
        EXPECT_NE(all.find(c.title), std::string::npos) << all;
        EXPECT_NE(all.find(c.buttons), std::string::npos) << all;
        // The text is 29 characters long and the box 38 wide inside, so 9 cells are spare: 5 go to
        // the left and 4 to the right.
        EXPECT_NE(f.row(10).find("║     Le  fichier existe.l'ecraser?    ║"), std::string::npos) << f.row(10);
    }
    testing::AppFixture f;
    // The focus starts on the first button, Oui, so one Tab reaches Non.
    f.input.key(kb::kTab);
    f.input.key(kb::kEnter);
    EXPECT_EQ(box(f, "?", mb::kInformation | mb::kYesNoCancel), cm::kNo);
    // No input line has the focus here, so the plain letter works as the hot key of Oui.
    f.input.key('o');
    EXPECT_EQ(box(f, "?", mb::kInformation | mb::kYesNoCancel), cm::kYes);
    f.input.key(kb::kEsc);
    EXPECT_EQ(box(f, "?", mb::kInformation | mb::kYesNoCancel), cm::kCancel);
}

}  // namespace
}  // namespace tv
