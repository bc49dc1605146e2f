// The report viewer: loading, its saved look, the zoom, and its close.
#include <QAbstractItemView>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtEndian>

#include <QSettings>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

#include "platform/colors.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "report/report_file.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

QByteArray Le32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

class ViewerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WriteFile(dir_ / "report.txt", Cp("первая\r\nвторая\nтретья\rчетвертая\r\n"));
  }

  void Show(std::function<void(QDialog&)> during = {}) {
    on_modal = std::move(during);
    platform::Guard([] { ShowReport("report.txt", U("Отчет"), ReportOrder::LoadThenCaption); });
  }

  // What the store holds, or an empty array for a missing value.
  static QByteArray Stored(const char* name) {
    platform::SettingStore store;
    char buffer[4];
    if (!store.ReadBinary(name, buffer, 4)) return {};
    return QByteArray(buffer, 4);
  }

  static void Store(const QString& cool, const QString& font, const QByteArray& color, const QByteArray& size) {
    platform::SettingStore store;
    store.WriteString("cool", cool);
    store.WriteString("font", font);
    store.WriteBinary("color", color.constData(), static_cast<int>(color.size()));
    store.WriteBinary("size", size.constData(), static_cast<int>(size.size()));
    store.Flush();
  }

  static QColor MemoColor() {
    const QImage image = Form2->result->viewport()->grab().toImage();
    return image.pixelColor(image.width() - 3, image.height() - 3);
  }

  void Wheel(int delta) {
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form2->result->viewport(), &event);
  }

  static int Points() { return Form2->result->font().pointSize(); }
};

TEST_F(ViewerTest, LoadsEveryKindOfLineEnd) {
  QString memo;
  Show([&](QDialog&) { memo = Form2->result->toPlainText(); });
  EXPECT_EQ(memo, U("первая\nвторая\nтретья\nчетвертая"));
  EXPECT_EQ(Form2->windowTitle(), U("Отчет"));
}

TEST_F(ViewerTest, MissingFileIsReportedAndNothingIsShown) {
  platform::Guard([] { ShowReport("nothing.txt", U("Квадрат Пифагора"), ReportOrder::CaptionThenLoad); });
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("Cannot open file nothing.txt"));
  EXPECT_EQ(Form2->windowTitle(), U("Квадрат Пифагора"));
}

// A link to a device, a FIFO or a file larger than any report is refused like
// a missing file: nothing waits for a writer or fills the memory.
TEST_F(ViewerTest, OnlyARegularFileOfReportSizeIsLoaded) {
  std::filesystem::create_symlink("/dev/zero", "name.txt");
  ASSERT_EQ(::mkfifo("son.txt", 0600), 0);
  WriteFile(dir_ / "result.txt", "");
  std::filesystem::resize_file("result.txt", kMaxWorkFileBytes + 1);  // sparse, costs no disk
  for (const char* name : {"name.txt", "son.txt", "result.txt"}) {
    boxes.clear();
    platform::Guard([&] { ShowReport(name, U("Отчет"), ReportOrder::CaptionThenLoad); });
    ASSERT_EQ(boxes.size(), 1u) << name;
    EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, U("Cannot open file %1").arg(U(name)));
  }
  EXPECT_EQ(shown, 0);
}

TEST_F(ViewerTest, FirstShowingUsesTheBuiltInLookAndTheCloseSavesIt) {
  QString family;
  int points = 0;
  QColor color;
  bool focused = false;
  Show([&](QDialog&) {
    family = Form2->result->font().family();
    points = Points();
    color = MemoColor();
    focused = Form2->focusWidget() == Form2->result;
  });
  EXPECT_EQ(family, U("Lucida Console"));
  EXPECT_EQ(points, 18);
  EXPECT_EQ(color, QApplication::palette().color(QPalette::ToolTipBase));
  EXPECT_TRUE(focused);

  platform::SettingStore store;
  EXPECT_EQ(store.ReadString("font"), U("Lucida Console"));
  EXPECT_EQ(store.ReadString("cool"), U("true"));
  EXPECT_EQ(Stored("color"), QByteArray::fromHex("18000080"));
  EXPECT_EQ(Stored("size"), QByteArray::fromHex("12000000"));
}

