/*
 * Converts whole text files between bytes on disk and a QString or a list of lines. Reading goes
 * from readFile through decodeText, which settles the encoding and drops a mark, to splitLines;
 * writing joins the lines, encodes them in encodeText and hands the bytes to replaceFile. The
 * whole content is in memory on both paths, and nothing is kept between calls.
 */
#include "TextFile.h"

#include "Cp932.h"
#include "SafeFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ptext {
namespace {

// Counts U+FFFD the decoder produced where the input held none of its own.
int countReplacements(QStringView s)
{
    int n = 0;
    for (const QChar c : s)
        if (c.unicode() == 0xFFFD) ++n;
    return n;
}

QString decodeUnicode(QByteArrayView bytes, QStringConverter::Encoding e, int* badBytes)
{
    // Stateless makes a sequence cut off at the end of the input an error instead of something
    // held back for a next call.
    QStringDecoder dec(e, QStringConverter::Flag::Stateless);
    QString s = dec.decode(bytes);
    // hasError is asked only after the assignment above has run the decoder. With an error the
    // count is at least 1, even if s holds no U+FFFD.
    if (badBytes) *badBytes = dec.hasError() ? std::max(1, countReplacements(s)) : 0;
    return s;
}

} // namespace

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start).toString());
            // Steps over the LF of a pair so that it does not end a second, empty line: in a, CR,
            // LF, b the CR at 1 moves i to 2 and start to 3.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(text.mid(start).toString());
    return lines;
}

QString decodeText(const QByteArray& bytes, Encoding enc, bool detectBom, int* badBytes)
{
    QByteArrayView v(bytes);
    auto hasPrefix = [&](std::initializer_list<unsigned char> p) {
        if (v.size() < qsizetype(p.size())) return false;
        qsizetype i = 0;
        for (unsigned char c : p)
            if (static_cast<unsigned char>(v[i++]) != c) return false;
        return true;
    };
    Encoding e = enc;
    if (hasPrefix({0xEF, 0xBB, 0xBF}) && (detectBom || enc == Encoding::Utf8)) {
        e = Encoding::Utf8;
        v = v.sliced(3);
    } else if (hasPrefix({0xFF, 0xFE}) && (detectBom || enc == Encoding::Utf16LE)) {
        e = Encoding::Utf16LE;
        v = v.sliced(2);
    } else if (hasPrefix({0xFE, 0xFF}) && (detectBom || enc == Encoding::Utf16BE)) {
        e = Encoding::Utf16BE;
        v = v.sliced(2);
    }
    switch (e) {
    case Encoding::Cp932: return fromCp932(v, badBytes);
    case Encoding::Utf8: return decodeUnicode(v, QStringConverter::Utf8, badBytes);
    case Encoding::Utf16LE: return decodeUnicode(v, QStringConverter::Utf16LE, badBytes);
    case Encoding::Utf16BE: return decodeUnicode(v, QStringConverter::Utf16BE, badBytes);
    }
    return {};
}

QByteArray encodeText(QStringView text, Encoding enc, bool bom, int* unmappable)
{
    // The Unicode branches leave the count at this 0; only toCp932 is handed the pointer.
    if (unmappable) *unmappable = 0;
    switch (enc) {
    case Encoding::Cp932: return toCp932(text, unmappable);
    case Encoding::Utf8: {
        QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        return out + text.toUtf8();
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringEncoder encoder(enc == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return encoder.encode(text);
    }
    }
    return {};
}

bool readText(const QString& path, QString& text, QString* error, Encoding enc, bool detectBom, int* badBytes)
{
    QByteArray bytes;
    // On a failed read text and badBytes are left as they were.
    if (!readFile(path, bytes, error)) return false;
    text = decodeText(bytes, enc, detectBom, badBytes);
    return true;
}

bool readLines(const QString& path, QStringList& lines, QString* error, Encoding enc, bool detectBom,
               int* badBytes)
{
    QString text;
    if (!readText(path, text, error, enc, detectBom, badBytes)) return false;
    // Splitting waits for the decoded text because in UTF-16 the byte 0A can be half of another
    // character.
    lines = splitLines(text);
    return true;
}

bool writeText(const QString& path, const QString& text, QString* error, Encoding enc, bool bom, int* unmappable)
{
    // Encoding is finished before replaceFile starts, so unmappable is set even when the write
    // then fails.
    return replaceFile(path, encodeText(text, enc, bom, unmappable), error);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error, Encoding enc, bool bom,
                int* unmappable)
{
    QString text;
    qsizetype len = 0;
    for (const QString& l : lines) len += l.size() + 2;
    text.reserve(len);
    for (const QString& l : lines) {
        text += l;
        text += u"\r\n";
    }
    return writeText(path, text, error, enc, bom, unmappable);
}

} // namespace ptext
