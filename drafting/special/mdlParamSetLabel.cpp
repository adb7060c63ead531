/*
 * Composes the text lines of labels for water and sewer elements from templates, and rewrites or
 * redraws finished labels word by word. ComposeLabelTexts chooses the template keys, reads the
 * templates from ParamSet.ini or takes one handed in, and expands placeholders and conditional
 * blocks with the values of the element's record. While doing so it fills two shared vocabularies
 * with the palette words the templates contain. ConvertLabelCharacters and RelayoutLabelText cut a
 * label at those words, so they must run after the composing of that label and before the next one
 * replaces the vocabularies.
 */
#include "mdlParamSetLabel.h"
#include "mdlZshHeader.h"
#include "mdlZshSumpUpdate.h"

#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace mdlParamSetLabel {

namespace {

// Slot 0 holds the words of the upper or handed-in template, slot 1 those of the lower one.
// Segments and forms point at the LabelWord entries in here, so a slot must not be refilled while
// any of them is in use.
std::array<LabelVocabulary, 2> g_vocabularies;

// Full-width forms of the half-width katakana block U+FF61 to U+FF9F, in order.
const QString& kanaFull()
{
    // The position in this string is the code's offset from U+FF61, and both converters index by
    // it, so no character may be added, dropped or moved. ア stands at index 16, which gives
    // U+FF71.
    static const QString s = QStringLiteral(
        u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
        u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
    return s;
}
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfVoiced = 0xFF9E, kHalfSemiVoiced = 0xFF9F;

// One text of the scan: a stretch between words, or a word found.
struct Segment {
    // Concatenating the texts of all segments in order gives back the scanned label exactly.
    QString text;
    const LabelWord* word = nullptr;
};

// Every way a word may stand in a label, longest first so a short word never cuts a long one.
struct Form {
    QString text;
    const LabelWord* word;
};

// Lists each word as written, in half width and in full width. The sort is stable, so when two
// words share a spelling, the one earlier in the vocabulary is matched.
std::vector<Form> formsOf(const LabelVocabulary& v)
{
    std::vector<Form> forms;
    for (const LabelWord& w : v.Words) {
        // An empty word would match at every position with length 0, and the scan in splitAtWords
        // would never move on.
        if (w.Word.isEmpty())
            continue;
        for (const QString& f : {w.Word, ToHalfWidth(w.Word), ToFullWidth(w.Word)}) {
            // A spelling is dropped only as a repeat for the same word: "R" is already half width,
            // so it yields two forms, not three.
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

// Walks the label from left to right and takes the first form that fits at each position, which is
// the longest because of the order of formsOf. With × in the vocabulary, "A×B" becomes the plain
// "A", the word "×" and the plain "B". Empty plain stretches are not stored, so two words in a row
// give two neighbouring segments.
std::vector<Segment> splitAtWords(const QString& text, const LabelVocabulary& v)
{
    const std::vector<Form> forms = formsOf(v);
    std::vector<Segment> segments;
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
            segments.push_back({plain, nullptr});
        plain.clear();
        segments.push_back({text.mid(i, hit->text.size()), hit->word});
        i += hit->text.size();
    }
    if (!plain.isEmpty())
        segments.push_back({plain, nullptr});
    return segments;
}

// Lower-left corner and width of a text's box as drawn at angle 0 at (x, y).
bool probeBox(PwDocument* doc, double x, double y, const QString& s, double& x1, double& y1, double& w, double& h)
{
    // The size is found by really drawing the text with the current attributes and deleting it
    // again, so the caller sets angle, position, height and width first. The probe is deleted even
    // when its area cannot be read.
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

// Turns an offset (dx, dy) by the angle and adds it to the origin (ox, oy). At 90 degrees the
// offset (10, 0) from (5, 5) ends at (5, 15), apart from rounding.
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

// Returns null for an index outside the two slots. The pointer leads to the shared slot itself,
// not to a copy, so its words change with the next composed label.
LabelVocabulary* Vocabulary(int index)
{
    return index >= 0 && index < int(g_vocabularies.size()) ? &g_vocabularies[size_t(index)] : nullptr;
}

void ClearVocabularies()
{
    for (LabelVocabulary& v : g_vocabularies)
        v.Words.clear();
}

// Converts ASCII forms, the wide space and katakana; everything else passes unchanged. The result
// can be longer than the input, because ガ becomes ｶ followed by ﾞ.
QString ToHalfWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The wide block runs in the same order as ASCII 0x21 to 0x7E, so a fixed offset converts
        // it: Ａ, U+FF21, becomes 0x41.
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
            // The undivided character is kept here, not its base: a voiced hiragana such as が also
            // splits into two parts, but か is not in the katakana table, and writing the base
            // would lose the mark.
            out += ch;
            continue;
        }
        out += QChar(char16_t(kHalfKanaFirst + k));
        if (mark)
            out += QChar(mark);
    }
    return out;
}

// Reverse direction, one character at a time except for a kana followed by its mark, which are
// joined: ｶﾞ becomes the single letter ガ.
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
            // The mark is looked for only behind a letter, not behind another mark. Composition
            // decides whether the pair exists: ア with a voiced mark stays two characters, so i is
            // not advanced and the mark is converted on its own in the next turn.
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

// Words of two or more characters are set in half width and single-character words in full width,
// while the text between them is left alone. The length that counts is that of the vocabulary
// word, not of the spelling found, so every spelling of a word ends up the same. A full-width Ｄ－１
// becomes "D-1", and a half-width "=" becomes ＝. Returns true only when the text really changed.
bool ConvertLabelCharacters(int vocabulary, QString& text)
{
    const LabelVocabulary* v = Vocabulary(vocabulary);
    if (!v || v->isEmpty() || text.isEmpty())
        return false;
    QString out;
    for (const Segment& p : splitAtWords(text, *v)) {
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

// Replaces one text element by a row of elements, one per segment, with a ring around each circled
// word. The pieces are measured first, then drawn from a common lower-left corner along the
// label's angle. On false the original label is still in place, since nothing but deleted probes
// has been drawn by then.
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
    // The last point is where the text stands; any points before it form the leader.
    if (!label.GetTextPoints(nCount, 64, px, py, text) || nCount < 1 || text.isEmpty())
        return false;
    // A text of several lines keeps its own layout; the segments are laid on one base line.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    const std::vector<Segment> segments = splitAtWords(text, *v);
    // A scale of 0 or less counts as a change here but is drawn at 1.0 further down.
    const bool changes = std::any_of(segments.begin(), segments.end(), [](const Segment& p) {
        return p.word && (p.word->Circle || p.word->Scale != 1.0);
    });
    // Words of the label's own size and without a circle would only cut the label into segments
    // that look the same and edit worse.
    if (!changes)
        return false;

    // Group and attributes are global to the document and are changed below. The failure exit
    // after measuring only needs PopAttr, because the group is not switched until the drawing
    // starts.
    const QString savedGroup = doc->GetCurrentGroup();
    doc->PushAttr();
    // Loads the label's own attributes, so the angle, position, sizes and pitch read next are
    // those of the label and not the ones the user has set.
    doc->SetElmAttr(nElmNo);
    const double angle = doc->TextAngle();
    const int position = doc->TextPosition();
    const double height = doc->TextHeight2(), width = doc->TextWidth2(), pitch = doc->TextPitch2();
    const double ax = px[size_t(nCount - 1)], ay = py[size_t(nCount - 1)];

    // Measured upright, then turned: the box of an upright text is its own rectangle.
    struct Placed {
        double advance, width, height;
    };
    // One entry per segment, in the same order, with advance as the distance of its left edge from
    // the left edge of the row.
    std::vector<Placed> placed;
    // whole is the measured length of the old label, total that of the new row. With whole 30 and
    // total 36, a left-anchored row does not shift, a middle-anchored one moves by -3 and a
    // right-anchored one by -6.
    double llx = 0, lly = 0, total = 0, whole = 0;
    bool ok = true;
    {
        doc->TextAngle(0);
        double h = 0;
        // Measured while the label's own text position is still set, because llx and lly must show
        // where its box lies relative to the anchor. From the next line on every piece is anchored
        // at the left, where only its width and height matter.
        ok = probeBox(doc, ax, ay, text, llx, lly, whole, h);
        doc->TextPosition(0);
        for (const Segment& p : segments) {
            const double scale = p.word && p.word->Scale > 0 ? p.word->Scale : 1.0;
            doc->TextHeight2(height * scale);
            doc->TextWidth2(width * scale);
            double x1 = 0, y1 = 0, pw = 0, ph = 0;
            ok = ok && probeBox(doc, 0, 0, p.text, x1, y1, pw, ph);
            // The pitch goes between segments, not before the first. Widths 10 and 4 with pitch 1
            // give the advances 0 and 11 and a total of 15.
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
    // The corner was measured upright, so its offset from the anchor is turned about the anchor.
    // Later points are offsets from (cx, cy) turned by the same angle, which keeps the row
    // straight.
    const Rot rot(angle);
    double cx = 0, cy = 0;  // lower-left corner of the new segments, turned with the label
    rot.apply(ax, ay, llx + shift - ax, lly - ay, cx, cy);

    // The leader goes to the segment on the side of the anchor: the last one for a right anchor.
    const bool leader = nCount >= 2;
    // The remainder by 3 gives the horizontal anchor: 0 left, 1 middle, 2 right.
    const size_t leaderSegment = position % 3 == 2 ? segments.size() - 1 : 0;
    const int frame = doc->TextFrameType();

    doc->SetCurrentGroup(label.GetGroup());
    doc->TextAngle(angle);
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& p = segments[i];
        const double scale = p.word && p.word->Scale > 0 ? p.word->Scale : 1.0;
        doc->TextHeight2(height * scale);
        doc->TextWidth2(width * scale);
        double x = 0, y = 0;
        std::vector<double> xs, ys;
        // This piece takes over the old leader points and the label's frame type; the other pieces
        // are drawn without a frame when there is a leader. For a right anchor the piece is
        // anchored at its right end, so its point is moved by its own width and the text still
        // covers the same place.
        if (leader && i == leaderSegment) {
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
        // The ring is a ○ centred on the middle of the measured box. Its character width is set to
        // the width of the word, so it stretches with longer words. Position, frame and width
        // changed here are set again at the start of the next turn.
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

namespace {

// Type codes split at 300 into water and sewer, and by parity into plan (even) and elevation
// (odd). Code 311, for example, is a sewer pipe in elevation. The ranges below cover both views of
// an element, so callers test the parity separately where it matters.
bool isSewer(short code) { return code >= 300; }
bool isElevation(short code) { return code % 2 != 0; }
bool isWaterPipe(short code) { return code >= 100 && code <= 111; }
bool isWaterFixture(short code) { return code >= 200 && code <= 211; }
bool isWaterRiser(short code) { return code == 220 || code == 221; }
bool isSewerPipe(short code) { return code >= 300 && code <= 321; }
bool isSewerPart(short code) { return code >= 400 && code <= 431; }
bool isSewerRiser(short code) { return code == 440 || code == 441; }
bool code400(short code) { return code == 400 || code == 401; }

// The first three are marks without a value: ComposeLabelTexts reads the leader, centre and
// arrangement from them, and they expand to nothing.
const QString kLeader = QStringLiteral(u"$(引き出し線)");
const QString kOwnLeader = QStringLiteral(u"$(単独引き出し線)");
const QString kCentre = QStringLiteral(u"$(桝中心表示)");
const QString kPipeLengthHead = QStringLiteral(u"$(配管延長表示｢^)");
const QString kPipeLengthEnd = QStringLiteral(u"$(｣)");

// The pipe's length in millimetres as the label counts it; a riser's is its height.
double pipeLength(const LabelRequest& r)
{
    // A length entered for display wins over the one computed from the geometry. An element that
    // is neither pipe nor riser has length 0, so its hide conditions hold whenever their flag is
    // on and the limit is not negative.
    if (r.Pipe)
        return r.Pipe->DispLengthSet ? r.Pipe->DispLength : mdlSelmPipe::PipeGeometryLength(r.TypeCode, *r.Pipe);
    if (r.Riser)
        return std::fabs(r.Riser->TopLevel - r.Riser->BottomLevel);
    return 0;
}

QString lengthText(double mm)
{
    if (!std::isfinite(mm))
        return {};
    // Unit 1 divides by 10, unit 2 by 1000, and other values keep millimetres. The test for a
    // vanishing length comes after rounding: 40 mm in metres with two places is 0.04 and gives an
    // empty text. Place may be negative for rounding, but not as a number of decimals.
    const mdlSelmPipe::PipeLengthRule& rule = mdlSelmPipe::CurrentPipeLengthRule();
    const double div = rule.Unit == 1 ? 10.0 : rule.Unit == 2 ? 1000.0 : 1.0;
    const double v = mdlNumber::RoundByMode(rule.Place, rule.Method, mm / div);
    if (std::fabs(v) < 0.1)
        return {};
    return QString::number(v, 'f', std::max(rule.Place, 0));
}

// A millimetre value in one of the sewer notation's unit/rounding/decimals triples.
QString sewerNumber(double mm, int unit, int rounding, int decimals)
{
    // A unit outside 0 to 2 yields an empty text, and the wrappers below rely on that for settings
    // that have no divisor.
    if (!std::isfinite(mm) || unit < 0 || unit > 2)
        return {};
    decimals = std::clamp(decimals, 0, 3);
    const double div = unit == 1 ? 10.0 : unit == 2 ? 1000.0 : 1.0;
    const double v = mdlNumber::RoundByMode(decimals, rounding, mm / div);
    // A value that rounds to minus zero is replaced by plain zero, so no "-0.00" is written.
    return QString::number(v == 0 ? 0.0 : v, 'f', decimals);
}

const mdlWorkFile::NotationSettings& sewerNotation() { return mdlWorkFile::Current().Notation[1]; }

// Units of the notation that may say "as the sump depth" (3 or 4) or "not shown" (3).
QString depthText(double mm)
{
    const auto& n = sewerNotation();
    return sewerNumber(mm, n.i2(1), n.i2(2), n.i2(4));
}
QString dropText(double mm)
{
    const auto& n = sewerNotation();
    return n.i2(8) == 3 ? QString() : sewerNumber(mm, n.i2(8), n.i2(9), n.i2(10));
}
QString invertText(double mm)
{
    const auto& n = sewerNotation();
    return sewerNumber(mm, n.i2(14), n.i2(15), n.i2(16));
}
// Unit 3 hides the ground level, unit 4 borrows the unit of the sump depth from slot 1. Rounding
// and decimals stay its own in both cases.
QString groundText(double mm)
{
    const auto& n = sewerNotation();
    const int unit = n.i2(17);
    if (unit == 3)
        return {};
    return sewerNumber(mm, unit == 4 ? n.i2(1) : unit, n.i2(18), n.i2(19));
}
// Here unit 3 is the one that borrows the sump depth's unit; the same number hides the value in
// dropText and groundText.
QString sumpFallText(double mm)
{
    const auto& n = sewerNotation();
    const int unit = n.i2(20);
    return sewerNumber(mm, unit == 3 ? n.i2(1) : unit, n.i2(21), n.i2(22));
}
QString sumpBoreText(double mm)
{
    const auto& n = sewerNotation();
    return sewerNumber(mm, n.i2(5), n.i2(6), n.i2(7));
}
// The slope is kept in per cent; the notation shows it per 1000, 100, 10000 or 100000.
QString slopeText(double percent)
{
    if (!std::isfinite(percent))
        return {};
    const auto& n = sewerNotation();
    // For 1.5 per cent the four units show 15, 1.5, 150 and 1500. A unit outside the table is
    // treated as 0, per 1000. The rounding mode is fixed rather than read from the notation.
    static const double factor[4] = {10, 1, 100, 1000};
    const int unit = n.i2(40);
    const int decimals = std::clamp(n.i2(42), 0, 3);
    const double v = mdlNumber::RoundByMode(decimals, 1, percent * factor[unit >= 0 && unit <= 3 ? unit : 0]);
    return QString::number(v == 0 ? 0.0 : v, 'f', decimals);
}

// A kind outside the table gives an empty text, which counts as nought in the expansion.
QString putKindText(short k)
{
    static const char16_t* const words[] = {u"新設", u"既設", u"撤去", u"本管"};
    return k >= 0 && k <= 3 ? QString::fromUtf16(words[k]) : QString();
}
// Any value other than 1 reads as the default word, so an unknown kind still prints one; the same
// goes for the sewer kind.
QString supplyKindText(short k) { return k == 1 ? QStringLiteral(u"給湯") : QStringLiteral(u"給水"); }
QString sewerKindText(short k) { return k == 1 ? QStringLiteral(u"雨水") : QStringLiteral(u"汚水"); }
QString trapKindText(short k)
{
    static const char16_t* const words[] = {u"無し", u"1L型", u"2L型", u"J型", u"T型", u"V型", u"P型"};
    return k >= 0 && k <= 6 ? QString::fromUtf16(words[k]) : QString();
}

// Which show flags hide the kind and the length, and the flag that hides the whole label.
struct Shown {
    // The conditions are kept apart from kind and length because template blocks test the
    // condition alone, whereas a water value can also be hidden by its plain show flag.
    bool label = true, kind = true, length = true;
    bool kindCondition = false, lengthCondition = false;   // the conditions hold for this element
};

// The same flag slot means different things for water and sewer: slot 0 shows the length of a
// water element but the whole label of an outdoor sewer pipe. Limits are inclusive, so with a
// limit of 500 a pipe of exactly 500 is hidden. Sewer elements have no plain flags for kind and
// length, only the conditions.
Shown shownItems(const LabelRequest& r)
{
    Shown s;
    const short code = r.TypeCode;
    const auto& f = r.ShowFlags;
    const double len = pipeLength(r);
    if (!isSewer(code)) {
        if (isWaterRiser(code))
            s.label = f[2] != 0;
        else if (isWaterFixture(code))
            s.label = f[4] != 0;
        s.kindCondition = f[3] != 0 && len <= r.HideLength[0];
        s.lengthCondition = f[5] != 0 && len <= r.HideLength[1];
        s.length = f[0] != 0 && !s.lengthCondition;
        s.kind = f[1] != 0 && !s.kindCondition;
    } else {
        // 310 and 311 also lie in the range of isSewerPipe, so they must be tested first to follow
        // their own flag.
        if (code == 310 || code == 311)
            s.label = f[1] != 0;
        else if (isSewerPipe(code))
            s.label = f[0] != 0;
        else if (isSewerPart(code))
            s.label = f[2] != 0;
        s.kindCondition = f[3] != 0 && len <= r.HideLength[0];
        s.lengthCondition = f[4] != 0 && len <= r.HideLength[1];
        s.kind = !s.kindCondition;
        s.length = !s.lengthCondition;
    }
    return s;
}

using Values = std::vector<std::pair<QString, QString>>;

// The value of every placeholder this element can fill; the rest expand to nothing.
Values labelValues(const LabelRequest& r)
{
    // A hidden value, or a diameter of 0, is left out of the list. The expander then removes its
    // placeholder and counts it as nought, just as it does for an empty value.
    const Shown shown = shownItems(r);
    Values v;
    auto put = [&v](const char16_t* token, const QString& value) { v.emplace_back(QString::fromUtf16(token), value); };
    if (shown.length)
        put(u"$(延長)", lengthText(pipeLength(r)));
    if (r.Pipe) {
        const mdlSelmPipe::PipeRecord& p = *r.Pipe;
        if (shown.kind && p.Diameter != 0)
            put(u"$(口径)", mdlNumber::PlainNumberText(p.Diameter));
        put(u"$(表示名)", p.PipeName);
        put(u"$(ファイル名称)", p.PartName);
        put(u"$(設置種別)", putKindText(p.PutKind));
        put(u"$(上水種別)", supplyKindText(p.SupplyKind));
        if (isSewer(r.TypeCode)) {
            put(u"$(下水種別)", sewerKindText(p.SewerKind));
            put(u"$(管番号)", QString::number(p.PipeNo));
            put(u"$(勾配)", slopeText(p.Slope));
            put(u"$(実延長)", lengthText(p.ActualLength));
            put(u"$(ドロップ落差)", dropText(p.DropHeight));
            put(u"$(地盤高)", groundText(p.PipeGL));
        } else {
            put(u"$(管番号)", QString::number(p.PipeNo));
        }
    } else if (r.Part) {
        const mdlSelmPart::PartRecord& p = *r.Part;
        if (shown.kind && p.Diameter != 0)
            put(u"$(口径)", mdlNumber::PlainNumberText(p.Diameter));
        put(u"$(表示名)", p.DisplayName.isEmpty() ? p.PartName : p.DisplayName);
        put(u"$(ファイル名称)", p.PartName);
        put(u"$(識別名)", p.IdentName);
        put(u"$(設置種別)", putKindText(p.PutKind));
        put(u"$(上水種別)", supplyKindText(p.SupplyKind));
        if (isSewer(r.TypeCode)) {
            // With a depth of 800 and a silt trap of 150, the depth including silt is 950 when
            // this holds and 800 otherwise, because the trap is then already counted in the depth.
            const bool siltApart = sewerNotation().i2(23) == 1;   // 桝深=管底: the silt trap is not in the depth
            put(u"$(下水種別)", sewerKindText(p.SewerKind));
            put(u"$(桝番号)", QString::number(p.ShownSumpNo));
            put(u"$(桝の形状)", sumpBoreText(p.SumpDiameter));
            put(u"$(桝深)", depthText(p.SumpDepth));
            put(u"$(泥だめ含む桝深)", depthText(siltApart ? p.SumpDepth + p.MudDepth : p.SumpDepth));
            put(u"$(泥だめ)", depthText(p.MudDepth));
            put(u"$(封水深)", depthText(p.SealDepth));
            put(u"$(桝内落差)", sumpFallText(p.DropStep));
            put(u"$(ドロップ落差)", dropText(p.DropHeight));
            put(u"$(入側管底高)", invertText(p.InvertIn));
            if (code400(r.TypeCode)) {
                // The build fills the table that is read on the next lines, so it has to come
                // first. Other sump codes get none of these four values, and their placeholders
                // vanish.
                mdlZshSumpUpdate::BuildSumpLevelTexts(p, true);
                const auto& t = mdlZshSumpUpdate::SumpLevelTexts();
                put(u"$(入側桝深)", t[mdlZshSumpUpdate::TxtDepthIn]);
                put(u"$(出側桝深)", t[mdlZshSumpUpdate::TxtDepthOut]);
                put(u"$(出側管底高)", t[mdlZshSumpUpdate::TxtInvertOut]);
                put(u"$(下流配管含む桝内落差)", t[mdlZshSumpUpdate::TxtDropAndFall]);
            }
            put(u"$(地盤高)", groundText(p.GL));
            put(u"$(トラップ種)", trapKindText(p.TrapKind));
            put(u"$(ドロップ桝表示名称)", p.KindName);
        }
    } else if (r.Riser) {
        // A riser carries several entries; the first one with a diameter other than 0 supplies the
        // label.
        if (shown.kind)
            for (const mdlSelmPart::PartOption& e : r.Riser->Entries)
                if (e.Diameter != 0) {
                    put(u"$(口径)", mdlNumber::PlainNumberText(e.Diameter));
                    break;
                }
        put(u"$(設置種別)", putKindText(r.Riser->PutKind));
    }
    put(u"$(改行)", QStringLiteral("\r\n"));
    // The marks are listed although they are empty, so that the expander recognises them. As
    // unknown placeholders they would count as nought and could make a surrounding block
    // disappear.
    for (const QString& mark : {kLeader, kOwnLeader, kCentre})
        v.emplace_back(mark, QString());
    return v;
}

// A value counts as nought for "$(0非表示[" when it is empty or reads as the number 0.
bool isNought(const QString& value)
{
    if (value.trimmed().isEmpty())
        return true;
    // Formatted zeros such as "0.00" count too, whatever their number of decimals; text that is
    // not a number does not.
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && d == 0;
}

// Block openers: dropped with their content up to the closer when their condition holds.
struct Block {
    QString open, close;
    int kind;   // 0 nought values, 1 kind condition, 2 length condition, 3 kept as it is
};
const std::vector<Block>& blocks()
{
    // The form ending in a bracket must stand before its shorter twin, because the first match
    // wins: the short form would fit as well and leave a stray ")" in the output.
    static const std::vector<Block> b = {
        {QStringLiteral(u"$(0非表示[)"), QStringLiteral(u"$(])"), 0},
        {QStringLiteral(u"$(0非表示["), QStringLiteral(u"$(])"), 0},
        {QStringLiteral(u"$(管種条件非表示<)"), QStringLiteral(u"$(>)"), 1},
        {QStringLiteral(u"$(管種条件非表示<"), QStringLiteral(u"$(>)"), 1},
        {QStringLiteral(u"$(延長条件非表示<)"), QStringLiteral(u"$(>)"), 2},
        {QStringLiteral(u"$(延長条件非表示<"), QStringLiteral(u"$(>)"), 2},
        {QStringLiteral(u"$(非表示時強制表示<)"), QStringLiteral(u"$(>)"), 3},
    };
    return b;
}

// Recursive descent over one text with a single cursor i, which nested calls move forward for
// their callers. Values, flags and text are held by reference and must outlive the object.
struct Expander {
    const Values& values;
    const Shown& shown;
    const QString& text;
    qsizetype i = 0;
    int depth = 0;

    // Expands up to the closer (or the end); nought tells whether a value in it was nought.
    QString run(const QString& closer, bool& nought)
    {
        QString out;
        while (i < text.size()) {
            // The closer is tested before anything else, since it looks like a placeholder itself
            // and would be swallowed as an unknown one. If it is missing, the block reaches to the
            // end of the text.
            if (!closer.isEmpty() && QStringView(text).mid(i).startsWith(closer)) {
                i += closer.size();
                return out;
            }
            if (!(text[i] == u'$' && i + 1 < text.size() && text[i + 1] == u'(')) {
                out += text[i++];
                continue;
            }
            // Beyond 16 nested blocks an opener is no longer entered but handled like an unknown
            // placeholder, which bounds the recursion.
            if (const Block* b = openerAt(); b && depth < 16) {
                i += b->open.size();
                bool inner = false;
                ++depth;
                const QString body = run(b->close, inner);
                --depth;
                // The body is expanded before the decision, because a nought block depends on the
                // values found in it. "$(0非表示[)H$(桝深)$(])" gives "H1.20" for a depth text of 1.20
                // and nothing for 0.00.
                const bool drop = (b->kind == 0 && inner) || (b->kind == 1 && shown.kindCondition) ||
                                  (b->kind == 2 && shown.lengthCondition);
                if (!drop)
                    out += body;
                // A nought block settles its noughts itself, so a surrounding block does not see
                // them; the other kinds pass theirs outwards.
                if (b->kind != 0)
                    nought = nought || inner;
                continue;
            }
            bool hit = false;
            for (const auto& [token, value] : values)
                if (QStringView(text).mid(i).startsWith(token)) {
                    out += value;
                    i += token.size();
                    // Line breaks and marks are no values.
                    if (token != kLeader && token != kOwnLeader && token != kCentre && value != QLatin1String("\r\n"))
                        nought = nought || isNought(value);
                    hit = true;
                    break;
                }
            if (hit)
                continue;
            // A placeholder this label has no value for leaves nothing in the drawing.
            const qsizetype close = text.indexOf(u')', i);
            if (close > 0) {
                // An unknown or withheld placeholder counts as nought, so a block around it goes
                // as well. Without any closing bracket in the rest of the text, the "$" is copied
                // as an ordinary character.
                nought = true;
                i = close + 1;
                continue;
            }
            out += text[i++];
        }
        return out;
    }
    const Block* openerAt() const
    {
        for (const Block& b : blocks())
            if (QStringView(text).mid(i).startsWith(b.open))
                return &b;
        return nullptr;
    }
};

// Pipe-length blocks list the runs leaving a part, which takes the drawing's pipe list; a
// template expanded without it loses the blocks rather than showing their raw tokens.
QString withoutPipeLengthBlocks(QString text)
{
    for (;;) {
        const qsizetype a = text.indexOf(kPipeLengthHead);
        if (a < 0)
            return text;
        // A head without its end mark takes the rest of the text with it. Each turn removes at
        // least the head, so the loop ends.
        const qsizetype b = text.indexOf(kPipeLengthEnd, a);
        text.remove(a, b < 0 ? text.size() - a : b + kPipeLengthEnd.size() - a);
    }
}

// The palette's literal words: the label vocabulary the converter and the re-layout know.
const QStringList& paletteWords(bool sewer)
{
    static const QStringList water = {"＋", "－", "×", "/", "=", "φ", "R"};
    static const QStringList drainage = water + QStringList{
        "取付管", "汚水ﾄﾞﾛｯﾌﾟ桝", "汚水段差桝", "雨", "起点", "中間", "接続", "D-1", "D-2", "D-3",
        "D-4", "D-5", "D-6", "副管", "DR", "掃除口", "浄化槽"};
    return sewer ? drainage : water;
}

// The palette words a template writes outside its placeholders, longest first.
void fillVocabulary(LabelVocabulary& v, const QString& templ, bool sewer)
{
    v.Words.clear();
    QString literal;
    for (qsizetype i = 0; i < templ.size();) {
        if (templ[i] == u'$' && i + 1 < templ.size() && templ[i + 1] == u'(') {
            const qsizetype close = templ.indexOf(u')', i);
            if (close > 0) {
                // The line break stands in for the placeholder and keeps its neighbours apart:
                // "D$(口径)-1" must not be taken to contain the word "D-1".
                literal += u'\n';
                i = close + 1;
                continue;
            }
        }
        literal += templ[i++];
    }
    // The same three spellings are tried that formsOf produces, but the word is stored in its
    // palette spelling.
    for (const QString& w : paletteWords(sewer))
        if (literal.contains(w) || literal.contains(ToHalfWidth(w)) || literal.contains(ToFullWidth(w)))
            v.Words.push_back({w});
}

} // namespace

// Code 100 gives "WPlaneCharacter" and code 401 "DIsomeCharacter".
QString LabelSection(short typeCode)
{
    return QString(isSewer(typeCode) ? u'D' : u'W') +
           (isElevation(typeCode) ? QStringLiteral("IsomeCharacter") : QStringLiteral("PlaneCharacter"));
}

// Table form is tried first and exists in plan only; it fills the upper key and leaves the lower
// one empty. Otherwise both keys come from one stem, such as 器具上 and 器具下. Returns false when no
// stem fits: the record for the code is not given, the sump kind lies outside 0 to 2, or a sewer
// riser is not set to table form.
bool LabelKeys(const LabelRequest& r, QString& upper, QString& lower)
{
    upper.clear();
    lower.clear();
    const short c = r.TypeCode;
    const bool plan = !isElevation(c);
    const auto& t = r.TableFlags;
    QString table;
    if (plan) {
        if (!isSewer(c)) {
            if (isWaterPipe(c) && t[0] == 1)
                table = QStringLiteral(u"表形式配管");
            else if (isWaterFixture(c) && t[1] == 1)
                table = QStringLiteral(u"表形式器具");
            else if (isWaterRiser(c) && t[2] == 1)
                table = QStringLiteral(u"表形式立上管");
        } else {
            if ((c == 300 || c == 320) && t[0] == 1)
                table = QStringLiteral(u"表形式屋外管");
            else if (c == 310 && t[1] == 1)
                table = QStringLiteral(u"表形式枝管");
            else if (isSewerRiser(c) && t[2] == 1)
                table = QStringLiteral(u"表形式立上管");
            else if (isSewerPart(c) && t[3] == 1)
                table = QStringLiteral(u"表形式桝");
        }
    }
    if (!table.isEmpty()) {
        upper = table;
        return true;
    }
    QString stem;
    if (isWaterPipe(c) && r.Pipe) {
        const short put = r.Pipe->PutKind;
        // Tested before the put kind and the riser flag, so these codes use the same stem whatever
        // those say.
        if (c == 110 || c == 111)
            stem = QStringLiteral(u"さや管");
        else if (r.Pipe->RiserFlag)
            stem = put == 1 ? QStringLiteral(u"立上既設管") : QStringLiteral(u"立上給水給湯");
        else
            stem = put == 3 ? QStringLiteral(u"本管") : put == 1 ? QStringLiteral(u"既設管") : QStringLiteral(u"給水給湯");
    } else if (isWaterFixture(c) && r.Part) {
        stem = QStringLiteral(u"器具");
    } else if (isWaterRiser(c) && r.Riser) {
        stem = r.Riser->PutKind == 1 ? QStringLiteral(u"立上既設管") : QStringLiteral(u"立上給水給湯");
    } else if (isSewerPipe(c) && r.Pipe) {
        stem = c == 310 || c == 311 ? QStringLiteral(u"枝管")
             : c == 320 || c == 321 ? QStringLiteral(u"取付管")
                                    : QStringLiteral(u"屋外管");
    } else if (isSewerPart(c) && r.Part) {
        static const QString sumps[3] = {QStringLiteral(u"起点桝"), QStringLiteral(u"中間桝"), QStringLiteral(u"接続桝")};
        if (r.Part->SumpKind >= 0 && r.Part->SumpKind <= 2)
            stem = sumps[r.Part->SumpKind];
    }
    if (stem.isEmpty())
        return false;
    upper = stem + u'上';
    lower = stem + u'下';
    return true;
}

QString ExpandLabelTemplate(const QString& text, const LabelRequest& r)
{
    const Shown shown = shownItems(r);
    const Values values = labelValues(r);
    QString blocks = text;
    // Pipe-length blocks of a part are handled while they still stand in the template, because the
    // next step cuts out whatever is left of them.
    if (r.Part)
        mdlZshHeader::BuildPipeLengthLabel(nullptr, r.Group, r.TypeCode, r.Part->IdentName, blocks, &r);
    const QString plain = withoutPipeLengthBlocks(blocks);
    // One pass, so a value that happens to look like a placeholder is never expanded again.
    Expander e{values, shown, plain};
    bool nought = false;
    return e.run(QString(), nought);
}

// With a non-empty templateText, that template alone is expanded in place into the first line;
// neither the label's show flag nor the ini file is consulted, and the other fields of out keep
// their defaults. Otherwise the show flags, the keys and the ini file decide. Returns false when
// there is nothing to draw.
bool ComposeLabelTexts(const LabelRequest& r, LabelLines& out, QString* templateText)
{
    out = LabelLines();
    if (templateText && !templateText->isEmpty()) {
        // The vocabulary is taken before the template is overwritten by its expansion. Slot 1 is
        // emptied so that no words of an earlier label remain.
        fillVocabulary(g_vocabularies[0], *templateText, isSewer(r.TypeCode));
        g_vocabularies[1].Words.clear();
        *templateText = ExpandLabelTemplate(*templateText, r);
        out.Lines[0] = *templateText;
        return !templateText->isEmpty();
    }
    // Cleared ahead of the early returns, so a hidden label leaves no words behind.
    ClearVocabularies();
    if (!shownItems(r).label)
        return false;
    QString upperKey, lowerKey;
    if (!LabelKeys(r, upperKey, lowerKey))
        return false;
    const QString path = mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(isSewer(r.TypeCode) ? 1 : 0),
                                                 QStringLiteral("ParamSet.ini"));
    if (path.isEmpty())
        return false;
    const QString section = LabelSection(r.TypeCode);
    const QString up = mdlIniFile::ReadIniValue(path, section, upperKey);
    const QString lo = lowerKey.isEmpty() ? QString() : mdlIniFile::ReadIniValue(path, section, lowerKey);
    // The words are taken from the raw templates, so a value that happens to spell a palette word
    // does not add it to the vocabulary.
    fillVocabulary(g_vocabularies[0], up, isSewer(r.TypeCode));
    fillVocabulary(g_vocabularies[1], lo, isSewer(r.TypeCode));

    // Marks have to be read from the raw templates too, since the expansion removes them.
    out.Leader = up.contains(kLeader) || up.contains(kOwnLeader) || lo.contains(kLeader) || lo.contains(kOwnLeader);
    out.Centre = up.contains(kCentre) || lo.contains(kCentre);
    const bool upOwn = up.contains(kOwnLeader), loOwn = lo.contains(kOwnLeader);
    // A leader of its own takes precedence over the shared arrangements. If the lower template has
    // both the centre mark and a plain leader, the centre case wins and gives 0. When no case
    // fits, the default of LabelLines stays.
    if (upOwn && loOwn)
        out.Arrangement = -1;
    else if (upOwn)
        out.Arrangement = 2;
    else if (loOwn)
        out.Arrangement = 3;
    else if (lo.contains(kCentre) && out.Leader)
        out.Arrangement = 0;
    else if (lo.contains(kLeader) && out.Centre)
        out.Arrangement = 1;

    out.Lines[0] = ExpandLabelTemplate(up, r);
    // A line break in the lower template starts the third line.
    const QString lower = ExpandLabelTemplate(lo, r);
    // Only the first break divides the text: "A\r\nB\r\nC" gives "A" as the second line and
    // "B\r\nC" as the third.
    const qsizetype br = lower.indexOf(QStringLiteral("\r\n"));
    out.Lines[1] = br < 0 ? lower : lower.left(br);
    out.Lines[2] = br < 0 ? QString() : lower.mid(br + 2);
    return !(out.Lines[0].isEmpty() && out.Lines[1].isEmpty() && out.Lines[2].isEmpty());
}

} // namespace mdlParamSetLabel
