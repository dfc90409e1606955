// Choosing the definition, drawing it, and turning its keys into commands.
#include "editor/tv/status_line.h"

#include "editor/tv/application.h"
#include "editor/tv/text.h"

namespace tv {

namespace {
// Shows the items and hint that suit the current help context and turns a matching key or click
// into a command event. Drawing, hit testing and event handling each look up the definition
// through currentDef, so they follow a change of context without being told.
constexpr const char* kHintSeparator = "│ ";
}

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusDef> defs) : View(bounds), defs_(std::move(defs)) {
    growMode = grow::kLoY | grow::kHiX | grow::kHiY;
}

std::uint16_t StatusLine::context() const {
    const Application* app = application();
    return app != nullptr ? app->currentHelpCtx() : 0;
}

const StatusDef* StatusLine::currentDef() const {
    const std::uint16_t ctx = context();
    // The first match wins, so where ranges overlap the narrower one must come earlier in the
    // list.
    for (const StatusDef& def : defs_)
        if (ctx >= def.min && ctx <= def.max) return &def;
    return nullptr;
}

void StatusLine::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(AppRole::MenuNormal), hot = colour(AppRole::MenuShortcut);
    const std::uint8_t disabled = colour(AppRole::MenuDisabled);
    ctx.fill(extent(), U' ', normal);
    int x = 0;
    if (const StatusDef* def = currentDef()) {
        for (const StatusItem& item : def->items) {
            const int w = labelWidth(item.text);
            if (x + w + 2 > size().x) break;
            // Command 0 marks a plain label, which is drawn as enabled though it does nothing.
            const bool on = item.command == 0 || commandEnabled(item.command);
            ctx.label(x + 1, 0, item.text, on ? normal : disabled, on ? hot : disabled);
            x += w + 2;
        }
    }
    const std::string h = hint ? hint(context()) : std::string();
    // Needs room for the two cells of the separator and at least one of the hint.
    if (!h.empty() && x + 2 < size().x) {
        x += ctx.text(x, 0, kHintSeparator, normal);
        ctx.text(x, 0, h, normal, size().x - x);
    }
}

int StatusLine::itemAt(Point screen) const {
    const Point p = makeLocal(screen);
    const StatusDef* def = currentDef();
    if (p.y != 0 || def == nullptr) return -1;
    int x = 0;
    for (int i = 0; i < static_cast<int>(def->items.size()); ++i) {
        // Must match the advance in draw: "~F1~ Aide" is 7 cells wide, so it owns cells 0 to 8 and
        // the next item starts at 9.
        const int w = labelWidth(def->items[static_cast<std::size_t>(i)].text) + 2;
        if (p.x >= x && p.x < x + w) return i;
        x += w;
    }
    return -1;
}

void StatusLine::handleEvent(Event& e) {
    const StatusDef* def = currentDef();
    if (def == nullptr) return;
    if (e.type == EventType::KeyDown) {
        for (const StatusItem& item : def->items) {
            if (item.key != 0 && item.key == e.key && commandEnabled(item.command)) {
                // The key event is replaced in place, so the caller carries on with the command
                // instead of the key.
                e = Event::message(EventType::Command, item.command);
                return;
            }
        }
    } else if (e.type == EventType::MouseDown) {
        const int pressed = itemAt(e.mouse.where);
        Event up = e;
        // Follows the mouse in a copy until the tracking ends; its last position tells where the
        // button was released.
        while (mouseEvent(up)) {
        }
        const int released = itemAt(up.mouse.where);
        clearEvent(e);
        // Sliding off the item before release cancels the click, but the press stays consumed.
        if (pressed < 0 || pressed != released) return;
        const StatusItem& item = def->items[static_cast<std::size_t>(pressed)];
        if (item.command != 0 && commandEnabled(item.command)) e = Event::message(EventType::Command, item.command);
    }
}

}  // namespace tv
