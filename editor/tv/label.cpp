// Drawing a label and sending the focus to what it names.
#include "editor/tv/label.h"

#include "editor/tv/group.h"
#include "editor/tv/text.h"

namespace tv {

// Draws a caption and moves the focus to the linked control on a click or its hot letter. Alt with
// the letter works in either phase the label asks for, but the bare letter counts only in
// post-processing, once the focused control has had its chance to take it as text. Without a link
// it is a plain caption.
Label::Label(const Rect& bounds, std::string text, View* link) : View(bounds), text_(std::move(text)), link_(link) {
    options |= option::kPreProcess | option::kPostProcess;
}

std::unique_ptr<Label> Label::at(int x, int y, std::string text, View* link) {
    // One cell more than the text, for the lead space.
    const int w = labelWidth(text) + 1;
    return std::make_unique<Label>(Rect(x, y, x + w, y + 1), std::move(text), link);
}

void Label::draw(DrawContext& ctx) {
    const bool lit = link_ != nullptr && link_->getState(state::kFocused);
    const std::uint8_t attr = colour(lit ? Role::LabelSelected : Role::LabelNormal);
    ctx.fill(extent(), U' ', attr);
    ctx.label(1, 0, text_, attr, colour(Role::LabelShortcut));
}

void Label::handleEvent(Event& e) {
    View::handleEvent(e);
    if (link_ == nullptr) return;
    if (e.type == EventType::MouseDown) {
        link_->select();
        clearEvent(e);
    } else if (e.type == EventType::KeyDown) {
        const char32_t hot = hotLetter(text_);
        const Group* g = owner();
        const bool post = g != nullptr && g->phase() == Phase::PostProcess;
        // The typed byte is put in upper case first, so n and N both match a hot N.
        const bool letter = post && hot != 0 && typedChar(e.key) != 0 && upperLatin1(typedChar(e.key)) == hot;
        if ((hot != 0 && e.key == altCode(hot)) || letter) {
            link_->select();
            clearEvent(e);
        }
    }
}

}  // namespace tv
