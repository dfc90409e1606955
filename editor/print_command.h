// Printing an editor's text (menu Imprimer): through the work file
// "fimp.tmp" to the printer, with the status window "Impression" while it
// runs.
#pragma once

#include "console/printer.h"
#include "editor/tv/application.h"
#include "editor/tv/file_editor.h"

namespace kelpad {

using console::Printer;

void printEditor(tv::Application& app, tv::FileEditor& editor, Printer& printer);

}  // namespace kelpad
