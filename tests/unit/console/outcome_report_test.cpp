// The report of a pass's outcome, from the pass to the program that started
// it: written where KELMAR_OUTCOME says, read back whole or not at all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "console/outcome_report.h"

namespace console {
namespace {

TEST(OutcomeReport, WhatAPassWritesIsWhatTheShellReads) {
    const OutcomeChannel channel;
    const std::string entry = channel.environmentEntry();
    ASSERT_EQ(entry.rfind("KELMAR_OUTCOME=", 0), 0u);
    ::setenv("KELMAR_OUTCOME", entry.substr(entry.find('=') + 1).c_str(), 1);
    EXPECT_FALSE(channel.take()) << "nothing written yet";

    noteFailure(12, "Indice en dehors des limites du tableau\nsur deux lignes");
    writeOutcomeReport(false);
    auto report = channel.take();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->success);
    EXPECT_EQ(report->line, 12);
    EXPECT_EQ(report->message, "Indice en dehors des limites du tableau sur deux lignes");

    writeOutcomeReport(true);
    report = channel.take();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->success);
    EXPECT_EQ(report->line, 0);
    EXPECT_EQ(report->message, "");
    ::unsetenv("KELMAR_OUTCOME");
}

TEST(OutcomeReport, AnythingElseIsNoReport) {
    OutcomeReport report;
    for (const char* text : {"", "1", "1\n", "2\n0\n\n", "0\n-1\nx\n", "0\nx\nx\n", "0\n3\nun\ndeux\n"})
        EXPECT_FALSE(parseOutcomeReport(text, report)) << text;
    EXPECT_TRUE(parseOutcomeReport("0\n3\nun\n", report));
    EXPECT_EQ(report.message, "un");
}

}  // namespace
}  // namespace console
