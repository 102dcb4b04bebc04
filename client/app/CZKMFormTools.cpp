// The right tool column's buttons, the tool menu, and the settings dialog
// with the application of its choice to the running program.

#include "CZKMForm.h"
#include "AppGameRows.h"
#include "CZKMFormGroups.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormMail.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormTools.h"
#include "CZKMFormHall.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormPDGame.h"
#include "CZKMFormBets.h"
#include "TFmZKArea.h"
#include "TFmZKAreaCsm.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "CZKMFormPDRecords.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/CDlgToZKNet.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"
#include "platform/LanguageTexts.h"

#include <QFontDialog>
#include <QMenu>
#include <QTabWidget>

namespace {

// Skins narrower than this are tiled, wider ones stretched.
constexpr int kTiledSkinWidth = 348;

}  // namespace

// ---- The buttons

void TZKMForm::ini_RightToolActions() {
    using Action = void (TZKMForm::*)();
    // The position in this array is the button's index in Btn_BaseTools. Other code relies on the
    // same numbers: doRBtn_QP uses 2, doRBtn_Vid 3 and doRBtn_AssTool 7, so reordering the entries
    // means changing those too. An array size above the number of entries would leave null method
    // pointers at the end.
    static constexpr std::array<Action, kRightToolButtons> kActions{
        &TZKMForm::doRBtn_Help,        &TZKMForm::doRBtn_Set,   &TZKMForm::doRBtn_QP,  &TZKMForm::doRBtn_Vid,
        &TZKMForm::doRBtn_Shop_BuySts, &TZKMForm::doRBtn_Group, &TZKMForm::doRBtn_Cnt, &TZKMForm::doRBtn_AssTool,
        &TZKMForm::doRBtn_BBS,         &TZKMForm::doRBtn_Mail};
    for (size_t n = 0; n < kActions.size(); ++n)
        connect(Btn_BaseTools[n], &TKXImgGdiBitBtn::OnClick, this, kActions[n]);
    ini_AssToolMenu();
}

void TZKMForm::showNotBuiltNotice(const QString& caption) {
    Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_FNC_NOTBUILT"), {caption}));
}

void TZKMForm::showSendFailure() { Show_KXFMsgDlg(text("ERR_CONNECT")); }

void TZKMForm::openWebPage(const QString& url) {
    // An empty result from webUrl means the address cannot be opened. The notice then shows the
    // address as it was passed in, and no jump is made.
    if (TDlgToZKNet::webUrl(url).isEmpty()) {
        Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_WEBADDR_BAD"), {url}));
        return;
    }
    doNet_LogAndJump(url);
}

// Without the address dictionary an empty address is passed on, and openWebPage decides what to do
// with it.
void TZKMForm::doRBtn_Help() { openWebPage(LGURL_DIC ? LGURL_DIC->NTURL_WBHELP : QString()); }

void TZKMForm::doRBtn_BBS() { openWebPage(LGURL_DIC ? LGURL_DIC->NTURL_USBBS : QString()); }

void TZKMForm::doRBtn_Set() { doShow_SysSetDlg2(); }

// A game without a record (or video) room disables the button.
static void openGameRoom(TZKMForm& form, TKXImgGdiBitBtn* button, void (TZKMForm::*AppGameRow::*room)()) {
    // Two different misses: a game type with no row at all gets the notice with the button's
    // caption, while a row whose room pointer is null disables the button without a message.
    const AppGameRow* row = appGameRow(form.PT_GM_TYPE);
    if (!row) {
        form.showNotBuiltNotice(button->Caption());
        return;
    }
    if (!(row->*room)) {
        button->setS_Enabled(false);
        return;
    }
    (form.*(row->*room))();
}

void TZKMForm::doRBtn_QP() { openGameRoom(*this, Btn_BaseTools[2], &AppGameRow::recordRoom); }

void TZKMForm::doRBtn_Vid() { openGameRoom(*this, Btn_BaseTools[3], &AppGameRow::videoRoom); }

void TZKMForm::doRBtn_Shop_BuySts() { economy().doRBtn_Shop_BuySts(); }

