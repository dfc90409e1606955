// The outcome line on the title line: a failure says its line and message,
// tightened and then cut when the title line is too narrow for it.
#include <gtest/gtest.h>

#include "console/encoding.h"
#include "shell/outcome_line.h"

namespace shell {
namespace {

ChildRun failedWith(int line, const std::string& message) {
    ChildRun run{true, true, 0, 1, 0, {}, console::OutcomeReport{false, line, message}};
    return run;
}

TEST(OutcomeLine, AFailureSaysItsLineAndMessageInFullWhenTheyFit) {
    const struct {
        char kind;
        ChildRun run;
        std::string line;
    } cases[] = {
        {'S', failedWith(3, "erreur syntaxique 3 : ')' attendu"),
         "Syntaxe : E C H E C - ligne 3 : erreur syntaxique 3 : ')' attendu"},
        {'C', failedWith(0, "Arrêté par Ctrl-C"), "Code : E C H E C - Arrêté par Ctrl-C"},
        {'L', ChildRun{true, true, 0, 0, 0, {}, console::OutcomeReport{true, 0, {}}}, "Lexique : S U C C E S"},
        // Exactly 80 columns: still in full.
        {'C', failedWith(12, std::string(46, 'x')), "Code : E C H E C - ligne 12 : " + std::string(46, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console::toUtf8(outcomeLine(c.kind, c.run, true, "prog")), c.line);
    }
}

TEST(OutcomeLine, ALongFailureIsTightenedThenCutToTheTitleLine) {
    const std::string tightened = console::toUtf8(outcomeLine(
        'M', failedWith(3, "erreur sémantique 3 : Identificateur  non  déclaré"), true, "kelcheck"));
    EXPECT_EQ(tightened, "Sémantique : ECHEC - ligne 3 : erreur sémantique 3 : Identificateur non déclaré");

    const std::string cut = outcomeLine('M', failedWith(120, "erreur sémantique 41 : " + std::string(70, 'y')), true, "kelcheck");
    EXPECT_EQ(cut.size(), 80u);
    EXPECT_EQ(cut.substr(0, 20), console::toInternal("Sémantique : ECHEC -"));
    EXPECT_EQ(cut.substr(77), "...");
}

}  // namespace
}  // namespace shell
