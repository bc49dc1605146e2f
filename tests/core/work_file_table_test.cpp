// The work-file table: which files each event deletes, and the read bound of
// a work file that grows while it is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "report/report_file.h"
#include "report/work_files.h"
#include "test_support.h"

namespace marivond {
namespace {

namespace fs = std::filesystem;

class WorkFileTableTest : public testing::InScratchDir {};

const char* const kAllNames[] = {"result.txt", "best.txt", "bad.txt",  "pif.txt",     "name.txt",
                                 "son.txt",    "help.htm", "Лицензия.htm", "socio.txt"};

TEST_F(WorkFileTableTest, EachEventDeletesItsFilesAndLeavesTheRest) {
  struct Case {
    WorkFileDeletion when;
    std::set<std::string> left;
  };
  const Case cases[] = {
      {kDeletedAtStart, {"Лицензия.htm", "socio.txt", "notes.txt"}},
      {kDeletedByViewer, {"name.txt", "son.txt", "help.htm", "Лицензия.htm", "socio.txt", "notes.txt"}},
      {kDeletedAtExit, {"notes.txt"}},
  };
  for (const auto& c : cases) {
    for (const char* name : kAllNames) testing::WriteFile(name, "x");
    testing::WriteFile("notes.txt", "not ours");
    DeleteWorkFiles(c.when);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(".")) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, c.left) << c.when;
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry.path());
  }
}

TEST_F(WorkFileTableTest, MissingFilesAndFoldersAreNoError) {
  fs::create_directory("result.txt");
  DeleteWorkFiles(kDeletedAtExit);  // nothing else exists
  EXPECT_TRUE(fs::is_directory("result.txt"));
}

TEST_F(WorkFileTableTest, EveryWriterStartsItsFileInItsMode) {
  const struct {
    const WorkFile& file;
    const char* name;
    const char* expected;  // "old" was there, "a\n" written
  } cases[] = {
      {kResultFile, "result.txt", "a\r\n"}, {kBestFile, "best.txt", "olda\r\n"},   {kBadFile, "bad.txt", "olda\r\n"},
      {kSquareFile, "pif.txt", "a\n"},      {kNameFile, "name.txt", "a\n"},        {kDreamFile, "son.txt", "a\n"},
      {kHelpFile, "help.htm", "a\n"},       {kTermsFile, "Лицензия.htm", "a\r\n"}, {kSocioFile, "socio.txt", "a\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(c.file.name, c.name);
    testing::WriteFile(c.name, "old");
    auto f = StartWorkFile(c.file);
    ASSERT_TRUE(f) << c.name;
    f->WritePiece("a\n");
    f->Close();
    EXPECT_EQ(Read(c.name), c.expected) << c.name;
  }
}

// The size looked at first bounds nothing by itself: a file that holds more
// than the bound by the time it is read is refused whole.
TEST_F(WorkFileTableTest, ReadAllStopsPastItsBound) {
  testing::WriteFile("grown.txt", std::string(100, 'x') + "\r\n");
  const int fd = ::open("grown.txt", O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(detail::ReadAll(fd, 0, 102), std::string(100, 'x') + "\r\n");
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  EXPECT_EQ(detail::ReadAll(fd, 102, 101), std::nullopt);
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  EXPECT_EQ(detail::ReadAll(fd, 0, 0), std::nullopt);
  ::close(fd);
  // A file whose size reads 0 is still read to its end.
  const auto status = ReadWorkFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->starts_with("Name:"));
}

}  // namespace
}  // namespace marivond
