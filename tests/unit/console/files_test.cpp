// File names found without regard to case, directory parts, and the French
// causes of file errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "console/files.h"
#include "temp_dir.h"

namespace console {
namespace {

using testing::InDirectory;
using testing::readFile;
using testing::TempDir;

// Checks the file functions against real files in temporary directories. Lookup takes a name as
// typed, accepts either separator, prefers the exact spelling and then ignores case in each part
// of the path. Reading and writing handle whole files as bytes and report failure through a false
// result and errno, which describeErrno turns into a French cause. Three ways of writing are told
// apart: writeWholeFile, overwriteWholeFile, which keeps the file in place, and
// rewriteExistingFile, which never creates one.
TEST(Files, TheExactNameWinsThenAnyCase) {
    TempDir dir;
    dir.write("Prog.Alg", "x");
    dir.write("sub/Data.TXT", "y");
    // These two names are separate files only on a file system that distinguishes case, which this
    // test needs.
    dir.write("both.txt", "lower");
    dir.write("BOTH.TXT", "upper");
    const std::string d = dir.path() + "/";
    struct Case {
        std::string typed;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {d + "Prog.Alg", d + "Prog.Alg"},
        {d + "prog.alg", d + "Prog.Alg"},
        {d + "PROG.ALG", d + "Prog.Alg"},
        {d + "sub\\data.txt", d + "sub/Data.TXT"},
        {d + "SUB/DATA.TXT", d + "sub/Data.TXT"},
        {d + "both.txt", d + "both.txt"},
        {d + "BOTH.TXT", d + "BOTH.TXT"},
        {d + "Both.Txt", d + "BOTH.TXT"},  // neither exact: the first in byte order
        {d + "prog.al", std::nullopt},
        {d + "nowhere/prog.alg", std::nullopt},
        {d + "prog.alg/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(findExistingFile(c.typed), c.found) << c.typed;
}

TEST(Files, ABareNameIsLookedForInTheCurrentDirectory) {
    TempDir dir;
    dir.write("Été.Alg", "x");
    // The temporary directory is current while this object lives, and the result carries no
    // directory in front of the name.
    InDirectory here(dir.path());
    EXPECT_EQ(findExistingFile("Été.Alg"), "Été.Alg");
    EXPECT_EQ(findExistingFile("éTÉ.alg"), "Été.Alg");  // accented letters fold too
    // Case is ignored but accents are not: e doesn't match é.
    EXPECT_EQ(findExistingFile("ete.alg"), std::nullopt);
}

TEST(Files, DirectoryPartKeepsTheFinalSeparator) {
    // The last separator of either kind ends the directory part, and it is returned as typed:
    // "a/b\c" gives "a/b\". Turning backslashes into slashes is left to normalizeSeparators.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c.Alg", "a/b/"}, {"c.Alg", ""}, {"a\\b\\c.Alg", "a\\b\\"},
        {"/x", "/"},           {"a/b\\c", "a/b\\"}, {"", ""},
    };
    for (const auto& [path, dir] : cases) EXPECT_EQ(directoryPart(path), dir) << path;
    EXPECT_EQ(normalizeSeparators("a\\b/c\\"), "a/b/c/");
}

TEST(Files, ErrorCausesAreFrench) {
    // EXDEV has no text of its own and 0 is no error; both fall back on the general cause.
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "fichier introuvable"},    {EACCES, "accès refusé"},
        {EROFS, "disque protégé en écriture"}, {ENOSPC, "disque plein"},
        {EISDIR, "c'est un répertoire"},    {ENOTDIR, "chemin d'accès invalide"},
        {EIO, "erreur disque"},             {EXDEV, "erreur d'entrée-sortie"},
        {0, "erreur d'entrée-sortie"},
    };
    for (const auto& [err, cause] : cases) EXPECT_EQ(describeErrno(err), cause) << err;
}

TEST(Files, WholeFilesAreReadAndWrittenAsBytes) {
    TempDir dir;
    // The length is given because the zero byte would otherwise end the string after the a.
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(writeWholeFile(dir / "f", bytes));
    // The old content must be replaced, not added to. Likewise "short" must leave nothing of the
    // longer bytes in the file.
    std::string got = "old";
    ASSERT_TRUE(readWholeFile(dir / "f", got));
    EXPECT_EQ(got, bytes);
    ASSERT_TRUE(writeWholeFile(dir / "f", "short"));
    ASSERT_TRUE(readWholeFile(dir / "f", got));
    EXPECT_EQ(got, "short");
}

TEST(Files, ReadAndWriteFailuresSetErrno) {
    TempDir dir;
    std::string got;
    // errno is cleared so that a value left by an earlier call can't pass for the result of this
    // one.
    errno = 0;
    EXPECT_FALSE(readWholeFile(dir / "missing", got));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(readWholeFile(dir.path(), got));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(writeWholeFile(dir / "missing/f", "x"));
    EXPECT_EQ(errno, ENOENT);
}

TEST(Files, WhatIsNotARegularFileIsRefusedWithoutWaitingForIt) {
    TempDir dir;
    // A plain open for reading would block here until a writer came, so a wrong implementation
    // hangs instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);  // nobody writes into it
    const std::pair<std::string, int> cases[] = {
        {dir / "fifo", kNotRegularFile},
        {"/dev/zero", kNotRegularFile},
        {dir.path(), EISDIR},
    };
    for (const auto& [path, err] : cases) {
        std::string got;
        errno = 0;
        EXPECT_FALSE(readWholeFile(path, got)) << path;
        EXPECT_EQ(errno, err) << path;
    }
    EXPECT_EQ(describeErrno(kNotRegularFile), "pas un fichier ordinaire");
    // A FIFO that nobody reads is not waited for either.
    errno = 0;
    EXPECT_FALSE(writeWholeFile(dir / "fifo", "x"));
    // The cause is compared as text, which leaves open which errno value the write reports.
    EXPECT_EQ(describeErrno(errno), "pas un fichier ordinaire");
}

TEST(Files, AFileLargerThanTheReaderTakesIsRefused) {
    TempDir dir;
    dir.write("f", std::string(1000, 'x'));
    std::string got;
    // The limit is inclusive: 1000 bytes pass with 1000 and are refused with 999.
    EXPECT_TRUE(readWholeFile(dir / "f", got, 1000));
    EXPECT_FALSE(readWholeFile(dir / "f", got, 999));
    EXPECT_EQ(errno, EFBIG);
}

TEST(Files, OverwritingGivesTheNewContentInThePlaceOfTheOld) {
    TempDir dir;
    const std::string path = dir.write("Erreur.klq", "1");
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(overwriteWholeFile(path, "0"));
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(readFile(path), "0");
    // An equal inode number shows that the same file was written into, not a new one put under its
    // name.
    EXPECT_EQ(before.st_ino, after.st_ino);
    ASSERT_TRUE(overwriteWholeFile(path, "a longer content"));
    // Going back to one character shows that the tail of the longer content is cut off.
    ASSERT_TRUE(overwriteWholeFile(path, "1"));
    EXPECT_EQ(readFile(path), "1");
    // A missing file is created here, which rewriteExistingFile refuses to do.
    ASSERT_TRUE(overwriteWholeFile(dir / "new", "0"));
    EXPECT_EQ(readFile(dir / "new"), "0");
}

// The files a parent makes for its child: rewritten while they exist, never
// made again once the parent has removed them.
TEST(Files, RewritingNeverMakesAFile) {
    TempDir dir;
    const std::string path = dir.write("image", "a longer content");
    ASSERT_TRUE(rewriteExistingFile(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    errno = 0;
    // Failing isn't enough: the file must still be absent afterwards, so that a late write by the
    // child leaves nothing behind.
    EXPECT_FALSE(rewriteExistingFile(dir / "gone", "x"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

}  // namespace
}  // namespace console