TEST_F(ViewerTest, SavedLookIsAppliedOnlyWhenCoolIsExactlyTrue) {
  for (const char* cool : {"TRUE", " true", ""}) {
    Store(U(cool), U("Liberation Serif"), Le32(0x0000FF), Le32(30));
    Show();
    EXPECT_EQ(Form2->result->font().family(), U("Lucida Console")) << cool;
    EXPECT_EQ(Points(), 18) << cool;
    EXPECT_EQ(Form2->Background(), platform::kInfoBackground) << cool;
  }
  Store(U("true"), U("Liberation Serif"), Le32(0x0000FF), Le32(30));
  QColor color;
  Show([&](QDialog&) { color = MemoColor(); });
  EXPECT_EQ(Form2->result->font().family(), U("Liberation Serif"));
  EXPECT_EQ(Points(), 30);
  EXPECT_EQ(color, QColor(255, 0, 0));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewerTest, ValueOfTheWrongKindIsReportedAndTheLookIsNotApplied) {
  {
    platform::SettingStore store;
    store.WriteString("cool", U("true"));
    store.WriteString("font", U("Liberation Serif"));
    store.WriteBinary("color", Le32(0x0000FF).constData(), 4);
    store.WriteString("size", U("30"));
    store.Flush();
  }
  Show();
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("Invalid data type for 'size'"));
  EXPECT_EQ(Form2->result->font().family(), U("Lucida Console"));
  EXPECT_EQ(Form2->Background(), platform::kInfoBackground);

  // Longer than four bytes is the wrong kind too.
  {
    platform::SettingStore store;
    store.WriteBinary("color", "12345", 5);
    store.Flush();
  }
  boxes.clear();
  Show();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Invalid data type for 'color'"));
}

TEST_F(ViewerTest, CtrlWheelSizesTheFontWithinItsBound) {
  Store(U("true"), U("Lucida Console"), Le32(platform::kInfoBackground), Le32(2));
  std::vector<int> sizes;
  int scrolled_from = -1, scrolled_to = -1;
  Show([&](QDialog&) {
    ctrl = true;
    Wheel(-120);
    sizes.push_back(Points());
    Wheel(-120);
    sizes.push_back(Points());
    Wheel(120);
    sizes.push_back(Points());
    ctrl = false;
    Form2->result->setPlainText(QString(U("строка\n")).repeated(400));
    scrolled_from = Form2->result->verticalScrollBar()->value();
    Wheel(-120);
    scrolled_to = Form2->result->verticalScrollBar()->value();
    sizes.push_back(Points());
  });
  EXPECT_EQ(sizes, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_GT(scrolled_to, scrolled_from);  // without Ctrl the wheel scrolls
  EXPECT_EQ(Stored("size"), QByteArray::fromHex("02000000"));
}

// The steps stop at the bounds 1 and 512 instead of running past the end of
// the number, and a saved size outside them is not applied: the memo keeps
// the size it has in this run.
TEST_F(ViewerTest, SavedSizeAndCtrlWheelStayWithinTheBounds) {
  struct Case {
    std::int32_t saved;
    int delta;
    int expected;
  };
  const Case cases[] = {
      {1, -120, 1},
      {512, 120, 512},
      {std::numeric_limits<std::int32_t>::max(), 120, 512},  // the run's 512 stays
      {513, -120, 511},
      {std::numeric_limits<std::int32_t>::min(), -120, 510},
  };
  for (const auto& c : cases) {
    Store(U("true"), U("Lucida Console"), Le32(platform::kInfoBackground), Le32(static_cast<quint32>(c.saved)));
    int points = 0;
    Show([&](QDialog&) {
      ctrl = true;
      Wheel(c.delta);
      ctrl = false;
      points = Points();
    });
    EXPECT_EQ(points, c.expected) << c.saved;
    EXPECT_EQ(Stored("size"), Le32(static_cast<quint32>(c.expected))) << c.saved;
  }
}

TEST_F(ViewerTest, CtrlWheelOverTheScrollBarSizesAndNeverScrolls) {
  std::vector<int> sizes, positions;
  Show([&](QDialog&) {
    Form2->result->setPlainText(QString(U("строка\n")).repeated(400));
    QScrollBar* bar = Form2->result->verticalScrollBar();
    auto wheel = [&](int delta) {
      const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
      QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(bar, &event);
      sizes.push_back(Points());
      positions.push_back(bar->value());
    };
    ctrl = true;
    wheel(-120);
    wheel(120);
    wheel(120);
    ctrl = false;
    wheel(-120);
  });
  EXPECT_EQ(sizes, (std::vector<int>{17, 18, 19, 19}));
  EXPECT_EQ(positions[0], 0);
  EXPECT_EQ(positions[2], 0);
  EXPECT_GT(positions[3], 0);  // without Ctrl the bar scrolls
}

TEST_F(ViewerTest, EscClosesAndEveryCloseDeletesTheReports) {
  for (const char* name : {"best.txt", "bad.txt", "result.txt", "pif.txt", "name.txt", "son.txt"})
    WriteFile(dir_ / name, "x");
  bool closed_by_esc = false;
  Show([&](QDialog& viewer) {
    Press(Form2->result, Qt::Key_Escape, QString(QChar(27)));
    closed_by_esc = !viewer.isVisible();
  });
  EXPECT_TRUE(closed_by_esc);
  for (const char* name : {"best.txt", "bad.txt", "result.txt", "pif.txt"}) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Exists("name.txt"));
  EXPECT_TRUE(Exists("son.txt"));
}

