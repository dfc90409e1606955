// APPEL and the return of an action or function.
//
// A call stacks a new zdd for the callee, links it to the caller (word 0:
// the caller's zdd; word 1: the caller's number; word 2: the return
// index, both in integer cells) and passes each parameter by sharing: the
// callee's parameter word gets the very reference the caller's word holds.
// The return copies the parameter words back into the caller's words, so
// a cell the callee created for a parameter (or a function's result)
// becomes the caller's. Every step is told in the trace, in the order the
// students read it.
#include "compiler/type_description.h"
#include "interp/execution.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

constexpr int kFirstParameterWord = compiler::kFirstDataWord;

Address wordOf(Address zdd, int word) { return zdd + static_cast<Address>(word) * kWordSize; }

// The actual arguments of a call, from the caller's list.
const std::vector<Operand>& actualArguments(const Execution& x, const Instruction& in) {
    static const std::vector<Operand> none;
    if (in.pt3 == 0) return none;
    return x.code->lists[in.pt2 - 1u];  // checked when the module was decoded
}

void checkTypes(const std::vector<Operand>& actuals, const ModuleCode& callee, int count, int line) {
    if (callee.lists.empty()) raiseRuntimeError(kErrTypeMismatch, line);
    const std::vector<Operand>& formals = callee.lists.front();
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(actuals.size()) || i >= static_cast<int>(formals.size()))
            raiseRuntimeError(kErrTypeMismatch, line);
        const TypeShape* actual = actuals[static_cast<std::size_t>(i)].type;
        const TypeShape* formal = formals[static_cast<std::size_t>(i)].type;
        // Shapes are interned: equal descriptions are the same shape.
        if (actual != formal && !compiler::compatible(actual->text, formal->text))
            raiseRuntimeError(kErrTypeMismatch, line);
    }
}

// An integer cell of the link words: generated, filled and linked.
void linkInteger(Execution& x, Address word, std::int16_t value, std::string_view role, int line) {
    const Address cell = x.memory.newIntegerCell(value, line);
    x.heap.setWord(word, cell);
    x.trace.number(text::kLinkInteger, cell);
    x.trace.number(text::kContent, value);
    x.trace.zoneLink(word, cell, role);
}

}  // namespace

void callModule(Execution& x, const Instruction& in) {
    const int line = in.num;
    const int k = in.callee;
    if (k == 0) raiseRuntimeError(kErrNoSuchModule, line);
    const std::vector<Operand>& actuals = actualArguments(x, in);
    const int p = in.pt3;
    const Address callerZdd = x.memory.currentZdd;

    // The callee's tables.
    if (k != x.currentModule && k != x.residentModule) {
        x.trace.line(text::kLoadCallee);
        x.residentModule = k;
    }
    const ModuleCode& callee = x.modules.load(k, line);

    if (callee.parameterCount != p) raiseRuntimeError(kErrParameterCount, line);
    x.trace.line(text::kCountChecked);
    if (p > 0) {
        x.trace.line(text::kTypesChecked);
        checkTypes(actuals, callee, p, line);
    }
    if (callee.dataZoneLength < p + kFirstParameterWord - 1) raiseBadTables("Proc", line);

    // The zdd, then its link words.
    const int n = callee.dataZoneLength;
    const Address zdd = x.memory.allocate((static_cast<std::size_t>(n) + 1) * kWordSize, line);
    x.trace.number(text::kCalleeZone, n * static_cast<long>(kWordSize));
    x.trace.number(text::kCalleeZoneAddress, zdd);
    x.trace.line(text::kPushed);
    x.trace.line(text::kLinks);
    x.heap.setWord(zdd, callerZdd);
    x.trace.zoneLink(zdd, callerZdd, text::kWord0);
    linkInteger(x, wordOf(zdd, 1), static_cast<std::int16_t>(x.currentModule), text::kWord1, line);
    linkInteger(x, wordOf(zdd, 2), static_cast<std::int16_t>(x.counter + 1), text::kWord2, line);

    if (p > 0) {
        x.trace.line(text::kParameters);
        for (int i = 1; i <= p; ++i) {
            const Operand& actual = actuals[static_cast<std::size_t>(i - 1)];
            const Address source = actual.isVariable()
                ? wordOf(actual.zone == Zone::Main ? x.memory.mainZdd : callerZdd, actual.word)
                : kNil;
            const Address target = wordOf(zdd, i + kFirstParameterWord - 1);
            x.heap.setWord(target, source == kNil ? kNil : x.heap.word(source));
            x.trace.numbered(text::kWord, i + kFirstParameterWord - 1, text::kParameter, i);
            x.trace.zoneLink(target, source);
        }
    }

    x.sommet = zdd;
    x.trace.line(text::kTopAfterCall);
    x.trace.pair(x.sommet, zdd);
    x.trace.line(text::kHandOver);
    x.memory.enter(zdd);
    x.currentModule = k;
    x.code = &callee;
    x.counter = 1;
}

void returnFromModule(Execution& x, const Instruction& in) {
    const int line = in.num;
    const Address zdd = x.memory.currentZdd;
    if (x.currentModule == compiler::kMainModule || zdd == x.memory.mainZdd) {
        x.counter = x.code->pteurquad() + 1;  // nothing to return to: the run ends
        return;
    }
    const Address returnCell = x.heap.word(wordOf(zdd, 2));
    const Address callerCell = x.heap.word(wordOf(zdd, 1));
    if (returnCell == kNil || callerCell == kNil) throw MemoryFault{};
    const int returnIndex = x.heap.integer(returnCell);
    const int caller = x.heap.integer(callerCell);
    x.heap.release(returnCell);
    x.heap.release(callerCell);
    if (caller < 1 || caller > x.compiled.moduleCount) throw MemoryFault{};
    const ModuleCode& returning = *x.code;
    const int p = returning.parameterCount;

    const Address top = x.heap.word(zdd);
    x.trace.line(text::kPopped);
    x.trace.line(text::kZoneReleased);
    x.trace.line(text::kObjectsReleased);
    x.trace.line(text::kTopAfterReturn);
    x.trace.pair(top, zdd);
    x.sommet = top;
    x.memory.enter(top);
    x.memory.releaseZone(zdd, returning);

    if (caller != compiler::kMainModule && caller != returning.number) {
        x.residentModule = caller;
        x.modules.load(caller, line);
        x.trace.line(text::kLoadCaller);
    }
    const ModuleCode& back = x.modules.load(caller, line);
    if (returnIndex < 2 || returnIndex > back.pteurquad() + 1) throw MemoryFault{};
    x.currentModule = caller;
    x.code = &back;

    // The parameters go back into the caller's words.
    const Instruction& call = back.code[static_cast<std::size_t>(returnIndex - 2)];
    if (p > 0 && call.op == Op::Call && call.pt2 >= 1 && call.pt2 <= back.lists.size()) {
        const std::vector<Operand>& actuals = back.lists[call.pt2 - 1u];
        for (int i = 0; i < p && i < static_cast<int>(actuals.size()); ++i) {
            if (!actuals[static_cast<std::size_t>(i)].isVariable()) continue;
            x.memory.storeWord(actuals[static_cast<std::size_t>(i)],
                               x.heap.word(wordOf(zdd, kFirstParameterWord + i)));
        }
    }
    x.heap.release(zdd);
    x.counter = returnIndex;
}

}  // namespace interp
