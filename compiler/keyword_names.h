// The predefined operations the compiler tells apart inside one token class
// (the grammar sees only the class; the checks depend on the word).
//
// Each is the word as the scanner gives it, upper case, as in the keyword
// table of the lexer; they are named here once for the checks to refer to.
#pragma once

#include <string_view>

namespace compiler::kw {

constexpr std::string_view kLire = "LIRE";
constexpr std::string_view kEcrire = "ECRIRE";
constexpr std::string_view kFermer = "FERMER";
constexpr std::string_view kAffAdr = "AFF_ADR";
constexpr std::string_view kValeur = "VALEUR";
constexpr std::string_view kCaract = "CARACT";
constexpr std::string_view kStruct = "STRUCT";
constexpr std::string_view kEntete = "ENTETE";
constexpr std::string_view kInitStruct = "INIT_STRUCT";
constexpr std::string_view kLireNombre = "LIRENOMBRE";
constexpr std::string_view kLireCar = "LIRECAR";
constexpr std::string_view kLireDir = "LIREDIR";
constexpr std::string_view kEcrireDir = "ECRIREDIR";
constexpr std::string_view kAffStruct = "AFF_STRUCT";
constexpr std::string_view kAffEntete = "AFF_ENTETE";

}  // namespace compiler::kw
