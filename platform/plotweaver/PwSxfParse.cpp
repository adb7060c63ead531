/*
 * Turns the text of an exchange file into a list of instances, or into one error message and no
 * instances. A cursor-like reader descends recursively through parameters and lists, and its
 * methods return false as soon as something does not fit. parse() takes the header, then decides
 * from the first thing after DATA whether instances stand inside feature comments or plainly in
 * the text, and collects them until the end marker. Only then, with every id known, does it check
 * the references and, for the plain form, attach members to their org features.
 */
#include "PwSxfParse.h"

#include <QHash>
#include <cmath>

namespace pwsxf {
namespace {

// ASCII is tested by range because QChar::isLetter also accepts letters of other scripts. The
// hyphen is included so that ISO-10303-21 reads as one keyword.
bool isKeyChar(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// Gives -1 for anything but a hex digit, which callers test before combining digits.
int hexVal(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// A cursor over the part [begin, end) of a text it only refers to, so the text must outlive it.
// Searches with indexOf run over the whole text, so their results are compared with end_ before
// use.
class Reader {
public:
    Reader(const QString& t, int begin, int end, int line) : t_(t), p_(begin), end_(end), line_(line) {}

    QString error;
    int line() const { return line_; }
    int pos() const { return p_; }
    void jump(int pos, int line)
    {
        p_ = pos;
        line_ = line;
    }

    // Returns false so that callers can return it directly. The first message wins: an unclosed
    // comment found by skip() is still what gets reported when the caller then fails with its own,
    // vaguer complaint.
    bool fail(const QString& why)
    {
        if (error.isEmpty())
            error = QStringLiteral("%1行目: %2").arg(line_).arg(why);
        return false;
    }

    // Skips blanks and, unless inside feature comments, comments.
    bool skip(bool comments = true)
    {
        while (p_ < end_) {
            const QChar c = t_[p_];
            if (c == QLatin1Char('\n')) {
                ++line_;
                ++p_;
            } else if (c.isSpace()) {
                ++p_;
            } else if (comments && c == QLatin1Char('/') && p_ + 1 < end_ && t_[p_ + 1] == QLatin1Char('*')) {
                const int close = t_.indexOf(QLatin1String("*/"), p_ + 2);
                // The closing mark may be found beyond end_, outside this reader's range, which
                // counts as unclosed too.
                if (close < 0 || close + 2 > end_)
                    return fail(QStringLiteral("注釈が閉じていません"));
                line_ += int(QStringView(t_).mid(p_, close - p_).count(QLatin1Char('\n')));
                p_ = close + 2;
            } else {
                break;
            }
        }
        return true;
    }

    bool atEnd() const { return p_ >= end_; }
    QChar peek() const { return p_ < end_ ? t_[p_] : QChar(); }

    bool take(QChar c)
    {
        if (!skip())
            return false;
        if (peek() != c)
            return fail(QStringLiteral("「%1」がありません").arg(c));
        ++p_;
        return true;
    }

    // Skips blanks and comments first, then takes the longest run of key characters, after at most
    // one leading '!'. Case is kept; callers lower it where they need to.
    bool keyword(QString& out)
    {
        if (!skip())
            return false;
        const int b = p_;
        if (peek() == QLatin1Char('!'))
            ++p_;
        while (p_ < end_ && isKeyChar(t_[p_]))
            ++p_;
        out = t_.mid(b, p_ - b);
        if (out.isEmpty() || out == QLatin1String("!"))
            return fail(QStringLiteral("名前がありません"));
        return true;
    }

    // Does not skip blanks, so "# 12" is refused. Nine digits at most keep the value within int:
    // 999999999 still fits, while ten digits might not.
    bool integer(int& out)
    {
        const int b = p_;
        while (p_ < end_ && t_[p_].isDigit() && t_[p_].unicode() < 128)
            ++p_;
        if (p_ == b || p_ - b > 9)
            return fail(QStringLiteral("番号が正しくありません"));
        out = t_.mid(b, p_ - b).toInt();
        return true;
    }

    // A quoted string with its escapes: '' for a quote, \\ for a backslash, \S\c, \X\hh,
    // \X2\hhhh..\X0\ and \X4\hhhhhhhh..\X0\; \P?\ (code page switch) is dropped.
    bool string(QString& out)
    {
        ++p_;  // the opening quote
        out.clear();
        while (true) {
            if (p_ >= end_)
                return fail(QStringLiteral("文字列が閉じていません"));
            const QChar c = t_[p_];
            if (c == QLatin1Char('\'')) {
                if (p_ + 1 < end_ && t_[p_ + 1] == QLatin1Char('\'')) {
                    out += c;
                    p_ += 2;
                    continue;
                }
                ++p_;
                return true;
            }
            // A line break inside a string stays in the text, but must be counted or later
            // messages would name the wrong line.
            if (c == QLatin1Char('\n'))
                ++line_;
            if (c != QLatin1Char('\\')) {
                out += c;
                ++p_;
                continue;
            }
            // Cut at end_ so that no escape is matched with characters past the range; the size
            // tests below guard the fixed positions that are read.
            const QStringView rest = QStringView(t_).mid(p_, end_ - p_);
            if (rest.startsWith(QLatin1String("\\\\"))) {
                out += c;
                p_ += 2;
            } else if (rest.startsWith(QLatin1String("\\S\\")) && rest.size() >= 4) {
                // The character is moved up by 128: \S\D takes D, 68, and gives 196, which is Ä.
                out += QChar(ushort(rest[3].unicode() + 128));
                p_ += 4;
            } else if (rest.startsWith(QLatin1String("\\P")) && rest.size() >= 4 && rest[3] == QLatin1Char('\\')) {
                p_ += 4;
            } else if (rest.startsWith(QLatin1String("\\X\\")) && rest.size() >= 5) {
                const int h = hexVal(rest[3]), l = hexVal(rest[4]);
                if (h < 0 || l < 0)
                    return fail(QStringLiteral("文字列の符号が正しくありません"));
                // Two hex digits give one character from 0 to 255: \X\E9 is 14 * 16 + 9 = 233, é.
                out += QChar(ushort(h * 16 + l));
                p_ += 5;
            } else if (rest.startsWith(QLatin1String("\\X2\\")) || rest.startsWith(QLatin1String("\\X4\\"))) {
                const int width = rest[2] == QLatin1Char('2') ? 4 : 8;
                p_ += 4;
                while (true) {
                    if (QStringView(t_).mid(p_, end_ - p_).startsWith(QLatin1String("\\X0\\"))) {
                        p_ += 4;
                        break;
                    }
                    if (p_ + width > end_)
                        return fail(QStringLiteral("文字列の符号が閉じていません"));
                    uint v = 0;
                    for (int i = 0; i < width; ++i) {
                        const int d = hexVal(t_[p_ + i]);
                        if (d < 0)
                            return fail(QStringLiteral("文字列の符号が正しくありません"));
                        v = v * 16 + uint(d);
                    }
                    if (width == 4) {  // code units; pairs of surrogates make one character
                        out += QChar(ushort(v));
                    } else {
                        // Eight digits can name values that are no character: those above the
                        // Unicode range and lone surrogates are refused before the conversion.
                        if (v > 0x10FFFF || (v >= 0xD800 && v < 0xE000))
                            return fail(QStringLiteral("文字列の符号が正しくありません"));
                        const char32_t cp = v;
                        out += QString::fromUcs4(&cp, 1);
                    }
                    p_ += width;
                }
            } else {
                return fail(QStringLiteral("文字列の符号が正しくありません"));
            }
        }
    }

    bool number(Val& v)
    {
        const int b = p_;
        if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-'))
            ++p_;
        bool digits = false, real = false;
        while (p_ < end_ && t_[p_].unicode() < 128 && t_[p_].isDigit())
            ++p_, digits = true;
        if (p_ < end_ && t_[p_] == QLatin1Char('.')) {
            real = true;
            ++p_;
            while (p_ < end_ && t_[p_].unicode() < 128 && t_[p_].isDigit())
                ++p_;
        }
        if (digits && p_ < end_ && (t_[p_] == QLatin1Char('E') || t_[p_] == QLatin1Char('e'))) {
            real = true;
            ++p_;
            if (p_ < end_ && (t_[p_] == QLatin1Char('+') || t_[p_] == QLatin1Char('-')))
                ++p_;
            const int e = p_;
            while (p_ < end_ && t_[p_].unicode() < 128 && t_[p_].isDigit())
                ++p_;
            if (p_ == e)
                return fail(QStringLiteral("数値が正しくありません"));
        }
        bool ok = false;
        v.n = t_.mid(b, p_ - b).toDouble(&ok);
        if (!digits || !ok || !std::isfinite(v.n))
            return fail(QStringLiteral("数値が正しくありません"));
        v.k = Val::Num;
        v.integer = !real;
        return true;
    }

    // Chooses the kind of value from its first character and leaves the cursor just behind it. The
    // depth grows by one with every nested list or typed value, and the limit keeps hostile or
    // broken nesting from exhausting the call stack.
    bool param(Val& v, int depth)
    {
        if (depth > kMaxDepth)
            return fail(QStringLiteral("入れ子が深すぎます"));
        if (!skip())
            return false;
        const QChar c = peek();
        if (c == QLatin1Char('\'')) {
            v.k = Val::Str;
            return string(v.s);
        }
        if (c == QLatin1Char('#')) {
            ++p_;
            v.k = Val::Ref;
            return integer(v.ref);
        }
        if (c == QLatin1Char('$')) {
            ++p_;
            v.k = Val::Omit;
            return true;
        }
        if (c == QLatin1Char('*')) {
            ++p_;
            v.k = Val::Derived;
            return true;
        }
        if (c == QLatin1Char('.')) {
            const int close = t_.indexOf(QLatin1Char('.'), p_ + 1);
            // The length limit stops a stray point from swallowing text up to some distant one; 63
            // characters between the points are the most that pass.
            if (close < 0 || close >= end_ || close - p_ > 64)
                return fail(QStringLiteral("列挙値が閉じていません"));
            v.k = Val::Enum;
            v.s = t_.mid(p_ + 1, close - p_ - 1);
            p_ = close + 1;
            return true;
        }
        if (c == QLatin1Char('"')) {  // binary: kept as text, never taken
            const int close = t_.indexOf(QLatin1Char('"'), p_ + 1);
            if (close < 0 || close >= end_)
                return fail(QStringLiteral("二進値が閉じていません"));
            v.k = Val::Str;
            p_ = close + 1;
            return true;
        }
        if (c == QLatin1Char('(')) {
            v.k = Val::List;
            return list(v.list, depth + 1);
        }
        if (c == QLatin1Char('+') || c == QLatin1Char('-') || (c.isDigit() && c.unicode() < 128) ||
            c == QLatin1Char('.'))
            return number(v);
        if (c.isLetter() || c == QLatin1Char('!')) {  // typed parameter NAME(value)
            QString name;
            if (!keyword(name))
                return false;
            v.s = name;
            std::vector<Val> inner;
            if (!skip() || peek() != QLatin1Char('('))
                return fail(QStringLiteral("「(」がありません"));
            if (!list(inner, depth + 1))
                return false;
            // A typed value wraps exactly one value, which then replaces the wrapper: NAME(2.5)
            // comes out as the plain number 2.5. The name is not kept, and an omitted or derived
            // value inside is refused.
            if (inner.size() != 1)
                return fail(QStringLiteral("型付きの値が正しくありません"));
            const QString typeName = v.s;
            v = std::move(inner.front());
            if (v.k == Val::Omit || v.k == Val::Derived)
                return fail(QStringLiteral("型付きの値が正しくありません"));
            Q_UNUSED(typeName);
            return true;
        }
        return fail(QStringLiteral("値が正しくありません"));
    }

    // ( [param {, param}] )
    bool list(std::vector<Val>& out, int depth)
    {
        // Called with the cursor on the opening parenthesis. An empty list is allowed, but after a
        // comma another value must follow, so "(1,)" fails in param().
        if (depth > kMaxDepth)
            return fail(QStringLiteral("入れ子が深すぎます"));
        ++p_;  // (
        if (!skip())
            return false;
        if (peek() == QLatin1Char(')')) {
            ++p_;
            return true;
        }
        while (true) {
            Val v;
            if (!param(v, depth))
                return false;
            out.push_back(std::move(v));
            if (!skip())
                return false;
            if (peek() == QLatin1Char(',')) {
                ++p_;
                continue;
            }
            if (peek() == QLatin1Char(')')) {
                ++p_;
                return true;
            }
            return fail(atEnd() ? QStringLiteral("「)」がありません") : QStringLiteral("「,」か「)」がありません"));
        }
    }

    // #n = NAME(params)  or  #n = (NAME(params) NAME(params) ...); the ';' is the caller's.
    bool instance(Inst& in)
    {
        if (!skip())
            return false;
        if (peek() != QLatin1Char('#'))
            return fail(QStringLiteral("インスタンスがありません"));
        ++p_;
        // Taken after the blanks are skipped, so it is the line of the '#' itself, which later
        // messages about this instance quote.
        in.line = line_;
        if (!integer(in.id) || !take(QLatin1Char('=')) || !skip())
            return false;
        // Of a complex instance only the first part's name is kept, as "(name)"; its parameters
        // are checked for syntax and dropped. The parentheses keep it from matching a plain
        // feature name, including the "_org_feature" ending that parse() tests for.
        if (peek() == QLatin1Char('(')) {
            in.complex = true;
            ++p_;
            while (true) {
                if (!skip())
                    return false;
                if (peek() == QLatin1Char(')')) {
                    ++p_;
                    break;
                }
                QString name;
                if (!keyword(name))
                    return false;
                if (in.name.isEmpty())
                    in.name = name.toLower();
                std::vector<Val> args;
                if (!skip() || peek() != QLatin1Char('('))
                    return fail(QStringLiteral("「(」がありません"));
                if (!list(args, 1))
                    return false;
            }
            if (in.name.isEmpty())
                return fail(QStringLiteral("名前がありません"));
            in.name = QStringLiteral("(") + in.name + QStringLiteral(")");
            return true;
        }
        QString name;
        if (!keyword(name))
            return false;
        in.name = name.toLower();
        if (!skip() || peek() != QLatin1Char('('))
            return fail(QStringLiteral("「(」がありません"));
        return list(in.args, 1);
    }

private:
    const QString& t_;
    int p_, end_, line_;
};

// The header section: ISO-10303-21; HEADER; entity(...); ... ENDSEC;
bool header(Reader& r)
{
    QString kw;
    if (!r.keyword(kw) || kw != QLatin1String("ISO-10303-21") || !r.take(QLatin1Char(';')))
        return r.fail(QStringLiteral("交換ファイルの始まり(ISO-10303-21;)がありません"));
    if (!r.keyword(kw) || kw != QLatin1String("HEADER") || !r.take(QLatin1Char(';')))
        return r.fail(QStringLiteral("HEADER セクションがありません"));
    for (int n = 0;; ++n) {
        if (!r.keyword(kw))
            return false;
        if (kw == QLatin1String("ENDSEC"))
            return r.take(QLatin1Char(';'));
        if (!r.skip() || r.peek() != QLatin1Char('('))
            return r.fail(QStringLiteral("「(」がありません"));
        std::vector<Val> args;
        if (!r.list(args, 1) || !r.take(QLatin1Char(';')))
            return false;
    }
}

} // namespace

Parsed parse(const QString& t)
{
    Parsed out;
    Reader r(t, 0, int(t.size()), 1);
    // Both ways out empty the instance list, so a caller never sees part of a file beside an
    // error. This one passes on the reader's message, or a general syntax message when a keyword
    // was well formed but not the expected one.
    auto failed = [&](Reader& rd) {
        out.error = rd.error.isEmpty() ? QStringLiteral("%1行目: 構文に誤りがあります").arg(rd.line()) : rd.error;
        out.insts.clear();
        return out;
    };
    auto refuse = [&](const QString& why) {
        out.error = why;
        out.insts.clear();
        return out;
    };
    if (!header(r))
        return failed(r);
    QString kw;
    if (!r.keyword(kw) || kw != QLatin1String("DATA"))
        return refuse(QStringLiteral("DATA セクションがありません"));
    // DATA or DATA(name, (schemas));
    if (!r.skip())
        return failed(r);
    if (r.peek() == QLatin1Char('(')) {
        std::vector<Val> args;
        if (!r.list(args, 1))
            return failed(r);
    }
    if (!r.take(QLatin1Char(';')))
        return failed(r);

    // Feature comments come before any plain instance, so the first thing after DATA tells.
    if (!r.skip(false))
        return failed(r);
    out.sfc = QStringView(t).mid(r.pos()).startsWith(QLatin1String("/*SXF"));
    QHash<int, int> at;  // id -> index
    int orgOpen = -1;     // sfc: the org feature the SXF3 members join
    bool ended = false;
    while (!ended) {
        if (!r.skip(!out.sfc))
            return failed(r);
        // The comma runs fail() first to record the message, then failed() builds the result from
        // it.
        if (r.atEnd())
            return r.fail(QStringLiteral("ENDSEC がありません")), failed(r);
        if (out.sfc && QStringView(t).mid(r.pos()).startsWith(QLatin1String("/*"))) {
            const QStringView rest = QStringView(t).mid(r.pos());
            const bool three = rest.startsWith(QLatin1String("/*SXF3"));
            const bool feat = three || (rest.startsWith(QLatin1String("/*SXF")) && rest.size() > 5 && rest[5].isSpace());
            const int close = t.indexOf(QLatin1String("*/"), r.pos() + 2);
            if (close < 0)
                return r.fail(QStringLiteral("注釈が閉じていません")), failed(r);
            if (!feat) {  // any other comment: passed over alone, features may follow
                r.jump(close + 2, r.line() + int(QStringView(t).mid(r.pos(), close - r.pos()).count(QLatin1Char('\n'))));
                continue;
            }
            const QString tail = three ? QStringLiteral("SXF3*/") : QStringLiteral("SXF*/");
            const int stop = t.indexOf(tail, r.pos() + 2);
            if (stop < 0 || stop > close - int(tail.size()) + 2)
                return r.fail(QStringLiteral("要素の注釈(%1)が閉じていません").arg(tail)), failed(r);
            // A reader of its own, bounded by the tail, keeps a damaged feature from reading on
            // into the next one. It starts at the outer line number so its messages count from the
            // start of the file.
            Reader inner(t, r.pos() + (three ? 6 : 5), stop, r.line());
            Inst in;
            if (!inner.instance(in) || !inner.skip(false) || !(inner.atEnd() || inner.peek() == QLatin1Char(';')))
                {
                if (inner.error.isEmpty())
                    inner.fail(QStringLiteral("要素の後に余分な文字があります"));
                return failed(inner);
            }
            if (at.contains(in.id))
                return refuse(QStringLiteral("%1行目: インスタンス #%2 が二重に定義されています").arg(in.line).arg(in.id));
            in.member = three;
            if (three) {
                // A member joins the org feature opened last. An SXF feature without the org
                // ending closes it, so a member after that has no owner and is refused.
                if (orgOpen < 0)
                    return refuse(QStringLiteral("%1行目: 複合曲線・部品定義の外に構成要素があります").arg(in.line));
                // The owner is held as an index, not a pointer, because adding instances may move
                // the vector's elements.
                out.insts[size_t(orgOpen)].members.push_back(in.id);
            } else {
                orgOpen = in.name.endsWith(QLatin1String("_org_feature")) ? int(out.insts.size()) : -1;
            }
            at.insert(in.id, int(out.insts.size()));
            out.insts.push_back(std::move(in));
            const int lines = int(QStringView(t).mid(r.pos(), stop + int(tail.size()) - r.pos()).count(QLatin1Char('\n')));
            // The inner reader did not move this one, so position and line are both carried past
            // the tail here.
            r.jump(stop + int(tail.size()), r.line() + lines);
            continue;
        }
        if (r.peek() == QLatin1Char('#')) {
            Inst in;
            if (!r.instance(in) || !r.take(QLatin1Char(';')))
                return failed(r);
            if (at.contains(in.id))
                return refuse(QStringLiteral("%1行目: インスタンス #%2 が二重に定義されています").arg(in.line).arg(in.id));
            at.insert(in.id, int(out.insts.size()));
            out.insts.push_back(std::move(in));
            continue;
        }
        if (!r.keyword(kw) || kw != QLatin1String("ENDSEC") || !r.take(QLatin1Char(';')))
            return failed(r);
        ended = true;
    }
    if (!r.keyword(kw) || kw != QLatin1String("END-ISO-10303-21") || !r.take(QLatin1Char(';')))
        return refuse(QStringLiteral("ファイルの終わり(END-ISO-10303-21;)が欠けています"));

    // Exchange-structure form: org features list their members as references (the last
    // parameter); every reference must name an instance of the file.
    for (Inst& in : out.insts) {
        // Nested lists are walked with an explicit stack instead of recursion. The pointers stay
        // valid because no parameters change during the walk. References may point forward, which
        // is why this waits until all instances are read.
        std::vector<const Val*> stack;
        for (const Val& v : in.args)
            stack.push_back(&v);
        while (!stack.empty()) {
            const Val* v = stack.back();
            stack.pop_back();
            if (v->k == Val::Ref && !at.contains(v->ref))
                return refuse(QStringLiteral("%1行目: #%2 が参照する #%3 がありません").arg(in.line).arg(in.id).arg(v->ref));
            if (v->k == Val::List)
                for (const Val& w : v->list)
                    stack.push_back(&w);
        }
    }
    if (!out.sfc)
        for (Inst& in : out.insts)
            if (in.name.endsWith(QLatin1String("_org_feature")) && !in.args.empty() && in.args.back().k == Val::List) {
                // For example, parameters ('A', (#10, #12)) of an org feature become members 10
                // and 12 with 'A' left as the only parameter. Entries that are not references are
                // passed over and go away with the list.
                for (const Val& v : in.args.back().list)
                    if (v.k == Val::Ref) {
                        // The lookup relies on the reference check above: for an unknown id
                        // value() would return 0, the index of the first instance.
                        Inst& m = out.insts[size_t(at.value(v.ref))];
                        // An instance belongs to one org feature at most, once; it may be neither
                        // the feature itself nor another org feature, so members never nest.
                        if (m.member || m.id == in.id || m.name.endsWith(QLatin1String("_org_feature")))
                            return refuse(QStringLiteral("%1行目: #%2 の構成要素 #%3 が正しくありません").arg(in.line).arg(in.id).arg(v.ref));
                        m.member = true;
                        in.members.push_back(v.ref);
                    }
                in.args.pop_back();
            }
    return out;
}

} // namespace pwsxf
