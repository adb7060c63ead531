/*
 * Builds the input window and computes the sheets and items of a drawing page. SheetentryInit
 * loads the definition and data lists, declares items and grids as script variables and reads the
 * summaries; SetData then takes off the materials, fills the page's grids and evaluates its items,
 * while pageSheetCount counts pages from the filled grids. Items are evaluated on demand: a
 * formula naming another item comes back through ItemHost into setDataText. The lists evaluated
 * and evalChain keep this from repeating or looping, and messages gather in the calculator's
 * errtext, with messageFlag asking for them to be shown.
 */
#include "Sheetentrymain.h"

#include "Hiroidasi.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibCalc.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

// The form constructed last. The destructor clears it only when it still names the form being
// destroyed.
TSheetentryForm* TSheetentryForm::instance = nullptr;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMaterials = QStringLiteral("現図面材料");
// Font columns seeded per grid at most; the value comes from the definition file.
constexpr int kMaxFontCols = 1024;

// Integers and doubles are turned into text by the calculator's own conversion; for the other
// types the symbol's text is the answer, which for a grid is not its contents.
QString valueText(const TSymbol& v)
{
    if (v.type == symInteger || v.type == symDouble) {
        QString s, t;
        TGridCalc::getret(&v, s, t);
        return s;
    }
    return v.text;
}

QStringList iniKeys(const QString& section, const QStringList& list)
{
    return Utild::stringsGetIniSectionKey(section, list).split(kCrLf, Qt::SkipEmptyParts);
}

QString profile(const QString& section, const QString& key, const QStringList* list)
{
    return Util::getProfileString(section, key, QString(), list);
}

// The target is replaced only after a successful read, so a failure leaves its former lines in
// place.
bool readList(const QString& path, QStringList& into)
{
    QStringList lines;
    if (!ptext::readLines(path, lines, nullptr, ptext::Encoding::Cp932, true))
        return false;
    into = lines;
    return true;
}

// The page-specific item file's base: the drawing name before its last blank, then before
// its first "_" outside double quotes.
QString perPageBase(const QString& drawingName)
{
    // For a drawing "A_1 3" the blank cuts it to "A_1" and the underscore to "A". An underscore
    // between double quotes does not cut, and a name without a free one is used whole.
    QString n = drawingName;
    const qsizetype blank = n.lastIndexOf(u' ');
    if (blank >= 0)
        n = n.left(blank);
    bool quoted = false;
    for (qsizetype i = 0; i < n.size(); ++i) {
        if (n[i] == u'"')
            quoted = !quoted;
        else if (n[i] == u'_' && !quoted)
            return n.left(i);
    }
    return n;
}

void showException(const QString& text)
{
    psys::MessageBox(text, QCoreApplication::applicationName(), psys::MB_OK | psys::MB_ICONERROR);
}

} // namespace

// The engine reaches sheet items through the form.
struct TSheetentryForm::ItemHost : TCalcItemHost {
    TSheetentryForm* form;
    explicit ItemHost(TSheetentryForm* f) : form(f) {}
    // Asking for an item's text evaluates the item first, with its updates, so a formula never
    // reads a neighbour that is still to be computed. This is the way evaluation re-enters itself.
    QString itemText(const QString& name, bool) override { return valueText(form->setDataText(name, true)); }
    QString itemMember(const QString& name, const QString& member) override
    {
        TEXTBOX b;
        form->calcForm->getItemForm(b, name, form->definitions);
        // DATA reads the stored value for the current page without evaluating the item, unlike
        // itemText. A member not listed here answers an empty text.
        if (member == QLatin1String("DATA"))
            return form->calcForm->getItemData(nullptr, b, form->calcForm->Page);
        if (member == QLatin1String("LABEL"))
            return ItemBox::heading(b);
        if (member == QLatin1String("FORM"))
            return ItemBox::form(b);
        if (member == QLatin1String("FORMAT"))
            return ItemBox::format(b);
        if (member == QLatin1String("FONT"))
            return ItemBox::fontKey(b);
        return {};
    }
    void setItemData(const QString& name, const QString& value) override
    {
        TEXTBOX b;
        form->calcForm->getItemForm(b, name, form->definitions);
        // An empty label means the name has no definition; the value is then dropped.
        if (!b.ラベル.isEmpty())
            form->calcForm->setItemData(value, b.ラベル, ItemBox::storage(b), form->calcForm->Page);
    }
};

