// Fixed text in a dialog, wrapped at word boundaries to the view's width;
// the line breaks of the text are kept, and each line may be centred.
#pragma once

#include <string>
#include <vector>

#include "editor/tv/view.h"

namespace tv {

class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text, bool centred = false);
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    void draw(DrawContext& ctx) override;

    // The lines `text` takes in `width` columns.
    static std::vector<std::u32string> wrap(const std::string& text, int width);

private:
    std::string text_;
    bool centred_;
};

}  // namespace tv
