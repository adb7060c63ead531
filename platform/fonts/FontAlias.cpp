/*
 * Resolves a stored font name to the family to draw with. aliasKey reduces the name to a
 * comparison key, which familyFor looks up in a hash built once from the alias table; names the
 * table lacks are tried as installed fonts and then judged by fragments of the key. Answers are
 * cached under the exact spelling asked for and kept until the process ends, so a font installed
 * later does not change them.
 */
#include "FontAlias.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace pfonts {

namespace {

const QString kGothic = QStringLiteral("IPAGothic");
const QString kPGothic = QStringLiteral("IPAPGothic");
const QString kMincho = QStringLiteral("IPAMincho");
const QString kPMincho = QStringLiteral("IPAPMincho");

// The four families are listed under their own names too, so a stored IPA name is settled without
// asking the font database.
QList<FontAlias> buildTable()
{
    return {
        {QStringLiteral("ＭＳ ゴシック"), kGothic},
        {QStringLiteral("ＭＳ 明朝"), kMincho},
        {QStringLiteral("ＭＳ Ｐゴシック"), kPGothic},
        {QStringLiteral("ＭＳ Ｐ明朝"), kPMincho},
        {QStringLiteral("MS UI Gothic"), kPGothic},
        {QStringLiteral("MS Gothic"), kGothic},
        {QStringLiteral("MS Mincho"), kMincho},
        {QStringLiteral("MS PGothic"), kPGothic},
        {QStringLiteral("MS PMincho"), kPMincho},
        {QStringLiteral("メイリオ"), kPGothic},
        {QStringLiteral("Meiryo"), kPGothic},
        {QStringLiteral("Meiryo UI"), kPGothic},
        {QStringLiteral("IPAゴシック"), kGothic},
        {QStringLiteral("IPA Pゴシック"), kPGothic},
        {QStringLiteral("IPA明朝"), kMincho},
        {QStringLiteral("IPA P明朝"), kPMincho},
        {kGothic, kGothic},
        {kPGothic, kPGothic},
        {kMincho, kMincho},
        {kPMincho, kPMincho},
    };
}

} // namespace

const QList<FontAlias>& fontAliases()
{
    static const QList<FontAlias> table = buildTable();
    return table;
}

QString aliasKey(QStringView name)
{
    QString s = name.toString().normalized(QString::NormalizationForm_KC);
    QString key;
    key.reserve(s.size());
    for (QChar c : s) {
        if (!c.isSpace())
            key += c;
    }
    // Tested after the folding, so a full-width "＠" is dropped as well.
    if (key.startsWith(u'@'))
        key.remove(0, 1);
    return key.toCaseFolded();
}

QString familyFor(const QString& name)
{
    // Asked once per text run by the renderers; the font database lookup is the slow part.
    static QMutex mutex;
    static QHash<QString, QString> cache;
    {
        QMutexLocker lock(&mutex);
        auto it = cache.constFind(name);
        if (it != cache.constEnd())
            return *it;
    }
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> h;
        // Entries whose names fold to one key overwrite each other here, so they must agree on the
        // family.
        for (const FontAlias& a : fontAliases())
            h.insert(aliasKey(a.name), a.family);
        return h;
    }();
    const QString key = aliasKey(name);
    QString fam = byKey.value(key);
    if (fam.isEmpty()) {
        if (!name.isEmpty() && QFontDatabase::families().contains(name)) {
            fam = name;
        } else {
            const bool mincho = key.contains(QStringLiteral("明朝")) || key.contains(QLatin1String("mincho"));
            // "ＭＳ Ｐ…", "HGP…": a P after the maker's letters marks the proportional face.
            const bool proportional = key.startsWith(QLatin1String("msp")) || key.startsWith(QLatin1String("hgp"))
                                      || key.contains(QStringLiteral("pゴシック")) || key.contains(QStringLiteral("p明朝"));
            if (mincho)
                fam = proportional ? kPMincho : kMincho;
            else
                fam = proportional ? kPGothic : kGothic;
        }
    }
    // The lock is not held during the lookup, so two threads may resolve the same name at once;
    // both reach the same family and the second insert changes nothing.
    QMutexLocker lock(&mutex);
    cache.insert(name, fam);
    return fam;
}

} // namespace pfonts
