// The socionics window: the men's and the women's type test, the type
// descriptions and the relation of a man's and a woman's type.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>

#include "platform/built_on_show.h"
#include "socionics/types.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace marivond {

class ClickLabel;
class DragBar;

// The outside reference page the window's link label opens. A setting
// ($XDG_CONFIG_HOME/Marivond/Contacts.ini, key "socionics"); a missing or
// empty value falls back to an encyclopedia article on socionics. The link
// opens only an http or https address with a host, else that article.
QString SocionicsReferencePage();

class TForm4 : public platform::BuiltOnFirstShow<QWidget> {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* owner = nullptr);

  // Shows the window modeless, or brings it to the front when it is open.
  void Show();

  // Radio buttons 1-56 belong to the women's test, 57-112 to the men's;
  // group boxes 1-28 and 29-56 likewise. The odd button of a box is its first word.
  QRadioButton* sRadioButton(int number) const { return radio_buttons_.at(number - 1); }
  QGroupBox* sGroupBox(int number) const { return group_boxes_.at(number - 1); }

  // The font size of a memo in points, as the font buttons count it (it may
  // go to zero and below).
  int FontPoints(const QPlainTextEdit* memo) const;

  // The controls, made when the window is first shown (see Build).
  QTabWidget* sPageControl1 = nullptr;
  QWidget *sTabSheet1 = nullptr, *sTabSheet2 = nullptr, *sTabSheet3 = nullptr;
  // The men's test.
  QTabWidget* sPageControl2 = nullptr;
  QWidget *sTabSheet4 = nullptr, *sTabSheet5 = nullptr;
  DragBar* sDragBar1 = nullptr;
  QFrame *sBevel1 = nullptr, *sBevel2 = nullptr;
  QPushButton *sButton2 = nullptr, *sButton6 = nullptr, *sButton4 = nullptr;
  QPlainTextEdit* sMemo3 = nullptr;
  QComboBox* sComboBox1 = nullptr;
  QToolButton *sSpeedButton2 = nullptr, *sSpeedButton4 = nullptr, *sSpeedButton6 = nullptr, *sSpeedButton5 = nullptr;
  QLabel* sLabel1 = nullptr;
  // The women's test.
  QTabWidget* sPageControl3 = nullptr;
  QWidget *sTabSheet10 = nullptr, *sTabSheet15 = nullptr;
  DragBar* sDragBar2 = nullptr;
  QFrame *sBevel3 = nullptr, *sBevel4 = nullptr;
  QPushButton *sButton10 = nullptr, *sButton5 = nullptr, *sButton3 = nullptr;
  QPlainTextEdit* sMemo2 = nullptr;
  QComboBox* sComboBox2 = nullptr;
  QToolButton *sSpeedButton3 = nullptr, *sSpeedButton7 = nullptr, *sSpeedButton8 = nullptr;
  QLabel* sLabel2 = nullptr;
  // Compatibility of types.
  QPlainTextEdit* sMemo1 = nullptr;
  QComboBox *sComboBox3 = nullptr, *sComboBox4 = nullptr;
  QLabel *sLabel3 = nullptr, *sLabel4 = nullptr, *sLabel5 = nullptr;
  QToolButton *sSpeedButton1 = nullptr, *sSpeedButton10 = nullptr, *sSpeedButton9 = nullptr;
  QPushButton* sButton1 = nullptr;
  ClickLabel* sLabel6 = nullptr;
  // The pictures of the top tabs.
  QList<QIcon> ImageList1;

  // Handlers. Each runs inside platform::Guard when the user triggers it;
  // they raise SilentAbort and the file-open error.
  void sButton2Click();
  void sButton10Click();
  void sButton6Click();
  void sButton5Click();
  void sButton4Click();
  void sButton3Click();
  void sSpeedButton2Click();
  void sSpeedButton3Click();
  void sSpeedButton4Click();
  void sSpeedButton6Click();
  void sSpeedButton7Click();
  void sSpeedButton10Click();
  void sSpeedButton5Click();
  void sSpeedButton8Click();
  void sSpeedButton9Click();
  void sTabSheet3Show();
  void sButton1Click();
  void sSpeedButton1Click();
  void sLabel6Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TestPage {
    QTabWidget* pages;
    DragBar* bar;
    QFrame *bevel_left, *bevel_right;
    QPushButton *next, *reset, *result;
    QPlainTextEdit* memo;
    QComboBox* combo;
    QLabel* font_label;
    QToolButton *bigger, *smaller;
  };
  TestPage BuildTest(QWidget* sheet, QPoint at, TestSex sex, const char* const names[]);
  void Build() override;
  void BuildPairs(QWidget* page, TestSex sex);
  void PlacePairs();
  void BuildCompatibility();
  TypeTestAnswers Answers(TestSex sex) const;
  void ClearAnswers(TestSex sex);
  void ScoreInto(TestSex sex, QComboBox* combo);
  void DescribeWithCheck(QComboBox* combo, QPlainTextEdit* memo, void (*writer)(std::string_view));
  void StepFont(QPlainTextEdit* memo, int step);
  void SetFontPoints(QPlainTextEdit* memo, int points);
  static void NextPage(QTabWidget* pages);

  std::array<QRadioButton*, 112> radio_buttons_{};
  std::array<QGroupBox*, 56> group_boxes_{};
  std::array<int, 3> font_points_{8, 8, 8};  // sMemo1, sMemo2, sMemo3
  QString reference_page_;
  bool placed_ = false;
};

extern TForm4* Form4;

}  // namespace marivond
