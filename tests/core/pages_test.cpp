// The help and terms pages: the stored documents against their layout, and
// the two writers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "content_tables.h"
#include "pages/pages.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// Returns the first entry with that key; a missing key records a non-fatal failure and yields an
// empty view, so the later checks still run.
std::string_view Stored(std::span<const content::Entry> table, std::string_view key) {
  for (const auto& entry : table)
    if (entry.key == key) return entry.text;
  ADD_FAILURE() << "no entry " << key;
  return {};
}

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  // Each search restarts one byte past the last hit, so overlapping matches count: Count("aaa",
  // "aa") is 2.
  for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The pieces join with two blanks; markup is looked up with single blanks.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

void ExpectNearTarget(const char* name, std::size_t size, std::size_t target) {
  std::printf("%s: %zu bytes, target %zu (%+.1f%%)\n", name, size, target,
              100.0 * (static_cast<double>(size) - static_cast<double>(target)) /
                  static_cast<double>(target));
  // Fails when size is more than 5% from target: for a target of 10555, sizes 10028 to 11082 pass.
  EXPECT_NEAR(static_cast<double>(size), static_cast<double>(target), 0.05 * static_cast<double>(target)) << name;
}

TEST(HelpPageContent, IsOneCrLfDocumentInItsFrame) {
  ASSERT_EQ(content::help.size(), 1u);
  const std::string_view page = Stored(content::help, "page");
  ExpectNearTarget("help page", page.size(), 10555);
  const std::size_t head_end = page.find("</head>");
  ASSERT_NE(head_end, std::string_view::npos);
  // The head runs through "</head>" and the CR LF after it, so it is head_end plus 9 bytes, and it
  // may stray 10%, about 288 bytes, from 2878.
  const std::size_t head = head_end + std::string_view("</head>\r\n").size();
  std::printf("help page head: %zu bytes, target 2878\n", head);
  EXPECT_NEAR(static_cast<double>(head), 2878.0, 0.10 * 2878) << "help page head";

  // Every line ends in CR LF, the last one included.
  for (std::size_t i = 0; i < page.size(); ++i) {
    // Checked both ways: every LF must follow a CR and every CR must precede an LF.
    if (page[i] == '\n') {
      EXPECT_TRUE(i > 0 && page[i - 1] == '\r') << "bare LF at " << i;
    }
    if (page[i] == '\r') {
      EXPECT_TRUE(i + 1 < page.size() && page[i + 1] == '\n') << "bare CR at " << i;
    }
  }
  EXPECT_TRUE(page.starts_with("<html"));
  // This requires the final line to end in CR LF too, which the loop alone cannot.
  EXPECT_TRUE(page.ends_with("</html>\r\n"));

  const std::string_view must_hold[] = {
      "content=\"text/html; charset=windows-1251\"",
      "<body bgcolor=black",
      "margin-left:92.9pt",
      "background:#DCE5D7",
      "border:solid #339966",
      "4.5pt;background:#DCE5D7",
      "width:522.0pt",
      "height:576.0pt",
      "font-size:14.0pt",
      "<b>Marivond</b>",
  };
  for (auto piece : must_hold) EXPECT_NE(page.find(piece), std::string_view::npos) << piece;
  EXPECT_NE(page.find(Cp("<title>Доброго времени суток, вам товарищи</title>")), std::string_view::npos);

  // One table of one cell, 37 paragraphs in it: all centred but the last,
  // the last three coloured.
  EXPECT_EQ(Count(page, "<table"), 1u);
  EXPECT_EQ(Count(page, "<td"), 1u);
  // With only one "<td" in the page, the span from the first "<td" to the first "</td>" is the
  // whole cell.
  const auto cell_begin = page.find("<td");
  const auto cell_end = page.find("</td>");
  ASSERT_LT(cell_begin, cell_end);
  const std::string_view cell = page.substr(cell_begin, cell_end - cell_begin);
  EXPECT_EQ(Count(cell, "<p "), 37u);
  // Only one paragraph is left-aligned, and the last one is shown below to be it; the two red ones
  // plus the maroon last one make the three coloured.
  EXPECT_EQ(Count(cell, "text-align:left"), 1u);
  EXPECT_EQ(Count(cell, "color:red"), 2u);
  const auto last = cell.rfind("<p ");
  EXPECT_NE(cell.substr(last).find("color:maroon"), std::string_view::npos);
  EXPECT_NE(cell.substr(last).find("text-align:left"), std::string_view::npos);
}

