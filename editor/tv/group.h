// A view made of views: windows, dialogs, the desktop, the application.
//
// Children are kept back to front: the last one is drawn last and is the
// one in front. The current child is the selected one; keys and commands go
// to the views that look at them first (kPreProcess), then to the current
// child, then to the ones that look last (kPostProcess); a mouse action
// goes to the front-most child under the pointer; broadcasts to all.
//
// A group owns the children it was given; a modal dialog that lives on its
// caller's stack is only lent. A child removed while events may still be
// travelling through it is handed to the application, which frees it when
// the outermost event loop turns again.
//
// Whatever a child does when it is called may change this group's list of
// children: its close prompt runs a message box in the very group that is
// asking it. So no walk over the children holds a reference, pointer or
// iterator into that list while a child runs: each walk goes over a copy
// and passes over the views that left meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "editor/tv/view.h"

namespace tv {

enum class Phase : std::uint8_t { Focused, PreProcess, PostProcess };

class Group : public View {
public:
    explicit Group(const Rect& bounds);
    ~Group() override;

    // Adds a child in front of the others.
    View* insert(std::unique_ptr<View> child);
    template <typename T>
    T* add(std::unique_ptr<T> child) {
        T* raw = child.get();
        insert(std::move(child));
        return raw;
    }
    // Adds a child the group does not own.
    void insertBorrowed(View& child);
    // Places `child` just above `below` (nullptr: at the back).
    void insertAbove(std::unique_ptr<View> child, View* below);
    // Takes a child out; its ownership when the group had it.
    std::unique_ptr<View> remove(View* child);
    // Takes a child out and frees it once events are done with it.
    void destroy(View* child);

    const std::vector<View*>& children() const { return children_; }
    View* current() const { return current_; }
    void setCurrent(View* child);
    // Selects the next (or previous) selectable child in tab order.
    void selectNext(bool backwards);
    // Selects the front-most selectable child, if the current one is gone.
    void resetCurrent();
    void bringToFront(View* child);
    void sendToBack(View* child, View* aboveThis = nullptr);
    Phase phase() const { return phase_; }

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;
    void setState(std::uint16_t flags, bool on) override;
    void changeBounds(const Rect& r) override;
    bool valid(Command command) override;
    std::uint16_t getHelpCtx() const override;

    Command execute() override;
    void endModal(Command command) override;
    // Runs `child` modally inside this group and takes it out afterwards.
    Command execView(View& child);

    // Called when a child was shown or hidden.
    void childShownOrHidden(View* child);

protected:
    Command endState_ = 0;

private:
    void dispatchFocused(Event& e);
    void dispatchMouse(Event& e);
    void dispatchBroadcast(Event& e);
    bool isChild(const View* v) const;
    // Calls `visit` on each child still here, back to front or front first,
    // until it returns false; false then.
    template <typename Visit>
    bool everyChild(bool frontFirst, Visit visit);
    void attach(View* child, std::size_t position);

    std::vector<View*> children_;
    std::vector<std::unique_ptr<View>> owned_;
    View* current_ = nullptr;
    Phase phase_ = Phase::Focused;
};

}  // namespace tv
