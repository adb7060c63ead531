// The drawing colour table of the view state and its set-up from the settings files.
#include "Drawmain.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150/Vorndefp.h"

#include "sys/SpecialFolders.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace {

struct Rgb {
    int r, g, b;
};

// Position in this table is the colour number. These values go in first, so a number that no
// settings file mentions keeps its colour from here.
constexpr Rgb kBuiltIn[16] = {
    {0, 0, 0},       {255, 0, 0},     {0, 0, 255},     {128, 0, 128}, {0, 128, 0},   {0, 128, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {128, 0, 0},   {0, 0, 128},   {255, 0, 255},
    {0, 255, 0},     {28, 203, 198},  {255, 255, 0},   {255, 255, 255},
};

// Keeps the low eight bits of each part, so 256 counts as 0 and -1 as 255.
int colourOf(int r, int g, int b)
{
    return int(Utild::rgb2color(Utild::color2rgb(r & 0xFF, g & 0xFF, b & 0xFF)));
}

// Accepts the folder with or without its closing slash; an empty folder leaves the name relative.
QString inFolder(const QString& folder, const QString& name)
{
    QString f = psys::fromWindowsPath(folder);
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    return psys::resolveCaseInsensitive(f + name);
}

// [USERCOLBLOCK] DATA of a settings record file: block lines begin with "::", key lines
// join key and value with "::". Read in place; no converted copy is needed for one value.
QString userColourData(const QString& recordFile)
{
    if (!QFileInfo(recordFile).isFile())
        return QString();
    QStringList lines;
    if (!ptext::readLines(recordFile, lines, nullptr, ptext::Encoding::Cp932, true))
        return QString();
    bool inBlock = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("::"))) {
            // A different "::" line closes the block again, so a DATA key in another block is not
            // taken.
            inBlock = line.mid(2).trimmed().compare(QLatin1String("USERCOLBLOCK"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inBlock)
            continue;
        const qsizetype k = line.indexOf(QLatin1String("::"));
        if (k >= 0 && line.left(k).trimmed().compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0)
            return line.mid(k + 2).trimmed();
    }
    return QString();
}

bool isPlanProgram()
{
    const QString name = QFileInfo(psys::fromWindowsPath(PRM.EXENAME)).completeBaseName();
    return name.compare(QLatin1String("planpick"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("did3"), Qt::CaseInsensitive) == 0;
}

} // namespace

int colortable_get(const int* colors, int index)
{
    if (!colors)
        return 0;
    if (index < 0 || index > 15) {
        // With colors[0] = 3, index -1 answers colors[4]. A current index that is itself out of
        // range gives 0, so the read stays inside the seventeen values.
        index = colors[0];
        if (index < 0 || index > 15)
            return 0;
    }
    return colors[1 + index];
}

void colortable_set(int* colors, int index, int value)
{
    // The lowest slot written is 1, so the current index in colors[0] cannot be overwritten from
    // here.
    if (colors && index >= 0 && index <= 15)
        colors[1 + index] = value;
}

// Settles the colours in layers, later ones winning: the built-in table, then the given file, then
// wren.ini.
int draw_loadconf(const QString& file)
{
    TVIEWSTAT* v = draw_viewstat();
    for (int i = 0; i < 16; ++i)
        colortable_set(v->colors, i, colourOf(kBuiltIn[i].r, kBuiltIn[i].g, kBuiltIn[i].b));

    // Must run before the reading loop below, which picks these colours up again from the same
    // file.
    if (isPlanProgram()) {
        const QString data = userColourData(inFolder(PRM.pelkdir, QStringLiteral("system.vrn")));
        for (int i = 0; i < 16; ++i) {
            const int c = Utild::dcolval(data, i, u'#').toInt();
            Utild::Trgb rgb;
            Utild::color2rgb(rgb, Utild::TColor(c));
            Utild::WriteIniString(QStringLiteral("colors"), QString::number(i),
                                  QStringLiteral("%1 %2 %3").arg(rgb.r).arg(rgb.g).arg(rgb.b), file);
        }
    }

    const QString wren = inFolder(PRM.EXEDIR, QStringLiteral("wren.ini"));
    for (int i = 0; i < 16; ++i) {
        const QString key = QString::number(i);
        // The choice is made per colour number: the given file fills in just the numbers wren.ini
        // lacks.
        QString s = Utild::GetIniString(QStringLiteral("colors"), key, wren);
        if (s.isEmpty())
            s = Utild::GetIniString(QStringLiteral("colors"), key, file);
        if (s.isEmpty())
            continue;
        const int r = Utild::datoi(Utild::d_col(s, 0, u' ', QString()));
        const int g = Utild::datoi(Utild::d_col(s, 1, u' ', QString()));
        const int b = Utild::datoi(Utild::d_col(s, 2, u' ', QString()));
        // A first word above 255 cannot be a red part, so it is stored as a finished colour value;
        // "255 0 0" is built from its three parts.
        colortable_set(v->colors, i, r > 255 ? r : colourOf(r, g, b));
    }
    return 1;
}

// Deleting null does nothing, and the caller's pointer is cleared, so a second call on the same
// pointer is harmless.
void draw_delete2(DRAW2*& d)
{
    delete d;
    d = nullptr;
}
