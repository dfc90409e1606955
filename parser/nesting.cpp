// The nesting limit: the guard every recursive parse procedure holds, and the
// error block it writes past the limit.
#include "parser/nesting.h"

#include "parser/syntax_error.h"

namespace parser {

void nestingTooDeep(lexer::Scanner& scanner) { failNesting(scanner.files(), scanner.tokenStartColumn()); }

NestingGuard::NestingGuard(int& depth, lexer::Scanner& scanner) : depth_(depth) {
    if (depth_ >= kMaxNesting) nestingTooDeep(scanner);
    ++depth_;
}

}  // namespace parser
