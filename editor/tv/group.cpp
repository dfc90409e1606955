// Children, the current child, event routing and the modal loop.
#include "editor/tv/group.h"

#include <algorithm>

#include "editor/tv/application.h"

namespace tv {

namespace {
// Keeps a group's children in back-to-front order and routes painting, events, state changes and
// resizing through that list. A second list holds the children the group owns, so a lent child
// appears in the first alone. Dispatch and state changes both depend on the current child, which
// is moved through setCurrent so that its selected and focused flags stay in step. A modal run
// nests an event loop, during which children may come and go; walks that call into children
// therefore tolerate a changing list.
constexpr std::uint8_t kShadowAttr = 0x08;
}

Group::Group(const Rect& bounds) : View(bounds) {}

// Empties the list before the members are destroyed, so a child that calls back into its group
// while being freed finds no siblings and no current child. The owned children are freed after
// this body, when owned_ goes.
Group::~Group() {
    current_ = nullptr;
    children_.clear();
}

bool Group::isChild(const View* v) const { return std::find(children_.begin(), children_.end(), v) != children_.end(); }

// Walks a snapshot and looks each pointer up in the live list just before the visit. A view
// removed meanwhile is skipped without being dereferenced, as it may already be freed; a view
// added during the walk is not visited.
template <typename Visit>
bool Group::everyChild(bool frontFirst, Visit visit) {
    std::vector<View*> walk = children_;
    if (frontFirst) std::reverse(walk.begin(), walk.end());
    for (View* v : walk)
        if (isChild(v) && !visit(*v)) return false;
    return true;
}

// The owner is set before any state change, so the child can reach its group from setState.
// Centring replaces the origin the child came with: 66 columns in a group of 80 start at (80 - 66)
// / 2 = 7. The new child becomes current only if there is none yet.
void Group::attach(View* child, std::size_t position) {
    child->owner_ = this;
    if (child->options & option::kCentreX) child->origin_.x = (size().x - child->size_.x) / 2;
    if (child->options & option::kCentreY) child->origin_.y = (size().y - child->size_.y) / 2;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), child);
    if (getState(state::kActive)) child->setState(state::kActive, true);
    if (current_ == nullptr && child->getState(state::kVisible) && (child->options & option::kSelectable))
        setCurrent(child);
}

View* Group::insert(std::unique_ptr<View> child) {
    View* raw = child.get();
    owned_.push_back(std::move(child));
    attach(raw, children_.size());
    return raw;
}

void Group::insertBorrowed(View& child) { attach(&child, children_.size()); }

void Group::insertAbove(std::unique_ptr<View> child, View* below) {
    View* raw = child.get();
    owned_.push_back(std::move(child));
    std::size_t pos = 0;
    // A `below` that is not a child puts the new view in front of all the others; one found at
    // index 1 gives position 2.
    if (below != nullptr) {
        const auto it = std::find(children_.begin(), children_.end(), below);
        pos = it == children_.end() ? children_.size() : static_cast<std::size_t>(it - children_.begin()) + 1;
    }
    attach(raw, pos);
}

// Returns null both for a view that is not a child and for a borrowed one, which is still taken
// out.
std::unique_ptr<View> Group::remove(View* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return nullptr;
    // Flags are cleared while the child still has its owner. With current_ null and the child out
    // of the list, resetCurrent below has to look for a successor and cannot pick the same view
    // again.
    if (current_ == child) {
        child->setState(state::kSelected | state::kFocused, false);
        current_ = nullptr;
    }
    children_.erase(it);
    child->setState(state::kActive, false);
    child->owner_ = nullptr;
    resetCurrent();
    std::unique_ptr<View> taken;
    const auto own = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == child; });
    if (own != owned_.end()) {
        // Moving the pointer out first leaves an empty slot to erase, so the child survives the
        // erase.
        taken = std::move(*own);
        owned_.erase(own);
    }
    return taken;
}

void Group::destroy(View* child) {
    std::unique_ptr<View> taken = remove(child);
    if (!taken) return;
    // The child may be the very view whose handler is running, so the application takes it over.
    // Without an application it is freed on return.
    if (Application* app = application()) app->destroyLater(std::move(taken));
}

