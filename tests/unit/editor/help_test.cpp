// The help file format and the help viewer: topics, links, following and
// going back.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "console/files.h"
#include "editor/tv/help_viewer.h"
#include "editor/tv/text.h"
#include "editor/tv/texts.h"

namespace tv {
namespace {

// Parses a small help text, walks its links with keys in a HelpWindow, and checks the delivered
// help file. In the format a first line identifies the file, "#" starts a comment, ".sujet" opens
// a topic with its number and title, "{text:number}" is a link and "{{" a plain brace. execute
// returns when the queued keys run out and the window keeps its topic, so each group of keys goes
// on from where the last one stopped.
constexpr const char* kFile =
    "AIDE KELMAR-Q 1\n"
    "# un commentaire\n"
    ".sujet 1 Premier\n"
    "Voir {le second:2} ou {{rien}.\n"
    "Et {le troisième:3}.\n"
    "\n"
    ".sujet 2 Second\n"
    "Retour au {premier:1}.\n";

TEST(HelpFile, TopicsAndLinksAreReadFromTheText) {
    const auto file = HelpFile::parse(kFile);
    ASSERT_TRUE(file);
    const HelpTopic* t = file->topic(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title, "Premier");
    // Link marks are removed from the shown text, and the blank line before the next topic is not
    // kept.
    EXPECT_EQ(t->lines, (std::vector<std::string>{"Voir le second ou {rien}.", "Et le troisième."}));
    ASSERT_EQ(t->links.size(), 2u);
    // Positions refer to the line as shown: "Voir " takes columns 0 to 4, and "le second" has 9
    // characters.
    EXPECT_EQ(t->links[0].column, 5);
    EXPECT_EQ(t->links[0].length, 9);
    EXPECT_EQ(t->links[0].topic, 2);
    EXPECT_EQ(t->links[1].line, 1);
    EXPECT_EQ(t->links[1].length, 12);  // in characters, not bytes
    EXPECT_EQ(file->topic(9), nullptr);
    // Without the right first line the whole text is refused, even though a topic follows.
    EXPECT_FALSE(HelpFile::parse("pas une aide\n.sujet 1 x\n"));
}

TEST(HelpViewer, TabEnterAndBackspaceWalkTheLinks) {
    const auto file = HelpFile::parse(kFile);
    testing::AppFixture f;
    HelpWindow w(*file, 1);
    // The first link is selected at the start. Tab goes to the second, Shift-Tab returns, and
    // Enter follows the first link to topic 2.
    for (KeyCode k : {kb::kTab, kb::kShiftTab, kb::kEnter}) f.input.key(k);
    f.execute(w);
    EXPECT_EQ(w.viewer()->topicNumber(), 2);
    f.input.key(kb::kEnter);  // to topic 1 again, then back
    f.input.key(kb::kBackspace);
    f.execute(w);
    EXPECT_EQ(w.viewer()->topicNumber(), 2);
    f.input.key(kb::kTab);
    f.input.key(kb::kTab);
    f.input.key(kb::kEnter);  // the link of topic 2 wraps round to itself
    f.execute(w);
    EXPECT_EQ(w.viewer()->topicNumber(), 1);
    f.input.key(kb::kEsc);
    EXPECT_EQ(f.execute(w), cm::kCancel);
}

TEST(HelpViewer, AMissingTopicSaysSo) {
    const auto file = HelpFile::parse(kFile);
    testing::AppFixture f;
    // Topic 42 is not in the file; the window still opens and shows a message in place of the
    // topic.
    HelpWindow w(*file, 42);
    f.execute(w);
    EXPECT_NE(f.dump().find(texts::kNoHelpTopic), std::string::npos);
}

TEST(HelpFile, TheDeliveredHelpFileHasTheTopicsTheEditorUses) {
    // The help file is found by way of this source file's path.
    const std::string here = console::directoryPart(__FILE__);
    std::string bytes;
    ASSERT_TRUE(console::readWholeFile(here + "../../../data/AideQ12.HLP", bytes));
    const auto file = HelpFile::parse(bytes);
    ASSERT_TRUE(file);
    for (int topic = 0; topic <= 38; ++topic) EXPECT_NE(file->topic(topic), nullptr) << topic;
    for (int topic : {40, 65}) EXPECT_NE(file->topic(topic), nullptr) << topic;
    for (const auto& [n, t] : file->topics()) {
        // A link to a topic that does not exist would be noticed only when a user followed it, so
        // the targets are checked here.
        for (const HelpLink& l : t.links) EXPECT_NE(file->topic(l.topic), nullptr) << n << " -> " << l.topic;
        // The limit of 63 is in characters, so the line is decoded first; in bytes, accented
        // letters would count twice.
        for (const std::string& line : t.lines) EXPECT_LE(decodeUtf8(line).size(), 63u) << n << ": " << line;
    }
}

}  // namespace
}  // namespace tv
