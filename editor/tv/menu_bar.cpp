// The menu bar: drawing, the closed bar's keys, and the open menu's loop.
#include "editor/tv/menu_bar.h"

#include "editor/tv/application.h"
#include "editor/tv/menu_box.h"
#include "editor/tv/text.h"

namespace tv {

namespace {
// Draws the row of entries and turns keys, clicks and the menu command into posted commands.
// handleEvent serves the closed bar and starts runMenu, a nested loop that reads its own events
// and passes them to onKey or onMouse until one answers Step::Close. The open state is selected_
// (the lit entry, -1 when closed) and box_ (null when no drop-down shows), which only openBox and
// closeBox set. Code that indexes entries_ with selected_ unchecked relies on running inside that
// loop.
constexpr int kFirstEntryX = 1;
}

MenuBar::MenuBar(const Rect& bounds, std::vector<MenuItem> entries) : View(bounds), entries_(std::move(entries)) {
    options |= option::kPreProcess;
    growMode = grow::kHiX;
}

MenuBar::~MenuBar() = default;

// An entry takes its label's width plus a space on each side: with labels 7 and 6 cells wide,
// entries start at columns 1, 10 and 18. draw and entryAt both build on this, so the cells that
// light up are the cells that can be clicked.
int MenuBar::entryX(int i) const {
    int x = kFirstEntryX;
    for (int k = 0; k < i; ++k) x += labelWidth(entries_[static_cast<std::size_t>(k)].label) + 2;
    return x;
}

int MenuBar::entryAt(Point screen) const {
    const Point p = makeLocal(screen);
    if (p.y != 0) return -1;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const int x = entryX(i);
        if (p.x >= x && p.x < x + labelWidth(entries_[static_cast<std::size_t>(i)].label) + 2) return i;
    }
    return -1;
}

int MenuBar::selectedItem() const { return box_ != nullptr ? box_->highlighted() : -1; }

void MenuBar::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(AppRole::MenuNormal), hot = colour(AppRole::MenuShortcut);
    ctx.fill(extent(), U' ', normal);
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const bool lit = i == selected_;
        const std::uint8_t attr = lit ? colour(AppRole::MenuSelected) : normal;
        const std::uint8_t hotAttr = lit ? colour(AppRole::MenuSelectedShortcut) : hot;
        const int x = entryX(i);
        const std::string& label = entries_[static_cast<std::size_t>(i)].label;
        ctx.put(x, 0, U' ', attr);
        const int w = ctx.label(x + 1, 0, label, attr, hotAttr);
        ctx.put(x + 1 + w, 0, U' ', attr);
    }
}

std::uint16_t MenuBar::getHelpCtx() const {
    if (selected_ < 0) return helpCtx;
    const MenuItem& entry = entries_[static_cast<std::size_t>(selected_)];
    if (box_ != nullptr) {
        // The highlight is -1 when the box holds nothing but separators; the entry's own context
        // then serves.
        const int i = box_->highlighted();
        if (i >= 0 && i < static_cast<int>(entry.items.size())) return entry.items[static_cast<std::size_t>(i)].helpCtx;
    }
    return entry.helpCtx;
}

// Letter 0 matches nothing, even a label whose hotLetter is 0. If two entries share a letter, the
// leftmost wins.
int MenuBar::findEntry(char32_t letter) const {
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        if (letter != 0 && hotLetter(entries_[static_cast<std::size_t>(i)].label) == letter) return i;
    return -1;
}

int MenuBar::findItem(char32_t letter) const {
    if (selected_ < 0 || letter == 0) return -1;
    const auto& items = entries_[static_cast<std::size_t>(selected_)].items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!items[static_cast<std::size_t>(i)].separator() && hotLetter(items[static_cast<std::size_t>(i)].label) == letter)
            return i;
    return -1;
}

// Key 0 means "no shortcut" and is skipped, which also rules out separators. The first match in
// bar order wins, whether or not its command is enabled, so callers must check that themselves:
// handleEvent does it directly, onKey through choose.
const MenuItem* MenuBar::findShortcut(KeyCode key) const {
    for (const MenuItem& entry : entries_)
        for (const MenuItem& item : entry.items)
            if (item.key != 0 && item.key == key) return &item;
    return nullptr;
}

