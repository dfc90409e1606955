// The modules' code as execution reaches them.
//
// The main module's tables and those of the module compiled last are in
// memory when execution starts; every other module's tables are in its
// module table file. A module is decoded the first time execution enters
// it (read from its file when the compiler did not leave it in memory) and
// kept: the tables never change during a run, so entering the module
// again finds the same code that reading the file again would give. Which
// module is "resident" is the interpreter's bookkeeping (and the trace's
// "Chargement" lines); this store only makes sure the code is there.
#pragma once

#include <array>
#include <memory>

#include "compiler/compiler_state.h"
#include "interp/module_code.h"

namespace interp {

class ModuleStore {
public:
    ModuleStore(const compiler::CompilerState& compiled, TypeShapes& shapes);

    // The code of module k, decoding it (and reading its file) the first
    // time. A file that is missing or malformed stops the run with
    // BadTables at `line`.
    const ModuleCode& load(int k, int line);
    const ModuleCode& main() { return load(compiler::kMainModule, 0); }

private:
    const compiler::CompilerState& compiled_;
    DecodeContext context_;
    std::array<std::unique_ptr<ModuleCode>, compiler::kMaxModules + 1> modules_;
};

}  // namespace interp
