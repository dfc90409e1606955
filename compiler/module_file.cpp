// Writing and reading module table files.
//
// The reader is strict: every counter must be within its table's limit and
// every line where the layout puts it, so a damaged or foreign file is
// refused with a reason instead of giving the interpreter tables that point
// outside themselves.
#include "compiler/module_file.h"

#include <cerrno>
#include <charconv>
#include <vector>

#include "compiler/text_format.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "console/text_file.h"
#include "lexer/scanner.h"

namespace compiler {

namespace {

// At least one blank before a number, whatever its width.
std::string separated(long value, int columns) {
    // A number that fills its columns has no leading blank and gets one: 100 in 3 columns becomes
    // " 100", while 7 in 2 columns stays " 7". The text holds at least one digit, so front() is
    // valid.
    std::string text = rightAligned(value, columns);
    return text.front() == ' ' ? text : " " + text;
}

std::string tabobLine(const TabobEntry& e) {
    // Type needs no forced blank because the reader cuts off the single Statut character before it
    // parses numbers. Statut L with 1, 10 and 100 gives "L 1 10 100".
    return std::string(1, e.statut) + rightAligned(e.type, 2) + separated(e.nombre, 2) +
           separated(e.adresse, 3);
}

std::string quadrupleOperands(const Quadruple& q) {
    // The pointers have at most three digits, so their 10 columns keep them apart from the flag
    // before. NUM can fill its 5 columns and touch its flag, as in "F12345"; this still reads
    // back, since flag() consumes exactly one letter.
    return plain(q.pt1) + " " + flagLetter(q.bpt1) + rightAligned(q.pt2, 10) + " " +
           flagLetter(q.bpt2) + rightAligned(q.pt3, 10) + " " + flagLetter(q.bpt3) +
           rightAligned(q.num, 5);
}

std::string listLine(const ComplementaryList& list) {
    std::string line;
    // An empty list produces an empty line, which must still be written: the reader takes one line
    // per announced list and turns an empty one into a list without cells.
    for (const ListCell& c : list) line += plain(c.value) + " " + flagLetter(c.flag) + " ";
    return line;
}

// The texts of the file (TABTYP, operation codes, identifiers) are graphic
// ASCII, as the compiler makes them; refusing any other byte keeps a
// foreign text, a stray CR or a byte the writer would encode differently
// from reaching the tables, so what is read is what would be written.
bool isGraphicText(std::string_view text) {
    for (char c : text)
        if (c < '!' || c > '~') return false;
    return true;
}
// Unlike the graphic texts, a Statut may be a blank, hence the lower bound ' ' instead of '!'.
bool isStatut(char c) { return c >= ' ' && c <= '~'; }

// The lines of a text, without their line ends (a CR before LF dropped).
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool next(std::string_view& line) {
        // A final LF does not produce an extra empty line, because the position is then at the end
        // of the text. Empty lines elsewhere are returned as such and count in number().
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        // The last line may lack its LF; it then runs to the end of the text. The position set
        // below becomes size + 1 in that case, which is why the test above uses >= and not ==.
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// Reads whitespace-separated fields of one line.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : line_(line) {}
    // The bounds apply after conversion, and a number too large for long is refused through ec. On
    // failure the position does not move, but value may already hold the rejected number, so
    // callers use it only after true.
    bool number(long& value, long min, long max) {
        skipBlanks();
        const char* first = line_.data() + pos_;
        const char* last = line_.data() + line_.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr == first || value < min || value > max) return false;
        pos_ = static_cast<std::size_t>(ptr - line_.data());
        return true;
    }
    bool flag(bool& value) {
        skipBlanks();
        if (pos_ >= line_.size() || (line_[pos_] != 'V' && line_[pos_] != 'F')) return false;
        // Steps over the letter while comparing it, so the next field may follow without a blank.
        value = line_[pos_++] == 'V';
        return true;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ >= line_.size();
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
    }
    std::string_view line_;
    std::size_t pos_ = 0;
};

// Recursive-descent reader in which each helper takes its own lines from the shared LineReader, so
// the order of calls is the file layout. A helper that fails has already filled error_, and its
// false is passed straight up; parsing stops at the first fault and the line number reported is
// that of the last line taken.
class ModuleFileParser {
public:
    ModuleFileParser(std::string_view text, std::string& error) : lines_(text), error_(error) {}

