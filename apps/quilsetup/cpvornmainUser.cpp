// The user's details, kept under the brand's registry key.
#include "cpvornmain.h"

#include "sys/InputMethod.h"
#include "sys/MessageService.h"
#include "sys/Registry.h"
#include "vorn150d/UtildForm.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cpvornmain {

namespace {

const char* const kHint = "hint";

const char16_t* const kPrefectures[] = {
    u"北海道", u"青森県", u"岩手県", u"宮城県", u"秋田県", u"山形県", u"福島県", u"茨城県", u"栃木県", u"群馬県",
    u"埼玉県", u"千葉県", u"東京都", u"神奈川県", u"新潟県", u"富山県", u"石川県", u"福井県", u"山梨県", u"長野県",
    u"岐阜県", u"静岡県", u"愛知県", u"三重県", u"滋賀県", u"京都府", u"大阪府", u"兵庫県", u"奈良県", u"和歌山県",
    u"鳥取県", u"島根県", u"岡山県", u"広島県", u"山口県", u"徳島県", u"香川県", u"愛媛県", u"高知県", u"福岡県",
    u"佐賀県", u"長崎県", u"熊本県", u"大分県", u"宮崎県", u"鹿児島県", u"沖縄県",
};

enum Mode { Direct, Hiragana, HalfKana, SystemDefault };

} // namespace

void TForm1::buildUserPanel()
{
    PanelUser = new QWidget(this);
    PanelUser->setObjectName(QStringLiteral("PanelUser"));
    PanelUser->resize(485, 257);
    PanelUser->hide();

    auto edit = [this](QLineEdit*& e, const char16_t* hint, Mode mode, int x, int y, int w) {
        e = new QLineEdit(PanelUser);
        e->setGeometry(x, y, w, 23);
        e->setProperty(kHint, QString::fromUtf16(hint));
        e->setToolTip(QString::fromUtf16(hint));
        if (mode == Direct)
            psys::setImeOff(e);
        else if (mode != SystemDefault)
            psys::setImeOn(e);
    };
    auto combo = [this](QComboBox*& c, const char16_t* hint, const QStringList& items, int x, int y, int w) {
        c = new QComboBox(PanelUser);
        c->setEditable(true);
        c->addItems(items);
        c->setCurrentIndex(0);
        c->setGeometry(x, y, w, 23);
        c->setProperty(kHint, QString::fromUtf16(hint));
        c->setToolTip(QString::fromUtf16(hint));
        psys::setImeOn(c);
    };
    QStringList prefectures{QString()};
    for (const char16_t* p : kPrefectures)
        prefectures << QString::fromUtf16(p);

    // In the panel's control order, which is also the order of reading and writing.
    edit(PUserFaxEdit, u"使用者FAX#1", Direct, 264, 60, 40);
    edit(PUserTelEdit, u"使用者電話#1", Direct, 84, 60, 40);
    edit(PUserAd3Edit, u"使用者住所-区", Hiragana, 336, 112, 101);
    edit(PUserAd4Edit, u"使用者住所-町", Hiragana, 84, 136, 129);
    edit(PUserAd1Edit, u"使用者住所-市", Hiragana, 188, 112, 105);
    edit(PUserAd7Edit, u"使用者住所-丁目", Direct, 84, 160, 29);
    edit(PUserAd8Edit, u"使用者住所-番地", Direct, 152, 160, 33);
    edit(PUserAdEdit, u"使用者住所", Hiragana, 84, 188, 385);
    edit(PUserAd9Edit, u"使用者住所-番", Direct, 228, 160, 49);
    edit(PUserAd10Edit, u"使用者住所-号", SystemDefault, 304, 160, 133);
    edit(PUserEdit9, u"使用者名", Hiragana, 84, 8, 173);
    edit(PUserEdit10, u"使用者フリガナ", HalfKana, 84, 32, 173);
    combo(PUserAd2Combo, u"使用者住所-市2", {QString(), QStringLiteral("市"), QStringLiteral("郡")}, 292, 112, 41);
    combo(PUserAd5Combo, u"使用者住所-町2", {QString(), QStringLiteral("町"), QStringLiteral("村")}, 212, 136, 41);
    edit(PUserAd6Edit, u"使用者住所-地名", Hiragana, 252, 136, 201);
    combo(PUserAd0Combo, u"使用者住所-県", prefectures, 84, 112, 97);
    edit(PUserEdit1, u"使用者郵便番号", Direct, 84, 88, 89);
    edit(PUserTelEdit1, u"使用者電話#2", Direct, 132, 60, 40);
    edit(PUserTelEdit2, u"使用者電話#3", Direct, 180, 60, 40);
    edit(PUserFaxEdit3, u"使用者FAX#2", Direct, 312, 60, 40);
    edit(PUserFaxEdit4, u"使用者FAX#3", Direct, 360, 60, 40);

    const struct {
        const char16_t* text;
        int x, y;
    } labels[] = {{u"使用者名", 12, 12}, {u"ﾌﾘｶﾞﾅ", 20, 36}, {u"電話", 20, 64},   {u"FAX", 232, 64},
                  {u"郵便番号", 16, 92}, {u"住所", 20, 116},  {u"区", 440, 116},  {u"丁目", 116, 164},
                  {u"番地", 192, 164},   {u"番", 284, 164},   {u"号", 440, 164}};
    for (const auto& l : labels) {
        auto* lab = new QLabel(QString::fromUtf16(l.text), PanelUser);
        lab->move(l.x, l.y);
    }
    Button5 = new QPushButton(QStringLiteral("確定"), PanelUser);
    Button5->setGeometry(140, 220, 101, 25);
    Button7 = new QPushButton(QStringLiteral("取消"), PanelUser);
    Button7->setGeometry(252, 220, 101, 25);
    connect(Button5, &QPushButton::clicked, this, [this] {
        if (auto* d = qobject_cast<QDialog*>(PanelUser->window()))
            d->done(mrOk);
    });
    connect(Button7, &QPushButton::clicked, this, [this] {
        if (auto* d = qobject_cast<QDialog*>(PanelUser->window()))
            d->done(mrCancel);
    });

    QWidget* order[] = {PUserEdit9,    PUserEdit10,   PUserTelEdit,  PUserTelEdit1, PUserTelEdit2, PUserFaxEdit,
                        PUserFaxEdit3, PUserFaxEdit4, PUserEdit1,    PUserAd0Combo, PUserAd1Edit,  PUserAd2Combo,
                        PUserAd3Edit,  PUserAd4Edit,  PUserAd5Combo, PUserAd6Edit,  PUserAd7Edit,  PUserAd8Edit,
                        PUserAd9Edit,  PUserAd10Edit, PUserAdEdit,   Button5,       Button7};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    for (QLineEdit* e : {PUserAd1Edit, PUserAd3Edit, PUserAd4Edit, PUserAd6Edit, PUserAd7Edit, PUserAd8Edit,
                         PUserAd9Edit, PUserAd10Edit})
        connect(e, &QLineEdit::textChanged, this, [this] { PUserAdChange(); });
    for (QComboBox* c : {PUserAd0Combo, PUserAd2Combo, PUserAd5Combo})
        connect(c, &QComboBox::currentTextChanged, this, [this] { PUserAdChange(); });
}

