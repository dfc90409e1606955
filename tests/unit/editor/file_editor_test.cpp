// Loading and saving files: encodings and line ends, the backup copy, the
// overwrite question of Save as, the close prompts, and failures that must
// lose nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "../console/temp_dir.h"
#include "editor/tv/file_editor.h"
#include "editor/tv/safe_save.h"
#include "editor_fixture.h"

namespace tv {
namespace {

using console::testing::readFile;
using console::testing::TempDir;
using testing::EditorFixture;

TEST(FileText, DecodesUtf8Cp850AndLineEnds) {
    struct Case {
        std::string bytes;
        std::string text;
        bool crlf;
        FileEncoding encoding;
    };
    const Case cases[] = {
        {"été\n", "\xE9t\xE9\n", false, FileEncoding::Utf8},
        {"a\r\nb\r\n", "a\nb\n", true, FileEncoding::Utf8},
        {"\x82t\x82", "\xE9t\xE9", false, FileEncoding::Cp850},   // code page 850 é
        {"→x", "?x", false, FileEncoding::Lossy},                  // beyond Latin-1
        {"a\rb", "a\rb", false, FileEncoding::Utf8},               // a lone CR is kept
    };
    for (const Case& c : cases) {
        const DecodedFile d = decodeFileText(c.bytes);
        EXPECT_EQ(d.text, c.text) << c.bytes;
        EXPECT_EQ(d.crlf, c.crlf) << c.bytes;
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes;
        std::string back;
        encodeFileText(back, d.text, d.crlf);
        if (c.encoding == FileEncoding::Utf8) {
            EXPECT_EQ(back, c.bytes);
        }
    }
}

TEST(FileEditor, SavingTwiceKeepsTheFirstSaveInTheBackup) {
    TempDir dir;
    const std::string file = dir / "prog.Alg";
    EditorFixture f(file);
    f.type("DEBUT FIN", {kb::kF2});
    f.window->editor()->save();
    EXPECT_EQ(readFile(file), "DEBUT FIN");
    EXPECT_EQ(readFile(dir / "prog.BAK"), "");  // a new file gets an empty backup, as before
    f.type(";");
    f.window->editor()->save();
    EXPECT_EQ(readFile(file), "DEBUT FIN;");
    EXPECT_EQ(readFile(dir / "prog.BAK"), "DEBUT FIN");
    EXPECT_FALSE(f.editor->modified());
}

TEST(FileEditor, KeepsCrLfAndReencodesCp850AfterSaying) {
    TempDir dir;
    const std::string file = dir.write("old.Alg", "SOIT \x82t\x82\r\nFIN\r\n");
    EditorFixture f(file);
    EXPECT_EQ(f.editor->text(), "SOIT \xE9t\xE9\nFIN\n");
    f.answers = {cm::kCancel};
    EXPECT_FALSE(f.window->editor()->save());  // the notice refused: nothing written
    EXPECT_EQ(readFile(file), "SOIT \x82t\x82\r\nFIN\r\n");
    f.answers = {cm::kOK};
    EXPECT_TRUE(f.window->editor()->save());
    EXPECT_EQ(readFile(file), "SOIT été\r\nFIN\r\n");
    EXPECT_TRUE(f.window->editor()->save());  // told once only
    EXPECT_EQ(f.requests, (std::vector<EditorRequest>{EditorRequest::EncodingNotice, EditorRequest::EncodingNotice}));
}

TEST(FileEditor, NameIsMatchedWithoutRegardToCase) {
    TempDir dir;
    dir.write("Prog.Alg", "DEBUT FIN\n");
    EditorFixture f(dir / "PROG.ALG");
    EXPECT_EQ(f.editor->text(), "DEBUT FIN\n");
    EXPECT_EQ(f.window->editor()->path(), dir / "Prog.Alg");
}

TEST(FileEditor, SaveAsOntoAnExistingFileAsksFirst) {
    TempDir dir;
    const std::string other = dir.write("autre.Alg", "ancien");
    EditorFixture f(dir / "prog.Alg");
    f.type("nouveau");
    f.saveAsName = other;
    f.answers = {cm::kOK, cm::kNo};
    EXPECT_FALSE(f.window->editor()->saveAs());
    EXPECT_EQ(readFile(other), "ancien");
    EXPECT_EQ(f.window->editor()->path(), dir / "prog.Alg");
    EXPECT_TRUE(f.editor->modified());
    f.answers = {cm::kOK, cm::kYes};
    EXPECT_TRUE(f.window->editor()->saveAs());
    EXPECT_EQ(readFile(other), "nouveau");
    EXPECT_EQ(readFile(dir / "autre.BAK"), "ancien");
    EXPECT_EQ(f.window->editor()->path(), other);
    EXPECT_EQ(f.requests.back(), EditorRequest::ConfirmOverwrite);
}

TEST(FileEditor, ClosePromptsFollowTheAnswer) {
    TempDir dir;
    const std::string file = dir.write("p.Alg", "x");
    struct Case {
        Command answer;
        bool closes;
        std::string onDisk;
    };
    for (const Case& c : {Case{cm::kYes, true, "xy"}, Case{cm::kNo, true, "x"}, Case{cm::kCancel, false, "x"}}) {
        dir.write("p.Alg", "x");
        EditorFixture f(file);
        f.keys({kb::kEnd, 'y'});
        f.answers = {c.answer};
        EXPECT_EQ(f.window->valid(cm::kClose), c.closes);
        EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::SaveModify});
        EXPECT_EQ(readFile(file), c.onDisk);
    }
    EditorFixture untitled;
    untitled.type("z");
    untitled.answers = {cm::kCancel};
    EXPECT_FALSE(untitled.window->valid(cm::kQuit));
    EXPECT_EQ(untitled.requests, std::vector<EditorRequest>{EditorRequest::SaveUntitled});
}

