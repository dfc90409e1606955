// The menu table. One row per entry of the bar (kind Entry) followed by its
// items (kind Item) and separators; each row carries its help context
// (2 to 38, one per menu and item) and the hint the status line shows
// while it is highlighted.
#include "editor/menus.h"

#include "editor/kelpad_commands.h"
#include "editor/tv/key_codes.h"

namespace kelpad {

namespace {

using tv::KeyCode;
namespace cm = tv::cm;
namespace kb = tv::kb;

// Keeps the whole menu as one flat table that two functions read. menuBarEntries() folds the rows
// into the nested entries and items of the bar, and hintFor() searches the same rows for a hint.
// The help context ties the two together: the bar hands it out with each entry and item, and the
// hint is found again by that number. The order of the rows is the order on screen, and an item
// belongs to the nearest Entry row above it.
enum class Kind { Entry, Item, Separator };

// An Entry row leaves keyText, key and command empty, since menuBarEntries() copies just its label
// and help context. A Separator row is used for its kind alone.
struct MenuRow {
    Kind kind;
    const char* label;
    const char* hint;
    const char* keyText;
    // The key that acts, set apart from keyText, which is the text shown: Annuler has a key here
    // and shows none. When a shortcut changes, both columns must change.
    KeyCode key;
    tv::Command command;
    // Must stay unique among entries and items, because hintFor() stops at the first match: a
    // second row with 5 would show the hint of Nouveau.
    std::uint16_t helpCtx;
};

// The status-line table defines this key again for its own Quitter, so a change here needs the
// same change there.
constexpr KeyCode kAltQ = tv::scanKey(16);

// These contexts lie within the range 1 to 80 of the status-line table, so a new row needs a free
// number in that range to keep the menus' status line.
constexpr MenuRow kMenu[] = {
    {Kind::Entry, "~≡~", "Codes ASCII, A propos du logiciel", "", 0, 0, 2},
    {Kind::Item, "~A~ propos de", "Auteur, Version", "", 0, cmd::kAbout, 3},

    {Kind::Entry, "~F~ichier", "Commandes de gestion de fichiers (Ouvrir,Sauvegarder, Ect...)", "", 0, 0, 4},
    {Kind::Item, "~N~ouveau", "Ouvrir une nouvelle fenêtre d'édition", "", 0, cm::kNew, 5},
    {Kind::Item, "~O~uvrir...", "Localiser et ouvrir un fichier dans la fenêtre d'édition", "F3", kb::kF3, cm::kOpen, 6},
    {Kind::Item, "~S~auver", "Sauver le contenu de la fenêtre d'édition ", "F2", kb::kF2, cm::kSave, 7},
    {Kind::Item, "S~a~uver sous...", "Sauver le contenu de la fenêtre d'édition sous un nouveau nom", "", 0, cm::kSaveAs, 8},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "~I~mprimer ", "Imprimer un fichier", "", 0, cmd::kPrint, 9},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "~Q~uitter", "Quitter l'éditeur", "Alt+Q", kAltQ, cm::kQuit, 10},

