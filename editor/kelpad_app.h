// The kelpad application: the framework's application with kelpad's menus,
// status lines, clock and commands.
//
// Start-up follows the design: the clipboard window is made (hidden, no
// undo), the desktop is restored from its file, then the file named on the
// command line opens in a window over the whole desktop, unless the
// desktop holds it already (window_of_file.h). While idle the
// clock is refreshed and Tuiles and Cascade are offered only when there is
// a window to arrange. F1 opens the help on the current help context from
// anywhere, menus and dialogs included, because it is caught as the events
// come in rather than by a view.
#pragma once

#include <string>

#include "editor/tv/application.h"
#include "editor/tv/edit_window.h"

namespace kelpad {

class KelpadApp final : public tv::Application {
public:
    KelpadApp(console::Screen& screen, tv::InputSource& input);
    ~KelpadApp() override;

    // The start-up steps that may show messages: the desktop, then the file.
    void start(const std::string& fileName);

    // Opens a file (or an untitled text) in a new window over the whole
    // desktop; a file that a window shows already brings that one to the front.
    tv::EditWindow* openEditor(const std::string& fileName, bool visible = true);
    tv::EditWindow* clipboardWindow() const { return clipboard_; }
    tv::FileEditorFactory editorFactory();
    bool dragging() const { return dragging_; }

    void getEvent(tv::Event& e) override;
    void handleEvent(tv::Event& e) override;
    void idle() override;
    std::uint16_t currentHelpCtx() const override;

    bool handleCommand(tv::Command command) override;

private:
    void openFile();
    void moveOrResize();
    void showClipboard();
    void showHelp(std::uint16_t topic, bool fromKey);
    void reportOutOfMemory();

    tv::EditWindow* clipboard_ = nullptr;
    bool dragging_ = false;
    bool helpInUse_ = false;
};

}  // namespace kelpad