TEST(FileEditor, ASaveIntoAMissingDirectoryFailsAndKeepsTheText) {
    TempDir dir;
    EditorFixture gone(dir / "parti/p.Alg");
    gone.type("texte");
    EXPECT_FALSE(gone.window->editor()->save());
    EXPECT_EQ(gone.requests, std::vector<EditorRequest>{EditorRequest::CreateError});
    EXPECT_TRUE(gone.editor->modified());
    EXPECT_EQ(gone.editor->text(), "texte");
}

TEST(FileEditor, ASaveThatCannotWriteLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    const std::string file = dir.write("ro/p.Alg", "ancien");
    ::chmod((dir / "ro").c_str(), 0555);
    EditorFixture f(file);
    f.type("nouveau");
    EXPECT_FALSE(f.window->editor()->save());
    EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::CreateError});
    EXPECT_EQ(readFile(file), "ancien");
    ::chmod((dir / "ro").c_str(), 0755);
}

TEST(FileEditor, SavingThroughALinkReplacesTheFileNotTheLink) {
    TempDir dir;
    const std::string target = dir.write("vrai.Alg", "a");
    const std::string link = dir / "lien.Alg";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EditorFixture f(link);
    f.keys({kb::kEnd, 'b'});
    EXPECT_TRUE(f.window->editor()->save());
    EXPECT_EQ(readFile(target), "ab");
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(FileEditor, AnUnreadableNameIsAReadError) {
    TempDir dir;
    ::mkdir((dir / "rep.Alg").c_str(), 0755);
    EditorFixture f;
    EditWindow w(f.app->desktop()->extent(), dir / "rep.Alg", 2);
    EXPECT_FALSE(w.editor()->valid(cm::kValid));
    EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::ReadError});
}

TEST(SafeSave, BackupNames) {
    EXPECT_EQ(backupName("prog.Alg"), "prog.BAK");
    EXPECT_EQ(backupName("a/b.c/prog"), "a/b.c/prog.BAK");
    EXPECT_EQ(backupName("dir/.cache"), "dir/.cache.BAK");
    EXPECT_EQ(backupName("x.tar.gz"), "x.tar.BAK");
}

}  // namespace
}  // namespace tv
