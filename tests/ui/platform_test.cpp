// The platform layer's conversion of typed numbers and its boxes.
#include <QLabel>
#include <QMessageBox>

#include "platform/platform.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

TEST(StrToInt, AcceptsSignedWholeNumbersOfThe32BitRange) {
  const std::pair<const char*, std::int32_t> good[] = {
      {"0", 0}, {"1980", 1980}, {"007", 7}, {"  12", 12}, {"+5", 5}, {"-0", 0},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, value] : good) EXPECT_EQ(platform::StrToInt(U(text)), value) << text;

  for (const char* text : {"", " ", "-", "12 ", "1x", "2147483648", "-2147483649", "99999999999999999999", "1.5",
                           "٣", "１２"}) {
    try {
      platform::StrToInt(U(text));
      ADD_FAILURE() << text;
    } catch (const platform::ConvertError& e) {
      EXPECT_EQ(e.Message(), U("'%1' is not a valid integer value").arg(U(text)));
    }
  }
}

// A NUL pasted into a field is part of the text the error box quotes.
TEST(StrToInt, ErrorBoxQuotesTheWholeTextPastANul) {
  const QString text = U("12") + QChar(u'\0') + U("34");
  const QString message = U("'12") + QChar(u'\0') + U("34' is not a valid integer value");
  std::vector<QString> shown;
  platform::Hooks hooks;
  hooks.box = [&](const platform::BoxRequest& box) { shown.push_back(box.text); };
  platform::SetHooks(hooks);
  platform::Guard([&] { platform::StrToInt(text); });
  platform::SetHooks({});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], message);
  try {
    platform::StrToInt(text);
    ADD_FAILURE();
  } catch (const platform::ConvertError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

// A box shows its text as typed: markup pasted into a field and quoted by the
// conversion error is neither drawn nor made into a link that opens a browser.
TEST(Boxes, ShowTheirTextAsPlainText) {
  const QString pasted = U("<a href=\"https://evil.example/\">1</a>");
  std::vector<platform::BoxRequest> requests;
  platform::Hooks hooks;
  hooks.box = [&](const platform::BoxRequest& box) { requests.push_back(box); };
  platform::SetHooks(hooks);
  platform::Guard([&] { platform::StrToInt(pasted); });
  platform::ShowMessage(U("<b>bold</b>"));
  platform::ShowInformation(nullptr, U("<i>it</i>"), U("Информация!!!"));
  platform::SetHooks({});
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].text, U("'%1' is not a valid integer value").arg(pasted));
  for (const platform::BoxRequest& request : requests) {
    const std::unique_ptr<QMessageBox> box = platform::MakeBox(request);
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << request.text.toStdString();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << request.text.toStdString();
    EXPECT_EQ(label->text(), request.text);
  }
}

}  // namespace
}  // namespace marivond::testing
