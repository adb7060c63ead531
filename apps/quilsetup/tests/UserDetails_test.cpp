#include "QuilFixture.h"

#include "sys/MessageService.h"

#include <QComboBox>
#include <QLineEdit>

using UserDetailsTest = QuilTest;

TEST_F(UserDetailsTest, FullAddressIsComposedFromItsParts)
{
    struct Case {
        const char* pref;
        const char* city;
        const char* cityKind;
        const char* ward;
        const char* town;
        const char* townKind;
        const char* place;
        const char* chome;
        const char* banchi;
        const char* ban;
        const char* go;
        const char* want;
    };
    const Case cases[] = {
        {"東京都", "", "", "千代田", "丸の内", "", "", "1", "2", "3", "", "東京都千代田区丸の内1-2-3-"},
        {"北海道", "", "郡", "", "", "", "", "", "", "", "", "北海道"},      // 郡 with no 市 adds nothing
        {"長野県", "北佐久", "郡", "", "軽井沢", "町", "大字長倉", "", "12", "", "3号", "長野県北佐久郡軽井沢町大字長倉12-3号"},
        {"", "横浜", "市", "中", "", "村", "本町", "", "", "", "", "横浜市中区本町"}, // 村 with no 町
    };
    TForm1 f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        f.PUserAd0Combo->setCurrentText(QString::fromUtf8(c.pref));
        f.PUserAd1Edit->setText(QString::fromUtf8(c.city));
        f.PUserAd2Combo->setCurrentText(QString::fromUtf8(c.cityKind));
        f.PUserAd3Edit->setText(QString::fromUtf8(c.ward));
        f.PUserAd4Edit->setText(QString::fromUtf8(c.town));
        f.PUserAd5Combo->setCurrentText(QString::fromUtf8(c.townKind));
        f.PUserAd6Edit->setText(QString::fromUtf8(c.place));
        f.PUserAd7Edit->setText(QString::fromUtf8(c.chome));
        f.PUserAd8Edit->setText(QString::fromUtf8(c.banchi));
        f.PUserAd9Edit->setText(QString::fromUtf8(c.ban));
        f.PUserAd10Edit->setText(QString::fromUtf8(c.go));
        EXPECT_EQ(f.PUserAdEdit->text(), QString::fromUtf8(c.want)); // recomposed as each part changes
    }
}

TEST_F(UserDetailsTest, FieldsAreStoredUnderTheirHints)
{
    TForm1 f;
    const QList<QWidget*> fields = f.UserFields();
    ASSERT_EQ(fields.size(), 21);
    EXPECT_EQ(fields.first(), f.PUserFaxEdit);
    EXPECT_EQ(fields.last(), f.PUserFaxEdit4);
    EXPECT_EQ(f.PUserAd0Combo->count(), 48);
    EXPECT_EQ(f.PUserAd0Combo->itemText(13), QStringLiteral("東京都"));
    EXPECT_EQ(f.PUserAd0Combo->itemText(47), QStringLiteral("沖縄県"));

    psys::RegWriteString(key, QStringLiteral("使用者住所-県"), QStringLiteral("大阪府"));
    psys::RegWriteString(key, QStringLiteral("使用者住所-市"), QStringLiteral("大阪"));
    psys::RegWriteString(key, QStringLiteral("使用者住所-市2"), QStringLiteral("市"));
    psys::RegWriteString(key, QStringLiteral("使用者住所"), QStringLiteral("古い住所"));
    psys::RegWriteString(key, QStringLiteral("使用者電話#1"), QStringLiteral("06"));

    psys::MessageScript script;
    QString seenAddress;
    script.onDialog([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("使用者情報の登録"));
        seenAddress = f.PUserAdEdit->text();
        f.PUserFaxEdit->setText(QStringLiteral("06-1234"));
        return 1; // 確定
    });
    f.ButtonUserClick();
    // A stored full address that does not match its parts is replaced on opening.
    EXPECT_EQ(seenAddress, QStringLiteral("大阪府大阪市"));
    QString v;
    EXPECT_TRUE(psys::RegReadString(key, QStringLiteral("使用者FAX#1"), v));
    EXPECT_EQ(v, QStringLiteral("06-1234"));
    EXPECT_TRUE(psys::RegReadString(key, QStringLiteral("使用者住所"), v));
    EXPECT_EQ(v, QStringLiteral("大阪府大阪市"));
    EXPECT_TRUE(psys::RegReadString(key, QStringLiteral("使用者フリガナ"), v)); // every field is written
    EXPECT_EQ(v, QString());
    EXPECT_EQ(psys::RegEnumValues(key).size(), 21);
}

TEST_F(UserDetailsTest, CancelLeavesEveryStoredValue)
{
    psys::RegWriteString(key, QStringLiteral("使用者住所-県"), QStringLiteral("大阪府"));
    psys::RegWriteString(key, QStringLiteral("使用者住所"), QStringLiteral("古い住所"));
    const QByteArray before = get(path("registry.ini"));
    TForm1 f;
    psys::MessageScript script;
    script.onDialog([&](QDialog*) {
        f.PUserEdit9->setText(QStringLiteral("新しい名前"));
        return 2; // 取消
    });
    f.ButtonUserClick();
    EXPECT_EQ(get(path("registry.ini")), before);
}

TEST_F(UserDetailsTest, ConfirmWithoutTheKeyStoresNothingAndSaysSo)
{
    TForm1 f;
    psys::MessageScript script;
    script.onDialog([&](QDialog*) {
        EXPECT_EQ(f.PUserEdit9->text(), QString());
        f.PUserEdit9->setText(QStringLiteral("名前"));
        return 1;
    });
    f.ButtonUserClick();
    EXPECT_FALSE(psys::RegKeyExists(key));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("使用者情報を登録できません。")));
}
