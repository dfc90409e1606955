// The editor's undo history: each change as the text it removed and the
// text it put in its place, grouped by user action.
//
// Typing a run of characters, or deleting a run with Backspace or Del,
// makes one step, so one undo takes back the whole word typed. Each group
// remembers the text's version before it, so that undoing back to the
// saved text makes the window unmodified again.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace tv {

struct UndoStep {
    std::size_t pos = 0;
    std::string removed, inserted;  // internal text
    std::size_t cursorBefore = 0;
    std::uint64_t group = 0;
    std::uint64_t versionBefore = 0;
    enum class Kind : std::uint8_t { Other, Typing, Backspace, Delete } kind = Kind::Other;
};

class UndoHistory {
public:
    // Beyond this many steps the oldest actions are forgotten.
    static constexpr std::size_t kMaxSteps = 10000;

    // Records a step, merged into the last one when both are part of the
    // same run of typing or deleting.
    void record(UndoStep step);
    bool empty() const { return steps_.empty(); }
    // The steps of the last group, last first; they leave the history.
    std::deque<UndoStep> takeLastGroup();
    void clear() { steps_.clear(); }

private:
    static bool merge(UndoStep& last, const UndoStep& next);
    std::deque<UndoStep> steps_;
};

}  // namespace tv
