/*
 * Stands between the server's money and shop messages, the player's money box and the rest of the
 * main window. Money answers go to the contest area and shop answers to Props_Dic, while requests
 * leave through requests_, which does not exist until registerMessages has run. The dialogs are
 * made when first needed and call back here as their host for user data, limits, texts and
 * sending. Whether the money box is in sight decides where messages appear and whether the hall's
 * button for it is enabled.
 */
#include "CZKMFormEconomy.h"

#include "client/economy/dialogs/CDlgStsChgNick.h"
#include "client/economy/dialogs/CDlgStsChgSysFace.h"
#include "client/economy/dialogs/CDlgUsFaceSel.h"
#include "CZKMForm.h"
#include "CZKMFormGroups.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "CZKMFormBets.h"
#include "CZKMFormRewardRooms.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TFmZKArea.h"

#include "client/hall/CFrameHall.h"
#include "client/hall/TUsActSetMng.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TFmEntLottery2.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"
#include "client/model/GameTypes.h"

#include <QPixmap>

namespace {

// The rule defaults while the rules are not loaded.
constexpr qint64 kDefaultCartCap = 1000000000;
constexpr qint32 kDefaultRowMax = 999;

// Trimming also removes the carriage return of Windows line ends, and blank lines are left out:
// "7\r\n\r\n9" gives the two entries "7" and "9".
QStringList linesOf(const QByteArray& bytes) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

}  // namespace

TZKMFormEconomy::TZKMFormEconomy(TZKMForm& form) : form_(form) {}

TZKMFormEconomy::~TZKMFormEconomy() = default;

// Must run before anything is sent: until then requests_ is null, and the sending methods below
// return false.
void TZKMFormEconomy::registerMessages() {
    registerEconomyMessages(form_.trsRoot(), form_.connection(), *this);
    requests_ = std::make_unique<TKXEconomyRequests>(form_.trsRoot(), form_.connection());
}

void TZKMFormEconomy::ini_Catalogue(const QByteArray& ids, const QByteArray& names, const QByteArray& hints) {
    Props_Dic.ini_SysAllPrps(linesOf(ids), linesOf(names), linesOf(hints));
}

// ---- windows

void TZKMFormEconomy::dts_AppSndVRMny(const QString& usid) {
    // Null for a user the hall does not know. The manager check is then skipped and the dialog
    // still opens for that id.
    const TKXGoUserInfo* user = onlineUser(usid);
    const TKXGoUserInfo* self = form_.USER_INFO.get();
    if (user && (user->ustype_IsNormMng() || user->ustype_IsZKCntMng())) {
        form_.Show_KXFMsgDlg(form_.text("ERR_ZKADM_NOTAPPGM"));
        return;
    }
    // Managers may neither receive nor give money this way; each case has its own message.
    if (self && (self->ustype_IsNormMng() || self->ustype_IsZKCntMng())) {
        form_.Show_KXFMsgDlg(form_.text("MNY_ERRMNGOPEPMT"));
        return;
    }
    if (!Dlg_SdMoney) Dlg_SdMoney = std::make_unique<TDlgSendVirMoney>(form_.uiContext(), *this);
    // An open dialog is left as it is, so a second call cannot swap the receiver while the player
    // is filling it in.
    if (Dlg_SdMoney->isVisible()) return;
    Dlg_SdMoney->ini_ShowInfo(usid);
    form_.dialogs().showDlg_InCenter(*Dlg_SdMoney);
}

// A negative page leaves the box on the page it had; otherwise that page's button is pressed down.
void TZKMFormEconomy::showDlg_UsSelfBox(int page) {
    if (!USMnyBox_Self) {
        USMnyBox_Self = std::make_unique<TDlgSelfMnyBox>(form_.uiContext(), form_.queryBoxes(), *this);
        // The callback holds this object's address. The box is a member here, so it is destroyed
        // along with its owner.
        USMnyBox_Self->setPictureNotice(
            [this](const QImage& img, const QString& str, int seconds) { showPictureNotice(img, str, seconds); });
        // A new box has missed earlier refreshes, as the box_ methods do nothing while it does not
        // exist. It is therefore filled once in full.
        USMnyBox_Self->do_UPdStsPnl_All();
    }
    // The hall's button is off while the box is open; boxClosed puts it back to the last wanted
    // state.
    if (TFrameHall* hall = form_.hallFrame()) hall->doSetBtnEnb_SfBox(false);
    if (page >= 0) USMnyBox_Self->set_ToolsBtnDown(page);
    form_.dialogs().showDlg_InRestore(USMnyBox_Self.get());
    if (page >= 0) USMnyBox_Self->set_ToolsBtnDown(page);
}

