/*
 * Builds the socionics window with three tabs: a men's test and a women's test, each with a page
 * of 28 word pairs and a result page, and a compatibility tab. A test's radio buttons are read by
 * Answers and scored by ScoreTypeTest, and the pseudonym goes into the result page's combo as edit
 * text. The description buttons then write the combo's text to "socio.txt" through a description
 * writer and load the file into the memo. The compatibility tab copies both combos' texts when it
 * is shown, looks up their relation and loads its text the same way, so every memo's text passes
 * through that one work file. The constructor sets up only the frame; Build creates the controls
 * and connects every handler, and it places the pairs only after polishing.
 */
#include "socionics/ui/socionics_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <string>

#include "platform/contacts.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/look.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "platform/text.h"
#include "socionics/descriptions.h"
#include "socionics/relations.h"
#include "report/work_files.h"

// The tab pictures live in their own resource file of the static library.
static void InitSocionicsResources() { Q_INIT_RESOURCE(socionics); }

namespace marivond {

TForm4* Form4 = nullptr;

namespace {

// Must equal the scorer's cp1251 error text once converted by FromCp, since DescribeWithCheck
// compares the displayed combo text with it.
const QString kFailed = QStringLiteral("Ошибка");
const QString kCheckAnswers =
    QStringLiteral("Внимательно просмотрите ответы, вероятно вы ошиблись в заполнении :(.");

// The rows of the pairs in each column; the gap after the seventh splits the blocks.
constexpr int kPairRows[14] = {24, 48, 72, 96, 120, 144, 168, 200, 224, 248, 272, 296, 320, 344};
// Where the right-hand word of a pair may stand within its box.
constexpr int kRightPlaces[4] = {120, 128, 136, 168};

using platform::Bevel;
using platform::SansSerif;

// 8 points is the window's font; 20 points the font buttons' captions.
constexpr int kSmallPixels = 11;
constexpr int kLargePixels = 27;


// The top tabs, each with a 32-pixel picture: no higher than the picture and
// a thin margin, so that the pages beneath keep the room their layout gives
// the tests' inner pages.
class PictureTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  // Caps the tab height at the icon's height plus 4, which is 36 pixels with 32-pixel icons; a
  // lower hint is kept as it is.
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(std::min(size.height(), iconSize().height() + 4));
    return size;
  }
};

class PictureTabs : public QTabWidget {
 public:
  explicit PictureTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new PictureTabBar(this)); }
};

// Sets the object name and hands the widget back, so a control is made and named in one
// expression.
template <class W>
W* Named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect place) {
  auto* button = Named(new platform::WrapButton(caption, parent, 2), name);
  button->setGeometry(place);
  return button;
}

QToolButton* SpeedButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                         const QFont& font) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(caption);
  button->setFont(font);
  button->setGeometry(place);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, QPoint at, const QFont& font) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(font);
  label->move(at);
  label->adjustSize();
  return label;
}

QPlainTextEdit* Memo(QWidget* parent, const QString& name, QRect place) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  memo->setGeometry(place);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = SansSerif(kSmallPixels);
  // The font is built from a pixel size and then set to 8 points, and the point size takes the
  // place of the pixel size.
  font.setPointSize(8);
  memo->setFont(font);
  // White, and its frame a shade darker than white.
  QPalette colours = memo->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  memo->setPalette(colours);
  return memo;
}

// Converts the cp1251 pseudonyms to display text in the array's order, which is the order the
// combo lists them in.
QStringList Items(const std::array<std::string_view, 16>& keys) {
  QStringList items;
  for (std::string_view key : keys) items << platform::FromCp(key);
  return items;
}

QComboBox* Combo(QWidget* parent, const QString& name, QPoint at, const QStringList& items) {
  auto* combo = Named(new QComboBox(parent), name);
  platform::SetUpKeyList(combo);
  combo->addItems(items);
  combo->setGeometry(at.x(), at.y(), 145, 21);
  // No item is selected while the first item's text is shown. Scoring and the compatibility tab
  // later set this edit text rather than a selection, and every reader uses currentText.
  combo->setCurrentIndex(-1);
  combo->setEditText(items.front());
  return combo;
}

