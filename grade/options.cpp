// The usage text and the reading of each option's value.
#include "grade/options.h"

#include <charconv>
#include <string_view>

namespace grade {

namespace {

// Turns the command line into a Settings: readSettings has the console reader split the arguments
// according to kUsage, then checks and stores each option's value. Plain counts go through
// parseCount and byte sizes through parseSize; a value they refuse ends in a usage error that
// names the option. Options that are not given keep the defaults of Settings and Limits. Each name
// in this list, which kUsage carries to the reader, needs its branch in readSettings: a name
// without one would pass as good and be silently ignored.
constexpr std::string_view kValueOptions[] = {"-o", "-j", "--temps", "--trace", "--taille", "--memoire"};

// The upper bounds handed to parseCount, both inclusive: -j 1024 is accepted, -j 1025 is refused.
constexpr int kMostThreads = 1024;
// One day, 86400 seconds, is the longest --temps accepted.
constexpr int kMostCpuSeconds = 24 * 3600;

// Takes the whole text or nothing: "8" gives 8, while "8x" stops before the end, "+8" and "" do
// not parse, and "0" falls below 1. A number too large for int comes back as an error in ec. n may
// already hold an out-of-range number when the result is false, so callers must not use it then.
bool parseCount(const std::string& text, int most, int& n) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc{} && end == text.data() + text.size() && n >= 1 && n <= most;
}

}  // namespace

const console::Usage kUsage{
    "EXERCICE COPIES",
    "Corrige les programmes Q d'une classe sur les tests d'un exercice : chaque\n"
    "copie est compilée une fois, puis exécutée sur chaque test, chaque exécution\n"
    "dans un dossier temporaire qui ne contient qu'une copie du source, avec des\n"
    "limites. Les fichiers des étudiants ne sont jamais modifiés. Les exécutions\n"
    "vont en parallèle ; sur un terminal une barre montre l'avancement, sinon une\n"
    "ligne par copie corrigée.\n",
    "  EXERCICE    le dossier de l'exercice : des tests NOM.in (les réponses à\n"
    "              LIRE, une par ligne) et NOM.out (le Resultats.klq attendu), ou\n"
    "              une solution.Alg à côté des .in, dont les sorties sont les\n"
    "              attendues ; un bareme.txt facultatif (note, comparaison,\n"
    "              partiel, poids NOM)\n"
    "  COPIES      le dossier des copies : chaque fichier .Alg est une copie,\n"
    "              chaque sous-dossier qui contient un seul .Alg aussi (nommée\n"
    "              d'après le dossier) ; ou un seul fichier .Alg\n",
    "  DOSSIER/notes.csv     une ligne par copie : copie;resultat;ligne;message;\n"
    "                        reussis;total;note (UTF-8, point-virgule, virgule\n"
    "                        décimale)\n"
    "  DOSSIER/rapport.html  la page de la classe, lisible hors ligne\n"
    "  DOSSIER/copies/NOM/   les listings de la copie, et pour chaque test son\n"
    "                        Resultats.klq et le début de sa trace\n",
    "  TMPDIR            où sont créés les dossiers temporaires des exécutions\n"
    "  PATH              où sont cherchés kelcheck et kelrun, après le dossier\n"
    "                    de kelgrade\n",
    false,
    false,
    kValueOptions,
    "  -o DOSSIER  où écrire les résultats (./correction par défaut ; un dossier qui\n"
    "              existe doit être vide ou venir d'une correction précédente)\n"
    "  -j N        exécutions en même temps (par défaut : le nombre de processeurs)\n"
    "  --temps S   temps de calcul d'une exécution, en secondes (10 par défaut)\n"
    "  --trace T   taille de la trace d'une exécution (64M par défaut ; 0 : aucune\n"
    "              limite) ; au-delà, l'exécution s'arrête en limite dépassée\n"
    "  --taille T  taille de chaque fichier qu'écrit une exécution (256M par défaut)\n"
    "  --memoire T mémoire d'une exécution (1G par défaut) ; les tailles s'écrivent\n"
    "              en octets, ou suivies de k, M ou G\n",
    "  0  la correction a été faite, quelles que soient les notes\n"
    "  2  le dossier de l'exercice ou des copies ne peut servir, option ou valeur\n"
    "     fausse, correction interrompue ; le message est sur la sortie d'erreur\n",
    false,
};

// Reads an optional one-letter suffix, then requires all the rest to be decimal digits. "64M"
// becomes 64 * 1048576 = 67108864. bytes is written only on success, and 0 is a valid result, so a
// caller that cannot accept zero must test for it.
bool parseSize(const std::string& text, std::uint64_t& bytes) {
    if (text.empty()) return false;
    std::uint64_t unit = 1;
    std::string digits = text;
    // back() needs a non-empty string, hence the early return above. An unknown last letter keeps
    // unit at 1, stays in digits and makes the parse below stop short, so "64X" is refused.
    switch (text.back()) {
        case 'k': case 'K': unit = 1ULL << 10; break;
        case 'M': unit = 1ULL << 20; break;
        case 'G': unit = 1ULL << 30; break;
        default: break;
    }
    if (unit != 1) digits.pop_back();
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A suffix alone, such as "M", leaves no digits and fails here. The type is unsigned, so
    // from_chars also refuses a minus sign.
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return false;
    // Dividing first keeps the product from wrapping around. With G the largest n is 17179869183;
    // one more would need 2^64 bytes.
    if (n > UINT64_MAX / unit) return false;
    bytes = n * unit;
    return true;
}

Settings readSettings(int argc, char** argv) {
    const console::CommandLine line = console::readCommandLine(argc, argv, kUsage);
    Settings s;
    // The indexing below relies on exactly two operands, and on usageError not returning.
    if (line.operands.size() != 2) console::usageError(kUsage, "il faut le dossier de l'exercice et celui des copies");
    s.exercise = line.operands[0];
    s.submissions = line.operands[1];
    // Values are applied in the order of line.values, so a later entry for the same option
    // replaces an earlier one.
    for (const auto& [option, value] : line.values) {
        bool good = true;
        std::uint64_t bytes = 0;
        if (option == "-o") {
            s.output = value;
            good = !value.empty();
        } else if (option == "-j") {
            good = parseCount(value, kMostThreads, s.threads);
        } else if (option == "--temps") {
            good = parseCount(value, kMostCpuSeconds, s.limits.cpuSeconds);
        } else if (option == "--trace") {
            // Zero is let through here, unlike for the two other sizes: the usage text gives it
            // the meaning of no limit.
            good = parseSize(value, s.limits.traceBytes);
        } else if (option == "--taille") {
            good = parseSize(value, bytes) && bytes > 0;
            // Stored even when the check failed, which has no effect because the usage error below
            // ends the program.
            s.limits.fileBytes = bytes;
        } else if (option == "--memoire") {
            // The floor is 16777216 bytes: 16M is accepted, 15M is refused.
            good = parseSize(value, bytes) && bytes >= (1ULL << 24);
            s.limits.memoryBytes = bytes;
        }
        if (!good) console::usageError(kUsage, "valeur fausse pour " + option + " : " + value);
    }
    return s;
}

}  // namespace grade
