// The shared options and the help around each program's own description.
#include "console/command_line.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "console/program.h"
#include "console/terminal.h"

#ifndef KELMAR_VERSION
// Has to be a string literal, because versionText joins it to its neighbours by literal
// concatenation.
#define KELMAR_VERSION "inconnue"  // a build outside the project's own
#endif

namespace console {

namespace {

constexpr std::string_view kHelp = "--help", kVersion = "--version", kBatch = "--batch", kEnd = "--";

constexpr std::string_view kBatchLine =
    "  --batch     sans écran et sans attente, même dans un terminal : les mêmes\n"
    "              fichiers ; une erreur du source est écrite sur la sortie d'erreur\n"
    "              sous la forme FICHIER:LIGNE:COLONNE: erreur … : MESSAGE\n";
constexpr std::string_view kCommonOptions =
    "  --help      affiche cette aide et termine\n"
    "  --version   affiche la version et termine\n"
    "  --          termine les options (pour un fichier nommé « -x.Alg »)\n";
constexpr std::string_view kScreenVariable =
    "  KELMAR_SCREEN     sans terminal (entrée ou sortie redirigée), fichier qui reçoit\n"
    "                    l'écran final : 25 lignes de 80 caractères\n"
    "  KELMAR_HANDOFF    (donnée par le shell à ses programmes) l'image de l'écran sur\n"
    "                    laquelle ils s'affichent\n";
constexpr std::string_view kOutcomeVariable =
    "  KELMAR_OUTCOME    (donnée par le shell à ses programmes) le fichier où la passe\n"
    "                    dit comment elle a fini, pour la ligne de titre du shell\n";
constexpr std::string_view kPassStatuses =
    "  0  succès (Erreur.klq contient 1)\n"
    "  1  échec (Erreur.klq contient 0) : erreur dans le source, erreur à l'exécution,\n"
    "     exécution interrompue (Ctrl-C, signal), limite atteinte\n"
    "  2  erreur d'entrée-sortie ou option inconnue, avant tout résultat ; le message\n"
    "     « PROGRAMME: FICHIER: CAUSE » est sur la sortie d'erreur\n";
constexpr std::string_view kQuitStatuses =
    "  0  fin normale\n"
    "  2  erreur d'entrée-sortie ou option inconnue ; le message est sur la sortie\n"
    "     d'erreur\n";

std::string synopsis(const std::string& program, const Usage& usage) {
    // [OPTIONS] stands for the value options only; --help and --version are left out of the short
    // usage.
    std::string line = program + (usage.batch ? " [--batch]" : "") + (usage.valueOptions.empty() ? "" : " [OPTIONS]");
    if (!usage.operands.empty()) line += " " + std::string(usage.operands);
    return line;
}

void section(std::string& text, std::string_view title, std::string_view body) {
    // An empty body drops the title too, so helpText can pass every part without testing it. Each
    // body must end with a newline, since the next section adds just one more to make the blank
    // line.
    if (body.empty()) return;
    text += "\n";
    text += title;
    text += " :\n";
    text += body;
}

[[noreturn]] void failWithUsage(const std::string& program, const Usage& usage, const std::string& message) {
    // Leaves by exception, so readCommandLine never returns a half-read line after an error.
    throw ProgramStop{kStatusFileError, program + ": " + message + "\nUsage : " + synopsis(program, usage) + "\n" +
                                            program + " --help pour l'aide."};
}

bool takesValue(const Usage& usage, std::string_view option) {
    for (std::string_view o : usage.valueOptions)
        if (o == option) return true;
    return false;
}

// The value written in the same word, as other tools allow: "-j4",
// "--temps=10".
std::optional<std::pair<std::string, std::string>> attachedValue(const Usage& usage, std::string_view arg) {
    const bool longOption = arg.substr(0, 2) == "--";
    // A long option splits at its '=', a short one after its single letter: "-j4" splits at 2,
    // "--temps=10" at 7.
    const std::size_t split = longOption ? arg.find('=') : 2;
    // npos must be ruled out before the name is cut. A bare "-j" has nothing after the split and
    // is refused, while "--temps=" passes with an empty value.
    if (split == std::string_view::npos || split >= arg.size() || !takesValue(usage, arg.substr(0, split)))
        return std::nullopt;
    // The long form skips the '=' itself; the short form has no separator to skip.
    return std::pair{std::string(arg.substr(0, split)), std::string(arg.substr(split + (longOption ? 1 : 0)))};
}

}  // namespace

void usageError(const Usage& usage, const std::string& message) { failWithUsage(programName(), usage, message); }

std::string helpText(const std::string& program, const Usage& usage) {
    std::string text = "Usage : " + synopsis(program, usage) + "\n\n" + std::string(usage.description);
    section(text, "Arguments", usage.arguments);
    section(text, "Options",
            std::string(usage.options) + std::string(usage.batch ? kBatchLine : "") + std::string(kCommonOptions));
    section(text, "Fichiers", usage.files);
    // A program without a screen or variables of its own gets an empty body here, and so no such
    // heading. The outcome variable is listed only along with the screen ones.
    section(text, "Environnement",
            std::string(usage.environment) + std::string(usage.screen ? kScreenVariable : "") +
                std::string(usage.outcome && usage.screen ? kOutcomeVariable : ""));
    // The program's own statuses win; otherwise outcome chooses between those of the passes and
    // those of the programs that end on a quit.
    section(text, "Codes de sortie",
            !usage.statuses.empty() ? usage.statuses : usage.outcome ? kPassStatuses : kQuitStatuses);
    return text;
}

std::string versionText(const std::string& program) { return program + " (KELMAR-Q) " KELMAR_VERSION "\n"; }

// Arguments take effect strictly from left to right, and the first one that stops the program
// wins: "--help --xyz" prints the help, "--xyz --help" reports the unknown option.
CommandLine readCommandLine(int argc, char** argv, const Usage& usage) {
    const std::string& program = programName();
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "-" alone and a negative number ("-1", the indenter's step) are operands.
        const bool option = arg.size() >= 2 && arg.front() == '-' && (arg[1] < '0' || arg[1] > '9');
        // Once "--" has been seen everything is an operand, even "--help" or a second "--".
        if (!options || !option) {
            line.operands.emplace_back(arg);
        } else if (arg == kEnd) {
            options = false;
        } else if (arg == kHelp || arg == kVersion) {
            const std::string text = arg == kHelp ? helpText(program, usage) : versionText(program);
            std::fputs(text.c_str(), stdout);
            // Stops with an empty message, as the text has already gone to standard output.
            throw ProgramStop{kStatusSuccess, {}};
        } else if (arg == kBatch && usage.batch) {
            line.batch = true;
            // Takes effect at once, before the remaining arguments are read. In a program whose
            // usage has no batch, --batch falls through to the unknown option error.
            Terminal::setBatchMode();
        } else if (takesValue(usage, arg)) {
            // The next word is taken as the value whatever it looks like, so "-o --help" gives -o
            // the value "--help". The test keeps ++i below argc.
            if (i + 1 >= argc) failWithUsage(program, usage, "l'option " + std::string(arg) + " attend une valeur");
            line.values.emplace_back(std::string(arg), std::string(argv[++i]));
        } else if (const auto attached = attachedValue(usage, arg)) {
            // Tried after the exact form, so "-o" alone takes the next word. A repeated option is
            // kept each time, in order; choosing among the values is left to the caller.
            line.values.push_back(*attached);
        } else {
            // Also reached by a value attached to an option that takes none, such as "--help=x".
            failWithUsage(program, usage, "option inconnue : " + std::string(arg));
        }
    }
    return line;
}

}  // namespace console
