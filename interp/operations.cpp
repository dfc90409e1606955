// The dispatch table. The synonyms "!", "&" and "#=" that the compiler
// generates for OU, ET and the difference test run as those operations.
#include "interp/operations.h"

#include <array>

namespace interp {

namespace {

using enum Op;
using enum Family;
// Ties each operation text to the operation it runs, the family that executes it and the shapes of
// its three operands. Callers go through findOperation, which scans the constant table and returns
// the matching entry, so one lookup answers both what to execute and how to check PT1, PT2 and
// PT3. Nothing here changes at run time, so lookups can come in any order. The one-letter and
// two-letter names only shorten the rows.
constexpr Shape N = Shape::None, O = Shape::Object, OO = Shape::OptionalObject;
// OO and OL differ from O and L only in also accepting 0. Df may thus leave PT3 at 0, and Appel
// may leave PT2 at 0 when it passes no arguments.
constexpr Shape Q = Shape::Quadruple, L = Shape::List, OL = Shape::OptionalList, K = Shape::Number;

// The array size must equal the number of rows. One row too many does not compile, while a size
// too large leaves blank entries at the end, whose empty text would match an empty COP as ForInit.
// Several texts may share one operation: "#", "<>", "^=" and "#=" are four entries that all run
// Different. The shapes follow the quadruple's positions, not the order of evaluation, so an
// operation with a single operand may hold it in PT3, as Allouer, Liberer and Fermer do, while Br
// holds its target in PT1. Op::Unknown has no row.
constexpr std::array<OperationInfo, 68> kOperations = {{
    //  COP              operation           family      PT1 PT2 PT3
    {":=",            ForInit,            Core,       O,  N,  O},   // loop variable := initial value
    {"Aff",           Assign,             Core,       O,  N,  O},   // target := source
    {"B",             BranchIf,           Core,       O,  Q,  Q},   // PT1 true ? PT2 : PT3
    {"Br",            Branch,             Core,       Q,  N,  N},   // continue at PT1
    {"+E",            Add,                Core,       O,  O,  O},   // PT3 := PT1 + PT2
    {"-E",            Subtract,           Core,       O,  O,  O},
    {"*E",            Multiply,           Core,       O,  O,  O},
    {"/E",            Divide,             Core,       O,  O,  O},
    {"-U",            Negate,             Core,       O,  N,  O},   // PT3 := -PT1
    {"+U",            Plus,               Core,       O,  N,  O},
    {"=",             Equal,              Core,       O,  O,  O},   // PT3 := PT1 = PT2
    {"<",             Less,               Core,       O,  O,  O},
    {"<=",            LessOrEqual,        Core,       O,  O,  O},
    {">",             Greater,            Core,       O,  O,  O},
    {">=",            GreaterOrEqual,     Core,       O,  O,  O},
    {"#",             Different,          Core,       O,  O,  O},
    {"<>",            Different,          Core,       O,  O,  O},
    {"^=",            Different,          Core,       O,  O,  O},
    {"#=",            Different,          Core,       O,  O,  O},
    {"+S",            Concatenate,        Core,       O,  O,  O},   // PT3 := PT1 followed by PT2
    {"ET",            And,                Core,       O,  O,  O},
    {"&",             And,                Core,       O,  O,  O},
    {"OU",            Or,                 Core,       O,  O,  O},
    {"!",             Or,                 Core,       O,  O,  O},
    {"Non",           Not,                Core,       O,  N,  O},
    {"ALEANOMBRE",    RandomNumber,       Core,       O,  N,  O},   // PT3 := random 0 .. PT1 - 1
    {"ALEACHAINE",    RandomString,       Core,       O,  N,  O},   // PT3 := PT1 random letters
    {"LONGCHAINE",    StringLength,       Core,       O,  N,  O},
    {"CARACT",        CharacterAt,        Core,       O,  O,  O},   // PT3 := character PT2 of PT1
    {"Ecrire",        Write,              Core,       L,  K,  N},   // the expressions of list PT1
    {"Lire",          Read,               Core,       L,  K,  N},   // the variables of list PT1
    {"Proc",          Proc,               Core,       K,  K,  K},   // entry: PT1 parameters
    {"Appel",         Call,               Core,       O,  OL, K},   // module PT1, PT3 arguments in PT2
    {"Ret",           Return,             Core,       N,  N,  N},
    {"Allouer",       Allocate,           Lists,      N,  N,  O},
    {"Aff_adr",       SetSuccessor,       Lists,      O,  N,  O},
    {"Aff_val",       SetValue,           Lists,      O,  N,  O},
    {"Valeur",        Value,              Lists,      O,  N,  O},
    {"Suivant",       Successor,          Lists,      O,  N,  O},
    {"Liberer",       Release,            Lists,      N,  N,  O},
    {"CREER_LISTE",   CreateList,         Lists,      O,  L,  K},
    {"Dt",            DeclareArray,       Arrays,     O,  L,  K},   // array PT1, bounds in PT2
    {"Aff_element",   SetElement,         Arrays,     O,  L,  O},
    {"Element",       Element,            Arrays,     O,  L,  O},
    {"INIT_VECTEUR",  FillArray,          Arrays,     O,  L,  K},
    {"INIT_TABLEAU",  FillArray,          Arrays,     O,  L,  K},
    {"Ds",            DeclareStructure,   Structures, O,  N,  N},
    {"AFF_STRUCT",    SetField,           Structures, O,  K,  O},
    {"STRUCT",        Field,              Structures, O,  K,  O},
    {"INIT_STRUCT",   FillStructure,      Structures, O,  L,  K},
    {"Df",            DeclareFile,        Files,      O,  K,  OO},
    {"Ouvrir",        Open,               Files,      O,  O,  O},
    {"LIREDIR",       ReadDirect,         Files,      O,  O,  O},
    {"ECRIREDIR",     WriteDirect,        Files,      O,  O,  O},
    {"LIRESEQ",       ReadSequential,     Files,      O,  O,  N},
    {"RAJOUTER",      Append,             Files,      O,  O,  N},
    {"ECRIRESEQ",     WriteSequential,    Files,      O,  O,  N},
    {"AFF_ENTETE",    SetHeader,          Files,      O,  K,  O},
    {"ENTETE",        Header,             Files,      O,  K,  O},
    {"Alloc_bloc",    NextBlock,          Files,      O,  N,  O},
    {"Finfich",       EndOfFile,          Files,      O,  N,  O},
    {"Fermer",        Close,              Files,      N,  N,  O},
    {"LIRENOMBRE",    ReadNumber,         Machines,   O,  O,  N},
    {"Nbrnombre",     NumberCount,        Machines,   O,  N,  O},
    {"LIRECAR",       ReadCharacter,      Machines,   O,  O,  N},
    {"Nbrcar",        CharacterCount,     Machines,   O,  N,  O},
    {"CREER_MCAR",    CreateCharMachine,  Machines,   O,  O,  N},
    {"CREER_MNOMBRE", CreateNumberMachine, Machines,  O,  L,  K},
}};

}  // namespace

// The result points into the static table, so it stays valid for the whole run and must not be
// freed. The scan is linear, which is affordable because decoding looks a text up once per
// quadruple and execution then uses the enumeration.
const OperationInfo* findOperation(std::string_view cop) {
    // The loop variable has to be a reference: the address returned below must be that of the
    // table's entry, not of a copy that ends with the loop.
    for (const OperationInfo& info : kOperations) {
        // Whole texts are compared, so "<" does not match the row "<=" and "aff" does not match
        // "Aff". The texts are distinct, so row order does not affect the result; a repeated text
        // would make its later row unreachable.
        if (info.cop == cop) return &info;
    }
    // The caller must test for this null before reading the family or the shapes.
    return nullptr;
}

}  // namespace interp