// Null also for a box that exists but is hidden. Use this to show something to the player, and
// USMnyBox_Self itself to change the box's state.
TDlgSelfMnyBox* TZKMFormEconomy::visibleBox() const {
    return USMnyBox_Self && USMnyBox_Self->isVisible() ? USMnyBox_Self.get() : nullptr;
}

// ---- money messages

void TZKMFormEconomy::balances(const TKXMnyBalances& b) {
    form_.zkArea().zkmny_RefreshSelf(b.goldmy, b.silvermy, b.coppermy);
}

void TZKMFormEconomy::dts_ZKMny_RspUserHold(const QString&, const TKXMnyBalances& b) { balances(b); }

// Unlike a plain balance answer, a finished exchange goes to zkmny_trsOk and not to the refresh.
// The user id is not used in either.
void TZKMFormEconomy::dts_ZKMny_RspTrsMny(const QString&, const TKXMnyBalances& b) {
    form_.zkArea().zkmny_trsOk(b.goldmy, b.silvermy, b.coppermy);
}

void TZKMFormEconomy::dts_ZKMny_RspSendMny(const TKXMnyGiven& g) {
    form_.zkArea().zkmny_RspSdMoneyOk(g.usid, g.whatmy, g.howmuch, g.balances.goldmy, g.balances.silvermy,
                                      g.balances.coppermy, g.cmsnct);
}

void TZKMFormEconomy::dts_ZKMny_RspRecMny(const TKXMnyGiven& g) {
    form_.zkArea().zkmny_RecUsSdMoney(g.usid, g.whatmy, g.howmuch, g.balances.goldmy, g.balances.silvermy,
                                      g.balances.coppermy, g.cmsnct);
}

// ---- shop messages

void TZKMFormEconomy::dRec_Sts_SysAllLst(qint32, const TZKPropsCtList& own, const QList<TZKPropsNetPtIf>& prices) {
    Props_Dic.doNet_Rec_SysPropsLst(own, prices);
}

void TZKMFormEconomy::dRec_Sts_BuyStsWGold(qint32, const QString& csmgold, const TZKPropsCtList& gtptlst,
                                           const TZKPropsCtList& ssndlst) {
    Props_Dic.dNet_Rec_BuyStsWGold(csmgold, gtptlst, ssndlst);
}

// Failed purchases, exchanges, recyclings and unlock requests share one error handler, which gets
// only the code and not which request failed.
void TZKMFormEconomy::dRec_Sts_BuyStsWGold_Err(qint32, qint32 errcode) { Props_Dic.dNet_RecErr_BCR(errcode); }

void TZKMFormEconomy::dRec_Sts_ChgStsWDmd(qint32, const QString& csmdmd, const TZKPropsCtList& gtptlst,
                                          const TZKPropsCtList& ssndlst) {
    Props_Dic.dNet_Rec_ChgStsWDmd(csmdmd, gtptlst, ssndlst);
}

void TZKMFormEconomy::dRec_Sts_ChgStsWDmd_Err(qint32, qint32 errcode) { Props_Dic.dNet_RecErr_BCR(errcode); }

void TZKMFormEconomy::dRec_Sts_RcyStsWCop(qint32, const QString& addcop, const TZKPropsCtList& gtptlst) {
    Props_Dic.dNet_Rec_RcyStsWCop(addcop, gtptlst);
}

void TZKMFormEconomy::dRec_Sts_RcyStsWCop_Err(qint32, qint32 errcode) { Props_Dic.dNet_RecErr_BCR(errcode); }

void TZKMFormEconomy::dRec_Sts_SysRwdIf(qint32 stsid, qint32 scount) {
    constexpr qint32 kNoticeSeconds = 20;
    // Props_Dic takes in the reward before it is handed to the notice, so the notice works from
    // the updated items.
    Props_Dic.dNet_Rec_SysRwdIf(stsid, scount);
    // The notice is reused here, so a second reward replaces the text of the first instead of
    // opening another window.
    if (!Dlg_SysRwdIf) Dlg_SysRwdIf = std::make_unique<TDlgSysRdRwdIf>(form_.uiContext(), form_.clock());
    Dlg_SysRwdIf->do_SetRwdInfo(Props_Dic, stsid, scount, kNoticeSeconds);
    form_.dialogs().showDlg_InRestore(Dlg_SysRwdIf.get());
}

