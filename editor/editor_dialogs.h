// kelpad's editor dialog function: the French messages and dialogs the
// framework's editor asks for (see tv/editor_dialog.h).
#pragma once

#include <string>

#include "editor/tv/application.h"
#include "editor/tv/editor_dialog.h"

namespace kelpad {

tv::Command editorDialog(tv::Application& app, tv::EditorRequest request, tv::EditorDialogArgs& args);

// A message with "%s" replaced by `name`.
std::string withName(const char* message, const std::string& name);

// The file dialog for Ouvrir (OK: `name` holds the chosen file).
tv::Command runOpenDialog(tv::Application& app, std::string& name);

}  // namespace kelpad
