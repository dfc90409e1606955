// Decoding a table set into ModuleCode.
#include "interp/module_code.h"

#include "console/encoding.h"
#include "interp/output_file.h"
#include "interp/trace_texts.h"

namespace interp {

namespace {

// Turns one module's tables into a ModuleCode, checking indexes before they are followed; an
// inconsistent table ends the decoding with a DecodeFault. It keeps references to the tables and
// the context, so it must not outlive them.
class Decoder {
public:
    // The main module's tables are dereferenced even when another module is decoded, so they must
    // be present in the compiled state.
    Decoder(int number, std::uint8_t dataZoneLength, const compiler::TableSet& tables,
            const DecodeContext& context)
        : number_(number), length_(dataZoneLength), tables_(tables), context_(context),
          main_(*context.compiled->modules[compiler::kMainModule].tables) {}

    // The order matters: the owned objects are picked last because they need both m.objects and
    // the parameter count, and that count is read from the first decoded instruction.
    void decode(ModuleCode& m) {
        m.objects.reserve(tables_.tabob.size());
        // Table indexes start at 1, so object i ends up at m.objects[i - 1].
        for (int i = 1; i <= tables_.pteurtabob(); ++i) m.objects.push_back(operand(i, true));
        for (const compiler::ComplementaryList& list : tables_.tabcomp) {
            std::vector<Operand>& cells = m.lists.emplace_back();
            for (const compiler::ListCell& cell : list) {
                if (!validObject(cell.value, cell.flag)) fault("liste complémentaire");
                cells.push_back(operand(cell.value, cell.flag));
            }
        }
        m.code.reserve(tables_.quadruples.size());
        for (const compiler::Quadruple& q : tables_.quadruples) {
            m.code.push_back(instruction(q, m));
            // The size is taken after the push, so steps are numbered from 1.
            m.code.back().stepHead = item::stepHeadOf(static_cast<std::uint32_t>(number_),
                                                      static_cast<std::uint32_t>(m.code.size()));
        }
        m.headers.append(OutputFile::kSlack, ' ');  // what the copy of the last header reads past it
        if (number_ != compiler::kMainModule && !m.code.empty() && m.code.front().op == Op::Proc)
            m.parameterCount = m.code.front().pt1;
        // What releaseZone releases: declared variables and value
        // temporaries, less the link words and parameters of a called module.
        for (const Operand& o : m.objects) {
            if (o.statut != compiler::kDeclared && o.statut != compiler::kValueTemporary) continue;
            // With 3 parameters, words up to 5 are left out and the first owned word is 6.
            // Releasing the others would free cells the caller still uses.
            if (number_ != compiler::kMainModule && o.word <= m.parameterCount + 2) continue;
            m.owned.push_back(o);
        }
    }

private:
    [[noreturn]] void fault(std::string_view what) const {
        throw DecodeFault{console::toInternal("table incohérente (" + std::string(what) + ")")};
    }

    // The tables an operand (pt, bpt) of this module designates.
    const compiler::TableSet& tablesOf(bool bpt) const {
        // A false flag in a called module designates an object of the main module; in the main
        // module both flag values lead to its own tables.
        return (bpt || number_ == compiler::kMainModule) ? tables_ : main_;
    }
    bool validObject(int pt, bool bpt) const { return pt >= 1 && pt <= tablesOf(bpt).pteurtabob(); }

    // The index must have passed validObject. The entry's `adresse` has three readings: the rank
    // of a constant, the rank of a module name in the string list, or a word in a zdd.
    Operand operand(int pt, bool bpt) const {
        const compiler::TableSet& t = tablesOf(bpt);
        const compiler::TabobEntry& e = t.object(pt);
        Operand o;
        o.statut = e.statut;
        o.word = e.adresse;
        o.type = &context_.shapes->of(t.description(e));
        o.letter = o.type->letter;
        if (e.statut == compiler::kConstant) {
            constant(o, e.adresse);
        } else if (e.statut == compiler::kModuleReference) {
            o.zone = Zone::Module;
            o.constantText = &node(context_.compiled->constants.stringList, e.adresse).text;
        } else {
            o.zone = (bpt && number_ != compiler::kMainModule) ? Zone::Current : Zone::Main;
            // A zdd has the words 0 .. its data-zone length.
            const int length = o.zone == Zone::Current || number_ == compiler::kMainModule
                ? length_
                : context_.compiled->modules[compiler::kMainModule].dataZoneLength;
            // Memory::wordAddress adds the word without checking it, so the bound is enforced
            // here, against the main module's length when a called module uses a main object. A
            // length of 10 allows words 0 to 10.
            if (o.word > length) fault("adresse");
        }
        return o;
    }

    // Ranks start at 1: rank 1 is the first node, and 0 or a rank past the end is a fault.
    const compiler::ConstantNode& node(const compiler::ConstantsList& list, int rank) const {
        if (rank < 1 || rank > static_cast<int>(list.size())) fault("constante");
        return list[static_cast<std::size_t>(rank - 1)];
    }

    void constant(Operand& o, int rank) const {
        o.zone = Zone::Constant;
        // The letter selects the list, so it must be set before this call; the same rank names
        // different constants in the two lists.
        const bool isShort = o.letter == 'E' || o.letter == 'B' || o.letter == 'W';
        const compiler::ConstantNode& n =
            node(isShort ? context_.compiled->constants.shortList : context_.compiled->constants.stringList, rank);
        // Only the address of the text is kept, so the compiled constants must outlive the decoded
        // module.
        o.constantText = &n.text;
        o.constantCell = n.cell.value_or(kNil);
        if (o.letter == 'B') {
            o.constantValue = n.text == kTrueConstant ? 1 : 0;
        } else if (o.letter == 'E') {
            o.constantValue = integerOfText(n.text);
        }
    }

