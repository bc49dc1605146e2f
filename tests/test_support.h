// Shared helpers of the tests: a scratch working directory, whole-file reads,
// and cp1251 expectations written as readable UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>
#include <string_view>

#include "report/cp1251.h"

namespace marivond::testing {

// cp1251 bytes of a UTF-8 text (fails the test when it has no cp1251 form).
inline std::string Cp(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCp1251(utf8, out)) << "no cp1251 form: " << utf8;
  return out;
}

// The text as a text mode stores it: every line feed after a carriage return.
inline std::string Crlf(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The base report of the worked example, born 15 March 1980, asked on
// 13 December 2026 at 14:05:09, as UTF-8 with bare line feeds.
inline constexpr const char* kWorkedExampleBaseReport =
    " 15 Марта      1980 Года \n"
    " Сегодня 13:12:2026 - 14:05:09\n"
    " Прогноз на 13:12:2026 \n"
    " Ваш знак зодиака Рыбы\n"
    "\n"
    " Вы прожили    17074 дней\n"
    " родились в Субботу  \n"
    "\n"
    " Вы родились в год Обезьяны\n";

// Runs each test in a fresh empty directory, since the writers use the
// current directory.
class InScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("marivond-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(dir_ / name); }
  std::string Read(const char* name) const { return ReadFile(dir_ / name); }

  std::filesystem::path dir_;

 private:
  std::filesystem::path old_;
};

}  // namespace marivond::testing