// The order matters: the grids and widgets come first, then bindWindowCommands, which connects to
// them, and then the calculation form, which is given Grid and the sheet lists.
TSheetentryForm::TSheetentryForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("表紙入力"));
    item = TEXTBOX();
    workGrid = new TExGrid(this);
    workGrid->SetSize(1, 1);
    workGrid->hide();

    Grid = new TExGrid(this);
    GridForm = new TExGrid(this);
    GridBuf = new TExGrid(this);
    GridBuf2 = new TExGrid(this);
    // Grid keeps pointers to both helpers: GridBuf as its buffer, GridForm as the formulas that
    // belong to its cells.
    Grid->GridBuf = GridBuf;
    Grid->Form = GridForm;
    Grid->SetSize(Grid->ColCount(), 2);
    // The window's own cell edits come with its commands.
    Grid->FOnUpdateCell = [](QObject*, int, int, QString&) {};
    for (TExGrid* g : {GridForm, GridBuf, GridBuf2})
        g->hide();
    GridBuf->InitializeForm();
    GridBuf2->InitializeForm();

    Panel1 = new QWidget(this);
    Panel2 = new QWidget(this);
    Edit = new QLineEdit(this);
    ComboBox = new QComboBox(this);
    ComboBox->setMaxVisibleItems(10);
    CheckBox = new QCheckBox(this);
    ButtonOk = new QPushButton(QStringLiteral("確定"), Panel1);
    ButtonCancel = new QPushButton(QStringLiteral("取消"), Panel1);
    ButtonNext = new QPushButton(QStringLiteral("次"), Panel1);
    ButtonPrev = new QPushButton(QStringLiteral("前"), Panel1);
    Button7 = new QPushButton(QStringLiteral("計算機"), Panel1);
    Label1 = new QLabel(QStringLiteral("ページ"), Panel2);
    EditPage = new QLineEdit(QStringLiteral("1"), Panel2);
    UpDown1 = new QSpinBox(Panel2);
    UpDown1->setRange(1, 9999);
    ButtonAdd = new QPushButton(QStringLiteral("材料追加"), Panel2);
    ButtonDel = new QPushButton(QStringLiteral("削除"), Panel2);
    Button8 = new QPushButton(QStringLiteral("式"), Panel2);
    PopupMenu1 = new QMenu(this);
    PopupMenu2 = new QMenu(this);
    auto* l1 = new QHBoxLayout(Panel1);
    l1->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonOk, ButtonCancel, ButtonPrev, ButtonNext, Button7})
        l1->addWidget(w);
    auto* l2 = new QHBoxLayout(Panel2);
    l2->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, EditPage, UpDown1, ButtonAdd, ButtonDel, Button8})
        l2->addWidget(w);
    l2->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(Edit);
    lay->addWidget(ComboBox);
    lay->addWidget(CheckBox);
    lay->addWidget(Grid, 1);
    lay->addWidget(Panel2);
    lay->addWidget(Panel1);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, ComboBox, CheckBox, Grid, Panel2})
        w->hide();
    resize(436, 101);
    bindWindowCommands();

    // The sheet editor that would hand over its calculation form comes with its own build;
    // until then the form keeps the calculation form itself.
    calcForm = new TFormCalc(this);
    calcForm->Grid = Grid;
    // The calculator is handed plain pointers to this view, the two sheet lists and, through
    // CalcItemHost, the host. The unique_ptr members own them, so the destructor has to detach
    // them.
    gridView = std::make_unique<TExGridCalc>(Grid);
    calcForm->Calc->grid = gridView.get();
    calcForm->Drawing = nullptr;
    ownSheets = std::make_unique<TGridList>();
    ownSummaries = std::make_unique<TGridList>();
    calcForm->Calc->sheets = ownSheets.get();
    calcForm->Calc->sheets2 = ownSummaries.get();
    host = std::make_unique<ItemHost>(this);
    CalcItemHost = host.get();

    // These four are further names for lists that belong to the calculation side, not copies. What
    // is loaded through them is at once what calcForm reads, and they end with their owners.
    definitions = calcForm->FormList;
    data = calcForm->DataList;
    sheets = calcForm->Calc->sheets;
    summaries = calcForm->Calc->sheets2;

    if (!Grid->FOnUpdateCell)
        psys::MessageBox(QString(), QStringLiteral("OnUpdateCell警告"), psys::MB_OK);
    summaryName = QStringLiteral("集計.csv");
    setWindowFlag(Qt::WindowStaysOnTopHint, SDEBUG == 0);
    instance = this;
}

