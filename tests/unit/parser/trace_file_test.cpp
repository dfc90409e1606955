// Where the trace goes and what a failure to create it says.
#include <gtest/gtest.h>

#include <cerrno>

#include "parser/syntax_error.h"
#include "parser/trace_file.h"

namespace {

TEST(TraceFile, GoesInTheDirectoryOfTheSource) {
    EXPECT_EQ(parser::traceFilePath("prog.Alg"), "fsynt.klq");
    EXPECT_EQ(parser::traceFilePath("algo/prog.Alg"), "algo/fsynt.klq");
    EXPECT_EQ(parser::traceFilePath("/tmp/algo/ex.alg"), "/tmp/algo/fsynt.klq");
    EXPECT_EQ(parser::traceFilePath("algo\\tp\\ex.alg"), "algo/tp/fsynt.klq");
}

TEST(TraceFile, ReadOnlyMediumIsToldFromOtherFailures) {
    EXPECT_EQ(parser::traceCreationFailure(EROFS), "Disque protégé en écriture");
    EXPECT_EQ(parser::traceCreationFailure(EACCES), "Erreur disque");
    EXPECT_EQ(parser::traceCreationFailure(ENOSPC), "Erreur disque");
}

TEST(SyntaxMessages, NumbersOutsideTheTableHaveNoMessage) {
    EXPECT_TRUE(parser::syntaxMessage(0).empty());
    EXPECT_TRUE(parser::syntaxMessage(-1).empty());
    EXPECT_TRUE(parser::syntaxMessage(parser::kSyntaxMessageCount + 1).empty());
    EXPECT_FALSE(parser::syntaxMessage(parser::kSyntaxMessageCount).empty());
}

TEST(SyntaxMessages, AreInternalTextOneBytePerCharacter) {
    // "** Constante numérique attendu ": the é is one Latin-1 byte, so the
    // listing encodes it once.
    std::string_view message = parser::syntaxMessage(2);
    EXPECT_EQ(message.size(), 31u);
    EXPECT_EQ(message.substr(16, 1), "\xE9");
}

}  // namespace
