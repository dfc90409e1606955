// Recording and merging undo steps.
#include "editor/tv/undo_history.h"

namespace tv {

bool UndoHistory::merge(UndoStep& last, const UndoStep& next) {
    if (last.kind != next.kind || next.kind == UndoStep::Kind::Other) return false;
    switch (next.kind) {
        case UndoStep::Kind::Typing:
            if (next.pos != last.pos + last.inserted.size() || !next.removed.empty() || !last.removed.empty()) return false;
            if (!last.inserted.empty() && last.inserted.back() == ' ' && next.inserted != " ") return false;
            last.inserted += next.inserted;
            return true;
        case UndoStep::Kind::Backspace:
            if (next.pos + next.removed.size() != last.pos || !next.inserted.empty()) return false;
            last.removed = next.removed + last.removed;
            last.pos = next.pos;
            return true;
        case UndoStep::Kind::Delete:
            if (next.pos != last.pos || !next.inserted.empty()) return false;
            last.removed += next.removed;
            return true;
        case UndoStep::Kind::Other: break;
    }
    return false;
}

void UndoHistory::record(UndoStep step) {
    if (!steps_.empty() && merge(steps_.back(), step)) return;
    steps_.push_back(std::move(step));
    // Old actions go when the history is long, but never part of the last one,
    // so that one undo always takes back the whole of the last action.
    while (steps_.size() > kMaxSteps && steps_.front().group != steps_.back().group) steps_.pop_front();
}

std::deque<UndoStep> UndoHistory::takeLastGroup() {
    std::deque<UndoStep> out;
    if (steps_.empty()) return out;
    const std::uint64_t group = steps_.back().group;
    while (!steps_.empty() && steps_.back().group == group) {
        out.push_back(std::move(steps_.back()));
        steps_.pop_back();
    }
    return out;
}

}  // namespace tv
