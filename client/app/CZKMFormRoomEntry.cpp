// Entering a hall room, asking for new rooms, applying for Go games, and the
// game handlers' hall senders. The room tabs are CZKMFormRooms.cpp's.

#include "CZKMFormIChsRecords.h"
#include "CZKMForm.h"
#include "CZKMFormIChsContest.h"
#include "TFmZKArea.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormHall.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormRooms.h"
#include "CZKMFormCChsBroadcast.h"
#include "CZKMFormIChsBroadcast.h"
#include "CZKMFormGoBroadcast.h"
#include "CZKMFormGoContest.h"
#include "CZKMFormWebBroadcast.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TZKMFormHosts.h"

#include "client/hall/CDialogIptPwdToRm.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "client/protocol/DisconnectMessages.h"
#include "client/protocol/GoPlayMessages.h"
#include "client/protocol/GoRecordMessages.h"
#include "client/protocol/SchoolMessages.h"
#include "CZKMFormSchool.h"
#include "client/protocol/GoWatchMessages.h"
#include "client/net/TKXGONETUtils.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr qint32 kTrsGameApply = 1003;
constexpr qint32 kTrsEnterRoom = 1410;
constexpr qint32 kTrsCrtGameRoom = 1411;
constexpr qint32 kTrsCrtSchoolRoom = 1501;

// Hall room types.
constexpr qint32 kHallClassRoom = 1;
constexpr qint32 kHallRelayRoom = 9;

// Admission codes of a room.
constexpr qint32 kAdmitted = 0;
constexpr qint32 kRefused = 1;
constexpr qint32 kPasswordAndFee = 2;
constexpr qint32 kDialogOk = 1;

QString flag(bool v) { return TKXGONETUtils::crt_SERBooleanStrPmt(v); }

}  // namespace

void TZKMForm::ini_GameTrsBeans() {
    if (!hallActions_) hallActions_ = std::make_unique<TZKMFormHallActions>(*this);
    ini_GameList(*hallActions_);
    TKXGoTrsBean& go = *goTrsBean();
    TKXCChsTrsBean& cchs = *cchsTrsBean();
    TKXIChsTrsBean& ichs = *ichsTrsBean();
    TKXPDTrsBean& pd = *pdTrsBean();
    registerGoHallMessages(*trsRoot_, go);
    registerCChsHallMessages(*trsRoot_, cchs);
    cchs.setListTarget(&cchsGame());
    registerIChsHallMessages(*trsRoot_, ichs);
    ichs.setListTarget(&ichsRecords());
    registerPDHallMessages(*trsRoot_, pd);
    pd.setRoomHost(&pdGame());
    go.setRoomOpener(&roomHost());
    go.setHost(&roomHost());
    cchs.setHost(&cchsGame());
    cchs.setBocOpener(&cchsBroadcast());
    registerGoPlayMessages(*trsRoot_, *connection_, goGame());
    registerGoWatchMessages(*trsRoot_, *connection_, goWatch(), goWatch());
    registerDisconnectMessages(*trsRoot_, *connection_, goGame(), go);
    registerSchoolMessages(*trsRoot_, *connection_, school(), *GnrlTrsBean);
    registerContestGameMessages(*trsRoot_, *connection_, goContest());
    registerContestListMessages(*trsRoot_, *connection_, zkArea());
    registerGoRecordMessages(*trsRoot_, *connection_, goRecords().target());
    registerRecordAccessMessages(*trsRoot_, *connection_, goRecords().accessTarget());
    goGameStarter = [this](qint32 roomid) { goGame().dotrs_GMStart(roomid); };
    ichs.setHost(&ichsGame());
    ichs.setBocOpener(&ichsGame().broadcast());
    ichs.setContestOpener(&ichsContest());
    go.setBocOpener(&goBroadcast());
    registerGoBroadcastMessages(*trsRoot_, go);
    TZKMFormWebBroadcast::registerMessages(*this);
}

// ---- The tab limit

// Managers may open any number of rooms; anybody else up to the tab limit.
bool TZKMForm::can_OpenNewRoom() {
    if (USER_INFO && USER_INFO->ustype_CanMnyZKCntRm()) return true;
    if (PageControl_Main->count() < kRoomTabLimit + kFixedPageCount) return true;
    // One notice at a time: rooms refused while it waits or shows are refused
    // silently (the notice merges with the one waiting or on screen).
    Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_CNTNRMOVFW"), {QString::number(kRoomTabLimit)}));
    return false;
}

// ---- Entering a hall room

