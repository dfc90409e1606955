// The rule texts of the syntax trace: one entry per text a grammar procedure
// writes into fsynt.klq when it applies its rule.
//
// The texts describe the forms for the student and are written unchanged
// even where the parser accepts a little more (the arguments of OUVRIR, the
// first argument of AFF_STRUCT ...). A rule of several lines is one entry.
#pragma once

#include <cstdint>
#include <string_view>

namespace parser {

enum class Rule : std::uint8_t {
    Program,
    Declarations,
    Declaration,
    SimpleType,
    FileType,
    StructureType,
    ListType,
    Action,
    Function,
    Tantque,
    Si,
    ProcExp,
    Lire,
    Ecrire,
    CreerMcar,
    AffElement,
    Init,
    Pour,
    ProcExp2,
    Appel,
    ProcIdfIdf,
    ProcExp3,
    Ouvrir,
    Assignment,
    Expression,
    SimpleExpression,
    Term,
    FactorCall,
    FactorIdf,
    FactorNumber,
    FactorString,
    FactorParenthesis,
    FactorNon,
    FactorLogical,
    FactorPredefined,
    FactorNil,
    Count
};

// The text of a rule, UTF-8, its lines separated by LF, without a final LF.
std::string_view ruleText(Rule rule);

}  // namespace parser