    // An operation not found in the table is no fault: it becomes Op::Unknown with its name, raw
    // operands and header, while a, b and c keep their defaults.
    Instruction instruction(const compiler::Quadruple& q, ModuleCode& m) const {
        Instruction in;
        in.num = q.num;
        in.pt1 = q.pt1;
        in.pt2 = q.pt2;
        in.pt3 = q.pt3;
        const OperationInfo* info = findOperation(q.cop);
        in.op = info != nullptr ? info->op : Op::Unknown;
        in.family = info != nullptr ? info->family : Family::Core;
        in.cop = q.cop;
        if (info != nullptr) {
            in.a = slot(info->pt1, q.pt1, q.bpt1);
            in.b = slot(info->pt2, q.pt2, q.bpt2);
            in.c = slot(info->pt3, q.pt3, q.bpt3);
            in.valueClass = valueClass(in.a.letter);
            if (in.op == Op::Call) {
                if (q.pt3 > 0 && q.pt2 == 0) fault("Appel sans liste d'arguments");
                // The name is resolved once, at decoding; callee is 0 when no module bears it.
                in.callee = findModule(in.a);
            }
        }
        // A start and a length are stored, not a pointer, because m.headers keeps growing and may
        // move its text.
        in.headerStart = static_cast<std::uint32_t>(m.headers.size());
        appendHeader(m.headers, q);
        in.headerLength = static_cast<std::uint32_t>(m.headers.size() - in.headerStart);
        return in;
    }

    // Checks one operand against its shape; decodes it when it is an object.
    Operand slot(Shape shape, int pt, bool bpt) const {
        switch (shape) {
        case Shape::Object:
            if (!validObject(pt, bpt)) fault("objet");
            return operand(pt, bpt);
        case Shape::OptionalObject:
            if (pt == 0) return absent();
            if (!validObject(pt, bpt)) fault("objet");
            return operand(pt, bpt);
        case Shape::Quadruple:
            // One past the last quadruple is accepted: with 20 quadruples, 21 passes and 22 is a
            // fault.
            if (pt < 1 || pt > tables_.pteurquad() + 1) fault("quadruplé");
            break;
        case Shape::List:
            if (pt < 1 || pt > tables_.pteurtabcomp()) fault("liste complémentaire");
            break;
        case Shape::OptionalList:
            if (pt > tables_.pteurtabcomp()) fault("liste complémentaire");
            break;
        case Shape::None:
        case Shape::Number:
            break;
        }
        return absent();
    }

    // Even an absent operand gets a type, the shape of an empty description, so code reading
    // `type` finds no null pointer.
    Operand absent() const {
        Operand o;
        o.type = &context_.shapes->of({});
        return o;
    }

    static ValueClass valueClass(char letter) {
        if (letter == 'E' || letter == 'B') return ValueClass::Integer;
        if (letter == 'C' || letter == 'S') return ValueClass::Text;
        return ValueClass::Reference;
    }

    // The search starts at module 2 and the first module with the name wins.
    int findModule(const Operand& reference) const {
        if (reference.constantText == nullptr) return 0;
        const compiler::CompilerState& s = *context_.compiled;
        for (int k = 2; k <= s.moduleCount; ++k) {
            if (s.modules[k].name == *reference.constantText) return k;
        }
        return 0;
    }

    static void appendOperand(std::string& out, int pt, bool bpt) {
        out += text::kOperandOpen;
        out += std::to_string(pt);
        out += ' ';
        out += bpt ? text::kTrue : text::kFalse;
        out += text::kOperandClose;
    }

    // The text is built at decoding so that a run can take it ready-made. Only the operation name
    // goes through appendUtf8; the other pieces are appended as they are.
    static void appendHeader(std::string& out, const compiler::Quadruple& q) {
        out += '\n';
        out += text::kQuadrupleOpen;
        console::appendUtf8(out, q.cop);
        appendOperand(out, q.pt1, q.bpt1);
        appendOperand(out, q.pt2, q.bpt2);
        appendOperand(out, q.pt3, q.bpt3);
        out += text::kQuadrupleClose;
        out += "\n\n";
    }

    int number_;
    int length_;
    const compiler::TableSet& tables_;
    const DecodeContext& context_;
    const compiler::TableSet& main_;
};

}  // namespace

// Reads leading digits and stops at the first other character: "12a" gives 12 and an empty text
// gives 0. The value wraps to 16 bits at each digit, which also keeps `value` small however long
// the text: "70000" gives 4464, and "40000" becomes -25536 in the final conversion.
std::int16_t integerOfText(std::string_view text) {
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = (value * 10 + (c - '0')) & 0xFFFF;
    }
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The result points to `tables` without copying them, so they must live as long as it does. A
// DecodeFault passes through to the caller, and the half-filled module is freed on the way.
std::unique_ptr<ModuleCode> decodeModule(int number, std::uint8_t dataZoneLength,
                                         const compiler::TableSet& tables, const DecodeContext& context) {
    auto m = std::make_unique<ModuleCode>();
    m->number = number;
    m->dataZoneLength = dataZoneLength;
    m->tables = &tables;
    Decoder(number, dataZoneLength, tables, context).decode(*m);
    return m;
}

}  // namespace interp
