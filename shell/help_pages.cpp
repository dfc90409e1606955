// The help pages as tables of placed texts: key names in white on blue,
// their explanations in white on light grey, inside a double frame on a
// light grey screen. Codes 24 to 27 are the arrows of the old screen.
#include "shell/help_pages.h"

#include "shell/actions.h"
#include "shell/help_texts.h"
#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/printer.h"
#include "shell/shell_keys.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"

namespace shell {

namespace {

// Two full-screen helps, each with its own key loop that ends on Esc. showHelpPages paints
// constant tables of placed texts through drawPage and switches between two of them. showUsage
// instead borrows the window slot kUsageWindow, loads a help text into it and passes scrolling to
// the viewing keys used for windows. It makes that slot current while it runs, then resets it and
// restores the former window number. Neither repaints what it covered, so the caller has to.
enum class Ink { KeyName, Explanation, Prompt };

// Columns and rows count from the screen's corner, not from the window area: drawPage uses them
// without areaRow.
struct Placed {
    int col, row;
    Ink ink;
    const char* text;  // UTF-8
};

constexpr Ink K = Ink::KeyName;
constexpr Ink E = Ink::Explanation;

// Keys and explanations are separate entries joined only by position, so moving one means moving
// the other. On row 4, "Cet écran - " takes columns 13 to 24 and "F7" follows at 25; a longer text
// would run into it.
constexpr Placed kPage1[] = {
    {6, 4, K, "F1"}, {25, 4, K, "F7"}, {44, 4, K, "AltF3/F3"}, {6, 5, K, "F8"}, {6, 6, K, "Ctrl-F5"},
    {6, 7, K, "F6"}, {37, 7, K, "\x18-F6"}, {6, 9, K, "F10"}, {6, 11, K, "Esc"}, {6, 13, K, "Consultation"},
    {20, 13, K, "\x18\x19"}, {20, 14, K, "Pgdn  Pgup"}, {20, 15, K, "Debut Fin"}, {20, 16, K, "\x1a\x1b"},
    {20, 17, K, "Ctrl \x1b"}, {6, 19, K, "Fenetres"}, {20, 19, K, "\x18\x19\x1a\x1b"},
    {20, 20, K, "Ctrl Pgup Pgdn\x1a\x1b"}, {6, 22, K, "Couleurs"}, {20, 22, K, "\x18\x19"},
    {13, 4, E, "Cet écran - "},
    {28, 4, E, "Heure système - "},
    {53, 4, E, "Ferme/Réouvre Présentation"},
    {13, 5, E, "Personaliser les fenêtres (Couleur contour, fond, texte et barre)"},
    {13, 6, E, "Gestion des fenêtres : déplacement, taillage"},
    {13, 7, E, "Fenêtre suivante"},
    {43, 7, E, "Fenêtre précédente"},
    {13, 9, E, "Traitements :  Editer, Arranger, Imprimer, Dérouler et Simuler"},
    {28, 10, E, "Modifier les options et/ou le masque des fichiers"},
    {13, 11, E, "Revenir au menu précédent ou quitter l'application"},
    {37, 13, E, "Avancer/Reculer ligne par ligne"},
    {37, 14, E, "Avancer/Reculer écran par écran"},
    {37, 15, E, "Début du fichier/Fin du fichier"},
    {37, 16, E, "Défiler écran gauche/droite"},
    {37, 17, E, "Colonne une"},
    {37, 19, E, "Agrandir/Rétrécir"},
    {37, 20, E, "Déplacer une fenêtre "},
    {37, 22, E, "Modifier couleur Contour/Fond/Texte/Barre "},
    {5, 24, Ink::Prompt, " *** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***"},
};

constexpr Placed kPage2[] = {
    {6, 5, K, "Quelques raccourcis très utiles :"},
    {6, 7, K, "Alt - E"}, {6, 8, K, "Alt - A"}, {6, 9, K, "Alt - L"}, {6, 10, K, "Alt - S"},
    {6, 11, K, "Alt - M"}, {6, 12, K, "Alt - C"}, {6, 13, K, "Alt - P"}, {6, 15, K, "F5"},
    {18, 7, E, "Edition du fichier courant"},
    {18, 8, E, "Arrangement du fichier en cours"},
    {18, 9, E, "Analyse léxicale du fichier en cours"},
    {18, 10, E, "Analyse syntaxique du fichier en cours"},
    {18, 11, E, "Analyse sémantique du fichier en cours"},
    {18, 12, E, "Interpréttion du fichier en cours"},
    {18, 13, E, "Menu principal"},
    {18, 15, E, "Zoom"},
    {3, 24, Ink::Prompt, " *** Appuyer sur 'P' pour avoir l'ecran précédent ou ESC pour quitter ***"},
};

constexpr const char* kHelpTitle = " A I D E ";
// The title's 9 characters fill columns 36 to 44, centred on column 40 of a frame that runs from 1
// to 79.
constexpr int kTitleColumn = 36;
constexpr int kBlue = 1, kWhite = 15, kLightGrey = 15;

// The usage screen's window: over the whole window area, in its own colours.
constexpr std::uint8_t kUsageContour = 4, kUsageFond = 15, kUsageTexte = 1, kUsageBarre = 15;

// N is deduced from the table, so entries can be added to a page without keeping a count.
template <std::size_t N>
void drawPage(Shell& shell, const Placed (&page)[N]) {
    console::Screen& s = shell.screen;
    const std::uint8_t ground = colours(s, kBlue, kLightGrey);
    // The fill wipes the page shown before, so it must come first. It starts at row 2 and leaves
    // row 1 as it was.
    fillRect(s, 1, 2, console::kScreenWidth, console::kScreenHeight, ground);
    drawDoubleFrame(s, 1, 2, 79, console::kScreenHeight, ground, ground);
    // Written after the frame because it replaces part of the top border, which is also on row 2.
    putText(s, kTitleColumn, 2, internal(kHelpTitle), ground);
    for (const Placed& p : page) {
        // Prompts take the ground colours, blue on light grey, and so differ from both keys and
        // explanations.
        const std::uint8_t attr = p.ink == K   ? colours(s, kWhite, kBlue)
                                  : p.ink == E ? colours(s, kWhite, kLightGrey)
                                               : ground;
        putText(s, p.col, p.row, internal(p.text), attr);
    }
}

}  // namespace

void showHelpPages(Shell& shell) {
    bool second = false;
    drawPage(shell, kPage1);
    for (;;) {
        const console::Key key = shell.readKey();
        if (key.extended()) continue;
        const char c = static_cast<char>(key.ch);
        if (key.ch == keys::kEsc) return;
        // Each letter works only on the page that offers it: S on the second page or P on the
        // first does nothing, and the page is not redrawn.
        if (!second && (c == 'S' || c == 's')) {
            second = true;
            drawPage(shell, kPage2);
        } else if (second && (c == 'P' || c == 'p')) {
            second = false;
            drawPage(shell, kPage1);
        }
    }
}

void showUsage(Shell& shell) {
    ShellState& st = shell.state;
    // Kept as a plain number and put back at the end, so the user returns to the same window.
    const int remembered = st.currentWindow;
    st.currentWindow = kUsageWindow;
    ShellWindow& w = shell.windows[kUsageWindow];
    // A new buffer is asked for, so the text does not go into one the slot already has. If loading
    // fails the error is reported, but the screen still opens and waits for Esc.
    loadFile(shell, kUsageWindow, help::kDemo, internal("Utilisation"), true);
    w.contour = kUsageContour;
    w.fond = kUsageFond;
    w.texte = kUsageTexte;
    w.barre = kUsageBarre;
    w.rect = kFullArea;
    drawWindow(shell, kUsageWindow, true);
    showKeyBar(shell, KeyBar::Usage);
    for (;;) {
        const console::Key key = shell.readKey();
        if (key == console::charKey(keys::kEsc)) break;
        // Past this point only scan codes matter; ordinary characters other than Esc are ignored.
        if (!key.extended()) continue;
        if (key.scan == keys::kAltI) {
            printFile(shell, help::kDemo);
            // The usage bar is put back after printing, since the loop goes on with the usage
            // keys.
            showKeyBar(shell, KeyBar::Usage);
        } else if (isViewingKey(key.scan)) {
            viewingKey(shell, kUsageWindow, key.scan, KeyBar::Usage);
        }
    }
    // Text, colours and rectangle all return to their defaults, so nothing of this screen stays in
    // the slot. This must come after the loop, which still draws from it.
    shell.windows[kUsageWindow] = ShellWindow{};
    st.currentWindow = remembered;
}

}  // namespace shell
