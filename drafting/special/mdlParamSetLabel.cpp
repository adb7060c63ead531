#include "mdlParamSetLabel.h"

#include "PwDocument.h"
#include "PwElement.h"
#include "mdlIniFile.h"
#include "mdlNumber.h"
#include "mdlSystemPath.h"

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

namespace {

bool isSewer(short code) { return code >= 300; }
bool isElevation(short code) { return code % 2 != 0; }
bool isWaterPipe(short code) { return code >= 100 && code <= 111; }
bool isWaterFixture(short code) { return code >= 200 && code <= 211; }
bool isWaterRiser(short code) { return code == 220 || code == 221; }
bool isSewerPipe(short code) { return code >= 300 && code <= 321; }
bool isSewerPart(short code) { return code >= 400 && code <= 431; }
bool isSewerRiser(short code) { return code == 440 || code == 441; }

const QString kLeader = QStringLiteral(u"$(引き出し線)");
const QString kOwnLeader = QStringLiteral(u"$(単独引き出し線)");
const QString kCentre = QStringLiteral(u"$(桝中心表示)");

// The pipe's length in millimetres as the label counts it.
double pipeLength(const LabelRequest& r)
{
    if (!r.Pipe)
        return 0;
    return r.Pipe->DispLengthSet ? r.Pipe->DispLength : mdlSelmPipe::PipeGeometryLength(r.TypeCode, *r.Pipe);
}

QString lengthText(double mm)
{
    if (!std::isfinite(mm))
        return {};
    const mdlSelmPipe::PipeLengthRule& rule = mdlSelmPipe::CurrentPipeLengthRule();
    const double div = rule.Unit == 1 ? 10.0 : rule.Unit == 2 ? 1000.0 : 1.0;
    const double v = mdlNumber::RoundByMode(rule.Place, rule.Method, mm / div);
    if (std::fabs(v) < 0.1)
        return {};
    return QString::number(v, 'f', std::max(rule.Place, 0));
}

// Which show flags hide the kind and the length, and the flag that hides the whole label.
struct Shown {
    bool label = true, kind = true, length = true;
};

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
        s.length = f[0] != 0 && !(f[5] != 0 && len <= r.HideLength[1]);
        s.kind = f[1] != 0 && !(f[3] != 0 && len <= r.HideLength[0]);
    } else {
        if (code == 310 || code == 311)
            s.label = f[1] != 0;
        else if (isSewerPipe(code))
            s.label = f[0] != 0;
        else if (isSewerPart(code))
            s.label = f[2] != 0;
        s.kind = !(f[3] != 0 && len <= r.HideLength[0]);
        s.length = !(f[4] != 0 && len <= r.HideLength[1]);
    }
    return s;
}

} // namespace

QString LabelSection(short typeCode)
{
    return QString(isSewer(typeCode) ? u'D' : u'W') +
           (isElevation(typeCode) ? QStringLiteral("IsomeCharacter") : QStringLiteral("PlaneCharacter"));
}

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
    QString length, calibre, name, pipeNo, slope, real, sumpNo;
    if (r.Pipe) {
        if (shown.length)
            length = lengthText(pipeLength(r));
        if (shown.kind && r.Pipe->Diameter != 0)
            calibre = mdlNumber::PlainNumberText(r.Pipe->Diameter);
        name = r.Pipe->PipeName;
        pipeNo = QString::number(r.Pipe->PipeNo);
        slope = mdlNumber::PlainNumberText(r.Pipe->Slope);
        real = lengthText(r.Pipe->ActualLength);
    } else if (r.Part) {
        if (shown.kind && r.Part->Diameter != 0)
            calibre = mdlNumber::PlainNumberText(r.Part->Diameter);
        name = r.Part->DisplayName.isEmpty() ? r.Part->PartName : r.Part->DisplayName;
        sumpNo = QString::number(r.Part->ShownSumpNo);
    }
    const std::pair<QString, QString> values[] = {
        {QStringLiteral(u"$(延長)"), length},   {QStringLiteral(u"$(口径)"), calibre},
        {QStringLiteral(u"$(表示名)"), name},   {QStringLiteral(u"$(管番号)"), pipeNo},
        {QStringLiteral(u"$(勾配)"), slope},    {QStringLiteral(u"$(実延長)"), real},
        {QStringLiteral(u"$(桝番号)"), sumpNo}, {QStringLiteral(u"$(改行)"), QStringLiteral("\r\n")},
        {kLeader, {}},                          {kOwnLeader, {}},
        {kCentre, {}},
    };
    // One pass, so a value that happens to look like a placeholder is never expanded again.
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'$' && i + 1 < text.size() && text[i + 1] == u'(') {
            bool hit = false;
            for (const auto& [token, value] : values)
                if (QStringView(text).mid(i).startsWith(token)) {
                    out += value;
                    i += token.size();
                    hit = true;
                    break;
                }
            if (hit)
                continue;
            // A placeholder this label has no value for leaves nothing in the drawing.
            const qsizetype close = text.indexOf(u')', i);
            if (close > 0) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

bool ComposeLabelTexts(const LabelRequest& r, LabelLines& out, QString* templateText)
{
    out = LabelLines();
    if (templateText && !templateText->isEmpty()) {
        *templateText = ExpandLabelTemplate(*templateText, r);
        out.Lines[0] = *templateText;
        return !templateText->isEmpty();
    }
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

    out.Leader = up.contains(kLeader) || up.contains(kOwnLeader) || lo.contains(kLeader) || lo.contains(kOwnLeader);
    out.Centre = up.contains(kCentre) || lo.contains(kCentre);
    const bool upOwn = up.contains(kOwnLeader), loOwn = lo.contains(kOwnLeader);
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
    const qsizetype br = lower.indexOf(QStringLiteral("\r\n"));
    out.Lines[1] = br < 0 ? lower : lower.left(br);
    out.Lines[2] = br < 0 ? QString() : lower.mid(br + 2);
    return !(out.Lines[0].isEmpty() && out.Lines[1].isEmpty() && out.Lines[2].isEmpty());
}

} // namespace mdlParamSetLabel