void TZKMForm::dotrs_AppComInRoom(qint32 roomid) {
    if (is_InForbitEnterRm(roomid)) {
        Show_KXFMsgDlg(text("USER_HALLRMCD") + u':' + QString::number(roomid) + u'>' + text("MSG_TICKOFFRM_SHOW"));
        return;
    }
    if (Is_FullScreen) opt_FullScreen();
    int tbindex = -1;
    if (get_RoomFrame(roomid, tbindex) && tbindex > 1) {
        PageControl_Main->setCurrentIndex(tbindex);
        doUpdate_PageChged();
        return;
    }
    const TFrameHall* hall = hallFrame();
    const TKXGoRoomInfo* listed = hall ? hall->get_RoomInfo_InAll(roomid) : nullptr;
    if (!listed || !USER_INFO) return;
    // A copy: the boxes and the password dialog below run the message loop,
    // in which the hall may drop the room.
    const TKXGoRoomInfo room(listed);
    if (room.room_type == kHallRelayRoom) {
        if (USER_INFO->ustype_IsBocUser()) {
            const QString& nick = USER_INFO->user_nickname;
            if (nick != room.rm_fuser_nknm && nick != room.rm_suser_nknm) {
                Show_KXFMsgDlg(text("ERR_VIPBC_NSF"));
                return;
            }
        } else if (!USER_INFO->ustype_CanMnyZKCntRm()) {
            return;
        }
    }
    if (room.room_type == kHallClassRoom && Is_HaveVoiceRm()) {
        Show_KXFMsgDlg(text("MSG_VOICERM"));
        return;
    }
    if (!can_OpenNewRoom()) return;
    QString rmpwd;
    if (!get_IsCmInRoomCd(room, rmpwd) || !USER_INFO) return;
    // The server learns the client's voice endpoint before the class starts.
    if (room.room_type == kHallClassRoom)
        connection_->to_SendUdpMsg(connection_->Sv_UdpIp(), connection_->Sv_UdpPort(), USER_INFO->user_id.toUtf8());
    trsRoot_->do_SendTrs(kTrsEnterRoom, {QString::number(roomid), rmpwd});
}

bool TZKMForm::get_IsCmInRoomCd(const TKXGoRoomInfo& rminfo, QString& rmpwd) {
    QString note;
    const qint32 code = chk_CanInLmtGrpRm(rminfo.is_lock, rminfo.is_csmmny, rminfo.rm_lmtgrp, note, false);
    if (code == kAdmitted) return true;
    if (code == kRefused) {
        Show_KXFMsgDlg(note);
        return false;
    }
    // A room with a fee is asked for whatever the dialog ends with: the
    // server decides with the password given.
    TDialogIptPwdToRm dlg(*ui_);
    dlg.do_SetHasCsmFee(rminfo.is_csmmny);
    const int result = dialogs().showModelDlg_InCenter(dlg, true);
    rmpwd = dlg.Edit_Pwd->text();
    return result == kDialogOk || code == kPasswordAndFee;
}

// ---- New rooms

void TZKMForm::dotrs_AppCrtGameRoom(const QString& dsc, bool islock, const QString& rmpwd) {
    trsRoot_->do_SendTrs(kTrsCrtGameRoom, {dsc, flag(islock), rmpwd});
}

// Only one voice room at a time: not while the recorded-lesson replay is open.
void TZKMForm::dotrs_AppCrtSCLRM(const QString& dsc, bool issd, const QString& rmpwd, qint32 rmgrpid, qint32 rmmnytp,
                                 qint32 rmmnyct) {
    if (get_RoomVdLkOn()) {
        Show_KXFMsgDlg(text("MSG_VOICERM"));
        return;
    }
    trsRoot_->do_SendTrs(kTrsCrtSchoolRoom, {dsc, flag(issd), rmpwd, QString::number(rmgrpid), QString::number(rmmnytp),
                                             QString::number(rmmnyct)});
}

// ---- Go game applications

void TZKMForm::dotrs_GMApply(const QString& userid) {
    if (!hallActions_) return;
    do_ApplyForGame(*hallActions_, *texts_, userid, [&] { return trsRoot_->do_SendTrs(kTrsGameApply, {userid}); });
}

QString TZKMForm::get_GMApplyWebStr_Go(const TKXGoUserInfo* user) const {
    if (!user) return {};
    const QString blue = QStringLiteral("#0000ff");
    return QStringLiteral(R"(<div width="100%" align="left">)") +
           TKXGoUtils::get_HtmlSystemInfoClipStr(text("MSG_GMAPRECPRE"), blue, false) +
           TKXGoUtils::get_HtmlSystemInfoClipStr(
               QStringLiteral("&nbsp;") + platform::escapeHtml(user->user_nickname) + QStringLiteral("&nbsp;"),
               QStringLiteral("#800000"), true) +
           TKXGoUtils::get_HtmlSystemInfoClipStr(text("MSG_GMAPRECAFT"), blue, false) + QStringLiteral("</div>");
}

QString TZKMForm::get_GMApplyWebStr_Go(const QString& usid) const {
    const TFrameHall* hall = hallFrame();
    return get_GMApplyWebStr_Go(hall ? hall->get_UserInfo_InAll(usid) : nullptr);
}
