// The file-name, window-number and search dialogs: what may be typed, what
// is kept, and what a name that does not exist does.
#include <gtest/gtest.h>

#include "scripted_shell.h"
#include "shell/dialogs.h"
#include "shell/text_field.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::InDirectory;
using console::testing::TempDir;
using testing::ScriptedShell;
namespace k = console::keys;

// Names are looked up relative to the current directory, so each test that needs files gets an
// empty one of its own.
struct InWorkDirectory : ScriptedShell {
    TempDir dir;
    InDirectory here{dir.path()};
};

TEST(FileNameDialog, ANameWithoutDotGetsAlgAndIsFoundWithoutRegardToCase) {
    InWorkDirectory t;
    t.dir.write("prog.Alg", "DEBUT FIN\n");
    t.type("prog\n");
    // Starts as the opposite of the expected answer, here and in the tests below, so a dialog that
    // never ran could not pass.
    bool accepted = false;
    t.run([&] { accepted = askFileName(t.shell, 'L'); });
    EXPECT_TRUE(accepted);
    // The name keeps the added .ALG even though the file found is prog.Alg, while lastTypedName
    // holds only what was typed.
    EXPECT_EQ(t.shell.state.currentFile, "prog.ALG");
    EXPECT_EQ(t.shell.state.lastTypedName, "prog");
    EXPECT_FALSE(t.shell.state.promptCancelled);
    EXPECT_NE(t.row(10).find("L  E  X  I  Q  U  E"), std::string::npos);
}

TEST(FileNameDialog, ANameWithADotKeepsItsExtensionAndSlashesAreAccepted) {
    InWorkDirectory t;
    t.dir.write("sous/prog.txt", "DEBUT FIN\n");
    // Finds prog.txt in spite of the capitals. The dot stops .ALG from being added, and the name
    // is stored as typed, not as spelled on disk.
    t.type("sous/PROG.TXT\n");
    bool accepted = false;
    t.run([&] { accepted = askFileName(t.shell, 'S'); });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(t.shell.state.currentFile, "sous/PROG.TXT");
}

TEST(FileNameDialog, AMissingNameReportsFichierInexistantAndStaysCancelled) {
    InWorkDirectory t;
    std::string errorLine;
    t.platform.beforeEachKey = [&] {
        if (t.row(25).find("Erreur") != std::string::npos) errorLine = t.row(25);
    };
    t.type("\n");  // empty: ".ALG" is looked for
    // Answers the error message, which waits for a key of its own after the Enter that ended the
    // field.
    t.press(testing::kEnter);
    bool accepted = true;
    t.run([&] { accepted = askFileName(t.shell, 'M'); });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(t.shell.state.promptCancelled);
    // A refused name still replaces the current file; promptCancelled is what tells the two cases
    // apart.
    EXPECT_EQ(t.shell.state.currentFile, ".ALG");
    EXPECT_NE(errorLine.find(" Erreur : Fichier inexistant"), std::string::npos);
}

TEST(FileNameDialog, EscCancelsAndKeepsWhatWasTyped) {
    InWorkDirectory t;
    t.type("abc");
    t.press(testing::kEsc);
    bool accepted = true;
    t.run([&] { accepted = askFileName(t.shell, 'C'); });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(t.shell.state.promptCancelled);
    // Esc leaves the dialog before the extension is added, so the raw text is stored and not
    // abc.ALG.
    EXPECT_EQ(t.shell.state.currentFile, "abc");
}