void TZKMForm::doRBtn_Group() {
    // With no group part created, the click does nothing.
    if (groups_) groups_->doRBtn_Group();
}

// The contest tab comes to the front with its registration buttons;
// contest managers get the league management dialog, everybody else the
// league information dialog.
void TZKMForm::doRBtn_Cnt() {
    PageControl_Main->setCurrentWidget(TabSheet_ZKArea);
    // Called directly because the tab widget signals no change when this tab is already in front.
    // It comes after the switch so that it works on the contest tab.
    doUpdate_PageChged();
    // Without a loaded user the information dialog is the one shown.
    if (USER_INFO && USER_INFO->ustype_IsZKCntMng())
        toShowDlg_ZkCntMng();
    else
        toShowDlg_ZkCntOpe();
}

void TZKMForm::doRBtn_Mail() {
    if (mail_) mail_->doRBtn_Mail();
}

// ---- The tool menu

void TZKMForm::ini_AssToolMenu() {
    // The menu belongs to the main window and is built once. Its entries start with empty texts;
    // the object names are what identifies them.
    PMnu_AssTol = new QMenu(this);
    PMnu_AssTol->setObjectName(QStringLiteral("PMnu_AssTol"));
    Mnu_CrtSgfMaker = PMnu_AssTol->addMenu(QString());
    Mnu_CrtSgfMaker->setObjectName(QStringLiteral("Mnu_CrtSgfMaker"));
    // Makes an entry that only shows the not-built notice. The caption is read at the click, not
    // here, where it is still empty.
    const auto entry = [this](QMenu* menu, const char* name) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, action] { showNotBuiltNotice(action->text()); });
        return action;
    };
    Mnu_CRTQPJ_GO = Mnu_CrtSgfMaker->addAction(QString());
    Mnu_CRTQPJ_GO->setObjectName(QStringLiteral("Mnu_CRTQPJ_GO"));
    // This entry is made by hand, not through the helper, because a second connection would show
    // the notice as well as open the room.
    connect(Mnu_CRTQPJ_GO, &QAction::triggered, this, [this] { dotrs_CrtSGFMakerRoom(); });
    Mnu_CRTQPJ_CC = entry(Mnu_CrtSgfMaker, "Mnu_CRTQPJ_CC");
    Mnu_CRTQPJ_IC = entry(Mnu_CrtSgfMaker, "Mnu_CRTQPJ_IC");
    Mnu_UpdSVd = PMnu_AssTol->addAction(QString());
    Mnu_UpdSVd->setObjectName(QStringLiteral("Mnu_UpdSVd"));
    connect(Mnu_UpdSVd, &QAction::triggered, this, [this] { goRecords().opendlg_UpdSvd(); });
}

void TZKMForm::doRBtn_AssTool() {
    // Both states are worked out afresh at each opening, as the user and the game type can differ
    // from the last time. Disabling the submenu's own action closes off all its entries together.
    Mnu_CrtSgfMaker->menuAction()->setEnabled(PT_GM_TYPE == kChessTypeGo);
    Mnu_UpdSVd->setEnabled(USER_INFO && USER_INFO->can_UpLoadVod());
    const TKXImgGdiBitBtn* button = Btn_BaseTools[7];
    // popup returns at once and does not wait for a choice; the triggered connections do the work.
    // The menu opens 4 pixels right of and 8 below the button's top left corner.
    PMnu_AssTol->popup(button->mapToGlobal(QPoint(4, 8)));
}

// ---- Settings

void TZKMForm::doShow_SysSetDlg2() {
    // The dialog edits the loaded settings and previews with the loaded pictures.
    if (!SETTING_DIC || !RES_MIX || !KXHotKey_Obj) return;
    // The host is made at the first opening and kept by the form, because the dialog holds on to
    // it by reference. Its getters dereference the three stores without a test, which is why the
    // check above must come first.
    if (!settingHost_) settingHost_ = std::make_unique<TZKMFormSettingHost>(*this);
    DialogAccess& access = dialogs();
    // The dialog is looked up by its type id, and the factory is there for the case that none
    // exists yet.
    TDlgSetting* dlg = access.getDlg_OrCreate<TDlgSetting>(
        DLGTP_UsSetting2, [this] { return std::make_unique<TDlgSetting>(*ui_, *boxes_, *settingHost_); });
    access.showDlg_InRestore(dlg);
}

