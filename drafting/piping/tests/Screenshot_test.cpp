#include "PipeCommand.h"

#include <QMouseEvent>

// With VORN_SCREENSHOT_PIPING set, the program after a water run and a header run were laid by
// the pipe command, the water strip docked and the next run started under the cursor.
TEST_F(PipeCommand, ScreenshotAfterPipeRuns)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_PIPING");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_PIPING not set";
    pw->SetViewArea(-2200, -1600, 2200, 1400);
    pipe(-2000, 0, 2000, 0, 100, 0.6);
    start(1100, QStringLiteral("給水管"));
    run({{-1500, -1000}, {-1500, 0}});
    run({{-1000, 0}, {-1000, 1000}, {0, 1000}});
    start(1100, QStringLiteral("架橋ポリ管"));
    run({{500, -1200}, {1500, -1200}, {1500, 0}});
    run({{1000, 0}, {1000, 1000}, {1800, 1000}});
    click(-500, -1200);
    const QPointF px = pw->toPixel(QPointF(0, -600));
    QMouseEvent e(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pw, &e);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}
