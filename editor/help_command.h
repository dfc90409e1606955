// Opening kelpad's help file ("AideQ12.HLP") and showing a topic.
//
// The file is looked for in the current directory, then beside the
// program, then in the installed data folder (share/kelmar-q beside the
// program's bin/), then, for a program run from the build tree, in the
// source tree's data/; names are matched without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/tv/application.h"

namespace kelpad {

std::optional<std::string> findHelpFile();

// Shows `topic` modally; `fromKey` chooses the message of a missing file
// (F1 and the Aide menu have texts of their own).
void showHelpTopic(tv::Application& app, std::uint16_t topic, bool fromKey);

}  // namespace kelpad
