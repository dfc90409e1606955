// The key bars as data: each bar is a run of pieces, a piece a key label or
// a text. Codes 24, 25 and 29 are the arrows the old screen showed; in the
// main bar the up arrow before "-F6" stands for Shift.
#include "shell/key_bars.h"

#include <initializer_list>
#include <string_view>

#include "console/screen.h"
#include "shell/paint.h"

namespace shell {

namespace {

enum class Ink { Label, Text };

struct Piece {
    Ink ink;
    std::string_view text;  // UTF-8
};

struct BarPieces {
    KeyBar bar;
    std::initializer_list<Piece> pieces;
};

constexpr Ink L = Ink::Label;
constexpr Ink T = Ink::Text;

const BarPieces kBars[] = {
    {KeyBar::Main,
     {{L, "F1"}, {T, ":Aide   "}, {L, "F8"}, {T, ":Personaliser   "}, {L, "Ctrl-F5"}, {T, ":Fenêtre   "},
      {L, "F6"}, {T, ":Suiv   "}, {L, "\x18-F6"}, {T, ":Prec   "}, {L, "Esc"}, {T, ":Quitter"}}},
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
};

constexpr int kBarRow = console::kScreenHeight;
constexpr int kBlue = 1, kLightRed = 12, kWhite = 15;

}  // namespace

void showKeyBar(Shell& shell, KeyBar bar) {
    console::Screen& s = shell.screen;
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
