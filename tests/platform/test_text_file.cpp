#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"

namespace {

using store_test::ReadFile;
using store_test::RunsUnprivileged;
using store_test::RunsWithin;
using store_test::TempDir;
using store_test::WriteFile;
namespace fs = std::filesystem;

std::vector<std::u16string> Load(const fs::path& Datei, bool* Ok = nullptr, std::string* Error = nullptr) {
  std::vector<std::u16string> Lines = {u"vorher"};
  const bool Result = LoadLines(Datei, Lines, Error);
  if (Ok != nullptr) *Ok = Result;
  return Lines;
}

size_t FilesIn(const fs::path& Ordner) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& Eintrag : fs::directory_iterator(Ordner)) ++n;
  return n;
}

TEST(TextFile, LineEndsAndEncodings) {
  struct Row {
    const char* Name;
    std::string Bytes;
    std::vector<std::u16string> Lines;
  };
  const Row Rows[] = {
      {"CR LF", "a\r\nbb\r\n", {u"a", u"bb"}},
      {"LF and a last line without end", "a\nbb", {u"a", u"bb"}},
      {"lone CR", "a\rb\r", {u"a", u"b"}},
      {"empty lines kept", "\r\n\r\nx\r\n\r\n", {u"", u"", u"x", u""}},
      {"LF CR is two ends", "a\n\rb", {u"a", u"", u"b"}},
      {"empty file", "", {}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "Fr\xC3\xBChling\r\n", {u"Frühling"}},
      {"Latin-1 keeps one character a byte", "Fr\xFChling 1\r\n", {u"Frühling 1"}},
      {"tabs and blanks untouched", " \t x \r\n", {u" \t x "}},
  };
  TempDir Dir;
  for (const Row& R : Rows) {
    const fs::path Datei = Dir.Pfad / "t.txt";
    WriteFile(Datei, R.Bytes);
    bool Ok = false;
    EXPECT_EQ(Load(Datei, &Ok), R.Lines) << R.Name;
    EXPECT_TRUE(Ok) << R.Name;
  }
}

TEST(TextFile, SaveWritesCrLfAndReadsBack) {
  TempDir Dir;
  const fs::path Datei = Dir.Pfad / "Frühlingspunkt.txt";
  // The folder is the user's: a file that merely looks like a left-over temporary one stays.
  const fs::path Fremd = Dir.Pfad / "Frühlingspunkt.txt.tmp-notiz";
  WriteFile(Fremd, "Notiz");
  fs::last_write_time(Fremd, fs::file_time_type::clock::now() - std::chrono::hours(2));
  const std::vector<std::u16string> Lines = {u"  2002  20 19:16", u"", u"Frühling"};
  std::string Error;
  ASSERT_TRUE(SaveLines(Datei, Lines, &Error)) << Error;
  EXPECT_EQ(ReadFile(Datei), "  2002  20 19:16\r\n\r\nFr\xC3\xBChling\r\n");
  EXPECT_EQ(Load(Datei), Lines);
  ASSERT_TRUE(SaveLines(Datei, {}, &Error));
  EXPECT_EQ(ReadFile(Datei), "");
  EXPECT_EQ(FilesIn(Dir.Pfad), 2u);
  EXPECT_EQ(ReadFile(Fremd), "Notiz");
}

TEST(TextFile, SaveWritesThroughALink) {
  TempDir Dir;
  const fs::path Ziel = Dir.Pfad / "daten" / "Moon.txt";
  WriteFile(Ziel, "alt\r\n");
  ASSERT_EQ(::chmod(Ziel.c_str(), 0640), 0);
  const fs::path Link = Dir.Pfad / "Moon.txt";
  fs::create_symlink(Ziel, Link);
  // A relative link to a file not there yet: the file it names is made, beside the first.
  const fs::path Neu = Dir.Pfad / "daten" / "LunationList.txt";
  const fs::path NeuLink = Dir.Pfad / "LunationList.txt";
  fs::create_symlink("daten/LunationList.txt", NeuLink);
  std::string Error;
  ASSERT_TRUE(SaveLines(Link, {u"neu"}, &Error)) << Error;
  ASSERT_TRUE(SaveLines(NeuLink, {u"Tabelle"}, &Error)) << Error;
  EXPECT_TRUE(fs::is_symlink(Link));
  EXPECT_TRUE(fs::is_symlink(NeuLink));
  EXPECT_EQ(ReadFile(Ziel), "neu\r\n");
  EXPECT_EQ(ReadFile(Neu), "Tabelle\r\n");
  struct stat Info {};
  ASSERT_EQ(::stat(Ziel.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(Dir.Pfad / "daten"), 2u);
}

TEST(TextFile, SaveKeepsThePermissionsOfTheReplacedFile) {
  TempDir Dir;
  const fs::path Datei = Dir.Pfad / "Moon.txt";
  WriteFile(Datei, "alt\r\n");
  ASSERT_EQ(::chmod(Datei.c_str(), 0640), 0);
  ASSERT_TRUE(SaveLines(Datei, {u"neu"}));
  struct stat Info {};
  ASSERT_EQ(::stat(Datei.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 07777, 0640u);
}

TEST(TextFile, WhatCannotBeReadIsRefusedAtOnce) {
  TempDir Dir;
  const fs::path Fifo = Dir.Pfad / "fifo";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const fs::path Gross = Dir.Pfad / "gross.txt";
  {
    // A sparse file just over the limit: no disk space needed.
    const int Fd = ::open(Gross.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(::ftruncate(Fd, static_cast<off_t>(MAX_TEXT_FILE_BYTES) + 1), 0);
    ::close(Fd);
  }
  const fs::path GeradeRecht = Dir.Pfad / "grenze.txt";
  WriteFile(GeradeRecht, std::string(MAX_TEXT_FILE_BYTES, 'x'));
  struct Row {
    fs::path Datei;
    const char* Reason;
  };
  const Row Rows[] = {
      {Dir.Pfad / "fehlt.txt", "No such file"},
      {Dir.Pfad, "folder"},
      {Fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {Gross, "larger than 8 MB"},
  };
  for (const Row& R : Rows) {
    const auto Start = std::chrono::steady_clock::now();
    bool Ok = true;
    std::string Error;
    EXPECT_EQ(Load(R.Datei, &Ok, &Error), std::vector<std::u16string>{u"vorher"}) << R.Datei;
    EXPECT_FALSE(Ok) << R.Datei;
    EXPECT_NE(Error.find(R.Reason), std::string::npos) << Error;
    EXPECT_NE(Error.find(R.Datei.string()), std::string::npos) << Error;
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(5)) << R.Datei;
  }
  bool Ok = false;
  const std::vector<std::u16string> Lines = Load(GeradeRecht, &Ok);
  EXPECT_TRUE(Ok);
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0].size(), MAX_TEXT_FILE_BYTES);
}

class FailedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Datei = Dir.Pfad / "LunationList.txt";
    WriteFile(Datei, Alt);
  }
  void ExpectOldFileOnly() {
    EXPECT_EQ(ReadFile(Datei), Alt);
    EXPECT_EQ(FilesIn(Dir.Pfad), 1u) << "a temporary file was left behind";
  }
  TempDir Dir;
  fs::path Datei;
  const std::string Alt = "alt 1\r\nalt 2\r\n";
};

