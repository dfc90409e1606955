// The status-line table.
#include "editor/status_lines.h"

#include "editor/kelpad_commands.h"

namespace kelpad {

namespace {
// Pairs ranges of help contexts with the items the status line shows for them. The ranges do not
// overlap, so the order of the definitions does not decide which one applies. The items for
// dragging have key 0 and command 0: they only explain keys that are handled elsewhere.
constexpr tv::KeyCode kAltQ = tv::scanKey(16);
}

std::vector<tv::StatusDef> statusDefinitions() {
    namespace cm = tv::cm;
    namespace kb = tv::kb;
    return {
        {0, 0,
         {{"~F1~ Aide", kb::kF1, cm::kHelp},
          {"~F10~ Menu", kb::kF10, cm::kMenu},
          {"~Alt-Q~ Quitter", kAltQ, cm::kQuit},
          {"~Alt-F3~ Fermer", kb::kAltF3, cm::kClose},
          {"~F5~ Zoom", kb::kF5, cm::kZoom},
          {"~F6~ Prochain", kb::kF6, cm::kNext}}},
        {ctx::kDragging, ctx::kDragging,
         {{"~↑↓→←~ Déplace", 0, 0},
          {"~shift-↑↓→←~ Retaille", 0, 0},
          {"~◄─┘~ Valide", 0, 0},
          {"~Esc~ Annule", 0, 0}}},
        {1, 80, {{"~F1~ Aide", kb::kF1, cm::kHelp}}},
    };
}

}  // namespace kelpad
