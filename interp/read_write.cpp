// ECRIRE into Resultats.klq and LIRE from the keyboard.
//
// ECRIRE writes a constant as its text and one blank, and a variable's
// value followed by two blanks ("Néant" for one never set), an array
// element by element and a structure field by field, whatever their size;
// one line per ECRIRE. LIRE prompts in the execution window, reads one
// line per value and announces each stored value in the trace; a wrong
// answer stops the run ("Erreur dans une lecture").
#include <array>
#include <charconv>

#include "console/encoding.h"
#include "console/stop_request.h"
#include "interp/execution.h"
#include "interp/keyboard_line.h"
#include "interp/run_stop.h"
#include "interp/run_watch.h"

namespace interp {

namespace {

// The values ECRIRE shows.
constexpr std::string_view kNothing = "Néant";
constexpr std::string_view kTrueText = "Vrai";
constexpr std::string_view kFalseText = "Faux";
constexpr std::string_view kAfterValue = "  ";

// The screen texts of LIRE.
constexpr std::string_view kReadScalar = "Lecture d'un scalaire : ";
constexpr std::string_view kReadArray = "Lecture d'un tableau : ";
constexpr std::string_view kReadStructure = "Lecture d'une structure  : ";

struct Prompt {
    char letter;
    std::string_view text;
};
// These are the letters readable() accepts. promptFor searches them in turn, so their order is
// free, and a letter with no entry gets an empty prompt, not an error.
constexpr std::array<Prompt, 4> kPrompts = {{
    {'E', "Donner un entier ? "},
    {'S', "Donner une chaine de caractères ? "},
    {'B', "Donner une constante booléenne (Vrai]/Faux) ? "},
    {'C', "Donner un caractère ? "},
}};

// The answers LIRE takes for a boolean, once in upper case.
struct BooleanAnswer {
    std::string_view text;
    std::int16_t value;
};
// parseBoolean puts the answer in upper case before comparing, so an entry with a lower-case
// letter would never match.
constexpr std::array<BooleanAnswer, 4> kBooleanAnswers = {{{"VRAI", 1}, {"V", 1}, {"FAUX", 0}, {"F", 0}}};

bool readable(char letter) { return letter == 'E' || letter == 'B' || letter == 'C' || letter == 'S'; }

// The index counts words, not bytes, and is not checked against the block: callers keep it below
// the element count or the number of fields.
Address wordOf(Address block, long index) { return block + static_cast<Address>(index) * kWordSize; }

// --- ECRIRE -----------------------------------------------------------------

void writeValue(Execution& x, char letter, Address cell) {
    // The cell is the address where the value is held, not the value itself. A letter that is not
    // readable writes nothing at all, not even the two blanks.
    ResultsFile& out = x.results;
    if (!readable(letter)) return;
    // This test comes before those on the letter because each of their branches reads the heap at
    // the cell.
    if (cell == kNil) {
        out.raw(kNothing);
    } else if (letter == 'E') {
        out.number(x.heap.integer(cell));
    } else if (letter == 'B') {
        // LIRE stores 1 or 0, but any value other than zero shows as true.
        out.raw(x.heap.integer(cell) != 0 ? kTrueText : kFalseText);
    } else {
        out.text(x.memory.cellText(cell, letter));
    }
    out.raw(kAfterValue);
}

// The descriptor must not be NIL, since both the count and the block are read through it;
// writeStructure and writeArray test it first. Each word of the block holds the address of an
// element's cell, NIL for an element never set.
void writeVectorElements(Execution& x, Address descriptor, char letter) {
    const long count = x.memory.elementCount(descriptor);
    const Address block = x.memory.elementBlock(descriptor);
    for (long k = 0; k < count; ++k) writeValue(x, letter, x.heap.word(wordOf(block, k)));
}

void writeStructure(Execution& x, const TypeShape& type, Address block) {
    for (std::size_t j = 0; j < type.fields.size(); ++j) {
        const FieldShape& field = type.fields[j];
        // A NIL block makes every field NIL without reading the heap, so a structure never set
        // still writes its full row of "Néant".
        const Address held = block == kNil ? kNil : x.heap.word(wordOf(block, static_cast<long>(j)));
        if (!field.isVector()) {
            writeValue(x, field.letter, held);
        } else if (held != kNil) {
            writeVectorElements(x, held, field.element);
        } else {
            // With no descriptor to give a count, the declared size serves instead: a vector field
            // of size 3 writes "Néant" three times.
            for (int k = 0; k < field.size; ++k) writeValue(x, field.element, kNil);
        }
    }
}

void writeArray(Execution& x, const TypeShape& type, Address descriptor) {
    // Without a descriptor there is no element count here, so the array adds nothing to the line,
    // where an unset vector field would write its "Néant".
    if (descriptor == kNil) return;
    const TypeShape& element = *type.element;
    if (element.kind != TypeKind::Structure) {
        writeVectorElements(x, descriptor, element.letter);
        return;
    }
    const long count = x.memory.elementCount(descriptor);
    const Address block = x.memory.elementBlock(descriptor);
    for (long k = 0; k < count; ++k) writeStructure(x, element, x.heap.word(wordOf(block, k)));
}

// --- LIRE -------------------------------------------------------------------

void show(RunConsole& console, std::string_view utf8) { console.write(console::toInternal(utf8)); }

std::string_view promptFor(char letter) {
    for (const Prompt& p : kPrompts) {
        if (p.letter == letter) return p.text;
    }
    return {};
}

// Only blanks go, not tabs. The result is a view into the caller's characters, which must outlive
// it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A decimal integer in the 16-bit range, an optional sign before it.
bool parseInteger(std::string_view answer, std::int16_t& value) {
    answer = trimmed(answer);
    // from_chars accepts a minus sign but not a plus, so "+12" must lose its sign to give 12. A
    // lone "+" becomes empty and is refused below.
    if (!answer.empty() && answer.front() == '+') answer.remove_prefix(1);
    long wide = 0;
    auto [end, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), wide);
    // from_chars stops at the first character it cannot use: for "12a" it succeeds with 12, and
    // only the end test refuses the answer.
    if (ec != std::errc() || end != answer.data() + answer.size() || answer.empty()) return false;
    // Tested while still wide: 40000 cast to 16 bits first would pass as -25536.
    if (wide < -32768 || wide > 32767) return false;
    value = static_cast<std::int16_t>(wide);
    return true;
}

// Exactly one of the answers, in any case: a blank around it is not one.
bool parseBoolean(std::string_view answer, std::int16_t& value) {
    std::string upper(answer);
    for (char& c : upper) c = console::asciiUpper(c);
    for (const BooleanAnswer& a : kBooleanAnswers) {
        if (a.text == upper) {
            value = a.value;
            return true;
        }
    }
    return false;
}

// readValue: prompts, reads, stores into the word's cell (a new one when
// the word is NIL) and returns that cell.
Address readValue(Execution& x, char letter, Address word, int line) {
    Memory& m = x.memory;
    Address cell = x.heap.word(word);
    // A cell already there is overwritten in place and keeps its address. A character takes an
    // integer cell like E and B; only S needs a string cell. A new cell is not linked to the word
    // here: the caller does that with the returned address.
    if (cell == kNil) cell = m.allocate(letter == 'S' ? kStringCell : kIntegerCell, line);
    show(x.console, promptFor(letter));
    const std::optional<std::string> typed = readKeyboardLine(x.console);
    // A stop request can also leave no line typed, so it is tested first; otherwise it would be
    // reported as a wrong answer.
    if (!typed && console::pendingStop() != console::StopRequest::None) raiseStopRequested(line);
    if (!typed) raiseReadError();
    if (letter == 'E' || letter == 'B') {
        std::int16_t value = 0;
        if (!(letter == 'E' ? parseInteger(*typed, value) : parseBoolean(*typed, value))) raiseReadError();
        x.heap.setInteger(cell, value);
        x.trace.number(text::kReadInteger, cell);
        x.trace.number(text::kReadValue, value);
    } else {
        m.setCellText(cell, *typed, letter);
        const bool character = letter == 'C';
        x.trace.number(character ? text::kReadCharacter : text::kReadString, cell);
        // The text is read back from the cell, so the trace shows what was stored rather than what
        // was typed.
        x.trace.text(character ? text::kReadCharacterValue : text::kReadValue, m.cellText(cell, letter));
    }
    return cell;
}

// Reads into an element or field word directly (no "Zdd.@" line).
void readInto(Execution& x, char letter, Address word, int line) {
    if (!readable(letter)) return;
    x.heap.setWord(word, readValue(x, letter, word, line));
}

void readVector(Execution& x, Address descriptor, char letter, int line) {
    const long count = x.memory.elementCount(descriptor);
    const Address block = x.memory.elementBlock(descriptor);
    for (long k = 0; k < count; ++k) readInto(x, letter, wordOf(block, k), line);
}

void readStructure(Execution& x, const TypeShape& type, Address block, int line) {
    for (std::size_t j = 0; j < type.fields.size(); ++j) {
        const FieldShape& field = type.fields[j];
        const Address word = wordOf(block, static_cast<long>(j));
        if (!field.isVector()) {
            readInto(x, field.letter, word, line);
            continue;
        }
        Address vector = x.heap.word(word);
        if (vector == kNil) {
            vector = x.memory.newVector(field.size, line);
            // The new vector is linked before its elements are read, so readVector fills one the
            // field already holds.
            x.heap.setWord(word, vector);
        }
        readVector(x, vector, field.element, line);
    }
}

void readArray(Execution& x, const TypeShape& type, Address descriptor, int line) {
    const TypeShape& element = *type.element;
    if (element.kind != TypeKind::Structure) {
        readVector(x, descriptor, element.letter, line);
        return;
    }
    const long count = x.memory.elementCount(descriptor);
    const Address block = x.memory.elementBlock(descriptor);
    for (long k = 0; k < count; ++k) {
        Address structure = x.heap.word(wordOf(block, k));
        // Structures inside an array are made on their first reading; the array itself must exist
        // already, which readArguments checks.
        if (structure == kNil) {
            structure = x.memory.newStructureBlock(element, line);
            x.heap.setWord(wordOf(block, k), structure);
        }
        readStructure(x, element, structure, line);
    }
}

}  // namespace

