// Printing from the editor that has the focus.
#include "editor/kelpad_editor.h"

#include "editor/kelpad_commands.h"
#include "editor/print_command.h"
#include "editor/tv/application.h"

namespace kelpad {

// Turns the print command into a print of this editor's text and leaves other events to the
// framework's editor. The command follows the editor's other commands: updateCommands() enables it
// and disableCommands() disables it, each after the base class has run.
void KelpadEditor::handleEvent(tv::Event& e) {
    if (e.type == tv::EventType::Command && e.command == cmd::kPrint) {
        // Cleared even when there is no application to print through.
        clearEvent(e);
        if (tv::Application* app = application()) {
            const auto printer = Printer::fromEnvironment();
            printEditor(*app, *this, *printer);
        }
        return;
    }
    FileEditor::handleEvent(e);
}

void KelpadEditor::updateCommands() {
    FileEditor::updateCommands();
    enableCommand(cmd::kPrint, true);
}

void KelpadEditor::disableCommands() {
    FileEditor::disableCommands();
    enableCommand(cmd::kPrint, false);
}

}  // namespace kelpad
