// The colour groups table: each item's French name and its palette entry.
#include "editor/colour_groups.h"

#include "editor/tv/palette.h"

namespace kelpad {

namespace {

namespace pal = tv::palette;

// Turns a fixed table of names into the groups the colour dialog shows, and keeps the dialog's
// last group and item for the life of the program. A row stores just the palette index of its
// first item; colourGroups() numbers the others by position.
struct GroupRow {
    const char* name;
    int base;
    std::vector<const char*> items;
};

const std::vector<GroupRow>& groupTable() {
    static const std::vector<GroupRow> kGroups = {
        {"Bureau", pal::kDesktop, {"Couleur"}},
        {"Menus", pal::kMenus, {"Normal", "Inhibé", "Raccourci", "Sélection", "Sélection inhibée", "Raccourci inhibé"}},
        {"Dialogues", pal::kDialog,
         {"Cadre/fond", "Cadre icône", "Barre défil. page", "Barre défil. icône", "Texte statique", "Label normal",
          "Label sélectionné", "Label raccourci", "Boutton normal", "Boutton implicite", "Boutton sélectionné",
          "Boutton inhibé", "Boutton raccourci", "Boutton ombre", "Agrégat normal", "Agrégat sélectionné",
          "Agrégat raccourci", "Saisie normale", "Saisie sélection", "Saisie flèche", "Historique boutton",
          "Historique bords", "Historique barre page", "Historique barre icône", "Liste normale", "Liste ciblée",
          "Liste sélectionnée", "Liste séparateur", "Volet Information"}},
        {"Editeur", pal::kBlueWindow,
         {"Cadre passif", "Cadre actif", "Cadre icône", "Barre défil. page", "Barre défil. icône", "Texte normal"}},
        {"Table ASCII", pal::kGreyWindow,
         {"Cadre passif", "Cadre actif", "Cadre icône", "Barre défil. page", "Barre défil. icône", "Texte normal"}},
    };
    return kGroups;
}

// One instance, made on first use with group 0 and item 0; the getter hands out a copy, so changes
// go through setColourChoice().
ColourChoice& lastChoice() {
    static ColourChoice choice;
    return choice;
}

}  // namespace

std::vector<tv::ColourGroup> colourGroups() {
    std::vector<tv::ColourGroup> groups;
    for (const GroupRow& row : groupTable()) {
        tv::ColourGroup g{row.name, {}};
        // The order of the names is the order of the palette: "Raccourci", third under "Menus",
        // gets kMenus + 2. A name inserted or removed in the middle shifts the entry of those
        // after it.
        for (std::size_t i = 0; i < row.items.size(); ++i) g.items.push_back({row.items[i], row.base + static_cast<int>(i)});
        groups.push_back(std::move(g));
    }
    return groups;
}

ColourChoice colourChoice() { return lastChoice(); }
void setColourChoice(ColourChoice c) { lastChoice() = c; }

}  // namespace kelpad
