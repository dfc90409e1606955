// kelpad's own commands and help contexts, beside the framework's.
#pragma once

#include <cstdint>

#include "editor/tv/commands.h"

namespace kelpad {

namespace cmd {
constexpr tv::Command kAbout = tv::cm::kFirstApplicationCommand, kPrint = 101, kShowClipboard = 102;
constexpr tv::Command kMouseDialog = 103, kColourDialog = 104, kSaveDesktop = 105, kRestoreDesktop = 106;
constexpr tv::Command kHelpEditor = 107, kHelpLanguage = 108, kHelpGrammar = 109;
}  // namespace cmd

namespace ctx {
// While a window is moved or resized with the keyboard.
constexpr std::uint16_t kDragging = 0xFF23;
// The topics of the help file the Aide menu opens.
constexpr std::uint16_t kEditorTopic = 1, kLanguageTopic = 40, kGrammarTopic = 65;
}  // namespace ctx

}  // namespace kelpad
