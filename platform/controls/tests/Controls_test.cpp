#include "controls/CommonDialog.h"
#include "controls/ImageCombo.h"
#include "controls/NumberBox.h"
#include "controls/NumberCombo.h"
#include "controls/Pictures.h"
#include "controls/TabControl.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/UpDown.h"
#include "controls/WheelForwarder.h"

#include "Printers.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pctl;

TEST(UpDown, StepsTheBuddyWithinTheRange)
{
    NumberBox box;
    box.setFormat(QStringLiteral("####0"));
    UpDown ud;
    ud.setMin(0);
    ud.setMax(3);
    ud.setBuddyControl(&box);
    int changes = 0;
    QObject::connect(&ud, &UpDown::Change, [&] { ++changes; });
    box.setValue(2);
    ud.stepUp();
    EXPECT_EQ(box.text(), u"3");
    ud.stepUp();  // stays at the top
    EXPECT_EQ(box.text(), u"3");
    EXPECT_EQ(ud.Value(), 3);
    // A value typed into the buddy is where the next step starts.
    box.setText(QStringLiteral("1"));
    ud.stepDown();
    EXPECT_EQ(box.text(), u"0");
    ud.setWrap(true);
    ud.stepDown();
    EXPECT_EQ(box.text(), u"3");
    EXPECT_EQ(changes, 3);
    // A shown decimal value steps from its whole number.
    TextBox t;
    ud.setBuddyControl(&t);
    ud.setWrap(false);
    t.setText(QStringLiteral("1.6"));
    ud.stepUp();
    EXPECT_EQ(t.text(), u"3");
}

TEST(UpDown, StepsAPictureListByItem)
{
    ImageCombo arrows;
    for (int k = 0; k < 10; ++k)
        arrows.AddItem(QString::number(k), 0);
    UpDown ud;
    ud.setMin(0);
    ud.setMax(9);
    ud.setBuddyControl(&arrows);
    arrows.setSelectedItem(9);
    ud.stepUp();
    EXPECT_EQ(arrows.SelectedItem(), 10);
    ud.stepUp();
    EXPECT_EQ(arrows.SelectedItem(), 10);
    ud.stepDown();
    EXPECT_EQ(arrows.SelectedItem(), 9);
}

TEST(UpDown, ButtonsStepUpAndDown)
{
    UpDown ud;
    ud.setMin(-5);
    ud.setMax(5);
    ud.show();
    const auto buttons = ud.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(ud.Value(), 1);
}

TEST(NumberCombo, HistoryKeepsRecentDistinctNumbers)
{
    NumberCombo c;
    c.setHistoryMax(3);
    for (const char* v : {"20", "25", "20.0", "abc", "", "30", "40"})
        c.AddHistory(QString::fromLatin1(v));
    EXPECT_EQ(c.History(), (QStringList{"40", "30", "20.0"}));
    c.setText(QStringLiteral("-300"));
    EXPECT_TRUE(c.IsNumeric());
    EXPECT_DOUBLE_EQ(c.Value(), -300);
    c.AddHistory(QStringLiteral("13"));
    EXPECT_EQ(c.Text(), u"-300");  // adding to the list leaves the typed text
    c.setHistory(QStringList{"1", "2", "3", "4"});
    EXPECT_EQ(c.History(), (QStringList{"1", "2", "3"}));
}

TEST(NumberCombo, TypedTextFollowsThePicture)
{
    NumberCombo c;
    c.setFormat(QStringLiteral("####0"));
    c.setMinValue(0);
    c.show();
    c.setFocus();
    QTest::keyClicks(c.lineEdit(), QStringLiteral("-1.5"));
    EXPECT_EQ(c.Text(), u"15");
}

