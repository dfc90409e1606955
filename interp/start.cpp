// The start of execution (cells for the constants, the main zdd) and its
// normal end (the main zdd released, the module table files deleted).
#include <cstdio>

#include "compiler/module_file.h"
#include "interp/execution.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

// A constant's cell; shortage is error 11 at line 0.
Address constantCell(Execution& x, std::size_t bytes) {
    // A zone or cell that does not fit comes back as kNil, so the address is tested before
    // anything is stored through it; the callers can use the result without a test of their own.
    const Address cell = x.heap.allocate(bytes);
    if (cell == kNil) raiseRuntimeError(kErrMemoryShortage, 0);
    return cell;
}

void createConstantCells(Execution& x) {
    x.trace.line(text::kConstantCells);
    for (compiler::ConstantNode& node : x.compiled.constants.shortList) {
        // The NIL constant takes no cell and no trace line, and its node.cell is left as it was.
        if (node.text == kNilConstant) continue;
        const Address cell = constantCell(x, kIntegerCell);
        // Booleans share the integer cells: the text of TRUE is stored as 1, that of FALSE as 0,
        // and any other text goes through integerOfText.
        const std::int16_t value = node.text == kTrueConstant ? 1 : node.text == kFalseConstant ? 0 : integerOfText(node.text);
        x.heap.setInteger(cell, value);
        node.cell = cell;
        x.trace.value(cell, value);
    }
    for (compiler::ConstantNode& node : x.compiled.constants.stringList) {
        const Address cell = constantCell(x, kStringCell);
        x.memory.setCellText(cell, node.text, 'S');
        node.cell = cell;
        // The trace shows the text read back from the cell, not node.text, so the line gives what
        // memory holds.
        x.trace.textValue(cell, x.memory.cellText(cell, 'S'));
    }
}

void allocateMainZone(Execution& x) {
    const int n = x.compiled.modules[compiler::kMainModule].dataZoneLength;
    // The zone has words 0 to n, hence one more than dataZoneLength: with n = 3, four words are
    // allocated and four lines traced below, while the traced size counts three words.
    const Address zdd = x.heap.allocate((static_cast<std::size_t>(n) + 1) * kWordSize);
    if (zdd == kNil) raiseRuntimeError(kErrMemoryShortage, 1);
    x.trace.empty();
    x.trace.line(text::kMainZone);
    x.trace.number(text::kMainZoneSize, n * static_cast<long>(kWordSize));
    x.trace.number(text::kMainZoneAddress, zdd);
    for (int i = 0; i <= n; ++i) x.trace.pair(zdd + static_cast<Address>(i) * kWordSize, kNil);
    // No call is active yet, so the main zone is at once the current zone and the top of the
    // stack.
    x.memory.mainZdd = x.memory.currentZdd = x.sommet = zdd;
}

}  // namespace

void startExecution(Execution& x) {
    createConstantCells(x);
    allocateMainZone(x);
    // Decoded after the constants have their cells, which operands refer to.
    x.code = &x.modules.main();
    x.currentModule = compiler::kMainModule;
    // A resident of 0 means that none was named, and the main module takes its place.
    x.residentModule = x.compiled.resident == 0 ? compiler::kMainModule : x.compiled.resident;
    x.counter = 1;
}

void endExecution(Execution& x) {
    x.memory.releaseZone(x.memory.mainZdd, x.modules.main());
    x.results.close();
    x.traceFile.close();
    // Numbers start at 2, so a program of one module deletes nothing. The result of remove is
    // ignored: a file that is already gone does not disturb the end of the run.
    for (int k = 2; k <= x.compiled.moduleCount; ++k) {
        const std::string path = x.compiled.moduleFileDirectory + compiler::moduleTableFileName(k);
        std::remove(path.c_str());
    }
}

}  // namespace interp
