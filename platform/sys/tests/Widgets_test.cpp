/*
 * Round-trips text with Japanese characters and a CRLF through the clipboard, and checks that
 * switching a line edit's input method off and on restores its hints.
 */
#include "sys/Clipboard.h"
#include "sys/InputMethod.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace psys;

TEST(Clipboard, TextRoundTrips)
{
    setClipboardText(u"①～㈱髙\r\nline"_qs);
    EXPECT_EQ(clipboardText(), u"①～㈱髙\r\nline"_qs);
}

TEST(InputMethod, OffAndOnAgain)
{
    QLineEdit edit;
    const Qt::InputMethodHints before = edit.inputMethodHints();
    setImeOff(&edit);
    EXPECT_FALSE(edit.testAttribute(Qt::WA_InputMethodEnabled));
    setImeOn(&edit);
    EXPECT_TRUE(edit.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(edit.inputMethodHints(), before);
    // A null widget must be accepted without a crash.
    setImeOff(nullptr);
}