TEST_F(ViewerTest, FailedSaveIsReportedAndTheViewerStillCloses) {
  WriteFile(dir_ / "config", "a file where the settings folder should be");
  WriteFile(dir_ / "result.txt", "x");
  bool visible_after = true;
  Show();
  visible_after = Form2->isVisible();
  EXPECT_FALSE(visible_after);
  EXPECT_FALSE(Exists("result.txt"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Failed to set data for 'font'"));
}

// A save that cannot be written whole keeps the look saved before and is
// reported. Here a file-size limit fails the write as a full disk would: it
// lets a short file through (such as a lock file) but not the long face name.
TEST_F(ViewerTest, SaveThatCannotBeWrittenWholeKeepsTheSavedLook) {
  constexpr rlim_t kLimit = 200;
  Store(U("true"), QString(300, u'Z'), Le32(0x0000FF), Le32(30));
  const std::filesystem::path store = platform::SettingStore::Path().toStdString();
  const std::string before = ReadFile(store);
  ASSERT_GT(before.size(), kLimit);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit limit = old_limit;
  limit.rlim_cur = kLimit;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  Show();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(ReadFile(store), before);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("Failed to set data for 'font'"));
}

// A settings file that is no regular file of ours is taken for absent: a FIFO
// blocks nothing, a look reached by a link is neither read nor written
// through, and a file larger than any saved look is not read.
TEST_F(ViewerTest, SettingsFileThatIsNotOursIsTakenForAbsent) {
  namespace fs = std::filesystem;
  const fs::path store = platform::SettingStore::Path().toStdString();
  Store(U("true"), U("Liberation Serif"), Le32(0x0000FF), Le32(30));
  const std::string look = ReadFile(store);
  fs::rename(store, dir_ / "look.ini");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"symbolic link", [&] { fs::create_symlink(dir_ / "look.ini", store); }},
      {"hard link", [&] { fs::create_hard_link(dir_ / "look.ini", store); }},
      {"oversized",
       [&] {
         WriteFile(store, look);
         fs::resize_file(store, platform::kMaxSettingsFileBytes + 1);  // sparse, costs no disk
       }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
  };
  for (const auto& [what, plant] : cases) {
    fs::remove(store);
    plant();
    boxes.clear();
    QString family;
    Show([&](QDialog&) { family = Form2->result->font().family(); });
    EXPECT_EQ(family, U("Lucida Console")) << what;
    EXPECT_EQ(Form2->Background(), platform::kInfoBackground) << what;
    EXPECT_TRUE(boxes.empty()) << what;
    EXPECT_EQ(ReadFile(dir_ / "look.ini"), look) << what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store))) << what;
    EXPECT_EQ(platform::SettingStore().ReadString("font"), U("Lucida Console")) << what;
  }
}

