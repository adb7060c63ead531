/*
 * Makes a set of selected texts again with new attributes. PrepareAttributeDialog reads every text
 * into attrs_ and fills the dialog, tagging each control whose values differ between the texts
 * with kNo. After the dialog closes, ChangeTextAttributes asks marked() about the same controls: a
 * tagged one leaves each text its own value, an untagged one is applied to all. Each text is then
 * added anew from the document's current attributes, and the old ones are deleted together at the
 * end. Both methods overwrite those current attributes while they work, so they run between
 * PushAttr and PopAttr.
 */
#include "clsCmdEditStrAttr.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmSettingString.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlNumber.h"
#include "core/TextSettingsRecord.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
// This tag is the link between filling the dialog and applying it. Both sides must use the same
// control for an attribute, or a value that differs between texts would be written over all of
// them.
const QString kNo = QStringLiteral("無");
// Values are compared as these strings, so two texts agree when they match to three decimals:
// 2.5001 and 2.5004 both give "2.500".
QString f3(double v) { return QString::number(v, 'f', 3); }
bool marked(const QWidget* w) { return frmSettingString::Tag(w) == kNo; }

// 属性変更時前回値記憶 of the text defaults.
bool rememberLast() { return mdlCommandDefaults::TextDefaults().KeepLastValues != 0; }
}  // namespace

clsCmdEditStrAttr::clsCmdEditStrAttr()
    : clsCmdSetPick(247, QStringLiteral("文字属性変更"),
                    {QStringLiteral("属性変更文字列または属性変更領域1点目を指定してください"),
                     QStringLiteral("属性変更領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する文字列を指定してください(右ｸﾘｯｸ:確定)")},
                    Texts, false, true)
{
}

void clsCmdEditStrAttr::BeforeConfirmedAction() { keyInput(false); }

// The combo list notice only raises the global flag and is not passed on to the base class.
// EndCommand lowers the flag again when the command really ends.
void clsCmdEditStrAttr::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                 double& dX, double& dY)
{
    if (nEvtID == EvtText && cString == QStringLiteral("コンボリスト区別")) {
        mdlGlobal::DimensionEditFlag() = true;
        return;
    }
    clsCmdSetPick::Dispatch(f, nEvtID, cString, dValue, nButton, dX, dY);
}

void clsCmdEditStrAttr::EndCommand(bool bEnd)
{
    // A restart (bEnd false) keeps attrs_ and the flag. Stale entries do no harm, because
    // PrepareAttributeDialog assigns the list afresh each time.
    if (bEnd) {
        attrs_.clear();
        mdlGlobal::DimensionEditFlag() = false;
    }
    clsCmdSetPick::EndCommand(bEnd);
}