void TZKMFormEconomy::dRec_Sts_Lck(qint32, const QList<qint32>& csmstlst, const TZKPropsCtList& gtptlst) {
    Props_Dic.dNet_Rec_StUs_Lck(csmstlst, gtptlst);
}

void TZKMFormEconomy::dRec_Sts_LckErr(qint32, qint32, qint32 errid) { Props_Dic.dNet_RecErr_BCR(errid); }

void TZKMFormEconomy::dRec_Sts_UsInf(qint32, qint32 stsid, const QString& upstr) {
    Props_Dic.dNet_Rec_StUs_Inf(stsid, upstr);
}

void TZKMFormEconomy::dRec_Sts_SfOwnUpd(const TZKPropsCtList& ptlst) { Props_Dic.dNet_Rec_SelfOwnSts(ptlst); }

// ---- hosts

const TKXGoUserInfo* TZKMFormEconomy::selfUser() const { return form_.USER_INFO.get(); }

TKXGoUserInfo* TZKMFormEconomy::selfUser() { return form_.USER_INFO.get(); }

// Null without a hall, as well as for a user the hall does not have.
const TKXGoUserInfo* TZKMFormEconomy::onlineUser(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

void TZKMFormEconomy::Show_KXFMsgDlg(const QString& showstr, qint32 showtm) { form_.Show_KXFMsgDlg(showstr, showtm); }

// True only if the request object exists and accepted the transfer; false before registerMessages.
bool TZKMFormEconomy::dts_ZKMny_AppSendMny(const QString& fmusid, const QString& tousid, qint32 whatmy,
                                           const QString& howmuch, bool isusid) {
    return requests_ && requests_->dts_ZKMny_AppSendMny(fmusid, tousid, whatmy, howmuch, isusid);
}

// Recycling and diamond exchange are picked out by kind, and every other kind is sent as a
// purchase with gold. A new cart kind therefore needs its own branch above the last line.
bool TZKMFormEconomy::sendCart(qint32 kind, const QList<TZKPropsCtInfo>& items) {
    if (!requests_) return false;
    constexpr qint32 kOpeMark = 1;
    if (kind == kPanelRecycle) return requests_->dSnd_Sts_RcyStsWCop(kOpeMark, items);
    if (kind == kPanelDiamond) return requests_->dSnd_Sts_ChgStsWDmd(kOpeMark, items);
    return requests_->dSnd_Sts_BuyStsWGold(kOpeMark, items);
}

void TZKMFormEconomy::doPageUrl_BuyGold() { form_.doPageUrl_BuyGold(); }

void TZKMFormEconomy::doRBtn_Shop() { form_.doRBtn_Shop(); }

void TZKMFormEconomy::boxClosed() {
    // Restores the state last given to doSetBtnEnb_SfBox, which may have changed while the box was
    // open.
    if (TFrameHall* hall = form_.hallFrame()) hall->doSetBtnEnb_SfBox(boxEnabled_);
}

QString TZKMFormEconomy::nowText() const { return TKXGoUtils::get_NowDatetimeString(form_.clock()); }

const TKXZKContestDftRuleObj& TZKMFormEconomy::contestRules() const { return form_.groups()->contestRules(); }

const KXUsGrp_GrpInfo* TZKMFormEconomy::get_OneGroupClrInfo(qint32 gid) const { return groupInfoOf(form_, gid); }

QByteArray TZKMFormEconomy::waitAnimation() const { return form_.RES_MIX ? form_.RES_MIX->atimg_wait : QByteArray(); }

// Without the groups side nothing is sent and the result is false.
bool TZKMFormEconomy::dReq_SdMnyToGroup(const QString& amount, const QString& note, qint32 gid) {
    return form_.groups() && form_.groups()->dReq_SdMnyFromBox(amount, note, gid);
}

qint64 TZKMFormEconomy::cartCap() const {
    return form_.CNTRULE_DIC ? form_.CNTRULE_DIC->sts_bycmax_gold : kDefaultCartCap;
}

qint32 TZKMFormEconomy::rowMax() const {
    return form_.CNTRULE_DIC ? form_.CNTRULE_DIC->sts_bycmax_osts : kDefaultRowMax;
}

const platform::LanguageTexts& TZKMFormEconomy::lang() const { return form_.langTexts(); }

// An empty text shows nothing. Otherwise the message appears in the money box if that is in sight,
// else in the main window, and never in both.
void TZKMFormEconomy::doShowMsg_InStsOrMn(const QString& text, qint32 seconds) {
    if (text.isEmpty()) return;
    if (TDlgSelfMnyBox* box = visibleBox())
        box->Show_NPMsgDlg(text, seconds);
    else
        form_.Show_KXFMsgDlg(text, seconds);
}

// A box not yet made needs no clearing, so the call is simply dropped.
void TZKMFormEconomy::box_ClearCart(qint32 kind) {
    if (USMnyBox_Self) USMnyBox_Self->doClr_ShopCat(kind);
}

void TZKMFormEconomy::box_RefreshOwn() {
    if (USMnyBox_Self) USMnyBox_Self->do_UPdStsPnl_Self_All();
}

void TZKMFormEconomy::box_RefreshAll() {
    if (USMnyBox_Self) USMnyBox_Self->do_UPdStsPnl_All();
}

void TZKMFormEconomy::box_Wait(bool on) {
    // Switching on needs a visible box, but switching off also reaches a hidden one. Otherwise a
    // box hidden during a request would still show the wait sign when it came back.
    if (TDlgSelfMnyBox* box = on ? visibleBox() : USMnyBox_Self.get()) box->doShow_SysWaitIf(on);
}

void TZKMFormEconomy::doSetBtnEnb_SfBox(bool enabled) {
    // The wanted state is stored before the box is considered. With the box open, a call with true
    // leaves the button off, and boxClosed later turns it on from this value.
    boxEnabled_ = enabled;
    if (TFrameHall* hall = form_.hallFrame()) hall->doSetBtnEnb_SfBox(enabled && !visibleBox());
}

bool TZKMFormEconomy::dSnd_Sts_Lck(qint32 stsid) { return requests_ && requests_->dSnd_Sts_Lck(1, stsid); }

bool TZKMFormEconomy::dSnd_Sts_UsInf(qint32 stsid, const QString& upstr) {
    return requests_ && requests_->dSnd_Sts_UsInf(1, stsid, upstr);
}

void TZKMFormEconomy::user_upd_Self() {
    if (TFrameHall* hall = form_.hallFrame()) hall->user_upd_Self();
}

// Gives 0 when the rules are not loaded or the game is unknown. The type check must come before
// the array access, since game is used directly as the index.
qint32 TZKMFormEconomy::levelLimit(qint32 game) const {
    const TKXZKContestDftRuleObj* rules = form_.CNTRULE_DIC.get();
    if (!rules) return 0;
    return is_ValidChessType(game) ? rules->sts_uplv[size_t(game)] : 0;
}

QString TZKMFormEconomy::programFolder() const { return form_.RootPath_EXE; }

void TZKMFormEconomy::renameSelf(const QString& newnick) {
    // The old nickname is read from USER_INFO at this point, so this has to be called before the
    // new one is stored there.
    if (form_.USActSet_Mng && form_.USER_INFO)
        form_.USActSet_Mng->do_UpdNkSelf(form_.USER_INFO->user_nickname, newnick);
}

// ---- the face and nick item dialogs

void TZKMFormEconomy::refreshBetItems() {
    // The lottery room may not be open, so it is checked; the bets side is refreshed in any case.
    if (TFmEntLottery2* lottery = form_.rewardRooms().get_LotteryRm()) lottery->do_ReshSelf_Sts();
    form_.bets().do_ReshSelf_Sts();
}

QList<qint32> TZKMFormEconomy::ownBetItems() const {
    QList<qint32> ids;
    // Entries with a count below 1 are skipped: with counts 0 and 2, only the second item's id is
    // returned.
    for (const TZKPropsCtInfo& item : Props_Dic.prpids_self_bet)
        if (item.prp_count >= 1) ids.append(item.prp_id);
    return ids;
}

// Both functions hold this object's address, so the returned looks must not be used after it is
// gone. The picture is read from its file at each call and stays null when the item has no file
// name.
TKXBetItemStrip::Looks TZKMFormEconomy::betItemLooks() const {
    return {[this](qint32 id) {
                QPixmap picture;
                const QString file = Props_Dic.getProps_ImgFileName(id);
                if (!file.isEmpty()) picture.load(file);
                return picture;
            },
            [this](qint32 id) { return Props_Dic.getProps_TipsInfo_FToBet(id).trimmed(); }};
}

void TZKMFormEconomy::showChangeDialog(qint32 stsid) {
    // Any item other than the face item opens the nick dialog. The two are kept under separate
    // kinds, so one does not take the other's place.
    const bool face = stsid == TDlgStsChgSysFace::kItem;
    const qint32 kind = face ? TDlgStsChgBase::kDlgFace : TDlgStsChgBase::kDlgNick;
    TDlgStsChgBase* dlg =
        form_.dialogs().getDlg_OrCreate<TDlgStsChgBase>(kind, [this, face]() -> std::unique_ptr<TDlgStsChgBase> {
            if (face) return std::make_unique<TDlgStsChgSysFace>(form_.uiContext(), form_.queryBoxes(), *this);
            return std::make_unique<TDlgStsChgNick>(form_.uiContext(), form_.queryBoxes(), *this);
        });
    if (!dlg) return;
    // Set on each opening, because a kept dialog may still carry the item of an earlier use.
    dlg->sts_id = stsid;
    // The box makes room for the item dialog; itemDialogClosed shows it again.
    if (USMnyBox_Self) USMnyBox_Self->hide();
    form_.dialogs().showDlg_InRestore(dlg);
}

// A null image stands for missing resources as well as for an empty face id.
QImage TZKMFormEconomy::facePicture(const QString& faceid) const {
    return form_.RES_MIX && !faceid.isEmpty() ? form_.RES_MIX->get_UsFace(faceid) : QImage();
}

QString TZKMFormEconomy::chooseFace() {
    return form_.RES_MIX ? TDlgUsFaceSel::choose(form_.RES_MIX->ZKUSFaceSel_Html, &form_) : QString();
}

// While the word list is not loaded, no text counts as shielded.
bool TZKMFormEconomy::Is_InWordShield(const QString& text) const {
    return form_.WORDSHIELD_DIC && form_.WORDSHIELD_DIC->Is_InWordShield(text);
}

void TZKMFormEconomy::itemDialogClosed(qint32 dlgtp, bool requested) {
    if (USMnyBox_Self) {
        USMnyBox_Self->show();
        // The wait sign goes on only if the dialog sent a request, as there is no answer to wait
        // for otherwise. The box is shown first.
        if (requested) USMnyBox_Self->doShow_SysWaitIf(true);
    }
    // The dialog is still running its own close when it calls this, so dropping it is left to a
    // posted message, handled after the call has returned.
    platform::postMessage(&form_, WM_DROP_KEPTDLG, dlgtp, dlgtp);
}

// ---- picture notices

void TZKMFormEconomy::showPictureNotice(const QImage& showimg, const QString& showstr, int showtm) {
    // A kept notice is replaced by a new one.
    Dlg_SysRwdIf = std::make_unique<TDlgSysRdRwdIf>(form_.uiContext(), form_.clock());
    TDlgSysRdRwdIf& notice = *Dlg_SysRwdIf;
    notice.setS_Title(form_.text("APP_TITLE"));
    notice.do_SetShowImgAndStr(showimg, showstr, showtm);
    // The flag is set before showing, since Qt would hide a window that is already visible.
    notice.setWindowFlag(Qt::WindowStaysOnTopHint);
    form_.dialogs().showModelDlg_InCenter(notice, false);
}

void TZKMFormEconomy::doShowFaceMsg_InStsOrMn(const QString& faceid, const QString& text, qint32 seconds) {
    const QImage face = facePicture(faceid);
    // Without a picture the whole message is dropped, text included.
    if (face.isNull()) return;
    if (TDlgSelfMnyBox* box = visibleBox()) {
        box->Show_NPMsgDlg_Img(face, text, seconds);
        return;
    }
    // The notice is reused here if there is one, while showPictureNotice above always builds a new
    // one.
    if (!Dlg_SysRwdIf) Dlg_SysRwdIf = std::make_unique<TDlgSysRdRwdIf>(form_.uiContext(), form_.clock());
    Dlg_SysRwdIf->do_SetShowImgAndStr(face, text, seconds);
    form_.dialogs().showDlg_InRestore(Dlg_SysRwdIf.get());
}
