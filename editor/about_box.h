// The about box ("A propos de...").
#pragma once

#include "editor/tv/application.h"

namespace kelpad {

void showAboutBox(tv::Application& app);

}  // namespace kelpad
