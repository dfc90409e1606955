// Benchmark of the tracing parser: generates a Q program of 30,000 lines
// using every kind of declaration, instruction and expression, then times
// the parse with its trace written into fsynt.klq, with the trace sent to
// /dev/null, and with no trace file open at all (the output then drops every
// line), to tell the parse from the cost of the trace. Each is the best of a
// few runs, so a busy machine does not blur the figure.
//
// Runs in a fresh temporary directory (Fcompil.klq is written in the
// current one) with standard input closed to the terminal, so the pass
// window stays in memory.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/program.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/tracing_parser.h"

namespace {

constexpr int kTargetLines = 30000;
constexpr int kRuns = 5;

// The body lines cycle through these; each is a whole instruction.
constexpr const char* kBodyLines[] = {
    "  x := a + b * (c - d) / 2 - LONGCHAINE(ch);",
    "  SI x <= 10 : y := NON VRAI OU (a = b) SINON y := FAUX FSI;",
    "  TANTQUE i < n : i := i + 1 FINTANTQUE;",
    "  POUR i := 1, 100, 2 : s := s + ELEMENT(t[i, j + 1]) FPOUR;",
    "  ECRIRE('valeur : ', x, f(a, b + 1, 'c'));",
    "  LIRE(a, b, c);",
    "  AFF_ELEMENT(t[1, 2], CARACT(m, 3) + STRUCT(s, 1));",
    "  CREER_LISTE(l, [1, [2, 3], 4, 5]);",
    "  APPEL traite(x, y * 2);",
    "  LIRESEQ(f, b); AFF_STRUCT(s, 1, 'a'); OUVRIR(f, 'donnees.dat', 'L');",
};

void generate(const std::filesystem::path& path) {
    std::ofstream out(path);
    out << "SOIT a, b, c, d, i, j, n, s, x, y UN ENTIER;\n"
           "  t UN VECTEUR(10, 20) DE ENTIER; l UNE LISTE DE STRUCTURE(ENTIER, CHAINE);\n"
           "  f UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER b1;\n"
           "  traite UNE ACTION;\n"
           "DEBUT\n";
    int lines = 5;
    const int bodyKinds = static_cast<int>(std::size(kBodyLines));
    for (int k = 0; lines < kTargetLines - 5; ++k, ++lines) out << kBodyLines[k % bodyKinds] << '\n';
    out << "  x := 0\n"
           "FIN;\n"
           "ACTION traite(p, q)\n"
           "SOIT r UN ENTIER;\n"
           "DEBUT r := p + q FIN\n";
}

// One parse of `source`, the trace into `tracePath` (none when empty); the
// time in milliseconds, or a negative value when the parse stopped on an
// error.
double timeParse(const std::string& source, const std::string& tracePath) {
    lexer::PassFiles files;
    console::TextOutput trace;
    if (!files.source.open(source)) return -1;
    if (!tracePath.empty() && !trace.create(tracePath)) return -1;
    files.passListing = &trace;
    files.fcompil.create(lexer::kParserTitle);
    lexer::Scanner scanner(files);
    parser::TracingParser tracingParser(scanner, trace);
    auto start = std::chrono::steady_clock::now();
    try {
        tracingParser.readFirstToken();
        tracingParser.parseProgram();
    } catch (const console::ProgramStop&) {
        return -1;
    }
    files.closeAll();
    auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

double bestOf(const std::string& source, const std::string& tracePath) {
    double best = -1;
    for (int run = 0; run < kRuns; ++run) {
        const double ms = timeParse(source, tracePath);
        if (ms < 0) return -1;
        if (best < 0 || ms < best) best = ms;
    }
    return best;
}

}  // namespace

int main() {
    if (std::freopen("/dev/null", "r", stdin) == nullptr) return 1;
    std::string pattern = (std::filesystem::temp_directory_path() / "parse_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    const std::filesystem::path dir = pattern;
    std::filesystem::current_path(dir);
    generate(dir / "bench.Alg");

    const double withFile = bestOf("bench.Alg", "fsynt.klq");
    const auto traceBytes = std::filesystem::file_size(dir / "fsynt.klq");
    const double withNull = bestOf("bench.Alg", "/dev/null");
    const double withoutTrace = bestOf("bench.Alg", "");
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    if (withFile < 0 || withNull < 0 || withoutTrace < 0) {
        std::fprintf(stderr, "parse_bench: the generated program did not parse\n");
        return 1;
    }
    std::printf("%d lines, best of %d runs:\n"
                "  parse, trace into fsynt.klq (%.1f MB)  %7.1f ms\n"
                "  parse, trace into /dev/null           %7.1f ms\n"
                "  parse without a trace                 %7.1f ms\n",
                kTargetLines, kRuns, static_cast<double>(traceBytes) / 1e6, withFile, withNull,
                withoutTrace);
    return 0;
}