// Replaces the memo's lines with those of the file.
void LoadLines(QPlainTextEdit* memo, const char* file_name) {
  memo->setPlainText(platform::LoadReportText(file_name));
}

}  // namespace

// Reads the contact setting named "socionics", passing the default reference page as its fallback.
QString SocionicsReferencePage() { return platform::ContactSetting("socionics", platform::kDefaultReferencePage); }

TForm4::TForm4(QWidget* owner) : BuiltOnFirstShow(owner) {
  InitSocionicsResources();
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Соционика"));
  // A title bar without buttons: nothing of the window closes it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  platform::DrawLook(this);
  setFixedSize(736, 447);
  setFont(SansSerif(kSmallPixels));
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(119, 171, 202));
  setPalette(ground);
}

// The pairs are placed once the style has polished them, as it sets the size
// of a radio button's mark.
void TForm4::Build() {
  // The icons are stored in this order, so the tabs below use index 1 for the man, 2 for the woman
  // and 0 for the pair.
  for (const char* picture : {"socio_pair", "socio_man", "socio_woman", "socio_sheet"})
    ImageList1 << QIcon(platform::LoadPng(QStringLiteral(":/socionics/%1.png").arg(QLatin1String(picture))));

  sPageControl1 = Named(new PictureTabs(this), QStringLiteral("sPageControl1"));
  sPageControl1->setGeometry(0, 3, 736, 441);  // whole within the window
  sPageControl1->setIconSize(QSize(32, 32));
  sTabSheet1 = Named(new QWidget, QStringLiteral("sTabSheet1"));
  sTabSheet2 = Named(new QWidget, QStringLiteral("sTabSheet2"));
  sTabSheet3 = Named(new QWidget, QStringLiteral("sTabSheet3"));
  for (QWidget* sheet : {sTabSheet1, sTabSheet2, sTabSheet3}) platform::SetRole(sheet, platform::Role::kPage);
  sPageControl1->addTab(sTabSheet1, ImageList1[1], QStringLiteral("Тест (Соционика ОН)"));
  sPageControl1->addTab(sTabSheet2, ImageList1[2], QStringLiteral("Тест (Соционика ОНА)"));
  sPageControl1->addTab(sTabSheet3, ImageList1[0], QStringLiteral("Совместимость Типов"));

  // Each array gives, by position, the object names BuildTest assigns: 0 the inner pages, 1 and 2
  // the question and result pages, 3 the bar, 4 and 5 the bevels, 6 next, 7 reset, 8 the result
  // button, 9 the memo, 10 the combo, 11 the font label, and 12 and 13 the plus and minus buttons.
  // The member assignments below follow the same order.
  static const char* const kMenNames[] = {"sPageControl2", "sTabSheet4", "sTabSheet5", "sDragBar1", "sBevel1",
                                          "sBevel2",       "sButton2",   "sButton6",   "sButton4",  "sMemo3",
                                          "sComboBox1",    "sLabel1",    "sSpeedButton6", "sSpeedButton5"};
  static const char* const kWomenNames[] = {"sPageControl3", "sTabSheet10", "sTabSheet15", "sDragBar2", "sBevel3",
                                            "sBevel4",       "sButton10",   "sButton5",    "sButton3",  "sMemo2",
                                            "sComboBox2",    "sLabel2",     "sSpeedButton7", "sSpeedButton8"};
  // The men's test sits one pixel right and two down within its sheet; the women's sits at the
  // corner.
  const TestPage men = BuildTest(sTabSheet1, QPoint(1, 2), TestSex::kMen, kMenNames);
  const TestPage women = BuildTest(sTabSheet2, QPoint(0, 0), TestSex::kWomen, kWomenNames);
  sPageControl2 = men.pages;
  sTabSheet4 = men.pages->widget(0);
  sTabSheet5 = men.pages->widget(1);
  sDragBar1 = men.bar;
  sBevel1 = men.bevel_left;
  sBevel2 = men.bevel_right;
  sButton2 = men.next;
  sButton6 = men.reset;
  sButton4 = men.result;
  sMemo3 = men.memo;
  sComboBox1 = men.combo;
  sLabel1 = men.font_label;
  sSpeedButton6 = men.bigger;
  sSpeedButton5 = men.smaller;
  sPageControl3 = women.pages;
  sTabSheet10 = women.pages->widget(0);
  sTabSheet15 = women.pages->widget(1);
  sDragBar2 = women.bar;
  sBevel3 = women.bevel_left;
  sBevel4 = women.bevel_right;
  sButton10 = women.next;
  sButton5 = women.reset;
  sButton3 = women.result;
  sMemo2 = women.memo;
  sComboBox2 = women.combo;
  sLabel2 = women.font_label;
  sSpeedButton7 = women.bigger;
  sSpeedButton8 = women.smaller;

  // What only one of the two result pages has.
  sMemo2->resize(720, 330);
  const QFont small = SansSerif(kSmallPixels);
  // The men's result page offers the full and the brief male description, and the women's offers
  // one button for the female description.
  sSpeedButton2 = SpeedButton(sTabSheet5, QStringLiteral("sSpeedButton2"), QStringLiteral("по Тарвико"),
                              QRect(152, 344, 73, 22), small);
  sSpeedButton4 = SpeedButton(sTabSheet5, QStringLiteral("sSpeedButton4"), QStringLiteral("по Мирвальду"),
                              QRect(232, 344, 81, 22), small);
  sSpeedButton3 =
      SpeedButton(sTabSheet15, QStringLiteral("sSpeedButton3"), QStringLiteral("?"), QRect(152, 344, 23, 22), small);

  // The connections come after this call, since the compatibility tab's buttons and link are
  // created in it.
  BuildCompatibility();
  sPageControl1->setCurrentIndex(0);

  auto on = [this](QAbstractButton* button, void (TForm4::*handler)()) {
    platform::Connect(button, &QAbstractButton::clicked, this, handler);
  };
  on(sButton2, &TForm4::sButton2Click);
  on(sButton10, &TForm4::sButton10Click);
  on(sButton6, &TForm4::sButton6Click);
  on(sButton5, &TForm4::sButton5Click);
  on(sButton4, &TForm4::sButton4Click);
  on(sButton3, &TForm4::sButton3Click);
  on(sSpeedButton2, &TForm4::sSpeedButton2Click);
  on(sSpeedButton3, &TForm4::sSpeedButton3Click);
  on(sSpeedButton4, &TForm4::sSpeedButton4Click);
  on(sSpeedButton6, &TForm4::sSpeedButton6Click);
  on(sSpeedButton7, &TForm4::sSpeedButton7Click);
  on(sSpeedButton10, &TForm4::sSpeedButton10Click);
  on(sSpeedButton5, &TForm4::sSpeedButton5Click);
  on(sSpeedButton8, &TForm4::sSpeedButton8Click);
  on(sSpeedButton9, &TForm4::sSpeedButton9Click);
  on(sButton1, &TForm4::sButton1Click);
  on(sSpeedButton1, &TForm4::sSpeedButton1Click);
  platform::Connect(sLabel6, &ClickLabel::clicked, this, &TForm4::sLabel6Click);
  // Shows of the compatibility tab reach eventFilter, which copies the scored types into that
  // tab's combos.
  sTabSheet3->installEventFilter(this);
  ensurePolished();
  PlacePairs();
}

