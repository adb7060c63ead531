#include "mdlZshLabels.h"

#include <QVector>

namespace mdlZsh {

namespace {

const QString& kana()
{
    static const QString s = QStringLiteral(
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
    return s;
}
const QString& katakanaFull()
{
    static const QString s = QStringLiteral(
        "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン");
    return s;
}
const QString& katakanaHalf()
{
    static const QString s = QStringLiteral(
        "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ");
    return s;
}

bool fullDigit(QChar c) { return c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19; }
int digitValue(QChar c) { return fullDigit(c) ? c.unicode() - 0xFF10 : c.digitValue(); }
QChar digitLike(int v, QChar like) { return fullDigit(like) ? QChar(ushort(0xFF10 + v)) : QChar(ushort('0' + v)); }
bool isNumberToken(const QString& t) { return !t.isEmpty() && (t.at(0).isDigit() || fullDigit(t.at(0))); }

bool stepToken(QString& t)
{
    const QChar c = t.at(0);
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z') { t = QChar(ushort(u == 'Z' ? 'A' : u + 1)); return true; }
    if (u >= 'a' && u <= 'z') { t = QChar(ushort(u == 'z' ? 'a' : u + 1)); return true; }
    if (u >= 0xFF21 && u <= 0xFF3A) { t = QChar(ushort(u == 0xFF3A ? 0xFF21 : u + 1)); return true; }
    if (u >= 0xFF41 && u <= 0xFF5A) { t = QChar(ushort(u == 0xFF5A ? 0xFF41 : u + 1)); return true; }
    for (const QString* list : {&kana(), &katakanaFull(), &katakanaHalf()}) {
        const qsizetype i = list->indexOf(c);
        if (i >= 0) {
            t = list->at((i + 1) % list->size());
            return true;
        }
    }
    return false;
}

}  // namespace

bool GetKanaLabels(int& count, QStringList& labels)
{
    labels.clear();
    for (QChar c : kana())
        labels << QString(c);
    count = int(labels.size());
    labels << QString();
    return true;
}

QString NextLabelText(const QString& text)
{
    QStringList tokens;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && (text.at(j).isDigit() || fullDigit(text.at(j))))
            ++j;
        if (j == i)
            ++j;
        tokens << text.mid(i, j - i);
        i = j;
    }
    for (qsizetype k = tokens.size() - 1; k >= 0; --k) {
        QString& t = tokens[k];
        if (isNumberToken(t)) {
            const bool decimalPart = k >= 2 && tokens[k - 1] == QLatin1String(".") && isNumberToken(tokens[k - 2]);
            if (decimalPart)
                continue;
            // Add one digit by digit, keeping the width of each old digit.
            QVector<int> digits;
            for (QChar c : t)
                digits << digitValue(c);
            int carry = 1;
            for (qsizetype i = digits.size() - 1; i >= 0 && carry; --i) {
                const int v = digits[i] + carry;
                digits[i] = v % 10;
                carry = v / 10;
            }
            if (carry)
                digits.prepend(1);
            QString out;
            for (qsizetype i = 0; i < digits.size(); ++i)
                out += digitLike(digits[i], t.at(std::min(i, t.size() - 1)));
            t = out;
            return tokens.join(QString());
        }
        if (stepToken(t))
            return tokens.join(QString());
    }
    return text;
}

}  // namespace mdlZsh
