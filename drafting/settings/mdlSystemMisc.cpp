/*
 * Turns key codes and colour numbers into names and RGB values, counts the user line types and
 * lists the installed fonts. The palette look-up reads the live settings in
 * mdlSystemFile::System(), whereas the default colours and the font list are built on first use
 * and then kept. The default line type number is cached too, but can be reset.
 */
#include "mdlSystemMisc.h"

#include "mdlIniFile.h"
#include "mdlSystemPath.h"

#include <QFontDatabase>

namespace mdlSystemMisc {

QString GetKeyDisplayName(int k)
{
    switch (k) {
    case 33: return QStringLiteral("PageUp");
    case 34: return QStringLiteral("PageDown");
    case 35: return QStringLiteral("End");
    case 36: return QStringLiteral("Home");
    case 37: return QStringLiteral("Left(←)");
    case 38: return QStringLiteral("Up(↑)");
    case 39: return QStringLiteral("Right(→)");
    case 40: return QStringLiteral("Down(↓)");
    case 106: return QStringLiteral("*(テンキー乗算)");
    case 107: return QStringLiteral("+(テンキープラス)");
    case 109: return QStringLiteral("-(テンキーマイナス)");
    case 111: return QStringLiteral("/(テンキー除算)");
    default: break;
    }
    if (k >= 65 && k <= 90)
        return QStringLiteral("Ctrl + ") + QChar(k);
    // The function number is the code less 111: 112 gives F1 and 127 gives F16.
    if (k >= 112 && k <= 127)
        return QStringLiteral("F%1キー").arg(k - 111);
    return QString();
}

quint32 ColourToRGB(int n)
{
    const mdlSystemFile::ColorSettings& c = mdlSystemFile::System().Colors;
    // The bound is the fixed array size, not UserCount, so a slot past the count returns whatever
    // it holds.
    if (n < 0 || n >= 16)
        return 0;
    return c.UserColours[n];
}

const mdlSystemFile::ColorSettings& GetDefaultColors()
{
    static const mdlSystemFile::ColorSettings d = [] {
        mdlSystemFile::ColorSettings c;
        c.SystemColours = {0x00FFFFFF, 0x000000FF, 0x00000000, 0x0000FFFF, 0x00C0C0C0, 0x00808080, 0x00FF0000, 0x0000C000, 0x00C000C0};
        c.UserCount = 16;
        c.UserColours = {0x00000000, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00, 0x00808080,
                         0x00000080, 0x00008000, 0x00800000, 0x00008080, 0x00800080, 0x00808000, 0x00C0C0C0, 0x00FFFFFF};
        return c;
    }();
    return d;
}

namespace {
int g_defaultLineType = -1;
}

int CountLineTypeNames(int workKind)
{
    QStringList names;
    return mdlIniFile::GetIniKeyNames(mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(workKind), QStringLiteral("LineDef.Ini")),
                                      QStringLiteral("Name"), names);
}

int DefaultLineTypeNumber()
{
    // With four names in LineDef.Ini the number is 17. A later change of work kind or area leaves
    // it as it is until ResetDefaultLineTypeNumber runs.
    if (g_defaultLineType < 0)
        g_defaultLineType = 13 + CountLineTypeNames();
    return g_defaultLineType;
}

void ResetDefaultLineTypeNumber() { g_defaultLineType = -1; }

const QStringList& ScreenFontTable()
{
    // Qt needs its GUI application object before the first call; fonts installed afterwards do not
    // appear.
    static const QStringList fonts = QFontDatabase::families();
    return fonts;
}

QStringList LoadFontList() { return ScreenFontTable(); }

} // namespace mdlSystemMisc
