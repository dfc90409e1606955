// The actions as a table: for each pass, its program, the files it leaves
// and the windows they go into with their titles and rectangles, which
// windows are shown afterwards, and which one becomes current. The titles
// differ slightly between the shortcut key and the menu, as in the old
// shell. Children are started by name (no shell, no ".exe"). A pass that
// ends with an outcome has shown it; one that gives none is reported
// (shell/child_report.h). The work files a pass leaves are removed before it
// starts, so what the windows show afterwards is always this run's.
#include "shell/actions.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "console/files.h"
#include "replay/replay.h"
#include "shell/child_report.h"
#include "shell/dialogs.h"
#include "shell/help_texts.h"
#include "shell/opening_screens.h"
#include "shell/outcome_line.h"
#include "shell/paint.h"
#include "shell/shell_errors.h"
#include "shell/view_buffer.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

constexpr const char* kEditor = "kelpad";
constexpr const char* kIndenter = "kelfmt";
constexpr const char* kSourceListing = "Fcompil.klq";
constexpr const char* kResultFile = "Erreur.klq";

// A file or a title of nullptr stands for the current file.
struct Load {
    int window;
    const char* file;
    const char* keyTitle;   // UTF-8, after the shortcut key
    const char* menuTitle;  // UTF-8, after the menu
    std::optional<AreaRect> rect;
    bool besideSource = false;  // written beside the source rather than in the current directory
};

struct Visibility {
    bool window4, window5, window6;
};

struct PassAction {
    char kind;
    const char* program;
    std::initializer_list<Load> loads;
    Visibility shown;
    int activated;
};

constexpr AreaRect kTallLeft{1, 1, 44, 23};
constexpr AreaRect kExplanation{17, 5, 62, 20};
constexpr AreaRect kInterpreterHelp{12, 5, 68, 22};

const PassAction kPassActions[] = {
    {'L', "kelscan",
     {{1, kSourceListing, nullptr, nullptr, kTallLeft},
      {2, "fscan.klq", "Résultats du scanner", "Résultats du Scanner", std::nullopt},
      {3, help::kLexical, " Explication", "Explications", kExplanation}},
     {false, false, false}, 3},
    {'S', "kelparse",
     {{1, kSourceListing, nullptr, nullptr, kTallLeft},
      {2, "fsynt.klq", "Syntaxe", "Syntaxe", std::nullopt, true},
      {3, help::kSyntax, "Explications", "Explications", kExplanation}},
     {false, false, false}, 3},
    {'M', "kelcheck",
     {{1, kSourceListing, nullptr, nullptr, std::nullopt},
      {2, "fsem.klq", "Sémantique", "Sémantique", std::nullopt},
      {3, help::kTables, "Tables", "Tables", std::nullopt},
      {5, help::kQuadruples, "Quadrulés", "Quadrulés", std::nullopt},
      {6, help::kSemantic, "Explications", "Explications", std::nullopt}},
     {false, true, true}, 6},
    {'C', "kelrun",
     {{1, kSourceListing, nullptr, nullptr, std::nullopt},
      {2, "finte.klq", "Image mémoire", "Image mémoire", std::nullopt},
      {3, "Resultats.klq", "Résultats", "Résultats", std::nullopt},
      {5, help::kInterpreter, "Explications", "Explications", kInterpreterHelp}},
     {false, true, false}, 5},
};

const std::initializer_list<Load> kPresentationLoads = {
    {1, help::kCompilers, "Sur les compilateurs", "Sur les compilateurs", std::nullopt},
    {2, help::kGrammar, "Grammaire", "Grammaire", std::nullopt},
    {3, help::kLanguage, "Langage Q", "Langage Q", std::nullopt},
    {4, help::kEnvironment, "K e l m a r - Q", "K E L M A R - Q", std::nullopt},
};

// The source to work on: the current file, or one asked for.
bool chooseSource(Shell& shell, char kind, Invocation how) {
    const ShellState& st = shell.state;
    if (how == Invocation::Menu || st.promptCancelled || st.currentFile.empty()) return askFileName(shell, kind);
    return true;
}

// A file a pass writes (not a help text, not the source).
bool isWorkFile(const Load& load) { return load.file != nullptr && !isHelpText(load.file); }

// Where a load's file is: beside the source for the files written there.
std::string fileOf(const Shell& shell, const Load& load) {
    const std::string& current = shell.state.currentFile;
    if (load.file == nullptr) return current;
    if (!load.besideSource) return load.file;
    const std::string source = console::findExistingFile(current).value_or(current);
    return console::normalizeSeparators(console::directoryPart(source)) + load.file;
}

// The outcome and the listings of an earlier run, gone before this one.
void removeWorkFiles(const Shell& shell, const std::initializer_list<Load>& loads) {
    std::remove(kResultFile);
    for (const Load& load : loads)
        if (isWorkFile(load)) std::remove(fileOf(shell, load).c_str());
}

