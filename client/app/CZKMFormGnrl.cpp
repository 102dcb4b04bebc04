// The general handler of the main window and the main window as its
// receivers reach it.

#include "CZKMForm.h"
#include "TZKMFormHosts.h"
#include "CZKMFormHall.h"
#include "CZKMFormGroups.h"
#include "CZKMFormBets.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormRewardRooms.h"
#include "CZKMFormMail.h"
#include "TFmZKArea.h"
#include "TFmZKAreaCsm.h"

#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <QFileDialog>

#include <algorithm>

// Creates the message target, then the general handler, then registers each area's message classes
// in the same root. The mail and group parts are made here only when absent, so parts made earlier
// keep their state. The economy, bets and reward room parts come from accessors that make them on
// first use.
void TZKMForm::ini_GnrlTrsBean() {
    // The target comes first because the handler is built on it and on its web message builder.
    // Both must stay alive as long as the handler uses them.
    gnrlTarget_ = std::make_unique<TZKMFormGnrlTarget>(*this);
    GnrlTrsBean =
        std::make_unique<TKXGnrlTrsBean>(*trsRoot_, *connection_, *gnrlTarget_, gnrlTarget_->webMsgs(), *texts_);
    registerGnrlMessages(*trsRoot_, *GnrlTrsBean);
    if (!mail_) mail_ = std::make_unique<TZKMFormMail>(*this);
    mail_->registerMessages();
    if (!groups_) groups_ = std::make_unique<TZKMFormGroups>(*this);
    groups_->registerMessages();
    economy().registerMessages();
    bets().registerMessages();
    rewardRooms().registerMessages();
    // Contest score, league and user contest messages bypass the general handler and go straight
    // to the contest area. User contests also hand over the area's separate event receiver.
    registerContestScoreMessages(*trsRoot_, *connection_, zkArea());
    registerLeagueMessages(*trsRoot_, *connection_, zkArea());
    registerUserContestMessages(*trsRoot_, *connection_, zkArea().csmEvents(), zkArea());
}

// Made on the first call and the same object on every later one, so callers need no set-up step
// and no null check.
TZKMFormBets& TZKMForm::bets() {
    if (!bets_) bets_ = std::make_unique<TZKMFormBets>(*this);
    return *bets_;
}

TZKMFormEconomy& TZKMForm::economy() {
    if (!economy_) economy_ = std::make_unique<TZKMFormEconomy>(*this);
    return *economy_;
}

TZKMFormRewardRooms& TZKMForm::rewardRooms() {
    if (!rewardRooms_) rewardRooms_ = std::make_unique<TZKMFormRewardRooms>(*this);
    return *rewardRooms_;
}

// Dereferences the general target without a check, so ini_GnrlTrsBean() must have run before
// anyone asks for this.
const TKXWebMsgUtil& TZKMForm::webMsgUtil() const { return gnrlTarget_->webMsgs().util(); }

