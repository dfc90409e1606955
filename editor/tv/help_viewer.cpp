// Showing topics, moving between links, following them.
#include "editor/tv/help_viewer.h"

#include <algorithm>

#include "editor/tv/scroll_bar.h"
#include "editor/tv/text.h"
#include "editor/tv/texts.h"

namespace tv {

namespace {
// Shows one help topic at a time and lets the reader scroll it and follow its links. Keys and
// clicks end in showTopic, selectLink or scrollTo; scrollTo keeps the top line in range and passes
// the position to the scroll bar, whose broadcasts lead back to it. The viewer refers to the help
// file without copying it, so the file must outlive the window.
constexpr int kWidth = 66, kHeight = 20;
}

HelpViewer::HelpViewer(const Rect& bounds, const HelpFile& file, int topic, ScrollBar* bar)
    : View(bounds), file_(file), bar_(bar) {
    options |= option::kSelectable;
    growMode = grow::kHiX | grow::kHiY;
    // Must be filled before showTopic, which may already fall back on it. It has no links, so a
    // missing topic leaves link_ at -1.
    missing_.lines = {texts::kNoHelpTopic};
    showTopic(topic, false);
}

const HelpTopic& HelpViewer::current() const {
    const HelpTopic* t = file_.topic(topic_);
    return t != nullptr ? *t : missing_;
}

// `remember` is false for the first topic and for going back; if going back stored the topic being
// left, Backspace would swing between two topics.
void HelpViewer::showTopic(int topic, bool remember) {
    if (remember) history_.push_back(topic_);
    topic_ = topic;
    top_ = 0;
    link_ = current().links.empty() ? -1 : 0;
    scrollTo(0);
}

void HelpViewer::scrollTo(int top) {
    const int lines = static_cast<int>(current().lines.size());
    // The last line stops at the bottom edge: 50 lines in 18 rows allow a top of 0 to 32, and a
    // topic that fits stays at 0. The bar's page step is one row less than the view, but at least
    // 1.
    top_ = std::clamp(top, 0, std::max(0, lines - size().y));
    if (bar_ != nullptr) bar_->setParams(top_, 0, std::max(0, lines - size().y), std::max(1, size().y - 1), 1);
}

void HelpViewer::selectLink(int index) {
    const auto& links = current().links;
    if (links.empty()) return;
    const int n = static_cast<int>(links.size());
    // Wraps in both directions: with three links, -1 gives 2 and 3 gives 0.
    link_ = ((index % n) + n) % n;
    const int line = links[static_cast<std::size_t>(link_)].line;
    if (line < top_) scrollTo(line);
    else if (line >= top_ + size().y) scrollTo(line - size().y + 1);
}

void HelpViewer::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(Role::Text), linkAttr = colour(Role::SelectedText);
    const std::uint8_t selected = colour(Role::Highlight);
    ctx.fill(extent(), U' ', normal);
    const HelpTopic& t = current();
    for (int y = 0; y < size().y; ++y) {
        const int line = top_ + y;
        if (line >= static_cast<int>(t.lines.size())) break;
        ctx.text(1, y, t.lines[static_cast<std::size_t>(line)], normal);
    }
    // Links are painted over the finished text, in the same cells, with the one-column left margin
    // added. The line is decoded so that each put gets a whole character rather than a UTF-8 byte.
    for (int i = 0; i < static_cast<int>(t.links.size()); ++i) {
        const HelpLink& l = t.links[static_cast<std::size_t>(i)];
        if (l.line < top_ || l.line >= top_ + size().y) continue;
        const std::u32string line = decodeUtf8(t.lines[static_cast<std::size_t>(l.line)]);
        for (int c = 0; c < l.length && l.column + c < static_cast<int>(line.size()); ++c)
            ctx.put(1 + l.column + c, l.line - top_, line[static_cast<std::size_t>(l.column + c)],
                    i == link_ ? selected : linkAttr);
    }
    if (link_ >= 0) {
        const HelpLink& l = t.links[static_cast<std::size_t>(link_)];
        setCursor(1 + l.column, l.line - top_);
    } else {
        setCursor(0, 0);
    }
}

// Returns whether the key belongs to the viewer; Enter and Backspace count as used even when there
// is no link or history.
bool HelpViewer::onKey(KeyCode key) {
    switch (baseKey(key)) {
        case kb::kTab: selectLink(link_ + 1); return true;
        case kb::kShiftTab: selectLink(link_ - 1); return true;
        case kb::kEnter:
            if (link_ >= 0) showTopic(current().links[static_cast<std::size_t>(link_)].topic, true);
            return true;
        case kb::kBackspace:
            if (!history_.empty()) {
                const int back = history_.back();
                history_.pop_back();
                showTopic(back, false);
            }
            return true;
        case kb::kUp: scrollTo(top_ - 1); return true;
        case kb::kDown: scrollTo(top_ + 1); return true;
        case kb::kPgUp: scrollTo(top_ - size().y); return true;
        case kb::kPgDn: scrollTo(top_ + size().y); return true;
        case kb::kHome:
        case kb::kCtrlPgUp: scrollTo(0); return true;
        case kb::kEnd:
        // Larger than any ordinary topic; scrollTo clamps it to the last page.
        case kb::kCtrlPgDn: scrollTo(1 << 20); return true;
        default: return false;
    }
}

void HelpViewer::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::KeyDown && getState(state::kFocused)) {
        if (onKey(e.key)) clearEvent(e);
    } else if (e.type == EventType::MouseWheel) {
        scrollTo(top_ + e.mouse.wheel * kWheelLines);
        clearEvent(e);
    } else if (e.type == EventType::MouseDown) {
        const Point p = makeLocal(e.mouse.where);
        const auto& links = current().links;
        for (int i = 0; i < static_cast<int>(links.size()); ++i) {
            const HelpLink& l = links[static_cast<std::size_t>(i)];
            // Undoes the margin and scrolling used in draw: a link at column 4, length 4 answers
            // to x from 5 to 8.
            if (l.line == top_ + p.y && p.x >= 1 + l.column && p.x < 1 + l.column + l.length) {
                link_ = i;
                showTopic(l.topic, true);
                break;
            }
        }
        // A click that hits no link is used up as well.
        clearEvent(e);
    } else if (e.type == EventType::Broadcast && e.command == cm::kScrollBarChanged && e.info == bar_ &&
               bar_ != nullptr && bar_->value() != top_) {
        scrollTo(bar_->value());
    }
}

HelpWindow::HelpWindow(const HelpFile& file, int topic) : Window(Rect(0, 0, kWidth, kHeight), texts::kHelpTitle, 0) {
    kind = WindowKind::Cyan;
    options |= option::kCentred;
    options &= static_cast<std::uint16_t>(~option::kTileable);
    // The bar is made first because the viewer's constructor already sets its range.
    ScrollBar* bar = standardScrollBar(true);
    Rect r = extent();
    // Leaves the frame free: a 66 by 20 window gives the viewer 64 by 18 cells.
    r.grow(-1, -1);
    viewer_ = add(std::make_unique<HelpViewer>(r, file, topic, bar));
    viewer_->select();
}

void HelpWindow::handleEvent(Event& e) {
    Window::handleEvent(e);
    // The base class goes first, so the viewer and the frame can use the key before it is taken as
    // Esc here.
    if (e.type == EventType::KeyDown && e.key == kb::kEsc) {
        clearEvent(e);
        if (getState(state::kModal)) endModal(cm::kCancel);
    }
}

}  // namespace tv
