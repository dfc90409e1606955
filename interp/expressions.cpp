// The operations that compute expressions and assign them.
//
// Every result goes into operand 3's cell, generated on first use
// ("Génération d'un entier"), then linked into its word ("Zdd.@" line):
// a temporary keeps its cell from one evaluation to the next, so a loop
// generates its cells once and then only changes values (the word, that
// holds its cell already, is left as it is).
#include <algorithm>

#include "interp/execution.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

// An integer result: the cell, "cell : value" when shown, the link.
void storeIntegerResult(Execution& x, const Operand& target, long value, bool showValue) {
    Memory& m = x.memory;
    const Address word = m.wordAddress(target);
    const Address held = x.heap.word(word);
    const std::int16_t v = wrap16(value);
    const Address cell = m.integerResultCell(held, v);
    if (showValue) x.trace.value(cell, v);
    if (cell != held) x.heap.setWord(word, cell);
    x.trace.link(word, cell);
}

// A text result, likewise.
void storeTextResult(Execution& x, const Operand& target, std::string_view text, bool showValue) {
    Memory& m = x.memory;
    const Address word = m.wordAddress(target);
    const Address held = x.heap.word(word);
    const Address cell = m.ensureStringCell(held);
    m.setCellText(cell, text, target.letter);
    if (showValue) x.trace.textValue(cell, m.cellText(cell, target.letter));
    if (cell != held) x.heap.setWord(word, cell);
    x.trace.link(word, cell);
}

// Where an assignment stores: a character or string target keeps its own
// kind (a character variable holds one character, a string variable is
// never cut to one); other values are stored as the source's type.
const TypeShape& storedType(const Operand& target, const Operand& source) {
    return target.type->isScalar() ? *target.type : *source.type;
}

void requireValue(const Execution& x, const Operand& source, int line) {
    if (!source.isVariable()) raiseRuntimeError(kErrUnsetValue, line);
    if (x.memory.objectContent(source) == kNil) raiseRuntimeError(kErrUnsetValue, line);
}

// The logical value of an operand of ET, OU, Non: a constant counts 1 for
// VRAI and 0 otherwise.
long logicalValue(const Execution& x, const Operand& o, int line) {
    if (o.isConstant()) return *o.constantText == kTrueConstant ? 1 : 0;
    return x.memory.integerValue(o, line);
}

}  // namespace

std::int16_t wrap16(long value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFFu));
}

void forInit(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    if (in.c.isConstant()) {
        m.storeInteger(m.wordAddress(in.a), in.c.constantValue);
        return;
    }
    requireValue(x, in.c, in.num);
    m.assignValue(m.wordAddress(in.a), m.objectContent(in.c), storedType(in.a, in.c), in.c.letter, in.num);
}

void assign(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    const Operand& target = in.a;
    const Operand& source = in.c;
    if (source.isConstant()) {
        switch (source.letter) {
        case 'W': m.storeWord(target, kNil); break;
        case 'S': m.storeText(m.wordAddress(target), *source.constantText, target.letter == 'C' ? 'C' : 'S'); break;
        default: m.storeInteger(m.wordAddress(target), source.constantValue); break;
        }
        return;
    }
    if (!source.isVariable()) raiseRuntimeError(kErrUnsetValue, in.num);
    // Values are copied and must exist; references (lists, files,
    // machines) are copied as they are, NIL included.
    m.assignValue(m.wordAddress(target), m.objectContent(source), storedType(target, source), source.letter, in.num);
}

bool branchCondition(Execution& x, const Instruction& in) { return x.memory.integerValue(in.a, in.num) == 1; }

void integerOperation(Execution& x, const Instruction& in) {
    const long a = x.memory.integerValue(in.a, in.num);
    const bool unary = in.op == Op::Negate || in.op == Op::Plus;
    const long b = unary ? 0 : x.memory.integerValue(in.b, in.num);
    long r = 0;
    switch (in.op) {
    case Op::Add: r = a + b; break;
    case Op::Subtract: r = a - b; break;
    case Op::Multiply: r = a * b; break;
    case Op::Divide:
        if (b == 0) raiseRuntimeError(kErrDivisionByZero, in.num);
        r = a / b;
        break;
    case Op::Negate: r = -a; break;
    case Op::Plus: r = a; break;
    case Op::Equal: r = a == b; break;
    case Op::Less: r = a < b; break;
    case Op::LessOrEqual: r = a <= b; break;
    case Op::Greater: r = a > b; break;
    case Op::GreaterOrEqual: r = a >= b; break;
    case Op::Different: r = a != b; break;
    default: break;
    }
    storeIntegerResult(x, in.c, r, true);
}

