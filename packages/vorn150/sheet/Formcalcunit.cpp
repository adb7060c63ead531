/*
 * Drives a dialog that rewrites the selected grid cells by arithmetic or an expression, runs
 * scripts in a console, and resolves the definitions and stored values of sheet items. Init has to
 * run before scripts need the tax variables, and it also makes the window the global one. The cell
 * operations go through Grid, a pointer this class does not own, and do nothing while it is null.
 * On the item side, a storage reference is turned into a section and key, so that getItemData and
 * setItemData reach the same entry in DataList or in the constants ini.
 */
#include "Formcalcunit.h"

#include "vorn150/element/Draw_elm.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/grid/DgridlibCell.h"
#include "vorn150d/grid/Exgrid.h"
#include "Gridlib.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150/Vorndefp.h"
#include "sys/Clipboard.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// Set by Init, not by the constructor, so it stays null until some window has been initialised.
TFormCalc* FormCalc = nullptr;

namespace ItemBox {
// These accessors return references into the box, so getItemForm can assign through them. Two
// names mapped to one field would overwrite each other.
QString& heading(TEXTBOX& b) { return b.text3; }
QString& fontKey(TEXTBOX& b) { return b.text4; }
QString& form(TEXTBOX& b) { return b.text5; }
QString& format(TEXTBOX& b) { return b.text6; }
QString& storage(TEXTBOX& b) { return b.text7; }
QString& update(TEXTBOX& b) { return b.text8; }
int& formType(TEXTBOX& b) { return b.opt1; }
int& itemFlag(TEXTBOX& b) { return b.opt2; }
} // namespace ItemBox

namespace {

// The first entry is also the text the console's combo box starts with.
const QStringList kSamples = {
    QStringLiteral("A=123+1,A+1"),         QStringLiteral("A=1;B=0"),
    QStringLiteral("for A=1 to 6 next;A"), QStringLiteral("FORMAT('%03d',1)"),
    QStringLiteral("SUM([1,2,10,20])"),    QStringLiteral("ROUND(1.25,-1)"),
    QStringLiteral("'aa'+'bbb'+''"),       QStringLiteral("1+-2"),
    QStringLiteral("SUM(FIND('a'))"),
};

// Reads column i as a hexadecimal colour and falls back to def when it is empty or does not parse.
// Parsing is unsigned because a value such as FF00000D does not fit a signed int; the cast then
// keeps its bits.
int colourField(const QString& v, int i, int def)
{
    bool ok = false;
    const QString f = Utild::d_col(v, i).trimmed();
    const uint x = f.toUInt(&ok, 16);
    return ok && !f.isEmpty() ? int(x) : def;
}

QString iniValue(const QString& section, const QString& key, const QString& file)
{
    return file.isEmpty() ? QString() : Utild::GetIniString(section, key, QString(), file);
}

} // namespace

TFormCalc::TFormCalc(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("計算"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);
    resize(725, 504);
    // These three have no Qt parent, so the destructor deletes them; the panels are child widgets
    // and go with the window.
    Calc = new TGridCalc;
    FormList = new QStringList;
    DataList = new QStringList;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    buildCalcPanel();
    buildConsole();
    lay->addWidget(PanelCalc);
    lay->addWidget(PanelC);
}

TFormCalc::~TFormCalc()
{
    // Another window may have run Init since, and its pointer must survive the end of this one.
    if (FormCalc == this)
        FormCalc = nullptr;
    delete Calc;
    delete FormList;
    delete DataList;
}

