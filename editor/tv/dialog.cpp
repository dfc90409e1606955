// The keys and commands every dialog understands.
#include "editor/tv/dialog.h"

#include "editor/tv/button.h"

namespace tv {

// Turns keys into commands, and commands into the end of a modal run. Esc is replaced by a queued
// Cancel command, which ends the dialog when it comes back through handleEvent.
Dialog::Dialog(const Rect& bounds, std::string title) : Window(bounds, std::move(title), 0) {
    kind = WindowKind::Dialog;
    flags = window::kMove | window::kClose;
    options &= static_cast<std::uint16_t>(~option::kTileable);
}

void Dialog::handleEvent(Event& e) {
    // The window goes first, so the code below works on the event as the window left it.
    Window::handleEvent(e);
    if (e.type == EventType::KeyDown) {
        if (e.key == kb::kEsc) {
            clearEvent(e);
            putEvent(Event::message(EventType::Command, cm::kCancel));
        } else if (e.key == kb::kEnter) {
            clearEvent(e);
            if (auto* b = dynamic_cast<Button*>(current())) b->press();
            else message(this, EventType::Broadcast, cm::kDefault);
        }
    } else if (e.type == EventType::Command) {
        switch (e.command) {
            case cm::kOK:
            case cm::kCancel:
            case cm::kYes:
            case cm::kNo:
                // Outside a modal run the command is left uncleared.
                if (getState(state::kModal)) {
                    endModal(e.command);
                    clearEvent(e);
                }
                break;
            default: break;
        }
    }
}

// Cancel skips the window's check, so that check cannot refuse it.
bool Dialog::valid(Command command) { return command == cm::kCancel || Window::valid(command); }

}  // namespace tv
