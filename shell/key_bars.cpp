// The key bars as data: each bar is a run of pieces, a piece a key label or
// a text. Codes 24, 25 and 29 are the arrows the old screen showed; in the
// main bar the up arrow before "-F6" stands for Shift.
#include "shell/key_bars.h"

#include <initializer_list>
#include <string_view>

#include "console/screen.h"
#include "shell/paint.h"
#include "shell/shell_keys.h"

namespace shell {

namespace {

// Draws a key bar and tells which key a click on it stands for, both from the one table kBars.
// showKeyBar and keyBarKeyAt each look up the bar's entry and walk its pieces from column 1,
// advancing by the length of the converted text. That common walk keeps clicked columns in step
// with drawn ones, so a change of layout in one must be made in the other. No state is kept: the
// caller has to pass the bar that is on the screen.
enum class Ink { Label, Text };

struct Piece {
    Ink ink;
    std::string_view text;  // UTF-8
    // Read on labels only; a key given to a text piece would be ignored. A label left at nullopt
    // makes itself and its text unclickable.
    std::optional<console::Key> key = std::nullopt;  // what a click on a label and its text does
};

struct BarPieces {
    KeyBar bar;
    // The list does not own its pieces. Their arrays last as long as kBars because they are
    // written in place in its braces.
    std::initializer_list<Piece> pieces;
};

constexpr Ink L = Ink::Label;
constexpr Ink T = Ink::Text;

constexpr console::Key fn(std::uint8_t scan) { return console::extKey(scan); }

// Entries are found by their bar value, so their order is free. A hex escape takes in every hex
// digit after it, so a label that goes on with 0-9 or A-F right after an arrow code needs its
// literal split.
const BarPieces kBars[] = {
    {KeyBar::Main,
     {{L, "F1", fn(keys::kF1)}, {T, ":Aide   "}, {L, "F8", fn(keys::kF8)}, {T, ":Personaliser   "},
      {L, "Ctrl-F5", fn(keys::kCtrlF5)}, {T, ":Fenêtre   "}, {L, "F6", fn(keys::kF6)}, {T, ":Suiv   "},
      {L, "\x18-F6", fn(keys::kShiftF6)}, {T, ":Prec   "}, {L, "Esc", console::charKey(keys::kEsc)}, {T, ":Quitter"}}},
    {KeyBar::Windows,
     {{L, "\x18\x19\x1d"}, {T, ":Tailler   "}, {L, "Ctrl \x18\x19\x1d"}, {T, ":Déplacer    "}, {L, "F6"},
      {T, ":Suiv        "}, {L, "\x18-F6"}, {T, ":Prec        "}, {L, "Esc"}, {T, ":Quitter"}}},
    {KeyBar::Colours,
     {{L, "C"}, {T, ":Contour "}, {L, "F"}, {T, ":Fond "}, {L, "T"}, {T, ":Texte "}, {L, "B"},
      {T, ":Barre [Utiliser"}, {L, "\x18\x19"}, {T, "]   "}, {L, "F6"}, {T, ":Suiv "}, {L, "\x18-F6"},
      {T, ":Prec  "}, {L, "Esc"}, {T, ":Quitter"}}},
    {KeyBar::FileName,
     {{L, "\x18\x19"}, {T, ":Dernier      "}, {L, "Entrée"}, {T, ":Valider          "}, {L, "Esc"},
      {T, ":Quitter"}}},
    {KeyBar::Menu, {{T, "Choisir une option avec la lettre en majuscule"}}},
    {KeyBar::WindowNumber, {{T, "Donner un numéro de fenêtre"}}},
    {KeyBar::Search, {{T, "Introduire le mot à rechercher"}}},
    {KeyBar::Usage,
     {{T, "Vous pouvez imprimer ce fichier avec la commande "}, {L, "ALT-I"}, {T, "           Quitter:"},
      {L, "Esc"}}},
    {KeyBar::Replay,
     {{L, "F1", fn(keys::kF1)}, {T, ":Aide "}, {L, "\x1b\x1a", fn(keys::kRight)}, {T, ":Pas "},
      {L, "\x18\x19", fn(keys::kDown)}, {T, ":Ligne "}, {L, "G", console::charKey('G')}, {T, ":Aller "},
      {L, "L", console::charKey('L')}, {T, ":Sur la ligne "}, {L, "V", console::charKey('V')}, {T, ":Variable "},
      {L, "Tab", console::charKey(keys::kTab)}, {T, ":Choix "}, {L, "Esc", console::charKey(keys::kEsc)},
      {T, ":Retour"}}},
    {KeyBar::ReplayStep,
     {{T, "Donner un numéro de pas   "}, {L, "Entrée"}, {T, ":Aller   "}, {L, "Esc"}, {T, ":Annuler"}}},
    {KeyBar::ReplayVariable,
     {{T, "Donner le nom d'une variable   "}, {L, "\x18\x19"}, {T, ":Celle choisie   "}, {L, "Esc"},
      {T, ":Annuler"}}},
    {KeyBar::ReplayValue,
     {{L, "\x18\x19"}, {T, ":Défiler   "}, {L, "PgUp PgDn"}, {T, ":Page   "}, {L, "Début Fin"}, {T, "   "},
      {L, "Esc"}, {T, ":Fermer"}}},
};

constexpr int kBarRow = console::kScreenHeight;
constexpr int kBlue = 1, kLightRed = 12, kWhite = 15;

}  // namespace

// Columns count from 1. In the main bar "F1" takes columns 1-2 and ":Aide   " 3-10, so a click at
// 10 still gives F1 and one at 11 gives F8.
std::optional<console::Key> keyBarKeyAt(KeyBar bar, int col) {
    for (const BarPieces& entry : kBars) {
        if (entry.bar != bar) continue;
        int start = 1;
        // Empty until the first label, so a text that opens a bar answers no key.
        std::optional<console::Key> key;  // of the last label: its text goes with it
        for (const Piece& piece : entry.pieces) {
            if (piece.ink == L) key = piece.key;
            const int width = static_cast<int>(internal(piece.text).size());
            if (col >= start && col < start + width) return key;
            start += width;
        }
    }
    // Reached when the column lies outside the pieces or the bar has no entry.
    return std::nullopt;
}

void showKeyBar(Shell& shell, KeyBar bar) {
    console::Screen& s = shell.screen;
    // The whole row is painted first, so that nothing of a longer previous bar remains to the
    // right of this one.
    fillRect(s, 1, kBarRow, console::kScreenWidth, kBarRow, colours(s, kWhite, kBlue));
    for (const BarPieces& entry : kBars) {
        if (entry.bar != bar) continue;
        int col = 1;
        for (const Piece& piece : entry.pieces) {
            const std::string text = internal(piece.text);
            putText(s, col, kBarRow, text, colours(s, piece.ink == L ? kLightRed : kWhite, kBlue));
            col += static_cast<int>(text.size());
        }
    }
}

}  // namespace shell
