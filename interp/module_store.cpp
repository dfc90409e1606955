// Loading a module's code from memory or from its module table file.
#include "interp/module_store.h"

#include "compiler/module_file.h"
#include "console/encoding.h"
#include "interp/run_stop.h"

namespace interp {

// Gives out each module's decoded code from a slot per module number, filled on the first request
// and reused after that. Tables still held by the compiled state are decoded in place, others are
// read from the module's table file, and a failure on either route goes to raiseBadTables.
ModuleStore::ModuleStore(const compiler::CompilerState& compiled, TypeShapes& shapes)
    : compiled_(compiled), context_{&compiled, &shapes} {}

const ModuleCode& ModuleStore::load(int k, int line) {
    if (k < 1 || k > compiler::kMaxModules) raiseBadTables(console::toInternal("module inconnu"), line);
    if (modules_[k]) return *modules_[k];
    const compiler::ModuleRecord& record = compiled_.modules[k];
    const std::string fileName = compiler::moduleTableFileName(k);
    try {
        if (record.tables) {
            modules_[k] = decodeModule(k, record.dataZoneLength, *record.tables, context_);
        } else {
            auto tables = std::make_unique<compiler::TableSet>();
            std::uint8_t length = 0;
            std::string error;
            if (!compiler::readModuleTableFile(compiled_.moduleFileDirectory + fileName, length, *tables, error))
                throw DecodeFault{console::toInternal(error)};
            modules_[k] = decodeModule(k, length, *tables, context_);
            // The decoded code keeps pointing at these tables, so it takes ownership of them.
            // Moving the unique_ptr leaves the tables at the same address.
            modules_[k]->ownTables = std::move(tables);
        }
    } catch (const DecodeFault& fault) {
        raiseBadTables(fileName + " (" + fault.reason + ")", line);
    }
    return *modules_[k];
}

}  // namespace interp
