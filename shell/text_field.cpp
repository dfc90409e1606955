// Field editing, key by key, as the old dialogs did it: a typed character is
// echoed where it lands; a deletion clears the field and writes it again.
#include "shell/text_field.h"

#include <algorithm>

#include "shell/paint.h"

namespace shell {

namespace {

constexpr int kWhite = 15, kBlue = 1;

class Field {
public:
    // The text stays in the caller's string, so each edit is visible there at once. The cursor
    // starts at position 0, so typing into a prefilled field overwrites from its first character.
    Field(Shell& shell, std::string& text, int x, int y)
        : shell_(shell), text_(text), x_(x), row_(areaRow(y)), attr_(colours(shell.screen, kWhite, kBlue)) {}

    void type(char c) {
        // Positions 0 to 24 take a character. At 25 the key is dropped, which also keeps the text
        // from growing past the field.
        if (pos_ >= kFieldLength) return;
        if (pos_ < size()) text_[static_cast<std::size_t>(pos_)] = c;
        else text_.push_back(c);
        putText(shell_.screen, x_ + pos_, row_, std::string(1, c), attr_);
        ++pos_;
    }
    // The cursor steps back first, then the character it lands on is removed: with "abc" and the
    // cursor at 2, "b" goes and the cursor is at 1.
    void backspace() {
        if (pos_ == 0) return;
        text_.erase(static_cast<std::size_t>(--pos_), 1);
        rewrite();
    }
    void deleteNext() {
        if (pos_ >= size()) return;
        text_.erase(static_cast<std::size_t>(pos_), 1);
        rewrite();
    }
    // Clamping lets Left and Right pass pos - 1 or pos + 1 unchecked; size() itself is allowed, as
    // the place to append.
    void moveTo(int pos) { pos_ = std::clamp(pos, 0, size()); }
    int pos() const { return pos_; }
    int size() const { return static_cast<int>(text_.size()); }
    void replace(const std::string& text) {
        text_ = text.substr(0, kFieldLength);
        rewrite();
        pos_ = size();
    }
    void placeCursor() { showCursorAt(shell_.screen, x_ + pos_, row_); }

private:
    // The blanks go first because a shortened text would otherwise leave its old last characters
    // on the screen.
    void rewrite() {
        putText(shell_.screen, x_, row_, std::string(kFieldLength, ' '), attr_);
        putText(shell_.screen, x_, row_, text_, attr_);
    }

    Shell& shell_;
    std::string& text_;
    int x_, row_;
    std::uint8_t attr_;
    int pos_ = 0;
};

// An extended key inside the field.
void editingKey(Field& field, std::uint8_t scan, const FieldRules& rules) {
    namespace k = console::keys;
    switch (scan) {
        case k::kDel: field.deleteNext(); break;
        case k::kHome: field.moveTo(0); break;
        case k::kEnd: field.moveTo(field.size()); break;
        case k::kLeft: field.moveTo(field.pos() - 1); break;
        case k::kRight: field.moveTo(field.pos() + 1); break;
        case k::kUp:
        case k::kDown:
            if (rules.recall != nullptr) field.replace(*rules.recall);
            break;
        default: break;
    }
}

}  // namespace

// Esc only changes the result: the edits made so far remain in `text`, so a caller that wants the
// old value back must keep a copy.
bool editField(Shell& shell, std::string& text, int x, int y, const FieldRules& rules) {
    Field field(shell, text, x, y);
    for (;;) {
        field.placeCursor();
        const console::Key key = shell.readKey();
        hideCursor(shell.screen);
        if (key.extended()) {
            editingKey(field, key.scan, rules);
        } else if (key.ch == console::keys::kEnter) {
            return true;
        } else if (key.ch == console::keys::kEsc) {
            return false;
        } else if (key.ch == console::keys::kBackspace) {
            field.backspace();
        } else if (rules.accepts(key.ch)) {
            field.type(static_cast<char>(key.ch));
        }
    }
}

}  // namespace shell
