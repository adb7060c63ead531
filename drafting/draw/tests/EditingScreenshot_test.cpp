#include "DrawFixture.h"

#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmEditDim.h"
#include "envdialogs/frmGeneralExc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using EditingScreenshot = DrawCommand;

// With VORN_SCREENSHOT_EDITING set, the program after parallel dimensions were placed, one of
// them edited to a free text, and a text placed along a line with the next one waiting.
TEST_F(EditingScreenshot, AfterParallelDimensionsAValueEditAndATextOnALine)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_EDITING");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_EDITING not set";
    pw->SetViewArea(-20, -40, 300, 225);
    doc->LineColor(1);
    for (double x : {20.0, 80.0, 170.0})
        doc->AddLine(x, 40, x, 160);
    const int base = doc->AddLine(20, 20, 260, 20);
    start(258);
    frmEditDim::Current()->txtDimDecimal->setEditText(QStringLiteral("0"));
    // Colour 0 is the paper's own colour; the dimensions are drawn in the figures' red.
    auto& dim = mdlZsh2::DimSettings();
    dim.TextColor = dim.ArrowColor = dim.SlineColor = 1;
    click(20, 100);
    click(80, 100);
    click(170, 100);
    rightClick();
    click(100, 130);
    escape();
    const auto dims = [&] {
        int n = 0;
        for (const PwElement& e : made())
            n += e.Type() == 9;
        return n;
    };
    EXPECT_EQ(dims(), 2);
    script.onDialog([](QDialog* dlg) {
        auto* g = qobject_cast<frmGeneralExc*>(dlg);
        if (!g)
            return int(QDialog::Rejected);
        g->txtSunpou->setText(QStringLiteral("60"));
        g->cmdAdHead[1]->click();
        g->accept();
        return int(QDialog::Accepted);
    });
    start(253);
    click(79, 130);
    EXPECT_EQ(script.dialogs().size(), 1);
    escape();
    EXPECT_EQ(dims(), 2);
    start(241);
    frmMakeText* dlg = nullptr;
    for (QWidget* wd : QApplication::allWidgets())
        if (auto* t = qobject_cast<frmMakeText*>(wd))
            dlg = t;
    ASSERT_NE(dlg, nullptr);
    dlg->chkContinue->setChecked(true);
    dlg->txtString->setPlainText(QStringLiteral("道路境界"));
    text(QStringLiteral("__subDlgOK__"));
    (void)base;
    click(200, 20);
    click(40, 20);
    hover(180, 20);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

}  // namespace
