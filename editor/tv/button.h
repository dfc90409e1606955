// Buttons: a label that sends a command when pressed (click, Space when
// focused, its hot letter, Enter for the default button).
//
// A button draws its own shadow inside its bounds: its last column and its
// second row, so a button of 10 x 2 cells shows 9 cells of label.
#pragma once

#include <string>

#include "editor/tv/view.h"

namespace tv {

class Button : public View {
public:
    Button(const Rect& bounds, std::string label, Command command, bool isDefault = false);

    void press();
    Command command() const { return command_; }
    bool isDefault() const { return default_; }
    const std::string& label() const { return label_; }

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

private:
    bool enabled() const { return commandEnabled(command_); }
    bool anotherButtonFocused() const;

    std::string label_;
    Command command_;
    bool default_;
};

}  // namespace tv
