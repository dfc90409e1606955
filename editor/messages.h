// kelpad's texts: messages, dialog titles and labels, in one place.
// "%s" stands for a file name.
#pragma once

namespace kelpad::text {

// The editor dialog function's messages.
inline constexpr const char* kOutOfMemory = "Pas assez de mémoire pour cette opération.";
inline constexpr const char* kReadError = "Erreur de lecture de fichier %s.";
inline constexpr const char* kWriteError = "Erreur d'écriture de fichier %s.";
// printEditor() fills this in through withName() when the work file cannot be written, with
// kPrintFile as the name.
inline constexpr const char* kCreateError = "Erreur de création de fichier %s.";
inline constexpr const char* kModified = "%s a été modifié. Sauver?";
// Has no %s, as an untitled text has no name to show.
inline constexpr const char* kSaveUntitled = "Sauver fichier ?";
inline constexpr const char* kSearchFailed = "Chaîne non trouvée.";
inline constexpr const char* kReplacePrompt = "Remplacer cette occurrence?";
inline constexpr const char* kOverwrite = "Le  fichier existe.l'ecraser?";
inline constexpr const char* kDiskChanged = "%s a été modifié sur le disque. L'écraser?";
inline constexpr const char* kEncodingNotice =
    "%s n'était pas en UTF-8 : lu en page de code 850, il sera enregistré en UTF-8.";
// A question, where kEncodingNotice above only informs: the characters already replaced by ? would
// be saved as ?.
inline constexpr const char* kLossNotice =
    "%s contient des caractères remplacés par ? à la lecture. Sauver quand même ?";

// File dialogs.
inline constexpr const char* kDefaultMask = "*.Alg";
inline constexpr const char* kNameLabel = "~N~om";
inline constexpr const char* kOpenTitle = "Ouvrir un fichier";
inline constexpr const char* kSaveAsTitle = "Sauver fichier sous";
// History lists are told apart by number, so these two must differ from each other and from
// kFindHistory and kReplaceHistory, or inputs would share their past entries.
inline constexpr int kOpenHistory = 100, kSaveAsHistory = 101;

// Find and replace.
inline constexpr const char* kFindTitle = "Trouver";
inline constexpr const char* kReplaceTitle = "Remplacer";
inline constexpr const char* kFindLabel = "~T~exte à trouver";
inline constexpr const char* kNewTextLabel = "~N~ouveau texte";
// The letter between tildes is the shortcut. It is j here because kWholeWordsOption takes M; in
// the replace dialog the labels and options use T, N, j, M, A and R, all different.
inline constexpr const char* kCaseOption = "Ma~j~uscules";
inline constexpr const char* kWholeWordsOption = "~M~ots entiers seulement";
inline constexpr const char* kPromptOption = "~A~rrêt sur remplacement";
inline constexpr const char* kReplaceAllOption = "~R~emplacer tout";
// Both search dialogs use kFindHistory, so a text sought in one is offered in the other.
// kSearchLength is the limit given to each of their input lines.
inline constexpr int kFindHistory = 10, kReplaceHistory = 11, kSearchLength = 80;

// The about box.
inline constexpr const char* kAboutTitle = "A propos de...";
inline constexpr const char* kAboutLines = "Construction d'algorithmes\nNiveau 1\n\n◄ ◄ Compilateur visible ► ►\n\n"
                                           "kelpad, version 1.2 pour Linux";
inline constexpr const char* kAboutButton = "O~K";

// Printing.
inline constexpr const char* kEmptyWindow = "LA FENÊTRE D'EDITION EST VIDE !\nInsérez votre texte à imprimer";
// For a work file that was written but cannot be read back.
inline constexpr const char* kPrintFileOpen = "Ouverure impossibe du fichier.";
// One message for any printer failure: a line refused, before, in or after the text, or a finish()
// that fails.
inline constexpr const char* kPrinterNotReady = "Erreur d'impression; vérifiez si l'imprimante est bien connectée.";
inline constexpr const char* kPrintTitle = "Impression";
inline constexpr const char* kPrintingFile = "Le fichier ";
inline constexpr const char* kPrintingUntitled = "Sans Nom";
inline constexpr const char* kPrinting = "en cours d'impression...";
// Has no directory, so it is written to and read back from the current one.
inline constexpr const char* kPrintFile = "fimp.tmp";

// Help.
inline constexpr const char* kHelpFile = "AideQ12.HLP";
// Differs from kHelpOpenFromMenu by one word, so a search for one text does not find the other.
inline constexpr const char* kHelpOpenFromKey = "Ouverture du fichier d'aide impossible.";
inline constexpr const char* kHelpOpenFromMenu = "Ouverture de fichier d'aide impossible.";

// The desktop file.
inline constexpr const char* kDesktopFile = "kelpad-2.DSK";
// Spells the file name out instead of using kDesktopFile, so the two must change together.
inline constexpr const char* kDesktopCreate = "Ne peut créer le fichier \"desktop\" (kelpad-2.DSK).";
inline constexpr const char* kDesktopOpen = "Ne peut ouvrir le fichier \"Desktop\" ";
inline constexpr const char* kDesktopInvalid = "Erreur: Fichier \"Desktop\" invalide.";
inline constexpr const char* kDesktopRead = "Erreur pendant la lecture du fichier \"Desktop\" ";

// The colour and mouse dialogs.
inline constexpr const char* kMouseTitle = "Options souris";
inline constexpr const char* kColourTitle = "Couleurs";

}  // namespace kelpad::text
