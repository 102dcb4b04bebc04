// The dialogs that use the face and nick items: the nick is trimmed and
// checked at home (unchanged, invalid or filtered nicks send nothing); the
// face dialog runs the picker and sends only a new face that has a picture;
// the picker takes the face clicked on its page.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "TestSupport.h"
#include "client/economy/dialogs/CDlgStsChgNick.h"
#include "client/economy/dialogs/CDlgStsChgSysFace.h"
#include "client/economy/dialogs/CDlgUsFaceSel.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/TKXGoUserInfo.h"

namespace item_change_dialogs_test {

namespace {

class Boxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& r) override {
        asked << r.text;
        return 1;
    }
    QStringList asked;
};

class Host final : public TDlgStsChgHost {
public:
    const TKXGoUserInfo* selfUser() const override { return &self; }
    QImage facePicture(const QString& faceid) const override { return faces.value(faceid); }
    QString chooseFace() override {
        log << "picker";
        return chosen;
    }
    bool Is_InWordShield(const QString& text) const override { return text.contains(QStringLiteral("坏")); }
    bool dSnd_Sts_UsInf(qint32 stsid, const QString& upstr) override {
        log << QStringLiteral("2456 %1 %2").arg(stsid).arg(upstr);
        return true;
    }
    void itemDialogClosed(qint32 dlgtp, bool requested) override {
        log << QStringLiteral("closed %1 %2").arg(dlgtp).arg(requested);
    }

    TKXGoUserInfo self;
    QHash<QString, QImage> faces;
    QString chosen;
    QStringList log;
};

QImage face(Qt::GlobalColor colour) {
    QImage picture(80, 80, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct ItemChangeDialogs : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    Boxes boxes;
    Host host;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        host.self.user_nickname = QStringLiteral("棋友甲");
        host.self.user_faceid = QStringLiteral("U10001");
        host.faces = {{"U10001", face(Qt::darkBlue)}, {"U10002", face(Qt::darkRed)}};
    }
    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
    static void shoot(QWidget& w, const char* name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
};

}  // namespace

TEST_F(ItemChangeDialogs, TheNickIsCheckedAtHomeBeforeTheServerIsAsked) {
    TDlgStsChgNick dlg(*ctx, boxes, host);
    EXPECT_EQ(dlg.Edt_Ori->text(), QStringLiteral("棋友甲"));
    EXPECT_EQ(dlg.sts_id, 3002);
    EXPECT_EQ(dlg.Edt_New->maxLength(), 20);
    dlg.show();
    shoot(dlg, "itemChangeNick.png");
    const struct {
        const char* typed;
        const char* told;  // key of the text shown, or none
    } refused[] = {
        {"   ", nullptr},
        {"  棋友甲 ", nullptr},  // the own nick once trimmed
        {"甲", "LGIN_RNT_UNK"},  // one character
        {"坏人棋手", "CAP_SYSWORDCIVILITYPLS"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        boxes.asked.clear();
        dlg.Edt_New->setText(QString::fromUtf8(c.typed));
        dlg.SBtn_OkClick();
        EXPECT_TRUE(host.log.isEmpty());
        EXPECT_TRUE(dlg.isVisible());
        if (c.told)
            EXPECT_TRUE(boxes.asked.size() == 1 && boxes.asked.first().contains(text(c.told)))
                << boxes.asked.join('|').toStdString();
        else
            EXPECT_TRUE(boxes.asked.isEmpty());
    }
    dlg.Edt_New->setText(QStringLiteral("  新棋友 "));
    dlg.SBtn_OkClick();
    EXPECT_EQ(host.log, QStringList({QStringLiteral("2456 3002 新棋友"), QStringLiteral("closed 201 1")}));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ItemChangeDialogs, OnlyANewFaceWithAPictureIsSent) {
    TDlgStsChgSysFace dlg(*ctx, boxes, host);
    EXPECT_EQ(dlg.sts_id, 3001);
    EXPECT_EQ(dlg.new_fcid, "U10001");
    dlg.show();
    // The current face: nothing is sent and the dialog stays.
    dlg.SBtn_OkClick();
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_TRUE(dlg.isVisible());

    // A face without a picture is not taken; nothing chosen changes nothing.
    for (const char* chosen : {"U10009", ""}) {
        host.chosen = QString::fromLatin1(chosen);
        dlg.do_SelNewFace();
        EXPECT_EQ(dlg.new_fcid, "U10001");
        EXPECT_TRUE(dlg.isVisible());
    }
    host.chosen = QStringLiteral("U10002");
    host.log.clear();
    dlg.do_SelNewFace();
    EXPECT_EQ(host.log, QStringList{"picker"});
    EXPECT_EQ(dlg.new_fcid, "U10002");
    EXPECT_TRUE(dlg.isVisible());
    shoot(dlg, "itemChangeFace.png");
    host.log.clear();
    dlg.SBtn_OkClick();
    EXPECT_EQ(host.log, QStringList({"2456 3001 U10002", "closed 200 1"}));

    // Cancelled: the owner learns that nothing went out.
    TDlgStsChgSysFace other(*ctx, boxes, host);
    other.show();
    host.log.clear();
    other.SBtn_CnlClick();
    EXPECT_EQ(host.log, QStringList{"closed 200 0"});
}

TEST_F(ItemChangeDialogs, ThePickerTakesTheFaceClickedOnItsPage) {
    QTemporaryDir faces;
    ASSERT_TRUE(faces.isValid());
    for (const char* id : {"U10001", "U10002", "U10003"})
        ASSERT_TRUE(face(Qt::darkGreen).save(faces.filePath(QString::fromLatin1(id) + ".png")));
    const QByteArray page = testsupport::readFile(testsupport::sourceDir() +
                                                  QStringLiteral("/resources/KXGOL/RCDATA/900-face-picker.html"));
    ASSERT_FALSE(page.isEmpty());
    TDlgUsFaceSel picker(QString::fromUtf8(page).replace(QStringLiteral("%1%"), faces.path() + u'/'));
    picker.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.WBS_UsFaceSel->hasElement("hd_event"); }, 2000));
    QTest::qWait(50);  // the page's completion comes from the event loop
    shoot(picker, "facePicker.png");
    // A click on the third face: its link calls the page's function.
    emit picker.WBS_UsFaceSel->anchorClicked(QUrl(WebPane::callHref("sel_face", {"U10003"})));
    EXPECT_EQ(picker.sel_img, "U10003");
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

}  // namespace item_change_dialogs_test
