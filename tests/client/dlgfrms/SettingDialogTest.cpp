/*
 * Tests the settings dialog from stored values to widgets and back again. A test sets fields in
 * the stub's settings, opens the dialog and changes widgets. It then reads create_SetInfo(), or
 * presses OK and checks the live settings and the ini file. MainWindowStub plays the main window:
 * it saves, records skins, hot key registrations and messages, and uses a temporary folder. The
 * preview tests compare single pixels with the solid colours that fillPictures loads, so they
 * depend on the exact cell geometry.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "CDlgSetting.h"
#include "CDlgSettingPreview.h"
#include "CKXGOSettingInfoDic.h"
#include "CKXGoResourceMIX.h"
#include "CKXImgGdiBitBtn.h"
#include "ControlsTestSupport.h"
#include "CXShapeGroup.h"
#include "ImageControl.h"
#include "TKXHotKeySetting.h"
#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

namespace {

using D = TKXGOSettingInfoDic;
using controlstest::solidImage;

// Records each request and accepts it, so a dialog that asks something does not stop the test.
class NoBoxes final : public TKXQueryBoxes {
public:
    QList<TKXQueryRequest> asked;
    int ask(const TKXQueryRequest& r) override {
        asked << r;
        return 1;
    }
};

class ResHost final : public TKXGoResourceHost {
public:
    explicit ResHost(QString folder) : folder_(std::move(folder)) {}
    QString programFolder() const override { return folder_; }
    bool launchFlag() const override { return false; }
    int gameType() const override { return 0; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }

private:
    QString folder_;
};

// The main window as the dialog sees it: settings, hot key, skin and messages.
class MainWindowStub final : public QObject,
                             public TKXSettingDlgHost,
                             public TKXHotKeyHost,
                             public platform::WindowMessageReceiver {
public:
    // The stub is itself the hot key host, so what TKXHotKeySetting registers ends up in
    // registered.
    MainWindowStub(const QString& folder, const platform::LanguageTexts& lang)
        : settings(false, folder), resHost(folder), res(resHost), hotKey(*this, lang) {}

    // TKXSettingDlgHost
    TKXGOSettingInfoDic& settingDic() override { return settings; }
    TKXGoResourceMIX& resMix() override { return res; }
    TKXHotKeySetting& mainHotKey() override { return hotKey; }
    TKXHotKeyHost& hotKeyHost() override { return *this; }
    void setInSettingHotkey(bool on) override { inSettingHotkey = on; }
    bool ownUserInGroup() const override { return inGroup; }
    void reDraw_BkImg(const QImage& skin) override { skins << skin; }
    void setTempBakImgIdx(int index) override { tempSkin = index; }
    // The info object is built from the dialog's widgets, and two fields are then taken from the
    // current settings before saving. For the skin this relies on the dialog having stored its
    // choice before it calls here; otherwise OK would write the old skin back.
    void set_SelfSysSetting(const TDlgSetting& dlg) override {
        auto info = dlg.create_SetInfo();
        info->INFO_SYS_AUTOUSPWD = settings.INFO_SYS_AUTOUSPWD;
        info->INFO_APPSKIN_BKIMG = settings.INFO_APPSKIN_BKIMG;
        settings.saveSettingInfo(info.get());
    }
    void set_SelfSettingToDft() override {
        ++defaults;
        settings.doSet_DefaultSetting();
    }
    QObject* messageTarget() override { return this; }
    bool chooseFont(QWidget*, QFont& font) override {
        font = chosenFont;
        return true;
    }

    // TKXHotKeyHost
    int addGlobalAtom(const QString&) override { return 0xC001; }
    void deleteGlobalAtom(int) override {}
    // Keeps the last registration. unregisterHotKey sets it back to {0, 0}, so a key of 0 means
    // that nothing is registered.
    bool registerHotKey(int, quint32 modifiers, quint32 key) override {
        registered = {modifiers, key};
        return true;
    }
    void unregisterHotKey(int) override { registered = {0, 0}; }
    bool isWaitBoxVisible() const override { return false; }
    void showWarningBox(const QString&) override {}
    // Writes to memory and to the file at once, so a test can check the hot key by loading the
    // settings again.
    void saveHotKeySettings(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override {
        settings.INFO_HTKEY_ISSET = isset;
        settings.INFO_HTKEY_CTRL = ctrl;
        settings.INFO_HTKEY_ALT = alt;
        settings.INFO_HTKEY_SHIFT = shift;
        settings.INFO_HTKEY_KECHR = static_cast<qint32>(key);
        settings.saveSettingInfo();
    }

    void windowMessage(quint32 msg, qintptr wparam, qintptr) override { messages << qMakePair(msg, wparam); }

    TKXGOSettingInfoDic settings;
    // Has to stay above res, which is built from it. Members are constructed in the order of
    // declaration, whatever the initialiser list says.
    ResHost resHost;
    TKXGoResourceMIX res;
    TKXHotKeySetting hotKey;
    QPair<quint32, quint32> registered{0, 0};
    bool inSettingHotkey = false;
    bool inGroup = true;
    QList<QImage> skins;
    int tempSkin = -1;
    int defaults = 0;
    QFont chosenFont;
    QList<QPair<quint32, qintptr>> messages;
};

// Board pictures, stones and piece sets of every game, in distinct colours.
void fillPictures(TKXGoResourceMIX& res) {
    for (int i = 0; i < 4; ++i) {
        // Hues of 30, 40, 50 and 60 tell the four boards apart by one pixel.
        res.img_bg << solidImage(60, 60, QColor::fromHsv(30 + i * 10, 120, 220));
        res.imgstone_bk << solidImage(30, 30, Qt::black);
        res.imgstone_wt << solidImage(30, 30, Qt::white);
        res.IC_BoardList << std::array<QImage, 3>{solidImage(60, 60, QColor(120, 80, 40)),
                                                  solidImage(20, 20, QColor(240, 220, 180)),
                                                  solidImage(20, 20, QColor(140, 90, 50))};
        QList<QImage> pieces;
        // The hue gives the piece, up to 13 * 25 = 325, and the brightness gives the set: 200,
        // 180, 160 or 140. A wrong piece and a wrong set therefore both show up in a pixel check.
        for (int k = 0; k < 14; ++k) pieces << solidImage(40, 40, QColor::fromHsv(k * 25, 200, 200 - 20 * i));
        res.CC_StoneList << pieces;
        res.IC_3DStoneList << pieces;
        res.IC_PtStoneList << pieces;
        res.PD_StnList << pieces.mid(0, 4);
    }
    res.IC_3DSHADOW = solidImage(40, 10, QColor(0, 0, 0, 90));
}

struct SettingFixture : ::testing::Test {
    QTemporaryDir dir;
    // The trailing slash is needed because file names are appended directly to this string.
    QString folder = dir.path() + u'/';
    platform::MapLanguageTexts lang{{QStringLiteral("CAP_SETTING"), QStringLiteral("Settings")},
                                    {QStringLiteral("CAP_HKNULL"), QStringLiteral("None")},
                                    {QStringLiteral("CAP_HKNOTE"), QStringLiteral("click to change")},
                                    {QStringLiteral("CAP_STPUS_TITLE"), QStringLiteral("System")},
                                    {QStringLiteral("CAP_CPGO"), QStringLiteral("Go")},
                                    {QStringLiteral("CAP_CPWZQ"), QStringLiteral("五子棋")},
                                    {QStringLiteral("CAP_OK"), QStringLiteral("OK")},
                                    {QStringLiteral("HINT_FONTSET_PMT"), QStringLiteral("Restart to use the font")},
                                    {QStringLiteral("USGP_CNT_SFACTGPA"), QStringLiteral("Group contests")}};
    // makeCtx reads lang and folder, so both must be declared above this member.
    TKXUiContext ctx = makeCtx(0);
    NoBoxes boxes;
    MainWindowStub main{folder, lang};

    TKXUiContext makeCtx(int gameType) {
        TKXUiContext c = controlstest::makeContext(lang);
        // Replaces the general temporary path from makeContext with the directory of this test.
        c.programFolder = folder;
        c.gameType = gameType;
        return c;
    }
    // The pictures must be loaded before a dialog opens, because its previews are drawn from them.
    void SetUp() override { fillPictures(main.res); }
    // Tests change main.settings and ctx.gameType before calling this, because the dialog takes
    // its widget states from them when it opens.
    std::unique_ptr<TDlgSetting> open() {
        auto dlg = std::make_unique<TDlgSetting>(ctx, boxes, main);
        dlg->show();
        return dlg;
    }
    // Opens the file anew, so the values come from what was saved and not from memory.
    platform::IniFile ini() const { return platform::IniFile(main.settings.filePath()); }
};

template <typename T>
T* child(const QWidget& w, const char* name) {
    // A missing widget is recorded as a failure with its name and returned as null, so a loop can
    // stop on it with an assertion.
    T* found = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

}  // namespace

TEST_F(SettingFixture, CheckBoxesShowAndWriteTheirSettings) {
    const struct {
        const char* box;
        bool D::*field;
        // Set for settings that mean the opposite of their box. With true stored, such a box is
        // unchecked; checking it must write false.
        bool inverted;
    } rows[] = {
        {"CkBox_RigorMousePosition", &D::INFO_SYS_MOUSECRT, false},
        {"CkBox_IsOvFlash", &D::INFO_USER_IsOverFlash, false},
        {"CkBox_IsRmOpeTip", &D::INFO_USER_IsRmOpeTips, false},
        {"CkBox_IsWebFont", &D::INFO_USER_IsWebFontEqPrgFont, false},
        {"CkBox_HdRgsRmd", &D::INFO_SYS_HDRGSREMIND, false},
        {"CkBox_GpCtRemind", &D::INFO_USER_IsGrpCtRmd, false},
        {"ChkBox_AcGrpCt", &D::INFO_USER_IsAcGrpCt, false},
        {"CkBox_CntRemind", &D::INFO_SYS_CNTSTARTREMIND, false},
        {"CkBox_HdSndSound", &D::INFO_CLOSESNDSD, false},
        {"CkBox_RuIfNote", &D::INFO_SYS_CGRuNtDlg_CC, true},
        {"CkBox_RuIfNote_IC", &D::INFO_SYS_CGRuNtDlg_IC, true},
    };
    // Both stored values are tried, because a box that ignored its setting would still be right in
    // one of the two rounds.
    for (const bool stored : {false, true}) {
        for (const auto& r : rows) main.settings.*r.field = stored;
        auto dlg = open();
        for (const auto& r : rows) {
            QCheckBox* box = child<QCheckBox>(*dlg, r.box);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->isChecked(), stored != r.inverted) << r.box;
            // Toggling each box makes the expected result the same for plain and inverted rows:
            // the opposite of what was stored.
            box->setChecked(!box->isChecked());
        }
        const auto info = dlg->create_SetInfo();
        for (const auto& r : rows) EXPECT_EQ((*info).*r.field, !stored) << r.box;
    }
}

TEST_F(SettingFixture, RadioGroupsShowAndWriteNumbers) {
    // The table also covers values without a button of their own: 7 falls back to RBtn_SDAFT_No, 9
    // to RBtn_AutoApGm_OneLvS. The mouse picture value 0 checks RdBtn_MsImg_ST, which is written
    // back as 3, so shown and written numbers need not be equal.
    const struct {
        qint32 D::*field;
        qint32 stored;
        const char* shown;  // the button the stored value checks
        const char* click;
        qint32 written;
    } rows[] = {
        {&D::INFO_STSDAFFECT, 3, "RBtn_SDAFT_AllRm", "RBtn_SDAFT_OneRm", 2},
        {&D::INFO_STSDAFFECT, 7, "RBtn_SDAFT_No", "RBtn_SDAFT_AllRm", 3},
        {&D::INFO_STSDAFFECT, 2, "RBtn_SDAFT_OneRm", "RBtn_SDAFT_No", 1},
        {&D::INFO_SYS_AUTOAPPGM, 0, "RBtn_AutoApGm_All", "RBtn_AutoApGm_Same", 1},
        {&D::INFO_SYS_AUTOAPPGM, 9, "RBtn_AutoApGm_OneLvS", "RBtn_AutoApGm_All", 0},
        {&D::INFO_SKIN_MOUSEDTIMG, 0, "RdBtn_MsImg_ST", "RdBtn_MsImg_NONE", 1},
        {&D::INFO_SKIN_MOUSEDTIMG, 2, "RdBtn_MsImg_RCT", "RdBtn_MsImg_ST", 3},
    };
    for (const auto& r : rows) {
        main.settings.*r.field = r.stored;
        // A new dialog for each row keeps the click of one row from affecting the next.
        auto dlg = open();
        EXPECT_TRUE(child<QRadioButton>(*dlg, r.shown)->isChecked()) << r.shown;
        child<QRadioButton>(*dlg, r.click)->click();
        // get() is needed because unique_ptr has no ->* operator. The temporary info object lives
        // until the end of the statement, long enough for the comparison.
        EXPECT_EQ(dlg->create_SetInfo().get()->*r.field, r.written) << r.click;
    }
    // Yes/no pairs: mail notice and the Go client's invitation switch.
    main.settings.INFO_SYS_NMAILADLG = false;
    main.settings.INFO_USER_IsGmInvate = true;
    auto dlg = open();
    EXPECT_TRUE(child<QRadioButton>(*dlg, "RBtn_DrtMailNO")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*dlg, "Rbtn_GmVtYes_GO")->isChecked());
    child<QRadioButton>(*dlg, "RBtn_DrtMailYES")->click();
    child<QRadioButton>(*dlg, "Rbtn_GmVtNo_GO")->click();
    const auto info = dlg->create_SetInfo();
    EXPECT_TRUE(info->INFO_SYS_NMAILADLG);
    EXPECT_FALSE(info->INFO_USER_IsGmInvate);
}

TEST_F(SettingFixture, GoClientWritesOnlyGoListsAndShowsItsTabs) {
    main.settings.INFO_SKIN_BOARD = 2;
    main.settings.INFO_SKIN_STONE = 40;  // outside the list: item 0
    main.settings.INFO_SKIN_SHADOW = 5;
    main.settings.INFO_SKIN_BOARD3D = 0;
    main.settings.INFO_CCSKIN_BOARD = 1;
    main.settings.INFO_WZQ_BOARD3D = 9;
    main.settings.INFO_PD_STONE = 3;
    auto dlg = open();
    EXPECT_EQ(dlg->CmbBox_Board->currentIndex(), 2);
    EXPECT_EQ(dlg->CmbBox_Stone->currentIndex(), 0);
    EXPECT_EQ(dlg->CmbBox_Shadow->currentIndex(), 5);
    // For a list index above 0 the shadow offset is index + 6, so item 5 gives 11.
    EXPECT_EQ(dlg->Now_Showdow, 11);
    dlg->CmbBox_Board->setCurrentIndex(3);
    dlg->CmbBox_Board3D->setCurrentIndex(4);
    // This list and the gomoku one belong to other games. They are changed on purpose, and a Go
    // client must not write them.
    dlg->CmbBox_CChsBoard->setCurrentIndex(3);
    dlg->CmbBox_WZQ_Board->setCurrentIndex(2);
    const auto info = dlg->create_SetInfo();
    EXPECT_EQ(info->INFO_SKIN_BOARD, 3);
    // The stored 40 was shown as item 0, so item 0 is also what gets written.
    EXPECT_EQ(info->INFO_SKIN_STONE, 0);
    EXPECT_EQ(info->INFO_SKIN_BOARD3D, 4);
    EXPECT_EQ(info->INFO_CCSKIN_BOARD, 1);
    EXPECT_EQ(info->INFO_WZQ_BOARD, main.settings.INFO_WZQ_BOARD);
    // The 9 stays as stored, because its list is not read in this client.
    EXPECT_EQ(info->INFO_WZQ_BOARD3D, 9);
    EXPECT_EQ(info->INFO_PD_STONE, 3);

    // System, games, Go and skin tabs, each overlapping the previous by one pixel.
    QList<int> visible;
    for (int i = 0; i < dlg->btn_list.size(); ++i)
        if (dlg->btn_list[i]->isVisible()) visible << i;
    EXPECT_EQ(visible, (QList<int>{0, 1, 2}));  // no skins in the resource object: no skin tab
    // The tabs overlap by one pixel so that neighbours share a border line.
    EXPECT_EQ(dlg->btn_list[2]->x(), dlg->btn_list[1]->x() + dlg->btn_list[1]->width() - 1);
    // The skin tab is hidden but still placed, directly after the Go tab; tabs 3 to 6 of the other
    // games take up no room.
    EXPECT_EQ(dlg->btn_list[7]->x(), dlg->btn_list[2]->x() + dlg->btn_list[2]->width() - 1);
    // isHidden() is used because isVisible() is also false for a widget on a page that is not in
    // front.
    EXPECT_FALSE(dlg->SGrp_GmVt[0]->isHidden());
    EXPECT_TRUE(dlg->SGrp_GmVt[1]->isHidden());
}

TEST_F(SettingFixture, GomokuLevelTestedAgainstItsOwnList) {
    ctx.gameType = 4;
    main.settings.INFO_WZQ_BOARD3D = 9;  // more than the four board pictures
    auto dlg = open();
    // The index is checked against the number of entries in the list, not the number of board
    // pictures, so 9 is kept.
    EXPECT_EQ(dlg->CmbBox_WZQ_Board3D->currentIndex(), 9);
    EXPECT_EQ(dlg->CmbBox_WZQ_Shadow->count(), 0);
    // Changed after the dialog was opened. The shadow list is empty and gives no value, so
    // create_SetInfo() must take the field from the settings at the moment of the call.
    main.settings.INFO_WZQ_SHADOW = 7;
    EXPECT_EQ(dlg->create_SetInfo()->INFO_WZQ_SHADOW, 7);
}

namespace {

// How many pixels of the picture have that colour.
int pixelsOf(const QImage& img, const QColor& colour) {
    // QColor's == also compares the colour model. Colours passed in should come from pixelColor(),
    // as an HSV colour would not equal the RGB one read here.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

TEST_F(SettingFixture, GomokuPageShowsAndWritesItsOwnSkin) {
    ctx.gameType = 4;
    main.settings.INFO_WZQ_BOARD = 1;
    main.settings.INFO_WZQ_STONE = 2;
    main.settings.INFO_WZQ_BOARD3D = 4;
    main.settings.INFO_WZQ_MOUSEDTIMG = 2;
    main.settings.INFO_SKIN_BOARD = 0;
    main.settings.INFO_SKIN_MOUSEDTIMG = 3;
    auto dlg = open();
    EXPECT_EQ(dlg->CmbBox_WZQ_Board->currentIndex(), 1);
    EXPECT_EQ(dlg->CmbBox_WZQ_Stone->currentIndex(), 2);
    EXPECT_EQ(dlg->CmbBox_WZQ_Board3D->currentIndex(), 4);
    EXPECT_TRUE(child<QRadioButton>(*dlg, "RdBtn_WZQMsImg_RCT")->isChecked());

    // Level 0 leaves the board colour unmixed, which the exact pixel comparison below needs.
    dlg->CmbBox_WZQ_Board3D->setCurrentIndex(0);
    dlg->CmbBox_WZQ_Board->setCurrentIndex(3);
    dlg->CmbBox_WZQ_Stone->setCurrentIndex(0);
    child<QRadioButton>(*dlg, "RdBtn_WZQMsImg_NONE")->click();
    // The preview shows the chosen board, not the stored one.
    const QImage& preview = dlg->Image_WZQBoard->picture();
    // The limit of 1000 leaves room for lines and stones on the board; the stored board's colour
    // must be gone completely.
    EXPECT_GT(pixelsOf(preview, main.res.img_bg[3].pixelColor(0, 0)), 1000);
    EXPECT_EQ(pixelsOf(preview, main.res.img_bg[1].pixelColor(0, 0)), 0);

    const auto info = dlg->create_SetInfo();
    EXPECT_EQ(info->INFO_WZQ_BOARD, 3);
    EXPECT_EQ(info->INFO_WZQ_STONE, 0);
    EXPECT_EQ(info->INFO_WZQ_BOARD3D, 0);
    // The gomoku buttons use the same numbers as the Go ones, where the NONE button also writes 1.
    EXPECT_EQ(info->INFO_WZQ_MOUSEDTIMG, 1);
    // Go's skin, which a gomoku client does not show, stays as stored.
    EXPECT_EQ(info->INFO_SKIN_BOARD, 0);
    EXPECT_EQ(info->INFO_SKIN_MOUSEDTIMG, 3);
    // Page 6 of the notebook holds the gomoku settings and is opened by the tab with the same
    // number.
    dlg->SBtn_Top_1Click(6);
    EXPECT_EQ(dlg->NtBook_BetBase->currentIndex(), 6);
    controlstest::screenshot(*dlg, QStringLiteral("settingsDialogGomoku"));
}

TEST_F(SettingFixture, OkKeepsTheMessageAndInvitationSwitches) {
    // True and false are mixed so that a field that is lost or swapped with its neighbour shows up
    // after OK.
    main.settings.INFO_USER_IsRMInvate = true;
    main.settings.INFO_USER_IsRMInvate_CChs = false;
    main.settings.INFO_USER_IsRMInvate_IChs = true;
    main.settings.INFO_USER_IsDrtMsg = true;
    main.settings.INFO_USER_IsRcBetMsg = false;
    main.settings.INFO_USER_IsFdMsg = true;
    auto dlg = open();
    dlg->SBtn_OKClick();
    EXPECT_TRUE(main.settings.INFO_USER_IsRMInvate);
    EXPECT_FALSE(main.settings.INFO_USER_IsRMInvate_CChs);
    EXPECT_TRUE(main.settings.INFO_USER_IsRMInvate_IChs);
    EXPECT_TRUE(main.settings.INFO_USER_IsDrtMsg);
    EXPECT_FALSE(main.settings.INFO_USER_IsRcBetMsg);
    EXPECT_TRUE(main.settings.INFO_USER_IsFdMsg);
    // The default is false, so a key missing from the file fails the check as well.
    EXPECT_TRUE(ini().readBool(QStringLiteral("USER"), QStringLiteral("FGMSG"), false));
}

TEST_F(SettingFixture, OkWithoutTypingKeepsTheRegisteredHotKey) {
    // The flags are set, Ctrl, Alt and Shift, in that order. The key is both registered and saved,
    // as it would be after an earlier OK.
    main.hotKey.ini_HtKeyObj(true, true, true, false, 'K');
    main.saveHotKeySettings(true, true, true, false, 'K');
    auto dlg = open();
    EXPECT_TRUE(dlg->Lbl_HtKeyNote->text().startsWith(QStringLiteral("Ctrl + Alt + K")));
    dlg->SBtn_OKClick();
    // No key was typed, so OK must not take the untouched edit field for a cleared hot key.
    EXPECT_EQ(main.registered, qMakePair(TKXHotKeySetting::kModControl | TKXHotKeySetting::kModAlt, quint32('K')));
    EXPECT_TRUE(main.settings.INFO_HTKEY_ISSET);
    EXPECT_EQ(main.settings.INFO_HTKEY_KECHR, 'K');
    // Loads the settings from the folder into a new object, which proves that the values reached
    // the file.
    const TKXGOSettingInfoDic reread(true, folder);
    EXPECT_TRUE(reread.INFO_HTKEY_ISSET);
    EXPECT_TRUE(reread.INFO_HTKEY_CTRL);
    EXPECT_EQ(reread.INFO_HTKEY_KECHR, 'K');
}

TEST_F(SettingFixture, TypedHotKeyIsRegisteredAndSavedOnOk) {
    auto dlg = open();
    dlg->Lbl_HtKeyNote->setVisible(true);
    // Clicking the note shows the edit field in its place and tells the main window that a hot key
    // is being entered.
    QTest::mouseClick(dlg->Lbl_HtKeyNote, Qt::LeftButton);
    EXPECT_TRUE(main.inSettingHotkey);
    EXPECT_TRUE(dlg->Edt_HtKey->isVisible());
    QTest::keyClick(dlg->Edt_HtKey, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(dlg->Edt_HtKey->text(), QStringLiteral("Shift + F5"));
    // The second combination replaces the first one entirely; the earlier Shift must not stay in
    // the text.
    QTest::keyClick(dlg->Edt_HtKey, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dlg->Edt_HtKey->text(), QStringLiteral("Ctrl + Q"));
    EXPECT_EQ(main.registered.second, 0u);  // nothing registered before OK
    dlg->SBtn_OKClick();
    EXPECT_EQ(main.registered, qMakePair(TKXHotKeySetting::kModControl, quint32('Q')));
    EXPECT_FALSE(main.inSettingHotkey);
    const TKXGOSettingInfoDic reread(true, folder);
    EXPECT_TRUE(reread.INFO_HTKEY_ISSET);
    EXPECT_EQ(reread.INFO_HTKEY_KECHR, 'Q');
}

TEST_F(SettingFixture, CaptionClickTogglesItsOwnCheckBox) {
    auto dlg = open();
    QCheckBox* grp = dlg->ChkBox_AcGrpCt;
    QCheckBox* remind = child<QCheckBox>(*dlg, "CkBox_CntRemind");
    // The state of the second box is kept too, to show that the caption toggles its own box and
    // leaves the neighbour alone.
    const bool before = grp->isChecked(), remindBefore = remind->isChecked();
    QTest::mouseClick(child<QLabel>(*dlg, "Lbl_AcGrpCt"), Qt::LeftButton);
    EXPECT_NE(grp->isChecked(), before);
    EXPECT_EQ(remind->isChecked(), remindBefore);
    main.inGroup = false;
    // Group membership is looked at when the dialog is shown, so the change takes effect after
    // hiding and showing it.
    dlg->hide();
    dlg->show();
    EXPECT_FALSE(grp->isVisible());
}

TEST_F(SettingFixture, SkinPreviewRevertsOnCancelAndIsSavedFirstOnOk) {
    QDir(folder).mkpath(QStringLiteral("other/skimg"));
    // Strongly different colours, because JPEG changes them slightly and the checks below allow 12
    // per channel.
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            solidImage(400, 300, colours[i])
                .save(folder + QStringLiteral("other/skimg/") + TKXGoResourceMIX::get_SkinBkImgFName(i), "JPG"));
    // Set by hand to match the three files just written; with a count of 0 the skin tab would stay
    // hidden.
    main.res.zkskin_count = 3;
    main.settings.INFO_APPSKIN_BKIMG = 1;
    {
        auto dlg = open();
        EXPECT_TRUE(dlg->loadbkimg_sts);
        EXPECT_TRUE(dlg->btn_list[7]->isVisible());
        EXPECT_EQ(dlg->CBox_SkinSel->currentIndex(), 1);
        dlg->SBtn_Top_1Click(7);
        dlg->CBox_SkinSel->setCurrentIndex(2);
        // Choosing an entry repaints the main window at once, before OK, as a preview.
        ASSERT_EQ(main.skins.size(), 1);
        EXPECT_TRUE(controlstest::near(main.skins[0].pixelColor(5, 5), colours[2], 12));
        const QImage shot = controlstest::screenshot(*dlg, QStringLiteral("settingsDialogSkin"));
        // mapTo() turns a point inside the preview picture into dialog coordinates, which are the
        // ones the screenshot uses.
        EXPECT_TRUE(
            controlstest::near(shot.pixelColor(dlg->Image_SkinImg->mapTo(dlg.get(), QPoint(20, 20))), colours[2], 12));
        dlg->SBtn_CnlClick();
        // Cancel hands over a second picture, the stored skin 1, to undo the preview of skin 2.
        ASSERT_EQ(main.skins.size(), 2);
        EXPECT_TRUE(controlstest::near(main.skins[1].pixelColor(5, 5), colours[1], 12));
        // The message arrives through the event loop, so it has to be processed before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(main.messages, (QList<QPair<quint32, qintptr>>{{2032, 32}}));
    }
    auto dlg = open();
    // Cancel left 1 stored, so choosing 0 is a real change that repaints the main window.
    dlg->CBox_SkinSel->setCurrentIndex(0);
    dlg->SBtn_OKClick();
    EXPECT_EQ(main.tempSkin, 0);
    EXPECT_EQ(main.settings.INFO_APPSKIN_BKIMG, 0);
    EXPECT_EQ(TKXGOSettingInfoDic(true, folder).INFO_APPSKIN_BKIMG, 0);
    // Two skins came from the first dialog and one from this preview. A fourth would mean that OK
    // had reverted it.
    EXPECT_EQ(main.skins.size(), 3);  // OK keeps the new skin
}

TEST_F(SettingFixture, DefaultUnregistersResetsAndCloses) {
    main.hotKey.ini_HtKeyObj(true, true, false, false, 'M');
    main.settings.INFO_SKIN_BOARD = 0;
    // Saves the changed board first, so the reset has to replace a value that is already in the
    // file.
    main.settings.saveSettingInfo();
    auto dlg = open();
    dlg->SBtn_DefaultClick();
    EXPECT_EQ(main.defaults, 1);
    EXPECT_EQ(main.registered.second, 0u);
    EXPECT_FALSE(dlg->isVisible());
    // Compared with a freshly built TKXGOSettingValues instead of a number, so the test follows a
    // change of the default.
    EXPECT_EQ(main.settings.INFO_SKIN_BOARD, TKXGOSettingValues().INFO_SKIN_BOARD);
}

TEST_F(SettingFixture, FontChoiceReachesTheSettingsOnlyThroughOk) {
    QFont f(QStringLiteral("Noto Sans"));
    f.setPointSize(12);
    main.chosenFont = f;
    auto dlg = open();
    dlg->SBtn_FontSetClick();
    // The chosen font waits in the dialog; until OK the settings keep size 9, so a cancel has
    // nothing to undo.
    EXPECT_EQ(main.settings.INFO_FONT_SIZE, 9);
    EXPECT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(boxes.asked[0].showTime, 20);
    dlg->SBtn_OKClick();
    EXPECT_EQ(main.settings.INFO_FONT_NAME, QStringLiteral("Noto Sans"));
    EXPECT_EQ(main.settings.INFO_FONT_SIZE, 12);
    // A negative height follows the Windows font convention, in which it gives the character
    // height instead of the cell height.
    EXPECT_LT(main.settings.INFO_FONT_HEIGHT, 0);
}

// ---- previews ----

TEST(SettingPreviewTest, StateFromListIndexes) {
    // Offsets grow by one for each list entry, from 7 at index 1 to 15 at index 9. Index 0 means
    // no shadow and gives 0 instead of 6.
    EXPECT_EQ(settingpreview::goShadowOffset(1), 7);
    // Nine steps of alpha go with each pixel short of the largest offset: 25 + 9 * (15 - 7) = 97,
    // and 25 at offset 15 itself. A longer shadow thus starts fainter.
    EXPECT_EQ(settingpreview::shadowStartAlpha(7, 15), 97);
    EXPECT_EQ(settingpreview::goShadowOffset(9), 15);
    EXPECT_EQ(settingpreview::shadowStartAlpha(15, 15), 25);
    EXPECT_EQ(settingpreview::goShadowOffset(0), 0);
    // One more than Go's shadow, which has offset 10 at index 4.
    EXPECT_EQ(settingpreview::chineseChessShadowOffset(4), 11);
    // The overlay gains 15 for each level, so level 9 gives 135; a negative index is treated as 0.
    EXPECT_EQ(settingpreview::board3dAlpha(9), 135);
    EXPECT_EQ(settingpreview::board3dAlpha(-2), 0);
    EXPECT_EQ(settingpreview::gridCellSize(280), 34);
    EXPECT_EQ(settingpreview::chineseChessCellSize(280), 49);
    EXPECT_EQ(settingpreview::chessCellSize(280), 48);
}

TEST(SettingPreviewTest, BoardsUpTo400PixelsAreTiledWiderOnesStretched) {
    for (const int width : {400, 401}) {
        QImage board(width, 100, QImage::Format_ARGB32_Premultiplied);
        board.fill(Qt::blue);
        // The temporary painter ends with this statement, so the board is finished before it is
        // read below.
        QPainter(&board).fillRect(0, 0, width, 50, Qt::red);
        QImage img = controls::blankImage({280, 280});
        settingpreview::drawBoardBackground(img, board);
        // Row 60 lies in the blue half when tiled, in the red half when stretched.
        EXPECT_EQ(img.pixelColor(5, 60), width == 400 ? QColor(Qt::blue) : QColor(Qt::red)) << width;
    }
}

TEST_F(SettingFixture, GoPreviewFrameGridStonesAndShadows) {
    main.settings.INFO_SKIN_SHADOW = 3;
    // No 3D overlay, so lines, stones and frame keep exact colours.
    main.settings.INFO_SKIN_BOARD3D = 0;
    auto dlg = open();
    const QImage& img = dlg->Image_Board->picture();
    ASSERT_EQ(img.size(), QSize(280, 280));
    // p0 is the first crossing: 3 pixels of frame and half a cell. With a cell of 34 it lies at
    // 20, and the lines follow 34 pixels apart.
    const int r = dlg->Reg_Size, p0 = 3 + r / 2;
    EXPECT_EQ(img.pixelColor(0, 100), QColor(102, 102, 102));               // frame
    // Ten pixels past the seventh crossing, between two vertical lines, so the black found there
    // must come from the horizontal line.
    EXPECT_EQ(img.pixelColor(p0 + 6 * r + 10, p0), QColor(Qt::black));      // top line, right of the stones
    EXPECT_EQ(img.pixelColor(p0 - 1, p0 + 6 * r + 10), QColor(Qt::black));  // doubled left line
    EXPECT_EQ(img.pixelColor(1 * r + 3 + r / 2, 1 * r + 3 + r / 2), QColor(Qt::white));  // white stone (1,1)
    EXPECT_EQ(img.pixelColor(1 * r + 3 + r / 2, 2 * r + 3 + r / 2), QColor(Qt::black));  // black stone (1,2)
    // A shadow darkens the board right of and below the white stone at (5,6).
    const QColor board = main.res.img_bg[dlg->CmbBox_Board->currentIndex()].pixelColor(0, 0);
    // With a cell of 34 this is the point (208, 229), one pixel past the right edge of the stone's
    // cell and five below its centre.
    const QColor shaded = img.pixelColor(5 * r + 3 + r + 1, 6 * r + 3 + r / 2 + 5);
    // Only a clear drop in brightness is asked for, as the exact shade depends on the shadow's
    // alpha.
    EXPECT_LT(shaded.value(), board.value() - 20);
    dlg->SBtn_Top_1Click(2);
    EXPECT_EQ(dlg->NtBook_BetBase->currentIndex(), 2);
    controlstest::screenshot(*dlg, QStringLiteral("settingsDialogGo"));
}

TEST_F(SettingFixture, OtherGamesPreviewsPaintOnlyInTheirClient) {
    ctx.gameType = 1;
    auto cc = open();
    EXPECT_TRUE(cc->Image_Board->picture().isNull() || cc->Image_Board->picture().pixelColor(0, 100).alpha() == 0);
    // Changing the Go list by code must not paint the Go preview either, although the widget
    // exists in every client.
    cc->CmbBox_Board->setCurrentIndex(1);
    EXPECT_EQ(cc->Image_Board->picture().pixelColor(0, 100).alpha(), 0);
    const QImage ccImg = cc->Image_CChsBoard->picture();
    EXPECT_EQ(ccImg.pixelColor(0, 100), QColor(185, 185, 185));  // bevel edge
    const int u = cc->cchs_stunit;
    // Column 4, row 3. Pieces are 6 pixels smaller than a cell and the margin is 21, so with a
    // cell of 49 the centre is at (196 + 21 + 21, 147 + 21 + 21) = (238, 189). A piece is one
    // solid colour, so any of its pixels will do for the comparison.
    EXPECT_EQ(ccImg.pixelColor(4 * u + 21 + (u - 6) / 2, 3 * u + 21 + (u - 6) / 2),
              main.res.CC_StoneList[cc->CmbBox_CChsStone->currentIndex()][0].pixelColor(5, 5));
    cc->SBtn_Top_1Click(3);
    controlstest::screenshot(*cc, QStringLiteral("settingsDialogChineseChess"));

    ctx.gameType = 2;
    // Starts with flat pieces, so only the list of the flat sets may be enabled.
    main.settings.INFO_ICSKIN_STONE3D = false;
    auto ic = open();
    EXPECT_FALSE(ic->CmbBox_IChs3DStone->isEnabled());
    EXPECT_TRUE(ic->CmbBox_IChs2DStone->isEnabled());
    const int s = ic->ichs_stunit;
    // A copy, not a reference, so it still holds the flat picture after the preview has been
    // redrawn.
    const QImage flat = ic->Image_IChsBoard->picture();
    // Column 4, row 3 with a margin of 20: a cell of 48 puts the centre at (20 + 192 + 24, 20 +
    // 144 + 24) = (236, 188).
    EXPECT_EQ(flat.pixelColor(20 + 4 * s + s / 2, 20 + 3 * s + s / 2),
              main.res.IC_PtStoneList[ic->CmbBox_IChs2DStone->currentIndex()][0].pixelColor(5, 5));
    // Clicking the caption selects its radio button, which swaps the enabled list and redraws the
    // preview with the other pieces.
    QTest::mouseClick(child<QLabel>(*ic, "Lbl_IChs3DStone"), Qt::LeftButton);
    EXPECT_TRUE(ic->Rbtn_IChs3DStone->isChecked());
    EXPECT_TRUE(ic->CmbBox_IChs3DStone->isEnabled());
    EXPECT_FALSE(ic->CmbBox_IChs2DStone->isEnabled());
    EXPECT_NE(ic->Image_IChsBoard->picture(), flat);
    EXPECT_TRUE(ic->create_SetInfo()->INFO_ICSKIN_STONE3D);
    ic->SBtn_Top_1Click(4);
    controlstest::screenshot(*ic, QStringLiteral("settingsDialogChess"));

    ctx.gameType = 3;
    auto pd = open();
    const QImage pdImg = pd->Image_PDBoard->picture();
    // Draughts uses the chess cell size, 48 for a preview of 280, so the piece at column 3, row 2
    // has its centre at (188, 140).
    const int v = settingpreview::chessCellSize(280);
    EXPECT_EQ(pdImg.pixelColor(20 + 3 * v + v / 2, 20 + 2 * v + v / 2),
              main.res.PD_StnList[pd->CmbBox_PDStone->currentIndex()][0].pixelColor(5, 5));
    pd->SBtn_Top_1Click(5);
    controlstest::screenshot(*pd, QStringLiteral("settingsDialogDraughts"));
}