// One test: its inner pages, the questions and the result page's common controls.
TForm4::TestPage TForm4::BuildTest(QWidget* sheet, QPoint at, TestSex sex, const char* const names[]) {
  auto name = [names](int i) { return QString::fromLatin1(names[i]); };
  // Value-initialised, so every pointer is null until it is set below.
  TestPage test{};
  test.pages = Named(new QTabWidget(sheet), name(0));
  test.pages->setGeometry(at.x(), at.y(), 729, 401);
  QWidget* questions = Named(new QWidget, name(1));
  QWidget* result = Named(new QWidget, name(2));
  // The bright green answers need a deep ground to be read.
  platform::SetRole(questions, platform::Role::kDeepPage);
  platform::SetRole(result, platform::Role::kPage);
  test.pages->addTab(questions, QStringLiteral("Вопросы"));
  test.pages->addTab(result, QStringLiteral("Результат"));

  test.bar = Named(new DragBar(QStringLiteral("Из каждой пары по горизонтали, выберете наиболее подходящее для вас "
                                              "слово, при этом особо не задумываясь!!!"),
                               questions),
                   name(3));
  platform::SetRole(test.bar, platform::Role::kQuestionBar);
  test.bar->setGeometry(0, 0, 721, 20);
  test.bar->setFont(SansSerif(kSmallPixels, true));
  test.bar->setCursor(Qt::SizeAllCursor);
  test.bevel_left = Bevel(questions, name(4), QRect(10, 24, 11, 345));
  test.bevel_right = Bevel(questions, name(5), QRect(290, 24, 11, 345));
  // The pairs are created here but left unplaced; PlacePairs positions them after polishing.
  BuildPairs(questions, sex);
  test.next = Button(questions, name(6), QStringLiteral("Далее"), QRect(640, 340, 75, 25));
  test.reset = Button(questions, name(7), QStringLiteral("сброс"), QRect(664, 32, 51, 25));

  test.memo = Memo(result, name(9), QRect(0, 7, 721, 330));
  // The men's result combo lists the male pseudonyms in type order, and the women's lists the
  // female ones in the female list's order.
  test.combo = Combo(result, name(10), QPoint(0, 344),
                     Items(sex == TestSex::kMen ? kRelationRows : kRelationColumns));
  test.result = Button(result, name(8), QStringLiteral("Результат"), QRect(624, 344, 97, 25));
  test.font_label = Label(result, name(11), QStringLiteral("Шрифт"), QPoint(568, 336), SansSerif(kSmallPixels));
  const QFont large = SansSerif(kLargePixels);
  test.bigger = SpeedButton(result, name(12), QStringLiteral("+"), QRect(568, 352, 23, 14), large);
  test.smaller = SpeedButton(result, name(13), QStringLiteral("-"), QRect(592, 352, 23, 14), large);
  return test;
}

