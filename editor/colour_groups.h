// The colour dialog's five groups of palette entries, under French names,
// and the group and item the dialog last showed (saved with the desktop).
#pragma once

#include <vector>

#include "editor/tv/color_dialog.h"

namespace kelpad {

std::vector<tv::ColourGroup> colourGroups();

struct ColourChoice {
    int group = 0, item = 0;
};
ColourChoice colourChoice();
void setColourChoice(ColourChoice c);

}  // namespace kelpad