void TZKMForm::set_SelfSysSetting(const TDlgSetting& dlg) {
    // Accepted only while the settings dialog is registered under its id.
    if (!SETTING_DIC || !dialogs().getDlg_ByDgTpid(DLGTP_UsSetting2)) return;
    std::unique_ptr<TKXGOSettingInfoDic> chosen = dlg.create_SetInfo();
    // The new object is built from the dialog, so these two values are carried over from the
    // stored settings; otherwise the save would replace them with whatever create_SetInfo put
    // there.
    chosen->INFO_SYS_AUTOUSPWD = SETTING_DIC->INFO_SYS_AUTOUSPWD;
    chosen->INFO_APPSKIN_BKIMG = SETTING_DIC->INFO_APPSKIN_BKIMG;
    SETTING_DIC->saveSettingInfo(chosen.get());
    // Must follow the save, as it reads SETTING_DIC and not the chosen object.
    apply_SysSettings();
}

void TZKMForm::set_SelfSettingToDft() {
    if (!SETTING_DIC) return;
    SETTING_DIC->doSet_DefaultSetting();
    // The defaults cover the hot key too, and apply_SysSettings has no step for it, so it is set
    // up again here.
    ini_HtKeyObj();
    apply_SysSettings();
}

// The stored settings take effect: pictures, web fonts, the own user's
// invitation switches, and the server learns the user's switches.
void TZKMForm::apply_SysSettings() {
    if (!SETTING_DIC) return;
    // Comes first: the rooms and the study board below take their pictures from RES_MIX.
    ini_SkinToResMix();
    if (TFrameHall* hall = hallFrame()) hall->reset_WebFont();
    if (pdGame_) pdGame_->reset_PaintSettings();
    reset_StudyDlgImg();
    if (RES_MIX)
        for (TKXGoFrameInterface* room : get_AllRoomFrame()) {
            room->reset_GoImg(*RES_MIX);
            room->reset_WebFont();
        }
    if (USER_INFO) {
        // The loaded user keeps own copies of these switches, which would otherwise hold the old
        // choice.
        USER_INFO->is_invated = SETTING_DIC->INFO_USER_IsGmInvate;
        USER_INFO->us_cchs_isinvated = SETTING_DIC->INFO_USER_CCHSInvate;
        USER_INFO->us_ichs_isinvated = SETTING_DIC->INFO_USER_ICHSInvate;
    }
    update_RoomSoundAffect();
    // The request goes out only in the hall state; before that the settings take effect locally
    // only.
    if (connection_->state() == ServerConnection::LoginState::InHall) dotrs_ReqUpdateUserSetInfo();
}

// The open study dialog of the program's game takes the new pictures.
void TZKMForm::reset_StudyDlgImg() {
    // Only the study dialog of the current game type is looked at, and only if it is on screen.
    // The Go board is handed RES_MIX, so that case tests it as well; the other three are called
    // without it.
    switch (PT_GM_TYPE) {
    case kChessTypeGo:
        if (TDialogGameLookOn* study = goWatch().lookOnDialog(); study && study->isVisible() && RES_MIX)
            study->board().reset_GoImg(*RES_MIX);
        break;
    case kChessTypeCChess:
        if (cchess::TDlgCChsQPStudy* study = cchsGame().studyWindow(); study && study->isVisible())
            study->reset_GoImg();
        break;
    case kChessTypeIChess:
        if (ichess::TDlgIChsQPStudy* study = ichsGame().openStudyWindow(); study && study->isVisible())
            study->reset_GoImg();
        break;
    case kChessTypeDraughts:
        if (draughts::TDlgPDQPStudy* study = pdRecords().user_pdqpdlg(); study && study->isVisible())
            study->reset_GoImg();
        break;
    default: break;
    }
}