void writeArguments(Execution& x, const Instruction& in) {
    // Lists are numbered from 1: pt1 of 1 picks lists[0], and 0 would wrap to a huge index.
    for (const Operand& o : x.code->lists[in.pt1 - 1u]) {
        if (o.isConstant()) {
            x.results.text(*o.constantText);
            x.results.character(' ');
            continue;
        }
        if (!o.isVariable()) continue;
        // What is held depends on the type: an array's descriptor, a structure's block or a
        // scalar's cell, NIL when unset.
        const Address held = x.memory.objectContent(o);
        switch (o.type->kind) {
        case TypeKind::Array: writeArray(x, *o.type, held); break;
        case TypeKind::Structure: writeStructure(x, *o.type, held); break;
        default: writeValue(x, o.letter, held); break;
        }
    }
    // Outside the loop, so the line ends even when no operand wrote anything.
    x.results.newline();
}

void readArguments(Execution& x, const Instruction& in) {
    for (const Operand& o : x.code->lists[in.pt1 - 1u]) {
        if (!o.isVariable()) continue;
        const Address held = x.memory.objectContent(o);
        switch (o.type->kind) {
        case TypeKind::Array:
            show(x.console, kReadArray);
            x.console.writeLine();
            // Unlike a scalar, an unset array is not created by reading: the run stops with an
            // error carrying the instruction's num, after the heading is shown.
            if (held == kNil) raiseRuntimeError(kErrUnsetValue, in.num);
            readArray(x, *o.type, held, in.num);
            break;
        case TypeKind::Structure:
            show(x.console, kReadStructure);
            x.console.writeLine();
            if (held == kNil) raiseRuntimeError(kErrUnsetValue, in.num);
            readStructure(x, *o.type, held, in.num);
            break;
        default:
            // Leaves the switch before any heading appears, and the loop goes on to the next
            // operand.
            if (!readable(o.letter)) break;
            show(x.console, kReadScalar);
            x.console.writeLine();
            // wordAddress lets readValue find and reuse the variable's present cell; storeWord
            // runs only once the answer has been accepted.
            x.memory.storeWord(o, readValue(x, o.letter, x.memory.wordAddress(o), in.num));
            break;
        }
    }
}

}  // namespace interp