void TForm4::BuildPairs(QWidget* page, TestSex sex) {
  // The women's boxes are numbered 1 to 28 and the men's 29 to 56. Box n holds buttons 2n-1 and
  // 2n, so the women's buttons run from 1 to 56 and the men's from 57 to 112, which is what
  // Answers and ClearAnswers count from.
  const int first_box = sex == TestSex::kWomen ? 1 : 29;
  const QFont font = SansSerif(kSmallPixels);
  for (int k = 0; k < 28; ++k) {
    const TestWordPair& pair = kTestWordPairs[static_cast<std::size_t>(k)];
    const int number = first_box + k;
    auto* box = Named(new QGroupBox(page), QStringLiteral("sGroupBox%1").arg(number));
    platform::SetRole(box, platform::Role::kHolder);
    auto* first = Named(new QRadioButton(platform::FromCp(pair.first), box),
                        QStringLiteral("sRadioButton%1").arg(2 * number - 1));
    auto* second =
        Named(new QRadioButton(platform::FromCp(pair.second), box), QStringLiteral("sRadioButton%1").arg(2 * number));
    first->setFont(font);
    second->setFont(font);
    // The arrays are zero-based: button m is stored at m - 1 and box n at n - 1.
    radio_buttons_[static_cast<std::size_t>(2 * number - 2)] = first;
    radio_buttons_[static_cast<std::size_t>(2 * number - 1)] = second;
    group_boxes_[static_cast<std::size_t>(number - 1)] = box;
  }
}

