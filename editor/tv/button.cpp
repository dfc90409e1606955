// Drawing a button with its shadow, and the ways to press it.
#include "editor/tv/button.h"

#include "editor/tv/group.h"
#include "editor/tv/text.h"

namespace tv {

namespace {
// Half blocks: the right one fills the lower half of row 0, the other the upper half of row 1, so
// the shadow looks half a row thick.
constexpr char32_t kShadowRight = U'▄', kShadowBelow = U'▀';
}

Button::Button(const Rect& bounds, std::string label, Command command, bool isDefault)
    : View(bounds), label_(std::move(label)), command_(command), default_(isDefault) {
    options |= option::kSelectable | option::kFirstClick | option::kPreProcess | option::kPostProcess;
}

// Counts only while the group itself has the focus; the default button then gives up its default
// colour in draw().
bool Button::anotherButtonFocused() const {
    const Group* g = owner();
    if (g == nullptr) return false;
    const auto* b = dynamic_cast<const Button*>(g->current());
    return b != nullptr && b != this && g->getState(state::kFocused);
}

void Button::draw(DrawContext& ctx) {
    Role role = Role::ButtonNormal;
    if (!enabled()) role = Role::ButtonDisabled;
    else if (getState(state::kFocused)) role = Role::ButtonSelected;
    else if (default_ && !anotherButtonFocused()) role = Role::ButtonDefault;
    const std::uint8_t attr = colour(role);
    const std::uint8_t hot = enabled() ? colour(Role::ButtonShortcut) : attr;
    const std::uint8_t shadow = colour(Role::ButtonShadow);
    const int w = size().x - 1;
    ctx.fill(Rect(0, 0, w, 1), U' ', attr);
    const int len = labelWidth(label_);
    // The added 1 rounds an odd remainder to the right: a width of 10 gives w = 9, and a label of
    // 2 cells starts at (9 - 2 + 1) / 2 = 4.
    ctx.label(std::max(0, (w - len + 1) / 2), 0, label_, attr, hot, w);
    ctx.put(w, 0, kShadowRight, shadow);
    for (int x = 1; x <= w; ++x) ctx.put(x, 1, kShadowBelow, shadow);
}

void Button::press() {
    if (!enabled()) return;
    if (owner() != nullptr) message(owner(), EventType::Broadcast, cm::kRecordHistory);
    putEvent(Event::message(EventType::Command, command_, this));
}

void Button::handleEvent(Event& e) {
    if (e.type == EventType::MouseDown) {
        View::handleEvent(e);
        // The loop works on a copy that mouseEvent() refills; its last position decides, so
        // dragging off the button before letting go sends no command.
        Event up = e;
        while (mouseEvent(up)) {
        }
        if (containsMouse(up)) press();
        clearEvent(e);
        return;
    }
    View::handleEvent(e);
    if (e.type == EventType::KeyDown) {
        const char32_t hot = hotLetter(label_);
        const Group* g = owner();
        // A plain letter counts only in the post-process pass, so that a focused input line can
        // take it as text first; Alt with the letter works in any pass.
        const bool post = g != nullptr && g->phase() == Phase::PostProcess;
        const bool letter = post && hot != 0 && typedChar(e.key) != 0 && upperLatin1(typedChar(e.key)) == hot;
        const bool space = getState(state::kFocused) && e.key == U' ';
        if ((hot != 0 && e.key == altCode(hot)) || letter || space) {
            clearEvent(e);
            press();
        }
    } else if (e.type == EventType::Broadcast && e.command == cm::kDefault && default_ && enabled()) {
        // Unlike the hot keys, which are consumed even when press() then does nothing, this
        // broadcast is left alone by a disabled button.
        clearEvent(e);
        press();
    }
}

}  // namespace tv
