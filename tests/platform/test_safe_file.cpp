// Replacing files where other users can reach: links planted in shared folders, and the
// temporary files that killed saves leave behind. The second user's files are made by chown
// (the tests run as root on CI; without root these cases are skipped). The rule for links is
// the program's own, so the machine's fs.protected_symlinks setting plays no part.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"

namespace {

using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;
namespace fs = std::filesystem;

constexpr uid_t ANDERER = 12345;  // the second user, who has no entry anywhere

bool IstRoot() { return ::geteuid() == 0; }

void Gehoert(const fs::path& Eintrag, uid_t Wem) { ASSERT_EQ(::lchown(Eintrag.c_str(), Wem, Wem), 0) << Eintrag; }

std::vector<std::string> Namen(const fs::path& Ordner) {
  std::vector<std::string> Liste;
  for (const auto& Eintrag : fs::directory_iterator(Ordner)) Liste.push_back(Eintrag.path().filename().string());
  std::sort(Liste.begin(), Liste.end());
  return Liste;
}

bool Ersetze(const fs::path& Ziel, const std::string& Inhalt, std::string* Why, FilePlace Place = FilePlace::Named) {
  return ReplaceFile(Ziel, Inhalt, Place, false, nullptr, Why);
}

// A folder like /tmp (sticky, every user may write) and this user's own files elsewhere.
class SharedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!IstRoot()) GTEST_SKIP() << "making another user's links needs root";
    Geteilt = Dir.Pfad / "geteilt";
    fs::create_directory(Geteilt);
    ASSERT_EQ(::chmod(Geteilt.c_str(), 01777), 0);
    Eigen = Dir.Pfad / "eigen";
    fs::create_directory(Eigen);
    Opfer = Eigen / "jahr.pdf";
    WriteFile(Opfer, "mein Jahr");
  }

  TempDir Dir{"jwshared"};
  fs::path Geteilt;
  fs::path Eigen;
  fs::path Opfer;
};

TEST_F(SharedFolderTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  // To a file of this user, to a place where none is yet (a dangling link would create it), and
  // relative.
  const fs::path Neu = Eigen / "neu.txt";
  struct Row {
    const char* Name;
    fs::path Ziel;
  };
  const Row Rows[] = {
      {"to an existing file", Opfer},
      {"dangling", Neu},
      {"relative", fs::path("..") / "eigen" / "jahr.pdf"},
  };
  for (const Row& R : Rows) {
    const fs::path Link = Geteilt / "kalender.pdf";
    fs::remove(Link);
    fs::create_symlink(R.Ziel, Link);
    Gehoert(Link, ANDERER);
    std::string Why;
    EXPECT_FALSE(Ersetze(Link, "fremd", &Why)) << R.Name;
    EXPECT_NE(Why.find(Link.string()), std::string::npos) << R.Name << ": " << Why;
    EXPECT_NE(Why.find("another user"), std::string::npos) << R.Name << ": " << Why;
    EXPECT_EQ(fs::read_symlink(Link), R.Ziel) << R.Name;
  }
  EXPECT_EQ(ReadFile(Opfer), "mein Jahr");
  EXPECT_FALSE(fs::exists(Neu));
  EXPECT_EQ(Namen(Eigen), std::vector<std::string>{"jahr.pdf"});
  EXPECT_EQ(Namen(Geteilt), std::vector<std::string>{"kalender.pdf"});

  // The same through the text writer of the data tools, and in the program's own place.
  std::string Error;
  EXPECT_FALSE(SaveLines(Geteilt / "kalender.pdf", {u"fremd"}, &Error));
  EXPECT_NE(Error.find("cannot write"), std::string::npos) << Error;
  EXPECT_NE(Error.find((Geteilt / "kalender.pdf").string()), std::string::npos) << Error;
  std::string Why;
  EXPECT_FALSE(Ersetze(Geteilt / "kalender.pdf", "fremd", &Why, FilePlace::Own));
  EXPECT_EQ(ReadFile(Opfer), "mein Jahr");
}