TEST(TabControl, HiddenAndDisabledTabsAreNeverCurrent)
{
    TabControl t;
    for (const char* name : {"階/図面ﾌｧｲﾙ", "初期作画", "個別作画", "下水設定"})
        t.addTab(new QWidget, QString::fromUtf8(name));
    QList<int> previous;
    QObject::connect(&t, &TabControl::Click, [&](int p) { previous << p; });
    t.setTab(3);
    t.setTabVisible(3, false);
    EXPECT_NE(t.Tab(), 3);
    EXPECT_TRUE(t.TabVisible(t.Tab()));
    t.setTab(3);  // refused while hidden
    EXPECT_NE(t.Tab(), 3);
    t.setTab(1);
    t.setTabEnabled(1, false);
    EXPECT_NE(t.Tab(), 1);
    t.setTab(1);
    EXPECT_NE(t.Tab(), 1);
    t.setTabCaption(0, QStringLiteral("図面ファイル"));
    EXPECT_EQ(t.TabCaption(0), u"図面ファイル");
    EXPECT_FALSE(previous.isEmpty());
    EXPECT_EQ(previous.first(), 0);
}

TEST(TabStrip, TabsCarryKeysAndClearingIsNoClick)
{
    TabStrip t;
    QList<int> clicks;
    QObject::connect(&t, &TabStrip::Click, [&](int p) { clicks << p; });
    t.AddTab(QStringLiteral("共通"), 0);
    t.AddTab(QStringLiteral("上水"), 1);
    t.AddTab(QStringLiteral("地区"), 5);
    EXPECT_EQ(t.IndexOfKey(5), 2);
    EXPECT_EQ(t.IndexOfKey(9), -1);
    t.setTab(2);
    EXPECT_EQ(t.TabKey(t.Tab()).toInt(), 5);
    const int before = int(clicks.size());
    t.Clear();
    EXPECT_EQ(t.Tabs(), 0);
    EXPECT_EQ(clicks.size(), before);
    t.AddTab(QStringLiteral("共通"), 0);
    EXPECT_EQ(t.Tab(), 0);
}

TEST(ImageCombo, ItemsCarryPicturesFromTheList)
{
    ImageList images;
    images.setImageSize(QSize(40, 12));
    for (int k = 0; k <= 11; ++k)
        images.Add(arrowPicture(k, images.ImageSize()));
    ImageCombo c;
    c.setImageList(&images);
    c.AddItem(QStringLiteral("12"), 12);
    for (int k = 1; k <= 11; ++k)
        c.AddItem(QString::number(k), k);
    c.InsertItem(1, QStringLiteral("無し"), 0);
    EXPECT_EQ(c.ListCount(), 13);
    EXPECT_EQ(c.ItemText(1), u"無し");
    EXPECT_EQ(c.ItemImage(2), 12);
    EXPECT_TRUE(c.itemIcon(0).isNull());
    EXPECT_FALSE(c.itemIcon(1).isNull());
    c.setSelectedItem(3);
    EXPECT_EQ(c.SelectedItem(), 3);
    c.setSelectedItem(99);
    EXPECT_EQ(c.SelectedItem(), 0);
    EXPECT_TRUE(images.ListImage(0).isNull());
    EXPECT_TRUE(images.ListImage(13).isNull());
}

TEST(ImageCombo, ListOfKeyedPictures)
{
    ImageList images;
    images.Add(arrowPicture(1, QSize(16, 16)), QStringLiteral("OPEN"));
    images.Add(arrowPicture(2, QSize(16, 16)), QStringLiteral("SAVE"));
    EXPECT_EQ(images.IndexOfKey(QStringLiteral("SAVE")), 2);
    EXPECT_EQ(images.IndexOfKey(QStringLiteral("save")), 0);
    EXPECT_EQ(images.IndexOfKey(QString()), 0);
    EXPECT_FALSE(images.ListImage(QStringLiteral("OPEN")).isNull());
    ImageCombo c;
    c.setImageList(&images);
    c.FillFromImageList();
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.ItemText(2), u"SAVE");
    EXPECT_EQ(c.SelectedItem(), 1);
}

// Ink along the middle row of a picture, as a string of '#' and '.'.
static QString middleRow(const QPixmap& pm)
{
    const QImage img = pm.toImage();
    QString s;
    for (int x = 0; x < img.width(); ++x)
        s += qAlpha(img.pixel(x, img.height() / 2)) > 0 ? u'#' : u'.';
    return s;
}