// Each pair's box at its row of the table; the right word stands at the first
// of its places that clears the left word, and the box is as wide as its words.
void TForm4::PlacePairs() {
  // Both tests share one layout: box n shows pair (n - 1) % 28, so boxes 1 and 29 stand alike.
  for (int number = 1; number <= 56; ++number) {
    const int k = (number - 1) % 28;
    const TestWordPair& pair = kTestWordPairs[static_cast<std::size_t>(k)];
    QRadioButton* first = sRadioButton(2 * number - 1);
    QRadioButton* second = sRadioButton(2 * number);
    // first_on_right swaps which button stands on the left; the first word still counts for the
    // first side.
    QRadioButton* left = pair.first_on_right ? second : first;
    QRadioButton* right = pair.first_on_right ? first : second;
    for (QRadioButton* radio : {left, right}) radio->resize(radio->sizeHint().width(), 17);
    // The seventh pair's box is moved 8 pixels right and its left word 8 pixels left, so that word
    // starts where the others do.
    const int left_x = k == 6 ? 0 : 8;
    left->move(left_x, 0);
    const int clear = left_x + left->width() + 6;
    // Example: a left word 90 wide at 8 clears at 104 and takes place 120, and one 130 wide clears
    // at 144 and takes 168. One 200 wide clears at 214, which no place reaches, so the max below
    // sets 214.
    int right_x = kRightPlaces[3];
    for (int place : kRightPlaces)
      if (place >= clear) {
        right_x = place;
        break;
      }
    right_x = std::max(right_x, clear);
    right->move(right_x, 0);
    // The box's width stays between 241 and 409 pixels, whatever its words measure.
    const int width = std::clamp(right_x + right->width() + 4, 241, 409);
    // Pairs 1 to 14 (two scales) fill the left column and pairs 15 to 28 the right, each column
    // using the fourteen rows.
    const int x = k < 14 ? (k == 6 ? 32 : 24) : 304;
    sGroupBox(number)->setGeometry(x, kPairRows[k % 14], width, 17);
  }
}

void TForm4::BuildCompatibility() {
  QWidget* tab = sTabSheet3;
  sMemo1 = Memo(tab, QStringLiteral("sMemo1"), QRect(0, 0, 729, 337));
  sComboBox3 = Combo(tab, QStringLiteral("sComboBox3"), QPoint(0, 344), Items(kRelationRows));
  const QFont sign = SansSerif(kLargePixels, true);
  sLabel3 = Label(tab, QStringLiteral("sLabel3"), QStringLiteral("+"), QPoint(152, 336), sign);
  sComboBox4 = Combo(tab, QStringLiteral("sComboBox4"), QPoint(176, 344), Items(kRelationColumns));
  sLabel4 = Label(tab, QStringLiteral("sLabel4"), QStringLiteral("="), QPoint(336, 336), sign);
  sSpeedButton1 = SpeedButton(tab, QStringLiteral("sSpeedButton1"), QStringLiteral("?"), QRect(360, 344, 23, 22),
                              SansSerif(kSmallPixels, true));
  sButton1 = Button(tab, QStringLiteral("sButton1"), QStringLiteral("Показать Совместимость по тестам"),
                    QRect(632, 344, 89, 41));
  sLabel5 = Label(tab, QStringLiteral("sLabel5"), QStringLiteral("Шрифт"), QPoint(576, 344), SansSerif(kSmallPixels));
  const QFont large = SansSerif(kLargePixels);
  sSpeedButton10 = SpeedButton(tab, QStringLiteral("sSpeedButton10"), QStringLiteral("+"), QRect(576, 360, 23, 14), large);
  sSpeedButton9 = SpeedButton(tab, QStringLiteral("sSpeedButton9"), QStringLiteral("-"), QRect(600, 360, 23, 14), large);

  // Read once while building; the caption and the click both use this stored value.
  reference_page_ = SocionicsReferencePage();
  sLabel6 = Named(new ClickLabel(tab), QStringLiteral("sLabel6"));
  sLabel6->setTextFormat(Qt::PlainText);  // the caption holds a setting, never markup
  sLabel6->setText(QStringLiteral("По Мотивам ") + reference_page_);
  QFont link = SansSerif(kSmallPixels);
  link.setUnderline(true);
  sLabel6->setFont(link);
  QPalette black = sLabel6->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  sLabel6->setPalette(black);
  sLabel6->setCursor(Qt::PointingHandCursor);
  sLabel6->move(0, 376);
  sLabel6->adjustSize();
}

