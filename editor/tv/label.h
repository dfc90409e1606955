// A label names another control: it lights up while that control has the
// focus, and its hot letter (or a click on it) moves the focus there.
#pragma once

#include <memory>
#include <string>

#include "editor/tv/view.h"

namespace tv {

class Label : public View {
public:
    // The label's text starts one cell in, under a lead space.
    Label(const Rect& bounds, std::string text, View* link);
    // A label just wide enough for its text, at (x, y).
    static std::unique_ptr<Label> at(int x, int y, std::string text, View* link);

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

private:
    std::string text_;
    View* link_;
};

}  // namespace tv
