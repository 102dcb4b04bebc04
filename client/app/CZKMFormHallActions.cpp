// The hall frame's action host over the main window.

#include "TFmZKArea.h"
#include "CZKMFormHallActions.h"

#include "CZKMForm.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormHall.h"
#include "CZKMFormMail.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TZKMFormHosts.h"
#include "TFmZKAreaCsm.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/CKXGnrlTrsBean.h"

// Carries out what the hall frame asks for by passing each request to the part of the main window
// that handles it. Requests tied to a kind of game look up the game by its type number and call
// it; pairing, ready state and net broadcast rooms go to the general handler, and the rest to the
// mail, economy, contest or dialog parts or to the main window itself. Games, general handler,
// mail and hall frame are looked up at each call and checked for null, so a request without its
// receiver does nothing. The object itself keeps only the main window and a builder of message
// texts.
TZKMFormHallActions::TZKMFormHallActions(TZKMForm& form) : form_(form), webMsgs_(mainWebMsgContext(form)) {}

// Asked for anew at each use and not stored, because the frame can be replaced or destroyed while
// this object lives on. Callers must expect null.
TFrameHall* TZKMFormHallActions::frame() const { return form_.hallFrame(); }

// ---- Services

platform::Clock& TZKMFormHallActions::clock() { return form_.env_.clock; }

// Gives dialogs the same hall side that is the frame's own host, so both work on the same main
// window state and icon list.
TKXHallDlgHost& TZKMFormHallActions::hallDlgHost() { return form_.hallSide(); }

// boxes_ must be set before this is called, since a reference cannot say that there is none.
TKXQueryBoxes& TZKMFormHallActions::queryBoxes() { return *form_.boxes_; }

bool TZKMFormHallActions::can_OpenNewRoom() { return form_.can_OpenNewRoom(); }

int TZKMFormHallActions::showModelDlg_InCenter(QDialog& dlg, bool tosetdgs) {
    return form_.dialogs().showModelDlg_InCenter(dlg, tosetdgs);
}

void TZKMFormHallActions::showDlg_InCenter(QDialog& dlg) { form_.dialogs().showDlg_InCenter(dlg); }

void TZKMFormHallActions::Show_KXFMsgDlg(const QString& showstr, qint32 showtm) {
    form_.Show_KXFMsgDlg(showstr, showtm);
}

// Leaves out showtm, so the main window's one-argument version decides how the message is shown.
void TZKMFormHallActions::Show_KXFMsgDlg(const QString& showstr) { form_.Show_KXFMsgDlg(showstr); }

void TZKMFormHallActions::add_HallInfo(const QString& html, bool isbr) {
    if (TFrameHall* hall = frame()) hall->add_HallInfo(html, isbr);
}

QString TZKMFormHallActions::get_GmRdyOrCnlSysInfo(const QString& ctpstr, bool isrdy) const {
    return webMsgs_.get_GmRdyOrCnlSysInfo(ctpstr, isrdy);
}

// ---- Rooms, by game type

void TZKMFormHallActions::dts_AppCrtVRGmRm(qint32 chstp, const QString& rmmsg, bool isbcogs) {
    // A type without a game gives null, and the request ends here without a message to the user.
    // The other room requests that look up a game do the same.
    if (TZKMGame* game = form_.games().game(chstp)) game->createRelayRoom(rmmsg, isbcogs);
}

void TZKMFormHallActions::dts_AppCrtVRBocRoom(qint32 chstp, qint32 rmid, const QString& rmmsg, bool islock,
                                              const QString& pwd) {
    if (TZKMGame* game = form_.games().game(chstp)) game->createBroadcastRoom(rmid, rmmsg, islock, pwd);
}

void TZKMFormHallActions::doSnd_CrtNetBocRm(qint32 chstp, const QString& url, const QString& rmmsg) {
    // Unlike the other room requests, this one does not look up a game: the type is sent along to
    // the general handler with the address and the text.
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_CrtNetBocRm(chstp, url, rmmsg);
}

void TZKMFormHallActions::dotrs_AppCrtGameRoom(qint32 chstp, const QString& rmmsg, bool islock, const QString& pwd) {
    if (TZKMGame* game = form_.games().game(chstp)) game->createGameRoom(rmmsg, islock, pwd);
}

void TZKMFormHallActions::dotrs_AppCrtSCLRM(qint32 chstp, const QString& rmmsg, bool issound, qint32 mnyct,
                                            qint32 mnytp, qint32 grpid, const QString& pwd) {
    // chstp serves only to choose the game; the remaining arguments are passed on unchanged and
    // unchecked.
    if (TZKMGame* game = form_.games().game(chstp)) game->createClassRoom(rmmsg, issound, mnyct, mnytp, grpid, pwd);
}

