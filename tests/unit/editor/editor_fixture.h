// An application with one editor window over the whole desktop, the
// clipboard beside it, and the editor's requests answered by a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "editor/tv/edit_window.h"
#include "editor/tv/editor_dialog.h"

namespace tv::testing {

struct EditorFixture : AppFixture {
    EditWindow* window = nullptr;
    EditorView* editor = nullptr;
    EditWindow* clipboard = nullptr;
    // The requests the editor made, and the answers to give them in turn (Cancel once used up).
    std::vector<EditorRequest> requests;
    std::deque<Command> answers;
    EditorDialogArgs lastArgs;

    explicit EditorFixture(const std::string& fileName = "") {
        setEditorDialog([this](EditorRequest r, EditorDialogArgs& a) {
            requests.push_back(r);
            lastArgs = a;
            if (r == EditorRequest::SaveAs && !saveAsName.empty()) a.fileName = saveAsName;
            if (answers.empty()) return cm::kCancel;
            const Command c = answers.front();
            answers.pop_front();
            return c;
        });
        auto clip = std::make_unique<EditWindow>(app->desktop()->extent(), "", 0);
        clip->hide();
        clipboard = static_cast<EditWindow*>(app->desktop()->insert(std::move(clip)));
        clipboard->editor()->undoEnabled = false;
        EditorView::setClipboard(clipboard->editor());
        auto w = std::make_unique<EditWindow>(app->desktop()->extent(), fileName, 1);
        window = static_cast<EditWindow*>(app->desktop()->insertWindow(std::move(w)));
        editor = window->editor();
        EditorView::search() = SearchState{};
    }
    ~EditorFixture() {
        EditorView::setClipboard(nullptr);
        setEditorDialog({});
    }
    // Types `text` (\n is Enter) then the keys, and runs until they are used up.
    void type(const std::string& text, std::initializer_list<KeyCode> keys = {}) {
        input.text(text);
        for (KeyCode k : keys) input.key(k);
        run();
    }
    void keys(std::initializer_list<KeyCode> ks) { type("", ks); }
    std::string saveAsName;
};

}  // namespace tv::testing