TSheetentryForm::~TSheetentryForm()
{
    // The host pointer is global. A form constructed later may have put in its own host, which
    // must stay.
    if (CalcItemHost == host.get())
        CalcItemHost = nullptr;
    if (calcForm) {
        // The lists and the view are freed by their unique_ptr members after this body, so the
        // calculator lets go of them before it is destroyed.
        calcForm->Calc->sheets = nullptr;
        calcForm->Calc->sheets2 = nullptr;
        calcForm->Calc->grid = nullptr;
    }
    // Deleted here although the form is its parent: Qt would delete it as a child only after the
    // members, and so the sheets it worked on, are gone.
    delete calcForm;
    calcForm = nullptr;
    delete workGrid;
    workGrid = nullptr;
    if (instance == this)
        instance = nullptr;
}

// The line is indented by one tab per evaluation level, which makes nested evaluations readable in
// the log.
void TSheetentryForm::log(const QString& line) const { LOGADDLINE(DM_SHEET, QString(depth, u'\t') + line); }

// The variable holds a pointer to the sheet's calculation view, not its contents, so scripts see
// later changes; it is valid only while the sheet list keeps that sheet.
void TSheetentryForm::bindGrid(const QString& variable, int sheet)
{
    TSymbol g;
    g.type = symGrid;
    g.name = variable;
    g.object = sheets->CalcGrids(sheet);
    calcForm->Calc->setvar(variable, &g);
}

// Definitions are loaded first because the item variables and the list of grids are read from
// them; the sheets have to exist before saved data can go into them; the common script runs last,
// when variables and summaries are ready. Below 2, formType selects one summary file, otherwise
// the project folder's CSV files.
void TSheetentryForm::SheetentryInit(int formType)
{
    LOGADD(DM_SHEET, QStringLiteral("SheetentryInit"));
    TGridCalc* calc = calcForm->Calc;
    calcForm->Init();
    sheets->Clear();
    summaries->Clear();
    // A missing file gives an empty list, never the last settings folder's lines.
    definitions->clear();
    data->clear();
    if (!PRM.FORMINI.isEmpty() && QFileInfo(PRM.FORMINI).isFile())
        readList(PRM.FORMINI, *definitions);

    // A drawing may have an item file of its own beside the definition file. All its lines are
    // taken as lines of [items] and placed ahead of the common ones.
    const QString base = calcForm->Drawing ? perPageBase(calcForm->Drawing->ファイル) : QString();
    if (!base.isEmpty()) {
        const QString file =
            QFileInfo(PRM.FORMINI).absolutePath() + u'/' + base + QStringLiteral(".ini");
        QStringList lines;
        if (QFileInfo(file).isFile() && readList(file, lines)) {
            const QString items = QStringLiteral("items");
            QString body = Utild::stringsGetIniSection(items, *definitions);
            QString own = lines.join(kCrLf);
            // Without a line end between the two parts, the last own line and the first common
            // line would run together into one.
            if (!own.isEmpty() && !own.endsWith(kCrLf) && !body.isEmpty())
                own += kCrLf;
            Utild::stringsSetIniSection(items, own + body, *definitions);
        }
    }
    if (!PRM.DATAINI.isEmpty() && QFileInfo(PRM.DATAINI).isFile())
        readList(PRM.DATAINI, *data);

    for (const QString& key : iniKeys(QStringLiteral("items"), *definitions)) {
        TSymbol v;
        v.type = symItem;
        v.name = key;
        // The variable carries the item's definition line, not its value.
        v.text = profile(QStringLiteral("items"), key, definitions);
        calc->setvar(key, &v);
    }
    const int mat = sheets->Add(kMaterials);
    bindGrid(kMaterials, mat);
    // Both names lead to the same material sheet, so scripts may use either one.
    bindGrid(QStringLiteral("src"), mat);
    for (const QString& key : iniKeys(QStringLiteral("grids"), *definitions))
        bindGrid(key, sheets->Add(key));
    sheets->ReLoad(data);

    if (DRAW2* page = calcForm->Drawing) {
        calcForm->draw_loaddata(page, definitions, data);
        for (int i = 0; i < page->texts.count; ++i) {
            TEXTBOX& box = page->texts[i];
            if (box.種類 != elmInput || ItemBox::formType(box) != 3)
                continue;
            QString section = ItemBox::form(box), key = section;
            calcForm->getItemSection(section, key, ItemBox::storage(box), -1);
            const int k = sheets->Index(key);
            if (k < 0)
                continue;
            // The sheet is found by key, the saved grid by section. When no grid is saved under
            // the section, the data is looked up by key instead.
            if (gridGetSaveData(sheets->Grids(k), section, data) < 0)
                gridGetData(key, sheets->Grids(k), data);
        }
    }

    // Relative file names used from here on resolve against the project folder.
    if (!PRM.CONSTRUC.isEmpty())
        QDir::setCurrent(PRM.CONSTRUC);
    calc->scriptdir = PRM.APPAREA;

    QString name;
    if (PRM.apptype & 7) {
        PRM.basename = Utild::GetIniString(QStringLiteral("Filename"), QStringLiteral("Name"), QString(), PRM.PLANPICK);
        name = Utild::d_incbs(PRM.CONSTRUC) + PRM.basename + QStringLiteral("集計.smd");
    } else {
        name = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("estifilename"), QString(), PRM.CONSTINI);
    }
    QString complaints;
    if (formType < 2) {
        if (!name.isEmpty()) {
            QString file = Utild::d_fullpath(name, PRM.CONSTRUC);
            // If the noted path no longer exists, a file of the same name in the project folder is
            // tried. A file found in neither place is passed over without a message; only one that
            // fails to load is reported.
            if (!QFileInfo(file).isFile())
                file = Utild::d_incbs(PRM.CONSTRUC) + QFileInfo(name).fileName();
            QString err;
            if (QFileInfo(file).isFile() && summaries->LoadSmd(file, &err) < 0)
                complaints += file + QStringLiteral("：") + err + kCrLf;
        }
    } else {
        for (const QString& f : Utild::d_findfile(PRM.CONSTRUC, QStringLiteral("*.csv")).split(kCrLf, Qt::SkipEmptyParts)) {
            const QString path = Utild::d_incbs(PRM.CONSTRUC) + f;
            // The sheet is added before the file is read, so a file that cannot be read leaves an
            // empty sheet under its name and the loop goes on with the next.
            const int k = summaries->Add(QFileInfo(f).completeBaseName());
            TExGrid* g = summaries->Grids(k);
            QString err;
            if (!Dgridlib::gridLoadCsv(g, path, 0, 0, &err)) {
                complaints += path + QStringLiteral("：") + err + kCrLf;
                continue;
            }
            // The first column is cut at its first "(", so "Pipe(100)" becomes "Pipe" and matches
            // by its bare name.
            for (int r = 0; r < g->RowCount(); ++r) {
                const QString c = g->Cells(0, r);
                const qsizetype p = c.indexOf(u'(');
                if (p >= 0)
                    g->SetCells(0, r, c.left(p));
            }
        }
        if (LOGLEVEL > 0)
            summaries->SaveSmd(PRM.tempdir + QStringLiteral("csv.smd"));
    }
    if (summaries->count == 0) {
        const QString outcol = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("outcol"), QString(), PRM.SUMINI);
        TExGrid* g = summaries->Grids(summaries->Add(QString()));
        g->InitializeForm();
        const int n = Utild::dcolcnt(outcol, u',');
        g->SetSize(std::max(n, 1), 2);
        QStringList head;
        for (int i = 0; i < n; ++i)
            head << Utild::d_col(outcol, i);
        g->SetRows(0, head);
        g->ColInsert(0, 1);
    }

    // Earlier messages are set aside around the common script and put back in front. Text the
    // script leaves in errtext is kept only when it failed.
    const QString kept = calc->errtext + complaints;
    if (!complaints.isEmpty())
        messageFlag = 1;
    const bool wasGlobal = calc->globaldef;
    calc->globaldef = true;
    calc->runtext(profile(QStringLiteral("common"), QStringLiteral("outrow"), definitions), QStringLiteral("common"), false);
    calc->globaldef = wasGlobal;
    if (calc->errorflag) {
        calc->errtext = kept + QStringLiteral("common ") + kCrLf + calc->errtext;
        messageFlag = 1;
    } else {
        calc->errtext = kept;
    }
}