// A chooser set in the environment replaces the system dialog. It receives only the folder and the
// filter, so the parent and the caption count only for the Qt dialog, which returns an empty
// string on cancel.
QString TZKMForm::chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) {
    if (env_.chooseLessonFile) return env_.chooseLessonFile(folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// ---- Notices

TKXWebMsgUtil::Context mainWebMsgContext(const TZKMForm& form) {
    // The callbacks keep a reference to the form and look up its chat lines and texts when called,
    // so the context must not outlive the form.
    return TKXWebMsgUtil::Context{form.langTexts(), form.RootPath_EXE,
                                  [&form](const QString& msg) { return form.chatLines().parse_RecChatMsg(msg); },
                                  [](int chesstype) { return get_ChessTypeCaption(chesstype, false); },
                                  [&form](int kind) {
                                      // A contest kind without a key gives an empty text and no
                                      // lookup is made for it.
                                      const QString key = usercontest::kindKey(kind);
                                      return key.isEmpty() ? QString() : form.langTexts().text(key);
                                  }};
}

TZKMFormWebMsgs::TZKMFormWebMsgs(TZKMForm& form) : util_(mainWebMsgContext(form)) {}

QString TZKMFormWebMsgs::get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const {
    return util_.get_CmInRmWebMsg(rmid, showmsg);
}

QString TZKMFormWebMsgs::get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const {
    return util_.get_NmMngSysWebMsg(showmsg, trshtml);
}

QString TZKMFormWebMsgs::get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const {
    return util_.get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
}

// ---- Receivers' targets

TFrameLoginTarget* TZKMFormGnrlTarget::frame_login() { return dynamic_cast<TFrameLoginTarget*>(form_.loginFrame()); }

// The group page's notices go through the groups of the main window, which
// drop them while the user has no group page.
TFrameUsGrpTarget* TZKMFormGnrlTarget::get_MainGrpView() { return form_.groups(); }

// Without groups the list is empty and never holds a null entry, so a caller can loop over it
// unchecked.
QList<TFrameUsGrpTarget*> TZKMFormGnrlTarget::get_GrpViews() {
    if (!form_.groups()) return {};
    return {form_.groups()};
}

void TZKMFormGnrlTarget::sgrp_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) {
    if (form_.groups()) form_.groups()->sgrp_UsScmDgm(dgminfo);
}

void TZKMFormGnrlTarget::del_Dlg(qint32 dgtp) { form_.dialogs().ZKMDlg_Mnger.del_Dlg(dgtp); }

// The own user exists from the start-up chain on, before any message.
TKXGoUserInfo& TZKMFormGnrlTarget::USER_INFO() {
    // A missing own user is made empty here and kept by the form, so the reference is valid and
    // later calls reach the same object.
    if (!form_.USER_INFO) form_.USER_INFO = std::make_unique<TKXGoUserInfo>();
    return *form_.USER_INFO;
}

QList<qint32>& TZKMFormGnrlTarget::FbdRm_EnterList() { return form_.FbdRm_EnterList; }

QList<qint32>& TZKMFormGnrlTarget::FbdRm_ChatList() { return form_.FbdRm_ChatList; }

void TZKMFormGnrlTarget::set_IsBeRecHdId(bool isrec) { form_.Is_BeRecHdId = isrec; }

void TZKMFormGnrlTarget::Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) {
    form_.Show_KXFMsgDlg(showstr, showtm, istoapp);
}

void TZKMFormGnrlTarget::dts_Rec_SpUsRgsIf(qint32 itmk) { form_.dts_Rec_SpUsRgsIf(itmk); }

void TZKMFormGnrlTarget::dts_Rec_SpUsRgsIf_Err(qint32 errcode) { form_.dts_Rec_SpUsRgsIf_Err(errcode); }

// The message brings only a server's number and its user count. The other fields of each entry
// keep their defaults, so the form can take nothing but these two from the list.
void TZKMFormGnrlTarget::doNt_Rec_SrvLstUsCt(const QList<SrvLstUsCount>& srviflst) {
    QList<TKXGoServerInfo> counts;
    counts.reserve(srviflst.size());
    for (const SrvLstUsCount& count : srviflst) {
        TKXGoServerInfo info;
        info.Server_ID = count.Server_ID;
        info.Server_NUsCount = count.Server_NUsCount;
        counts.append(info);
    }
    form_.doNt_Rec_SrvLstUsCt(counts);
}

void TZKMFormGnrlTarget::do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) {
    form_.do_ReceiveUsCmd(userid, cmdmsg);
}

// ---- The hall's receivers

TFrameHallTarget* TZKMFormGnrlTarget::frame_hall() {
    // The hall side exists even while no hall is open, so its frame decides. The target handed out
    // is the hall side, not the frame itself.
    TZKMFormHall& hall = form_.hallSide();
    return hall.frame() ? &hall : nullptr;
}

void TZKMFormGnrlTarget::dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) {
    // Without an open hall the user is dropped here and not kept for later.
    if (TFrameHallTarget* hall = frame_hall()) hall->user_Add(usertype, usinfo, true);
}

void TZKMFormGnrlTarget::dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) {
    if (TFrameHallTarget* hall = frame_hall()) hall->user_Delete(usertype, usid);
}
