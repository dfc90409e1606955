// The table operations of the compiler core.
#include "compiler/compiler_state.h"

#include "compiler/module_file.h"
#include "compiler/operation_codes.h"
#include "compiler/semantic_errors.h"
#include "compiler/type_description.h"

namespace compiler {

namespace {

// Keeps the low eight bits: 255 stays 255, but 256 would become 0, which the object fields use for
// "none".
std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value); }

// Reads tabidf and validf in parallel, so both must grow together. The first match wins, and 0 can
// mean "not found" because objects are numbered from 1.
int findIn(const TableSet& tables, std::string_view name) {
    for (std::size_t i = 0; i < tables.tabidf.size(); ++i) {
        if (tables.tabidf[i] == name) return tables.validf[i];
    }
    return 0;
}

}  // namespace

// True selects the module being compiled, false the main module. Both table sets must be in
// memory, since the pointers are followed without a test.
const TableSet& CompilerState::tablesOf(bool bpt) const {
    return bpt ? *modules[current].tables : *modules[kMainModule].tables;
}

// The caller sets `current` to the new module first. The main module's set is the first and the
// first action's the second, both newly allocated. From the third on, the previous module's set is
// written to its file and reused: starting module 3 dumps module 2 and takes its set. The main
// module's tables therefore stay in memory for lookups from the actions.
void CompilerState::startModuleTables(int previous) {
    ++tableSetsStarted;
    if (previous != 0) mainModule = false;
    parameterList.clear();
    std::unique_ptr<TableSet>& slot = modules[current].tables;
    if (tableSetsStarted > 2 && previous != 0 && modules[previous].tables) {
        // The dump has to come before the move, which empties the previous record, and before the
        // clear below, which erases the contents.
        dumpModuleTables(previous);
        slot = std::move(modules[previous].tables);
    } else {
        slot = std::make_unique<TableSet>();
    }
    slot->clear();
}

// Both limits are tested before anything is added, so a failure leaves the tables in step. The new
// object stays blank until setObject fills it.
int CompilerState::declareIdentifier(const std::string& name) {
    TableSet& t = tables();
    if (t.toptabidf() >= kMaxIdentifiers) fail(kErrTabidfFull);
    if (t.pteurtabob() >= kMaxObjects) fail(kErrTabobFull);
    t.tabidf.push_back(name);
    t.tabob.emplace_back();
    t.validf.push_back(byte(t.pteurtabob()));
    return t.pteurtabob();
}

int CompilerState::findLocalIdentifier(std::string_view name) const {
    return findIn(tablesOf(true), name);
}

// A local name hides the same name in the main module. The flag in the result tells which table
// the number belongs to; within the main module the second search would only repeat the first.
ObjectRef CompilerState::findIdentifier(std::string_view name) const {
    if (int object = findIn(tablesOf(true), name); object != 0) return {byte(object), true};
    if (!mainModule) {
        if (int object = findIn(tablesOf(false), name); object != 0) return {byte(object), false};
    }
    return {0, true};
}

ObjectInfo CompilerState::objectInfo(ObjectRef ref) const {
    ObjectInfo info;
    const TableSet& t = tablesOf(ref.bpt);
    // Object 0 or a number past the table yields a default ObjectInfo instead of a failure, so
    // callers can pass on the result of a failed lookup.
    if (ref.pt == 0 || ref.pt > t.pteurtabob()) return info;
    const TabobEntry& e = t.object(ref.pt);
    info.statut = e.statut;
    info.description = std::string(t.description(e));
    info.type = e.type;
    info.nombre = e.nombre;
    info.adresse = e.adresse;
    return info;
}

void CompilerState::setObject(int object, char statut, std::string_view description, int address) {
    TableSet& t = tables();
    TabobEntry& e = t.object(object);
    e.statut = statut;
    placeDescription(t, e, description);
    e.adresse = byte(address);
}

int CompilerState::newObject(char statut, std::string_view description, int address) {
    TableSet& t = tables();
    if (t.pteurtabob() >= kMaxObjects) fail(kErrTabobFull);
    t.tabob.emplace_back();
    setObject(t.pteurtabob(), statut, description, address);
    return t.pteurtabob();
}

// Unlike newObject, it takes its own address from the running counter, and only after the limit
// test.
int CompilerState::newTemporary(char statut, std::string_view description) {
    TableSet& t = tables();
    if (t.pteurtabob() >= kMaxObjects) fail(kErrTabobFull);
    t.tabob.emplace_back();
    setObject(t.pteurtabob(), statut, description, newAddress(false, 0));
    return t.pteurtabob();
}

// Parameter k gets address k + 2, so k = 1 gives 3, and leaves the counter alone; everything else
// takes the next number.
int CompilerState::newAddress(bool isParameter, int k) {
    if (isParameter) return k + 2;
    return nextAddress++;
}

int CompilerState::openList(int value, bool flag) {
    TableSet& t = tables();
    if (t.pteurtabcomp() + 1 > kMaxLists) fail(kErrTabcompFull);
    t.tabcomp.push_back({ListCell{byte(value), flag}});
    return t.pteurtabcomp();
}

void CompilerState::appendToList(int list, int value, bool flag) {
    tables().list(list).push_back(ListCell{byte(value), flag});
}

// The lookup is given the number a new object would get, one past the current count: with 7
// objects it receives 8. No other object may be created between the lookup and newObject, or that
// number would be wrong. The constant's rank in its list serves as the object's address.
int CompilerState::constantObject(const std::string& text, char statut,
                                  std::string_view description) {
    const bool inStringList = description == kStringDescription || description == kModuleDescription;
    ConstantsList& list = inStringList ? constants.stringList : constants.shortList;
    const std::string key = inStringList ? text : text.substr(0, kShortConstantText);
    ConstantLookup found = lookUpConstant(list, key, statut == kModuleReference, current,
                                          tables().pteurtabob() + 1);
    if (found.object != 0) return found.object;
    return newObject(statut, description, found.rank);
}

void CompilerState::emitQuad(std::string_view cop, int pt1, int pt2, int pt3, bool bpt1,
                             bool bpt2, bool bpt3) {
    TableSet& t = tables();
    if (t.pteurquad() >= kMaxQuadruples) fail(kErrQuadruplesFull);
    Quadruple& q = t.quadruples.emplace_back();
    q.num = static_cast<std::int16_t>(statementLine);
    q.cop = std::string(cop.substr(0, kMaxCopLength));
    q.pt1 = byte(pt1);
    q.pt2 = byte(pt2);
    q.pt3 = byte(pt3);
    q.bpt1 = bpt1;
    q.bpt2 = bpt2;
    q.bpt3 = bpt3;
}

// Fills in a jump emitted before its destination was known. The destination is the next quadruple
// to be emitted, so call this just before emitting it. A plain branch keeps its target in pt1, the
// other jumps in pt3.
void CompilerState::patchTarget(int q) {
    const int target = nextQuad();
    Quadruple& quad = tables().quadruple(q);
    if (quad.cop == cop::kBranch) {
        quad.pt1 = byte(target);
    } else {
        quad.pt3 = byte(target);
    }
}

// Starts at 2 because record 1 is the main module; 0 means that no module has this name.
int CompilerState::findModule(std::string_view name) const {
    for (int k = 2; k <= moduleCount; ++k) {
        if (modules[k].name == name) return k;
    }
    return 0;
}

void CompilerState::dumpModuleTables(int n) const {
    const ModuleRecord& record = modules[n];
    if (!record.tables) return;
    writeModuleTableFile(moduleFileDirectory + moduleTableFileName(n), record.dataZoneLength,
                         *record.tables);
}

}  // namespace compiler
