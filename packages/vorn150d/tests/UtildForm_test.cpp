/*
 * Checks the form helpers: window positions kept in an ini file, placement on the monitor or in a
 * parent, panels shown in modal dialogs, the progress window and small combo, memo and menu
 * functions. No dialog waits for a user: a psys::MessageScript hands each one to the onDialog
 * handler, whose return value becomes the modal result. A stored position is the text
 * x,y,width,height, and expected places are computed from the screen in use.
 */
#include "UtildForm.h"

#include "UtildIni.h"
#include "sys/MessageService.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Utild;

namespace {

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }
// Leaves out space reserved by the system, such as a task bar. Ratios are taken from this area,
// while clamping and centring use the whole screen.
QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

struct FormTest : ::testing::Test {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("form.ini"); }
};

} // namespace

TEST_F(FormTest, PositionReadFromIniWithRatiosForMissingParts)
{
    struct Case { const char* stored; bool ratios; QRect expected; };
    const int W = workArea().width(), H = workArea().height();
    // An empty part counts as missing and is filled from the ratio, or from the widget's present
    // size when no ratios are given. A part that is there but is no number counts as 0, as with
    // abc and x, and quotes around a number are dropped. Products are cut to whole pixels.
    const Case cases[] = {
        {"10,20,300,200", true, QRect(10, 20, 300, 200)},
        {"10,20,,", true, QRect(10, 20, int(W * 0.5), int(H * 0.25))},
        {"10,20,,", false, QRect(10, 20, 111, 77)},
        {"", true, QRect(int(W * 0.1), int(H * 0.2), int(W * 0.5), int(H * 0.25))},
        {"abc,5,\"60\",x", false, QRect(0, 5, 60, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteIniString("formpos", "f", c.stored, ini());
        QWidget w;
        w.setGeometry(1, 2, 111, 77);
        if (c.ratios)
            formPosRead(&w, "formpos", "f", ini(), 0.1, 0.2, 0.5, 0.25);
        else
            formPosRead(&w, "formpos", "f", ini());
        EXPECT_EQ(QRect(w.x(), w.y(), w.width(), w.height()), c.expected);
    }
}

TEST_F(FormTest, PositionWrittenAndReadBack)
{
    QWidget w;
    w.move(12, 34);
    w.resize(320, 240);
    ASSERT_TRUE(formPosWrite(&w, "formpos", "main", ini()));
    EXPECT_EQ(GetIniString("formpos", "main", ini()), "12,34,320,240");
    QWidget v;
    formPosRead(&v, "formpos", "main", ini());
    EXPECT_EQ(v.pos(), QPoint(12, 34));
    EXPECT_EQ(v.size(), QSize(320, 240));
    // The folder does not exist, so nothing can be stored and the result is false.
    EXPECT_FALSE(formPosWrite(&w, "formpos", "main", dir.filePath("nosuch/form.ini")));
}

TEST(FormPlacement, AlignOnAThreeByThreeGrid)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* c = new QWidget(&parent);
    c->resize(20, 10);
    struct Case { int code; QPoint at; };
    // Codes 1 to 9 run row by row from the top left. The free space is 200 - 20 = 180 across and
    // 100 - 10 = 90 down, so the middle is at 90 and 45. Code 0 centres just as 5 does.
    const Case cases[] = {{1, {0, 0}},   {2, {90, 0}},  {3, {180, 0}},  {4, {0, 45}},  {5, {90, 45}},
                          {6, {180, 45}}, {7, {0, 90}}, {8, {90, 90}}, {9, {180, 90}}, {0, {90, 45}}};
    for (const Case& k : cases) {
        // Moves the child off every expected place first, so no case passes on the position left
        // by the one before.
        c->move(3, 3);
        formPosAlign(c, k.code);
        EXPECT_EQ(c->pos(), k.at) << k.code;
    }
}

TEST(FormPlacement, KeptOnTheMonitorAndInsideTheParent)
{
    const QRect s = screenRect();
    QWidget big;
    // Larger than the screen in both directions, so it must be shrunk as well as moved.
    big.setGeometry(s.x() + 50, s.y() + 50, s.width() + 100, s.height() + 100);
    formPos(&big);
    EXPECT_EQ(QRect(big.x(), big.y(), big.width(), big.height()), s);

    QWidget off;
    off.resize(100, 80);
    // Reaches 90 pixels past the right edge and 30 above the top; the size fits, so the window is
    // only moved back.
    off.move(s.x() + s.width() - 10, s.y() - 30);
    formPos(&off);
    EXPECT_EQ(off.pos(), QPoint(s.x() + s.width() - 100, s.y()));

    QWidget parent;
    parent.resize(200, 100);
    auto* p = new QWidget(&parent);
    p->setGeometry(-5, 90, 50, 40);
    formPosPanel(p);
    // The left edge rises from -5 to 0. The bottom would be at 90 + 40 = 130 in a parent 100 high,
    // so the top moves up to 60.
    EXPECT_EQ(p->geometry(), QRect(0, 60, 50, 40));
}

TEST(FormPanels, ShownModallyAndGivenBack)
{
    QWidget home;
    auto* panel = new QWidget(&home);
    panel->resize(180, 90);
    panel->hide();
    psys::MessageScript script;
    QRect shownAt;
    bool panelVisible = false;
    QString caption;
    script.onDialog([&](QDialog* d) {
        shownAt = d->geometry();
        // Looked at while the dialog is open, since the panel is a child of the dialog only for
        // that time.
        panelVisible = panel->isVisibleTo(d) && panel->parentWidget() == d;
        caption = d->windowTitle();
        return int(mrOk);
    });
    // An x of -1 centres the dialog in both directions, even though y is 0, and a size of -1 takes
    // the panel's own 180 by 90.
    EXPECT_EQ(formPanelShowModal(nullptr, panel, QStringLiteral("入力"), -1, 0, -1, -1), mrOk);
    EXPECT_EQ(shownAt.size(), QSize(180, 90));
    const QRect s = screenRect();
    EXPECT_EQ(shownAt.topLeft(), QPoint(s.x() + (s.width() - 180) / 2, s.y() + (s.height() - 90) / 2));
    EXPECT_TRUE(panelVisible);
    EXPECT_EQ(caption, QStringLiteral("入力"));
    // Afterwards the panel is back under its old parent, hidden as before and with its size
    // unchanged.
    EXPECT_EQ(panel->parentWidget(), &home);
    EXPECT_FALSE(panel->isVisibleTo(&home));
    EXPECT_EQ(panel->size(), QSize(180, 90));

    // Given position and size.
    QDialog form;
    // The handler set above answers this dialog as well, and now position and size are taken as
    // given.
    EXPECT_EQ(formPanelShowModal(&form, nullptr, panel, "x", 30, 40, 250, 120, bsSizeable), mrOk);
    EXPECT_EQ(shownAt, QRect(30, 40, 250, 120));
}

TEST_F(FormTest, PanelWithARememberedPosition)
{
    WriteIniString("formpos", "dlg", "15,25,260,130", ini());
    QWidget panel;
    panel.resize(10, 10);
    QDialog form;
    psys::MessageScript script;
    QRect shownAt;
    script.onDialog([&](QDialog* d) {
        shownAt = d->geometry();
        // Moving the dialog while it is open shows that the final place is what gets stored, even
        // when the dialog is cancelled.
        d->move(40, 50);
        return int(mrCancel);
    });
    EXPECT_EQ(formPanelShowModalSave(&form, &panel, "t", "formpos", "dlg", ini(), 0.1, 0.1, 0.5, 0.5), mrCancel);
    EXPECT_EQ(shownAt, QRect(15, 25, 260, 130));
    EXPECT_EQ(GetIniString("formpos", "dlg", ini()), "40,50,260,130");
    EXPECT_EQ(panel.parentWidget(), nullptr);

    // Without a stored position the ratios apply; the height ratio comes before the width ratio.
    const int W = workArea().width(), H = workArea().height();
    EXPECT_EQ(formPanelShowModalSave(&form, &panel, "t", "formpos", "new", ini(), 0.1, 0.2, 0.25, 0.5), mrCancel);
    EXPECT_EQ(shownAt, QRect(int(W * 0.1), int(H * 0.2), int(W * 0.5), int(H * 0.25)));
}

TEST(FormPanels, TextBoxKeepsTheTextWhenCancelled)
{
    psys::MessageScript script;
    QString text = QStringLiteral("元の文\t1");
    // No handler is set yet, so the dialog counts as cancelled and the text, tab included, must
    // stay as it was.
    EXPECT_FALSE(sheetentryBox(nullptr, "c", text, -1, 0, 300, 200)); // no answer: cancelled
    EXPECT_EQ(text, QStringLiteral("元の文\t1"));

    QString seen;
    script.onDialog([&](QDialog* d) {
        // The controls are looked up by object name, so the names memo, ok and cancel have to be
        // kept.
        auto* memo = d->findChild<QPlainTextEdit*>("memo");
        seen = memo->toPlainText();
        EXPECT_EQ(d->findChild<QPushButton*>("ok")->text(), QStringLiteral("確定"));
        EXPECT_EQ(d->findChild<QPushButton*>("cancel")->text(), QStringLiteral("取消"));
        memo->setPlainText(QStringLiteral("新しい文\n二行目"));
        d->findChild<QPushButton*>("ok")->click();
        // Returns what the click set, so the button itself decides the outcome and not the
        // handler.
        return d->result();
    });
    EXPECT_TRUE(sheetentryBox(nullptr, "c", text, -1, 0, 300, 200));
    EXPECT_EQ(seen, QStringLiteral("元の文\t1"));
    EXPECT_EQ(text, QStringLiteral("新しい文\n二行目"));

    // Replaces the earlier handler; the edit made here has to be thrown away by the cancel button.
    script.onDialog([&](QDialog* d) {
        d->findChild<QPlainTextEdit*>("memo")->setPlainText("lost");
        d->findChild<QPushButton*>("cancel")->click();
        return d->result();
    });
    EXPECT_FALSE(sheetentryBox(nullptr, "c", text, -1, 0, 300, 200));
    EXPECT_EQ(text, QStringLiteral("新しい文\n二行目"));
}

TEST(FormMessages, GoThroughTheMessageService)
{
    psys::MessageScript script;
    script.answer(psys::IDNO);
    EXPECT_EQ(d_messagebox(QStringLiteral("保存しますか"), "t", psys::MB_YESNO), psys::IDNO);
    // One call shows exactly one message, with its flags passed on unchanged.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].flags, psys::MB_YESNO);
}

TEST(FormProgress, BarAndCancel)
{
    TFormCount f;
    EXPECT_EQ(f.size(), QSize(400, 40));
    // A new progress window stays hidden and its timer idle; it is visible once Update has been
    // called.
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.T->isActive());
    EXPECT_EQ(f.T->interval(), 1500);

    struct Case { uint32_t pos, max; int width; };
    // A max of 0 gives the full 396 pixels at any position, as there is no total to divide by. A
    // finished count of 10 of 10 gives 395, and position 0 gives no bar.
    const Case cases[] = {{0, 0, 396}, {7, 0, 396}, {10, 10, 395}, {5, 10, 198}, {1, 2, 198}, {0, 10, 0}, {3, 7, 169}};
    for (const Case& c : cases) {
        EXPECT_FALSE(f.Update("msg", c.pos, c.max));
        EXPECT_EQ(f.R.x(), 2);
        EXPECT_EQ(f.R.y(), 22);
        EXPECT_EQ(f.R.height(), 16);
        EXPECT_EQ(f.R.width(), c.width) << c.pos << "/" << c.max;
    }
    EXPECT_TRUE(f.isVisible());
    f.Update(QStringLiteral("読込"), 3, 10);
    EXPECT_EQ(f.L->text(), QStringLiteral("3/10 読込"));
    EXPECT_TRUE(f.msg.isEmpty());
    EXPECT_EQ(f.pos, 3u);

    // A text put in msg waits for the timer, which shows it with the last position, 3/10, and
    // shortens the interval from 1500 to 200. Update shows its text at once and leaves msg empty.
    f.msg = "tick";
    f.TimerTimer();
    EXPECT_EQ(f.T->interval(), 200);
    EXPECT_EQ(f.L->text(), "3/10 tick");

    // Closing means cancel: the timer is dropped and Update returns true from then on, which tells
    // the counting loop to stop.
    f.close();
    EXPECT_EQ(f.T, nullptr);
    EXPECT_EQ(f.ModalResult(), mrCancel);
    EXPECT_TRUE(f.Update("after", 4, 10));
    f.TimerTimer(); // no timer any more: nothing happens
}