bool TSheetentryForm::evaluatedHas(const QString& name) const
{
    return evaluated.contains(name, Qt::CaseInsensitive);
}

// Evaluates one item and answers its value. The depth raised here is lowered by evaluate on each
// of its return paths; when it throws, the catch lowers it instead and cuts the chain back to the
// length it had on entry. The caller then gets the value as far as it had come.
TSymbol TSheetentryForm::setDataText(const QString& name, bool propagate)
{
    if (name.isEmpty())
        return TSymbol();
    ++depth;
    const int mark = int(evalChain.size());
    TSymbol value;
    try {
        evaluate(name, propagate, value);
        return value;
    } catch (const std::exception& e) {
        showException(QString::fromStdString(e.what()) + QStringLiteral(" setDataText ") + QString::number(depth));
        while (evalChain.size() > mark)
            evalChain.removeLast();
        --depth;
        return value;
    }
}

// Works in stages: read the stored value, stop if the item is done or already under way, compute
// by form type, mark it as done, then evaluate the items its update list names. value is filled in
// place, so an early return still hands over the stored value.
void TSheetentryForm::evaluate(const QString& name, bool propagate, TSymbol& value)
{
    TGridCalc* calc = calcForm->Calc;
    const int page = calcForm->Page;
    // A script may evaluate other items meanwhile: work on this item's own record.
    TEXTBOX it;
    calcForm->getItemForm(it, name, definitions);
    // Nested evaluations overwrite the member, which is why it is set again from the local record
    // at the end.
    item = it;
    calcForm->getItemData(&value, it, page);
    const auto hex = [](const TSymbol& v) { return QString::number(uint(v.type), 16); };

    if (evaluatedHas(name)) {
        log(QStringLiteral("%1 計算済み '%2' %3").arg(name, valueText(value), hex(value)));
        --depth;
        return;
    }
    qsizetype at = -1;
    for (qsizetype i = 0; i < evalChain.size() && at < 0; ++i)
        if (evalChain[i].compare(name, Qt::CaseInsensitive) == 0)
            at = i;
    if (at >= 0) {
        // An item whose formula names itself, with nothing else under way, simply reads its stored
        // value: no message. A longer loop is reported: with A reading B and B reading A, the
        // chain holds A and B when A is asked for again, and both are listed.
        if (evalChain.size() == 1) {
            --depth;
            return;
        }
        QString msg = QStringLiteral("参照が循環しています");
        for (qsizetype i = at; i < evalChain.size(); ++i)
            msg += QStringLiteral(" ") + kCrLf + evalChain[i];
        calc->errtext += msg + kCrLf;
        log(msg + kCrLf);
        messageFlag = 1;
        --depth;
        return;
    }
    log(QStringLiteral("%1 [%2]  %3").arg(name, ItemBox::form(it), ItemBox::update(it)));
    // A name without a definition is neither computed nor marked as done.
    if (it.ラベル.isEmpty()) {
        --depth;
        return;
    }
    const int mark = int(evalChain.size());
    // Entered before the formula runs, since the formula may ask for other items and these must
    // find this one in the chain.
    evalChain.append(name);

    switch (ItemBox::formType(it)) {
    case 0:
        if (!ItemBox::form(it).isEmpty()) {
            value = calc->run(0, 0, ItemBox::form(it));
            if (calc->errorflag)
                messageFlag = 1;
            calcForm->setItemData(valueText(value), it.ラベル, ItemBox::storage(it), page);
        }
        break;
    // A choice is given a default only while it is empty. The format is the position in the item's
    // [combos] list, counted from 0: with "a,b,c" and format 1 the item starts as "b".
    case 1:
        if (valueText(value).isEmpty()) {
            const QString list = profile(QStringLiteral("combos"), ItemBox::form(it), definitions);
            const int n = calcClampInt(Utild::dval(ItemBox::format(it)).toDouble());
            calcForm->setItemData(Utild::d_col(list, n), it.ラベル, ItemBox::storage(it), page);
            calcForm->getItemData(&value, it, page);
        }
        break;
    // The form text is the value of a ticked box. Format 1 ticks a box that has no value yet;
    // otherwise the stored value stands.
    case 2:
        if (valueText(value).isEmpty() && Utild::dval(ItemBox::format(it)).toDouble() == 1)
            calcForm->setItemData(ItemBox::form(it), it.ラベル, ItemBox::storage(it), page);
        calcForm->getItemData(&value, it, page);
        break;
    // A grid's value is its calculation view, after the sheet has been recalculated. When no sheet
    // has the name, the value is still typed as a grid but no object is set here.
    case 3: {
        const int k = sheets->Index(ItemBox::form(it));
        if (k >= 0) {
            calcGrid(sheets->Grids(k), QStringLiteral("setDataText"));
            value.object = sheets->CalcGrids(k);
        }
        value.type = symGrid;
        break;
    }
    default: break;
    }
    log(QStringLiteral("%1 '%2' %3").arg(name, valueText(value), hex(value)));

    // Marked before the updates below start, so two items that update each other end after one
    // round. The insertion place keeps the list sorted without regard to case.
    if (!evaluatedHas(name)) {
        const auto pos = std::lower_bound(evaluated.begin(), evaluated.end(), name, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        evaluated.insert(pos, name);
    }
    while (evalChain.size() > mark)
        evalChain.removeLast();

    if (propagate) {
        for (const QString& token : ItemBox::update(it).split(u' ', Qt::SkipEmptyParts)) {
            // A name with "#" also goes into the [common] section of the project settings:
            // "#title" writes the value under title.
            if (token.startsWith(u'#') && !PRM.CONSTINI.isEmpty())
                Utild::WriteIniString(QStringLiteral("common"), token.mid(1), valueText(value), PRM.CONSTINI);
            if (evalChain.contains(token, Qt::CaseInsensitive)) {
                log(QStringLiteral("更新中 %1").arg(token));
            } else if (evaluatedHas(token)) {
                log(QStringLiteral("更新済み %1").arg(token));
            } else {
                log(QStringLiteral("更新 %1").arg(token));
                // The update starts with an empty chain, so items still under way further up are
                // not mistaken for a loop; the chain is put back afterwards.
                QStringList aside;
                aside.swap(evalChain);
                setDataText(token, propagate);
                evalChain.swap(aside);
            }
        }
    }
    item = it;
    --depth;
}

// Starts an evaluation from outside: chain and depth are reset, and PAGE, counted from 1, and
// DRAWNAME are set before formulas can read them. The list of evaluated items is left alone,
// because the callers clear it once per page and items already done must not run again.
TSymbol TSheetentryForm::setPageVars(DRAW2* page, const QString& name, bool propagate)
{
    evalChain.clear();
    depth = 0;
    calcForm->Drawing = page;
    calcForm->Calc->setvard(QStringLiteral("PAGE"), double(pageIndex + 1));
    calcForm->Calc->setvars(QStringLiteral("DRAWNAME"), page ? page->ファイル : QString());
    return setDataText(name, propagate);
}

// A grid from the sheet list is calculated through the view the list holds; any other grid gets a
// temporary view that lasts for this call. The messages are handled as for the common script: kept
// in front, with new ones added only after an error.
void TSheetentryForm::calcGrid(TExGrid* grid, const QString& caller)
{
    if (!grid)
        return;
    TGridCalc* calc = calcForm->Calc;
    depth = 0;
    const QString kept = calc->errtext;
    calc->errtext.clear();
    calc->errorflag = false;
    const int k = sheets->GridIndex(grid);
    std::unique_ptr<TExGridCalc> own;
    TCalcGrid* view = k >= 0 ? sheets->CalcGrids(k) : nullptr;
    if (!view) {
        own = std::make_unique<TExGridCalc>(grid);
        view = own.get();
    }
    SheetCalc::calc(calc, view);
    if (calc->errorflag) {
        calc->errtext = kept + caller + QStringLiteral(" GRID ") + grid->Title + kCrLf + calc->errtext;
        messageFlag = 1;
    } else {
        calc->errtext = kept;
    }
}

// Fills one sheet by the mode of its [grids] line, calculates it, trims it and saves it under
// section. It answers the number of pages, or 0 when the section, the columns or the rows per page
// are missing, or when no data row remains.
int TSheetentryForm::setDataGrid(const QString& itemName, const QString& section, const QString& name)
{
    TGridCalc* calc = calcForm->Calc;
    QString kept = calc->errtext;
    if (section.isEmpty())
        return 0;
    if (sheets->Index(name) < 0) {
        sheets->Add(name);
        // The note about a newly made sheet joins the messages but does not by itself cause them
        // to be shown.
        kept += QStringLiteral("GRID") + name + QStringLiteral("を作成しました") + kCrLf;
    }
    TExGrid* grid = sheets->Grids(sheets->Index(name));
    grid->Title = name;

    const int cols = std::min(calcClampInt(Utild::dval(profile(name, QStringLiteral("cols"), definitions)).toDouble()),
                              kMaxFontCols);
    const QString fonts = profile(name, QStringLiteral("font"), definitions);
    for (int i = 0; i < cols; ++i) {
        const QString key = QStringLiteral("font") + QString::number(i);
        // Only fonts not yet in the saved data are filled in, so a font set earlier survives. With
        // font "x,y", font1 gets the [fonts] entry of y.
        if (!profile(section, key, data).isEmpty())
            continue;
        Util::writeProfileString(section, key, profile(QStringLiteral("fonts"), Utild::d_col(fonts, i), definitions), data);
    }
    // One more than the data rows of a page, so the test for less than 2 below rejects a missing
    // or zero count before it can become a divisor.
    const int perPage = calcClampInt(Utild::dval(profile(name, QStringLiteral("rows"), definitions)).toDouble() + 1);
    const QString outcol = profile(name, QStringLiteral("outcol"), definitions);
    const QString format = profile(name, QStringLiteral("format"), definitions);
    const QString coltype = profile(name, QStringLiteral("coltype"), definitions);
    const int n = Utild::dcolcnt(outcol, u',');
    if (n == 0 || perPage < 2)
        return 0;

    // Empties a grid down to its header, with the titles from column 1 on and column 0 blank. Mode
    // 2 uses it again for every summary.
    const auto header = [&](TExGrid* g) {
        g->Clear();
        g->SetSize(n, 1);
        QStringList head;
        for (int i = 0; i < n; ++i)
            head << Utild::d_col(outcol, i);
        g->SetRows(0, head);
        g->ColInsert(0, 1);
    };
    header(grid);
    calcForm->LoadDefault(grid, outcol, format, coltype);

    const QString outrow = profile(name, QStringLiteral("outrow"), definitions);
    const int mode = calcClampInt(Utild::dval(Utild::d_col(profile(QStringLiteral("grids"), name, definitions), 0)).toDouble());
    calc->errtext.clear();
    calc->errorflag = false;
    switch (mode) {
    case 1: {
        const int k = sheets->Index(kMaterials);
        if (k >= 0) {
            // The rows are picked from a working copy, so the material sheet that other grids also
            // read stays as it was.
            workGrid->CopyAll(sheets->Grids(k));
            calcForm->gridFindCopy(grid, workGrid, FORMCOPYOP(1, 1, PRM.FORMINI, PRM.FORMINI, name, QString(), kMaterials),
                                   definitions, calc);
        }
        break;
    }
    case 2: {
        TExGrid collect;
        for (int k = 0; k < summaries->count; ++k) {
            // Each summary is collected separately and then added below the rows gathered so far;
            // one that gives no data rows is skipped.
            header(&collect);
            workGrid->CopyAll(summaries->Grids(k));
            summaryName = summaries->GetName(k);
            const FORMCOPYOP op(summaries->count, k + 1, PRM.FORMINI, PRM.FORMINI, name, QString(), summaryName);
            if (!calcForm->gridFindCopy(&collect, workGrid, op, definitions, calc) || collect.RowCount() < 2)
                continue;
            // Only the rows under the collected header are added. A grid with just its header and
            // a collection of 4 rows gives last 1 and add 3, so 4 rows in all; a further
            // collection of 3 rows is added from row 4 on.
            const int last = grid->RowCount();
            const int add = collect.RowCount() - 1;
            grid->SetSize(std::max(grid->ColCount(), collect.ColCount()), last + add);
            grid->Copy(0, last, &collect, 0, 1, collect.ColCount() - 1, collect.RowCount() - 1);
        }
        break;
    }
    case 3: {
        const QString file = Utild::d_incbs(PRM.CONSTRUC) + QStringLiteral("桝表出力.smd");
        QString err;
        // A missing file leaves the sheet with what LoadDefault set up and is no error; a file
        // that is there but cannot be read is one.
        if (!QFileInfo(file).isFile())
            break;
        if (!gridLoadEx(workGrid, file, &err)) {
            // Nothing of a file that cannot be read reaches the sheet.
            calc->erradd(file + QStringLiteral("：") + err);
            calc->errorflag = true;
            break;
        }
        workGrid->RowDelete(0, 1);
        calcForm->gridFindCopy(grid, workGrid,
                               FORMCOPYOP(1, 1, PRM.FORMINI, PRM.FORMINI, name, outcol, QStringLiteral("桝表出力")),
                               definitions, calc);
        break;
    }
    default: {
        calc->runtext(QStringLiteral("Src=") + kMaterials, QStringLiteral("初期化"), true);
        // The outcome of the first script is kept because the copy reports through the same flag
        // and text; a failure would otherwise be lost when the copy succeeds.
        const bool failed = calc->errorflag;
        const QString msgs = calc->errtext;
        gridFormCopy(workGrid, grid, calc, outrow, name, true);
        if (failed) {
            calc->errorflag = true;
            calc->errtext = msgs + calc->errtext;
        }
        break;
    }
    }
    if (calc->errorflag) {
        calc->errtext = kept + section + u' ' + itemName + kCrLf + calc->errtext;
        messageFlag = 1;
    } else {
        calc->errtext = kept;
    }
    // Calculated before the trimming below, which judges rows by their results.
    calcGrid(grid, QStringLiteral("setDataGrid"));

    // Trailing rows are dropped from the bottom up until one has a text or a formula. A row whose
    // formula shows nothing is therefore kept, and the header in row 0 is never reached.
    for (int r = grid->RowCount() - 1; r >= 1; --r) {
        const bool formulaEmpty = !grid->Form || r >= grid->Form->RowCount() || Utild::stringsisempty(grid->Form->Rows(r));
        if (!Utild::stringsisempty(grid->Rows(r)) || !formulaEmpty)
            break;
        grid->RowDelete(r, 1);
    }
    Util::writeProfileString(section, QStringLiteral("info"),
                             QStringLiteral("%1,%2,1").arg(grid->RowCount()).arg(calcForm->Page), data);
    gridWriteSaveData(grid, section, data);
    const int rows = grid->RowCount();
    // Rounds up to whole pages without counting the header. With 20 rows per page, perPage is 21:
    // 41 rows give 39 / 20 + 1 = 2 pages, and 42 rows give 40 / 20 + 1 = 3.
    return rows <= 1 ? 0 : (rows - 2) / (perPage - 1) + 1;
}

// The take-off comes first because the grids draw on the material sheet, then the grids, then the
// single items, whose formulas may read the finished grids.
void TSheetentryForm::SetData(DRAW2* page)
{
    TGridCalc* calc = calcForm->Calc;
    messageFlag = 0;
    try {
        const int k = sheets->Index(kMaterials);
        if (k >= 0) {
            Hiroidasi::hiroidasiMain(calc, sheets->Grids(k), page, QString(), 1);
            if (LOGLEVEL & 0x10)
                Dgridlib::gridSaveCsv(sheets->Grids(k), PRM.tempdir + QStringLiteral("sumdata.tmp"), 0, 0);
        }
        LOGADD(DM_SHEET, QStringLiteral("SetData"));
        evaluated.clear();
        if (page) {
            calcForm->Drawing = page;
            for (int i = 0; i < page->texts.count && !QCoreApplication::closingDown(); ++i) {
                TEXTBOX& box = page->texts[i];
                if (box.種類 != elmInput || ItemBox::formType(box) != 3)
                    continue;
                QString section = ItemBox::form(box), key = section;
                calcForm->getItemSection(section, key, ItemBox::storage(box), -1);
                setDataGrid(box.ラベル, section, key);
            }
            // Update lists are not followed in this pass: each input item of the page gets its own
            // turn, and no "#" name is written to the project settings.
            for (int i = 0; i < page->texts.count; ++i) {
                if (page->texts[i].種類 != elmInput)
                    continue;
                depth = 0;
                setPageVars(page, page->texts[i].ラベル, false);
            }
        }
        const QString msgFile = Vorndef::d_gettemppath() + QStringLiteral("formmsg.txt");
        // Removed on every run, so a file found afterwards holds the messages of the last run and
        // not of an older one.
        QFile::remove(msgFile);
        if (calc->errorflag || messageFlag) {
            // The box works on a copy; what is written to the file is the message text itself.
            QString text = calc->errtext;
            Utild::sheetentryBox(this, QStringLiteral("スクリプト"), text, -1, -1, 500, 300);
            QStringList lines = calc->errtext.split(kCrLf);
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            ptext::writeLines(msgFile, lines, nullptr);
        }
        LOGADD(DM_SHEET, QStringLiteral("EndSetData"));
    } catch (const std::exception& e) {
        showException(QString::fromStdString(e.what()) + QStringLiteral(" setDataText ") + QString::number(depth));
    }
}

// Answers the largest page count among the page's grids, then evaluates all its input items. It
// reads the sheets as they are, so they must have been filled before.
int TSheetentryForm::pageSheetCount(DRAW2* page)
{
    LOGADD(DM_SHEET, QStringLiteral("SetData"));
    evaluated.clear();
    calcForm->Drawing = page;
    int count = 0;
    if (!page)
        return 0;
    for (int i = 0; i < page->texts.count; ++i) {
        TEXTBOX& box = page->texts[i];
        if (box.種類 != elmInput || ItemBox::formType(box) != 3)
            continue;
        QString section = ItemBox::form(box), key = section;
        calcForm->getItemSection(section, key, ItemBox::storage(box), -1);
        const int k = sheets->Index(key);
        if (k < 0)
            continue;
        const QString rows = profile(key, QStringLiteral("rows"), definitions);
        const int n = sheets->Grids(k)->RowCount();
        int pages = 0;
        if (n >= 2) {
            // end is the first row after the pages counted so far, starting below the header. With
            // rows "20,30" and 60 rows it goes 21, 51 and, repeating the 30, 81: three pages. The
            // wide type holds the sum even when a page count is close to the int limit.
            long long end = 1;
            int previous = 1;
            do {
                int c = calcClampInt(Utild::dcolval(rows, pages, u',').toDouble());
                // A page holds at least one row, so the count always ends.
                if (c < 1)
                    c = previous;
                end += c;
                ++pages;
                previous = c;
            } while (end < n);
        }
        count = std::max(count, pages);
    }
    for (int i = 0; i < page->texts.count; ++i) {
        if (page->texts[i].種類 != elmInput)
            continue;
        depth = 0;
        // Here the update lists are followed, so this pass also writes the "#" names to the
        // project settings.
        setPageVars(page, page->texts[i].ラベル, true);
    }
    LOGADD(DM_SHEET, QStringLiteral("EndSetData"));
    return count;
}
