// The dialogs: a title in black on light grey at (20, 9) of the window
// area, a box of three lines in white on blue below it, a field or a key
// read in the box.
#include "shell/dialogs.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "console/encoding.h"
#include "console/files.h"
#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/shell_errors.h"
#include "shell/text_field.h"
#include "shell/window_drawing.h"

// Each dialog paints its parts, then waits in editField or in its own key loop until the user
// accepts or gives up. The result goes into ShellState or the caller's string. A typed file name
// is completed by askFileName and then checked by existsHereOrOnPath, which tries it as it stands
// and then behind each directory that pathDirectories takes from the environment. currentFile and
// promptCancelled must be read together: after a refused name, currentFile may hold text that is
// no usable file. Apart from the N answer in confirmQuit, no dialog redraws the windows itself.
extern char** environ;

namespace shell {

namespace {

// Each title is 46 columns wide, like the box drawn under it. The first entry also serves for a
// kind that is not in the table.
constexpr std::pair<char, const char*> kFileNameTitles[] = {
    {'L', "[             L  E  X  I  Q  U  E            ]"},
    {'S', "[             S  Y  N  T  A  X  E            ]"},
    {'M', "[       S  E  M  A  N  T  I  Q  U  E         ]"},
    {'C', "[                C  O  D  E                  ]"},
    {'A', "[       I  N  D  E  N  T  A  T  I  O  N      ]"},
};
constexpr const char* kPrintTitle = "[        I  M  P  R  E  S  S  I  O  N        ]";
constexpr const char* kSearchTitle = "[             R e c h e r c h e r            ]";

constexpr const char* kBoxTop = "╔════════════════════════════════════════════╗";
constexpr const char* kBoxBottom = "╚════════════════════════════════════════════╝";
constexpr const char* kFileNameLine = "║Nom du fichier : ?                          ║";
constexpr const char* kWindowNumberLine = "║Numéro de la fenêtre : ?                    ║";
constexpr const char* kSearchLine = "║Mot à rechercher ?                          ║";

constexpr const char* kQuitBox[] = {
    "╔══════════════════════════════════════════════════════╗",
    "║                                                      ║",
    "║  Voulez-vous réellement quitter KELMAR - Q ? ( O/N ) ║",
    "║                                                      ║",
    "╚══════════════════════════════════════════════════════╝",
};

// Columns are tied to the box texts: the frame stands at 20, so the 18 characters of "Nom du
// fichier : ?" fill 21 to 38 and the field starts at 39. Rewording a line moves its field.
constexpr int kDialogX = 20, kTitleY = 9, kBoxY = 10, kFieldX = 39, kFieldY = 11;
// "Numéro de la fenêtre : ?" has 24 characters, in columns 21 to 44, so the digit goes into 45.
constexpr int kWindowDigitX = 45;
constexpr int kQuitX = 15, kQuitY = 10;
constexpr const char* kDefaultExtension = ".ALG";
constexpr int kBlack = 0, kBlue = 1, kLightGrey = 15, kWhite = 15;

// A line of the box, with its frame characters.
void putBoxLine(Shell& shell, int x, int y, std::string_view utf8, std::uint8_t attr) {
    putUtf8(shell.screen, x, areaRow(y), utf8, attr);
}

void drawTitle(Shell& shell, const char* title) {
    console::Screen& s = shell.screen;
    putText(s, kDialogX, areaRow(kTitleY), internal(title), colours(s, kBlack, kLightGrey));
}

// The middle line brings its own frame characters, so it must be 46 columns wide or the right edge
// breaks.
void drawBox(Shell& shell, const char* middleLine) {
    const std::uint8_t attr = colours(shell.screen, kWhite, kBlue);
    putBoxLine(shell, kDialogX, kBoxY, kBoxTop, attr);
    putBoxLine(shell, kDialogX, kBoxY + 1, middleLine, attr);
    putBoxLine(shell, kDialogX, kBoxY + 2, kBoxBottom, attr);
}

// ASCII only: spaces, wildcards and accented letters cannot be typed into a file name.
bool fileNameCharacter(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':' || c == '-' ||
           c == '.' || c == '\\' || c == '/' || c == '_';
}

// Bytes from 128 up pass, so accented letters of the internal encoding can be searched for. The
// unsigned parameter keeps them from comparing as negative.
bool anyCharacter(std::uint8_t c) { return c >= ' ' && c != 127; }

// The directories of the PATH variable, its name compared without regard
// to case as the old system did.
std::vector<std::string> pathDirectories() {
    std::vector<std::string> dirs;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string_view entry = *e;
        const std::size_t eq = entry.find('=');
        // Only a four-letter name can be PATH. An entry without '=' gives npos and is skipped here
        // too, which keeps both substr calls below in range.
        if (eq != 4) continue;
        // A copy, so that the upper-casing does not alter the environment itself.
        std::string name(entry.substr(0, 4));
        for (char& c : name) c = console::asciiUpper(c);
        if (name != "PATH") continue;
        std::string_view rest = entry.substr(5);
        for (;;) {
            const std::size_t colon = rest.find(':');
            const std::string dir(rest.substr(0, colon));
            // Empty parts are dropped: "/usr/bin::/opt" gives "/usr/bin/" and "/opt/". The added
            // slash lets the caller append the file name directly.
            if (!dir.empty()) dirs.push_back(dir + "/");
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        // The first match wins; a later variable such as "Path" is not read.
        break;
    }
    return dirs;
}

}  // namespace

// Tells only whether the file exists, not where: the caller's name stays without the directory
// that matched.
bool existsHereOrOnPath(const std::string& name) {
    if (name.empty()) return false;
    if (console::findExistingFile(name)) return true;
    for (const std::string& dir : pathDirectories())
        if (console::findExistingFile(dir + name)) return true;
    return false;
}

bool askFileName(Shell& shell, char kind) {
    const char* title = kFileNameTitles[0].second;
    for (const auto& [letter, text] : kFileNameTitles)
        if (letter == kind) title = text;
    ShellState& st = shell.state;
    drawTitle(shell, title);
    showKeyBar(shell, KeyBar::FileName);
    drawBox(shell, kFileNameLine);
    // The former name is gone from here on, even if the user then presses Esc.
    st.currentFile.clear();
    if (!editField(shell, st.currentFile, kFieldX, kFieldY, FieldRules{fileNameCharacter, &st.lastTypedName})) {
        st.promptCancelled = true;
        return false;
    }
    // Remembered before the extension is added, so that recall brings back what was typed: "TRI"
    // is recalled as "TRI" while currentFile becomes "TRI.ALG".
    st.lastTypedName = st.currentFile;
    st.promptCancelled = false;
    if (st.currentFile.find('.') == std::string::npos) st.currentFile += kDefaultExtension;
    if (!existsHereOrOnPath(st.currentFile)) {
        // currentFile keeps the missing name; this flag makes the next shortcut key ask again
        // instead of using it.
        st.promptCancelled = true;
        showError(shell, kNoSuchFile);
        return false;
    }
    return true;
}

bool askWindowNumber(Shell& shell) {
    ShellState& st = shell.state;
    drawTitle(shell, kPrintTitle);
    showKeyBar(shell, KeyBar::WindowNumber);
    drawBox(shell, kWindowNumberLine);
    const std::uint8_t attr = colours(shell.screen, kWhite, kBlue);
    for (;;) {
        showCursorAt(shell.screen, kWindowDigitX, areaRow(kFieldY));
        const console::Key key = shell.readKey();
        hideCursor(shell.screen);
        if (key.ch >= '1' && key.ch <= '4') {
            putText(shell.screen, kWindowDigitX, areaRow(kFieldY), std::string(1, static_cast<char>(key.ch)), attr);
            // The digit takes effect at once and a later digit replaces it. Enter without a digit
            // accepts the currentFile that was already there.
            st.currentFile = shell.windows[key.ch - '0'].fileName;
        } else if (key == console::charKey(console::keys::kEnter)) {
            st.promptCancelled = false;
            return true;
        } else if (key == console::charKey(console::keys::kEsc)) {
            st.promptCancelled = true;
            return false;
        }
    }
}

bool askSearchWord(Shell& shell) {
    showKeyBar(shell, KeyBar::Search);
    drawTitle(shell, kSearchTitle);
    drawBox(shell, kSearchLine);
    // Each search starts from an empty field, and without a recall string the previous word cannot
    // be brought back.
    shell.state.searchWord.clear();
    return editField(shell, shell.state.searchWord, kFieldX, kFieldY, FieldRules{anyCharacter, nullptr});
}

// Unlike askFileName, this leaves promptCancelled alone: the returned bool is the only sign of a
// cancelled entry.
bool askLine(Shell& shell, const LinePrompt& prompt, std::string& field) {
    showKeyBar(shell, prompt.bar);
    drawTitle(shell, prompt.title);
    drawBox(shell, prompt.boxLine);
    field.clear();
    return editField(shell, field, prompt.fieldX, kFieldY, FieldRules{prompt.accepts, prompt.recall});
}

void confirmQuit(Shell& shell) {
    const std::uint8_t attr = colours(shell.screen, kWhite, kBlue);
    int y = kQuitY;
    for (const char* line : kQuitBox) putBoxLine(shell, kQuitX, y++, line, attr);
    for (;;) {
        const console::Key key = shell.readKey();
        const char answer = console::asciiUpper(static_cast<char>(key.ch));
        // Extended keys are skipped before the answer is looked at, so their character part can
        // never count as O or N.
        if (key.extended()) continue;
        if (answer == 'O') {
            // Only the flag is set; leaving is up to whoever reads quitRequested, and the box
            // stays on the screen.
            shell.state.quitRequested = true;
            return;
        }
        if (answer == 'N') {
            redrawAll(shell);
            showKeyBar(shell, KeyBar::Main);
            return;
        }
    }
}

}  // namespace shell