    bool parse(std::uint8_t& dataZoneLength, TableSet& t) {
        // The entries below are appended, so leftovers from an earlier module would shift every
        // number; the set must start empty.
        t.clear();
        long length = 0, count = 0;
        if (!counterLine(length, 255)) return false;
        dataZoneLength = static_cast<std::uint8_t>(length);
        // The counter is checked against the table's capacity before the loop, so a huge count is
        // refused before a single entry is added.
        if (!counterLine(count, kMaxObjects)) return false;
        for (long i = 0; i < count; ++i) {
            // The entry is created first and filled through the reference, which is used only
            // during this call; later growth of the vector cannot disturb it. A malformed line
            // leaves a partly filled entry behind.
            if (!tabobEntry(t.tabob.emplace_back())) return false;
        }
        std::string_view line;
        if (!nextLine(line)) return false;
        // The limit itself is excluded: 254 characters pass, 255 do not. An empty line is
        // accepted, as a module may have no type text.
        if (line.size() >= static_cast<std::size_t>(kMaxTypeText) || !isGraphicText(line)) return bad();
        t.tabtyp = std::string(line);
        if (!counterLine(count, kMaxQuadruples)) return false;
        for (long i = 0; i < count; ++i) {
            if (!quadruple(t.quadruples.emplace_back())) return false;
        }
        if (!counterLine(count, kMaxIdentifiers)) return false;
        for (long i = 0; i < count; ++i) {
            if (!nextLine(line)) return false;
            // An empty identifier is refused, unlike an empty TABTYP.
            if (line.empty() || line.size() > static_cast<std::size_t>(lexer::kMaxIdentifier) ||
                !isGraphicText(line))
                return bad();
            t.tabidf.emplace_back(line);
            long value = 0;
            if (!numberLine(value, 0, 255)) return false;
            // Pushed in the same turn as the identifier, which keeps tabidf and validf equal in
            // length, as code indexing both with one position requires.
            t.validf.push_back(static_cast<std::uint8_t>(value));
        }
        if (!counterLine(count, kMaxLists)) return false;
        for (long i = 0; i < count; ++i) {
            if (!listCells(t.tabcomp.emplace_back())) return false;
        }
        return true;
    }

private:
    bool bad() {
        // Returns false in every case, so that callers can write "|| bad()" and both record the
        // error and fail in one expression.
        error_ = "ligne " + std::to_string(lines_.number()) + " mal formée";
        return false;
    }
    bool nextLine(std::string_view& line) {
        if (lines_.next(line)) return true;
        error_ = "fin de fichier prématurée";
        return false;
    }
    // A number at the start of a line, the rest being its label.
    bool counterLine(long& value, long max) {
        std::string_view line;
        if (!nextLine(line)) return false;
        FieldReader fields(line);
        // What follows the number is deliberately not checked with atEnd(), since the label stands
        // there; "12  Pteurquad" gives 12.
        return fields.number(value, 0, max) || bad();
    }
    bool numberLine(long& value, long min, long max) {
        std::string_view line;
        if (!nextLine(line)) return false;
        FieldReader fields(line);
        return (fields.number(value, min, max) && fields.atEnd()) || bad();
    }
    bool tabobEntry(TabobEntry& e) {
        std::string_view line;
        if (!nextLine(line)) return false;
        if (line.empty() || !isStatut(line.front())) return bad();
        e.statut = line.front();
        FieldReader fields(line.substr(1));
        // The Statut is removed before the fields are read. If it stayed, a blank Statut would be
        // skipped as a separator and any other would stop the first number.
        long type = 0, nombre = 0, adresse = 0;
        if (!fields.number(type, 0, 255) || !fields.number(nombre, 0, 255) ||
            !fields.number(adresse, 0, 255) || !fields.atEnd()) {
            return bad();
        }
        // The range checks above make these narrowing casts lossless.
        e.type = static_cast<std::uint8_t>(type);
        e.nombre = static_cast<std::uint8_t>(nombre);
        e.adresse = static_cast<std::uint8_t>(adresse);
        return true;
    }
    bool quadruple(Quadruple& q) {
        std::string_view cop, operands;
        if (!nextLine(cop)) return false;
        if (cop.empty() || cop.size() > static_cast<std::size_t>(kMaxCopLength) || !isGraphicText(cop))
            return bad();
        q.cop = std::string(cop);
        if (!nextLine(operands)) return false;
        FieldReader f(operands);
        long pt1 = 0, pt2 = 0, pt3 = 0, num = 0;
        // The && and || chains evaluate left to right, so the order of the tests is the order of
        // the fields on the line; swapping two would read one field as another.
        if (!f.number(pt1, 0, 255) || !f.flag(q.bpt1) || !f.number(pt2, 0, 255) ||
            !f.flag(q.bpt2) || !f.number(pt3, 0, 255) || !f.flag(q.bpt3) ||
            !f.number(num, -32768, 32767) || !f.atEnd()) {
            return bad();
        }
        q.pt1 = static_cast<std::uint8_t>(pt1);
        q.pt2 = static_cast<std::uint8_t>(pt2);
        q.pt3 = static_cast<std::uint8_t>(pt3);
        q.num = static_cast<std::int16_t>(num);
        return true;
    }
    bool listCells(ComplementaryList& list) {
        std::string_view line;
        if (!nextLine(line)) return false;
        FieldReader f(line);
        while (!f.atEnd()) {
            long value = 0;
            ListCell& cell = list.emplace_back();
            // A value without its flag makes the line malformed, so cells come in complete pairs.
            if (!f.number(value, 0, 255) || !f.flag(cell.flag)) return bad();
            cell.value = static_cast<std::uint8_t>(value);
        }
        return true;
    }

