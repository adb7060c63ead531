#include "DrawFixture.h"

#include "bars/frmMakeText.h"
#include "data/mdlZsh2.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>


namespace {

struct Screenshot : DrawCommand {
    // A press and release of a real mouse button over a drawing point.
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p = pw->toPixel(QPointF(x, y));
        QMouseEvent down(QEvent::MouseButtonPress, p, pw->mapToGlobal(p), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, pw->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &up);
    }
};

// With VORN_SCREENSHOT set, the program after a rectangle, an arc and a curve were drawn with
// the mouse, and a circle's band left running.
TEST_F(Screenshot, AfterTheDrawingCommands)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    // The paper of the sample drawing.
    pw->SetViewArea(-20, -20, 440, 320);
    doc->LineColor(1);
    start(211);
    press(20, 20);
    press(150, 100);
    start(231);
    press(180, 30);
    press(230, 110);
    press(280, 30);
    start(236);
    for (auto [x, y] : {std::pair{20.0, 150.0}, {70.0, 250.0}, {120.0, 130.0}, {170.0, 210.0}})
        press(x, y);
    press(0, 0, Qt::RightButton);
    start(220);
    press(320, 200);
    hover(350, 240);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(made().size(), 3u);
    EXPECT_TRUE(w->grab().save(path));
}

// With VORN_SCREENSHOT_DIM set, the program after a series dimension was made with the mouse,
// the dimension strip docked and a radius dimension waiting for its position.
TEST_F(Screenshot, AfterTheDimensionCommands)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_DIM");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_DIM not set";
    pw->SetViewArea(-20, -20, 440, 320);
    doc->LineColor(1);
    doc->AddLine(20, 40, 300, 40);
    doc->AddCircle(330, 200, 50);
    // Colour 0 is the paper's own colour here: the dimensions are shown in red.
    auto red = [] {
        auto& d = mdlZsh2::DimSettings();
        d.TextColor = d.ArrowColor = d.SlineColor = 1;
    };
    start(251);
    red();
    for (double x : {20.0, 120.0, 300.0})
        press(x, 40);
    press(0, 0, Qt::RightButton);
    hover(160, 90);
    press(160, 90);
    start(259);
    red();
    press(20, 120);
    press(200, 220);
    press(80, 200);
    start(257);
    press(330, 250);
    hover(400, 270);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    int dims = 0;
    for (const PwElement& e : made())
        dims += e.Type() == 9;
    EXPECT_EQ(dims, 3);
    EXPECT_TRUE(w->grab().save(path));
}

}  // namespace

namespace {

// With VORN_SCREENSHOT_TEXT set, the program after texts and a leader text were placed with the
// mouse, the text strip docked and the ghost waiting for the next click.
TEST_F(Screenshot, AfterTheTextCommands)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_TEXT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_TEXT not set";
    pw->SetViewArea(-20, -20, 440, 320);
    doc->LineColor(1);
    doc->AddLine(20, 40, 300, 40);
    start(243);
    auto* dlg = [] {
        for (QWidget* wd : QApplication::allWidgets())
            if (auto* t = qobject_cast<frmMakeText*>(wd))
                return t;
        return static_cast<frmMakeText*>(nullptr);
    }();
    ASSERT_NE(dlg, nullptr);
    dlg->chkContinue->setChecked(true);
    dlg->txtString->setPlainText(QStringLiteral("止水栓 20"));
    text(QStringLiteral("__subDlgOK__"));
    press(100, 40);
    press(140, 120);
    start(240);
    for (QWidget* wd : QApplication::allWidgets())
        if (auto* t = qobject_cast<frmMakeText*>(wd))
            dlg = t;
    dlg->chkContinue->setChecked(true);
    dlg->chkCountUp->setChecked(true);
    dlg->txtString->setPlainText(QStringLiteral("あ"));
    text(QStringLiteral("__subDlgOK__"));
    press(200, 200);
    press(260, 200);
    hover(320, 200);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

}  // namespace