// A window the user has minimised is restored first.
void TForm4::Show() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show the program asks for centres the window on its screen. Shows sent by the
  // window system, and any later ones, leave the position alone.
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  if (QScreen* s = screen()) move(s->geometry().center() - rect().center());
}

// The window lives for the whole run; a close offered by the desktop is refused.
void TForm4::closeEvent(QCloseEvent* event) {
  // A close the program calls itself is not spontaneous and goes ahead.
  if (event->spontaneous()) event->ignore();
  else QWidget::closeEvent(event);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on unchanged, so the tab still shows.
  if (watched == sTabSheet3 && event->type() == QEvent::Show) platform::Guard([this] { sTabSheet3Show(); });
  return QWidget::eventFilter(watched, event);
}

TypeTestAnswers TForm4::Answers(TestSex sex) const {
  // Buttons from 57 on belong to the men's test and 1 to 56 to the women's, as BuildPairs numbered
  // them.
  const int first_button = sex == TestSex::kWomen ? 1 : 57;
  TypeTestAnswers answers{};
  for (int k = 0; k < 28; ++k) {
    Answer& answer = answers[static_cast<std::size_t>(k)];
    answer = Answer::kNone;
    // An unchecked pair stays kNone, which the scorer turns into the error text; if both buttons
    // were checked, the second would win.
    if (sRadioButton(first_button + 2 * k)->isChecked()) answer = Answer::kFirst;
    if (sRadioButton(first_button + 2 * k + 1)->isChecked()) answer = Answer::kSecond;
  }
  return answers;
}

