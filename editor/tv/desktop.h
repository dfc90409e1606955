// The desktop: the background and the windows on it, between the menu bar
// and the status line.
//
// It cycles through its windows (next sends the front window to the back,
// previous brings the back one to the front, so both visit every window),
// tiles and cascades the visible tileable ones, and keeps the window
// commands enabled only while they have a window to act on. When it
// changes size it keeps its windows on it (desktop_resize.cpp).
#pragma once

#include "editor/tv/group.h"

namespace tv {

class Window;

class Background final : public View {
public:
    explicit Background(const Rect& bounds);
    void draw(DrawContext& ctx) override;
};

class Desktop final : public Group {
public:
    explicit Desktop(const Rect& bounds);

    Background* background() const { return background_; }
    // Adds a window in front and selects it.
    Window* insertWindow(std::unique_ptr<Window> w);
    // The visible windows that may be tiled, front first.
    std::vector<Window*> tileableWindows() const;
    std::vector<Window*> windows() const;
    void tile(const Rect& area);
    void cascade(const Rect& area);
    void nextWindow();
    void previousWindow();
    // Enables the window commands for the current state of the desktop.
    void updateCommands();
    // The lowest window number not in use (1 to 9), or 0.
    int freeWindowNumber() const;
    // Brings a window (and its zoom place) back in where it sticks out
    // past the right or bottom edge.
    void keepInside(Window& w);

    void handleEvent(Event& e) override;
    void changeBounds(const Rect& r) override;

private:
    Rect broughtInside(Rect r) const;

    Background* background_ = nullptr;
};

}  // namespace tv
