// Loading, saving and the close prompts of a file editor.
#include "editor/tv/file_editor.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "console/files.h"
#include "editor/tv/application.h"
#include "editor/tv/desktop.h"
#include "editor/tv/safe_save.h"

namespace tv {

namespace {

// Moves text between a file on disk and the editor's buffer, and asks the user wherever a save or
// a close could lose work. load fills the buffer and notes the line ends and encoding that
// saveFile uses later. Each save ends in saveFile, which settles disk changes and encoding before
// it hands the text to saveFileSafely in encoded chunks. path_ is empty for an untitled text and
// absolute otherwise; with an empty one, save asks for a name through saveAs.
constexpr std::size_t kEncodeChunk = 1 << 16;

// The directory the program works in (it never changes it), with a final '/'.
std::string startDirectory() {
    char buffer[PATH_MAX];
    // A failed getcwd falls back to the root, so callers still get an absolute prefix that ends
    // with '/'.
    if (::getcwd(buffer, sizeof buffer) == nullptr) return "/";
    std::string d = buffer;
    if (d.back() != '/') d += '/';
    return d;
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

FileEditor::FileEditor(const Rect& bounds, ScrollBar* hBar, ScrollBar* vBar, Indicator* indicator,
                       const std::string& fileName)
    : EditorView(bounds, hBar, vBar, indicator) {
    if (fileName.empty()) {
        loaded_ = true;
        return;
    }
    path_ = expandName(fileName);
    loaded_ = load();
}

std::string FileEditor::expandName(const std::string& userName) {
    std::string name = console::normalizeSeparators(userName);
    // The search for an existing file comes before the name is made absolute. A name without a
    // match passes on as typed, which lets a new file be named.
    if (const auto found = console::findExistingFile(name)) name = *found;
    std::filesystem::path p(name);
    if (p.is_relative()) p = std::filesystem::path(startDirectory()) / p;
    // The normalising works on the text alone, so it needs no file: in /home/a, "sub/../x.txt"
    // becomes "/home/a/x.txt".
    return p.lexically_normal().string();
}

std::string FileEditor::shownName(const std::string& path) {
    const std::string start = startDirectory();
    // The final '/' of the start directory is part of the comparison, so with "/home/a/" the path
    // "/home/a/sub/x" shortens to "sub/x", while "/home/ab/x" stays whole.
    if (path.size() > start.size() && path.compare(0, start.size(), start) == 0) return path.substr(start.size());
    return path;
}

std::string FileEditor::displayName() const { return path_.empty() ? std::string() : shownName(path_); }

void FileEditor::setPath(const std::string& userName) {
    path_ = userName.empty() ? std::string() : expandName(userName);
    // The file now at the new name counts as known, so the next save does not report it as changed
    // on the disk.
    rememberDiskState();
    tellNameChanged();
}

void FileEditor::tellNameChanged() {
    if (owner() != nullptr) message(owner(), EventType::Broadcast, cm::kUpdateTitle, this);
}

bool FileEditor::load() {
    rememberDiskState();  // before reading: a change made meanwhile is then seen at the save
    std::string bytes;
    if (!console::readWholeFile(path_, bytes)) {
        // errno still has to be that of the failed read, so nothing may run between the two. A
        // missing file is no error here: it gives an empty text.
        if (errno == ENOENT) return setText({});
        EditorDialogArgs args;
        args.fileName = displayName();
        editorDialog(EditorRequest::ReadError, args);
        return false;
    }
    DecodedFile decoded = decodeFileText(bytes);
    // Gives the raw bytes back before setText, so that they do not take up memory beside the
    // decoded text and the buffer.
    bytes.clear();
    bytes.shrink_to_fit();
    crlf_ = decoded.crlf;
    encoding_ = decoded.encoding;
    return setText(decoded.text);
}

bool FileEditor::confirmEncoding() {
    // encoding_ keeps its value after a save, so encodingAccepted_ is what stops the question from
    // coming back at the next one.
    if (encoding_ == FileEncoding::Utf8 || encodingAccepted_) return true;
    EditorDialogArgs args;
    args.fileName = displayName();
    const EditorRequest request =
        encoding_ == FileEncoding::Cp850 ? EditorRequest::EncodingNotice : EditorRequest::LossNotice;
    const Command answer = editorDialog(request, args);
    if (answer != cm::kOK && answer != cm::kYes) return false;
    encodingAccepted_ = true;
    return true;
}

bool FileEditor::saveFile() {
    // The disk question comes first, and a refusal there skips the encoding question. Both come
    // before anything is written.
    if (!confirmDiskChange() || !confirmEncoding()) return false;
    const bool crlf = crlf_;
    const GapBuffer& text = buffer();
    const SaveResult r = saveFileSafely(path_, makeBackups, [&](const std::function<bool(std::string_view)>& sink) {
        std::string chunk;
        // The text lies in two pieces around the gap. A cut at any byte is harmless, since each
        // internal byte is one whole character. A chunk of 65536 bytes can double when encoded, as
        // LF may become CR LF and a byte from 0x80 up takes two in UTF-8.
        for (std::string_view part : {text.before(), text.after()}) {
            for (std::size_t p = 0; p < part.size(); p += kEncodeChunk) {
                chunk.clear();
                encodeFileText(chunk, part.substr(p, kEncodeChunk), crlf);
                if (!sink(chunk)) return false;
            }
        }
        return true;
    });
    EditorDialogArgs args;
    args.fileName = displayName();
    switch (r.outcome) {
        case SaveOutcome::Saved: break;
        case SaveOutcome::CreateFailed: editorDialog(EditorRequest::CreateError, args); return false;
        case SaveOutcome::WriteFailed: editorDialog(EditorRequest::WriteError, args); return false;
        case SaveOutcome::BackupFailed:
            // The message names the path that failed, not the file being edited.
            args.fileName = shownName(r.failedPath);
            editorDialog(EditorRequest::CreateError, args);
            return false;
    }
    markSaved();
    // The save itself changed the file, so without a new stamp the next save would take this one
    // for another program's work.
    rememberDiskState();
    if (Application* app = application(); app != nullptr && app->desktop() != nullptr)
        message(app->desktop(), EventType::Broadcast, cm::kEditorSaved, this);
    return true;
}

bool FileEditor::save() { return path_.empty() ? saveAs() : saveFile(); }

bool FileEditor::saveAs() {
    EditorDialogArgs args;
    args.fileName = displayName();
    // args.fileName carries the current name in and the chosen one out; an empty name counts as a
    // cancel.
    if (editorDialog(EditorRequest::SaveAs, args) != cm::kOK || args.fileName.empty()) return false;
    const std::string full = expandName(args.fileName);
    if (exists(full)) {
        EditorDialogArgs confirm;
        confirm.fileName = shownName(full);
        if (editorDialog(EditorRequest::ConfirmOverwrite, confirm) != cm::kYes) return false;
    }
    path_ = full;
    rememberDiskState();  // the file there, if any, is the one the user chose to replace
    tellNameChanged();
    const bool saved = saveFile();
    // The clipboard has a name only while it is being written, then becomes untitled again,
    // whether or not the save succeeded.
    if (isClipboard()) {
        path_.clear();
        tellNameChanged();
    }
    return saved;
}

bool FileEditor::valid(Command command) {
    if (command == cm::kValid) return loaded_;
    // Only closing and quitting can be held up, and only by a modified text that is not the
    // clipboard.
    if ((command != cm::kClose && command != cm::kQuit) || !modified() || isClipboard()) return true;
    EditorDialogArgs args;
    args.fileName = displayName();
    const Command answer = editorDialog(path_.empty() ? EditorRequest::SaveUntitled : EditorRequest::SaveModify, args);
    // Yes lets the window close only if the save succeeds, so a cancelled name dialog or a write
    // error keeps it open.
    if (answer == cm::kYes) return save();
    // No lets this window go without saving, but its text stays modified: if
    // another window then cancels the quit, this one is asked again next time.
    return answer == cm::kNo;
}

void FileEditor::handleEvent(Event& e) {
    if (e.type == EventType::Command && (e.command == cm::kSave || e.command == cm::kSaveAs)) {
        const bool as = e.command == cm::kSaveAs;
        clearEvent(e);
        newAction();
        if (as) saveAs();
        else save();
        if (getState(state::kActive)) updateCommands();
        return;
    }
    EditorView::handleEvent(e);
}

void FileEditor::updateCommands() {
    EditorView::updateCommands();
    enableCommand(cm::kSave, true);
    enableCommand(cm::kSaveAs, true);
}

void FileEditor::disableCommands() {
    EditorView::disableCommands();
    enableCommand(cm::kSave, false);
    enableCommand(cm::kSaveAs, false);
}

}  // namespace tv
