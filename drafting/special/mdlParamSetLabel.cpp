#include "mdlParamSetLabel.h"

#include "PwDocument.h"
#include "PwElement.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace mdlParamSetLabel {

namespace {

std::array<LabelVocabulary, 2> g_vocabularies;

// Full-width forms of the half-width katakana block U+FF61 to U+FF9F, in order.
const QString& kanaFull()
{
    static const QString s = QStringLiteral(
        u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
        u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
    return s;
}
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfVoiced = 0xFF9E, kHalfSemiVoiced = 0xFF9F;

// One text of the scan: a stretch between words, or a word found.
struct Piece {
    QString text;
    const LabelWord* word = nullptr;
};

// Every way a word may stand in a label, longest first so a short word never cuts a long one.
struct Form {
    QString text;
    const LabelWord* word;
};

std::vector<Form> formsOf(const LabelVocabulary& v)
{
    std::vector<Form> forms;
    for (const LabelWord& w : v.Words) {
        if (w.Word.isEmpty())
            continue;
        for (const QString& f : {w.Word, ToHalfWidth(w.Word), ToFullWidth(w.Word)}) {
            const bool known = std::any_of(forms.begin(), forms.end(),
                                           [&](const Form& g) { return g.word == &w && g.text == f; });
            if (!known)
                forms.push_back({f, &w});
        }
    }
    std::stable_sort(forms.begin(), forms.end(),
                     [](const Form& a, const Form& b) { return a.text.size() > b.text.size(); });
    return forms;
}

std::vector<Piece> splitAtWords(const QString& text, const LabelVocabulary& v)
{
    const std::vector<Form> forms = formsOf(v);
    std::vector<Piece> pieces;
    QString plain;
    qsizetype i = 0;
    while (i < text.size()) {
        const Form* hit = nullptr;
        for (const Form& f : forms)
            if (QStringView(text).mid(i).startsWith(f.text)) {
                hit = &f;
                break;
            }
        if (!hit) {
            plain += text[i++];
            continue;
        }
        if (!plain.isEmpty())
            pieces.push_back({plain, nullptr});
        plain.clear();
        pieces.push_back({text.mid(i, hit->text.size()), hit->word});
        i += hit->text.size();
    }
    if (!plain.isEmpty())
        pieces.push_back({plain, nullptr});
    return pieces;
}

// Lower-left corner and width of a text's box as drawn at angle 0 at (x, y).
bool probeBox(PwDocument* doc, double x, double y, const QString& s, double& x1, double& y1, double& w, double& h)
{
    const int probe = doc->AddString(1, {x}, {y}, s);
    if (probe == 0)
        return false;
    double x2 = 0, y2 = 0;
    const bool ok = doc->ElementByNo(probe).GetArea(x1, y1, x2, y2);
    doc->Delete(1, {probe});
    w = x2 - x1;
    h = y2 - y1;
    return ok;
}

struct Rot {
    double c, s;
    explicit Rot(double deg) : c(std::cos(qDegreesToRadians(deg))), s(std::sin(qDegreesToRadians(deg))) {}
    void apply(double ox, double oy, double dx, double dy, double& x, double& y) const
    {
        x = ox + dx * c - dy * s;
        y = oy + dx * s + dy * c;
    }
};

} // namespace

LabelVocabulary* Vocabulary(int index)
{
    return index >= 0 && index < int(g_vocabularies.size()) ? &g_vocabularies[size_t(index)] : nullptr;
}

void ClearVocabularies()
{
    for (LabelVocabulary& v : g_vocabularies)
        v.Words.clear();
}

QString ToHalfWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) {
            out += QChar(char16_t(u - 0xFF01 + 0x21));
            continue;
        }
        if (u == 0x3000) {
            out += QLatin1Char(' ');
            continue;
        }
        // Voiced kana are the plain kana and a mark, which the half-width block writes apart.
        QChar base = ch;
        char16_t mark = 0;
        const QString d = QString(ch).normalized(QString::NormalizationForm_D);
        if (d.size() == 2 && (d[1].unicode() == 0x3099 || d[1].unicode() == 0x309A)) {
            base = d[0];
            mark = d[1].unicode() == 0x3099 ? kHalfVoiced : kHalfSemiVoiced;
        }
        const qsizetype k = kanaFull().indexOf(base);
        if (k < 0) {
            out += ch;
            continue;
        }
        out += QChar(char16_t(kHalfKanaFirst + k));
        if (mark)
            out += QChar(mark);
    }
    return out;
}