TEST(FormControls, ComboListWidthAndSelection)
{
    QComboBox combo;
    combo.addItems({"a", QStringLiteral("とても長い項目の名前"), "b"});
    combo.setCurrentIndex(-1);
    comboautowidth(&combo);
    // comboautowidth selects the first item when none is selected; comboautowidthex on the
    // editable box below leaves the selection empty.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.maxVisibleItems(), 3);
    const int text = QFontMetrics(combo.font()).horizontalAdvance(QStringLiteral("とても長い項目の名前"));
    // The list is sized by its widest text plus at least 10 pixels.
    EXPECT_GE(combo.view()->minimumWidth(), text + 10);

    QComboBox editable;
    editable.setEditable(true);
    editable.addItems({"x", "y"});
    editable.setCurrentIndex(-1);
    comboautowidthex(&editable);
    EXPECT_EQ(editable.currentIndex(), -1);
}

TEST(FormControls, MemoTabsGrowWithTheCount)
{
    QPlainTextEdit memo;
    MemoTabChange(&memo, 4);
    const double four = memo.tabStopDistance();
    MemoTabChange(&memo, 8);
    EXPECT_GT(four, 0);
    // Twice the count gives twice the distance; the tolerance of 4 allows for rounding.
    EXPECT_NEAR(memo.tabStopDistance(), 2 * four, 4);
}

