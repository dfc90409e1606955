// The history button beside an input line, and the list it opens.
//
// Each input line with a history has a list number; what the line held when
// its dialog was accepted is recorded in that list (the dialog's buttons
// broadcast cm::kRecordHistory before they act). The button, or the Down
// arrow in the line, opens the list under the line, newest first; choosing
// an entry puts it in the line.
#pragma once

#include "editor/tv/view.h"

namespace tv {

class InputLine;

class HistoryButton final : public View {
public:
    HistoryButton(const Rect& bounds, InputLine* link, int historyId);

    int historyId() const { return id_; }
    // Opens the list; true when an entry was chosen.
    bool openList();

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

private:
    InputLine* link_;
    int id_;
};

}  // namespace tv
