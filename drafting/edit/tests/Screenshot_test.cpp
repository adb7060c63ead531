#include "EditFixture.h"

#include "bars/frmEditTrim.h"

// With VORN_SCREENSHOT_EDIT set, the program after two copies were placed, the copy strip docked
// and the ghost of the next placement waiting under the cursor.
TEST_F(EditCommand, ScreenshotAfterCopies)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_EDIT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_EDIT not set";
    pw->SetViewArea(-20, -20, 440, 320);
    doc->LineColor(1);
    doc->AddLine(20, 40, 120, 40);
    doc->AddLine(120, 40, 120, 100);
    start(330);
    chooseFilter<frmEditTrim>(3);
    click(0, 0);
    click(130, 110);
    click(20, 40);
    click(150, 40);
    click(280, 40);
    hover(300, 180);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}
