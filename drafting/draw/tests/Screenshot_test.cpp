#include "DrawFixture.h"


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

}  // namespace
