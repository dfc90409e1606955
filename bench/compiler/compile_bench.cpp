// Benchmark of the compiler core: generates the largest program the limits
// allow, a main module and 29 actions of 150 quadruples each, and times
// whole compilations of it: scanning, parsing, the tables, the fsem.klq
// listing of all 30 modules and the 29 module table files. The target is
// under 20 ms per compilation.
//
// Runs in a fresh temporary directory (the work files are written in the
// current one) with standard input closed to the terminal, so the pass
// window stays in memory.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/limits.h"
#include "compiler/semantic_errors.h"
#include "console/program.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"

namespace {

constexpr int kRuns = 20;
constexpr int kActions = compiler::kMaxModules - 1;

// A body of `assignments` statements, each one "Aff" quadruple.
void body(std::ofstream& out, int assignments) {
    out << "DEBUT\n";
    for (int i = 0; i < assignments; ++i) out << "  x := " << i % 100 << (i + 1 < assignments ? ";\n" : "\n");
    out << "FIN\n";
}

void generate(const std::filesystem::path& path) {
    std::ofstream out(path);
    out << "SOIT x : ENTIER;\n";
    for (int k = 2; k <= kActions + 1; ++k) out << "  m" << k << " : ACTION;\n";
    body(out, compiler::kMaxQuadruples);
    for (int k = 2; k <= kActions + 1; ++k) {
        out << "ACTION m" << k << ";\nSOIT x : ENTIER;\n";
        body(out, compiler::kMaxQuadruples - 2);  // with "Proc" and "Ret"
    }
}

// One compilation; its time in milliseconds, or a negative value when it
// stopped on an error.
double timeCompilation(const std::string& source, int& quadruples) {
    lexer::PassFiles files;
    console::TextOutput listing;
    if (!files.source.open(source) || !listing.create(compiler::kListingFile)) return -1;
    files.passListing = &listing;
    files.fcompil.create(lexer::kCompilerTitle);
    lexer::Scanner scanner(files);
    compiler::CompilerState state;
    auto start = std::chrono::steady_clock::now();
    try {
        compiler::compileSource(scanner, state, &listing);
        files.closeAll();
    } catch (const console::ProgramStop&) {
        return -1;
    } catch (const compiler::SemanticFault&) {
        return -1;
    }
    auto stop = std::chrono::steady_clock::now();
    quadruples = 0;
    for (int k = 1; k <= state.moduleCount; ++k) {
        if (state.modules[k].tables) quadruples = std::max(quadruples, state.modules[k].tables->pteurquad());
    }
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

}  // namespace

int main() {
    if (std::freopen("/dev/null", "r", stdin) == nullptr) return 1;
    std::string pattern = (std::filesystem::temp_directory_path() / "compile_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    const std::filesystem::path dir = pattern;
    std::filesystem::current_path(dir);
    generate(dir / "bench.Alg");

    std::vector<double> times;
    int quadruples = 0;
    for (int run = 0; run < kRuns; ++run) times.push_back(timeCompilation("bench.Alg", quadruples));
    const auto listingBytes = std::filesystem::file_size(dir / compiler::kListingFile);
    const bool moduleFiles = std::filesystem::exists(dir / "$$$30.Tmp");
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    if (std::any_of(times.begin(), times.end(), [](double t) { return t < 0; }) || !moduleFiles ||
        quadruples != compiler::kMaxQuadruples) {
        std::fprintf(stderr, "compile_bench: the generated program did not compile as planned\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("%d modules of %d quadruples: compilation %.2f ms (best), %.2f ms (median) "
                "of %d runs; fsem.klq %.1f kB; target under 20 ms\n",
                kActions + 1, quadruples, times.front(), times[times.size() / 2], kRuns,
                static_cast<double>(listingBytes) / 1e3);
    return 0;
}
