// The behaviour every view shares: geometry, state, the plain event
// handling (a click selects), colours and commands through the application.
#include "editor/tv/view.h"

#include "editor/tv/application.h"
#include "editor/tv/group.h"

namespace tv {

// Holds a view's rectangle in its owner's coordinates and passes upwards whatever the view can't
// settle alone. Events, selection, stacking and the end of a modal run go to the owner; colours
// and commands are looked up by climbing to the root. Size changes pass through locate(), which
// applies the limits and then calls the virtual changeBounds(). A view without an owner still
// works, with fallbacks such as the default palette.
View::View(const Rect& bounds) : origin_(bounds.a), size_{bounds.width(), bounds.height()} {}

void View::locate(Rect r) {
    Point min, max;
    sizeLimits(min, max);
    // The upper bound is raised to the lower one because std::clamp is undefined when they cross:
    // with a minimum of 16 in an owner 10 wide, the width becomes 16. The top left corner stays
    // put.
    r.b.x = r.a.x + std::clamp(r.width(), min.x, std::max(min.x, max.x));
    r.b.y = r.a.y + std::clamp(r.height(), min.y, std::max(min.y, max.y));
    if (r != bounds()) changeBounds(r);
}

void View::changeBounds(const Rect& r) {
    origin_ = r.a;
    size_ = Point{r.width(), r.height()};
}

void View::sizeLimits(Point& min, Point& max) const {
    min = Point{0, 0};
    max = owner_ != nullptr ? owner_->size() : Point{1000, 1000};
}

// Only computes the new bounds; the caller has to apply them. With kHiX alone, a view 20 wide
// becomes 30 wide when the owner grows by 10; with kLoX and kHiX both edges shift and it stays 20
// wide.
Rect View::boundsAfterOwnerGrew(Point d) const {
    Rect r = bounds();
    if (growMode & grow::kLoX) r.a.x += d.x;
    if (growMode & grow::kHiX) r.b.x += d.x;
    if (growMode & grow::kLoY) r.a.y += d.y;
    if (growMode & grow::kHiY) r.b.y += d.y;
    Point min, max;
    sizeLimits(min, max);
    r.b.x = r.a.x + std::clamp(r.width(), min.x, std::max(min.x, max.x));
    r.b.y = r.a.y + std::clamp(r.height(), min.y, std::max(min.y, max.y));
    if (owner_ != nullptr) {  // a centred view stays centred
        // move() takes a distance, hence the subtraction of the current edge: 30 columns in an
        // owner of 80 land at 25. This comes after the clamping because it needs the final size.
        if (options & option::kCentreX) r.move((owner_->size().x - r.width()) / 2 - r.a.x, 0);
        if (options & option::kCentreY) r.move(0, (owner_->size().y - r.height()) / 2 - r.a.y);
    }
    return r;
}

Point View::makeGlobal(Point p) const {
    for (const View* v = this; v != nullptr; v = v->owner_) p = p + v->origin_;
    return p;
}

Point View::makeLocal(Point p) const {
    for (const View* v = this; v != nullptr; v = v->owner_) p = p - v->origin_;
    return p;
}

bool View::containsMouse(const Event& e) const {
    return getState(state::kVisible) && extent().contains(makeLocal(e.mouse.where));
}

void View::setState(std::uint16_t flags, bool on) {
    const std::uint16_t before = state_;
    state_ = on ? static_cast<std::uint16_t>(state_ | flags) : static_cast<std::uint16_t>(state_ & ~flags);
    // The owner hears only of a real change of visibility, and after state_ is updated, so it sees
    // the new state.
    if ((flags & state::kVisible) && owner_ != nullptr && (before ^ state_) & state::kVisible) owner_->childShownOrHidden(this);
}

void View::draw(DrawContext&) {}

void View::paint(const DrawContext& ownerCtx) {
    if (!getState(state::kVisible)) return;
    DrawContext ctx = ownerCtx.sub(bounds());
    draw(ctx);
}

void View::handleEvent(Event& e) {
    if (e.type != EventType::MouseDown) return;
    if (getState(state::kSelected) || getState(state::kDisabled) || !(options & option::kSelectable)) return;
    select();
    // The click that selects a view is used up by it, unless kFirstClick lets it through to act as
    // well. If the owner did not make the view selected, the click is cleared in either case.
    if (!getState(state::kSelected) || !(options & option::kFirstClick)) clearEvent(e);
}

void View::getEvent(Event& e) {
    if (owner_ != nullptr) owner_->getEvent(e);
    else e = Event{};
}

void View::putEvent(const Event& e) {
    if (owner_ != nullptr) owner_->putEvent(e);
}

bool View::mouseEvent(Event& e) {
    // Events of other types that arrive while waiting are dropped.
    do {
        getEvent(e);
    } while (e.type != EventType::MouseMove && e.type != EventType::MouseUp);
    return e.type != EventType::MouseUp;
}

Command View::execute() { return cm::kCancel; }

void View::endModal(Command command) {
    if (owner_ != nullptr) owner_->endModal(command);
}

bool View::valid(Command) { return true; }

void View::select() {
    if (!(options & option::kSelectable) || owner_ == nullptr) return;
    if (options & option::kTopSelect) makeFirst();
    owner_->setCurrent(this);
}

void View::makeFirst() {
    if (owner_ != nullptr) owner_->bringToFront(this);
}

Application* View::application() const {
    const View* v = this;
    while (v->owner_ != nullptr) v = v->owner_;
    // Gives nullptr when the root is not an Application, as in a tree not yet inserted; callers
    // have to allow for that.
    return dynamic_cast<Application*>(const_cast<View*>(v));
}

std::uint16_t View::getHelpCtx() const { return helpCtx; }

std::uint8_t View::colour(Role role) const {
    WindowKind kind = WindowKind::Blue;
    // The nearest window kind wins, starting with the view itself.
    for (const View* v = this; v != nullptr; v = v->owner_) {
        if (const auto k = v->windowKind()) {
            kind = *k;
            break;
        }
    }
    const Application* app = application();
    const std::string& pal = app != nullptr ? app->palette() : Application::defaultPaletteString();
    return static_cast<std::uint8_t>(pal[static_cast<std::size_t>(paletteIndex(kind, role))]);
}

std::uint8_t View::colour(AppRole role) const {
    const Application* app = application();
    const std::string& pal = app != nullptr ? app->palette() : Application::defaultPaletteString();
    return static_cast<std::uint8_t>(pal[static_cast<std::size_t>(paletteIndex(role))]);
}

bool View::commandEnabled(Command c) const {
    const Application* app = application();
    // Without an application, every command counts as enabled.
    return app == nullptr || app->commands().has(c);
}

void View::enableCommand(Command c, bool on) const {
    if (Application* app = application()) app->setCommand(c, on);
}

View* message(View* receiver, EventType type, Command command, void* info) {
    if (receiver == nullptr) return nullptr;
    Event e = Event::message(type, command, info);
    receiver->handleEvent(e);
    // clearEvent() replaces info with the view that handled the event, which makes the cast valid.
    // A handler that set the type to Nothing by itself would leave the sender's info there to be
    // taken for a View.
    return e.type == EventType::Nothing ? static_cast<View*>(e.info) : nullptr;
}

}  // namespace tv