void MenuBar::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::KeyDown) {
        if (const char32_t letter = altLetter(e.key); letter != 0) {
            const int entry = findEntry(letter);
            if (entry >= 0) {
                // Cleared before the nested loop, because runMenu returns only when the menu has
                // closed.
                clearEvent(e);
                runMenu(entry, true);
                return;
            }
        }
        // An Alt letter that opens no entry can still be a shortcut. When the item is disabled the
        // event stays uncleared, so other views may still use the key.
        if (const MenuItem* item = findShortcut(e.key); item != nullptr && commandEnabled(item->command)) {
            // Posted, so that it starts from the top like a command chosen in the menu.
            clearEvent(e);
            putEvent(Event::message(EventType::Command, item->command));
        }
    } else if (e.type == EventType::Command && e.command == cm::kMenu) {
        clearEvent(e);
        runMenu(0, false);
    } else if (e.type == EventType::MouseDown) {
        const int entry = entryAt(e.mouse.where);
        clearEvent(e);
        if (entry >= 0) runMenu(entry, true);
    }
}

int MenuBar::firstItem(int entry) const {
    const auto& items = entries_[static_cast<std::size_t>(entry)].items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!items[static_cast<std::size_t>(i)].separator()) return i;
    return -1;
}

// Replaces any open box with the one for selected_; a negative item means the first that is not a
// separator. An entry without items leaves box_ null, so an open box is known to have at least one
// item.
void MenuBar::openBox(int item) {
    closeBox();
    Application* app = application();
    const auto& items = entries_[static_cast<std::size_t>(selected_)].items;
    if (app == nullptr || items.empty()) return;
    auto box = std::make_unique<MenuBox>(items, makeGlobal(Point{entryX(selected_), 0}).x, makeGlobal(Point{0, 1}).y,
                                         app->size().x);
    box->setHighlighted(item < 0 ? firstItem(selected_) : item);
    // The application takes ownership on insert, so the plain pointer is kept before the move.
    box_ = box.get();
    app->insert(std::move(box));
}

void MenuBar::closeBox() {
    if (box_ == nullptr) return;
    MenuBox* box = box_;
    // Forgotten before it is destroyed, so that box_ never points at a dying view.
    box_ = nullptr;
    if (Application* app = application()) app->destroy(box);
}

