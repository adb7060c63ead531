#include "plotweaver/PwRenderer.h"

#include "fonts/FontAlias.h"

#include <gtest/gtest.h>

// The control draws a stored font name with the same family as the component-side renderers.
TEST(FontLookup, RendererFollowsTheSharedAliasTable)
{
    for (const char* name : {"ＭＳ ゴシック", "MS Pゴシック", "ＭＳ Ｐ明朝", "MS UI Gothic", "HG明朝E", ""}) {
        const QString n = QString::fromUtf8(name);
        EXPECT_EQ(PwRenderer::fontFamily(n), pfonts::familyFor(n)) << name;
    }
    EXPECT_EQ(PwRenderer::fontFamily(QStringLiteral("MS Pゴシック")), QStringLiteral("IPAPGothic"));
}
