// The frame of a window: its border, title, number, close and zoom boxes.
//
// The active window has a double border with its boxes; a passive one a
// single border without them. A press on the close or zoom box sends the
// command to its window; a press elsewhere on the top row moves the window
// and one on the bottom-right corner resizes it.
#pragma once

#include "editor/tv/view.h"

namespace tv {

class Window;

class Frame final : public View {
public:
    explicit Frame(const Rect& bounds);
    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

    // Where the boxes are, in the frame's cells.
    static constexpr int kCloseBoxX = 2;
    int zoomBoxX() const { return size().x - 5; }

private:
    Window* window() const;
    void drawTop(DrawContext& ctx, bool active, std::uint8_t attr, std::uint8_t icon);
};

}  // namespace tv
