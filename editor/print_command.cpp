// The print steps: refuse an empty text, write the work file, read it
// back line by line to the printer between one empty line before and
// three after.
//
// The old editor said nothing when a line could not be printed half-way;
// here that failure, and a printer command that ends in failure, show the
// printer message too, so that a lost print is never silent.
#include "editor/print_command.h"

#include "console/files.h"
#include "editor/editor_dialogs.h"
#include "editor/messages.h"
#include "editor/tv/desktop.h"
#include "editor/tv/file_text.h"
#include "editor/tv/message_box.h"
#include "editor/tv/static_text.h"
#include "editor/tv/window.h"

namespace kelpad {

namespace {

constexpr int kTrailingLines = 3;

void error(tv::Application& app, const std::string& text, std::uint16_t extra = 0) {
    tv::messageBox(app, text, tv::mb::kError | tv::mb::kOKButton | extra);
}

bool writeWorkFile(const tv::FileEditor& editor) {
    std::string bytes;
    tv::encodeFileText(bytes, editor.buffer().before(), false);
    tv::encodeFileText(bytes, editor.buffer().after(), false);
    return console::writeWholeFile(text::kPrintFile, bytes);
}

// The window shown while the lines go to the printer.
std::unique_ptr<tv::Window> statusWindow(const tv::FileEditor& editor) {
    auto w = std::make_unique<tv::Window>(tv::Rect(20, 6, 60, 15), text::kPrintTitle, 0);
    w->kind = tv::WindowKind::Dialog;
    w->flags = 0;
    w->options &= static_cast<std::uint16_t>(~(tv::option::kSelectable | tv::option::kTileable));
    const std::string name = editor.displayName().empty() ? text::kPrintingUntitled : editor.displayName();
    w->add(std::make_unique<tv::StaticText>(tv::Rect(3, 2, 37, 3), text::kPrintingFile + name));
    w->add(std::make_unique<tv::StaticText>(tv::Rect(3, 4, 37, 5), text::kPrinting));
    return w;
}

bool copyLines(const std::string& bytes, Printer& printer) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        if (!printer.writeLine(std::string_view(bytes).substr(pos, end - pos))) return false;
        pos = end + 1;
    }
    return true;
}

}  // namespace

void printEditor(tv::Application& app, tv::FileEditor& editor, Printer& printer) {
    if (editor.buffer().empty()) {
        error(app, text::kEmptyWindow, tv::mb::kCentred);
        return;
    }
    if (!writeWorkFile(editor)) {
        error(app, withName(text::kCreateError, text::kPrintFile));
        return;
    }
    std::string bytes;
    bool ok = true;
    if (!console::readWholeFile(text::kPrintFile, bytes)) {
        error(app, text::kPrintFileOpen);
    } else {
        if (!printer.writeLine("")) {
            printer.finish();
            error(app, text::kPrinterNotReady);
            return;
        }
        tv::Window* shown = app.desktop()->add(statusWindow(editor));
        app.flush();
        ok = copyLines(bytes, printer);
        app.desktop()->destroy(shown);
    }
    for (int i = 0; i < kTrailingLines; ++i) ok = printer.writeLine("") && ok;
    ok = printer.finish() && ok;
    if (!ok) error(app, text::kPrinterNotReady);
}

}  // namespace kelpad