TEST(TermsPageContent, IsOneLineOfBlankEdgedPiecesAroundTheAddress) {
  // The page is stored as the parts before and after the address; together they must lie within
  // 5%, about 634 bytes, of 12677.
  ASSERT_EQ(content::terms.size(), 2u);
  const std::string_view before = Stored(content::terms, "before-address");
  const std::string_view after = Stored(content::terms, "after-address");
  ExpectNearTarget("terms page (without the address)", before.size() + after.size(), 12677);

  for (auto part : {before, after}) {
    // With no CR or LF in either piece, the written page stays on one line.
    EXPECT_EQ(part.find_first_of("\r\n"), std::string_view::npos);
  }
  EXPECT_TRUE(before.starts_with(" <html"));
  EXPECT_TRUE(after.ends_with("</html> "));
  // The address sits inside the one mail link, whose subject has the encoded blank.
  EXPECT_TRUE(Squeezed(before).ends_with("<a href=\"mailto:"));
  EXPECT_TRUE(after.starts_with("?subject=Marivond%20"));
  // The subject's "%20" is the only '%' in both pieces together.
  EXPECT_EQ(Count(before, "%") + Count(after, "%"), 1u);
  EXPECT_EQ(Count(before, "mailto:") + Count(after, "mailto:"), 1u);

  // Without "</head>", find gives npos and substr takes the whole piece.
  const std::string head = Squeezed(before.substr(0, before.find("</head>")));
  EXPECT_NE(head.find(Cp("<title>Лицензия:</title>")), std::string::npos);
  EXPECT_NE(head.find("charset=windows-1251"), std::string::npos);
  EXPECT_NE(head.find("font-size:12.0pt; font-family:Arial; color:#663333;}"), std::string::npos);
  for (auto heading : {"h1 {", "h2 {", "h3 {", "h4 {"})
    EXPECT_EQ(Count(head, heading), 1u) << heading;
  // One empty paragraph after the table.
  const auto table_end = after.find("</table>");
  ASSERT_NE(table_end, std::string_view::npos);
  // Exactly one paragraph follows the table, and it holds a non-breaking space.
  EXPECT_EQ(Count(after.substr(table_end), "<p "), 1u);
  EXPECT_NE(after.substr(table_end).find("&nbsp;"), std::string_view::npos);
}

using PageWriters = testing::InScratchDir;

TEST_F(PageWriters, HelpRewritesExactStoredBytesEachTime) {
  const std::string stored(Stored(content::help, "page"));
  // An older, longer file is cut back, not kept past the new end.
  testing::WriteFile(dir_ / "help.htm", stored + "leftover tail");
  // Two requests in a row each return 1 and leave exactly the stored bytes, so writing neither
  // appends nor accumulates.
  for (int request = 0; request < 2; ++request) {
    EXPECT_EQ(WriteHelpDocument(), 1);
    EXPECT_EQ(Read("help.htm"), stored) << "request " << request;
  }
}

TEST_F(PageWriters, TermsHoldTheAddressAndNoLineEnd) {
  // These line feeds outnumber the page's bytes, so any left behind by a write that does not
  // truncate would show in the check below.
  testing::WriteFile(dir_ / "Лицензия.htm", std::string(20000, '\n'));
  ASSERT_EQ(WriteTermsDocument("author@example.org"), 1);
  const std::string page = Read("Лицензия.htm");
  EXPECT_EQ(page, std::string(Stored(content::terms, "before-address")) + "author@example.org" +
                      std::string(Stored(content::terms, "after-address")));
  EXPECT_EQ(page.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(page.find("mailto:author@example.org?subject=Marivond%20"), std::string::npos);

  // A shorter address rewrites the whole page.
  ASSERT_EQ(WriteTermsDocument("a@example.org"), 1);
  EXPECT_EQ(Read("Лицензия.htm").size(), page.size() - 5);
}

// The address lands inside an attribute of the page: markup characters in it
// are written as entities, so it cannot close the attribute or add elements.
TEST_F(PageWriters, TermsEscapeTheAddress) {
  const std::string before(Stored(content::terms, "before-address"));
  const std::string after(Stored(content::terms, "after-address"));
  // Quotes, angle brackets, the apostrophe and the ampersand become entities; an existing entity
  // is escaped again, so "&amp;" turns into "&amp;amp;".
  const std::pair<const char*, const char*> cases[] = {
      {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"o'neil&co@example.org", "o&#39;neil&amp;co@example.org"},
      {"&amp;@example.org", "&amp;amp;@example.org"},
  };
  for (const auto& [address, written] : cases) {
    ASSERT_EQ(WriteTermsDocument(address), 1);
    const std::string page = Read("Лицензия.htm");
    // Guards the subtraction below, which would wrap if the page were shorter than both pieces
    // together.
    ASSERT_GE(page.size(), before.size() + after.size()) << address;
    EXPECT_TRUE(page.starts_with(before) && page.ends_with(after)) << address;
    EXPECT_EQ(page.substr(before.size(), page.size() - before.size() - after.size()), written);
  }
}

TEST_F(PageWriters, NothingWrittenWhenTheFileCannotBeOpened) {
  // Directories under the pages' names make opening them for writing fail, and the writers must
  // leave the directories in place.
  std::filesystem::create_directory(dir_ / "help.htm");
  std::filesystem::create_directory(dir_ / "Лицензия.htm");
  EXPECT_EQ(WriteHelpDocument(), 0);
  EXPECT_EQ(WriteTermsDocument("author@example.org"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "help.htm"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Лицензия.htm"));
}

}  // namespace
}  // namespace marivond
