// Values read from the heap, by the type description's letters.
#include "replay/values.h"

#include <cstring>

#include "compiler/type_description.h"
#include "console/encoding.h"

namespace replay {

namespace {

constexpr std::size_t kShortElements = 6;     // shown before "..."
constexpr std::size_t kMostElements = 100000;  // read at all
// A descriptor is 15 bytes: the address of the elements' block (4), the number of dimensions (1)
// and room for five sizes of 2 bytes (10). A string cell is a length byte and up to 255
// characters; a list cell is the reference to its value, then the address of the next cell.
constexpr std::uint32_t kWord = 4, kStringCell = 256, kScalarCell = 2, kDescriptor = 15, kListCell = 8;
constexpr int kMaxDimensions = 5;
constexpr std::string_view kMore = "...";

// A variable's word holds a reference; value() follows it by the type's first letter and is called
// again for elements and fields. The accessors give 0 for an address outside the heap, and the
// ranges met on the way gather in `parts` when asked for.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& heap, bool parts) : heap_(heap), keepParts_(parts) {}

    std::vector<HeapRange> parts;

    // Compares by subtraction so that at + n cannot wrap: in a heap of 100 bytes, 4 bytes at 98
    // fail because 4 > 2. Address 0 stands for NIL and is never inside.
    bool inside(std::uint32_t at, std::uint32_t n) const { return at != 0 && at <= heap_.size() && n <= heap_.size() - at; }
    std::uint32_t word(std::uint32_t at) const {
        std::uint32_t v = 0;
        if (inside(at, 4)) std::memcpy(&v, heap_.data() + at, 4);
        return v;
    }
    std::int16_t integer(std::uint32_t at) const {
        std::int16_t v = 0;
        if (inside(at, 2)) std::memcpy(&v, heap_.data() + at, 2);
        return v;
    }
    std::uint8_t byte(std::uint32_t at) const { return inside(at, 1) ? heap_[at] : 0; }
    void part(std::uint32_t at, std::uint32_t n) {
        if (keepParts_ && parts.size() < kMostElements) parts.push_back({at, n});
    }

    // The value a reference of type `type` stands for (a cell, a
    // descriptor, a block, a list's first cell).
    std::string value(std::uint32_t ref, std::string_view type, std::vector<std::string>* all);

private:
    std::string scalar(std::uint32_t cell, char letter);
    std::string array(std::uint32_t descriptor, std::string_view type, std::vector<std::string>* all);
    std::string structure(std::uint32_t block, std::string_view type, std::vector<std::string>* all);
    std::string list(std::uint32_t cell, std::string_view type, std::vector<std::string>* all);

