// Moving through the steps, by keys kept in one table.
#include "shell/replay_view.h"

#include <algorithm>

#include "console/encoding.h"
#include "shell/paint.h"
#include "shell/replay_layout.h"
#include "shell/shell_keys.h"

namespace shell {

namespace {

namespace layout = replay_layout;
using replay::Direction;

// What the status line says when a search finds no step (UTF-8; the
// line or the name is appended).
constexpr const char* kNoStepOnLineAfter = "Aucun pas suivant sur la ligne ";
constexpr const char* kNoStepOnLineBefore = "Aucun pas précédent sur la ligne ";
constexpr const char* kNoChangeAfter = "Aucun pas suivant ne change ";
constexpr const char* kNoChangeBefore = "Aucun pas précédent ne change ";

struct MoveKey {
    console::Key key;
    void (*run)(ReplayView&);
};

// Keys are compared exactly, so both cases of the letter have their own entry. The entries keep no
// state and go through the public methods, which do their own range checks.
const MoveKey kMoveKeys[] = {
    {console::extKey(keys::kRight), [](ReplayView& v) { v.stepBy(+1); }},
    {console::extKey(keys::kLeft), [](ReplayView& v) { v.stepBy(-1); }},
    {console::extKey(keys::kDown), [](ReplayView& v) { v.toOtherLine(Direction::Forward); }},
    {console::extKey(keys::kUp), [](ReplayView& v) { v.toOtherLine(Direction::Backward); }},
    {console::extKey(keys::kHome), [](ReplayView& v) { v.goTo(1); }},
    {console::extKey(keys::kEnd), [](ReplayView& v) { v.goTo(v.record().steps()); }},
    {console::charKey('l'), [](ReplayView& v) { v.toSelectedLine(Direction::Forward); }},
    {console::charKey('L'), [](ReplayView& v) { v.toSelectedLine(Direction::Forward); }},
    {console::extKey(keys::kAltL), [](ReplayView& v) { v.toSelectedLine(Direction::Backward); }},
    {console::extKey(keys::kCtrlDown), [](ReplayView& v) { v.selectLine(v.selectedLine() + 1); }},
    {console::extKey(keys::kCtrlUp), [](ReplayView& v) { v.selectLine(v.selectedLine() - 1); }},
    {console::charKey(keys::kTab), [](ReplayView& v) { v.cycleVariable(+1); }},
    {console::extKey(keys::kShiftTab), [](ReplayView& v) { v.cycleVariable(-1); }},
};

}  // namespace

// Loads the first step, so that the other moves start from a real one; on a record without steps
// the members keep their initial values.
ReplayView::ReplayView(replay::Replay& replay) : replay_(replay) { goTo(1); }

// The pointer leads into `step_`, so it must not be kept across a move: goTo replaces the step and
// its variables.
const replay::Variable* ReplayView::chosenVariable() const {
    if (selectedVariable_ < 0 || selectedVariable_ >= static_cast<int>(step_.variables.size())) return nullptr;
    return &step_.variables[static_cast<std::size_t>(selectedVariable_)];
}

// The step moves only through here, so line, choice and scroll positions are brought up to date
// together. Numbers are clamped: with 10 steps, 0 gives 1 and 11 gives 10. An empty record is left
// alone, as it has no valid range to clamp to.
void ReplayView::goTo(std::uint64_t number) {
    if (replay_.steps() == 0) return;
    step_ = replay_.at(std::clamp<std::uint64_t>(number, 1, replay_.steps()));
    selectedLine_ = std::max(step_.line, 1);
    keepLineInView(selectedLine_);
    // The old index means nothing in the new step's list, so the choice is looked up again by
    // name. When the name is absent nothing is chosen, but `chosenName_` stays and the choice
    // returns at a later step that has the variable. If several variables share the name, the last
    // one wins.
    selectedVariable_ = -1;
    for (std::size_t i = 0; i < step_.variables.size(); ++i)
        if (!chosenName_.empty() && step_.variables[i].name == chosenName_) selectedVariable_ = static_cast<int>(i);
    keepVariableInView();
}

void ReplayView::stepBy(int delta) {
    // Going back from the first step does nothing at all, so a highlight moved to another line
    // stays there.
    if (delta < 0 && step_.number <= 1) return;
    goTo(delta < 0 ? step_.number - 1 : step_.number + 1);
}

void ReplayView::toOtherLine(Direction d) { goTo(replay_.otherLine(step_.number, d)); }

void ReplayView::toSelectedLine(Direction d) {
    // The search is for the highlighted line, which selectLine may have moved away from the step's
    // own line. When nothing is found, the step and the highlight stay as they are.
    if (const auto found = replay_.onLine(step_.number, selectedLine_, d)) {
        goTo(*found);
        return;
    }
    say(internal(d == Direction::Forward ? kNoStepOnLineAfter : kNoStepOnLineBefore) + std::to_string(selectedLine_));
}

void ReplayView::toChanging(const std::string& name, Direction d) {
    // The record is searched with UTF-8 names, hence the conversion; the message below takes
    // `name` as it is, since it is already internal text.
    if (const auto found = replay_.changing(step_.number, console::toUtf8(name), d)) {
        goTo(*found);
        return;
    }
    say(internal(d == Direction::Forward ? kNoChangeAfter : kNoChangeBefore) + name);
}

// Moves the highlight without changing the step. A line outside the source is ignored, so the
// highlight stops at both ends instead of going round.
void ReplayView::selectLine(int line) {
    if (line < 1 || line > sourceLineCount()) return;
    selectedLine_ = line;
    keepLineInView(line);
}

void ReplayView::selectVariable(int index) {
    if (index < 0 || index >= static_cast<int>(step_.variables.size())) return;
    selectedVariable_ = index;
    // The name is kept as the record spells it, so goTo can compare it directly with the names of
    // the next step.
    chosenName_ = step_.variables[static_cast<std::size_t>(index)].name;
    keepVariableInView();
}

// Tab from no choice takes the first variable, Shift-Tab the last; both
// go round.
void ReplayView::cycleVariable(int delta) {
    const int count = static_cast<int>(step_.variables.size());
    if (count == 0) return;
    // With five variables and no choice, +1 starts from -1 and reaches 0, while -1 starts from 0
    // and reaches 4. Adding `count` before the second remainder is needed because % gives a
    // negative result for a negative operand.
    const int from = selectedVariable_ < 0 ? (delta > 0 ? -1 : 0) : selectedVariable_;
    selectVariable(((from + delta) % count + count) % count);
}

// The first matching entry runs and ends the search. True means the key was known, even if the
// move changed nothing.
bool ReplayView::handleKey(const console::Key& key) {
    for (const MoveKey& entry : kMoveKeys) {
        if (entry.key == key) {
            entry.run(*this);
            return true;
        }
    }
    return false;
}

// A line out of view comes to the middle of the pane; one in view leaves
// the pane still, so that stepping inside a loop does not scroll.
void ReplayView::keepLineInView(int line) {
    const int rows = layout::kSource.rows();
    if (line < sourceTop_ || line >= sourceTop_ + rows) sourceTop_ = line - rows / 2;
    sourceTop_ = std::clamp(sourceTop_, 1, std::max(1, sourceLineCount() - rows + 1));
}

void ReplayView::keepVariableInView() {
    const int rows = layout::kVariables.rows();
    const int count = static_cast<int>(step_.variables.size());
    // Scrolls just enough to show the choice: with 10 rows and the top at 0, index 12 moves the
    // top to 3.
    if (selectedVariable_ >= 0) {
        if (selectedVariable_ < variablesTop_) variablesTop_ = selectedVariable_;
        if (selectedVariable_ >= variablesTop_ + rows) variablesTop_ = selectedVariable_ - rows + 1;
    }
    // Needed even without a choice, since a new step may have fewer variables than the old scroll
    // position assumes.
    variablesTop_ = std::clamp(variablesTop_, 0, std::max(0, count - rows));
}

}  // namespace shell