void MenuBar::moveEntry(int delta) {
    const int n = static_cast<int>(entries_.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 4
    // entries, going left from 0 gives (-1 % 4 + 4) % 4 = 3. runMenu refuses an empty bar, so n is
    // not 0.
    selected_ = ((selected_ + delta) % n + n) % n;
    if (box_ != nullptr) openBox(-1);
}

void MenuBar::moveItem(int delta) {
    if (box_ == nullptr) return;
    const auto& items = entries_[static_cast<std::size_t>(selected_)].items;
    const int n = static_cast<int>(items.size());
    int i = box_->highlighted();
    // At most n steps, so a box of separators alone cannot loop for ever.
    for (int step = 0; step < n; ++step) {
        i = ((i + delta) % n + n) % n;
        if (!items[static_cast<std::size_t>(i)].separator()) break;
    }
    box_->setHighlighted(i);
}

// A disabled item keeps the menu open. Otherwise the command is only noted in chosen_, and runMenu
// posts it after its loop.
MenuBar::Step MenuBar::choose(const MenuItem& item) {
    if (!commandEnabled(item.command)) return Step::Continue;
    chosen_ = item.command;
    return Step::Close;
}

void MenuBar::runMenu(int entry, bool open) {
    if (entries_.empty()) return;
    Application* app = application();
    ModalScope scope(app, this);
    selected_ = entry;
    chosen_ = 0;
    if (open) openBox(-1);
    // Closes the box and unlights the entry on every way out, exceptions included. Declared after
    // scope, it is destroyed first, so the box goes while the bar is still modal.
    struct Close {
        MenuBar& bar;
        ~Close() {
            bar.closeBox();
            bar.selected_ = -1;
        }
    } close{*this};
    for (;;) {
        Event e;
        getEvent(e);
        Step step = Step::Continue;
        if (e.type == EventType::KeyDown) {
            step = onKey(e.key);
        } else if (e.isMouse()) {
            // The menu command is ignored here because the bar is already open.
            step = onMouse(e);
        } else if (e.type == EventType::Command && e.command != cm::kMenu) {
            putEvent(e);  // a command from the status line: the menu gives way to it
            step = Step::Close;
        }
        if (step == Step::Close) break;
    }
    const Command chosen = chosen_;
    if (chosen != 0) putEvent(Event::message(EventType::Command, chosen));
}

MenuBar::Step MenuBar::onKey(KeyCode key) {
    const auto& items = entries_[static_cast<std::size_t>(selected_)].items;
    switch (baseKey(key)) {
        case kb::kEsc:
            // With a box open, Esc closes only the box; the next Esc finds none and closes the
            // bar.
            if (box_ == nullptr) return Step::Close;
            closeBox();
            return Step::Continue;
        case kb::kLeft: moveEntry(-1); return Step::Continue;
        case kb::kRight: moveEntry(1); return Step::Continue;
        case kb::kDown:
            if (box_ == nullptr) openBox(-1);
            else moveItem(1);
            return Step::Continue;
        case kb::kUp:
            if (box_ == nullptr) openBox(-1);
            else moveItem(-1);
            return Step::Continue;
        case kb::kHome:
            if (box_ != nullptr) box_->setHighlighted(firstItem(selected_));
            return Step::Continue;
        case kb::kEnd:
            if (box_ != nullptr) {
                // One past the last item, so that moving back lands on the last one that is not a
                // separator: with 5 items the highlight goes from 5 to 4, or on to 3 if item 4 is
                // a separator.
                box_->setHighlighted(static_cast<int>(items.size()));
                moveItem(-1);
            }
            return Step::Continue;
        case kb::kEnter:
            if (box_ == nullptr) {
                openBox(-1);
                return Step::Continue;
            }
            return box_->highlighted() >= 0 ? choose(items[static_cast<std::size_t>(box_->highlighted())]) : Step::Continue;
        default: break;
    }
    // Alt letters switch entries even with a box open, and an unmatched one is swallowed rather
    // than tried as a shortcut.
    if (const char32_t alt = altLetter(key); alt != 0) {
        const int entry = findEntry(alt);
        if (entry >= 0) {
            selected_ = entry;
            openBox(-1);
        }
        return Step::Continue;
    }
    if (const std::uint8_t c = typedChar(key); c != 0) {
        const char32_t letter = upperLatin1(c);
        // A plain letter looks among the items while a box is open, and among the bar's entries
        // otherwise. A disabled item's letter moves the highlight to it but leaves the menu open.
        if (box_ != nullptr) {
            const int item = findItem(letter);
            if (item < 0) return Step::Continue;
            box_->setHighlighted(item);
            return choose(items[static_cast<std::size_t>(item)]);
        }
        const int entry = findEntry(letter);
        if (entry >= 0) {
            selected_ = entry;
            openBox(-1);
        }
        return Step::Continue;
    }
    if (const MenuItem* item = findShortcut(key)) return choose(*item);
    return Step::Continue;
}

MenuBar::Step MenuBar::onMouse(Event& e) {
    const int entry = entryAt(e.mouse.where);
    const int item = box_ != nullptr ? box_->itemAt(e.mouse.where) : -1;
    if (entry >= 0) {
        // Acts on any mouse event over an entry, so dragging along the bar switches boxes. The
        // test spares the box already open for this entry, since reopening it would reset its
        // highlight.
        if (entry != selected_ || box_ == nullptr) {
            selected_ = entry;
            openBox(-1);
        }
        return Step::Continue;
    }
    if (item >= 0) {
        const auto& items = entries_[static_cast<std::size_t>(selected_)].items;
        if (items[static_cast<std::size_t>(item)].separator()) return Step::Continue;
        box_->setHighlighted(item);
        // Only a release chooses; other mouse events just move the highlight. One can thus press
        // on an entry, drag down and release on an item.
        return e.type == EventType::MouseUp ? choose(items[static_cast<std::size_t>(item)]) : Step::Continue;
    }
    // A press outside the bar's entries and the box's items closes the menu, while a release there
    // leaves it open.
    return e.type == EventType::MouseDown ? Step::Close : Step::Continue;
}

}  // namespace tv
