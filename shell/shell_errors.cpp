// The shell's messages and the error line.
#include "shell/shell_errors.h"

#include <cerrno>
#include <utility>

#include "console/files.h"
#include "console/program.h"
#include "shell/paint.h"

namespace shell {

namespace {

constexpr std::pair<int, const char*> kMessages[] = {
    {kForbidden, "Opération interdite"},
    {kFileNotFound, "Fichier non trouvé"},
    {kPathNotFound, "Chemin d 'accés non trouvé"},
    {kNoSuchFile, "Fichier inexistant"},
    {kAccessDenied, "Accés refusé"},
    {kBadFileHandle, "Identificateur de fichier invalide"},
    {kPrinterNotReady, "Imprimante non prête"},
    {kOutOfMemory, "Mémoire insuffisante"},
    {kNoFileForMask, "Aucun fichier ( revoir votre masque)"},
    {kSearchFailed, "Recherche sans succès"},
    {kSearchFirst, "Utiliser préalablement Alt-R  "},
};
constexpr const char* kOtherError = "Erreur d'exécution";

// Linux errno values and the old system's number for the same condition.
constexpr std::pair<int, int> kErrnoCodes[] = {
    {EPERM, kForbidden},       {ENOENT, kFileNotFound},  {ENOTDIR, kPathNotFound},
    {ENAMETOOLONG, kPathNotFound}, {ELOOP, kPathNotFound}, {EACCES, kAccessDenied},
    {EISDIR, kAccessDenied},   {EBADF, kBadFileHandle},  {ENOMEM, kOutOfMemory},
    // A FIFO, a device or a socket where a file was expected: refused.
    {console::kNotRegularFile, kAccessDenied}, {ENXIO, kAccessDenied},
};

constexpr const char* kHeading = " Erreur : ";
constexpr const char* kPrompt = "Appuyer sur \"Entrée\"";
constexpr const char* kNameSeparator = " : ";
constexpr int kPromptColumn = 57;
constexpr int kErrorRow = console::kScreenHeight;
constexpr int kBlinkingRed = 132, kRed = 4, kLightGrey = 15;

static_assert(kErrorTextRoom == kPromptColumn - 2 - std::string_view(kHeading).size());

// The wait ends with Enter, or with the end of the input as the other
// waits for Enter do, so that the action goes on to its end.
void showErrorLine(Shell& shell, const std::string& text) {
    console::Screen& s = shell.screen;
    const std::uint8_t attr = colours(s, kBlinkingRed, kLightGrey);
    fillRect(s, 1, kErrorRow, console::kScreenWidth, kErrorRow, attr);
    putText(s, 1, kErrorRow, internal(kHeading) + text.substr(0, kErrorTextRoom), attr);
    putText(s, kPromptColumn, kErrorRow, internal(kPrompt), colours(s, kRed, kLightGrey));
    for (;;) {
        const std::optional<console::Key> key = shell.platform.readKey();
        if (!key || *key == console::charKey(console::keys::kEnter)) return;
        if (*key == console::extKey(console::keys::kQuitRequest)) console::stopProgram();
    }
}

}  // namespace

std::string errorMessage(int code) {
    for (const auto& [number, text] : kMessages)
        if (number == code) return internal(text);
    return internal(kOtherError);
}

int errorCodeFor(int err) {
    for (const auto& [value, code] : kErrnoCodes)
        if (value == err) return code;
    return 0;
}

void showError(Shell& shell, int code) { showErrorLine(shell, errorMessage(code)); }

void showFileError(Shell& shell, std::string_view fileName, int err) {
    // The name is cut where it would run into the prompt.
    showErrorLine(shell, errorMessage(errorCodeFor(err)) + kNameSeparator + internal(fileName));
}

void showErrorText(Shell& shell, const std::string& text) { showErrorLine(shell, text); }

}  // namespace shell
