// Start-up, the commands kelpad handles itself, F1, and the idle work.
#include "editor/kelpad_app.h"

#include <new>

#include "editor/about_box.h"
#include "editor/clock_view.h"
#include "editor/desktop_file.h"
#include "editor/editor_dialogs.h"
#include "editor/help_command.h"
#include "editor/kelpad_commands.h"
#include "editor/kelpad_editor.h"
#include "editor/messages.h"
#include "editor/menus.h"
#include "editor/options_dialogs.h"
#include "editor/status_lines.h"
#include "editor/tv/desktop.h"
#include "editor/tv/menu_bar.h"
#include "editor/tv/message_box.h"
#include "editor/tv/status_line.h"
#include "editor/window_of_file.h"

namespace kelpad {

// Builds the screen furniture and the hidden clipboard window, then routes commands to dialogs,
// windows, help and the desktop file. start() runs after construction and may show messages.
// Events pass through getEvent(), which takes out help requests, before handleEvent() sees them.
// Two flags, dragging_ and helpInUse_, record a modal action in progress and change how F1 and the
// help context behave.
KelpadApp::KelpadApp(console::Screen& screen, tv::InputSource& input) : Application(screen, input) {
    const int width = size().x, height = size().y;
    setMenuBar(std::make_unique<tv::MenuBar>(tv::Rect(0, 0, width, 1), menuBarEntries()));
    add(std::make_unique<ClockView>(tv::Rect(width - ClockView::kWidth, 0, width, 1)));
    auto status = std::make_unique<tv::StatusLine>(tv::Rect(0, height - 1, width, height), statusDefinitions());
    status->hint = hintFor;
    setStatusLine(std::move(status));
    for (tv::Command c : {tv::cm::kSave, tv::cm::kSaveAs, tv::cm::kUndo, tv::cm::kCut, tv::cm::kCopy, tv::cm::kPaste,
                          tv::cm::kClear, tv::cm::kFind, tv::cm::kReplace, tv::cm::kSearchAgain, cmd::kPrint})
        setCommand(c, false);
    // Installed before the first editor is made, so that its requests find an answer. The function
    // captures this, which is why the destructor has to remove it.
    tv::setEditorDialog([this](tv::EditorRequest r, tv::EditorDialogArgs& a) { return editorDialog(*this, r, a); });
    clipboard_ = openEditor("", false);
    // openEditor() returns null when the editor is not valid; the program then runs without a
    // clipboard window, and showClipboard() does nothing.
    if (clipboard_ != nullptr) {
        clipboard_->editor()->undoEnabled = false;
        tv::EditorView::setClipboard(clipboard_->editor());
    }
}

KelpadApp::~KelpadApp() {
    tv::EditorView::setClipboard(nullptr);
    tv::setEditorDialog({});
}

void KelpadApp::start(const std::string& fileName) {
    try {
        // The desktop comes first: restoring closes the windows already open, and would take the
        // named file's window with them.
        restoreDesktop(*this);
        if (!fileName.empty()) openEditor(fileName);
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
    }
}

void KelpadApp::reportOutOfMemory() {
    tv::messageBox(*this, text::kOutOfMemory, tv::mb::kError | tv::mb::kOKButton);
}

tv::FileEditorFactory KelpadApp::editorFactory() {
    return [](const tv::Rect& r, tv::ScrollBar* h, tv::ScrollBar* v, tv::Indicator* i, const std::string& name) {
        return std::make_unique<KelpadEditor>(r, h, v, i, name);
    };
}

tv::EditWindow* KelpadApp::openEditor(const std::string& fileName, bool visible) {
    // The hidden clipboard window skips this reuse and always gets a window of its own, with
    // number 0.
    if (tv::EditWindow* shown = windowOfFile(*desktop(), fileName); shown != nullptr && visible) {
        showInFront(*shown);
        return shown;
    }
    auto w = std::make_unique<tv::EditWindow>(desktop()->extent(), fileName, visible ? desktop()->freeWindowNumber() : 0,
                                              editorFactory());
    // On failure the window is still owned here, so returning destroys it before it ever reaches
    // the desktop.
    if (!w->editor()->valid(tv::cm::kValid)) return nullptr;
    if (!visible) {
        w->hide();
        return static_cast<tv::EditWindow*>(desktop()->insert(std::move(w)));
    }
    return static_cast<tv::EditWindow*>(desktop()->insertWindow(std::move(w)));
}

void KelpadApp::getEvent(tv::Event& e) {
    Application::getEvent(e);
    if (e.type == tv::EventType::Command && e.command == tv::cm::kHelp) {
        clearEvent(e);
        // The event is cleared even when help is already showing, so F1 inside the help window
        // opens no second one.
        if (!helpInUse_) showHelp(currentHelpCtx(), true);
    }
}

std::uint16_t KelpadApp::currentHelpCtx() const { return dragging_ ? ctx::kDragging : Application::currentHelpCtx(); }

void KelpadApp::idle() {
    desktop()->updateCommands();
}

// Memory running out in the middle of a command ends the command, not the
// editor: the texts in the windows stay, and can still be saved.
void KelpadApp::handleEvent(tv::Event& e) {
    try {
        Application::handleEvent(e);
    } catch (const std::bad_alloc&) {
        // The command that ran out of memory counts as handled, so nothing tries it again.
        clearEvent(e);
        reportOutOfMemory();
    }
}

// True means the command was handled here; false leaves it to the caller.
bool KelpadApp::handleCommand(tv::Command command) {
    switch (command) {
        case tv::cm::kNew: openEditor(""); return true;
        case tv::cm::kOpen: openFile(); return true;
        case tv::cm::kTile: desktop()->tile(desktop()->extent()); return true;
        case tv::cm::kCascade: desktop()->cascade(desktop()->extent()); return true;
        case tv::cm::kResize: moveOrResize(); return true;
        case cmd::kAbout: showAboutBox(*this); return true;
        case cmd::kShowClipboard: showClipboard(); return true;
        case cmd::kMouseDialog: runMouseDialog(*this); return true;
        case cmd::kColourDialog: runColourDialog(*this); return true;
        case cmd::kSaveDesktop: saveDesktop(*this); return true;
        case cmd::kRestoreDesktop: restoreDesktop(*this); return true;
        case cmd::kHelpEditor: showHelp(ctx::kEditorTopic, false); return true;
        case cmd::kHelpLanguage: showHelp(ctx::kLanguageTopic, false); return true;
        case cmd::kHelpGrammar: showHelp(ctx::kGrammarTopic, false); return true;
        default: return false;
    }
}

void KelpadApp::openFile() {
    std::string name;
    if (runOpenDialog(*this, name) == tv::cm::kOK) openEditor(name);
}

void KelpadApp::moveOrResize() {
    auto* w = dynamic_cast<tv::Window*>(desktop()->current());
    // Either flag is enough to start; with no current window, or one that can neither move nor
    // grow, the command does nothing.
    if (w == nullptr || !(w->flags & (tv::window::kMove | tv::window::kGrow))) return;
    dragging_ = true;
    // The destructor resets the flag on every way out, also when bad_alloc passes through to
    // handleEvent(). Left set, it would keep the help context at kDragging.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{dragging_};
    w->dragWithKeyboard();
}

void KelpadApp::showClipboard() {
    if (clipboard_ == nullptr) return;
    clipboard_->show();
    clipboard_->select();
}

void KelpadApp::showHelp(std::uint16_t topic, bool fromKey) {
    // Set for help from the menu as well as from F1. The guard below resets it even after an
    // exception; otherwise F1 would stay dead for the rest of the run.
    helpInUse_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{helpInUse_};
    showHelpTopic(*this, topic, fromKey);
}

}  // namespace kelpad
