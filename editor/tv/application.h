// The root of the view tree: menu bar, desktop and status line on the whole
// screen, and the event loop that feeds them.
//
// Each turn of the loop runs the idle work, takes the screen's size if it
// changed (application_size.cpp), paints the whole tree on the virtual
// screen, places the cursor of the focused view and waits for the next
// event. Keys pass through the status line first, which turns its
// shortcut keys into commands, so F10 or Alt-Q work in every state the
// status line offers them; a block pasted into the terminal comes as one
// event (bracketed_paste.cpp). Modal views (dialogs, the menu) run loops
// of their own that take their events from here.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/screen.h"
#include "editor/tv/command_set.h"
#include "editor/tv/group.h"
#include "editor/tv/history_store.h"
#include "editor/tv/input_source.h"

namespace tv {

class Desktop;
class MenuBar;
class StatusLine;

// The mouse settings of the mouse-options dialog.
struct MouseSettings {
    int doubleDelay = 8;   // in eighteenths of a second, 1..20
    bool reverse = false;  // the right button acts as the left one
};

class Application : public Group {
public:
    Application(console::Screen& screen, InputSource& input);
    ~Application() override;

    void setMenuBar(std::unique_ptr<MenuBar> bar);
    void setStatusLine(std::unique_ptr<StatusLine> line);
    Desktop* desktop() const { return desktop_; }
    MenuBar* menuBar() const { return menuBar_; }
    StatusLine* statusLine() const { return statusLine_; }

    // Runs until the quit command is accepted.
    void run();

    void getEvent(Event& e) override;
    void putEvent(const Event& e) override;
    void handleEvent(Event& e) override;
    // Work done while waiting for the user.
    virtual void idle() {}
    // The application's own commands, before the views see them; true when done.
    virtual bool handleCommand(Command) { return false; }
    // The help context the status line follows.
    virtual std::uint16_t currentHelpCtx() const;

    // Paints everything and places the cursor.
    void redraw();
    // Takes the screen's size, if it changed: the menu bar, the desktop and
    // the status line stretch to it, the windows stay on the desktop.
    void followScreenSize();
    // Paints and shows the screen at once (before a long piece of work).
    void flush() {
        redraw();
        input_.show();
    }
    console::Screen& screen() { return screen_; }

    const std::string& palette() const { return palette_; }
    void setPalette(std::string palette);
    static const std::string& defaultPaletteString();

    const CommandSet& commands() const { return commands_; }
    void setCommand(Command c, bool enabled) { commands_.set(c, enabled); }

    // Runs a dialog modally on the desktop.
    Command executeDialog(View& dialog);

    void pushModal(View* v) { modal_.push_back(v); }
    void popModal(View* v);
    View* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }

    void destroyLater(std::unique_ptr<View> v) { graveyard_.push_back(std::move(v)); }

    MouseSettings& mouse() { return mouse_; }
    HistoryStore& histories() { return histories_; }

private:
    void translateMouse(Event& e);
    // Turns the keys of a pasted block, up to its end mark, into the
    // cm::kPasteText command `e` (the text kept in pasted_).
    void collectPaste(Event& e);
    void closeDialogsBeforeQuitting(Event& e);
    View* focusedLeaf() const;
    void placeCursor();

    console::Screen& screen_;
    InputSource& input_;
    Desktop* desktop_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::string palette_;
    CommandSet commands_;
    std::deque<Event> pending_;
    std::string pasted_;  // the text of the last paste, internal text
    std::vector<View*> modal_;
    std::vector<std::unique_ptr<View>> graveyard_;
    int dispatchDepth_ = 0;  // handleEvent calls under way
    MouseSettings mouse_;
    HistoryStore histories_;
    std::chrono::steady_clock::time_point lastClick_{};
    Point lastClickAt_{-1, -1};
};

// Marks a view as the running modal one for its lifetime.
class ModalScope {
public:
    ModalScope(Application* app, View* v) : app_(app), view_(v) {
        if (app_ != nullptr) app_->pushModal(view_);
    }
    ~ModalScope() {
        if (app_ != nullptr) app_->popModal(view_);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    Application* app_;
    View* view_;
};

}  // namespace tv
