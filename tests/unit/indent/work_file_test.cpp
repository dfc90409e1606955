// Replacing the source by the work file: the source keeps its permissions,
// and a step that fails leaves it as it was and says why.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "indent/work_file.h"

namespace indent {
namespace {

class WorkFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/kelfmt-work-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    static void write(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string read(const std::string& p) {
        std::ostringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
    std::string dir_;
};

TEST_F(WorkFileTest, TheWorkFileTakesTheSourcesPlaceAndPermissions) {
    write(path("prog.Alg"), "ancien");
    chmod(path("prog.Alg").c_str(), 0640);
    write(path("Res.pas"), "nouveau");
    EXPECT_EQ(replaceSource(path("Res.pas"), path("prog.Alg")), 0);
    EXPECT_EQ(read(path("prog.Alg")), "nouveau");
    struct stat st {};
    ASSERT_EQ(stat(path("prog.Alg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(stat(path("Res.pas").c_str(), &st), 0);
}

TEST_F(WorkFileTest, AFailedReplacementLeavesTheSourceAndGivesTheCause) {
    write(path("prog.Alg"), "ancien");
    EXPECT_EQ(replaceSource(path("absent.pas"), path("prog.Alg")), ENOENT);
    EXPECT_EQ(read(path("prog.Alg")), "ancien");
}

// The work file is always a new file: nothing that stands at its name is
// written into, and what is not a regular file is left alone.
TEST_F(WorkFileTest, TheWorkFileIsNeverWrittenThroughWhatStandsAtItsName) {
    write(path("cible.Alg"), "ne pas toucher");
    ASSERT_EQ(symlink(path("cible.Alg").c_str(), path("Res.pas").c_str()), 0);
    errno = 0;
    EXPECT_EQ(createWorkFile(path("Res.pas")), -1);
    EXPECT_EQ(errno, kWorkFileIsLink);
    EXPECT_EQ(read(path("cible.Alg")), "ne pas toucher");
    EXPECT_EQ(workFileFailure(kWorkFileIsLink), "Res.pas est un lien symbolique : refusé");
    unlink(path("Res.pas").c_str());

    ASSERT_EQ(mkfifo(path("Res.pas").c_str(), 0644), 0);
    errno = 0;
    EXPECT_EQ(createWorkFile(path("Res.pas")), -1);
    EXPECT_EQ(workFileFailure(errno), "Res.pas n'est pas un fichier ordinaire");
    unlink(path("Res.pas").c_str());

    // A regular one left by an earlier arrangement is replaced; another name
    // of that file keeps its content.
    write(path("Res.pas"), "ancien travail");
    ASSERT_EQ(link(path("Res.pas").c_str(), path("autre-nom").c_str()), 0);
    const int fd = createWorkFile(path("Res.pas"));
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "neuf", 4), 4);
    close(fd);
    EXPECT_EQ(read(path("Res.pas")), "neuf");
    EXPECT_EQ(read(path("autre-nom")), "ancien travail");
}

}  // namespace
}  // namespace indent
