// The framework's own texts, in French, in one place: message-box titles
// and buttons, the file dialog's labels and messages, month names.
#pragma once

namespace tv::texts {

// Message boxes: titles by kind, then the buttons.
inline constexpr const char* kWarningTitle = "Remarque";
inline constexpr const char* kErrorTitle = "Erreur";
inline constexpr const char* kInformationTitle = "Information";
inline constexpr const char* kConfirmationTitle = "Confirmer";
inline constexpr const char* kYes = "~O~ui";
inline constexpr const char* kNo = "~N~on";
inline constexpr const char* kOK = "O~K~";
inline constexpr const char* kCancel = "Annuler";

// The file dialog.
inline constexpr const char* kFilesLabel = "~F~ichiers";
inline constexpr const char* kOpenButton = "~O~uvrir";
inline constexpr const char* kReplaceButton = "~R~emplacer";
inline constexpr const char* kClearButton = "~E~claircir";
inline constexpr const char* kTooManyFiles = "Trop de fichiers.";
inline constexpr const char* kInvalidDirectory = "Contrôleur ou répertoire invalide.";
inline constexpr const char* kInvalidFileName = "Nom de fichier invalide.";
inline constexpr const char* kMonths[12] = {"Jan", "Fev", "Mar", "Avr", "Mai", "Jun",
                                            "Jul", "Aou", "Sep", "Oct", "Nov", "Dec"};

// The colour dialog.
inline constexpr const char* kColourTitle = "Couleurs";
inline constexpr const char* kGroupLabel = "~G~roupe";
inline constexpr const char* kItemLabel = "~E~lément";
inline constexpr const char* kForegroundLabel = "~A~vant-plan";
inline constexpr const char* kBackgroundLabel = "~F~ond";
inline constexpr const char* kColourSample = "Texte ";
inline constexpr const char* kMonoChoices[4] = {"Normal", "Surbrillance", "Souligné", "Inverse"};

// The mouse dialog.
inline constexpr const char* kMouseTitle = "Options souris";
inline constexpr const char* kDoubleClickLabel = "~D~ouble click";
inline constexpr const char* kDoubleClickLegend = "Rapide      Moyen      Lent";
inline constexpr const char* kReverseButtons = "~I~nversion boutons";

// Editor windows.
inline constexpr const char* kUntitled = "Sans nom";
inline constexpr const char* kClipboardTitle = "Presse-papier";

// The help viewer.
inline constexpr const char* kHelpTitle = "Aide";
inline constexpr const char* kNoHelpTopic = "Pas d'aide sur ce sujet.";

}  // namespace tv::texts