    LineReader lines_;
    // The caller's string, held by reference; it must outlive the parser.
    std::string& error_;
};

}  // namespace

std::string moduleTableFileName(int module) { return "$$$" + std::to_string(module) + ".Tmp"; }

std::string formatModuleTables(std::uint8_t dataZoneLength, const TableSet& t) {
    std::string out;
    // Adds the LF to each record, so the record printers must return text without one.
    auto line = [&out](const std::string& text) {
        out += text;
        out += '\n';
    };
    line(plain(dataZoneLength) + console::toInternal("  Longueur Zone De Données "));
    line(plain(t.pteurtabob()) + "  Pteurtabob");
    // The loop must write exactly as many lines as the counter above announces, because the reader
    // relies on that count to know where the TABTYP line is.
    for (const TabobEntry& e : t.tabob) line(tabobLine(e));
    line(t.tabtyp);
    line(plain(t.pteurquad()) + "  Pteurquad");
    for (const Quadruple& q : t.quadruples) {
        line(q.cop);
        line(quadrupleOperands(q));
    }
    line(plain(t.toptabidf()) + "  Toptabidf");
    for (std::size_t i = 0; i < t.tabidf.size(); ++i) {
        line(t.tabidf[i]);
        line(plain(t.validf[i]));
    }
    line(plain(t.pteurtabcomp()) + "  Pteurtabcomp");
    for (const ComplementaryList& l : t.tabcomp) line(listLine(l));
    return out;
}

bool parseModuleTables(std::string_view text, std::uint8_t& dataZoneLength, TableSet& tables,
                       std::string& error) {
    ModuleFileParser parser(text, error);
    return parser.parse(dataZoneLength, tables);
}

void writeModuleTableFile(const std::string& path, std::uint8_t dataZoneLength,
                          const TableSet& tables) {
    console::TextOutput file;
    // errno is passed on at once, before another library call can replace the cause of the
    // failure.
    if (!file.create(path)) console::fatalFileError(path, errno);
    file.write(formatModuleTables(dataZoneLength, tables));
    file.close();
}

bool readModuleTableFile(const std::string& path, std::uint8_t& dataZoneLength, TableSet& tables,
                         std::string& error) {
    std::string bytes;
    if (!console::readWholeFile(path, bytes)) {
        // Failing to read the file is reported to the caller instead of ending the program, in
        // contrast to writing.
        error = console::describeErrno(errno);
        return false;
    }
    return parseModuleTables(bytes, dataZoneLength, tables, error);
}

}  // namespace compiler
