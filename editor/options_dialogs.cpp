// Running the mouse and colour dialogs on the application's settings.
#include "editor/options_dialogs.h"

#include "editor/colour_groups.h"
#include "editor/kelpad_app.h"
#include "editor/tv/color_dialog.h"
#include "editor/tv/mouse_dialog.h"

namespace kelpad {

// Opens each options dialog on the application's current settings and takes the dialog's result
// back only when it ends with OK.
void runMouseDialog(KelpadApp& app) {
    tv::MouseDialog d(app.mouse());
    if (app.executeDialog(d) == tv::cm::kOK) app.mouse() = d.settings();
}

void runColourDialog(KelpadApp& app) {
    const ColourChoice choice = colourChoice();
    tv::ColourDialog d(app.palette(), colourGroups(), choice.group, choice.item);
    const tv::Command r = app.executeDialog(d);
    // Stored before the result is tested, so the dialog reopens on the last group and item even
    // after a cancel.
    setColourChoice(ColourChoice{d.group(), d.item()});
    if (r == tv::cm::kOK) app.setPalette(d.palette());
}

}  // namespace kelpad
