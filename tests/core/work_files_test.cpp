// Work files are ours only when they are regular files in the working
// directory: a link, a FIFO or anything else of that name is left alone.
#include <sys/stat.h>

#include <filesystem>

#include "report/report_file.h"
#include "test_support.h"

namespace marivond {
namespace {

namespace fs = std::filesystem;

class WorkFileTest : public testing::InScratchDir {};

const char* const kModes[] = {"w", "wb", "a", "a+", "ab"};

TEST_F(WorkFileTest, SymbolicLinkIsNeverFollowed) {
  fs::create_directory("notes");
  const std::string important = "keep me\r\nevery byte\n";
  testing::WriteFile("notes/important.txt", important);
  fs::create_symlink("notes/important.txt", "result.txt");
  fs::create_symlink("notes/missing.txt", "name.txt");  // a dangling link creates nothing
  for (const char* mode : kModes) {
    EXPECT_FALSE(ReportFile::Open("result.txt", mode)) << mode;
    EXPECT_FALSE(ReportFile::Open("name.txt", mode)) << mode;
  }
  EXPECT_FALSE(ReadWorkFile("result.txt"));
  EXPECT_EQ(Read("notes/important.txt"), important);
  EXPECT_FALSE(Exists("notes/missing.txt"));
  EXPECT_TRUE(fs::is_symlink("result.txt"));
}

// A second name of a file elsewhere (a hard link) is no work file of ours:
// writing through it would empty or fill that other file.
TEST_F(WorkFileTest, HardLinkIsNeverWrittenThrough) {
  fs::create_directory("outside");
  const std::string victim = "someone else's file\n";
  testing::WriteFile("outside/victim", victim);
  fs::create_hard_link("outside/victim", "result.txt");
  fs::create_hard_link("outside/victim", "Лицензия.htm");
  for (const char* mode : kModes) {
    EXPECT_FALSE(ReportFile::Open("result.txt", mode)) << mode;
    EXPECT_FALSE(ReportFile::Open("Лицензия.htm", mode)) << mode;
  }
  EXPECT_EQ(Read("outside/victim"), victim);
  EXPECT_EQ(fs::hard_link_count("result.txt"), 3u);
}

// A report is shown only from the file its writer opened in this request:
// one put there by someone else, one from an earlier request, or one that has
// been swapped since the writer closed it is not.
TEST_F(WorkFileTest, OnlyTheFileOpenedInThisRequestIsReadAsWritten) {
  const auto written = [](const char* name) { return ReadWorkFile(name, WorkFileOrigin::OpenedThisRequest); };
  BeginWorkFileRequest();
  testing::WriteFile("name.txt", "planted");
  EXPECT_FALSE(written("name.txt"));
  EXPECT_EQ(ReadWorkFile("name.txt"), "planted");

  auto file = ReportFile::Open("name.txt", "wb");
  ASSERT_TRUE(file);
  file->WritePiece("ours");
  file->Close();
  EXPECT_EQ(written("name.txt"), "ours");

  BeginWorkFileRequest();  // the next request has written nothing yet
  EXPECT_FALSE(written("name.txt"));

  file = ReportFile::Open("name.txt", "wb");
  ASSERT_TRUE(file);
  file->Close();
  testing::WriteFile("other.txt", "swapped in");
  fs::rename("other.txt", "name.txt");
  EXPECT_FALSE(written("name.txt"));

  fs::create_directory("outside");
  testing::WriteFile("outside/fake", "ПОДДЕЛКА");
  fs::remove("son.txt");
  fs::create_hard_link("outside/fake", "son.txt");
  EXPECT_FALSE(ReportFile::Open("son.txt", "wb"));
  EXPECT_FALSE(written("son.txt"));
}

// Without a reader an open for writing would wait for one for ever.
TEST_F(WorkFileTest, FifoIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo("son.txt", 0600), 0);
  for (const char* mode : kModes) EXPECT_FALSE(ReportFile::Open("son.txt", mode)) << mode;
  EXPECT_FALSE(ReadWorkFile("son.txt"));
  EXPECT_EQ(fs::status("son.txt").type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace marivond