// Fills the dialog from the texts in list, one attrs_ entry per text in the same order. Each text
// is loaded into the document's current attributes and read back from there, which is why the
// current ones are pushed first and popped after the loop.
void clsCmdEditStrAttr::PrepareAttributeDialog(frmSettingString* dlg, const std::vector<int>& list)
{
    PwDocument* d = doc();
    attrs_.assign(list.size(), TextAttr{});
    d->PushAttr();
    bool leader = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const int no = list[i];
        mdlZsh::ApplyElementAttr(d, no);
        TextAttr& a = attrs_[i];
        a.font = d->TextFont();
        a.height = f3(d->TextHeight2());
        // The ratio is taken from the height as rounded to text, so it belongs to the height the
        // user sees. Width 2 and height 4 give "0.5"; a height of 0.0004 becomes "0.000" and gives
        // "0" instead of a division by zero.
        const double h = a.height.toDouble();
        a.ratio = h != 0 ? QString::number(d->TextWidth2() / h, 'g', 12) : QStringLiteral("0");
        a.angle = f3(d->TextAngle());
        a.pitch = f3(d->TextPitch2());
        a.linePitch = f3(d->TextLinePitch2());
        a.frameSize = f3(d->TextFrameSize2());
        a.arrowSize = f3(d->TextArrowSize2());
        a.frameType = short(d->TextFrameType());
        a.frameColor = short(d->TextFrameColor());
        a.arrowColor = short(d->TextArrowColor());
        a.textColor = short(d->TextColor());
        // The sign is dropped for the list and put back from each text when the change is applied.
        // So -3 is shown as 3, and anything beyond 9 in size, such as 12, is shown as 0.
        a.arrowType = short(std::abs(d->TextArrowType()) > 9 ? 0 : std::abs(d->TextArrowType()));
        a.italic = d->TextItalic() ? 1 : 0;
        a.underline = d->TextUnderLine() ? 1 : 0;
        a.frameFixed = d->TextFrameFixed() ? 1 : 0;
        a.dir = short(d->TextDir());
        a.position = short(d->TextPosition());
        // Texts with direction 1 have their position converted, so that texts of both directions
        // can be compared and shown on the same nine buttons. ChangeTextAttributes converts back
        // with code 1.
        if (a.dir == 1)
            a.position = mdlZsh2::ConvertTextPositionCode(0, a.position);
        int c = 0, t = 0, w = 0, layer = 0;
        double p = 0;
        const PwElement e = d->ElementByNo(no);
        e.GetAttr(c, t, w, p, layer);
        bool active = false, visible = false, select = false;
        // The layer is kept by name because the combo box is matched by name.
        d->GetLayerNoInfo(layer, a.layer, active, visible, select);
        a.arrowWidth = QString::number(d->TextArrowLnWidth());
        a.frameWidth = QString::number(d->TextFrameLnWidth());
        a.arrowLnType = short(d->TextArrowLnType());
        a.frameLnType = short(d->TextFrameLnType());
        int n = 0;
        Vd xs, ys;
        QString s;
        // Called with room for 0 points, only the count n is of use here. One text with more than
        // one point is enough to enable the arrow group for the whole set.
        e.GetTextPoints(n, 0, xs, ys, s);
        if (n > 1)
            leader = true;
    }
    d->PopAttr();
    dlg->fraArrow->setEnabled(leader);
    // The code below takes the first and last entries, so it must not run on an empty list.
    if (attrs_.empty())
        return;

    // Shared when every text agrees with the first (and so every pair agrees).
    auto shared = [this](auto member) {
        for (const TextAttr& a : attrs_)
            if (a.*member != attrs_.front().*member)
                return false;
        return true;
    };
    // Any entry would do here: the values of last are shown only after shared() has found all
    // texts equal.
    const TextAttr& last = attrs_.back();
    // An empty box alone could not say whether texts differ, so the tag is set in both cases.
    // Clearing it when the values agree also removes a tag from earlier filling.
    auto text = [&](QLineEdit* box, QString TextAttr::*member, const QString& shown) {
        if (shared(member)) {
            box->setText(shown);
            frmSettingString::SetTag(box, QString());
        } else {
            box->clear();
            frmSettingString::SetTag(box, kNo);
        }
    };
    auto check = [&](QCheckBox* box, short TextAttr::*member) {
        if (shared(member)) {
            box->setChecked(last.*member == 1);
            frmSettingString::SetTag(box, QString());
        } else {
            // The third state shows that the texts differ; the tag, not this state, is what the
            // apply step tests.
            box->setCheckState(Qt::PartiallyChecked);
            frmSettingString::SetTag(box, kNo);
        }
    };
    auto colour = [&](QPushButton* b, short TextAttr::*member, short& value) {
        if (shared(member)) {
            value = last.*member;
            // The colour number becomes a six-digit style value: the mask keeps 24 bits and the
            // padding keeps leading zeros, so 255 gives #0000ff.
            const int64_t rgb = doc()->PaletteColor(value);
            b->setStyleSheet(QStringLiteral("background-color: #%1;").arg(qulonglong(rgb & 0xFFFFFF), 6, 16, QLatin1Char('0')));
            b->setText(QString());
            frmSettingString::SetTag(b, QString());
        } else {
            // With -1 the colour stays unapplied even if the tag is gone, since
            // ChangeTextAttributes also demands a number of 0 or more.
            value = -1;
            b->setStyleSheet(QString());
            b->setText(frmSettingString::kNoChangeCaption);
            frmSettingString::SetTag(b, kNo);
        }
    };
    auto combo = [&](QComboBox* c, short TextAttr::*member, int offset, bool image) {
        if (shared(member)) {
            // The offset skips the leading entries that stand for no real type. Arrow type 3 with
            // offset 2 selects entry 5; an index outside the list selects nothing instead of a
            // wrong entry.
            const int i = last.*member + offset;
            c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
            frmSettingString::SetTag(c, QString());
        } else {
            // Picture lists show their first entry, the blank one, when texts differ; plain lists
            // show no entry at all.
            c->setCurrentIndex(image ? 0 : -1);
            frmSettingString::SetTag(c, kNo);
        }
    };
    if (shared(&TextAttr::font)) {
        mdlZsh2::SelectComboItem(dlg->cmbString, last.font);
        frmSettingString::SetTag(dlg->cmbString, QString());
    } else {
        dlg->cmbString->setCurrentIndex(-1);
        frmSettingString::SetTag(dlg->cmbString, kNo);
    }
    if (shared(&TextAttr::layer)) {
        mdlZsh2::SelectComboItem(dlg->cmbLayer, last.layer);
        frmSettingString::SetTag(dlg->cmbLayer, QString());
    } else {
        dlg->cmbLayer->setCurrentIndex(-1);
        // Clearing the index is not relied on to empty the edit text. The apply step reads
        // currentText, so a left-over name could be taken for a choice.
        dlg->cmbLayer->setEditText(QString());
        frmSettingString::SetTag(dlg->cmbLayer, kNo);
    }
    combo(dlg->cmbStrFrame, &TextAttr::frameType, 0, false);
    // Arrow entries follow the plain list's 空白 and 引き出し線無し; line types its 無し.
    combo(dlg->cmbStrArw, &TextAttr::arrowType, 2, true);
    combo(dlg->cmbStrArwType, &TextAttr::arrowLnType, 1, true);
    combo(dlg->cmbStrFrameType, &TextAttr::frameLnType, 1, true);
    text(dlg->imtString(0), &TextAttr::height, last.height);
    // Texts are compared by the ratio with up to 12 significant digits, but the box shows only
    // three decimals. Ratios of 0.5001 and 0.5002 therefore count as different although both would
    // read 0.500.
    text(dlg->imtString(1), &TextAttr::ratio,
         f3(mdlNumber::RoundDecimal(last.ratio.toDouble(), 3, 5)));
    text(dlg->imtString(2), &TextAttr::angle, last.angle);
    text(dlg->imtString(3), &TextAttr::frameSize, last.frameSize);
    text(dlg->imtString(4), &TextAttr::arrowSize, last.arrowSize);
    text(dlg->imtString(5), &TextAttr::pitch, last.pitch);
    text(dlg->imtString(6), &TextAttr::linePitch, last.linePitch);
    text(dlg->imtString(7), &TextAttr::frameWidth, last.frameWidth);
    text(dlg->imtString(8), &TextAttr::arrowWidth, last.arrowWidth);
    check(dlg->ckString(0), &TextAttr::italic);
    check(dlg->ckString(1), &TextAttr::underline);
    check(dlg->ckString(2), &TextAttr::dir);
    check(dlg->ckString(3), &TextAttr::frameFixed);
    if (shared(&TextAttr::position)) {
        // A position outside 0 to 8 has no button, so the buttons are then left as they are.
        if (last.position >= 0 && last.position < 9)
            dlg->optString(last.position)->setChecked(true);
        frmSettingString::SetTag(dlg->optString(0), QString());
    } else {
        // Qt does not let the checked button of an exclusive group be unchecked directly, so
        // exclusiveness is lifted for each button while it is cleared. The tag for the whole group
        // sits on button 0.
        for (int i = 0; i < 9; ++i) {
            dlg->optString(i)->setAutoExclusive(false);
            dlg->optString(i)->setChecked(false);
            dlg->optString(i)->setAutoExclusive(true);
        }
        frmSettingString::SetTag(dlg->optString(0), kNo);
    }
    colour(dlg->btnStringColor, &TextAttr::textColor, dlg->gnStringColor);
    colour(dlg->btnFrmCol, &TextAttr::frameColor, dlg->gnFrameColor);
    colour(dlg->btnArrCol, &TextAttr::arrowColor, dlg->gnArrowColor);
}

