// The state of one compilation and the operations that fill the tables.
//
// Everything the parser learns goes through these operations, which enforce
// the table limits (each a numbered semantic error, thrown as
// SemanticFault) and the rules that the listing makes visible: the
// find-or-append placing of descriptions, one object per constant and
// module, the data-zone words handed out in order. The state outlives the
// compilation: the interpreter executes from its module table and
// constants lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/constants.h"
#include "compiler/tables.h"
#include "compiler/type_description.h"

namespace compiler {

constexpr int kMainModule = 1;

// What objectInfo tells about an operand.
struct ObjectInfo {
    char statut = ' ';
    std::string description;
    int type = 0;
    int nombre = 0;
    int adresse = 0;
    bool isNil() const { return statut == kConstant && description == kNilDescription; }
};

struct CompilerState {
    ModuleTable modules;
    ConstantsLists constants;
    int current = kMainModule;   // module being compiled
    int moduleCount = 1;         // modules announced plus the main module
    int tableSetsStarted = 0;
    bool mainModule = true;      // the main module is being compiled
    int nextAddress = kFirstDataWord;
    int resident = 0;            // the module whose tables share memory with the main one
    std::vector<std::string> parameterList;  // formal parameters of the module being defined
    int statementLine = 0;       // NUM of the quadruples being generated
    std::string moduleFileDirectory;  // where module table files go ("" = current directory)

    TableSet& tables() { return *modules[current].tables; }
    TableSet& mainTables() { return *modules[kMainModule].tables; }
    const TableSet& tablesOf(bool bpt) const;

    // Prepares the table set of the module being compiled; `previous` is
    // the module compiled before it (0 at the start). From the third set
    // on, the tables of `previous` are written to its module table file and
    // handed over.
    void startModuleTables(int previous);

    int declareIdentifier(const std::string& name);
    int findLocalIdentifier(std::string_view name) const;
    ObjectRef findIdentifier(std::string_view name) const;  // pt 0 when not visible
    ObjectInfo objectInfo(ObjectRef ref) const;

    void setObject(int object, char statut, std::string_view description, int address);
    int newObject(char statut, std::string_view description, int address);
    int newTemporary(char statut, std::string_view description);
    int newAddress(bool isParameter, int k);

    // Opens a new TABCOMP list with (value, flag) and returns its number.
    int openList(int value, bool flag);
    void appendToList(int list, int value, bool flag);

    // The object standing for a constant in the module being compiled:
    // 'C' with "E", "B", "W" (short list) or "S" (string list), 'Z' with "Z"
    // for a called module's name (string list).
    int constantObject(const std::string& text, char statut, std::string_view description);

    void emitQuad(std::string_view cop, int pt1, int pt2, int pt3, bool bpt1, bool bpt2,
                  bool bpt3);
    int nextQuad() { return tables().pteurquad() + 1; }
    // Sets the open target of branch q ("Br": PT1, "B": PT3) to nextQuad().
    void patchTarget(int q);

    // Finds an announced module (records 2..moduleCount); 0 when none.
    int findModule(std::string_view name) const;
    // Writes the module table file of module n.
    void dumpModuleTables(int n) const;
};

}  // namespace compiler
