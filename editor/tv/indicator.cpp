// Drawing the indicator: the border line under it, "☼" when modified, and
// the line and column counted from 1 with the colon at a fixed place.
#include "editor/tv/indicator.h"

#include <string>

#include "editor/tv/editor_view.h"
#include "editor/tv/group.h"

namespace tv {

namespace {
constexpr char32_t kModifiedMark = U'☼';
constexpr int kColonX = 8;
}  // namespace

Indicator::Indicator(const Rect& bounds) : View(bounds) { growMode = grow::kLoY | grow::kHiY; }

void Indicator::draw(DrawContext& ctx) {
    const bool active = owner() != nullptr && owner()->getState(state::kActive) && !owner()->getState(state::kDragging);
    const std::uint8_t attr = colour(active ? Role::FrameActive : Role::FramePassive);
    ctx.fill(extent(), active ? U'═' : U'─', attr);
    if (editor_ == nullptr) return;
    if (editor_->modified()) ctx.put(0, 0, kModifiedMark, attr);
    const std::string line = std::to_string(editor_->cursorLine() + 1);
    const std::string column = std::to_string(editor_->cursorColumn() + 1);
    const std::string text = " " + line + ":" + column + " ";
    ctx.text(std::max(1, kColonX - static_cast<int>(line.size()) - 1), 0, text, attr);
}

}  // namespace tv
