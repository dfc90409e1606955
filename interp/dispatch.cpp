// The fetch and dispatch loop: one quadruple at a time, its header in the
// trace, then its operation.
//
// Long on purpose: the whole dispatch is one switch on the decoded
// operation, so that following a quadruple from its header to its effect
// is one look. The operators on integers, texts and references are told
// apart by operand 1's type when the module is decoded (valueClass).
#include "console/stop_request.h"
#include "interp/execution.h"
#include "interp/machines/machines.h"
#include "interp/run_stop.h"
#include "interp/run_watch.h"

namespace interp {

namespace {

void expressionOperation(Execution& x, const Instruction& in) {
    switch (in.valueClass) {
    case ValueClass::Integer: integerOperation(x, in); break;
    case ValueClass::Text: textComparison(x, in); break;
    case ValueClass::Reference: referenceComparison(x, in); break;
    }
}

void machineOperation(Execution& x, const Instruction& in) {
    switch (in.family) {
    case Family::Lists: machines::listOperation(x, in); break;
    case Family::Arrays: machines::arrayOperation(x, in); break;
    case Family::Structures: machines::structureOperation(x, in); break;
    case Family::Files: machines::fileOperation(x, in); break;
    case Family::Machines: machines::characterNumberOperation(x, in); break;
    case Family::Core: raiseUnknownOperation(in.cop);
    }
}

// The loop with the record's step heads, or without them: a run that is
// not recorded does not even ask.
template <bool kRecorded>
void runSteps(Execution& x) {
    RunRecorder* const recorder = x.recorder;
    for (;;) {
        if (console::attentionRaised()) [[unlikely]]
            serviceAttention(x);
        const ModuleCode& module = *x.code;
        if (x.counter > module.pteurquad()) return;
        const Instruction& in = module.code[static_cast<std::size_t>(x.counter - 1)];
        if constexpr (kRecorded) {
            // One comparison for both: most steps are neither the last
            // allowed nor one whose head the record takes the slow way.
            if (x.steps >= x.stepCheck) [[unlikely]] {
                if (x.steps == x.stepLimit) raiseStepLimit(x.line);
                recorder->beginStepSlowly(x.steps, in.stepHead, x.memory.currentZdd);
            } else {
                recorder->beginStep(in.stepHead, x.traceFile.cursor());
            }
        } else if (x.steps == x.stepLimit) [[unlikely]] {
            raiseStepLimit(x.line);
        }
        x.line = x.memory.runningLine = in.num;
        ++x.steps;
        x.trace.block(module.header(in));
        switch (in.op) {
        case Op::Branch: x.counter = in.pt1; continue;
        case Op::BranchIf: x.counter = branchCondition(x, in) ? in.pt2 : in.pt3; continue;
        case Op::Call: callModule(x, in); continue;
        case Op::Return: returnFromModule(x, in); continue;
        case Op::ForInit: forInit(x, in); break;
        case Op::Assign: assign(x, in); break;
        case Op::Add:
        case Op::Subtract:
        case Op::Multiply:
        case Op::Divide:
        case Op::Negate:
        case Op::Plus:
        case Op::Equal:
        case Op::Less:
        case Op::LessOrEqual:
        case Op::Greater:
        case Op::GreaterOrEqual:
        case Op::Different: expressionOperation(x, in); break;
        case Op::Concatenate: concatenate(x, in); break;
        case Op::And:
        case Op::Or:
        case Op::Not: logicOperation(x, in); break;
        case Op::RandomNumber:
        case Op::RandomString:
        case Op::StringLength:
        case Op::CharacterAt: predefinedFunction(x, in); break;
        case Op::Write: writeArguments(x, in); break;
        case Op::Read: readArguments(x, in); break;
        case Op::Proc: break;
        case Op::Unknown: raiseUnknownOperation(in.cop);
        default: machineOperation(x, in); break;
        }
        ++x.counter;
    }
}

}  // namespace

void runLoop(Execution& x) {
    if (x.recorder != nullptr)
        runSteps<true>(x);
    else
        runSteps<false>(x);
}

}  // namespace interp
