// Drawing the bar and turning presses into values.
#include "editor/tv/scroll_bar.h"

#include <algorithm>

#include "editor/tv/group.h"

namespace tv {

namespace {
// Keeps a value within a range, maps it to a cell of the bar and back, and turns keys, the wheel
// and presses into new values. Each input ends in setValue, so setParams is the one place that
// clamps the value and tells the owner. Drawing and hit testing share thumbPosition, so a press on
// the drawn thumb starts a drag.
constexpr char32_t kUp = U'▲', kDown = U'▼', kLeft = U'◄', kRight = U'►';
constexpr char32_t kTrack = U'▒', kThumb = U'■';
}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {}

void ScrollBar::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    const bool changed = value != value_;
    value_ = value;
    min_ = min;
    max_ = max;
    pageStep_ = std::max(pageStep, 1);
    arrowStep_ = std::max(arrowStep, 1);
    // Sent after all the fields are stored, so a receiver that reads the bar sees the new state. A
    // change of range or steps that leaves the value alone sends nothing.
    if (changed && owner() != nullptr) message(owner(), EventType::Broadcast, cm::kScrollBarChanged, this);
}

int ScrollBar::thumbPosition() const {
    const int range = max_ - min_;
    if (range <= 0) return 1;
    const long long track = length() - 3;
    // Rounds to the nearest cell: with length 10 and range 0 to 100, value 50 gives (50 * 7 + 50)
    // / 100 = 4, so cell 5.
    return static_cast<int>(((static_cast<long long>(value_ - min_) * track) + range / 2) / range) + 1;
}

int ScrollBar::valueAt(int position) const {
    const int track = length() - 3;
    if (track <= 0) return min_;
    const long long range = max_ - min_;
    // The rounded inverse of thumbPosition: in that same bar cell 5 gives 403 / 7 = 57, not 50, as
    // several values share a cell.
    return min_ + static_cast<int>((static_cast<long long>(position - 1) * range + track / 2) / track);
}

void ScrollBar::draw(DrawContext& ctx) {
    const std::uint8_t page = colour(Role::ScrollPage), icon = colour(Role::ScrollIcon);
    const int n = length();
    const int thumb = thumbPosition();
    for (int i = 0; i < n; ++i) {
        char32_t c = kTrack;
        std::uint8_t attr = page;
        if (i == 0) c = vertical() ? kUp : kLeft, attr = icon;
        else if (i == n - 1) c = vertical() ? kDown : kRight, attr = icon;
        else if (i == thumb) c = kThumb, attr = icon;
        if (vertical()) ctx.put(0, i, c, attr);
        else ctx.put(i, 0, c, attr);
    }
}

void ScrollBar::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::KeyDown && getState(state::kFocused)) {
        switch (baseKey(e.key)) {
            case kb::kLeft:
            case kb::kUp: setValue(value_ - arrowStep_); break;
            case kb::kRight:
            case kb::kDown: setValue(value_ + arrowStep_); break;
            case kb::kPgUp: setValue(value_ - pageStep_); break;
            case kb::kPgDn: setValue(value_ + pageStep_); break;
            case kb::kHome: setValue(min_); break;
            case kb::kEnd: setValue(max_); break;
            // Other keys leave uncleared, so they stay available to the caller.
            default: return;
        }
        clearEvent(e);
        return;
    }
    if (e.type == EventType::MouseWheel && vertical()) {
        setValue(value_ + e.mouse.wheel * kWheelLines * arrowStep_);
        clearEvent(e);
        return;
    }
    if (e.type != EventType::MouseDown) return;
    if (owner() != nullptr) message(owner(), EventType::Broadcast, cm::kScrollBarClicked, this);
    const int at = along(makeLocal(e.mouse.where));
    const int thumb = thumbPosition();
    if (at == 0) {
        setValue(value_ - arrowStep_);
    } else if (at == length() - 1) {
        setValue(value_ + arrowStep_);
    } else if (at == thumb) {
        while (mouseEvent(e)) setValue(valueAt(std::clamp(along(makeLocal(e.mouse.where)), 1, length() - 2)));
    } else {
        setValue(value_ + (at < thumb ? -pageStep_ : pageStep_));
    }
    clearEvent(e);
}

}  // namespace tv
