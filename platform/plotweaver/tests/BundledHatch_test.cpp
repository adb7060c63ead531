#include "PwHatchPatterns.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

namespace {

// Every pattern the bundled pattern file lists is one the control can draw from that file.
TEST(BundledHatch, EveryListedPatternHasItsLineFamilies)
{
    QString text;
    ASSERT_TRUE(ptext::readText(QStringLiteral(VORN_SOURCE_DIR "/data/SystemInf/HATCH.INI"), text));
    const QHash<QString, PwHatchPattern> patterns = PwHatchPatterns::parse(text);
    struct Row {
        const char* name;
        size_t families;
    } rows[] = {{"斜線", 1}, {"交差斜線", 2}, {"コンクリート", 2}, {"レンガ", 2}, {"砂利", 2}};
    for (const Row& r : rows) {
        const QString name = QString::fromUtf8(r.name);
        ASSERT_TRUE(patterns.contains(name)) << r.name;
        EXPECT_EQ(patterns[name].families.size(), r.families) << r.name;
        for (const PwHatchFamily& f : patterns[name].families)
            EXPECT_GT(f.spacing, 0) << r.name;
    }
}

}  // namespace
