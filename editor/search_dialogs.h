// The find ("Trouver") and replace ("Remplacer") dialogs of the editor
// dialog function, run on the search settings they edit.
#pragma once

#include "editor/tv/application.h"
#include "editor/tv/editor_dialog.h"

namespace kelpad {

// OK or Cancel; on OK the settings hold what the user entered.
tv::Command runFindDialog(tv::Application& app, tv::SearchState& search);
tv::Command runReplaceDialog(tv::Application& app, tv::SearchState& search);

}  // namespace kelpad
