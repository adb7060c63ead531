/*
 * Copies one settings section key by key into the record and supplies fixed attribute lists for
 * the two text attributes that may come back empty.
 */
#include "ItemFormat.h"

#include "vorn150d/UtildIni.h"

void getItemFormat(const QString& section, TAPPINFO& rec)
{
    // AREAINI is read from the same record that is being filled.
    const auto read = [&](const char* key) { return Utild::GetIniString(section, QString::fromUtf8(key), QString(), rec.AREAINI); };
    rec.editstr = read("edit");
    rec.FORMAT = read("format");
    rec.OUTCOL = read("outcol");
    rec.OUTROW = read("outrow");
    rec.lineattr = read("lineattr");
    rec.outattr = read("textattr");
    rec.outattr1 = read("textattr1");
    rec.outattr2 = read("textattr2");
    rec.option = read("option");
    rec.coltype = read("coltype");
    if (rec.outattr1.isEmpty())
        rec.outattr1 = QStringLiteral("5.0,0.0,0.0,0.01,0.0,0.0,0.0,0,0,1,ＭＳ ゴシック,0,4");
    if (rec.outattr2.isEmpty())
        rec.outattr2 = QStringLiteral("0,1.00,0,0,0,0.00,0");
}
