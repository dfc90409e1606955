// Reading a description into its shape, with the compiler's own readers
// of the pieces (bounds, element, fields).
#include "interp/type_shape.h"

#include "compiler/type_description.h"

namespace interp {

namespace {

// Turns the text of a type into a TypeShape the first time it is seen and returns that same shape
// for the same text afterwards. TypeShapes::of looks the text up, and if it is new adds a shape,
// sorts it by its first letter and reads its pieces. Element types go through of again and are
// shared in turn, while structure fields are small copies held by their structure.
int digitsValue(std::string_view digits) {
    long value = 0;
    for (char c : digits) {
        // Reading ends at the first character that is not a digit, so "3,4" gives 3 and an empty
        // text gives 0.
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 1'000'000'000) break;
    }
    return static_cast<int>(value);
}

TypeKind kindOf(std::string_view text) {
    // The two machine types are compared whole before the switch: their first letter has no case
    // there and would end as Other.
    if (text == compiler::kCharacterMachine) return TypeKind::CharMachine;
    if (text == compiler::kNumberMachine) return TypeKind::NumberMachine;
    if (text.empty()) return TypeKind::Other;
    switch (text.front()) {
    case 'W': return TypeKind::Nil;
    case 'L': return TypeKind::List;
    case 'T':
    case 'V': return TypeKind::Array;
    case '(': return TypeKind::Structure;
    case 'F': return TypeKind::File;
    default: return scalarKind(text.front());
    }
}

FieldShape fieldShape(std::string_view item) {
    FieldShape field;
    field.letter = item.empty() ? 'E' : item.front();
    if (compiler::isArrayOrVector(item)) {
        std::size_t i = 1;
        while (i < item.size() && item[i] >= '0' && item[i] <= '9') ++i;
        // For "V5C", i stops at 2: the digits "5" give the size and item[2], 'C', the element. A
        // scalar field skips this and keeps size 0, which is what isVector() tests.
        field.size = digitsValue(item.substr(1, i - 1));
        field.element = i < item.size() ? item[i] : 'E';
    }
    return field;
}

}  // namespace

TypeKind scalarKind(char letter) {
    switch (letter) {
    case 'E': return TypeKind::Integer;
    case 'B': return TypeKind::Boolean;
    case 'C': return TypeKind::Character;
    case 'S': return TypeKind::String;
    default: return TypeKind::Other;
    }
}

const TypeShape& TypeShapes::of(std::string_view text) {
    const std::string key(text);
    if (auto found = byText_.find(key); found != byText_.end()) return *found->second;
    TypeShape& shape = shapes_.emplace_back();
    shape.text = key;
    shape.kind = kindOf(text);
    shape.letter = text.empty() ? '\0' : text.front();
    // Entered before the pieces are read, so a nested call for the same text would find this shape
    // instead of adding a second one.
    byText_.emplace(key, &shape);
    // The pieces may intern shapes of their own; a deque keeps `shape` in
    // place meanwhile.
    if (shape.kind == TypeKind::Array) {
        for (const std::string& b : compiler::boundsOf(text)) shape.bounds.push_back(digitsValue(b));
        shape.element = &of(compiler::arrayElement(text));
    } else if (shape.kind == TypeKind::List) {
        // Each level has its own shape: "LLS" leads to "LS", then to "S", where the recursion
        // ends.
        shape.element = &of(compiler::listElement(text));
    } else if (shape.kind == TypeKind::Structure) {
        for (const std::string& item : compiler::structureFields(text)) shape.fields.push_back(fieldShape(item));
    }
    return shape;
}

}  // namespace interp
