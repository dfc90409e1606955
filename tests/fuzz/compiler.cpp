// Fuzz target: the compiler core, driven as kelcheck drives it.
//
// The input is a source file. Compilation ends at the first error, through
// the error routines, or succeeds; then what it leaves for the interpreter
// must be readable back: every module table file it wrote parses with the
// interpreter's reader, and the tables still in memory survive a trip
// through the file format unchanged.
#include <cstdint>

#include "compiler/compile_driver.h"
#include "compiler/module_file.h"
#include "fuzz_support.h"

namespace {

constexpr const char* kSource = "prog.Alg";

void checkRoundTrip(int module, const compiler::ModuleRecord& record) {
    const std::string text = compiler::formatModuleTables(record.dataZoneLength, *record.tables);
    std::uint8_t length = 0;
    compiler::TableSet back;
    std::string error;
    if (!compiler::parseModuleTables(text, length, back, error))
        fuzz::fault("the tables of module " + std::to_string(module) + " do not read back: " + error);
    if (length != record.dataZoneLength || !(back == *record.tables))
        fuzz::fault("the tables of module " + std::to_string(module) + " change through their file");
}

void checkModuleFile(int module, const compiler::ModuleRecord& record) {
    std::uint8_t length = 0;
    compiler::TableSet tables;
    std::string error;
    const std::string path = compiler::moduleTableFileName(module);
    if (!compiler::readModuleTableFile(path, length, tables, error))
        fuzz::fault(path + " does not read back: " + error);
    if (length != record.dataZoneLength) fuzz::fault(path + " has another data-zone length");
}

void checkCompiled(const compiler::CompilerState& state) {
    for (int k = 1; k <= state.moduleCount; ++k) {
        const compiler::ModuleRecord& record = state.modules[static_cast<std::size_t>(k)];
        if (record.tables) checkRoundTrip(k, record);
        else checkModuleFile(k, record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshRun(kSource, data, size);
    compiler::CompilerState state;
    bool errorFlag = true;
    fuzz::runPass([&] { compiler::compileProgram(kSource, errorFlag, state); });
    if (!errorFlag) checkCompiled(state);
    fuzz::checkWorkFiles({kSource, "Fcompil.klq", "fsem.klq", "Erreur.klq", "$$$*"});
    return 0;
}
