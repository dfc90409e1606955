// Type descriptions: the short texts that stand for the types of Q.
//
// A type is kept as text ("E", "LS", "T10,20E", "(EV5C)", "F(ES)*EE") and
// every check compares texts or looks at their letters, as the listing
// shows them to the student. These helpers read the pieces of a
// description; they accept any text (a malformed one gives empty pieces)
// so no source can make them read out of bounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace compiler {

// Description letters.
constexpr char kInteger = 'E', kBoolean = 'B', kCharacter = 'C', kString = 'S';
constexpr char kList = 'L', kArray = 'T', kVector = 'V', kFile = 'F', kStructureOpen = '(';
constexpr std::string_view kNilDescription = "W";
constexpr std::string_view kModuleDescription = "Z";
constexpr std::string_view kIntegerDescription = "E";
constexpr std::string_view kBooleanDescription = "B";
constexpr std::string_view kStringDescription = "S";
constexpr std::string_view kNumberMachine = "MN";
constexpr std::string_view kCharacterMachine = "MC";

inline bool startsWith(std::string_view d, char c) { return !d.empty() && d.front() == c; }
inline bool isCharacterOrString(std::string_view d) {
    return startsWith(d, kCharacter) || startsWith(d, kString);
}
// Characters and strings mix freely; any other pair must be equal.
inline bool compatible(std::string_view a, std::string_view b) {
    return a == b || (isCharacterOrString(a) && isCharacterOrString(b));
}
inline bool isArrayOrVector(std::string_view d) {
    return startsWith(d, kArray) || startsWith(d, kVector);
}

// The description of a type keyword (ENTIER "E", MACHINE_C "MC" ...) and its
// letter inside composite types ("S" for CHAINE, otherwise the first letter).
std::string keywordDescription(std::string_view keyword);
char keywordLetter(std::string_view keyword);

// The bounds of an array or vector description ("T10,20E" -> 10, 20);
// none for any other description.
std::vector<std::string> boundsOf(std::string_view d);
// What follows the bounds, "E" when nothing does ("T10,20E" -> "E").
std::string arrayElement(std::string_view d);
// A list's or pointer's element: all after the first letter, "E" when empty.
std::string listElement(std::string_view d);
// A file's element: between "F" and "*" or the end, "E" when empty.
std::string fileElement(std::string_view d);
bool hasHeader(std::string_view d);
// The header letters after "*" (empty without a header).
std::string headerLetters(std::string_view d);
// The fields between "(" and ")": one per simple letter, one per "T"/"V"
// with its bound digits and element letter ("(EV5C)" -> E, V5C).
std::vector<std::string> structureFields(std::string_view d);

// The integer a field-number token stands for: its digits read as a
// number, 0 when the text is not a number (or too large to be a field).
int fieldNumber(std::string_view tokenText);

}  // namespace compiler