TEST_F(SharedFolderTest, ALinkFurtherDownTheChainCountsAsWell) {
  // This user's link points to another user's link in a second shared folder.
  const fs::path Zweiter = Dir.Pfad / "auch-geteilt";
  fs::create_directory(Zweiter);
  ASSERT_EQ(::chmod(Zweiter.c_str(), 01777), 0);
  fs::create_symlink(Opfer, Zweiter / "weiter");
  Gehoert(Zweiter / "weiter", ANDERER);
  fs::create_symlink(Zweiter / "weiter", Geteilt / "mein-link");
  std::string Why;
  EXPECT_FALSE(Ersetze(Geteilt / "mein-link", "fremd", &Why));
  EXPECT_NE(Why.find((Zweiter / "weiter").string()), std::string::npos) << Why;
  EXPECT_EQ(ReadFile(Opfer), "mein Jahr");
}

TEST_F(SharedFolderTest, LinksTheSystemWouldFollowAreWrittenThrough) {
  // This user's own link in the shared folder; another user's link in a sticky folder of that
  // user; another user's link in a folder that is not sticky, or that not everyone may write to.
  const fs::path SeinOrdner = Dir.Pfad / "seins";
  fs::create_directory(SeinOrdner);
  ASSERT_EQ(::chmod(SeinOrdner.c_str(), 01777), 0);
  Gehoert(SeinOrdner, ANDERER);
  const fs::path Offen = Dir.Pfad / "offen";
  fs::create_directory(Offen);
  ASSERT_EQ(::chmod(Offen.c_str(), 0777), 0);
  const fs::path Klebend = Dir.Pfad / "klebend";
  fs::create_directory(Klebend);
  ASSERT_EQ(::chmod(Klebend.c_str(), 01775), 0);
  struct Row {
    const char* Name;
    fs::path Link;
    uid_t Besitzer;
  };
  const Row Rows[] = {
      {"own link in the shared folder", Geteilt / "eigener", ::geteuid()},
      {"the folder owner's link", SeinOrdner / "seiner", ANDERER},
      {"world-writable, not sticky", Offen / "fremder", ANDERER},
      {"sticky, not world-writable", Klebend / "fremder", ANDERER},
  };
  int Nr = 0;
  for (const Row& R : Rows) {
    fs::create_symlink(Opfer, R.Link);
    Gehoert(R.Link, R.Besitzer);
    const std::string Inhalt = "Fassung " + std::to_string(++Nr);
    std::string Why;
    EXPECT_TRUE(Ersetze(R.Link, Inhalt, &Why)) << R.Name << ": " << Why;
    EXPECT_EQ(ReadFile(Opfer), Inhalt) << R.Name;
    EXPECT_TRUE(fs::is_symlink(R.Link)) << R.Name;
  }
}

// ---- Temporary files left by killed saves ----------------------------------------------------

class LeftoverTest : public ::testing::TestWithParam<FilePlace> {
 protected:
  void SetUp() override {
    Ziel = Dir.Pfad / "LunationList.txt";
    WriteFile(Ziel, "alt\r\n");
  }
  TempDir Dir{"jwreste"};
  fs::path Ziel;
};

