// The event loop, the paint of the whole tree and the cursor.
#include "editor/tv/application.h"

#include <algorithm>

#include "editor/tv/desktop.h"
#include "editor/tv/menu_bar.h"
#include "editor/tv/status_line.h"

namespace tv {

namespace {

// Acts as the root of the view tree and feeds it with events. getEvent() paints, waits for input
// and prepares what it gets, and handleEvent() then offers the event to the application's commands
// before the views. Events queued in pending_ come before new input. A handler may start a modal
// loop that calls getEvent() again, so dispatchDepth_ and topModal() tell whether the outermost
// loop is asking.
constexpr int kIdleIntervalMs = 200;
constexpr int kTicksPerSecond = 18;

}  // namespace

Application::Application(console::Screen& screen, InputSource& input)
    : Group(Rect(0, 0, screen.columns(), screen.rows())), screen_(screen), input_(input), palette_(defaultPalette()) {
    state_ = state::kVisible | state::kSelected | state::kFocused | state::kActive | state::kModal;
    // Leaves the first and last rows free: on 80 by 25 the desktop covers rows 1 to 23.
    auto desk = std::make_unique<Desktop>(Rect(0, 1, size().x, size().y - 1));
    desktop_ = add(std::move(desk));
    // Window commands start disabled, as there is no window yet for them to act on.
    commands_.set({cm::kZoom, cm::kClose, cm::kResize, cm::kNext, cm::kPrev, cm::kTile, cm::kCascade}, false);
}

// The body runs before the members and the Group base are destroyed, so removed views go while the
// rest of the application still exists.
Application::~Application() {
    pending_.clear();
    graveyard_.clear();
}

// The group takes ownership and menuBar_ only points to the bar. Children added later lie above
// earlier ones, so the bar covers the desktop where they meet.
void Application::setMenuBar(std::unique_ptr<MenuBar> bar) { menuBar_ = add(std::move(bar)); }

void Application::setStatusLine(std::unique_ptr<StatusLine> line) { statusLine_ = add(std::move(line)); }

const std::string& Application::defaultPaletteString() {
    static const std::string kDefault = defaultPalette();
    return kDefault;
}

void Application::setPalette(std::string palette) {
    // A palette of another size is ignored and the current one stays.
    if (palette.size() == static_cast<std::size_t>(palette::kSize)) palette_ = std::move(palette);
}

void Application::run() { execute(); }

void Application::getEvent(Event& e) {
    // Queued events return here, so they skip the mouse translation and the early look by the
    // status line.
    if (!pending_.empty()) {
        e = pending_.front();
        pending_.pop_front();
        closeDialogsBeforeQuitting(e);
        return;
    }
    // Only the outermost loop, between two events, knows that no handler and
    // no walk over a group (a close prompt asked during the quit runs a loop
    // of its own) still holds a view that was removed.
    if (dispatchDepth_ == 0 && topModal() == this) graveyard_.clear();
    // A timeout goes round again, so idle work, a changed terminal size and the paint are seen to
    // about every 200 ms without input.
    for (;;) {
        idle();
        followScreenSize();
        redraw();
        Event got;
        const InputSource::Result r = input_.wait(kIdleIntervalMs, got);
        // Unwinds any nested loops at once, up to the handler in main().
        if (r == InputSource::Result::Ended) throw InputEnded{};
        if (r == InputSource::Result::Timeout) continue;
        if (got.isMouse()) translateMouse(got);
        if (got.type == EventType::Nothing) continue;
        e = got;
        break;
    }
    if (e.type == EventType::KeyDown && e.key == kb::kPasteStart) collectPaste(e);
    // The status line sees keys before any view does, whatever has the focus, but mouse presses
    // only when they fall on it.
    if (statusLine_ != nullptr &&
        (e.type == EventType::KeyDown || (e.type == EventType::MouseDown && statusLine_->containsMouse(e))))
        statusLine_->handleEvent(e);
    closeDialogsBeforeQuitting(e);
}

// The way out of a terminal too small comes whatever is open: the modal
// view on top is closed, and the request waits for the loop below it,
// until the application itself quits (asking about modified windows).
void Application::closeDialogsBeforeQuitting(Event& e) {
    // The address in info marks the terminal's own request; a quit from the menu or a key does not
    // match and passes unchanged.
    if (e.type != EventType::Command || e.command != cm::kQuit || e.info != &gQuitFromTheTerminal) return;
    if (topModal() == nullptr || topModal() == this) return;
    // Put at the front so that it stays ahead of other waiting events. With two dialogs open, each
    // receives a kClose in turn, and then the application gets the kQuit.
    pending_.push_front(e);
    e = Event::message(EventType::Command, cm::kClose);
}

void Application::putEvent(const Event& e) { pending_.push_back(e); }

void Application::translateMouse(Event& e) {
    std::uint8_t b = e.mouse.buttons;
    // Swaps the two bits, so the code below can test for the left button alone. With both pressed
    // the value stays the same.
    if (mouse_.reverse) b = static_cast<std::uint8_t>((b & ~(kLeftButton | kRightButton)) |
                                                      ((b & kLeftButton) ? kRightButton : 0) |
                                                      ((b & kRightButton) ? kLeftButton : 0));
    e.mouse.buttons = b;
    // Releases leave before the button test, which would otherwise drop those whose mask is not
    // exactly the left button.
    if (e.type == EventType::MouseUp) return;
    if (b != kLeftButton) {  // any other combination is ignored
        e.type = EventType::Nothing;
        return;
    }
    if (e.type != EventType::MouseDown) return;
    const auto now = std::chrono::steady_clock::now();
    // doubleDelay counts ticks of 1/18 second, and the division drops the fraction: 9 gives 500
    // ms, 8 gives 444 ms.
    const auto limit = std::chrono::milliseconds(1000 * mouse_.doubleDelay / kTicksPerSecond);
    // A double click already marked by the input is kept. Otherwise the press must hit the same
    // cell within the limit; as each press is remembered, a quick third one counts as double
    // again.
    if (!e.mouse.doubleClick) e.mouse.doubleClick = e.mouse.where == lastClickAt_ && now - lastClick_ <= limit;
    lastClick_ = now;
    lastClickAt_ = e.mouse.where;
}

void Application::handleEvent(Event& e) {
    // Counts the handlers in progress. The destructor lowers the count even when InputEnded passes
    // through, and getEvent() frees removed views only at zero.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(dispatchDepth_);
    if (e.type == EventType::Command && handleCommand(e.command)) {
        clearEvent(e);
        return;
    }
    if (e.type == EventType::KeyDown) {
        const char32_t digit = altLetter(e.key);
        if (digit >= U'1' && digit <= U'9' && desktop_ != nullptr) {
            // The window number itself travels as the pointer value, so Alt-3 sends 3, and it must
            // not be dereferenced.
            const auto number = static_cast<std::intptr_t>(digit - U'0');
            if (message(desktop_, EventType::Broadcast, cm::kSelectWindowNum, reinterpret_cast<void*>(number)))
                clearEvent(e);
        }
    }
    Group::handleEvent(e);
    // Reached only if neither handleCommand() nor a view has cleared the quit, so they can still
    // refuse it.
    if (e.type == EventType::Command && e.command == cm::kQuit) {
        endModal(cm::kQuit);
        clearEvent(e);
    }
}

std::uint16_t Application::currentHelpCtx() const {
    const View* top = topModal();
    return top != nullptr ? top->getHelpCtx() : getHelpCtx();
}

// The dialog is passed by reference and stays the caller's, which can read its fields after it
// closes.
Command Application::executeDialog(View& dialog) { return desktop_->execView(dialog); }

void Application::popModal(View* v) {
    // Searches from the top, so the latest entry goes if a view is listed twice; a view not listed
    // is ignored. std::next(it).base() is the forward iterator to the element that it denotes.
    const auto it = std::find(modal_.rbegin(), modal_.rend(), v);
    if (it != modal_.rend()) modal_.erase(std::next(it).base());
}

void Application::redraw() {
    DrawContext ctx(screen_, Point{0, 0}, extent());
    paint(ctx);
    placeCursor();
}

View* Application::focusedLeaf() const {
    // Starts at the top modal view, so focus in a window beneath a dialog does not count. A group
    // with no current child is itself the result.
    View* v = topModal() != nullptr ? topModal() : const_cast<Application*>(this);
    while (auto* g = dynamic_cast<Group*>(v)) {
        if (g->current() == nullptr) break;
        v = g->current();
    }
    return v;
}

void Application::placeCursor() {
    const View* leaf = focusedLeaf();
    bool visible = leaf != nullptr && leaf->getState(state::kCursorVisible) && leaf->getState(state::kFocused) &&
                   leaf->extent().contains(leaf->cursor());
    Point at = visible ? leaf->makeGlobal(leaf->cursor()) : Point{};
    // Climbs from the leaf to the root. At each level the cursor is hidden if a visible sibling
    // later in the list, and so drawn above, covers it, or if it lies outside the owner.
    for (const View* v = leaf; visible && v->owner() != nullptr; v = v->owner()) {
        const auto& siblings = v->owner()->children();
        auto it = std::find(siblings.begin(), siblings.end(), v);
        for (++it; visible && it != siblings.end(); ++it) {
            const View* above = *it;
            if (!above->getState(state::kVisible)) continue;
            const Point local = above->owner()->makeLocal(at);
            if (above->bounds().contains(local)) visible = false;
        }
        Rect ownerArea = v->owner()->extent();
        if (!ownerArea.contains(v->owner()->makeLocal(at))) visible = false;
    }
    screen_.setCursorVisible(visible);
    if (visible) {
        // Restores the full-screen window first, so that gotoXY() counts from the corner of the
        // screen. Its positions start at 1, so the view point (0, 0) becomes (1, 1).
        screen_.window(1, 1, screen_.columns(), screen_.rows());
        screen_.gotoXY(at.x + 1, at.y + 1);
    }
}

}  // namespace tv