// The store keeps the INI form of Qt's settings: a save gives the very bytes
// Qt's settings would have written, and a look they wrote reads back whole.
TEST_F(ViewerTest, StoreKeepsTheFormOfQtSettings) {
  const struct {
    const char* font;
    quint32 color, size;
  } looks[] = {
      {"Lucida Console", 0x80000018, 18},
      {"DejaVu Sans, Mono", 0x000A141E, 0xFFFFFFFF},
      {"@odd \"face\" ;= \\", 0x003B2C5C, 7},
      {" Ёлка 日本 \xF0\x9F\x98\x80 ", 0, 100},
  };
  const QString qt_file = QString::fromStdString((dir_ / "qt.ini").string());
  for (const auto& look : looks) {
    std::filesystem::remove(dir_ / "qt.ini");
    {
      QSettings qt(qt_file, QSettings::IniFormat);
      qt.setValue("font", U(look.font));
      qt.setValue("cool", "true");
      qt.setValue("color", Le32(look.color));
      qt.setValue("size", Le32(look.size));
    }
    Store(U("true"), U(look.font), Le32(look.color), Le32(look.size));
    EXPECT_EQ(ReadFile(platform::SettingStore::Path().toStdString()), ReadFile(dir_ / "qt.ini")) << look.font;

    std::filesystem::copy_file(dir_ / "qt.ini", platform::SettingStore::Path().toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
    const platform::SettingStore store;
    EXPECT_EQ(store.ReadString("font"), U(look.font));
    EXPECT_EQ(store.ReadString("cool"), U("true"));
    EXPECT_EQ(Stored("color"), Le32(look.color)) << look.font;
    EXPECT_EQ(Stored("size"), Le32(look.size)) << look.font;
  }
}

// The corners of that form a hand edit or Qt's settings can reach: a key in
// UTF-8, an escaped blank at a value's end, a byte order mark (dropped only
// before the value's first text), "@Rect(...)" with a wrong count of numbers
// (a text to Qt), and a text with a NUL (which Qt's settings write as
// "@String(...)"). Each reads as Qt's settings read it.
TEST_F(ViewerTest, StoreKeepsTheCornersOfQtSettingsForm) {
  const std::filesystem::path path = platform::SettingStore::Path().toStdString();
  std::filesystem::create_directories(path.parent_path());
  WriteFile(path, "[General]\n\xC3\xA9=key\nfont=a\\t\nsecond=\\x1\xEF\xBB\xBF" "b\nthird=a\\x1\xEF\xBB\xBF" "b\n"
                  "rect=@Rect(1 2 304)\nsize=@Rect(1 2 3 4)\n");
  const struct {
    const char* name;
    QString value;  // null: not a text
  } cases[] = {
      {"\xC3\xA9", U("key")},
      {"font", U("a\t")},
      {"second", QString::fromUtf16(u"\u0001b")},
      {"third", QString::fromUtf16(u"a\u0001\uFEFFb")},
      {"rect", U("@Rect(1 2 304)")},
      {"size", QString()},
  };
  const platform::SettingStore store;
  const QSettings qt(QString::fromStdString(path.string()), QSettings::IniFormat);
  for (const auto& c : cases) {
    if (c.value.isNull()) {
      EXPECT_THROW(store.ReadString(c.name), platform::SettingsError) << c.name;
      EXPECT_NE(qt.value(U(c.name)).typeId(), QMetaType::QString) << c.name;
    } else {
      EXPECT_EQ(store.ReadString(c.name), c.value) << c.name;
      EXPECT_EQ(qt.value(U(c.name)), QVariant(c.value)) << c.name;
    }
  }

  const QString with_nul = QString::fromUtf16(u"a\u0000@b", 4);
  std::filesystem::remove(path);
  platform::SettingStore writer;
  writer.WriteString("font", with_nul);
  writer.Flush();
  EXPECT_EQ(ReadFile(path), "[General]\nfont=@String(a\\0@b)\n");
  EXPECT_EQ(platform::SettingStore().ReadString("font"), with_nul);
}

// The font dialog starts from the text pane as it is now (its face, size and
// text colour); the colour dialog from its own last choice.
TEST_F(ViewerTest, FontDialogStartsFromThePaneColourDialogFromItsLastChoice) {
  std::vector<platform::FontChoice> font_starts;
  std::vector<QColor> color_starts;
  QFont picked(U("Liberation Serif"));
  picked.setPointSize(20);
  picked.setBold(true);
  on_font = [&](const platform::FontChoice& initial) -> std::optional<platform::FontChoice> {
    font_starts.push_back(initial);
    if (font_starts.size() > 1) return std::nullopt;
    return platform::FontChoice{picked, QColor(0, 128, 0)};
  };
  on_color = [&](const QColor& initial) -> std::optional<QColor> {
    color_starts.push_back(initial);
    return QColor(10, 20, 30);
  };
  Show([&](QDialog&) {
    Form2->N2->trigger();
    ctrl = true;
    Wheel(120);  // the zoom moves the pane's font on
    ctrl = false;
    Form2->N2->trigger();  // cancelled
    Form2->N3->trigger();
    Form2->N3->trigger();
  });
  ASSERT_EQ(font_starts.size(), 2u);
  EXPECT_EQ(font_starts[0].font.family(), U("Lucida Console"));
  EXPECT_EQ(font_starts[0].font.pointSize(), 18);
  EXPECT_FALSE(font_starts[0].font.bold());
  EXPECT_EQ(font_starts[0].color, QColor(Qt::black));
  EXPECT_EQ(font_starts[1].font.family(), U("Liberation Serif"));
  EXPECT_EQ(font_starts[1].font.pointSize(), 21);
  EXPECT_TRUE(font_starts[1].font.bold());
  EXPECT_EQ(font_starts[1].color, QColor(0, 128, 0));
  ASSERT_EQ(color_starts.size(), 2u);
  EXPECT_EQ(color_starts[0], QColor(Qt::black));
  EXPECT_EQ(color_starts[1], QColor(10, 20, 30));
  EXPECT_EQ(Form2->Background(), 0x1E140Au);
  EXPECT_EQ(Stored("color"), QByteArray::fromHex("0a141e00"));
}

// The dialog itself shows the face the pane is drawn in, at the pane's size;
// confirmed as it opens, it leaves the pane's face and size as they were, and
// the close saves them.
TEST_F(ViewerTest, FontDialogConfirmedAsItOpensKeepsThePanesFont) {
  QString shown_family, shown_size;
  on_font = [&](const platform::FontChoice& initial) -> std::optional<platform::FontChoice> {
    platform::FontColorDialog dialog(initial, Form2);
    dialog.show();
    const QList<QLineEdit*> fields = dialog.findChild<QFontDialog*>()->findChildren<QLineEdit*>();
    shown_family = fields.value(0)->text();
    shown_size = fields.value(2)->text();
    dialog.accept();
    return dialog.Choice();
  };
  Show([&](QDialog&) { Form2->N2->trigger(); });
  EXPECT_EQ(shown_family, QFontInfo(QFont(U("Lucida Console"))).family());
  EXPECT_EQ(shown_size, U("18"));
  EXPECT_EQ(Form2->result->font().family(), U("Lucida Console"));
  EXPECT_EQ(Points(), 18);
  platform::SettingStore store;
  EXPECT_EQ(store.ReadString("font"), U("Lucida Console"));
  EXPECT_EQ(Stored("size"), QByteArray::fromHex("12000000"));
}

TEST_F(ViewerTest, FontStepColoursTheTextForTheRunOnly) {
  QFont picked(U("Liberation Sans"));
  picked.setPointSize(28);
  picked.setBold(true);
  const QColor red(200, 0, 0);
  on_font = [&](const platform::FontChoice&) -> std::optional<platform::FontChoice> {
    return platform::FontChoice{picked, red};
  };
  // Whether the text is drawn in the colour: the inside of a heavy letter.
  auto drawn_in = [](const QColor& color) {
    const QImage image = Form2->result->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == color) return true;
    return false;
  };
  WriteFile(dir_ / "report.txt", Cp("ЖЖЖ"));
  bool red_text = false, red_again = false;
  Show([&](QDialog&) {
    Form2->N2->trigger();
    red_text = drawn_in(red);
  });
  EXPECT_TRUE(red_text);
  EXPECT_EQ(Form2->result->font().family(), U("Liberation Sans"));
  EXPECT_TRUE(Form2->result->font().bold());

  // The next showing of the run keeps it; the store keeps only face, size and background.
  Show([&](QDialog&) { red_again = drawn_in(red); });
  EXPECT_TRUE(red_again);
  EXPECT_EQ(Stored("color"), QByteArray::fromHex("18000080"));
  platform::SettingStore store;
  EXPECT_EQ(store.ReadString("font"), U("Liberation Sans"));
}

