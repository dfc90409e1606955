// Find and replace in the editor.
//
// The search looks forward from the cursor, over the text after it in one
// piece (the gap buffer's gap is moved to the cursor, where it usually is
// anyway), with a Boyer-Moore-Horspool searcher, so a replace-all over a
// long text moves the gap along once instead of once per occurrence.
#include <algorithm>
#include <functional>

#include "editor/tv/editor_view.h"
#include "editor/tv/text.h"

namespace tv {

namespace {

bool isWordChar(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' ||
           (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

struct FoldedHash {
    std::size_t operator()(char c) const { return upperLatin1(static_cast<std::uint8_t>(c)); }
};
struct FoldedEqual {
    bool operator()(char a, char b) const {
        return upperLatin1(static_cast<std::uint8_t>(a)) == upperLatin1(static_cast<std::uint8_t>(b));
    }
};

// The first occurrence of `needle` in `hay` at or after `from`, or npos.
std::size_t findIn(std::string_view hay, std::size_t from, const std::string& needle, bool caseSensitive) {
    if (from > hay.size()) return std::string_view::npos;
    const auto first = hay.begin() + static_cast<std::ptrdiff_t>(from);
    std::string_view::const_iterator hit;
    if (caseSensitive) {
        hit = std::search(first, hay.end(), std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
    } else {
        hit = std::search(first, hay.end(),
                          std::boyer_moore_horspool_searcher(needle.begin(), needle.end(), FoldedHash{}, FoldedEqual{}));
    }
    return hit == hay.end() ? std::string_view::npos : static_cast<std::size_t>(hit - hay.begin());
}

}  // namespace

std::size_t EditorView::findFrom(std::size_t from, const SearchState& s) {
    if (s.find.empty()) return GapBuffer::npos;
    const std::string_view hay = buf_.tail(from);
    std::size_t at = 0;
    for (;;) {
        at = findIn(hay, at, s.find, s.options.caseSensitive);
        if (at == std::string_view::npos) return GapBuffer::npos;
        const std::size_t abs = from + at;
        const bool startOk = abs == 0 || !isWordChar(buf_.at(abs - 1));
        const std::size_t end = abs + s.find.size();
        const bool endOk = end >= buf_.size() || !isWordChar(buf_.at(end));
        if (!s.options.wholeWords || (startOk && endOk)) return abs;
        ++at;
    }
}

bool EditorView::doSearch(bool replacing) {
    SearchState& s = search();
    bool found = false;
    for (;;) {
        const std::size_t at = findFrom(cur_, s);
        if (at == GapBuffer::npos) {
            if (!found) showError(EditorRequest::SearchFailed);
            return found;
        }
        found = true;
        setSelection(at, at + s.find.size());
        if (!replacing) return true;
        Command answer = cm::kYes;
        if (s.options.promptOnReplace) {
            EditorDialogArgs args;
            const int col = cursorColumn() - leftColumn();
            args.cursor = makeGlobal(Point{col, static_cast<int>(cursorLine() - topLine())});
            answer = editorDialog(EditorRequest::ReplacePrompt, args);
        }
        if (answer == cm::kCancel) return true;
        if (answer == cm::kYes) {
            if (!insertText(s.replace)) return true;
        } else {
            setCursor(selectionEnd(), false);
        }
        if (!s.options.replaceAll) return true;
    }
}

void EditorView::find() {
    EditorDialogArgs args;
    args.search = &search();
    if (editorDialog(EditorRequest::Find, args) != cm::kOK) return;
    search().replacing = false;
    doSearch(false);
}

void EditorView::replace() {
    EditorDialogArgs args;
    args.search = &search();
    if (editorDialog(EditorRequest::Replace, args) != cm::kOK) return;
    search().replacing = true;
    doSearch(true);
}

void EditorView::searchAgain() { doSearch(search().replacing); }

}  // namespace tv
