// A one-line text input of a dialog.
//
// It holds internal text (one byte per character, Latin-1) of at most a
// given length, scrolls when the text is wider than the view (arrows at the
// edges say there is more), and keeps a selection: the whole text is
// selected when the line receives the focus, so typing replaces it. A
// block pasted into the terminal gives its first line.
#pragma once

#include <string>
#include <string_view>

#include "editor/tv/view.h"

namespace tv {

class InputLine : public View {
public:
    InputLine(const Rect& bounds, int maxLength);

    const std::string& data() const { return data_; }
    // Replaces the text (internal text, cut to the maximum length) and selects it all.
    void setData(std::string text);
    int maxLength() const { return maxLength_; }
    int cursorPosition() const { return cur_; }
    bool hasSelection() const { return selStart_ < selEnd_; }

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;
    void setState(std::uint16_t flags, bool on) override;

private:
    bool onKey(KeyCode key);
    void moveTo(int pos, bool extend);
    void deleteSelection();
    void insertChar(std::uint8_t c);
    void insertPasted(std::string_view block);
    void selectAll();
    void scrollToCursor();
    int positionAt(Point local) const;

    std::string data_;
    int maxLength_;
    int cur_ = 0, first_ = 0, selStart_ = 0, selEnd_ = 0, anchor_ = 0;
    bool overwrite_ = false;
};

}  // namespace tv