void TForm4::ClearAnswers(TestSex sex) {
  const int first_button = sex == TestSex::kWomen ? 1 : 57;
  for (int n = first_button; n < first_button + 56; ++n) {
    // An exclusive radio button refuses to be turned off directly.
    QRadioButton* radio = sRadioButton(n);
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
}

void TForm4::NextPage(QTabWidget* pages) {
  // Steps forward from the current tab to the next visible one, wrapping at the end. With the two
  // pages, the button flips from questions to result and back; fewer than two pages do nothing.
  const int count = pages->count();
  if (count < 2) return;
  for (int step = 1; step < count; ++step) {
    const int index = (pages->currentIndex() + step) % count;
    if (pages->isTabVisible(index)) {
      pages->setCurrentIndex(index);
      return;
    }
  }
}

void TForm4::sButton2Click() { NextPage(sPageControl2); }
void TForm4::sButton10Click() { NextPage(sPageControl3); }

// Clears the men's result memo and all 56 of their buttons; the combo keeps its last text.
void TForm4::sButton6Click() {
  sMemo3->clear();
  ClearAnswers(TestSex::kMen);
}

void TForm4::sButton5Click() {
  sMemo2->clear();
  ClearAnswers(TestSex::kWomen);
}

// Writes the pseudonym, or the error text, into the combo as display text.
void TForm4::ScoreInto(TestSex sex, QComboBox* combo) {
  combo->setEditText(platform::FromCp(ScoreTypeTest(Answers(sex), sex)));
}

// Scoring shows the full male description at once.
void TForm4::sButton4Click() {
  ScoreInto(TestSex::kMen, sComboBox1);
  sSpeedButton2Click();
}

void TForm4::sButton3Click() {
  ScoreInto(TestSex::kWomen, sComboBox2);
  sSpeedButton3Click();
}

// The memo is emptied first so that no older description remains. On the error text, the advice is
// shown and Abort is called ahead of the writer.
void TForm4::DescribeWithCheck(QComboBox* combo, QPlainTextEdit* memo, void (*writer)(std::string_view)) {
  memo->clear();
  if (combo->currentText() == kFailed) {
    memo->appendPlainText(kCheckAnswers);
    platform::Abort();
  }
  // The displayed text goes back to cp1251 for the byte-for-byte lookup; a text that names no
  // description leaves "socio.txt" empty.
  writer(platform::ToCp(combo->currentText()));
  LoadLines(memo, kSocioFile.name);
}

void TForm4::sSpeedButton2Click() { DescribeWithCheck(sComboBox1, sMemo3, &WriteMaleTypeTextFull); }
void TForm4::sSpeedButton3Click() { DescribeWithCheck(sComboBox2, sMemo2, &WriteFemaleTypeText); }

// The brief description has no error check: the combo's text is looked up as it stands.
void TForm4::sSpeedButton4Click() {
  WriteMaleTypeTextBrief(platform::ToCp(sComboBox1->currentText()));
  LoadLines(sMemo3, kSocioFile.name);
}

// Slot 0 of font_points_ is the compatibility memo, slot 1 the women's, and slot 2 any other memo,
// which here is the men's.
int TForm4::FontPoints(const QPlainTextEdit* memo) const {
  if (memo == sMemo1) return font_points_[0];
  if (memo == sMemo2) return font_points_[1];
  return font_points_[2];
}

// No bound is kept; below one point the memo shows its text at one point.
void TForm4::SetFontPoints(QPlainTextEdit* memo, int points) {
  font_points_[memo == sMemo1 ? 0 : memo == sMemo2 ? 1 : 2] = points;
  QFont font = memo->font();
  // Example: at 1 point, two presses of minus store -1 while the memo stays at 1; a plus then
  // stores 1.
  font.setPointSize(std::max(points, 1));
  memo->setFont(font);
}

void TForm4::StepFont(QPlainTextEdit* memo, int step) { SetFontPoints(memo, FontPoints(memo) + step); }

// Plus adds two points and minus takes one away.
void TForm4::sSpeedButton6Click() { StepFont(sMemo3, 2); }
void TForm4::sSpeedButton7Click() { StepFont(sMemo2, 2); }
void TForm4::sSpeedButton10Click() { StepFont(sMemo1, 2); }
void TForm4::sSpeedButton5Click() { StepFont(sMemo3, -1); }
void TForm4::sSpeedButton8Click() { StepFont(sMemo2, -1); }
void TForm4::sSpeedButton9Click() { StepFont(sMemo1, -1); }

// Copies the scored texts each time the tab is shown, replacing any choice made there before.
void TForm4::sTabSheet3Show() {
  sComboBox3->setEditText(sComboBox1->currentText());
  sComboBox4->setEditText(sComboBox2->currentText());
}

// Copies the test results and then shows their relation at once.
void TForm4::sButton1Click() {
  sTabSheet3Show();
  sSpeedButton1Click();
}

void TForm4::sSpeedButton1Click() {
  // The cp1251 copies are held in locals. LookUpRelation returns a code from its own tables, or
  // "error" when either name is no pseudonym, and the relation writer then fills "socio.txt" with
  // that key's text.
  const std::string male = platform::ToCp(sComboBox3->currentText());
  const std::string female = platform::ToCp(sComboBox4->currentText());
  WriteRelationText(LookUpRelation(male, female));
  LoadLines(sMemo1, kSocioFile.name);
}

// Opens the page read when the tab was built, passed through WebPageOrDefault.
void TForm4::sLabel6Click() { platform::ShellOpen(platform::WebPageOrDefault(reference_page_)); }

}  // namespace marivond
