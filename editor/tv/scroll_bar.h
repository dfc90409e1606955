// Scroll bars: a value between a minimum and a maximum, shown as a thumb
// on a track between two arrows, changed by presses on the arrows (one
// step), on the track (one page), by dragging the thumb or, for a vertical
// bar, by the wheel (a few steps a turn).
//
// Made selectable, a bar also follows the arrows, the pages, Home and End.
// A change of value is broadcast to the owner (cm::kScrollBarChanged) with
// the bar as the message's info, so the view it scrolls can follow.
#pragma once

#include "editor/tv/view.h"

namespace tv {

class ScrollBar final : public View {
public:
    explicit ScrollBar(const Rect& bounds);

    bool vertical() const { return size().x == 1; }
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setValue(int value) { setParams(value, min_, max_, pageStep_, arrowStep_); }
    void setRange(int min, int max) { setParams(value_, min, max, pageStep_, arrowStep_); }

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

    // The thumb's cell along the bar (1 .. length-2).
    int thumbPosition() const;

private:
    int length() const { return vertical() ? size().y : size().x; }
    int along(Point local) const { return vertical() ? local.y : local.x; }
    int valueAt(int position) const;

    int value_ = 0, min_ = 0, max_ = 0, pageStep_ = 1, arrowStep_ = 1;
};

}  // namespace tv