TEST(TextField, EditingKeys) {
    struct Case {
        const char* what;
        std::vector<console::Key> keys;
        std::string expected;
    };
    using testing::ch;
    using testing::ext;
    // Backspace arrives as the plain character 8, unlike Del and the arrows, which are extended
    // keys.
    const console::Key bs = ch(8);
    // Typing replaces and does not insert: after abc and Home, X takes the place of a and gives
    // Xbc. Up discards the z, puts in "dernier" and leaves the cursor at its end, so 2 makes
    // dernier2.
    const Case cases[] = {
        {"typing overwrites after the cursor", {ch('a'), ch('b'), ch('c'), ext(k::kHome), ch('X')}, "Xbc"},
        {"backspace deletes before", {ch('a'), ch('b'), ch('c'), ext(k::kLeft), bs}, "ac"},
        {"del deletes after", {ch('a'), ch('b'), ch('c'), ext(k::kHome), ext(k::kDel)}, "bc"},
        {"end then typing appends", {ch('a'), ch('b'), ext(k::kHome), ext(k::kEnd), ch('c')}, "abc"},
        {"refused characters", {ch('a'), ch('*'), ch(' '), ch('\xE9'), ch('b')}, "ab"},
        {"up recalls the last name", {ch('z'), ext(k::kUp), ch('2')}, "dernier2"},
    };
    for (const Case& c : cases) {
        ScriptedShell t;
        for (const console::Key& key : c.keys) t.press(key);
        t.press(testing::kEnter);
        std::string field;
        const std::string recall = "dernier";
        // The limit of 128 refuses accented letters such as \xE9 even in a locale where isalnum
        // accepts them.
        auto fileChar = [](std::uint8_t x) { return std::isalnum(x) != 0 && x < 128; };
        // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
        // The rules hold only the address of recall, so it must outlive the call.
        t.run([&] { editField(t.shell, field, 39, 11, FieldRules{+fileChar, &recall}); });
        EXPECT_EQ(field, c.expected) << c.what;
    }
}

TEST(TextField, ATwentySixthCharacterIsIgnored) {
    ScriptedShell t;
    t.type(std::string(30, 'a') + "\n");
    std::string field;
    // Accepts every character, so the length limit alone can stop the input: of the 30 typed, 25
    // remain.
    auto any = [](std::uint8_t) { return true; };
    t.run([&] { editField(t.shell, field, 39, 11, FieldRules{+any, nullptr}); });
    EXPECT_EQ(field, std::string(25, 'a'));
}

TEST(WindowNumberDialog, ADigitCopiesThatWindowsFileIntoTheCurrentFile) {
    ScriptedShell t;
    t.shell.windows[2].fileName = "fscan.klq";
    t.shell.state.currentFile = "somme.ALG";
    // The x is ignored and the later digit replaces the earlier one, so the answer is window 2 and
    // not 5.
    t.type("5x2\n");
    bool accepted = false;
    t.run([&] { accepted = askWindowNumber(t.shell); });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(t.shell.state.currentFile, "fscan.klq");
}

TEST(WindowNumberDialog, EnterWithoutADigitKeepsTheCurrentFileAndEscCancels) {
    ScriptedShell t;
    t.shell.state.currentFile = "somme.ALG";
    t.type("\n");
    t.run([&] { EXPECT_TRUE(askWindowNumber(t.shell)); });
    EXPECT_EQ(t.shell.state.currentFile, "somme.ALG");
    // The first dialog has used up its Enter, so this Esc is the only key the second one reads.
    t.press(testing::kEsc);
    t.run([&] { EXPECT_FALSE(askWindowNumber(t.shell)); });
    EXPECT_TRUE(t.shell.state.promptCancelled);
}

TEST(QuitBox, OnlyOAndNAnswerIt) {
    ScriptedShell t;
    // Neither Esc nor the x after it closes the box; the lower-case o is the first key that
    // counts.
    t.press(testing::kEsc);
    t.type("xo");
    t.run([&] { confirmQuit(t.shell); });
    EXPECT_TRUE(t.shell.state.quitRequested);
    EXPECT_NE(t.row(13).find("Voulez-vous réellement quitter KELMAR - Q ? ( O/N )"), std::string::npos);
    // A fresh shell is needed, since quitRequested is already set in the first one and would hide
    // what N does.
    ScriptedShell n;
    n.type("N");
    n.run([&] { confirmQuit(n.shell); });
    EXPECT_FALSE(n.shell.state.quitRequested);
}

}  // namespace
}  // namespace shell