TEST_P(LeftoverTest, TheNextSaveRemovesItsOwnLeftoversAndNothingElse) {
  const auto Neben = [&](const std::string& Name) { return Dir.Pfad / Name; };
  // Left by saves of this file that were killed between naming and renaming.
  const std::vector<std::string> Reste = {"LunationList.txt.tmp-a1b2c3d4", "LunationList.txt.tmp-zzzzzzzz"};
  for (const std::string& Name : Reste) WriteFile(Neben(Name), "fast fertig\r\n");
  // Not of this writer, or not of this file: other patterns, another name, a folder, a link (to
  // a file that must stay), a pipe.
  std::vector<std::string> Bleiben = {"LunationList.txt.tmp-notiz",     "LunationList.txt.tmp-ABCDEFGH",
                                      "LunationList.txt.tmp-abcdefghi", "LunationList.txt.tmp-abcdefg",
                                      "LunationList.txt.tmp-abcd.fgh",  "Moon.txt.tmp-a1b2c3d4",
                                      "LunationList.txt.tmp-a1b2c3d4.bak", "xLunationList.txt.tmp-a1b2c3d4"};
  for (const std::string& Name : Bleiben) WriteFile(Neben(Name), "Notiz");
  fs::create_directory(Neben("LunationList.txt.tmp-ordner00"));
  WriteFile(Neben("wichtig.txt"), "wichtig");
  fs::create_symlink(Neben("wichtig.txt"), Neben("LunationList.txt.tmp-verweis0"));
  ASSERT_EQ(::mkfifo(Neben("LunationList.txt.tmp-fifo0000").c_str(), 0600), 0);
  Bleiben.insert(Bleiben.end(), {"LunationList.txt.tmp-ordner00", "wichtig.txt", "LunationList.txt.tmp-verweis0",
                                 "LunationList.txt.tmp-fifo0000"});
  // Another user's, where there is one.
  if (IstRoot()) {
    WriteFile(Neben("LunationList.txt.tmp-fremd000"), "fremd");
    Gehoert(Neben("LunationList.txt.tmp-fremd000"), ANDERER);
    Bleiben.push_back("LunationList.txt.tmp-fremd000");
  }
  // One that a save going on right now holds (locked, as every save holds its own).
  WriteFile(Neben("LunationList.txt.tmp-laeuft00"), "halb");
  const int Laufend = ::open(Neben("LunationList.txt.tmp-laeuft00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(Laufend, 0);
  ASSERT_EQ(::flock(Laufend, LOCK_EX), 0);
  Bleiben.push_back("LunationList.txt.tmp-laeuft00");

  std::string Why;
  EXPECT_TRUE(Ersetze(Ziel, "neu\r\n", &Why, GetParam())) << Why;
  ::close(Laufend);
  EXPECT_EQ(ReadFile(Ziel), "neu\r\n");
  Bleiben.push_back("LunationList.txt");
  std::sort(Bleiben.begin(), Bleiben.end());
  EXPECT_EQ(Namen(Dir.Pfad), Bleiben);
  EXPECT_EQ(ReadFile(Neben("wichtig.txt")), "wichtig");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Neben("LunationList.txt.tmp-fifo0000"))));

  // Once the other save has ended (or was killed), its file is a leftover too.
  EXPECT_TRUE(Ersetze(Ziel, "neuer\r\n", &Why, GetParam())) << Why;
  EXPECT_FALSE(fs::exists(Neben("LunationList.txt.tmp-laeuft00")));
}

TEST_P(LeftoverTest, LeftoversBesideTheFileALinkPointsToAreThoseRemoved) {
  const fs::path Echt = Dir.Pfad / "daten" / "Moon.txt";
  WriteFile(Echt, "alt\r\n");
  WriteFile(Dir.Pfad / "daten" / "Moon.txt.tmp-0000abcd", "fast fertig");
  fs::create_symlink(Echt, Dir.Pfad / "Moon.txt");
  WriteFile(Dir.Pfad / "Moon.txt.tmp-0000abcd", "gehört nicht zu diesem Ziel");
  std::string Why;
  EXPECT_TRUE(Ersetze(Dir.Pfad / "Moon.txt", "neu\r\n", &Why, GetParam())) << Why;
  EXPECT_EQ(Namen(Dir.Pfad / "daten"), std::vector<std::string>{"Moon.txt"});
  EXPECT_TRUE(fs::exists(Dir.Pfad / "Moon.txt.tmp-0000abcd"));
}

INSTANTIATE_TEST_SUITE_P(BothPlaces, LeftoverTest, ::testing::Values(FilePlace::Named, FilePlace::Own),
                         [](const auto& Info) { return Info.param == FilePlace::Named ? "Named" : "Own"; });

TEST(SafeFile, ASaveDoesNotTakeAnotherSavesTemporaryFile) {
  // Two saves of one file at the same time, in two processes, many times: each ends with one of
  // the two complete contents, and neither fails because the other removed its temporary file.
  TempDir Dir{"jwzwei"};
  const fs::path Ziel = Dir.Pfad / "Jahrweiser.conf";
  WriteFile(Ziel, "");
  const std::string A(20000, 'a');
  const std::string B(20000, 'b');
  const pid_t Kind = ::fork();
  ASSERT_GE(Kind, 0);
  if (Kind == 0) {
    std::string Why;
    bool Alle = true;
    for (int i = 0; i < 300; ++i) Alle = Ersetze(Ziel, A, &Why) && Alle;
    ::_exit(Alle ? 0 : 1);
  }
  bool Alle = true;
  std::string Why;
  for (int i = 0; i < 300; ++i) {
    Alle = Ersetze(Ziel, B, &Why) && Alle;
    const std::string Jetzt = ReadFile(Ziel);
    EXPECT_TRUE(Jetzt == A || Jetzt == B) << Jetzt.size();
  }
  int Status = 0;
  ASSERT_EQ(::waitpid(Kind, &Status, 0), Kind);
  EXPECT_TRUE(Alle) << Why;
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  EXPECT_EQ(Namen(Dir.Pfad), std::vector<std::string>{"Jahrweiser.conf"});
}

}  // namespace
