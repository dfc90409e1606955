// Type descriptions read once: what the run-time operations need to know
// about a type ("E", "T3,4S", "(EV5C)", "LS", "MC" ...).
//
// The compiler keeps types as text and the interpreter's operations decide
// by their letters; reading the text at every operation would cost the
// run its speed, so each distinct description is read once into a
// TypeShape, shared by every operand that has it (TypeShapes interns them;
// a shape's address is stable for the whole run).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace interp {

enum class TypeKind : unsigned char {
    Integer,        // E
    Boolean,        // B
    Character,      // C
    String,         // S
    Nil,            // W, the constant NIL
    List,           // L + element
    Array,          // T or V + bounds + element
    Structure,      // ( fields )
    CharMachine,    // MC
    NumberMachine,  // MN
    File,           // F ...
    Other,          // module references, empty or unknown texts
};

// A field of a structure: a scalar letter, or a one-dimensional vector of
// `size` elements of `element`.
struct FieldShape {
    char letter = 'E';
    int size = 0;        // 0 for a scalar field
    char element = 'E';  // element letter of a vector field
    bool isVector() const { return size > 0; }
};

struct TypeShape {
    std::string text;
    TypeKind kind = TypeKind::Other;
    char letter = '\0';                 // the first letter ('\0' for an empty text)
    std::vector<int> bounds;            // Array: the sizes written in the text
    const TypeShape* element = nullptr; // Array and List: the element's shape
    std::vector<FieldShape> fields;     // Structure
    bool isScalar() const {
        return kind == TypeKind::Integer || kind == TypeKind::Boolean ||
               kind == TypeKind::Character || kind == TypeKind::String;
    }
};

class TypeShapes {
public:
    const TypeShape& of(std::string_view text);

private:
    std::deque<TypeShape> shapes_;
    std::unordered_map<std::string, const TypeShape*> byText_;
};

// The kind of a scalar letter (E, B, C, S), Other for any other letter.
TypeKind scalarKind(char letter);

}  // namespace interp
