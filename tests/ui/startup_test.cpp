// What the program's start settles before the first window.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "report/report_file.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

class StartUpTest : public InScratchDir {
 protected:
  void SetUp() override {
    InScratchDir::SetUp();
    platform::Hooks hooks;
    hooks.box = [](const platform::BoxRequest&) {};
    platform::SetHooks(hooks);
  }

  void TearDown() override {
    FreeForms();
    platform::SetHooks({});
    std::signal(SIGXFSZ, SIG_DFL);
    InScratchDir::TearDown();
  }
};

// Under a file-size limit a report is cut where the limit stands, as on a full
// disk, and the program goes on. The limit is set in a child, which inherits
// what the start settled, so the other tests keep theirs.
TEST_F(StartUpTest, WritePastTheFileSizeLimitFailsWithoutEndingTheProgram) {
  std::signal(SIGXFSZ, SIG_DFL);
  StartUp();
  constexpr rlim_t kLimit = 1000;
  const std::string report(10 * kLimit, 'x');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    if (auto file = ReportFile::Open("result.txt", "wb")) {
      file->WritePiece(report);
      file->Close();
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const bool ended_by_signal = WIFSIGNALED(status);
  ASSERT_FALSE(ended_by_signal) << ::strsignal(WTERMSIG(status));
  const bool exited = WIFEXITED(status);
  ASSERT_TRUE(exited);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "result.txt"), kLimit);
}

// Qt may write a warning while the application object is being built; with
// the error output going to a file under a zero file-size limit that write
// must fail, not end the program. Here the platform plug-in is one that does
// not exist, so Qt warns and then gives up on its own.
TEST_F(StartUpTest, FileSizeLimitOnTheErrorOutputEndsNothingBeforeTheWindows) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || ::dup2(err, 2) < 0) ::_exit(2);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    rlimit no_core{};
    ::setrlimit(RLIMIT_CORE, &no_core);
    std::signal(SIGXFSZ, SIG_DFL);
    ::setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
    ::execl(MARIVOND_PROGRAM, "marivond", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << "program not found";
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "child set-up failed";
  const bool file_size_signal = WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
  EXPECT_FALSE(file_size_signal);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "stderr.txt"), 0u);
}

}  // namespace
}  // namespace marivond::testing
