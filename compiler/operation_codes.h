// The operation codes (COP) of the quadruples.
//
// A COP is text: the listing prints it, the module table files keep it, and
// the interpreter selects its operation by comparing it, case included. The
// fixed codes are named here; the codes of the arithmetic operators are
// built from the operator and a type suffix, and those of the predefined
// operations come from their keyword through the table of
// operationCode().
#pragma once

#include <string_view>

namespace compiler::cop {

constexpr std::string_view kDeclareArray = "Dt";      // (array, bounds list, dimensions)
constexpr std::string_view kDeclareFile = "Df";       // (file, 1 or 2, 0 or header constant)
constexpr std::string_view kDeclareStructure = "Ds";  // (structure, 0, 0)
constexpr std::string_view kProc = "Proc";            // (parameters, 1, module number)
constexpr std::string_view kRet = "Ret";              // (0, 0, 0)
constexpr std::string_view kCall = "Appel";           // (module reference, arguments list, cells)
constexpr std::string_view kAssign = "Aff";           // (target, 0, source)
constexpr std::string_view kForInit = ":=";           // (loop variable, 0, initial value)
constexpr std::string_view kBranchIf = "B";           // (boolean, target if true, target if false)
constexpr std::string_view kBranch = "Br";            // (target, 0, 0)
constexpr std::string_view kNot = "Non";              // (operand, 0, boolean temporary)
constexpr std::string_view kUnarySuffix = "U";        // "+U", "-U": (operand, 0, temporary)
constexpr std::string_view kElement = "Element";      // (array, index list, element temporary)
// Operators POUR generates for its loop head and end.
constexpr std::string_view kLess = "<";
constexpr std::string_view kLessOrEqual = "<=";
constexpr std::string_view kGreaterOrEqual = ">=";
constexpr std::string_view kAddIntegers = "+E";

// The COP of a predefined function or operation, from its keyword as the
// scanner gives it (upper case): "FERMER" -> "Fermer", "INIT_TABLEAU" ->
// "INIT_TABLEAU" ...; a keyword outside the table is its own COP.
std::string_view operationCode(std::string_view keyword);

}  // namespace compiler::cop
