// The tracing parser's token handling and trace lines, the program rule and
// the modules.
//
// The trace's fixed texts are UTF-8 already and are written as they are;
// only the source lines, echoed by the scanner, go through the encoder.
#include "parser/tracing_parser.h"

#include <charconv>

#include "parser/syntax_error.h"

namespace parser {

using namespace lexer;

namespace {
constexpr std::string_view kUnitPrefix = "Unité : ";
}

void TracingParser::readFirstToken() {
    accept();  // the first token is listed like every accepted one
}

void TracingParser::accept() {
    scanner_.nextToken(true);
    writeUnit();
}

void TracingParser::expect(TokenClass syn, int error) {
    if (!at(syn)) fail(error);
    accept();
}

void TracingParser::fail(int error) {
    syntaxError(scanner_, error);
}

void TracingParser::writeRule(Rule rule) {
    trace_.writeRaw(ruleText(rule));
    trace_.writeRaw("\n");
}

void TracingParser::writeUnit() {
    // One write per line: the trace has a line per token of the source.
    char line[kUnitPrefix.size() + 4];
    kUnitPrefix.copy(line, kUnitPrefix.size());
    char* end = line + sizeof line;
    auto [last, ec] = std::to_chars(line + kUnitPrefix.size(), end - 1, scanner_.token().syn);
    (void)ec;  // a class number always fits in three digits
    *last = '\n';
    trace_.writeRaw(std::string_view(line, static_cast<std::size_t>(last + 1 - line)));
}

// <Algo Q> ::= [ ~SOIT/SOIENT~ <Ps> ] DEBUT  <Lis>  FIN [;]
//              { ~<Act> / <Fonct>~ [;] }*
void TracingParser::parseProgram() {
    writeRule(Rule::Program);
    fileTypeFlag_ = false;
    if (at(TK_SOIT)) declarations();
    expect(TK_DEBUT, 12);
    instructionList();
    expect(TK_FIN, 10);
    for (;;) {
        if (at(TK_POINTVIRGULE)) accept();
        if (!at(TK_ACTION) && !at(TK_FONCTION)) break;
        module();
    }
    if (!at(TK_FINSOURCE)) fail(14);
}

// <Act> ::= ACTION Idf [ ( Idf {,Idf}* ) ] [;]
//           [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
// <Fonct> ::= FONCTION Idf ( Idf {,Idf}*  ) : <Typ>
//             [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
void TracingParser::module() {
    accept();
    const bool isAction = scanner_.previous().syn == TK_ACTION;
    expect(TK_IDF, 7);
    if (isAction) {
        writeRule(Rule::Action);
        if (at(TK_PAROUV)) {
            expect(TK_PAROUV, 1);
            identifierList();
            expect(TK_PARFERM, 3);
        }
    } else {
        writeRule(Rule::Function);
        expect(TK_PAROUV, 1);
        identifierList();
        expect(TK_PARFERM, 3);
        expect(TK_DEUXPOINTS, 9);
        type();
    }
    if (at(TK_POINTVIRGULE)) accept();
    if (at(TK_SOIT)) declarations();
    expect(TK_DEBUT, 12);
    instructionList();
    expect(TK_FIN, 10);
}

}  // namespace parser
