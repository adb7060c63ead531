// Keyword drawing files and part files: nested blocks of named properties.
#include "Drawmain.h"
#include "DrawmainFmt.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"

#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "text/Trim.h"

#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {

// Layers and groups have no element class, but need a code beside the element kinds so that
// readBlock can switch on one value.
constexpr std::uint32_t kindLayer = 0xF0000005;
constexpr std::uint32_t kindGroup = 0xF0000006;

// The line is tested untrimmed, so an "object" indented by tabs, as nested blocks are written,
// does not count as a start.
bool startsObject(const QString& rawLine)
{
    return rawLine.left(6).compare(QLatin1String("object"), Qt::CaseInsensitive) == 0;
}

// The Latin words match as prefixes in either case, so "Drawing" counts as draw. The Japanese
// words have two characters and are compared with up to four, so they must match exactly. An
// unknown word gives 0, and readBlock then passes over that block's own properties.
std::uint32_t kindOf(const QString& w)
{
    auto over = [&](const char* word, int n) {
        return w.left(n).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (over("draw", 4))
        return elmDrawing;
    if (over("layer", 5))
        return kindLayer;
    if (over("group", 5))
        return kindGroup;
    static const std::pair<const char16_t*, std::uint32_t> words[] = {
        {u"直線", elmLine},   {u"曲線", elmCurve}, {u"折線", elmPolyline}, {u"円弧", elmArc},
        {u"部品", elmPart},   {u"画像", elmImage}, {u"入力", elmInput},    {u"文字", elmText},
    };
    for (const auto& [word, code] : words)
        if (w.left(4) == QStringView(word))
            return code;
    return 0;
}

// A default element of the class a type word names: what the reader starts each block from.
std::unique_ptr<ELMATTR> prototypeOf(std::uint32_t type)
{
    std::unique_ptr<ELMATTR> e;
    // The top four bits choose the class, so kinds that share one, such as elmCurve and
    // elmPolyline, share a case; the full code is stored in the element afterwards.
    switch (type & 0xF0000000u) {
    case dtLine: e = std::make_unique<LINE>(); break;
    case dtArc: e = std::make_unique<ARC>(); break;
    case dtPolyline: e = std::make_unique<POLYLINE>(); break;
    case dtPart: e = std::make_unique<PART>(); break;
    case dtText: e = std::make_unique<TEXTBOX>(); break;
    default: return nullptr;
    }
    e->種類 = type;
    return e;
}

// Layer and group numbers of the file, mapped to the places the target gave them.
struct ReadContext {
    // The first drawing or part to receive a layer block, null until then. Elements added to
    // another target keep the layer number they were read with.
    PART* layerTarget = nullptr;
    PART* groupTarget = nullptr;
    // File number to place in the target. If layadd answers 3 for the file's first layer,
    // layers[0] is 3 and an element saved on layer 0 lands on layer 3.
    QHash<int, int> layers;
    QHash<int, int> groups;
    // Blocks carry no number of their own; their order in the file, counted from 0, is the number
    // elements refer to.
    int layersRead = 0;
    int groupsRead = 0;
};

// Turns a property's text into its file form. A flag becomes "1" or empty, and empty values are
// left out by the writer. Defaults pass through here as well, so the two can be compared as text.
void propertyText(QString& v, int type)
{
    if (type == 0x50002)
        v = QStringLiteral(" ");
    else if (type == ptFlag)
        v = v == u"true" ? QStringLiteral("1") : QString();
}

// Name and text of every property of a class's default element, by property index; built
// once per type word.
const QVector<QPair<QString, QString>>& defaultsOf(std::uint32_t type)
{
    // The answer refers into this table, and a later insert may move its entries, so callers
    // should use it at once and not hold it across another call.
    static QHash<std::uint32_t, QVector<QPair<QString, QString>>> cache;
    auto it = cache.constFind(type);
    if (it != cache.constEnd())
        return *it;
    QVector<QPair<QString, QString>> v;
    if (const std::unique_ptr<ELMATTR> p = prototypeOf(type)) {
        const int n = p->GetPropertyCount();
        for (int i = 0; i < n; ++i) {
            const TPropertyInfo info = p->GetPropertyInfo(i);
            QString t = p->getdata(info);
            propertyText(t, info.type);
            v.append({info.name, t});
        }
    }
    return *cache.insert(type, v);
}

// Nesting as deep as the native reader allows; a deeper file is damaged or hostile, and each
// level costs a stack frame.
constexpr int kMaxBlockDepth = 32;

int readBlock(ReadContext& ctx, PART* T, const QStringList& list, int& index, std::uint32_t K, int depth = 0);

// Works from the blocks read so far, so layer and group blocks have to stand before the elements
// that use them, as draw_saveh writes them. A number with no entry is kept unchanged.
template <class E>
void mapNumbers(ReadContext& ctx, PART* T, E& e)
{
    if (T == ctx.layerTarget)
        e.layer = ctx.layers.value(e.layer, e.layer);
    if (T == ctx.groupTarget)
        e.group = ctx.groups.value(e.group, e.group);
}

// Collects properties until the block's own "end" and leaves index on that line; the caller steps
// past it. The finished element is added to T after the loop, so a part already has its children
// when it is added. A list that runs out closes the block just as "end" does.
int readBlock(ReadContext& ctx, PART* T, const QStringList& list, int& index, std::uint32_t K, int depth)
{
    // Only the prototype of this block's kind is built: the others would go unused.
    const bool elementKind = K == elmLine || K == elmCurve || K == elmPolyline || K == elmArc || K == elmPart ||
                             K == elmImage || K == elmInput || K == elmText;
    const std::unique_ptr<ELMATTR> own = elementKind ? prototypeOf(K) : nullptr;
    // Null for layers, groups, the drawing and unknown words; the branches below rely on that to
    // tell elements from the rest.
    ELMATTR* const e = own.get();
    TLAYER layer;
    QString groupName;
    int groupState = 7;

    while (index < list.size()) {
        const QString s = ptext::trimmed(list[index], ptext::Blanks::Controls);
        const QString w0 = Utild::d_col(s, 0, u' ', QString());
        if (w0.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
            break;
        if (w0.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0) {
            const std::uint32_t kc = kindOf(Utild::d_col(s, 1, u' ', QString()));
            // The outermost block has depth 0, so 32 levels may be nested inside it, and an
            // "object" line one level deeper throws.
            if (depth >= kMaxBlockDepth)
                throw EDrawFileError(QStringLiteral("部品の入れ子が深すぎます（%1段まで）。%2行目")
                                         .arg(kMaxBlockDepth).arg(index + 1));
            ++index;
            // Children of a part go into that part; those of other kinds go to the surrounding
            // target. The nested call stops on its "end", which the second increment skips.
            readBlock(ctx, K == elmPart ? static_cast<PART*>(e) : T, list, index, kc, depth + 1);
            ++index;
            continue;
        }
        // Everything after the first "=" is the value, so texts holding "=" come back whole.
        const qsizetype eq = s.indexOf(u'=');
        const QString key = eq < 0 ? s : s.left(eq);
        QString value = eq < 0 ? QString() : s.mid(eq + 1);
        // For a value opened by "(", this moves index on to the closing ")", so the increment at
        // the foot of the loop lands on the next property.
        draw_readvalue(T, list, index, value);
        if (e) {
            e->種類 = K;
            e->setdata(key, value);
        } else if (K == kindLayer || K == kindGroup) {
            // Property names are compared exactly, unlike the block words, which ignore case.
            if (key == u"name")
                (K == kindLayer ? layer.name : groupName) = value;
            else if (key == u"state")
                (K == kindLayer ? layer.state : groupState) = Utild::datoi(value);
        } else if (K == elmDrawing && T) {
            // The target is itself a part when draw_loadpart reads a file; its properties go
            // through setdata first, and the common ones are then set directly as well.
            if (T->種類 == elmPart)
                T->setdata(key, value);
            // Can be null, in which case paper size, orientation and current layer are dropped.
            // The "count" line draw_saveh writes matches no name below.
            DRAW2* doc = T->document;
            if (key == u"name")
                T->名称 = value;
            else if (key == u"info")
                T->情報 = value;
            else if (key == u"sizename") {
                if (doc)
                    doc->用紙サイズ = value;
            } else if (key == u"orientation") {
                if (doc)
                    doc->用紙方向 = Utild::datoi(value);
            } else if (key == u"scale")
                T->scale = Utild::datof(value);
            else if (key == u"width")
                T->幅 = Utild::datof(value);
            else if (key == u"height")
                T->高さ = Utild::datof(value);
            else if (key == u"curlay") {
                if (doc)
                    doc->curlay = Utild::datoi(value);
            }
        }
        ++index;
    }

    // Without a target the block is still consumed, so the caller's index stays in step.
    if (!T)
        return 0;
    // The casts rely on prototypeOf having built the class that belongs to K.
    switch (K) {
    case elmLine: {
        auto& x = static_cast<LINE&>(*e);
        mapNumbers(ctx, T, x);
        T->addline(x, elmLine);
        break;
    }
    case elmCurve:
    case elmPolyline: {
        auto& x = static_cast<POLYLINE&>(*e);
        mapNumbers(ctx, T, x);
        T->addpolyline(x, TElmType(K));
        break;
    }
    case elmArc: {
        auto& x = static_cast<ARC&>(*e);
        mapNumbers(ctx, T, x);
        T->addarc(x, elmArc);
        break;
    }
    case elmPart:
    case elmImage: {
        auto& x = static_cast<PART&>(*e);
        mapNumbers(ctx, T, x);
        T->addpart(x, TElmType(K));
        break;
    }
    case elmInput:
    case elmText: {
        auto& x = static_cast<TEXTBOX&>(*e);
        mapNumbers(ctx, T, x);
        T->addtext(x, TElmType(K));
        break;
    }
    case kindLayer:
        // Once one target owns the layer numbers, layer blocks met in another, such as a nested
        // part, are dropped; mixing them in would shift the numbers the first target's elements
        // refer to.
        if (ctx.layerTarget && ctx.layerTarget != T)
            break;
        ctx.layerTarget = T;
        ctx.layers.insert(ctx.layersRead++, T->layadd(&layer));
        break;
    case kindGroup:
        if (ctx.groupTarget && ctx.groupTarget != T)
            break;
        ctx.groupTarget = T;
        ctx.groups.insert(ctx.groupsRead++, T->grpadd(groupName, TLayerState(groupState)));
        break;
    default: break;   // the view is refreshed by whoever shows the drawing
    }
    return 0;
}

// Either separator counts. Without one the search gives -1, so the text from position 0, the whole
// path, comes back.
QString fileNamePart(const QString& path)
{
    const qsizetype k = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(k + 1);
}

// Turns a failed write into an exception, which lets the save functions update the drawing's state
// in the lines after the call.
void save(const QStringList& list, const QString& path)
{
    QString error;
    if (!Utild::saveconf(list, path, &error))
        throw EDrawFileError(error.isEmpty() ? QStringLiteral("図面ファイルを保存できません: ") + path : error);
}

} // namespace

void draw_writeline(QStringList& list, int depth, const QString& text)
{
    list << QString(std::max(depth, 0), u'\t') + text;
}

// "abc" is written as name='abc'; two lines become name=( followed by one quoted line for each and
// a closing ")". Quotes inside a text need no escape, since the reader strips just the first and
// last character: 'it's' comes back as it's.
void draw_writeprop(QStringList& list, const QString& name, int depth, const QString& value)
{
    if (value.isEmpty())
        return;
    const QStringList lines = ptext::splitLines(value);
    if (lines.size() <= 1) {
        draw_writeline(list, depth, name + QStringLiteral("='") + lines.value(0) + u'\'');
        return;
    }
    draw_writeline(list, depth, name + QStringLiteral("=("));
    for (const QString& l : lines)
        draw_writeline(list, depth + 1, u'\'' + l + u'\'');
    draw_writeline(list, depth, QStringLiteral(")"));
}

// Writes the element and, for a part, its children one level deeper by calling itself. Answers 1
// for null, with nothing written, and 0 otherwise.
int draw_writeelm(ELMATTR* e, QStringList& list, int depth)
{
    if (!e)
        return 1;
    draw_writeline(list, depth, QStringLiteral("object ") + e->getdata(QStringLiteral("種類")));
    draw_writeline(list, depth + 1, QStringLiteral("idx=") + QString::number(std::uint32_t(e->elno)));
    const int n = e->GetPropertyCount();
    for (int i = 1; i < n; ++i) {
        const TPropertyInfo info = e->GetPropertyInfo(i);
        QString v = e->getdata(info);
        propertyText(v, info.type);
        // The upper half of the type decides the form: these two groups are written as bare
        // numbers, the others as quoted text through draw_writeprop.
        const int kind = info.type & 0xFFFF0000;
        if (kind == 0x10000 || kind == 0x20000) {
            if (!v.isEmpty() && Utild::datof(v) != 0) {
                draw_writeline(list, depth + 1, info.name + u'=' + v);
                continue;
            }
            // A zero that is not the class default is written too, or it would come back
            // as the default (a thickness 0 as 1).
            const QVector<QPair<QString, QString>>& def = defaultsOf(e->種類);
            // Defaults are found by index, and the name must agree as well; a zero with no
            // matching default is left out.
            if (i >= def.size() || def[i].first != info.name)
                continue;
            // Compared as text: an empty value against a default "1" is written as 0, while
            // against an empty default it is omitted.
            if (def[i].second != v)
                draw_writeline(list, depth + 1, info.name + u'=' + (v.isEmpty() ? QStringLiteral("0") : v));
            continue;
        }
        if (v.isEmpty())
            continue;
        draw_writeprop(list, info.name, depth + 1, v);
    }
    if (e->種類 == elmPart)
        if (auto* p = dynamic_cast<PART*>(e))
            for (int i = 0; i < p->elements.count; ++i)
                draw_writeelm(p->elements[i], list, depth + 1);
    draw_writeline(list, depth, QStringLiteral("end"));
    return 0;
}

// Takes the text after "=" and undoes draw_writeprop: a quoted value loses its quotes, "(" gathers
// the lines that follow, and anything else, such as a bare number, stays as it is.
int draw_readvalue(PART*, const QStringList& list, int& index, QString& value)
{
    if (value.isEmpty())
        return 0;
    if (value.startsWith(u'\'')) {
        value = value.mid(1, value.size() - 2);
        return 0;
    }
    if (value != u"(")
        return 0;
    value.clear();
    // A flag, because testing value for emptiness would lose the break after an empty first line:
    // '' and 'b' must give a break followed by b.
    bool first = true;
    for (++index; index < list.size(); ++index) {
        const QString s = ptext::trimmed(list[index], ptext::Blanks::Controls);
        // A text line that is just ")" is stored as ')' in quotes, so it does not end the value
        // early.
        if (s == u")")
            break;
        if (!first)
            value += QStringLiteral("\r\n");
        value += s.mid(1, s.size() - 2);
        first = false;
    }
    return 0;
}

std::uint32_t draw_kindof(const QString& word) { return kindOf(word); }

int draw_readelm(PART* target, const QStringList& list, int& index, std::uint32_t kind)
{
    // The context lives for one outer block, so layer and group numbers start again at 0 with the
    // next call.
    ReadContext ctx;
    return readBlock(ctx, target, list, index, kind);
}

int draw_saveh(DRAW2* d, const QString& path)
{
    if (!d)
        return 0;
    d->update();
    QStringList list;
    draw_writeline(list, 0, QStringLiteral("object draw"));
    draw_writeprop(list, QStringLiteral("name"), 1, d->名称);
    draw_writeprop(list, QStringLiteral("info"), 1, d->情報);
    draw_writeprop(list, QStringLiteral("sizename"), 1, d->用紙サイズ);
    draw_writeline(list, 1, QStringLiteral("orientation='%1'").arg(d->用紙方向));
    draw_writeline(list, 1, QStringLiteral("scale=") + drawfmt::cfmt("%.3f", d->scale));
    draw_writeline(list, 1, QStringLiteral("width=") + drawfmt::cfmt("%.3f", d->幅));
    draw_writeline(list, 1, QStringLiteral("height=") + drawfmt::cfmt("%.3f", d->高さ));
    draw_writeline(list, 1, QStringLiteral("count=%1").arg(d->count));
    draw_writeline(list, 1, QStringLiteral("curlay=%1").arg(d->curlay));
    auto block = [&](const char* word, const TLAYER& l) {
        draw_writeline(list, 1, QStringLiteral("object ") + QLatin1String(word));
        draw_writeprop(list, QStringLiteral("name"), 2, l.name);
        draw_writeline(list, 2, QStringLiteral("state=%1").arg(unsigned(l.state), 0, 16));
        draw_writeline(list, 1, QStringLiteral("end"));
    };
    for (int i = 0; i < d->layers.count; ++i)
        block("layer", d->layers[i]);

    // Group 0 is kept even when unused. After a deletion g stays put, because the next group has
    // moved into its place: with group 2 of 0 to 3 unused, old group 3 becomes 2, its elements are
    // renumbered, and 2 is tested again. This has to finish before groups and elements are
    // written, or the saved numbers would not match.
    for (int g = 1; g < d->groups.count;) {
        bool used = false;
        for (int i = 0; i < d->elements.count && !used; ++i)
            used = d->elements[i] && d->elements[i]->group == g;
        if (used) {
            ++g;
            continue;
        }
        d->groups.del(g);
        for (int i = 0; i < d->elements.count; ++i)
            if (d->elements[i] && d->elements[i]->group > g)
                d->elements[i]->group -= 1;
    }
    for (int i = 0; i < d->groups.count; ++i)
        block("group", d->groups[i]);
    for (int i = 0; i < d->elements.count; ++i)
        draw_writeelm(d->elements[i], list, 1);
    draw_writeline(list, 1, QStringLiteral("end"));
    // Throws on failure, so the path, file name and modified mark below change only after a
    // successful write.
    save(list, path);
    d->text5 = path;
    d->ファイル = fileNamePart(path);
    d->modified = 0;
    return 1;
}

int draw_savep(PART* p, const QString& path)
{
    if (!p)
        return 0;
    p->update();
    QStringList list;
    // The part's own block is the outermost one, at depth 0; draw_loadpart finds it by that
    // missing indentation.
    draw_writeelm(p, list, 0);
    save(list, path);
    p->text5 = path;
    p->ファイル = fileNamePart(path);
    return 1;
}

int draw_loadpart(PART& p, const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    QStringList list;
    QString error;
    if (!ptext::readLines(path, list, &error, ptext::Encoding::Cp932, true))
        throw EDrawFileError(error.isEmpty() ? QStringLiteral("部品ファイルを読み込めません: ") + path : error);
    // Set once the lines are in memory; a read failure throws before p is touched.
    p.ファイル = path;
    int result = 1;
    int i = 0;
    try {
        // The scan moves on line by line, not from j, and passes over the nested blocks because
        // their "object" lines are indented.
        for (i = 0; i < list.size(); ++i) {
            if (!startsObject(list[i]))
                continue;
            int j = i + 1;
            // Read as a drawing whatever the line's word says, so the properties and elements go
            // to p itself; read as a part, the block would become a child of p.
            draw_readelm(&p, list, j, elmDrawing);
        }
    } catch (const std::exception& e) {
        // A part read only in part is not a success: the caller hears of it.
        psys::MessageBox(QString::fromUtf8(e.what()) + stringprintf(QStringLiteral("%sdrawloadpart index%d"), {"\r\n", i}),
                         QStringLiteral("部品ファイル"), psys::MB_OK | psys::MB_ICONERROR);
        result = 0;
    }
    // Runs after a failure too, since p keeps whatever was read before it.
    p.update();
    // An empty part has no bounds to take a size from.
    if (!p.bounds.isempty()) {
        // The bounds only supply a size the file did not give; a positive width or height is kept.
        if (p.幅 <= 0)
            p.幅 = p.bounds.width();
        if (p.高さ <= 0)
            p.高さ = p.bounds.height();
    }
    return result;
}