    {Kind::Entry, "~E~dition", "Manipulation des blocs de texte", "", 0, 0, 11},
    {Kind::Item, "~A~nnuler", "Annuler l'effet de la dernière action d'édition", "", kb::kAltBackspace, cm::kUndo, 12},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "Cou~p~er", "Supprimer le bloc selectionné", "Shift+Sup", kb::kShiftDel, cm::kCut, 13},
    {Kind::Item, "~C~opier", "Faire une copie du bloc sélectionné", "Ctrl+Ins", kb::kCtrlIns, cm::kCopy, 14},
    {Kind::Item, "Co~l~ler", "Insérer une copie du contenu du presse-papier", "Shift+Ins", kb::kShiftIns, cm::kPaste, 15},
    {Kind::Item, "~V~ider", "détruire le bloc", "Ctrl+Sel", kb::kCtrlDel, cm::kClear, 16},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "~P~resse-papier", "Visualiser le presse-papier", "", 0, cmd::kShowClipboard, 17},

    {Kind::Entry, "~R~echerche", "Recherche et remplacement de textes", "", 0, 0, 18},
    {Kind::Item, "~T~rouver...", "Chercher un texte", "", 0, cm::kFind, 19},
    {Kind::Item, "~R~emplacer...", "Remplacer un texte par un autre", "", 0, cm::kReplace, 20},
    {Kind::Item, "~S~uivant", "Chercher ou remplacer la prochaine occurrence", "", 0, cm::kSearchAgain, 21},

    {Kind::Entry, "Fe~n~êtres", "Arrangement, déplacement de fenêtres", "", 0, 0, 22},
    {Kind::Item, "~T~uiles", "Organiser les fenêtres en \"tuiles\" ", "", 0, cm::kTile, 23},
    {Kind::Item, "~C~ascade", "Organiser les fenêtres en cascade", "", 0, cm::kCascade, 24},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "~B~ouger/Tailler", "Modifier la taille et la position de la fenêtre active", "Ctrl+F5", kb::kCtrlF5, cm::kResize, 25},
    {Kind::Item, "~Z~oom", "Elargir ou restaurer la taille de la fenêtre active", "F5", kb::kF5, cm::kZoom, 26},
    {Kind::Item, "~S~uivante", "Rendre la fenêtre suivante active", "F6", kb::kF6, cm::kNext, 27},
    {Kind::Item, "~P~récédente", "Rendre la fenêtre précédente active", "Shift+F6", kb::kShiftF6, cm::kPrev, 28},
    {Kind::Item, "~F~ermer", "Fermer la fenêtre d'édition", "Alt+F3", kb::kAltF3, cm::kClose, 29},

    {Kind::Entry, "~O~ptions", "Spécifier les paramètres d'environnement", "", 0, 0, 30},
    {Kind::Item, "~S~ouris...", "Spécifier les paramètres de la souris", "", 0, cmd::kMouseDialog, 31},
    {Kind::Item, "~C~ouleur...", "Manipuler les couleurs du bureau", "", 0, cmd::kColourDialog, 32},
    {Kind::Separator, "", "", "", 0, 0, 0},
    {Kind::Item, "Sau~v~er bureau", "Sauver le bureau", "", 0, cmd::kSaveDesktop, 33},
    {Kind::Item, "~R~etrouver bureau", "Restaurer le bureau", "", 0, cmd::kRestoreDesktop, 34},

    {Kind::Entry, "~A~ide", "Menu d'aide", "", 0, 0, 35},
    {Kind::Item, "~E~diteur", "", "", 0, cmd::kHelpEditor, 36},
    {Kind::Item, "Langage ~Q~ ", "Fournir la documentation sur le langage Q", "", 0, cmd::kHelpLanguage, 37},
    {Kind::Item, "~G~rammaire~ ", "Fournir la grammaire de Q (en B.N.F.)", "", 0, cmd::kHelpGrammar, 38},
};

}  // namespace

// One pass over the table, with the last element of the result as the only state. Fichier, for
// example, ends with eight elements: six items and two separators.
std::vector<tv::MenuItem> menuBarEntries() {
    std::vector<tv::MenuItem> entries;
    for (const MenuRow& row : kMenu) {
        if (row.kind == Kind::Entry) {
            tv::MenuItem entry;
            entry.label = row.label;
            entry.helpCtx = row.helpCtx;
            entries.push_back(std::move(entry));
        } else if (row.kind == Kind::Separator) {
            // back() needs an entry to exist already, so the first row of the table must be an
            // Entry; on an empty vector the call is undefined.
            entries.back().items.push_back(tv::separatorItem());
        } else {
            entries.back().items.push_back(tv::MenuItem{row.label, row.command, row.key, row.keyText, row.helpCtx, {}});
        }
    }
    return entries;
}

// Searches from the top of the table, so hintFor(7) passes six rows and returns the hint of
// Sauver. A context without a row, such as 0 or ctx::kDragging, falls through to the empty string,
// and so does 36 in effect, whose row has an empty hint.
std::string hintFor(std::uint16_t helpCtx) {
    for (const MenuRow& row : kMenu)
        if (row.kind != Kind::Separator && row.helpCtx == helpCtx) return row.hint;
    return {};
}

}  // namespace kelpad
