// kelpad's file editor: the framework's, with the print command.
#pragma once

#include "editor/tv/file_editor.h"

namespace kelpad {

class KelpadEditor final : public tv::FileEditor {
public:
    using FileEditor::FileEditor;
    void handleEvent(tv::Event& e) override;
    void updateCommands() override;

protected:
    void disableCommands() override;
};

}  // namespace kelpad
