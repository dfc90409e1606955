// The page as a table: a key name in white on blue, its explanation in
// white on light grey, one key a row; then what the marks of the view
// mean. Codes 24 to 27 are the arrows of the old screen.
#include "shell/replay_help.h"

#include "shell/paint.h"
#include "shell/shell_keys.h"

namespace shell {

namespace {

// Paints one fixed page over the whole screen and waits. The text sits in two tables, which
// drawPage() lays out downwards from the first row, converting each string to internal text on the
// way. showReplayHelp() draws once, then swallows keys until Esc; that Esc ends only the page, and
// the view's own loop then repaints over it.
struct KeyLine {
    const char* key;          // UTF-8
    const char* explanation;  // UTF-8
};

// A hex escape takes in every hex digit that follows it, so a digit or a letter from a to f must
// not come directly after one in these strings.
constexpr KeyLine kKeys[] = {
    {"\x1a \x1b", "Pas suivant / pas précédent"},
    {"\x19 \x18", "Pas suivant / précédent sur une autre ligne"},
    {"Debut Fin", "Premier pas / dernier pas"},
    {"G", "Aller au pas dont on donne le numéro"},
    {"L", "Pas suivant sur la ligne marquée \x10"},
    {"Alt-L", "Pas précédent sur la ligne marquée \x10"},
    {"Ctrl \x18\x19", "Marquer une autre ligne (ou un clic sur elle)"},
    {"V", "Pas suivant qui change une variable (nom demandé)"},
    {"Alt-V", "Pas précédent qui change une variable"},
    {"Tab", "Choisir une variable (Maj-Tab, ou un clic sur elle)"},
    {"Entrée", "Toute la valeur de la variable choisie"},
    {"F1", "Cet écran"},
    {"Esc", "Revenir aux fenêtres"},
};

constexpr const char* kNotes[] = {
    "Chaque pas est un quadruplé exécuté : on voit la mémoire juste après lui.",
    "* devant une variable : ce pas vient de changer sa valeur.",
    "Une exécution arrêtée (erreur, Ctrl-C) finit sur le pas qui l'a arrêtée.",
};

constexpr const char* kTitle = " A I D E   :   R E J O U E R ";
constexpr const char* kPrompt = " *** Appuyer sur ESC pour revenir ***";
// The frame's right edge is at column 79, so a note from column 6 has room for 73 characters,
// which the first note fills exactly, and an explanation from column 20 has room for 59.
constexpr int kTitleColumn = 26, kKeyColumn = 6, kTextColumn = 20, kFirstRow = 4, kPromptColumn = 22;
constexpr int kBlue = 1, kWhite = 15, kLightGrey = 15;

void drawPage(Shell& shell) {
    console::Screen& s = shell.screen;
    const std::uint8_t ground = colours(s, kBlue, kLightGrey);
    fillRect(s, 1, 1, console::kScreenWidth, console::kScreenHeight, ground);
    drawDoubleFrame(s, 1, 1, 79, console::kScreenHeight, ground, ground);
    putText(s, kTitleColumn, 1, internal(kTitle), ground);
    int row = kFirstRow;
    for (const KeyLine& line : kKeys) {
        putText(s, kKeyColumn, row, internal(line.key), colours(s, kWhite, kBlue));
        putText(s, kTextColumn, row, internal(line.explanation), colours(s, kWhite, kLightGrey));
        ++row;
    }
    // The thirteen keys take rows 4 to 16, so row 17 stays blank and the notes take 18 to 20.
    ++row;
    for (const char* note : kNotes) putText(s, kKeyColumn, row++, internal(note), ground);
    putText(s, kPromptColumn, console::kScreenHeight - 1, internal(kPrompt), ground);
}

}  // namespace

void showReplayHelp(Shell& shell) {
    drawPage(shell);
    while (shell.readKey() != console::charKey(keys::kEsc)) {
    }
}

}  // namespace shell
