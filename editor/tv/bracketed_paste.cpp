// A block pasted into the terminal comes between two marks (bracketed
// paste); the keys between them are its text, not typing. They become one
// command for the focused view, cm::kPasteText with the text: the editor
// puts the block in as it is, in one change (no auto-indent added at each
// line end, one Annuler takes it all back), an input line takes its first
// line. Line ends come as Enter and are line ends again; other keys that
// are no characters (a pasted escape sequence, the mouse) are left out.
//
// A paste whose end mark is lost must not swallow the typing that follows:
// the block ends when no key of it came for a while. A block larger than
// any source the editor loads is cut there.
#include <chrono>

#include "editor/tv/application.h"

namespace tv {

namespace {

constexpr int kWaitMs = 50;
constexpr auto kLongestGap = std::chrono::milliseconds(500);
constexpr std::size_t kMaxPaste = std::size_t{16} << 20;

// Adds the text a key of a pasted block stands for, if any.
void appendText(std::string& text, KeyCode key) {
    if (key == kb::kEnter) text += '\n';
    else if (key == kb::kTab) text += '\t';
    else if (const std::uint8_t c = typedChar(key)) text += static_cast<char>(c);
}

}  // namespace

void Application::collectPaste(Event& e) {
    pasted_.clear();
    auto lastKey = std::chrono::steady_clock::now();
    for (;;) {
        Event key;
        const InputSource::Result r = input_.wait(kWaitMs, key);
        if (r == InputSource::Result::Ended) break;
        const auto now = std::chrono::steady_clock::now();
        if (r == InputSource::Result::Timeout) {
            if (now - lastKey > kLongestGap) break;
            continue;
        }
        lastKey = now;
        if (key.type != EventType::KeyDown) continue;
        if (key.key == kb::kPasteEnd) break;
        if (pasted_.size() < kMaxPaste) appendText(pasted_, key.key);
    }
    e = Event::message(EventType::Command, cm::kPasteText, &pasted_);
}

}  // namespace tv
