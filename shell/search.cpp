// The search reads the file line by line from its start and matches the
// word with a space on each side, exactly, case included: a word at the
// very start or end of a line is not found, as in the old shell. The file
// searched is remembered with the search (not re-taken from the window), so
// Ctrl-L goes on in the same file even if the window was loaded since; its
// line index is handed back to the window, whose next move to the match
// then reads nothing twice.
#include "shell/search.h"

#include "shell/dialogs.h"
#include "shell/key_bars.h"
#include "shell/shell_errors.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"

namespace shell {

namespace {

std::string pattern(const ShellState& st) { return " " + st.searchWord + " "; }

// Moves the searched window to `line`, reporting a file it cannot reread.
void showLine(Shell& shell, std::int64_t line) {
    const int n = shell.state.searchWindow;
    const int err = goToLine(shell, n, line);
    if (err != 0) showFileError(shell, shell.windows[n].fileName, err);
}

// Lets the window use what the search learnt of the file's lines.
void shareIndex(Shell& shell) {
    ShellWindow& w = shell.windows[shell.state.searchWindow];
    if (w.source.path() == shell.searchSource.path()) w.source.takeIndexFrom(shell.searchSource);
}

}  // namespace

void search(Shell& shell) {
    ShellState& st = shell.state;
    if (askSearchWord(shell)) {
        st.searchWindow = st.currentWindow;
        shell.searchSource = shell.current().source;
        const LineSource::Finding found = shell.searchSource.find(1, pattern(st));
        shareIndex(shell);
        if (found.error != 0) {
            showFileError(shell, shell.current().fileName, found.error);
        } else if (found.found) {
            st.lastMatchLine = found.line;
            showLine(shell, st.lastMatchLine);
        } else {
            showError(shell, kSearchFailed);
            st.lastMatchLine = found.line;
            showLine(shell, st.lastMatchLine);
        }
    }
    redrawAll(shell);
    showKeyBar(shell, KeyBar::Main);
}

void searchAgain(Shell& shell) {
    ShellState& st = shell.state;
    if (st.searchWindow != st.currentWindow || st.searchWord.empty()) {
        showError(shell, kSearchFirst);
    } else {
        const LineSource::Finding found = shell.searchSource.find(st.lastMatchLine + 1, pattern(st));
        shareIndex(shell);
        if (found.error != 0) {
            showFileError(shell, shell.current().fileName, found.error);
        } else if (found.found) {
            st.lastMatchLine = found.line;
            showLine(shell, st.lastMatchLine);
        } else {
            showError(shell, kSearchFailed);
            showLine(shell, st.lastMatchLine);
        }
    }
    showKeyBar(shell, KeyBar::Main);
}

}  // namespace shell