    const std::vector<std::uint8_t>& heap_;
    bool keepParts_;
};

std::string quoted(std::string_view internal) { return "'" + console::toUtf8(internal) + "'"; }

std::string Reader::scalar(std::uint32_t cell, char letter) {
    switch (letter) {
    case 'E': part(cell, kScalarCell); return std::to_string(integer(cell));
    case 'B': part(cell, kScalarCell); return integer(cell) != 0 ? "VRAI" : "FAUX";
    // The first byte tells whether there is a character at all, and the second holds it; a first
    // byte of 0 shows as ''.
    case 'C': {
        part(cell, kScalarCell);
        const char c = static_cast<char>(byte(cell + 1));
        return quoted(byte(cell) == 0 ? std::string_view() : std::string_view(&c, 1));
    }
    // The whole cell is recorded as a part, even when the length byte makes the text shorter.
    case 'S': {
        part(cell, kStringCell);
        std::string text;
        const std::uint32_t n = byte(cell);
        for (std::uint32_t i = 1; i <= n && inside(cell + i, 1); ++i) text.push_back(static_cast<char>(byte(cell + i)));
        return quoted(text);
    }
    default: return "?";
    }
}

std::string Reader::value(std::uint32_t ref, std::string_view type, std::vector<std::string>* all) {
    // NIL is tested before inside(), which also refuses 0 and would turn it into "?".
    if (ref == 0) return "NIL";
    if (!inside(ref, 1)) return "?";
    if (type == compiler::kCharacterMachine || type == compiler::kNumberMachine) return "<machine>";
    switch (type.empty() ? '\0' : type.front()) {
    case compiler::kArray:
    case compiler::kVector: return array(ref, type, all);
    case compiler::kStructureOpen: return structure(ref, type, all);
    case compiler::kList: return list(ref, type, all);
    case compiler::kFile: return "<fichier>";
    case 'E':
    case 'B':
    case 'C':
    case 'S': return scalar(ref, type.front());
    default: return "?";
    }
}

// "i, j" of element `e` of an array of `sizes`, row by row.
std::string indexOf(std::size_t e, const std::vector<long>& sizes) {
    // The last index runs fastest. For sizes 2 and 3, element 4 gives 4 % 3 + 1 = 2, then 4 / 3 =
    // 1 and 1 % 2 + 1 = 2, so "2, 2". The sizes must be at least 1, which array() checks first.
    std::vector<long> index(sizes.size());
    for (std::size_t d = sizes.size(); d-- > 0;) {
        index[d] = static_cast<long>(e % static_cast<std::size_t>(sizes[d])) + 1;
        e /= static_cast<std::size_t>(sizes[d]);
    }
    std::string text;
    for (long i : index) text += (text.empty() ? "" : ", ") + std::to_string(i);
    return text;
}

std::string Reader::array(std::uint32_t descriptor, std::string_view type, std::vector<std::string>* all) {
    part(descriptor, kDescriptor);
    const std::uint32_t block = word(descriptor);
    const int dimensions = byte(descriptor + 4);
    if (dimensions < 1 || dimensions > kMaxDimensions) return "[?]";
    std::vector<long> sizes;
    std::size_t count = 1;
    for (int d = 0; d < dimensions; ++d) {
        const long size = integer(descriptor + 5 + 2 * static_cast<std::uint32_t>(d));
        if (size < 1) return "[?]";
        sizes.push_back(size);
        count *= static_cast<std::size_t>(size);
        // Tested after each factor, so `count` is at most 100000 when it is multiplied by a size
        // of at most 32767, and the product cannot overflow.
        if (count > kMostElements) return "[?]";
    }
    if (!inside(block, static_cast<std::uint32_t>(count * kWord))) return "[?]";
    part(block, static_cast<std::uint32_t>(count * kWord));
    const std::string element = compiler::arrayElement(type);
    std::string text = "[";
    for (std::size_t e = 0; e < count; ++e) {
        const bool shown = e < kShortElements;
        // Past the sixth element the loop goes on only for the lines in `all` or for the parts;
        // the text alone needs no more.
        if (!shown && all == nullptr && !keepParts_) break;
        const std::string v = value(word(block + static_cast<std::uint32_t>(e * kWord)), element, nullptr);
        if (all != nullptr) all->push_back("[" + indexOf(e, sizes) + "] = " + v);
        if (shown) text += (e == 0 ? "" : ", ") + v;
    }
    if (count > kShortElements) text += ", " + std::string(kMore);
    return text + "]";
}

std::string Reader::structure(std::uint32_t block, std::string_view type, std::vector<std::string>* all) {
    const std::vector<std::string> fields = compiler::structureFields(type);
    part(block, static_cast<std::uint32_t>(fields.size() * kWord));
    std::string text = "(";
    for (std::size_t j = 0; j < fields.size(); ++j) {
        const std::string v = value(word(block + static_cast<std::uint32_t>(j * kWord)), fields[j], nullptr);
        if (all != nullptr) all->push_back("champ " + std::to_string(j + 1) + " = " + v);
        text += (j == 0 ? "" : ", ") + v;
    }
    return text + ")";
}

std::string Reader::list(std::uint32_t cell, std::string_view type, std::vector<std::string>* all) {
    const std::string element = compiler::listElement(type);
    std::string text = "(";
    std::size_t n = 0;
    // The bound on `n` ends a list whose cells lead back to one another.
    for (; cell != 0 && inside(cell, kListCell) && n < kMostElements; ++n) {
        const bool shown = n < kShortElements;
        if (!shown && all == nullptr && !keepParts_) break;
        part(cell, kListCell);
        const std::string v = value(word(cell), element, nullptr);
        if (all != nullptr) all->push_back("(" + std::to_string(n + 1) + ") = " + v);
        if (shown) text += (n == 0 ? "" : " ") + v;
        cell = word(cell + 4);
    }
    // After a list of exactly six, `cell` is 0 and nothing is added. With seven, the loop either
    // stopped at n = 6 with a cell left or went on to n = 7; both add "...".
    if (n > kShortElements || (cell != 0 && n == kShortElements)) text += " " + std::string(kMore);
    return text + ")";
}

bool isCompound(std::string_view type) {
    if (type.empty()) return false;
    const char c = type.front();
    return c == compiler::kArray || c == compiler::kVector || c == compiler::kStructureOpen || c == compiler::kList;
}

}  // namespace

ShownValue showValue(const std::vector<std::uint8_t>& heap, std::uint32_t word, std::string_view type, bool full,
                     bool parts) {
    Reader reader(heap, parts);
    ShownValue shown;
    // The variable's own word counts as part of its value, so a step that makes it refer elsewhere
    // is seen as a change.
    reader.part(word, kWord);
    shown.compound = isCompound(type);
    shown.text = reader.value(reader.word(word), type, full ? &shown.all : nullptr);
    // A scalar, NIL or an empty list adds no lines of its own, so its text becomes the single
    // line.
    if (full && shown.all.empty()) shown.all.push_back(shown.text);
    shown.parts = std::move(reader.parts);
    return shown;
}

}  // namespace replay
