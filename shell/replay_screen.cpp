// The view's key loop. The keys that only move the view are ReplayView's;
// the ones that ask something (a step number, a variable name), open a box
// or a page, and the mouse, are here, in one table. The whole view is
// painted again after every key: it is one screen, and it keeps the
// drawing a plain function of the state.
#include "shell/replay_screen.h"

#include <charconv>

#include "shell/dialogs.h"
#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/replay_help.h"
#include "shell/replay_layout.h"
#include "shell/replay_paint.h"
#include "shell/replay_value_box.h"
#include "shell/replay_view.h"
#include "shell/shell_errors.h"
#include "shell/shell_keys.h"

namespace shell {

namespace {

namespace layout = replay_layout;
using replay::Direction;

constexpr const char* kStepTitle = "[           A L L E R   A U   P A S          ]";
constexpr const char* kStepLine = "║Numéro du pas : ?                           ║";
constexpr int kStepFieldX = 38;
constexpr const char* kVariableTitle = "[           V A R I A B L E                  ]";
constexpr const char* kVariableLine = "║Variable : ?                                ║";
constexpr int kVariableFieldX = 33;
constexpr const char* kNoValue = "Aucune valeur pour ";
constexpr const char* kNoVariableChosen = "Choisir d'abord une variable (Tab)";

bool digit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool nameCharacter(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || digit(c) || c == '_';
}

// The number typed, 0 for none; a number too long for a step is the last one.
std::uint64_t stepNumber(const std::string& typed) {
    std::uint64_t n = 0;
    const auto [end, err] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
    if (err == std::errc::result_out_of_range) return UINT64_MAX;
    return end == typed.data() ? 0 : n;
}

void askStep(Shell& shell, ReplayView& view) {
    std::string typed;
    if (askLine(shell, LinePrompt{kStepTitle, kStepLine, kStepFieldX, KeyBar::ReplayStep, digit}, typed))
        if (const std::uint64_t n = stepNumber(typed); n > 0) view.goTo(n);
}

// The last name asked is recalled with Up and Down; the chosen variable's
// name comes first.
void askChanging(Shell& shell, ReplayView& view, Direction d) {
    std::string recall = view.chosenVariable() != nullptr ? screenText(view.chosenVariable()->name) : view.askedName();
    std::string name;
    const LinePrompt prompt{kVariableTitle, kVariableLine, kVariableFieldX, KeyBar::ReplayVariable, nameCharacter, &recall};
    if (!askLine(shell, prompt, name) || name.empty()) return;
    view.rememberAskedName(name);
    view.toChanging(name, d);
}

void openChosenValue(Shell& shell, ReplayView& view) {
    const replay::Variable* v = view.chosenVariable();
    if (v == nullptr) {
        view.say(internal(kNoVariableChosen));
        return;
    }
    const std::vector<std::string> lines = view.record().fullValue(view.step().number, v->name);
    if (lines.empty()) {
        view.say(internal(kNoValue) + screenText(v->name));
        return;
    }
    showFullValue(shell, screenText(v->name), lines);
}

// A click on a source line marks it, one on a variable chooses it, one on
// the key bar is the key it names; nullopt when the report is no key.
std::optional<console::Key> clicked(ReplayView& view, const console::MouseReport& m) {
    if (!m.pressed || m.motion || m.buttons != console::mouse::kLeft) return std::nullopt;
    if (m.row == layout::kKeyBarRow) return keyBarKeyAt(KeyBar::Replay, m.col);
    if (const int i = layout::kSource.innerRowAt(m.col, m.row)) view.selectLine(view.sourceTop() + i - 1);
    if (const int i = layout::kVariables.innerRowAt(m.col, m.row)) view.selectVariable(view.variablesTop() + i - 1);
    return std::nullopt;
}

struct AskingKey {
    console::Key key;
    void (*run)(Shell&, ReplayView&);
};

const AskingKey kAskingKeys[] = {
    {console::charKey('g'), askStep},
    {console::charKey('G'), askStep},
    {console::charKey('v'), [](Shell& s, ReplayView& v) { askChanging(s, v, Direction::Forward); }},
    {console::charKey('V'), [](Shell& s, ReplayView& v) { askChanging(s, v, Direction::Forward); }},
    {console::extKey(keys::kAltV), [](Shell& s, ReplayView& v) { askChanging(s, v, Direction::Backward); }},
    {console::charKey(keys::kEnter), openChosenValue},
    {console::extKey(keys::kF1), [](Shell& s, ReplayView&) { showReplayHelp(s); }},
};

// Runs one key; false for Esc, which leaves the view.
bool viewKey(Shell& shell, ReplayView& view, console::Key key) {
    if (key == console::extKey(keys::kMouse)) {
        const auto named = clicked(view, shell.platform.lastMouse());
        if (!named) return true;
        key = *named;
    }
    if (key == console::charKey(keys::kEsc)) return false;
    if (view.handleKey(key)) return true;
    for (const AskingKey& entry : kAskingKeys)
        if (entry.key == key) entry.run(shell, view);
    return true;
}

}  // namespace

void runReplay(Shell& shell, replay::Replay& record) {
    const std::string saved = shell.screen.serialize();
    ReplayView view(record);
    hideCursor(shell.screen);
    for (;;) {
        paintReplay(shell, view);
        const console::Key key = shell.readKey();
        view.clearMessage();
        if (!viewKey(shell, view, key)) break;
    }
    shell.screen.deserialize(saved);
}

void openReplay(Shell& shell) {
    std::string error;
    const std::unique_ptr<replay::Replay> record = replay::Replay::open(".", error);
    if (record == nullptr) {
        showErrorText(shell, internal(error));
        showKeyBar(shell, KeyBar::Main);
        return;
    }
    runReplay(shell, *record);
}

}  // namespace shell
