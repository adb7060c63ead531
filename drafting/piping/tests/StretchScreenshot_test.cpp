#include "ReshapeFixture.h"

#include <gtest/gtest.h>

// With VORN_SCREENSHOT_PIPING set, the program after a pipe run was stretched to a typed length:
// the base 1500 long, its branch at 40 %, the pipes beyond its end carried along.
TEST_F(ReshapeCommand, ScreenshotAfterPipeStretch)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_PIPING");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_PIPING not set";
    w->resize(1200, 900);
    w->show();
    pipe(0, 0, 1000, 0);
    pipe(400, 0, 400, 500);
    pipe(1000, 0, 1000, 600);
    pipe(1000, 600, 1500, 600);
    pw->SetViewArea(-300, -400, 2500, 1200);
    start(1047);
    strip(false, false);
    click(990, 0);
    value(1500);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}