void TZKMForm::reDraw_BkImg(const QImage& skpic) {
    // A null picture leaves the present skin as it is everywhere.
    if (skpic.isNull()) return;
    // Stored first, since every later step reads the skin and its style from ui_. A picture 347
    // wide is tiled, one 348 wide is stretched.
    ui_->skin = skpic;
    ui_->skinStyle = skpic.width() < kTiledSkinWidth ? spfdws_title : spfdws_stretch;
    setS_SkinBakImg(ui_->skin);
    setS_SBkImgDwStyle(ui_->skinStyle);
    reDraw_RightTools();
    PageControl_Main->update();
    // The hall is given the index held at this moment, so a caller changing the background must
    // call setTempBakImgIdx before reDraw_BkImg.
    if (TFrameHall* hall = hallFrame()) hall->reDraw_SkinImg(temp_bakimgidx);
    // The kept dialogs take the new background too.
    TFmZKAreaCsm* csm = zkArea_ ? zkArea_->keptCsmEvents() : nullptr;
    // Each entry may be null, because these dialogs and the parts that own them are created on
    // demand; the loop skips those.
    const QList<TXPanelSkinForm*> kept = {economy_ ? economy_->getDlg_Sts_SelfBox() : nullptr,
                                          bets_ ? bets_->getDlg_RmBetIf() : nullptr, Dlg_CtRgsAtIf.get(),
                                          csm ? csm->mngDialog() : nullptr};
    for (TXPanelSkinForm* dlg : kept) {
        if (!dlg) continue;
        dlg->setS_SkinBakImg(ui_->skin);
        dlg->setS_SBkImgDwStyle(ui_->skinStyle);
        dlg->update();
    }
    // The attached-information dialog paints its panel from the new skin.
    if (Dlg_CtRgsAtIf) Dlg_CtRgsAtIf->do_ReSetSkin();
    // The money box lays itself out afresh at its next show, on page 0.
    if (TDlgSelfMnyBox* box = economy_ ? economy_->getDlg_Sts_SelfBox() : nullptr) box->ini_ReDrawAllData();
    // The bet dialog's pages are copies of the skin: made again.
    if (TDlgRmBetIfAll* bet = bets_ ? bets_->getDlg_RmBetIf() : nullptr) {
        // The copies are renewed even while the dialog is hidden, so its next show does not bring
        // up the old skin. Painting is done only when it is visible.
        bet->ini_ReDrawAllData();
        if (bet->isVisible()) bet->to_PaintInnerBkImg();
    }
    Is_SelfResized = true;
}

// ---- The settings dialog's host

TKXGOSettingInfoDic& TZKMFormSettingHost::settingDic() { return *form_.SETTING_DIC; }
TKXGoResourceMIX& TZKMFormSettingHost::resMix() { return *form_.RES_MIX; }
TKXHotKeySetting& TZKMFormSettingHost::mainHotKey() { return *form_.KXHotKey_Obj; }
// The form itself is the hot key host, so keys tried in the dialog go through the same
// registerHotKey and atom table as the main one.
TKXHotKeyHost& TZKMFormSettingHost::hotKeyHost() { return form_; }
// While on, windowMessage ignores the hot key, so each call with true needs a later one with false
// or the key stays dead.
void TZKMFormSettingHost::setInSettingHotkey(bool on) { form_.Is_InSettingHotkey = on; }

// False as well when no user is loaded.
bool TZKMFormSettingHost::ownUserInGroup() const { return form_.USER_INFO && form_.USER_INFO->ustype_IsInZKGroup(); }

void TZKMFormSettingHost::reDraw_BkImg(const QImage& skin) { form_.reDraw_BkImg(skin); }
void TZKMFormSettingHost::setTempBakImgIdx(int index) { form_.temp_bakimgidx = index; }
void TZKMFormSettingHost::set_SelfSysSetting(const TDlgSetting& dlg) { form_.set_SelfSysSetting(dlg); }
void TZKMFormSettingHost::set_SelfSettingToDft() { form_.set_SelfSettingToDft(); }
QObject* TZKMFormSettingHost::messageTarget() { return &form_; }

// font is both the starting choice and the result. On cancel it keeps its old value and the call
// returns false.
bool TZKMFormSettingHost::chooseFont(QWidget* parent, QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok) font = chosen;
    return ok;
}
