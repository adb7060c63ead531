#pragma once
// The one table from the font names stored in drawings and sheets (the Windows Japanese faces,
// full- or half-width spelt) to the IPA families installed here. The drawing control's renderer
// and the component-side glyph source both ask it, so a name draws the same everywhere.
#include <QList>
#include <QString>
#include <QStringView>

namespace pfonts {

struct FontAlias {
    QString name;    // as Windows spells it
    QString family;  // the installed family that draws it
};

// The table, in the order it is searched.
const QList<FontAlias>& fontAliases();

// The key names are compared by: width-folded (NFKC), spaces dropped, case folded, a leading
// "@" (the vertical-writing face of the same font) dropped. "ＭＳ ゴシック", "MS ｺﾞｼｯｸ" and
// "@ＭＳゴシック" share one key.
QString aliasKey(QStringView name);

// The family for a stored font name: the table first, then an installed family of that name,
// else IPA Mincho for a name that reads as a Mincho face and IPA Gothic otherwise (proportional
// when the name says so). Never empty.
QString familyFor(const QString& name);

} // namespace pfonts