void TFormCalc::buildCalcPanel()
{
    PanelCalc = new QWidget(this);
    PanelCalc->setFixedSize(269, 117);
    auto* g = new QGridLayout(PanelCalc);
    g->addWidget(new QLabel(QStringLiteral("計算"), PanelCalc), 0, 0);
    CalcEdit = new QLineEdit(PanelCalc);
    g->addWidget(CalcEdit, 0, 1, 1, 3);
    const char* ops[] = {"＋", "×", "－", "÷"};
    // Runs parallel to ops and holds the op codes of CalcCells. The buttons are not in code order:
    // the first, ＋, sends 2 and the second, ×, sends 1.
    const int codes[] = {2, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(ops[i]), PanelCalc);
        // A copy made in each pass, so the lambda keeps its own code after the loop has ended.
        const int op = codes[i];
        connect(b, &QPushButton::clicked, this, [this, op] { CalcCells(op); });
        g->addWidget(b, 1, i);
    }
    E3 = new QSpinBox(PanelCalc);
    E3->setRange(-20, 20);
    E3->setValue(0);
    g->addWidget(E3, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("桁目で"), PanelCalc), 2, 1);
    auto* group = new QButtonGroup(PanelCalc);
    QToolButton** sbs[] = {&SB1, &SB2, &SB3};
    const char* names[] = {"四捨五入", "切り捨て", "切り上げ"};
    for (int i = 0; i < 3; ++i) {
        *sbs[i] = new QToolButton(PanelCalc);
        (*sbs[i])->setText(QString::fromUtf8(names[i]));
        (*sbs[i])->setCheckable(true);
        group->addButton(*sbs[i]);
        g->addWidget(*sbs[i], 3, i);
    }
    // One mode is checked at a time, which is why applyRounding can test the buttons one after the
    // other.
    group->setExclusive(true);
    SB1->setChecked(true);
    auto* same = new QPushButton(QStringLiteral("同じ値にする"), PanelCalc);
    connect(same, &QPushButton::clicked, this, [this] { CalcCells(5); });
    auto* sum = new QPushButton(QStringLiteral("合計値をコピー"), PanelCalc);
    connect(sum, &QPushButton::clicked, this, [this] { Button11Click(); });
    auto* undo = new QPushButton(QStringLiteral("元に戻す"), PanelCalc);
    connect(undo, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto* ok = new QPushButton(QStringLiteral("確定"), PanelCalc);
    // 1 is the only result CalcShow reports as confirmed. The cells have been written by then, at
    // the click of each operation, so the result only tells how the window was left.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    auto* cancel = new QPushButton(QStringLiteral("取消"), PanelCalc);
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    g->addWidget(same, 4, 0);
    g->addWidget(sum, 4, 1);
    g->addWidget(undo, 4, 2);
    g->addWidget(ok, 5, 0);
    g->addWidget(cancel, 5, 1);
    PanelCalc->hide();
}

void TFormCalc::buildConsole()
{
    PanelC = new QWidget(this);
    auto* v = new QVBoxLayout(PanelC);
    auto* row = new QHBoxLayout;
    Edit2 = new QComboBox(PanelC);
    Edit2->setEditable(true);
    Edit2->addItems(kSamples);
    Edit2->setCurrentText(kSamples.front());
    auto* test = new QPushButton(QStringLiteral("TEST"), PanelC);
    connect(test, &QPushButton::clicked, this, [this] { Button2Click(); });
    Edit3 = new QLineEdit(PanelC);
    auto* calc = new QPushButton(QStringLiteral("計算"), PanelC);
    connect(calc, &QPushButton::clicked, this, [this] { Button3Click(); });
    auto* run = new QPushButton(QStringLiteral("実行"), PanelC);
    connect(run, &QPushButton::clicked, this, [this] { Button6Click(); });
    row->addWidget(Edit2, 1);
    row->addWidget(test);
    row->addWidget(Edit3, 1);
    row->addWidget(calc);
    row->addWidget(run);
    v->addLayout(row);
    auto* memos = new QHBoxLayout;
    MemoSrc = new QPlainTextEdit(PanelC);
    Memo1 = new QPlainTextEdit(PanelC);
    Memo1->setPlainText(QStringLiteral("Memo1"));
    memos->addWidget(MemoSrc, 2);
    memos->addWidget(Memo1, 1);
    v->addLayout(memos, 1);
    PanelC->hide();
}

