// Line input from keys.
#include "interp/keyboard_line.h"

namespace interp {

namespace {
constexpr std::size_t kMaxLine = 255;
}

namespace {

// The cursor shown for as long as the answer is typed.
class Typing {
public:
    explicit Typing(RunConsole& console) : console_(console) { console_.typing(true); }
    ~Typing() { console_.typing(false); }
    Typing(const Typing&) = delete;
    Typing& operator=(const Typing&) = delete;

private:
    RunConsole& console_;
};

}  // namespace

std::optional<std::string> readKeyboardLine(RunConsole& console) {
    const Typing typing(console);
    std::string line;
    for (;;) {
        const std::optional<console::Key> key = console.readKey();
        if (!key) {
            console.writeLine();  // what follows starts on a line of its own
            return std::nullopt;
        }
        if (key->extended()) continue;
        if (key->ch == console::keys::kEnter) {
            console.writeLine();
            return line;
        }
        if (key->ch == console::keys::kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                console.write("\b \b");
            }
            continue;
        }
        if (key->ch < 32 || key->ch == 127 || line.size() >= kMaxLine) continue;
        line += static_cast<char>(key->ch);
        console.write(std::string_view(&line.back(), 1));
    }
}

}  // namespace interp
