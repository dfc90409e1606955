// Drawing the editor: the lines on screen, tabs expanded, the selection
// highlighted, the cursor where the text's cursor is.
#include "editor/tv/editor_view.h"
#include "editor/tv/text.h"

namespace tv {

// Paints the visible lines from topPos_ down over a cleared background, then places the screen
// cursor.
void EditorView::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(Role::Text), selected = colour(Role::SelectedText);
    ctx.fill(extent(), U' ', normal);
    const int w = size().x, h = size().y;
    std::size_t pos = topPos_;
    for (int row = 0; row < h && top_ + static_cast<std::size_t>(row) < lines_; ++row) {
        int col = 0;
        while (pos < buf_.size() && col < left_ + w) {
            const char c = buf_.at(pos);
            if (c == '\n') break;
            const std::uint8_t attr = pos >= selStart_ && pos < selEnd_ ? selected : normal;
            if (c == '\t') {
                // Goes to the next multiple of kTabWidth: with a width of 8, column 3 goes to 8
                // and column 8 to 16.
                const int next = (col / kTabWidth + 1) * kTabWidth;
                for (; col < next; ++col)
                    if (col >= left_) ctx.put(col - left_, row, U' ', attr);
            } else {
                if (col >= left_) ctx.put(col - left_, row, shownByte(static_cast<std::uint8_t>(c)), attr);
                ++col;
            }
            ++pos;
        }
        // Skips what lies past the right edge; without a further newline, pos goes to the end of
        // the text.
        const std::size_t nl = buf_.find('\n', pos);
        pos = nl == GapBuffer::npos ? buf_.size() : nl + 1;
    }
    // The View:: is needed because the editor's own setCursor takes a text offset.
    View::setCursor(columnAt(cur_) - left_, static_cast<int>(curLine_ - top_));
}

}  // namespace tv