// Can be called again to reload the settings; colours missing from the ini go back to the defaults
// given here.
void TFormCalc::Init()
{
    FormCalc = this;
    Calc->errtext.clear();
    QStringList ini;
    // When the ini file is absent the list stays empty, and the lookups below then run on an empty
    // list.
    if (!PRM.INIFILE.isEmpty() && QFileInfo::exists(PRM.INIFILE))
        ptext::readLines(PRM.INIFILE, ini, nullptr, ptext::Encoding::Cp932, true);
    const QString v = Util::getProfileString(QStringLiteral("common"), QStringLiteral("colorcell"), QString(), &ini);
    ColGrid = colourField(v, 0, 0xFFFFFF);
    ColFormCell = colourField(v, 1, 0xCCCCFF);
    ColFormHead = colourField(v, 2, 0xDDDDDD);
    ColSelect = colourField(v, 3, int(0xFF00000Du));
    ColSelectSub = colourField(v, 4, 0x4444FF);
    ColRow1 = colourField(v, 5, 0xFFE0E0);
    ColRow2 = colourField(v, 6, 0);

    const QString tax = QStringLiteral("消費税率");
    double r = 0;
    // The rate comes from the constants in memory, then from the ini file, then from the fixed 8.
    // Zero counts as not set at each stage.
    if (PRM.meminis)
        r = Utild::datof(PRM.meminis->getconst(QStringLiteral("common"), tax));
    if (r == 0)
        r = Utild::dval(iniValue(QStringLiteral("common"), tax, PRM.INIFILE)).toDouble();
    // r == r is false only for NaN, so a value that is not a number also ends up as 8.
    if (!(r == r) || r == 0)
        r = 8;
    Calc->setvard(tax, r);
    // The same rate as a factor: 10 in the first variable gives 0.1 here.
    Calc->setvard(QStringLiteral("消費税率％"), r * 0.01);

    const auto keys = [&](const char* section) {
        return Utild::stringsGetIniSectionKey(QString::fromUtf8(section), ini)
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    CellTypeNames = keys("celltypes");
    FormTypeNames = keys("formtypes");
}

// Reads the live state of the panel controls, so the last choice also applies to CalcModal while
// the panel is hidden. With no mode checked the value passes unchanged.
double TFormCalc::applyRounding(double v) const
{
    const int n = E3 ? E3->value() : 0;
    if (SB1 && SB1->isChecked())
        return Util::round2(v, n);
    if (SB2 && SB2->isChecked())
        return Util::floor2(v, n);
    if (SB3 && SB3->isChecked())
        return Util::ceil2(v, n);
    return v;
}

void TFormCalc::CalcCells(int op)
{
    if (!Grid)
        return;
    const QString operand = CalcEdit->text();
    const double x = Utild::datof(operand);
    const TGridRect s = Grid->Selection();
    // Both ends of the selection are inclusive.
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            // Copying takes the operand as typed: it is not parsed or rounded, and it also fills
            // cells that are empty or hold text.
            if (op == 5) {
                Grid->SetCells(c, r, operand);
                continue;
            }
            // Empty cells and text are left alone, so a selection may include headings.
            const QString t = Grid->Cells(c, r);
            if (t.isEmpty() || !Utild::disnumber(t))
                continue;
            double v = Utild::datof(t);
            switch (op) {
            case 1: v *= x; break;
            case 2: v += x; break;
            case 3: v -= x; break;
            case 4: v /= x; break;
            default: break;
            }
            Grid->SetCells(c, r, calcFloatToStr(applyRounding(v)));
        }
}

// Runs the panel modally over the current selection and returns 1 for confirmed, 2 for anything
// else, including a missing grid.
int TFormCalc::CalcShow()
{
    if (!Grid)
        return 2;
    const int col = Grid->Col(), row = Grid->Row();
    // Has to come before the dialog runs: Button1Click restores the cells by pasting this copy
    // back.
    Grid->ClipCopy();
    PanelC->hide();
    PanelCalc->move(0, 0);
    PanelCalc->show();
    resize(PanelCalc->size());
    CalcEdit->setText(Grid->Cells(col, row));
    const TGridRect s = Grid->Selection();
    // Rows times columns with inclusive ends: columns 2 to 4 and rows 1 to 3 give 3 * 3 = 9 cells.
    setWindowTitle(QStringLiteral("選択 %1").arg((s.Right - s.Left + 1) * (s.Bottom - s.Top + 1)));
    const int result = psys::runModal(this);
    FormClose();
    // Closing the window by Esc or its frame ends the dialog with 0, which is folded into 2 here.
    return result == 1 ? 1 : 2;
}