// The places of the font dialog that take typed keys: the family, style and
// size lists (the focus opens in the family list) and their fields.
std::vector<QWidget*> TypingPlaces(platform::FontColorDialog& dialog) {
  std::vector<QWidget*> places;
  auto* fonts = dialog.findChild<QFontDialog*>();
  for (QAbstractItemView* list : fonts->findChildren<QAbstractItemView*>())
    if (list->isVisible()) places.push_back(list);
  for (QLineEdit* field : fonts->findChildren<QLineEdit*>()) places.push_back(field);
  return places;
}

// Enter confirms and Esc cancels the whole dialog wherever the typing focus
// stands, as its OK and Cancel buttons do; nothing is left of it on screen.
TEST_F(ViewerTest, EnterAndEscInTheFontDialogAnswerTheWholeDialog) {
  const std::pair<int, int> keys[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
  Show([&](QDialog&) {
    for (const auto& [key, answer] : keys) {
      for (std::size_t i = 0;; ++i) {
        platform::FontColorDialog dialog({Form2->result->font(), Qt::black}, Form2);
        dialog.show();
        const std::vector<QWidget*> places = TypingPlaces(dialog);
        ASSERT_GE(places.size(), 6u);
        if (i == places.size()) break;
        QWidget* place = places[i];
        Press(place, key, key == Qt::Key_Escape ? QString(QChar(27)) : U("\r"));
        EXPECT_FALSE(dialog.isVisible()) << key << " in " << place->metaObject()->className();
        EXPECT_EQ(dialog.result(), answer) << key << " in " << place->metaObject()->className();
      }
    }
  });
}

// How many pixels of the font dialog's sample are drawn in `color`.
int SamplePixels(platform::FontColorDialog& dialog, const QColor& color) {
  auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
  if (sample == nullptr) return -1;
  const QImage image = sample->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  return count;
}

// The sample is drawn in the text's colour: the one the dialog starts from and
// the one picked beside it. The dialog opens over the dressed viewer, as the
// menu opens it.
TEST_F(ViewerTest, FontDialogSampleShowsTheChosenColour) {
  const QColor red(200, 0, 0), green(0, 150, 0);
  QFont heavy(U("Liberation Sans"));
  heavy.setPointSize(28);
  heavy.setBold(true);
  on_color = [&](const QColor&) -> std::optional<QColor> { return green; };
  int red_at_start = 0, green_after_pick = 0, red_after_pick = 0;
  Show([&](QDialog&) {
    platform::FontColorDialog dialog({heavy, red}, Form2);
    dialog.show();
    red_at_start = SamplePixels(dialog, red);
    QPushButton* color_button = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text().isEmpty()) color_button = button;
    ASSERT_NE(color_button, nullptr);
    color_button->click();
    green_after_pick = SamplePixels(dialog, green);
    red_after_pick = SamplePixels(dialog, red);
    EXPECT_EQ(dialog.Choice().color, green);
  });
  EXPECT_GT(red_at_start, 20);
  EXPECT_GT(green_after_pick, 20);
  EXPECT_EQ(red_after_pick, 0);
}

// The scroll bar's down arrow, in the viewer's bottom right corner, scrolls
// the text when pressed; a drag from it leaves the viewer's size alone (the
// frame sizes the viewer).
TEST_F(ViewerTest, ScrollBarDownArrowScrollsAndSizesNothing) {
  QWidget* under = nullptr;
  int scrolled = -1;
  QSize before, after;
  Show([&](QDialog& viewer) {
    Form2->result->setPlainText(QString(U("строка\n")).repeated(400));
    QScrollBar* bar = Form2->result->verticalScrollBar();
    const QPoint arrow = bar->mapTo(&viewer, QPoint(bar->width() / 2, bar->height() - 3));
    under = viewer.childAt(arrow);
    ASSERT_NE(under, nullptr);
    before = viewer.size();
    const QPoint at = under->mapFrom(&viewer, arrow);
    QTest::mousePress(under, Qt::LeftButton, {}, at);
    QTest::mouseMove(under, at + QPoint(40, 40));
    QTest::mouseRelease(under, Qt::LeftButton, {}, at + QPoint(40, 40));
    scrolled = bar->value();
    after = viewer.size();
  });
  EXPECT_EQ(under, Form2->result->verticalScrollBar());
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace marivond::testing
