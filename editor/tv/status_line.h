// The status line on the bottom row: the keys of the moment and a hint.
//
// Several definitions, each for a range of help contexts; the one whose
// range holds the application's current help context is shown, with the
// hint of that context after it. The application hands it every key before
// anyone else, and a key of the shown definition becomes its command; a
// click on an item does the same.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/tv/view.h"

namespace tv {

struct StatusItem {
    std::string text;  // UTF-8 with ~x~
    KeyCode key = 0;   // 0: a label only
    Command command = 0;
};

struct StatusDef {
    std::uint16_t min = 0, max = 0xFFFF;
    std::vector<StatusItem> items;
};

class StatusLine final : public View {
public:
    StatusLine(const Rect& bounds, std::vector<StatusDef> defs);

    // The hint of a help context ("" for none).
    std::function<std::string(std::uint16_t)> hint;

    const StatusDef* currentDef() const;
    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

private:
    int itemAt(Point screen) const;
    std::uint16_t context() const;

    std::vector<StatusDef> defs_;
};

}  // namespace tv