TEST_F(FailedSaveTest, AWriteThatFailsLeavesTheOldFile) {
  // A file-size limit below the new content makes a write fail half-way.
  struct rlimit Vorher {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Vorher), 0);
  struct sigaction Ignorieren {}, Alt {};
  Ignorieren.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &Ignorieren, &Alt), 0);
  struct rlimit Klein = Vorher;
  Klein.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Klein), 0);
  std::string Error;
  const bool Ok = SaveLines(Datei, std::vector<std::u16string>(100, std::u16string(50, u'n')), &Error);
  ::setrlimit(RLIMIT_FSIZE, &Vorher);
  ::sigaction(SIGXFSZ, &Alt, nullptr);
  EXPECT_FALSE(Ok);
  EXPECT_NE(Error.find("cannot write"), std::string::npos) << Error;
  ExpectOldFileOnly();
}

TEST_F(FailedSaveTest, AnUnwritableFolderLeavesTheOldFile) {
  EXPECT_TRUE(RunsUnprivileged(Dir.Pfad, [&] {
    std::string Error;
    return ::chmod(Dir.Pfad.c_str(), 0500) == 0 && !SaveLines(Datei, {u"neu"}, &Error) &&
           Error.find("Permission denied") != std::string::npos;
  }));
  ::chmod(Dir.Pfad.c_str(), 0700);
  ExpectOldFileOnly();
}

TEST_F(FailedSaveTest, AWriteProtectedFileIsNotReplaced) {
  ASSERT_EQ(::chmod(Datei.c_str(), 0444), 0);
  EXPECT_TRUE(RunsUnprivileged(Dir.Pfad, [&] {
    std::string Error;
    return !SaveLines(Datei, {u"neu"}, &Error) && Error.find("write-protected") != std::string::npos &&
           Error.find(Datei.string()) != std::string::npos;
  }));
  ExpectOldFileOnly();
}

TEST_F(FailedSaveTest, WhatIsNoRegularFileIsNotReplaced) {
  const fs::path Fifo = Dir.Pfad / "fifo";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const fs::path Link = Dir.Pfad / "link.txt";
  fs::create_symlink(Fifo, Link);
  for (const fs::path& Ziel : {Fifo, Link}) {
    // In a child process: a save that opened the pipe would wait for a reader for ever.
    EXPECT_TRUE(RunsWithin(10, [&] {
      std::string Error;
      return !SaveLines(Ziel, {u"neu"}, &Error) && Error.find("cannot write") != std::string::npos &&
             Error.find("not a regular file") != std::string::npos;
    })) << Ziel;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Fifo)));
  EXPECT_EQ(fs::read_symlink(Link), Fifo);
  fs::remove(Link);
  fs::remove(Fifo);
  ExpectOldFileOnly();
}

TEST_F(FailedSaveTest, AFolderInTheWayOrAMissingFolderFails) {
  const fs::path Ordner = Dir.Pfad / "ordner.txt";
  fs::create_directory(Ordner);
  for (const fs::path& Ziel : {Ordner, Dir.Pfad / "fehlt" / "x.txt", Dir.Pfad / ""}) {
    std::string Error;
    EXPECT_FALSE(SaveLines(Ziel, {u"neu"}, &Error)) << Ziel;
    EXPECT_NE(Error.find("cannot write"), std::string::npos) << Error;
  }
  EXPECT_TRUE(fs::is_directory(Ordner));
  fs::remove(Ordner);
  ExpectOldFileOnly();
}

}  // namespace
