// The Options menu's dialogs: the mouse options and the colours.
#pragma once

namespace kelpad {

class KelpadApp;

void runMouseDialog(KelpadApp& app);
void runColourDialog(KelpadApp& app);

}  // namespace kelpad
