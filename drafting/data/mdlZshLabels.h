#pragma once
// Label sequences: the kana labels of sump numbers and the label that follows a given one.
#include <QString>
#include <QStringList>

namespace mdlZsh {

// The 46 hiragana labels あ … ん (with one spare empty entry after them).
bool GetKanaLabels(int& count, QStringList& labels);
// The next number, letter or kana of the last token that can step; no carry ("Z" gives "A").
QString NextLabelText(const QString& text);

}  // namespace mdlZsh
