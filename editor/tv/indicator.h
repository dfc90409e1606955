// The line:column indicator on an editor window's bottom border, with the
// mark of a modified text in front of it.
#pragma once

#include "editor/tv/view.h"

namespace tv {

class EditorView;

class Indicator final : public View {
public:
    explicit Indicator(const Rect& bounds);
    void setEditor(const EditorView* editor) { editor_ = editor; }
    void draw(DrawContext& ctx) override;

private:
    const EditorView* editor_ = nullptr;
};

}  // namespace tv