// Returns false when there is no document or selection, when something throws, or when a text
// could not be replaced. A cancelled dialog counts as done and returns true with nothing changed.
bool clsCmdEditStrAttr::ChangeTextAttributes()
{
    PwDocument* d = doc();
    if (!d)
        return false;
    const std::vector<int> list = d->SelectedElements().numbers();
    if (list.empty())
        return false;
    ::Plotweaver* pw = control();
    frmSettingString dlg(pw ? pw->window() : nullptr);
    dlg.btnStringColor->show();
    dlg.lblColor->show();
    dlg.gbAttrChg = true;
    bool result = false;
    try {
        PrepareAttributeDialog(&dlg, list);
        // Remembered data is read after the shared values are filled in and before the dialog
        // opens. It is written back only when the dialog was not cancelled.
        if (rememberLast())
            dlg.ReadAttrChgRWDlgPosiAnData();
        dlg.gbCancel = false;
        psys::runModal(&dlg);
        if (dlg.gbCancel)
            return true;
        if (rememberLast())
            dlg.WriteAttrChgRWDlgPosiAnData();
    } catch (...) {
        return false;
    }

    // Height and ratio are looked at together because the width depends on both.
    const bool setHeight = !marked(dlg.imtString(0)), setRatio = !marked(dlg.imtString(1));
    const double ratio = dlg.imtString(1)->text().toDouble();
    d->PushAttr();
    result = true;
    std::vector<int> replaced;
    try {
        for (int t : list) {
            // Loads the text's own attributes first, so every setter skipped below leaves that
            // text's value in force. Without this, a text would inherit values from the one
            // handled before it.
            mdlZsh::ApplyElementAttr(d, t);
            // The own size, direction and arrow type must be saved before the setters below
            // overwrite them.
            const double w0 = d->TextWidth2(), h0 = d->TextHeight2();
            const int ownDir = d->TextDir();
            const int ownArrow = d->TextArrowType();
            if (!marked(dlg.imtString(2)))
                d->TextAngle(dlg.gdStringAng);
            if (!marked(dlg.ckString(2)))
                d->TextDir(dlg.gndir);
            // Compared with the text's own direction, since a position code has to be converted
            // only when the direction really changes.
            const bool dirChanged = d->TextDir() != ownDir;
            if (!marked(dlg.cmbString))
                d->TextFont(dlg.gcFont);
            if (!marked(dlg.btnStringColor) && dlg.gnStringColor >= 0)
                d->TextColor(dlg.gnStringColor);
            if (!marked(dlg.ckString(3)))
                d->TextFrameFixed(dlg.gnFrameFix == 1);
            if (!marked(dlg.imtString(3)))
                d->TextFrameSize2(dlg.gdFrameSize);
            if (!marked(dlg.cmbStrFrame))
                d->TextFrameType(dlg.gnFrameType);
            if (!marked(dlg.btnFrmCol) && dlg.gnFrameColor >= 0)
                d->TextFrameColor(dlg.gnFrameColor);
            if (setHeight)
                d->TextHeight2(dlg.gdStringHeight);
            // The width follows the height unless a ratio is given. A text 2 wide and 4 high set
            // to height 6 becomes 3 wide, keeping its ratio of 0.5; with height 6 and ratio 0.8 it
            // becomes 4.8. A ratio alone is applied to the text's own height, and an own height of
            // 0 keeps the old width.
            if (setHeight && setRatio)
                d->TextWidth2(dlg.gdStringHeight * ratio);
            else if (setHeight)
                d->TextWidth2(h0 != 0 ? w0 / h0 * dlg.gdStringHeight : w0);
            else if (setRatio)
                d->TextWidth2(d->TextHeight2() * ratio);
            if (!marked(dlg.ckString(0)))
                d->TextItalic(dlg.gnItalic == 1);
            // The direction must already be set here. A chosen position is converted when the text
            // now has direction 1; an unchosen one is converted from the text's own code only if
            // its direction changed.
            if (!marked(dlg.optString(0)))
                d->TextPosition(d->TextDir() == 1 ? mdlZsh2::ConvertTextPositionCode(1, dlg.gnPosition) : dlg.gnPosition);
            else if (dirChanged)
                d->TextPosition(mdlZsh2::ConvertTextPositionCode(d->TextDir() == 1 ? 1 : 0, short(d->TextPosition())));
            if (!marked(dlg.ckString(1)))
                d->TextUnderLine(dlg.gnUnderLine == 1);
            if (!marked(dlg.imtString(5)))
                d->TextPitch2(dlg.gdStringDist);
            if (!marked(dlg.imtString(6)))
                d->TextLinePitch2(dlg.gdLineDist);
            // The value 10 and negative values leave the arrow type alone. The sign comes from the
            // text itself: choosing 5 gives -5 where the old type was negative.
            if (!marked(dlg.cmbStrArw) && dlg.gnArrowType != 10 && dlg.gnArrowType >= 0)
                d->TextArrowType(dlg.gnArrowType * (ownArrow < 0 ? -1 : 1));
            if (!marked(dlg.imtString(4)))
                d->TextArrowSize2(dlg.gnArrowSize);
            if (!marked(dlg.btnArrCol) && dlg.gnArrowColor >= 0)
                d->TextArrowColor(dlg.gnArrowColor);
            const QString layerName = dlg.cmbLayer->currentText();
            if (!marked(dlg.cmbLayer) && !layerName.isEmpty()) {
                // Looks for the chosen name among layer numbers 0 to 255 and makes the first match
                // active, keeping its visible and select flags. A name that matches no layer
                // changes nothing.
                for (int n = 0; n <= 255; ++n) {
                    QString name;
                    bool active = false, visible = false, select = false;
                    if (d->GetLayerNoInfo(n, name, active, visible, select) && name == layerName) {
                        d->SetLayerNoInfo(n, name, true, visible, select);
                        break;
                    }
                }
            }
            if (!marked(dlg.imtString(8)))
                d->TextArrowLnWidth(dlg.gnArrowWidth);
            if (!marked(dlg.imtString(7)))
                d->TextFrameLnWidth(dlg.gnFrameWidth);
            if (!marked(dlg.cmbStrArwType) && dlg.gnArrowLnType >= 0)
                d->TextArrowLnType(dlg.gnArrowLnType);
            if (!marked(dlg.cmbStrFrameType) && dlg.gnFrameLnType >= 0)
                d->TextFrameLnType(dlg.gnFrameLnType);

            const PwElement old = d->ElementByNo(t);
            int n = 0;
            Vd xs, ys;
            QString s;
            // The first call finds the number of points, the second reads them all.
            old.GetTextPoints(n, 0, xs, ys, s);
            old.GetTextPoints(n, n, xs, ys, s);
            // When the choice is to have no leader line, only the last point is kept as the place
            // of the text. Of three points, xs[2] and ys[2] remain.
            if (!marked(dlg.cmbStrArw) && dlg.NO_LINE_INDEX == dlg.gnArrowType + 3 && n > 1) {
                xs = {xs[size_t(n - 1)]};
                ys = {ys[size_t(n - 1)]};
                n = 1;
            }
            int e = n > 0 ? d->AddString(n, xs, ys, s) : 0;
            if (e == 0) {
                // The old text stays where its replacement could not be made.
                result = false;
                continue;
            }
            // SetGroup returns the number to go on with, so the group is set before the element is
            // fetched for its user area.
            const QString group = old.GetGroupData();
            if (!group.isEmpty())
                e = d->SetGroup(e, group);
            PwElement made = d->ElementByNo(e);
            const int size = old.GetUserAreaSize();
            // Offsets advance by two and stop before a lone last one: size 6 copies 0, 2 and 4,
            // size 5 copies 0 and 2.
            for (int m = 0; m + 1 < size; m += 2)
                made.SetUserAreaInt(m, old.GetUserAreaInt(m));
            // Only texts that have a replacement are listed for deletion, and they are deleted
            // after the loop, so list is worked through before any of its texts is removed.
            replaced.push_back(t);
        }
        if (!replaced.empty() && !d->Delete(int(replaced.size()), replaced))
            result = false;
    } catch (...) {
        result = false;
    }
    // Reached after an exception as well, because the handler above does not return. This keeps
    // the push and pop paired.
    d->PopAttr();
    return result;
}