void TFormCalc::CalcExpression(const QString& expr, bool rounding)
{
    if (!Grid)
        return;
    const QString pattern = expr.left(1023);
    const TGridRect s = Grid->Selection();
    // The column starts at 5 or later, so a selection of columns 3 to 7 changes only 5 to 7.
    // Unlike in CalcCells, empty cells are evaluated too.
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = std::max(s.Left, 5); c <= s.Right; ++c) {
            // The cell text is put into the pattern before evaluation: "%s*2" on a cell holding 15
            // becomes "15*2" and yields 30. The length limit is applied again because the
            // insertion can lengthen the text.
            const QString e = Dgridlib::formatText(pattern, Grid->Cells(c, r)).left(1023);
            double v = Util::calcStr(e);
            if (rounding)
                v = applyRounding(v);
            // The cell receives a whole number even when rounding is false; the flag only decides
            // whether the panel's rounding runs first.
            const QString t = QString::number(static_cast<long long>(Util::round(v)));
            // A zero result empties the cell instead of showing 0.
            Grid->SetCells(c, r, t == QLatin1String("0") ? QString() : t);
        }
}

void TFormCalc::CalcModal()
{
    if (!Grid)
        return;
    QInputDialog dlg(this);
    dlg.setWindowTitle(QStringLiteral("選択範囲に対して計算をします"));
    dlg.setLabelText(QStringLiteral("式を入力(%sはセルの値)"));
    dlg.setTextValue(QStringLiteral("%s"));
    if (psys::runModal(&dlg) == QDialog::Accepted)
        CalcExpression(dlg.textValue(), true);
}

// Evaluates the entry as a full expression, as CalcModal does, but without the panel's rounding.
// The operator is part of the entry: "%s*3" turns 4 into 12.
void TFormCalc::CalcText()
{
    if (!Grid)
        return;
    QInputDialog dlg(this);
    dlg.setWindowTitle(QStringLiteral("選択範囲に対して掛け算をします"));
    dlg.setLabelText(QStringLiteral("値を入力"));
    dlg.setTextValue(QStringLiteral("%s"));
    if (psys::runModal(&dlg) == QDialog::Accepted)
        CalcExpression(dlg.textValue(), false);
}

void TFormCalc::Button1Click()
{
    if (Grid)
        Grid->ClipPaste();
}

// Puts the sum on the clipboard, rounded as the panel says, and leaves the cells unchanged.
void TFormCalc::Button11Click()
{
    if (!Grid)
        return;
    const TGridRect s = Grid->Selection();
    const double sum = double(Grid->SumSelect(s.Left, s.Top, s.Right, s.Bottom));
    psys::setClipboardText(calcFloatToStr(applyRounding(sum)));
}

// Runs on the same Calc that Init gave the tax variables, so console scripts can use them.
void TFormCalc::runConsole(const QString& text)
{
    Memo1->clear();
    const TSymbol r = Calc->run(0, 0, text);
    Edit3->setText(r.text);
}

void TFormCalc::Button3Click() { runConsole(Edit2->currentText()); }
void TFormCalc::Button6Click() { runConsole(MemoSrc->toPlainText()); }

void TFormCalc::Button2Click()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Takes the combo's current items rather than kSamples, so expressions the user has added are
    // listed too. Each click appends the list again.
    for (int i = 0; i < Edit2->count(); ++i)
        MemoSrc->appendPlainText(Edit2->itemText(i));
}

// Only hides the panels and clears the title; closing the window itself is left to the callers.
void TFormCalc::FormClose()
{
    PanelCalc->hide();
    PanelC->hide();
    setWindowTitle(QString());
}