void textComparison(Execution& x, const Instruction& in) {
    const std::string_view s1 = x.memory.textValue(in.a, in.num);
    if (in.op == Op::Negate || in.op == Op::Plus) {
        // A sign before a text leaves it as it is (the compiler lets it
        // through; the old run wrote a number into the text's cell).
        char copy[kMaxString];
        const std::size_t length = std::min<std::size_t>(s1.size(), kMaxString);
        std::copy_n(s1.data(), length, copy);
        storeTextResult(x, in.c, std::string_view(copy, length), true);
        return;
    }
    const std::string_view s2 = x.memory.textValue(in.b, in.num);
    const int order = s1.compare(s2);  // byte order, a proper prefix first
    long r = 0;
    switch (in.op) {
    case Op::Equal: r = order == 0; break;
    case Op::Less: r = order < 0; break;
    case Op::LessOrEqual: r = order <= 0; break;
    case Op::Greater: r = order > 0; break;
    case Op::GreaterOrEqual: r = order >= 0; break;
    case Op::Different: r = order != 0; break;
    default: break;
    }
    storeIntegerResult(x, in.c, r, true);
}

void referenceComparison(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    const Address r1 = m.referenceValue(in.a);
    const Address r2 = m.referenceValue(in.b);
    const Address word = m.wordAddress(in.c);
    const Address held = x.heap.word(word);
    const Address cell = m.ensureIntegerCell(held);
    if (in.op == Op::Equal) x.heap.setInteger(cell, r1 == r2);
    if (in.op == Op::Different) x.heap.setInteger(cell, r1 != r2);
    x.trace.value(cell, x.heap.integer(cell));
    if (cell != held) x.heap.setWord(word, cell);
    x.trace.link(word, cell);
}

void concatenate(Execution& x, const Instruction& in) {
    char joined[kMaxString];
    const std::string_view s1 = x.memory.textValue(in.a, in.num);
    std::size_t length = std::min<std::size_t>(s1.size(), kMaxString);
    std::copy_n(s1.data(), length, joined);
    const std::string_view s2 = x.memory.textValue(in.b, in.num);
    const std::size_t more = std::min<std::size_t>(s2.size(), kMaxString - length);
    std::copy_n(s2.data(), more, joined + length);
    length += more;
    storeTextResult(x, in.c, std::string_view(joined, length), true);
}

void logicOperation(Execution& x, const Instruction& in) {
    const long a = logicalValue(x, in.a, in.num);
    long r = 0;
    if (in.op == Op::Not) {
        r = a == 0;
    } else {
        const long b = logicalValue(x, in.b, in.num);
        r = in.op == Op::And ? a * b : std::min(a + b, 1L);
    }
    storeIntegerResult(x, in.c, r, true);
}

void predefinedFunction(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    switch (in.op) {
    case Op::RandomNumber: {
        const int n = m.integerValue(in.a, in.num);
        storeIntegerResult(x, in.c, n <= 0 ? 0 : x.random.below(n), false);
        break;
    }
    case Op::RandomString: {
        const int n = m.integerValue(in.a, in.num);
        char letters[kMaxString];
        int length = 0;
        for (int i = 0; i < n && length < kMaxString; ++i) {
            const bool upper = x.random.below(2) == 1;
            letters[length++] = static_cast<char>((upper ? 'A' : 'a') + x.random.below(26));
        }
        storeTextResult(x, in.c, std::string_view(letters, static_cast<std::size_t>(length)), false);
        break;
    }
    case Op::StringLength:
        storeIntegerResult(x, in.c, static_cast<long>(m.textValue(in.a, in.num).size()), false);
        break;
    case Op::CharacterAt: {
        const std::string_view s = m.textValue(in.a, in.num);
        const int i = m.integerValue(in.b, in.num);
        if (i < 1 || static_cast<int>(s.size()) < i) raiseRuntimeError(kErrStringIndex, in.num);
        const char c = s[static_cast<std::size_t>(i - 1)];
        storeTextResult(x, in.c, std::string_view(&c, 1), false);
        break;
    }
    default: break;
    }
}

}  // namespace interp