QList<QWidget*> TForm1::UserFields() const
{
    QList<QWidget*> out;
    for (QObject* o : PanelUser->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->property(kHint).toString().isEmpty())
            out << w;
    }
    return out;
}

QString TForm1::FieldText(QWidget* field)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->currentText();
    return {};
}

void TForm1::SetFieldText(QWidget* field, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(field))
        c->setCurrentText(text);
}

void TForm1::PUserAdChange()
{
    QString a = PUserAd0Combo->currentText();
    if (!PUserAd1Edit->text().isEmpty())
        a += PUserAd1Edit->text() + PUserAd2Combo->currentText();
    if (!PUserAd3Edit->text().isEmpty())
        a += PUserAd3Edit->text() + QStringLiteral("区");
    if (!PUserAd4Edit->text().isEmpty())
        a += PUserAd4Edit->text() + PUserAd5Combo->currentText();
    a += PUserAd6Edit->text();
    for (QLineEdit* e : {PUserAd7Edit, PUserAd8Edit, PUserAd9Edit})
        if (!e->text().isEmpty())
            a += e->text() + u'-';
    a += PUserAd10Edit->text();
    PUserAdEdit->setText(a);
}

void TForm1::ButtonUserClick()
{
    const QString key = RegistryKey();
    const QList<QWidget*> fields = UserFields();
    // A field hidden on its own is neither read nor written; the panel's own hiding does not count.
    for (QWidget* w : fields) {
        if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden())
            continue;
        QString value;
        if (psys::RegKeyExists(key))
            psys::RegReadString(key, w->property(kHint).toString(), value);
        SetFieldText(w, value);
    }
    PUserAdChange();
    const int r = Utild::formPanelShowModal(this, PanelUser, QStringLiteral("使用者情報の登録"), -1, -1, -1, -1,
                                            Utild::bsSizeable);
    if (r != mrOk)
        return;
    if (!psys::RegKeyExists(key)) {
        psys::MessageBox(QStringLiteral("使用者情報を登録できません。\r\n%1 がありません。").arg(key),
                         QStringLiteral("使用者情報の登録"), psys::MB_OK | psys::MB_ICONERROR);
        return;
    }
    for (QWidget* w : fields) {
        if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden())
            continue;
        psys::RegWriteString(key, w->property(kHint).toString(), FieldText(w));
    }
}

} // namespace cpvornmain