// The old child loses focus before selection and the new one gains them in the opposite order.
// Focus is given only when the group itself has it; otherwise it arrives later through setState,
// which forwards it to current_.
void Group::setCurrent(View* child) {
    if (current_ == child) return;
    if (current_ != nullptr) {
        if (getState(state::kFocused)) current_->setState(state::kFocused, false);
        current_->setState(state::kSelected, false);
    }
    current_ = child;
    if (child != nullptr) {
        child->setState(state::kSelected, true);
        if (getState(state::kFocused)) child->setState(state::kFocused, true);
    }
}

void Group::selectNext(bool backwards) {
    if (children_.empty()) return;
    const auto n = static_cast<std::ptrdiff_t>(children_.size());
    std::ptrdiff_t start = std::find(children_.begin(), children_.end(), current_) - children_.begin();
    // With no current child the search starts one place outside the list: forwards the first step
    // lands on index 0, backwards on n - 1.
    if (start >= n) start = backwards ? 0 : n - 1;
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        // The second modulo corrects C++'s negative remainder: for n = 3, start 0 and backwards,
        // -1 becomes 2. Step n comes back to the start, so a lone selectable child is found too.
        const std::ptrdiff_t i = ((start + (backwards ? -step : step)) % n + n) % n;
        View* v = children_[static_cast<std::size_t>(i)];
        if (v->getState(state::kVisible) && !v->getState(state::kDisabled) && (v->options & option::kSelectable)) {
            v->select();
            return;
        }
    }
}

void Group::resetCurrent() {
    if (current_ != nullptr && current_->getState(state::kVisible)) return;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        View* v = *it;
        if (v != current_ && v->getState(state::kVisible) && (v->options & option::kSelectable)) {
            setCurrent(v);
            return;
        }
    }
    setCurrent(nullptr);
}

void Group::bringToFront(View* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    children_.push_back(child);
}

void Group::sendToBack(View* child, View* aboveThis) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A view cannot be placed above itself: once erased, it would not be found as its own
    // reference.
    if (it == children_.end() || child == aboveThis) return;
    children_.erase(it);
    std::size_t pos = 0;
    if (aboveThis != nullptr) {
        // The position is looked up after the erase, which may have shifted it. With A, B, C, D,
        // sending D above A gives A, D, B, C.
        const auto at = std::find(children_.begin(), children_.end(), aboveThis);
        pos = at == children_.end() ? 0 : static_cast<std::size_t>(at - children_.begin()) + 1;
    }
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(pos), child);
}

// Hiding the current child passes selection on to another; showing one takes selection only when
// nothing holds it.
void Group::childShownOrHidden(View* child) {
    if (!child->getState(state::kVisible) && child == current_) {
        child->setState(state::kSelected | state::kFocused, false);
        current_ = nullptr;
        resetCurrent();
    } else if (child->getState(state::kVisible) && current_ == nullptr && (child->options & option::kSelectable)) {
        setCurrent(child);
    }
}

void Group::draw(DrawContext& ctx) {
    for (View* child : children_) {
        if (!child->getState(state::kVisible)) continue;
        child->paint(ctx);
        if (!child->getState(state::kShadow)) continue;
        // The shadow is two columns wide and one row high, shifted down and right. For bounds
        // (10,5)-(20,10) it covers columns 20 and 21 on rows 6 to 10, then columns 12 to 19 on row
        // 10, so no cell is shaded twice. Children further forward are painted later and cover it.
        const Rect b = child->bounds();
        for (int y = b.a.y + 1; y <= b.b.y; ++y)
            for (int x = b.b.x; x < b.b.x + 2; ++x) ctx.shade(x, y, kShadowAttr);
        for (int x = b.a.x + 2; x < b.b.x; ++x) ctx.shade(x, b.b.y, kShadowAttr);
    }
}

void Group::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.type) {
        case EventType::KeyDown:
        case EventType::Command: dispatchFocused(e); break;
        case EventType::Broadcast: dispatchBroadcast(e); break;
        case EventType::MouseDown:
        case EventType::MouseUp:
        case EventType::MouseMove:
        case EventType::MouseWheel: dispatchMouse(e); break;
        case EventType::Nothing: break;
    }
}

