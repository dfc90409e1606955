// A centred dialog of 45 x 11 with centred lines and one button.
#include "editor/about_box.h"

#include "editor/messages.h"
#include "editor/tv/button.h"
#include "editor/tv/dialog.h"
#include "editor/tv/static_text.h"

namespace kelpad {

void showAboutBox(tv::Application& app) {
    tv::Dialog d(tv::Rect(0, 0, 45, 11), text::kAboutTitle);
    d.options |= tv::option::kCentred;
    d.add(std::make_unique<tv::StaticText>(tv::Rect(2, 2, 43, 8), text::kAboutLines, true));
    d.add(std::make_unique<tv::Button>(tv::Rect(15, 8, 25, 10), text::kAboutButton, tv::cm::kOK, true))->select();
    app.executeDialog(d);
}

}  // namespace kelpad
