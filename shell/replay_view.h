// The state of the replay view and the keys that only move it.
//
// The view stands on one step of a recorded run and keeps what the student
// points at: the highlighted source line (the line L looks for), which
// starts on the step's line and follows the step when the step moves, and
// the chosen variable (the one Enter opens), kept by name from step to
// step. Scroll positions keep the step's line and the chosen variable in
// view. Nothing here draws: replay_paint shows this state, replay_screen
// runs the keys that need a dialog.
#pragma once

#include <cstdint>
#include <string>

#include "console/keys.h"
#include "replay/replay.h"

namespace shell {

class ReplayView {
public:
    explicit ReplayView(replay::Replay& replay);

    replay::Replay& record() { return replay_; }
    const replay::Replay& record() const { return replay_; }
    const replay::Step& step() const { return step_; }
    int sourceLineCount() const { return static_cast<int>(replay_.sourceLines().size()); }

    int selectedLine() const { return selectedLine_; }
    int sourceTop() const { return sourceTop_; }
    // Index into step().variables, or -1 when none is chosen.
    int selectedVariable() const { return selectedVariable_; }
    const replay::Variable* chosenVariable() const;
    int variablesTop() const { return variablesTop_; }
    // Shown on the status line until the next key (internal text).
    const std::string& message() const { return message_; }
    void say(std::string internalText) { message_ = std::move(internalText); }
    void clearMessage() { message_.clear(); }
    // The last name given to V, recalled in its dialog (internal text).
    const std::string& askedName() const { return askedName_; }
    void rememberAskedName(std::string name) { askedName_ = std::move(name); }

    void goTo(std::uint64_t number);
    void stepBy(int delta);
    void toOtherLine(replay::Direction d);
    // The next (previous) step on the highlighted line; a message if none.
    void toSelectedLine(replay::Direction d);
    // The next (previous) step changing `name` (internal text); a message if none.
    void toChanging(const std::string& name, replay::Direction d);

    void selectLine(int line);
    void selectVariable(int index);
    void cycleVariable(int delta);

    // The keys that move the view without asking anything; false for any
    // other key.
    bool handleKey(const console::Key& key);

private:
    void keepLineInView(int line);
    void keepVariableInView();

    replay::Replay& replay_;
    replay::Step step_;
    int selectedLine_ = 1;
    int sourceTop_ = 1;
    int selectedVariable_ = -1;
    std::string chosenName_;  // of the chosen variable, to find it again at the next step
    int variablesTop_ = 0;
    std::string message_;
    std::string askedName_;
};

}  // namespace shell