// A handler that uses the event turns it into Nothing, which ends the remaining passes. phase_
// tells a child which pass is calling it; a child that is flagged and also current can be called
// more than once for the same event.
void Group::dispatchFocused(Event& e) {
    auto pass = [&](Phase phase, std::uint16_t flag) {
        phase_ = phase;
        everyChild(false, [&](View& v) {
            if (e.type == EventType::Nothing) return false;
            if ((v.options & flag) && v.getState(state::kVisible) && !v.getState(state::kDisabled)) v.handleEvent(e);
            return true;
        });
    };
    pass(Phase::PreProcess, option::kPreProcess);
    phase_ = Phase::Focused;
    if (e.type != EventType::Nothing && current_ != nullptr && !current_->getState(state::kDisabled))
        current_->handleEvent(e);
    pass(Phase::PostProcess, option::kPostProcess);
    phase_ = Phase::Focused;
}

void Group::dispatchMouse(Event& e) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        View* v = *it;
        if (!v->containsMouse(e)) continue;
        // A disabled view in front still absorbs the mouse, so nothing behind it reacts. The
        // return follows at once because the handler may have changed the list and made the
        // iterator invalid.
        if (!v->getState(state::kDisabled)) v->handleEvent(e);
        return;
    }
}

void Group::dispatchBroadcast(Event& e) {
    everyChild(false, [&](View& v) {
        if (e.type == EventType::Nothing) return false;
        v.handleEvent(e);
        return true;
    });
}

// Activity concerns the whole subtree, focus only the chain of current children; other flags stay
// with the group.
void Group::setState(std::uint16_t flags, bool on) {
    View::setState(flags, on);
    if (flags & state::kActive)
        everyChild(false, [&](View& v) {
            v.setState(state::kActive, on);
            return true;
        });
    if ((flags & state::kFocused) && current_ != nullptr) current_->setState(state::kFocused, on);
}

void Group::changeBounds(const Rect& r) {
    // Measured before the base class stores the new size. A pure move gives a zero delta and
    // leaves the children alone, since their positions are relative to the group.
    const Point delta{r.width() - size().x, r.height() - size().y};
    View::changeBounds(r);
    if (delta == Point{0, 0}) return;
    everyChild(false, [&](View& v) {
        v.changeBounds(v.boundsAfterOwnerGrew(delta));
        return true;
    });
}

// The front child is asked first. A child's answer may run a dialog in this
// group (the close prompt of a window on the desktop).
bool Group::valid(Command command) {
    return everyChild(true, [&](View& v) { return v.valid(command); });
}

// The innermost current view with a nonzero context wins.
std::uint16_t Group::getHelpCtx() const {
    if (current_ != nullptr) {
        const std::uint16_t h = current_->getHelpCtx();
        if (h != 0) return h;
    }
    return helpCtx;
}

// A command put in endState_ ends the inner loop, but the run ends only if valid accepts it. After
// a refusal endState_ is zeroed again, or the refused command would end the next round at once.
Command Group::execute() {
    ModalScope scope(application(), this);
    Command result = 0;
    do {
        endState_ = 0;
        do {
            Event e;
            getEvent(e);
            handleEvent(e);
        } while (endState_ == 0);
        result = endState_;
    } while (!valid(result));
    return result;
}

void Group::endModal(Command command) {
    if (getState(state::kModal)) endState_ = command;
    else View::endModal(command);
}

Command Group::execView(View& child) {
    View* saved = current_;
    const bool inserted = child.owner() == nullptr;
    if (inserted) insertBorrowed(child);
    child.setState(state::kModal, true);
    setCurrent(&child);
    Command result = cm::kCancel;
    // The destructor restores the group even when execute throws. Removal selects some other
    // child, so the saved one is put back last, and only if it is still here and visible after the
    // run.
    struct Restore {
        Group& group;
        View& child;
        View* saved;
        bool inserted;
        ~Restore() {
            child.setState(state::kModal, false);
            if (inserted) group.remove(&child);
            if (saved != nullptr && group.isChild(saved) && saved->getState(state::kVisible)) group.setCurrent(saved);
        }
    } restore{*this, child, saved, inserted};
    result = child.execute();
    return result;
}

}  // namespace tv
