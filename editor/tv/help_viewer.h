// The help viewer: a topic of a help file in a cyan window, with its links.
//
// Tab and Shift-Tab go from link to link, Enter (or a click) follows the
// selected one, Backspace goes back to the topic before, Esc closes the
// window; the arrows, the pages and the wheel scroll. A topic missing from
// the file shows a line that says so.
#pragma once

#include <vector>

#include "editor/tv/help_file.h"
#include "editor/tv/window.h"

namespace tv {

class HelpViewer final : public View {
public:
    HelpViewer(const Rect& bounds, const HelpFile& file, int topic, ScrollBar* bar);

    int topicNumber() const { return topic_; }
    int selectedLink() const { return link_; }
    int topLine() const { return top_; }
    void showTopic(int topic, bool remember);

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

private:
    const HelpTopic& current() const;
    void selectLink(int index);
    void scrollTo(int top);
    bool onKey(KeyCode key);

    const HelpFile& file_;
    HelpTopic missing_;
    int topic_ = 0;
    int link_ = -1;
    int top_ = 0;
    std::vector<int> history_;
    ScrollBar* bar_;
};

class HelpWindow final : public Window {
public:
    HelpWindow(const HelpFile& file, int topic);
    HelpViewer* viewer() const { return viewer_; }
    void handleEvent(Event& e) override;

private:
    HelpViewer* viewer_ = nullptr;
};

}  // namespace tv