// After a child that gave no outcome, a work file it did not write is
// simply empty: the error line has said why.
void runLoads(Shell& shell, const std::initializer_list<Load>& loads, Invocation how, bool outcome = true) {
    for (const Load& load : loads) {
        if (load.rect) shell.windows[load.window].rect = *load.rect;
        const char* title = how == Invocation::Menu ? load.menuTitle : load.keyTitle;
        const std::string file = fileOf(shell, load);
        const int err = loadWindow(shell.windows[load.window], file, viewedFilePath(file),
                                   title ? internal(title) : shell.state.currentFile, false);
        if (err != 0 && !(err == ENOENT && !outcome && isWorkFile(load))) showFileError(shell, file, err);
    }
}

// Windows 4 to 6 shown or hidden; a current window that is now hidden
// gives its place to window 1, which is always shown.
void setVisibility(Shell& shell, const Visibility& shown) {
    shell.windows[4].visible = shown.window4;
    shell.windows[5].visible = shown.window5;
    shell.windows[6].visible = shown.window6;
    if (!shell.current().visible) activate(shell, 1);
}

// The outcome the indenter wrote: true for a non-zero number. A result
// file that cannot be read, or holds no number, is reported and counts as
// a failure.
bool indenterSucceeded(Shell& shell) {
    std::string content;
    if (!console::readWholeFile(kResultFile, content)) {
        showFileError(shell, kResultFile, errno);
        return false;
    }
    std::size_t pos = content.find_first_not_of(" \t\r\n");
    if (pos != std::string::npos && (content[pos] == '+' || content[pos] == '-')) ++pos;
    if (pos == std::string::npos || pos >= content.size() || content[pos] < '0' || content[pos] > '9') {
        showFileError(shell, kResultFile, EINVAL);
        return false;
    }
    const std::size_t end = content.find_first_not_of("0123456789", pos);
    return content.substr(pos, end - pos).find_first_not_of('0') != std::string::npos;
}

const std::initializer_list<Load> kArrangedLoads = {{1, kSourceListing, nullptr, nullptr, std::nullopt}};

}  // namespace

bool runProgram(Shell& shell, const std::string& program, const std::vector<std::string>& args) {
    return reportChildEnd(shell, shell.platform.runChild(program, args), program);
}

bool runPassProgram(Shell& shell, char kind, const std::string& program, const std::vector<std::string>& args) {
    // The last outcome goes as this pass starts: it never stands over another pass.
    if (!shell.state.outcomeLine.empty()) {
        shell.state.outcomeLine.clear();
        drawTitleLine(shell);
    }
    const ChildRun run = shell.platform.runChild(program, args);
    const bool outcome = reportChildEnd(shell, run, program);
    shell.state.outcomeLine = outcomeLine(kind, run, outcome, program);
    return outcome;
}

void loadFile(Shell& shell, int n, const std::string& file, const std::string& title, bool newBuffer) {
    const int err = loadWindow(shell.windows[n], file, viewedFilePath(file), title, newBuffer);
    if (err != 0) showFileError(shell, file, err);
}

void editer(Shell& shell) {
    ShellState& st = shell.state;
    st.outcomeLine.clear();
    std::vector<std::string> args;
    if (!st.promptCancelled && !st.currentFile.empty()) args.push_back(st.currentFile);
    runProgram(shell, kEditor, args);
    st.stateLetter = 'E';
}

void arranger(Shell& shell, Invocation how) {
    ShellState& st = shell.state;
    if (!chooseSource(shell, 'A', how)) return;
    removeWorkFiles(shell, kArrangedLoads);
    const bool outcome = runPassProgram(shell, 'A', kIndenter, {st.currentFile, st.indentWidth, st.indentOption});
    if (outcome && indenterSucceeded(shell)) loadFile(shell, 1, st.currentFile, st.currentFile, false);
    else runLoads(shell, kArrangedLoads, how, outcome);
    st.stateLetter = 'A';
}

void runPassAction(Shell& shell, char kind, Invocation how) {
    for (const PassAction& action : kPassActions) {
        if (action.kind != kind) continue;
        if (!chooseSource(shell, kind, how)) {
            if (how == Invocation::ShortcutKey) setVisibility(shell, action.shown);
            return;
        }
        removeWorkFiles(shell, action.loads);
        // The record of a run goes with its trace: no replay of an older run.
        if (kind == 'C') std::remove(replay::kIndexFile);
        const bool outcome = runPassProgram(shell, kind, action.program, {shell.state.currentFile});
        runLoads(shell, action.loads, how, outcome);
        setVisibility(shell, action.shown);
        activate(shell, action.activated);
        shell.state.stateLetter = kind;
    }
}

void principal(Shell& shell, Invocation how) {
    shell.state.outcomeLine.clear();
    runLoads(shell, kPresentationLoads, how);
    setVisibility(shell, Visibility{true, false, false});
    activate(shell, 4);
    shell.state.stateLetter = 'P';
}

}  // namespace shell
