// Sauver sous: a name typed without an extension takes the dialog's file
// type (".Alg", or the type of a mask typed meanwhile); a name with an
// extension keeps it; the question about an existing file is about the
// name the text is saved under.
#include <gtest/gtest.h>

#include <filesystem>

#include "../console/temp_dir.h"
#include "editor/messages.h"
#include "editor/tv/mask_extension.h"
#include "kelpad_fixture.h"

namespace kelpad {
namespace {

using console::testing::readFile;
using testing::KelpadFixture;

// kelpad on prog.Alg, then Sauver sous with `typed` (its parts each
// followed by Enter), then the keys `then`.
void saveAs(KelpadFixture& f, std::initializer_list<const char*> typed, std::initializer_list<tv::KeyCode> then = {}) {
    f.dir.write("prog.Alg", "DEBUT FIN\n");
    f.input.key(tv::kb::kEnter);  // the desktop message
    f.input.push(tv::Event::message(tv::EventType::Command, tv::cm::kSaveAs));
    for (const char* part : typed) {
        f.input.text(part);
        f.input.key(tv::kb::kEnter);
    }
    for (tv::KeyCode k : then) f.input.key(k);
    f.start("prog.Alg");
}

TEST(SaveAs, ANameWithoutAnExtensionTakesTheDialogsType) {
    struct Case {
        std::initializer_list<const char*> typed;
        const char* saved;
    };
    const Case cases[] = {
        {{"nouveau"}, "nouveau.Alg"},
        {{"notes.txt"}, "notes.txt"},
        {{"rep.d/prog2"}, "rep.d/prog2.Alg"},
        {{"*.txt", "essai"}, "essai.txt"},
    };
    for (const Case& c : cases) {
        KelpadFixture f;
        std::filesystem::create_directory(f.dir / "rep.d");
        saveAs(f, c.typed);
        EXPECT_EQ(readFile(f.dir / c.saved), "DEBUT FIN\n") << c.saved;
        EXPECT_EQ(f.editors()[0]->title(), c.saved);
    }
}

TEST(SaveAs, TheQuestionAboutAnExistingFileIsAboutTheNameWithItsExtension) {
    KelpadFixture f;
    f.dir.write("autre.Alg", "ancien\n");
    saveAs(f, {"autre"});  // the input ends on the question
    EXPECT_NE(f.dump().find(text::kOverwrite), std::string::npos);
    EXPECT_EQ(readFile(f.dir / "autre.Alg"), "ancien\n");
    EXPECT_FALSE(std::filesystem::exists(f.dir / "autre"));
    KelpadFixture g;
    g.dir.write("autre.Alg", "ancien\n");
    saveAs(g, {"autre"}, {'o'});
    EXPECT_EQ(readFile(g.dir / "autre.Alg"), "DEBUT FIN\n");
}

TEST(SaveAs, ExtensionsOfNamesAndMasks) {
    struct Case {
        const char* name;
        const char* mask;
        const char* result;
    };
    const Case cases[] = {
        {"notes", "*.Alg", "notes.Alg"},      {"notes.", "*.Alg", "notes."},
        {".cache", "*.Alg", ".cache.Alg"},    {"a.b/notes", "*.Alg", "a.b/notes.Alg"},
        {"notes", "*", "notes"},              {"notes", "*.*", "notes"},
        {"notes", "*.A?g", "notes"},          {"notes", "src/*.txt", "notes.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(tv::withMaskExtension(c.name, c.mask), c.result) << c.name << " " << c.mask;
}

}  // namespace
}  // namespace kelpad
