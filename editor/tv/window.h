// Windows: a framed group with a title, a number, a close box and a zoom
// box, that can be moved and resized with the mouse or the keyboard.
//
// The keyboard move (the "dragging mode") is a small modal loop of its own:
// the arrows move the window, Shift with the arrows resizes it, Enter keeps
// the new place and Esc puts it back where it was.
#pragma once

#include <string>

#include "editor/tv/group.h"

namespace tv {

class Frame;
class ScrollBar;

namespace window {
constexpr std::uint8_t kMove = 1, kGrow = 2, kClose = 4, kZoom = 8;
constexpr std::uint8_t kAll = kMove | kGrow | kClose | kZoom;
}  // namespace window

constexpr Point kMinWindowSize{16, 6};

class Window : public Group {
public:
    // `title` is UTF-8; `number` 0 shows none.
    Window(const Rect& bounds, std::string title, int number);

    virtual std::string title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    int number() const { return number_; }
    void setNumber(int n) { number_ = n; }
    std::uint8_t flags = window::kAll;
    WindowKind kind = WindowKind::Blue;
    Rect zoomRect() const { return zoomRect_; }
    void setZoomRect(const Rect& r) { zoomRect_ = r; }
    bool zoomed() const;

    // Closes the window if it agrees (valid(cm::kClose)).
    virtual void close();
    void zoom();
    // The keyboard's move and resize loop; returns when Enter or Esc ends it.
    void dragWithKeyboard();
    // Follows the mouse from a press on the title (move) or the corner (grow).
    void dragWithMouse(Event& e, bool growing);

    // A scroll bar on the right (vertical) or bottom (horizontal) edge.
    ScrollBar* standardScrollBar(bool vertical);

    void handleEvent(Event& e) override;
    void setState(std::uint16_t flags, bool on) override;
    void sizeLimits(Point& min, Point& max) const override;
    std::optional<WindowKind> windowKind() const override { return kind; }

protected:
    Frame* frame() const { return frame_; }

private:
    bool moveByKey(KeyCode key, const Rect& original);
    Rect dragLimits() const;

    std::string title_;
    int number_;
    Rect zoomRect_;
    Frame* frame_ = nullptr;
};

}  // namespace tv