TEST(FormControls, MenuCopiesComeFirstAndShareHandlers)
{
    QMenu source, target;
    int clicked = 0;
    QAction* a = source.addAction("A");
    QObject::connect(a, &QAction::triggered, [&] { ++clicked; });
    QMenu* sub = source.addMenu("B");
    sub->addAction("C");
    QAction* hidden = source.addAction("D");
    hidden->setVisible(false);
    target.addAction("X");

    menuitemcopy(&target, &source);
    const QList<QAction*> t = target.actions();
    // Three copies in source order, then the target's own X. The hidden entry is copied too and
    // stays hidden.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0]->text(), "A");
    EXPECT_EQ(t[1]->text(), "B");
    EXPECT_EQ(t[2]->text(), "D");
    EXPECT_FALSE(t[2]->isVisible());
    EXPECT_EQ(t[3]->text(), "X");
    ASSERT_NE(t[1]->menu(), nullptr);
    // The submenu is rebuilt as a menu of its own, so the source keeps its B menu.
    EXPECT_NE(t[1]->menu(), sub);
    ASSERT_EQ(t[1]->menu()->actions().size(), 1);
    EXPECT_EQ(t[1]->menu()->actions()[0]->text(), "C");
    // Triggering the copy must run the handler connected to the source action, once.
    t[0]->trigger();
    EXPECT_EQ(clicked, 1);
}
