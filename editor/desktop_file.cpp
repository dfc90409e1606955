// The desktop file: its layout, writing it whole, reading it back with a
// check at every step.
#include "editor/desktop_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/files.h"
#include "editor/colour_groups.h"
#include "editor/kelpad_app.h"
#include "editor/messages.h"
#include "editor/tv/desktop.h"
#include "editor/tv/message_box.h"
#include "editor/tv/object_stream.h"
#include "editor/tv/palette.h"
#include "editor/window_of_file.h"

namespace kelpad {

namespace {

constexpr std::size_t kMaxHistoryEntry = 4096;
constexpr int kMaxWindows = 100;

void error(tv::Application& app, const char* text) { tv::messageBox(app, text, tv::mb::kError | tv::mb::kOKButton); }

void storeHistories(tv::ObjectWriter& w, const tv::HistoryStore& store) {
    w.u16(static_cast<std::uint16_t>(store.all().size()));
    for (const auto& [id, entries] : store.all()) {
        w.u16(static_cast<std::uint16_t>(id));
        w.u16(static_cast<std::uint16_t>(entries.size()));
        for (const std::string& e : entries) w.string(e);
    }
}

bool loadHistories(tv::ObjectReader& r, tv::HistoryStore& store) {
    std::map<int, std::vector<std::string>> lists;
    const int count = r.u16();
    for (int i = 0; i < count && !r.failed(); ++i) {
        const int id = r.u16();
        const int n = r.u16();
        if (n > static_cast<int>(tv::HistoryStore::kMaxEntries)) r.fail();
        for (int k = 0; k < n && !r.failed(); ++k) lists[id].push_back(r.string(kMaxHistoryEntry));
    }
    if (r.failed()) return false;
    store.replaceAll(std::move(lists));
    return true;
}

// Asks every window but the clipboard to close; true when all agreed and are gone.
bool closeWindows(KelpadApp& app) {
    for (tv::Window* w : app.desktop()->windows())
        if (w != app.clipboardWindow() && !w->valid(tv::cm::kClose)) return false;
    for (tv::Window* w : app.desktop()->windows())
        if (w != app.clipboardWindow()) app.desktop()->destroy(w);
    return true;
}

// Reads the windows after the signature; false on damaged data.
bool loadWindows(KelpadApp& app, tv::ObjectReader& r) {
    tv::ObjectRegistry registry;
    const tv::FileEditorFactory factory = app.editorFactory();
    registry.add(tv::EditWindow::kStreamName, [&](tv::ObjectReader& in) -> std::unique_ptr<tv::View> {
        return tv::EditWindow::load(in, factory);
    });
    tv::Desktop& desk = *app.desktop();
    tv::View* below = desk.background();
    std::vector<tv::View*> loaded;
    for (int i = 0; i <= kMaxWindows; ++i) {
        bool nil = false;
        std::unique_ptr<tv::View> v = registry.read(r, nil);
        if (nil) break;
        if (r.failed() || i == kMaxWindows) return false;
        if (!v) continue;
        // A desktop file written with two windows on one file brings back the front one only.
        const auto* edit = dynamic_cast<const tv::EditWindow*>(v.get());
        if (edit != nullptr && windowOfFile(desk, edit->editor()->path()) != nullptr) continue;
        loaded.push_back(v.get());
        desk.insertAbove(std::move(v), below);
    }
    for (tv::View* v : loaded) {
        auto* w = static_cast<tv::Window*>(v);
        if (w->number() == 0 || w->number() > 9) w->setNumber(desk.freeWindowNumber());
        desk.keepInside(*w);  // a desktop saved in a larger terminal
    }
    if (!loaded.empty() && loaded.front()->getState(tv::state::kVisible)) loaded.front()->select();
    return true;
}

// The desktop file opened for a new content. A name that is not a regular
// file (a FIFO, which would hold the editor until someone read it, or a
// device) is refused with the create message and left as it is; other
// failures to create the file are silent, as they always were.
int openDesktopFile(KelpadApp& app) {
    const int fd = console::openForWriting(text::kDesktopFile, O_CREAT);
    if (fd < 0) {
        if (errno == ENXIO) error(app, text::kDesktopCreate);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0) return fd;
    ::close(fd);
    error(app, text::kDesktopCreate);
    return -1;
}

}  // namespace

std::string desktopBytes(KelpadApp& app) {
    tv::ObjectWriter w;
    w.raw(std::string_view(kDesktopSignature, kSignatureLength));
    for (tv::Window* win : app.desktop()->windows())
        if (win != app.clipboardWindow()) w.object(*win);
    w.nil();
    w.shortString(app.palette());
    const ColourChoice choice = colourChoice();
    w.u16(static_cast<std::uint16_t>(choice.group));
    w.u16(static_cast<std::uint16_t>(choice.item));
    storeHistories(w, app.histories());
    return w.bytes();
}

void saveDesktop(KelpadApp& app) {
    const int fd = openDesktopFile(app);
    if (fd < 0) return;
    const std::string bytes = desktopBytes(app);
    std::string_view rest = bytes;
    bool ok = true;
    while (ok && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ok = ::close(fd) == 0 && ok;
    if (ok) return;
    error(app, text::kDesktopCreate);
    ::unlink(text::kDesktopFile);
}

void restoreDesktop(KelpadApp& app) {
    std::string bytes;
    if (!console::readWholeFile(text::kDesktopFile, bytes)) {
        error(app, errno == ENOMEM ? text::kOutOfMemory : text::kDesktopOpen);
        return;
    }
    tv::ObjectReader r(bytes);
    if (r.raw(kSignatureLength) != std::string_view(kDesktopSignature, kSignatureLength)) {
        error(app, text::kDesktopInvalid);
        return;
    }
    if (!closeWindows(app)) return;
    bool ok = loadWindows(app, r);
    if (ok) {
        const std::string palette = r.shortString();
        if (!r.failed() && palette.size() == static_cast<std::size_t>(tv::palette::kSize)) app.setPalette(palette);
        else if (!palette.empty()) r.fail();
        const int group = r.u16(), item = r.u16();
        if (!r.failed()) setColourChoice(ColourChoice{group, item});
        ok = !r.failed() && loadHistories(r, app.histories());
    }
    if (!ok) error(app, text::kDesktopRead);
}

}  // namespace kelpad
