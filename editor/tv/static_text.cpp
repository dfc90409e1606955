// Wrapping and drawing fixed text.
#include "editor/tv/static_text.h"

#include "editor/tv/text.h"

namespace tv {

// Holds a text and lays it out afresh at each draw, so a new text or width needs no other update.
// The drawing asks wrap for the lines at the view's width, then places as many as the height
// allows.
StaticText::StaticText(const Rect& bounds, std::string text, bool centred)
    : View(bounds), text_(std::move(text)), centred_(centred) {}

std::vector<std::u32string> StaticText::wrap(const std::string& text, int width) {
    std::vector<std::u32string> lines;
    const std::u32string all = decodeUtf8(text);
    std::size_t start = 0;
    // The test includes the end of the text, so an empty text or a final line break still yields
    // an empty line.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string rest = all.substr(start, end - start);
        do {
            const std::size_t text = rest.find_last_not_of(U' ') + 1;  // trailing blanks may overhang
            if (static_cast<int>(rest.size()) <= width || width <= 0 || static_cast<int>(text) <= width) {
                lines.push_back(rest);
                break;
            }
            // The search includes the cell just past the width: "hello world" at width 5 cuts at
            // the blank in position 5 and gives "hello" and "world". A word too long to fit is cut
            // at the width.
            std::size_t cut = rest.rfind(U' ', static_cast<std::size_t>(width));
            if (cut == std::u32string::npos || cut == 0) cut = static_cast<std::size_t>(width);
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut < rest.size() && rest[cut] == U' ' ? cut + 1 : cut);
        } while (true);
        start = end + 1;
    }
    return lines;
}

void StaticText::draw(DrawContext& ctx) {
    const std::uint8_t attr = colour(Role::StaticText);
    ctx.fill(extent(), U' ', attr);
    const auto lines = wrap(text_, size().x);
    for (int y = 0; y < static_cast<int>(lines.size()) && y < size().y; ++y) {
        const std::u32string& line = lines[static_cast<std::size_t>(y)];
        // Overhanging blanks can make a line wider than the view, hence the floor of 0.
        const int x = centred_ ? std::max(0, (size().x - static_cast<int>(line.size())) / 2) : 0;
        for (int i = 0; i < static_cast<int>(line.size()); ++i) ctx.put(x + i, y, line[static_cast<std::size_t>(i)], attr);
    }
}

}  // namespace tv