QString ToFullWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x21 && u <= 0x7E) {
            out += QChar(char16_t(u - 0x21 + 0xFF01));
        } else if (u == 0x20) {
            out += QChar(char16_t(0x3000));
        } else if (u >= kHalfKanaFirst && u <= kHalfSemiVoiced) {
            QString kana(kanaFull()[u - kHalfKanaFirst]);
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (u < kHalfVoiced && (next == kHalfVoiced || next == kHalfSemiVoiced)) {
                const QString joined =
                    (kana + QChar(char16_t(next == kHalfVoiced ? 0x3099 : 0x309A))).normalized(QString::NormalizationForm_C);
                if (joined.size() == 1) {  // a kana that takes no mark keeps the mark as its own letter
                    kana = joined;
                    ++i;
                }
            }
            out += kana;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ConvertLabelCharacters(int vocabulary, QString& text)
{
    const LabelVocabulary* v = Vocabulary(vocabulary);
    if (!v || v->isEmpty() || text.isEmpty())
        return false;
    QString out;
    for (const Piece& p : splitAtWords(text, *v)) {
        if (!p.word)
            out += p.text;
        else
            out += p.word->Word.size() >= 2 ? ToHalfWidth(p.text) : ToFullWidth(p.text);
    }
    if (out == text)
        return false;
    text = out;
    return true;
}

bool RelayoutLabelText(int vocabulary, int nElmNo, PwDocument* doc)
{
    const LabelVocabulary* v = Vocabulary(vocabulary);
    if (!doc || !v || v->isEmpty())
        return false;
    PwElement label = doc->ElementByNo(nElmNo);
    if (!label.IsValid() || label.Type() != 11)
        return false;
    int nCount = 0;
    std::vector<double> px, py;
    QString text;
    if (!label.GetTextPoints(nCount, 64, px, py, text) || nCount < 1 || text.isEmpty())
        return false;
    // A text of several lines keeps its own layout; the pieces are laid on one base line.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    const std::vector<Piece> pieces = splitAtWords(text, *v);
    const bool changes = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.word && (p.word->Circle || p.word->Scale != 1.0);
    });
    if (pieces.empty() || (pieces.size() == 1 && !changes) || !std::any_of(pieces.begin(), pieces.end(),
                                                                       [](const Piece& p) { return p.word; }))
        return false;

    const QString savedGroup = doc->GetCurrentGroup();
    doc->PushAttr();
    doc->SetElmAttr(nElmNo);
    const double angle = doc->TextAngle();
    const int position = doc->TextPosition();
    const double height = doc->TextHeight2(), width = doc->TextWidth2(), pitch = doc->TextPitch2();
    const double ax = px[size_t(nCount - 1)], ay = py[size_t(nCount - 1)];

    // Measured upright, then turned: the box of an upright text is its own rectangle.
    struct Placed {
        double advance, width, height;
    };
    std::vector<Placed> placed;
    double llx = 0, lly = 0, total = 0, whole = 0;
    bool ok = true;
    {
        doc->TextAngle(0);
        double h = 0;
        ok = probeBox(doc, ax, ay, text, llx, lly, whole, h);
        doc->TextPosition(0);
        for (const Piece& p : pieces) {
            const double scale = p.word && p.word->Scale > 0 ? p.word->Scale : 1.0;
            doc->TextHeight2(height * scale);
            doc->TextWidth2(width * scale);
            double x1 = 0, y1 = 0, pw = 0, ph = 0;
            ok = ok && probeBox(doc, 0, 0, p.text, x1, y1, pw, ph);
            if (!placed.empty())
                total += pitch;
            placed.push_back({total, pw, ph});
            total += pw;
        }
    }
    if (!ok) {
        doc->PopAttr();
        return false;
    }
    // Resized words change the length; the end or middle the label was anchored by stays put.
    const double shift = (whole - total) * (position % 3) / 2.0;
    const Rot rot(angle);
    double cx = 0, cy = 0;  // lower-left corner of the new pieces, turned with the label
    rot.apply(ax, ay, llx + shift - ax, lly - ay, cx, cy);

    // The leader goes to the piece on the side of the anchor: the last one for a right anchor.
    const bool leader = nCount >= 2;
    const size_t leaderPiece = position % 3 == 2 ? pieces.size() - 1 : 0;
    const int frame = doc->TextFrameType();

    doc->SetCurrentGroup(label.GetGroup());
    doc->TextAngle(angle);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const double scale = p.word && p.word->Scale > 0 ? p.word->Scale : 1.0;
        doc->TextHeight2(height * scale);
        doc->TextWidth2(width * scale);
        double x = 0, y = 0;
        std::vector<double> xs, ys;
        if (leader && i == leaderPiece) {
            const bool right = position % 3 == 2;
            doc->TextPosition(right ? 2 : 0);
            doc->TextFrameType(frame);
            rot.apply(cx, cy, placed[i].advance + (right ? placed[i].width : 0), 0, x, y);
            xs.assign(px.begin(), px.begin() + (nCount - 1));
            ys.assign(py.begin(), py.begin() + (nCount - 1));
        } else {
            doc->TextPosition(0);
            doc->TextFrameType(leader ? 0 : frame);
            rot.apply(cx, cy, placed[i].advance, 0, x, y);
        }
        xs.push_back(x);
        ys.push_back(y);
        doc->AddString(int(xs.size()), xs, ys, p.text);
        if (p.word && p.word->Circle) {
            doc->TextPosition(4);
            doc->TextFrameType(0);
            doc->TextWidth2(placed[i].width > 0 ? placed[i].width : width * scale);
            rot.apply(cx, cy, placed[i].advance + placed[i].width / 2, placed[i].height / 2, x, y);
            doc->AddString(1, {x}, {y}, QStringLiteral(u"○"));
        }
    }
    // Removed last, so the group never loses its last member and with it its record.
    doc->Delete(1, {nElmNo});
    doc->PopAttr();
    doc->SetCurrentGroup(savedGroup);
    return true;
}

} // namespace mdlParamSetLabel
