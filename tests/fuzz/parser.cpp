// Fuzz target: the tracing parser, driven as the syntax pass drives it.
//
// The input is a source file. The parse runs on the large stack the pass
// gives it and ends at the end of the program or at the first lexical,
// syntax or nesting error, always through the result routine.
#include <cstdint>

#include "fuzz_support.h"
#include "syntax_pass.h"

namespace {

constexpr const char* kSource = "prog.Alg";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshRun(kSource, data, size);
    fuzz::runPass([] { fuzz::syntaxPass(kSource); });
    fuzz::checkWorkFiles({kSource, "Fcompil.klq", "fsynt.klq", "Erreur.klq"});
    return 0;
}
