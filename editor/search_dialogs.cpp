// Building the two search dialogs at the places the design gives.
#include "editor/search_dialogs.h"

#include "editor/messages.h"
#include "editor/tv/button.h"
#include "editor/tv/cluster.h"
#include "editor/tv/dialog.h"
#include "editor/tv/history.h"
#include "editor/tv/input_line.h"
#include "editor/tv/label.h"
#include "editor/tv/texts.h"

namespace kelpad {

namespace {

using tv::Rect;

// An input line with its label above it and its history button after it.
tv::InputLine* addInput(tv::Dialog& d, const Rect& r, const char* label, int history, const std::string& value) {
    // The rectangle r covers the field alone. The label goes one row up and one column left, and
    // the history button takes the three columns after it, so the caller must leave that room. For
    // Rect(3, 3, 32, 4) the label starts at (2, 2) and the button covers columns 32 to 34.
    auto* line = d.add(std::make_unique<tv::InputLine>(r, text::kSearchLength));
    line->setData(value);
    d.add(tv::Label::at(r.a.x - 1, r.a.y - 1, label, line));
    d.add(std::make_unique<tv::HistoryButton>(Rect(r.b.x, r.a.y, r.b.x + 3, r.b.y), line, history));
    // The dialog owns the line, so the pointer is good only as long as the dialog lives.
    return line;
}

// Each button is ten columns wide, so the two positions must be at least ten apart: 14 and 26
// leave a gap of two columns, 17 and 28 a gap of one.
void addButtons(tv::Dialog& d, int okX, int cancelX, int y) {
    d.add(std::make_unique<tv::Button>(Rect(okX, y, okX + 10, y + 2), tv::texts::kOK, tv::cm::kOK, true));
    d.add(std::make_unique<tv::Button>(Rect(cancelX, y, cancelX + 10, y + 2), tv::texts::kCancel, tv::cm::kCancel));
}

}  // namespace

// Fills the dialog from the settings, runs it and reads it back. Any result but OK returns before
// the first assignment, so a cancelled search leaves the settings untouched.
tv::Command runFindDialog(tv::Application& app, tv::SearchState& search) {
    tv::Dialog d(Rect(0, 0, 38, 12), text::kFindTitle);
    d.options |= tv::option::kCentred;
    tv::InputLine* find = addInput(d, Rect(3, 3, 32, 4), text::kFindLabel, text::kFindHistory, search.find);
    // The order of these labels gives the indexes used below, both to set the boxes and to read
    // them: 0 for case, 1 for whole words.
    auto* boxes = d.add(std::make_unique<tv::CheckBoxes>(
        Rect(3, 5, 35, 7), std::vector<std::string>{text::kCaseOption, text::kWholeWordsOption}));
    boxes->setChecked(0, search.options.caseSensitive);
    boxes->setChecked(1, search.options.wholeWords);
    addButtons(d, 14, 26, 9);
    // Comes after the other views are added, so that the dialog opens with the focus on the text
    // to find and not on a button.
    find->select();
    const tv::Command r = app.executeDialog(d);
    if (r != tv::cm::kOK) return r;
    search.find = find->data();
    search.options.caseSensitive = boxes->checked(0);
    search.options.wholeWords = boxes->checked(1);
    return r;
}

tv::Command runReplaceDialog(tv::Application& app, tv::SearchState& search) {
    tv::Dialog d(Rect(0, 0, 40, 16), text::kReplaceTitle);
    d.options |= tv::option::kCentred;
    tv::InputLine* find = addInput(d, Rect(3, 3, 34, 4), text::kFindLabel, text::kFindHistory, search.find);
    // The new text has a history list of its own, so replacements are not offered as texts to
    // find.
    tv::InputLine* with = addInput(d, Rect(3, 6, 34, 7), text::kNewTextLabel, text::kReplaceHistory, search.replace);
    // One row per option: rows 8 to 11 hold the four boxes. The first two keep the indexes of the
    // find dialog, and 2 and 3 are the prompt and replace-all options.
    auto* boxes = d.add(std::make_unique<tv::CheckBoxes>(
        Rect(3, 8, 37, 12), std::vector<std::string>{text::kCaseOption, text::kWholeWordsOption, text::kPromptOption,
                                                     text::kReplaceAllOption}));
    boxes->setChecked(0, search.options.caseSensitive);
    boxes->setChecked(1, search.options.wholeWords);
    boxes->setChecked(2, search.options.promptOnReplace);
    boxes->setChecked(3, search.options.replaceAll);
    addButtons(d, 17, 28, 13);
    find->select();
    const tv::Command r = app.executeDialog(d);
    if (r != tv::cm::kOK) return r;
    search.find = find->data();
    // Taken as entered, with no check here for an empty text.
    search.replace = with->data();
    search.options.caseSensitive = boxes->checked(0);
    search.options.wholeWords = boxes->checked(1);
    search.options.promptOnReplace = boxes->checked(2);
    search.options.replaceAll = boxes->checked(3);
    return r;
}

}  // namespace kelpad
