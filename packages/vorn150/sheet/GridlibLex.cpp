// Cuts a script text into symbols once, with each number read and each name folded ahead.
#include "GridlibCode.h"

GscUnit::GscUnit(const QString& t) : text(t), at(std::size_t(t.size()) + 1, 0)
{
    // a text of n characters holds at most n + 1 symbols
    while (shift < 5 && (std::size_t(1) << shift) < std::size_t(t.size()) + 2)
        ++shift;
    mask = (std::size_t(1) << shift) - 1;
}

const GscToken& GscUnit::lex(int pos)
{
    GscToken tok;
    const QChar* base = text.constData();
    const QChar* p = base + pos;
    tok.type = Dgridlib::dsymget(p, tok.sym, QLatin1Char('\''));
    tok.end = int(p - base);
    // A NUL inside the text ends it, as the reader sees it.
    if (tok.sym.isEmpty() && tok.end < text.size() && text[tok.end].isNull())
        tok.end = int(text.size());
    tok.sym.squeeze();
    const QString& s = tok.sym;
    if (tok.type == stDelimiter && (s == QLatin1String("\r\n") || s == QLatin1String("\n"))) {
        tok.kind = GscToken::LineEnd;
    } else if (tok.type == stOperator && s == QLatin1String("/")) {
        tok.kind = GscToken::Slash;
    } else if (tok.type == stString) {
        tok.kind = GscToken::String;
    } else if (tok.type == stName) {
        if (s == QLatin1String("#"))
            tok.kind = GscToken::Hash;
        else if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            tok.kind = GscToken::TrueName;
        else if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            tok.kind = GscToken::FalseName;
        else
            tok.kind = GscToken::Name;
        // folded character by character, as the symbol tables fold the names they are asked for
        tok.folded.resize(s.size());
        for (qsizetype i = 0; i < s.size(); ++i)
            tok.folded[i] = s[i].toCaseFolded();
    } else if (tok.type == stNumber) {
        bool ok = false;
        tok.numType = s.contains(QLatin1Char('.')) ? stDouble : stInteger;
        if (tok.numType == stInteger && s.size() <= 15) {
            // short whole numbers are read directly; they are exact as doubles
            long long v = 0;
            for (QChar ch : s)
                v = v * 10 + (ch.unicode() - '0');
            tok.number = double(v);
            ok = true;
        } else {
            tok.number = s.toDouble(&ok);
        }
        tok.kind = ok ? GscToken::Number : GscToken::BadNumber;
    }
    if ((count & mask) == 0)
        chunks.push_back(std::make_unique<GscToken[]>(mask + 1));
    GscToken& slot = chunks.back()[count & mask];
    slot = std::move(tok);
    ++count;
    at[std::size_t(pos)] = int32_t(count);
    return slot;
}
