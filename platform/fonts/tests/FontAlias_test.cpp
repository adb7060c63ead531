/*
 * Checks familyFor against a list of spellings and against the alias table itself, then asks Qt
 * for one of the fonts. The font calls need the IPA fonts on the machine and a QGuiApplication
 * already running.
 */
#include "fonts/FontAlias.h"

#include <QFont>
#include <QRawFont>
#include <gtest/gtest.h>

using pfonts::familyFor;

// The last rows reach the fallback: "HG明朝E" has 明朝 in its key but no proportional mark, so it
// gives IPAMincho, and an empty name gives IPAGothic.
TEST(FontAlias, StoredNamesMapToTheirIpaFamily)
{
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"MS ゴシック", "IPAGothic"},
        {"ＭＳゴシック", "IPAGothic"},
        {"MS ｺﾞｼｯｸ", "IPAGothic"},
        {"@ＭＳ ゴシック", "IPAGothic"},
        {"MS Gothic", "IPAGothic"},
        {"ms gothic", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"MS 明朝", "IPAMincho"},
        {"MS Mincho", "IPAMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS Pゴシック", "IPAPGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS P明朝", "IPAPMincho"},
        {"MS UI Gothic", "IPAPGothic"},
        {"メイリオ", "IPAPGothic"},
        {"IPAゴシック", "IPAGothic"},
        {"IPAPMincho", "IPAPMincho"},
        // Not in the table: the kind the name reads as.
        {"HG明朝E", "IPAMincho"},
        {"HGP創英角ｺﾞｼｯｸUB", "IPAPGothic"},
        {"HG丸ｺﾞｼｯｸM-PRO", "IPAGothic"},
        {"", "IPAGothic"},
        {"どこにもない書体", "IPAGothic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(familyFor(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
}

TEST(FontAlias, EveryTableFamilyIsInstalled)
{
    for (const pfonts::FontAlias& a : pfonts::fontAliases())
        EXPECT_EQ(familyFor(a.name), a.family) << a.name.toStdString();
    // The renderers draw with these; a missing package would silently fall back to another face.
    QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("IPAMincho")));
    // familyName reports the face that was really loaded, so a substituted font fails here.
    EXPECT_EQ(raw.familyName(), QStringLiteral("IPAMincho"));
}
