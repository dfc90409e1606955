// An editor window: a file editor with its scroll bars and indicator in a
// blue window titled with the file's name ("Sans nom" for an untitled text,
// "Presse-papier" for the clipboard, which hides instead of closing).
#pragma once

#include <functional>
#include <memory>

#include "editor/tv/file_editor.h"
#include "editor/tv/object_stream.h"
#include "editor/tv/window.h"

namespace tv {

using FileEditorFactory = std::function<std::unique_ptr<FileEditor>(const Rect&, ScrollBar*, ScrollBar*, Indicator*,
                                                                    const std::string&)>;

class EditWindow : public Window, public Streamable {
public:
    // `fileName` as the user gave it (UTF-8); `factory` makes the editor
    // (a plain FileEditor by default).
    EditWindow(const Rect& bounds, const std::string& fileName, int number, const FileEditorFactory& factory = {});

    FileEditor* editor() const { return editor_; }
    std::string title() const override;
    void close() override;

    // The stream form: place, zoom place, number, whether it is shown, the
    // file's name (relative to the current directory when it lies inside it,
    // so a desktop file moves with its directory), the cursor, the
    // selection and the scroll position. The text is not kept: the file is
    // read again.
    static constexpr const char* kStreamName = "EditWindow";
    const char* streamName() const override { return kStreamName; }
    void store(ObjectWriter& w) const override;
    // A window read back; nullptr (the reader not failed) when its file
    // could not be read again.
    static std::unique_ptr<EditWindow> load(ObjectReader& r, const FileEditorFactory& factory);

private:
    FileEditor* editor_ = nullptr;
};

}  // namespace tv