void TFormCalc::closeEvent(QCloseEvent* e)
{
    if (formulaSetShown)
        FormulaSetClose();
    else
        FormClose();
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------- sheet item data

void TFormCalc::getItemForm(TEXTBOX& box, const QString& name, const QStringList* list)
{
    // The row's columns are heading, font key, form type, form, format, update and storage, in
    // that order.
    const QString row = Util::getProfileString(QStringLiteral("items"), name, QString(), list);
    // An empty label tells draw_loaddata that the item has no definition. That caller passes this
    // very label as name, so name must not be read after this assignment.
    box.ラベル = row.isEmpty() ? QString() : name;
    ItemBox::heading(box) = Utild::d_col(row, 0);
    ItemBox::fontKey(box) = Utild::d_col(row, 1);
    ItemBox::formType(box) = Util::getFormType(Utild::d_col(row, 2));
    ItemBox::form(box) = Utild::d_col(row, 3);
    ItemBox::format(box) = Utild::d_col(row, 4);
    ItemBox::update(box) = Utild::d_col(row, 5);
    ItemBox::storage(box) = Utild::d_col(row, 6);
}

// Fills the input elements of a drawing from the form definition. Returns 0 only when the drawing
// or the form is missing, not when items are unknown.
int TFormCalc::draw_loaddata(DRAW2* drawing, const QStringList* form, const QStringList* fonts)
{
    if (!drawing || !form)
        return 0;
    for (int i = 0; i < drawing->texts.count; ++i) {
        TEXTBOX& box = drawing->texts[i];
        if (box.種類 != elmInput)
            continue;
        getItemForm(box, box.ラベル, form);
        if (box.ラベル.isEmpty())
            continue;
        ItemBox::itemFlag(box) = 1;
        const int t = ItemBox::formType(box);
        // Other form types stay flagged as items but keep the text attributes they have.
        if (t < 0 || t > 3)
            continue;
        // A font entry under the item's own label in fonts wins over the shared font key of the
        // form.
        QString f = Util::getProfileString(QStringLiteral("fonts"), box.ラベル, QString(), fonts);
        if (f.isEmpty())
            f = Util::getProfileString(QStringLiteral("fonts"), ItemBox::fontKey(box), QString(), form);
        box.setattr(f);
    }
    return 1;
}

// Section comes in as the base name and is changed in place. An empty section on return means the
// constants ini, and callers must test for it.
void TFormCalc::getItemSection(QString& section, QString& key, QString reference, int page)
{
    // Done first, so the page number also works inside the # forms. Page 0 or less removes the
    // placeholder.
    reference.replace(QStringLiteral("%page"), page > 0 ? QString::number(page) : QString());
    if (reference.left(7).compare(QLatin1String("#const "), Qt::CaseInsensitive) == 0) {
        key = reference.mid(7);
        section.clear();
        return;
    }
    if (reference.left(6).compare(QLatin1String("#file "), Qt::CaseInsensitive) == 0) {
        reference = reference.mid(6);
        QString t = Drawing ? Drawing->ファイル : QString();
        // Cuts the drawing's file name at its last space: "plan 2" with section "data" gives
        // "plan\data". A space at position 0 would leave nothing before it, so there the rest is
        // kept instead.
        const int p = int(t.lastIndexOf(QLatin1Char(' ')));
        if (p > 0)
            t = t.left(p);
        else if (p == 0)
            t = t.mid(1);
        section = t + QLatin1Char('\\') + section;
    }
    // A negative page asks for the base section. With "data" and "_%page", page 2 gives "data_2",
    // page 0 gives "data_" and page -1 gives "data".
    if (page < 0)
        return;
    if (!reference.isEmpty())
        section += reference;
}

// Stores the raw value in the box, fills symbol if one is given, and returns the text to display.
// For form type 0 that text is formatted, while symbol keeps the raw one.
QString TFormCalc::getItemData(TSymbol* symbol, TEXTBOX& box, int page)
{
    QString section = QStringLiteral("data");
    QString key = box.ラベル;
    getItemSection(section, key, ItemBox::storage(box), page);
    box.文字列 = section.isEmpty() ? iniValue(QStringLiteral("common"), key, PRM.CONSTINI)
                                   : Util::getProfileString(section, key, QString(), DataList);
    const QString value = box.文字列;
    // Writes through symbol without a check, so it may be called only where symbol is known to be
    // non-null.
    const auto setNumber = [&] {
        symbol->type = symDouble;
        symbol->value = Utild::datof(value);
    };
    if (ItemBox::formType(box) == 0) {
        // The format may name an entry of [celltypes] or be a cell definition itself; the named
        // entry wins.
        const QString c = iniValue(QStringLiteral("celltypes"), ItemBox::format(box), PRM.INIFILE);
        Dgridlib::TCellInfo ci;
        ci.SetText(c.isEmpty() ? ItemBox::format(box) : c);
        if (symbol) {
            symbol->text = value;
            // Type 1 keeps digits as a string, so "007" is not turned into 7. Type 2 makes the
            // symbol a number without testing the value.
            if (ci.ctype == 1)
                symbol->type = symString;
            else if (ci.ctype == 2 || Utild::disnumber(value))
                setNumber();
            else
                symbol->type = symString;
        }
        return ci.FormatText(value);
    }
    if (symbol) {
        if (!value.isEmpty() && Utild::disnumber(value))
            setNumber();
        else
            symbol->type = symString;
        symbol->text = value;
    }
    return value;
}

void TFormCalc::setItemData(const QString& value, const QString& key, const QString& reference, int page)
{
    QString section = QStringLiteral("data");
    QString k = key;
    (FormCalc ? FormCalc : this)->getItemSection(section, k, reference, page);
    // The section was resolved by the window that ran Init last, if there is one, because a #file
    // reference depends on that window's Drawing. The write below still goes to this object's
    // DataList.
    if (section.isEmpty()) {
        if (!PRM.CONSTINI.isEmpty())
            Utild::WriteIniString(QStringLiteral("common"), k, value, PRM.CONSTINI);
    } else {
        Util::writeProfileString(section, k, value, DataList);
    }
}

// Expands a FORM(name) reference into "@TYPE,choices". Text without it comes back unchanged, and
// an unknown name gives an empty string.
QString TFormCalc::getFormData(const QString& text, const QStringList* list)
{
    const int at = int(text.indexOf(QLatin1String("FORM(")));
    if (at < 0)
        return text;
    const QString name = Util::argbuf(text.mid(at), 0);
    const QString row = Util::getProfileString(QStringLiteral("items"), name, QString(), list);
    if (row.isEmpty())
        return QString();
    QString t = Utild::d_col(row, 2).toUpper();
    // Type 1 takes its choices from [combos], under the key in column 3. For other types the
    // columns from 3 on follow directly: a row "h,f,xx,a,b" becomes "@XX,a,b".
    if (Util::getFormType(t) == 1) {
        t += QLatin1Char(',') + Util::getProfileString(QStringLiteral("combos"), Utild::d_col(row, 3), QString(), list);
    } else {
        const int n = Utild::dcolcnt(row, QLatin1Char(','));
        for (int i = 3; i < n; ++i)
            t += QLatin1Char(',') + Utild::d_col(row, i);
    }
    return (QLatin1Char('@') + t).left(1023);
}

void TFormCalc::LoadDefault(TExGrid* grid)
{
    const auto key = [](const char* k) { return iniValue(QStringLiteral("common"), QString::fromUtf8(k), PRM.SUMINI); };
    LoadDefault(grid, key("outcol"), key("format"), key("coltype"));
}

// Sets the form text and cell type in row 0 of each column. Format and coltype are read by
// position in outcol, not by grid column, so a name that is not found does not shift the later
// ones.
void TFormCalc::LoadDefault(TExGrid* grid, const QString& outcol, const QString& format, const QString& coltype)
{
    if (!grid)
        return;
    if (!grid->Form)
        grid->InitializeForm();
    // Without outcol the entries map to columns 1 onward: a ColCount of 6 gives 5 entries, for
    // columns 1 to 5.
    const int n = !outcol.isEmpty() ? Utild::dcolcnt(outcol, QLatin1Char(',')) : grid->ColCount() - 1;
    const QStringList heads = grid->Rows(0);
    for (int i = 0; i < n; ++i) {
        int col = i + 1;
        if (!outcol.isEmpty()) {
            col = Util::gridColNo(heads, Utild::d_col(outcol, i));
            // Skips names missing from the heading row, and column 0 as well.
            if (col <= 0)
                continue;
        }
        grid->Form->SetCells(col, 0, getFormData(Utild::d_col(format, i), FormList));
        const QString t = Utild::d_col(coltype, i);
        // The type is tried as a name in [celltypes], then used as a definition. With neither, the
        // column's old cell info is deleted so that a reload leaves no earlier type behind.
        const QString c = iniValue(QStringLiteral("celltypes"), t, PRM.INIFILE);
        if (!c.isEmpty())
            grid->CellInfoCreate(col, 0)->SetText(c);
        else if (!t.isEmpty())
            grid->CellInfoCreate(col, 0)->SetText(t);
        else
            grid->CellInfoDelete(col, 0);
    }
}