TEST(Pictures, LineTypeSamplesFollowTheDashes)
{
    const QString solid = middleRow(lineTypePicture({}, QSize(40, 9)));
    EXPECT_EQ(solid.count(u'#'), 36);
    // 3 mm stroke, 1 mm gap at 2 px a millimetre.
    const QString dashed = middleRow(lineTypePicture({3, -1}, QSize(40, 9)));
    EXPECT_TRUE(dashed.startsWith(u"..######..######..")) << dashed.toStdString();
    // A pattern of zero lengths still ends.
    EXPECT_FALSE(lineTypePicture({0, 0}, QSize(4000, 9)).isNull());
    EXPECT_FALSE(lineTypePicture({1e-9, -1e-9}, QSize(400, 9)).isNull());
}

TEST(Pictures, ArrowKindsDiffer)
{
    QSet<QByteArray> seen;
    for (int k = 0; k <= 11; ++k) {
        const QImage img = arrowPicture(k, QSize(40, 14)).toImage();
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 12);
}

TEST(Twips, ConvertByTheLogicalDpi)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_EQ(twipsToPixelsX(1440), qRound(dpi));
    EXPECT_EQ(twipsToPixelsX(120), qRound(120 * dpi / 1440));
    EXPECT_NEAR(pixelsToTwipsX(twipsToPixelsX(5700)), 5700, 1440 / dpi);
    EXPECT_EQ(twipsToPixelsY(0), 0);
}

TEST(CommonDialog, FiltersBecomeQtFilters)
{
    EXPECT_EQ(CommonDialog::qtFilters(QStringLiteral("DXFファイル|*.dxf;*.DXF|すべてのファイル|*.*")),
              (QStringList{"DXFファイル (*.dxf *.DXF)", "すべてのファイル (*.*)"}));
    EXPECT_TRUE(CommonDialog::qtFilters(QString()).isEmpty());
    EXPECT_EQ(CommonDialog::qtFilters(QStringLiteral("odd|")).size(), 1);
}

TEST(CommonDialog, ScriptAnswersAndCancelKeepsTheProperties)
{
    CommonDialogScript script;
    script.answerFile(QStringLiteral("/tmp/図面/plan"));
    script.cancel();
    script.answerColor(RGB(1, 2, 3));
    CommonDialog d;
    d.DialogTitle = QStringLiteral("名前を付けて保存");
    d.DefaultExt = QStringLiteral("dxf");
    ASSERT_TRUE(d.ShowSave());
    EXPECT_EQ(d.FileName, u"/tmp/図面/plan.dxf");
    EXPECT_EQ(d.FileTitle, u"plan.dxf");
    d.DialogTitle = QStringLiteral("開く");
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_EQ(d.FileName, u"/tmp/図面/plan.dxf");
    d.DialogTitle = QStringLiteral("色");
    ASSERT_TRUE(d.ShowColor());
    EXPECT_EQ(d.Color, RGB(1, 2, 3));
    EXPECT_FALSE(d.ShowColor());  // no answers left: cancelled
    EXPECT_EQ(script.shown(), (QStringList{"名前を付けて保存", "開く", "色", "色"}));
}

TEST(CommonDialog, HeadlessWithoutScriptCancels)
{
    CommonDialog d;
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_FALSE(d.ShowColor());
}

// Counts the wheel events a widget gets.
class WheelSink : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        e->accept();
    }
};

static void sendWheel(QWidget* w)
{
    const QPointF local(5, 5);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

TEST(WheelForwarder, StripWheelGoesToTheDrawingUnlessBusy)
{
    QWidget strip;
    auto* lay = new QVBoxLayout(&strip);
    auto* combo = new QComboBox;
    combo->addItems({"1", "2", "3"});
    lay->addWidget(combo);
    WheelSink drawing;
    bool busy = false;
    WheelForwarder::install(&strip, [&] { return &drawing; }, [&] { return busy; });
    // A control added after the install is watched as well.
    auto* late = new NumberBox;
    lay->addWidget(late);
    strip.show();
    sendWheel(combo);
    sendWheel(late);
    EXPECT_EQ(drawing.wheels, 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    busy = true;
    sendWheel(combo);
    EXPECT_EQ(drawing.wheels, 2);
}
