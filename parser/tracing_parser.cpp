// The tracing parser's token handling and trace lines.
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

void TracingParser::accept() {
    scanner_.nextToken(true);
    writeUnit();
}

void TracingParser::fail(int error) { syntaxError(scanner_, error); }

void TracingParser::nestingTooDeep() { failNesting(scanner_.files(), scanner_.tokenStartColumn()); }

void TracingParser::rule(Rule rule) {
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

}  // namespace parser
