// The view: a rectangle of the screen that draws itself and reacts to
// events, the node of the framework's tree.
//
// Every view has an owner (a Group) except the application at the root. Its
// state says whether it is shown, selected in its owner, part of the focus
// chain, active (its window is the current one), modal; its options say how
// its owner treats it (selectable, brought to the front when selected, sees
// keys before or after the focused view, may be tiled, is centred). The
// whole tree is painted back to front on every turn of the event loop, so a
// view only has to draw its current state and never to track what changed.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/tv/commands.h"
#include "editor/tv/draw_context.h"
#include "editor/tv/event.h"
#include "editor/tv/geometry.h"
#include "editor/tv/palette.h"

namespace tv {

class Group;
class Application;

namespace state {
constexpr std::uint16_t kVisible = 1 << 0, kCursorVisible = 1 << 1, kBlockCursor = 1 << 2, kShadow = 1 << 3;
constexpr std::uint16_t kActive = 1 << 4, kSelected = 1 << 5, kFocused = 1 << 6, kDragging = 1 << 7;
constexpr std::uint16_t kDisabled = 1 << 8, kModal = 1 << 9;
}  // namespace state

namespace option {
constexpr std::uint16_t kSelectable = 1 << 0, kTopSelect = 1 << 1, kFirstClick = 1 << 2;
constexpr std::uint16_t kPreProcess = 1 << 3, kPostProcess = 1 << 4, kTileable = 1 << 5;
constexpr std::uint16_t kCentreX = 1 << 6, kCentreY = 1 << 7, kCentred = kCentreX | kCentreY;
}  // namespace option

// How a view follows when its owner changes size: which edges move with
// the owner's right and bottom edges.
namespace grow {
constexpr std::uint8_t kLoX = 1, kLoY = 2, kHiX = 4, kHiY = 8, kAll = 15;
}

class View {
public:
    explicit View(const Rect& bounds);
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry, in the owner's cells.
    Rect bounds() const { return Rect(origin_, origin_ + size_); }
    Rect extent() const { return Rect(Point{0, 0}, size_); }
    Point origin() const { return origin_; }
    Point size() const { return size_; }
    // Moves and sizes the view within its size limits.
    void locate(Rect r);
    virtual void changeBounds(const Rect& r);
    virtual void sizeLimits(Point& min, Point& max) const;
    // The bounds after the owner grew by `delta` (its size already the new
    // one), following the grow mode; a centred view is centred again.
    Rect boundsAfterOwnerGrew(Point delta) const;
    Point makeGlobal(Point local) const;
    Point makeLocal(Point global) const;
    bool containsMouse(const Event& e) const;

    bool getState(std::uint16_t flags) const { return (state_ & flags) == flags; }
    virtual void setState(std::uint16_t flags, bool on);
    std::uint16_t options = 0;
    std::uint8_t growMode = 0;
    std::uint16_t helpCtx = 0;

    // Drawing: `ctx` covers the view's own extent.
    virtual void draw(DrawContext& ctx);
    // Paints the view (and, for a group, its children) within its owner's context.
    void paint(const DrawContext& ownerCtx);

    // The text cursor, in the view's cells, shown while the view has the focus.
    void setCursor(int x, int y) { cursor_ = Point{x, y}; }
    Point cursor() const { return cursor_; }
    void showCursor() { setState(state::kCursorVisible, true); }
    void hideCursor() { setState(state::kCursorVisible, false); }

    // Events.
    virtual void handleEvent(Event& e);
    void clearEvent(Event& e) {
        e.type = EventType::Nothing;
        e.info = this;
    }
    virtual void getEvent(Event& e);
    virtual void putEvent(const Event& e);
    // Waits for the next mouse move or release while a button is held;
    // false when the button was released.
    bool mouseEvent(Event& e);

    // Modal execution.
    virtual Command execute();
    virtual void endModal(Command command);
    virtual bool valid(Command command);

    void select();
    void show() { setState(state::kVisible, true); }
    void hide() { setState(state::kVisible, false); }
    // Puts the view in front of its siblings.
    void makeFirst();

    Group* owner() const { return owner_; }
    Application* application() const;
    virtual std::uint16_t getHelpCtx() const;

    // The attribute of a role, in the palette section of the view's window.
    std::uint8_t colour(Role role) const;
    std::uint8_t colour(AppRole role) const;
    virtual std::optional<WindowKind> windowKind() const { return std::nullopt; }

    // Commands of the application.
    bool commandEnabled(Command c) const;
    void enableCommand(Command c, bool on = true) const;

protected:
    std::uint16_t state_ = state::kVisible;

private:
    friend class Group;
    Group* owner_ = nullptr;
    Point origin_, size_;
    Point cursor_;
};

// Sends `command` to `receiver` as a command or broadcast; the view that
// used it, or nullptr.
View* message(View* receiver, EventType type, Command command, void* info = nullptr);

}  // namespace tv