// ---- Pairing and ready state

void TZKMFormHallActions::dSnd_GmRmRl_SHallPair(qint32 chstype) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_GmRmRl_SHallPair(chstype);
}

void TZKMFormHallActions::dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready) {
    // One call covers both directions: isdoready tells the handler whether to set or cancel the
    // ready state.
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_GrlGm_RdyOrCnl(chstp, isdoready);
}

// ---- Users

void TZKMFormHallActions::dotrs_GMApply(qint32 chstp, const QString& usid) {
    // The game type decides who handles the application, so the same user id can lead to different
    // games.
    if (TZKMGame* game = form_.games().game(chstp)) game->applyGame(usid);
}

void TZKMFormHallActions::dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) {
    form_.dotrs_ReqUserInfo(usid, opemark, isusid);
}

void TZKMFormHallActions::dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) {
    form_.dotrs_ReqAddUserToSAct(usertype, usid);
}

void TZKMFormHallActions::dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) {
    form_.dotrs_ReqDelUserToSAct(usertype, usid);
}

void TZKMFormHallActions::dotrs_ShowReqSdMsgDlg(const QString& usid) {
    // Opens the mail part's writing function with the user id; without a mail part nothing
    // happens.
    if (TZKMFormMail* mail = form_.mail()) mail->dotrs_ToWriteMail(usid);
}

// Money transfer and the own money box come with the economy.
void TZKMFormHallActions::dts_AppSndVRMny(const QString& usid) { form_.economy().dts_AppSndVRMny(usid); }
void TZKMFormHallActions::toShowDlg_SelfMny() { form_.economy().showDlg_UsSelfBox(); }

void TZKMFormHallActions::toShow_SUserDlg() { form_.toShow_SUserDlg(); }

void TZKMFormHallActions::dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) {
    form_.dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TZKMFormHallActions::dotrs_UserReqTickOffPtFormByMng(const QString& usid) {
    form_.dotrs_UserReqTickOffPtFormByMng(usid);
}

// ---- Contests and tool buttons

void TZKMFormHallActions::do_RgsOrCnlPsCnt(qint32 chstp) { form_.zkArea().do_RgsOrCnlPsCnt(chstp); }
void TZKMFormHallActions::do_RgsOrCnlDBScrCnt(qint32 chstp) { form_.zkArea().do_RgsOrCnlDBScrCnt(chstp); }

void TZKMFormHallActions::toShowDlg_CsmCntCrt(qint32 cntkind) {
    // Reached through the contest area's csmEvents(), unlike the two registration calls above,
    // which the area handles itself.
    form_.zkArea().csmEvents().toShowDlg_CsmCntCrt(cntkind);
}
void TZKMFormHallActions::toShowDlg_CsmCntManage() { form_.zkArea().csmEvents().toShowDlg_CsmCntManage(); }

void TZKMFormHallActions::doSetBtnEnb_BaseTools(qint32 number, bool enabled) {
    // Button numbers start at 1 while the array starts at 0: number 1 means index 0, and with 6
    // buttons, number 6 means index 5. Zero and negative numbers must be refused before the
    // subtraction, as the conversion to size_t would turn -1 into a huge index.
    if (number < 1 || number > qint32(form_.Btn_BaseTools.size())) return;
    // A place in the array may hold no button; it is then skipped.
    if (TKXImgGdiBitBtn* button = form_.Btn_BaseTools[size_t(number - 1)]) button->setS_Enabled(enabled);
}

// ---- TKXGameApplyTarget

bool TZKMFormHallActions::user_IsInPS(const QString& usid) const {
    const TFrameHall* hall = frame();
    // The null check comes first, so without a hall frame the answer is false and no lookup is
    // made.
    return hall && hall->user_IsInPS(usid);
}

const TKXGoUserInfo* TZKMFormHallActions::get_UserInfo_InAll(const QString& usid) const {
    const TFrameHall* hall = frame();
    // Null without a frame, so callers must check before they read the user.
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

void TZKMFormHallActions::do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) {
    form_.do_ReceiveUsCmd(userid, cmdmsg);
}

QString TZKMFormHallActions::get_GMApplyWebStr(const TKXGoUserInfo& user) const {
    // The main window's function takes a pointer; the address of a reference is passed, so it
    // always gets a user.
    return form_.get_GMApplyWebStr_Go(&user);
}
