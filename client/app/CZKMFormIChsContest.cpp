// The chess contest rooms in the main window: opened on a tab or, for a
// player, in a full-screen window; the services the rooms need.

#include "CZKMFormIChsContest.h"

#include "CZKMForm.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormRooms.h"

#include "client/ichess/room/CDlgCtGmFullScrIC.h"
#include "client/model/CKXOrvanLogicDef.h"

std::unique_ptr<TKXGoFrameInterface> crt_ICContestRoom(TZKMForm& form) {
    return std::make_unique<TFmICZKCntGmRm>(form.roomHost(), form.playRoomHost(), form.ichsGame(), form.ichsContest());
}

TZKMFormIChsContest::TZKMFormIChsContest(TZKMForm& form) : TZKMFormContestRooms(form, kChessTypeIChess) {}

TFmICZKCntGmRm* TZKMFormIChsContest::get_ICZKCntGmRm(qint32 roomid) const {
    return qobject_cast<TFmICZKCntGmRm*>(contestRoom(roomid));
}

ichess::TFmICZKCntGmRmTarget* TZKMFormIChsContest::openContestRoom(qint32 roomid, const QString& gmid,
                                                                   bool fullscreen) {
    return qobject_cast<TFmICZKCntGmRm*>(openRoom(roomid, gmid, fullscreen, false));
}

void TZKMFormIChsContest::showContestRoom(ichess::TFmICZKCntGmRmTarget& room) {
    if (auto* frame = dynamic_cast<TFmICZKCntGmRm*>(&room)) showRoom(*frame, true);
    form_.update_FormCaption();
}

std::unique_ptr<TDlgCtGmFullScrRoom> TZKMFormIChsContest::crt_FullScreenWindow() {
    return std::make_unique<TDlgCtGmFullScrIC>(form_.uiContext(), guessPictures_, form_.queryBoxes(), &form_,
                                               form_.roomHost(), form_.playRoomHost(), form_.ichsGame(), *this);
}

// ---- the rooms' services

void TZKMFormIChsContest::dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) {
    form_.ichsGame().dts_NmGmRdyOrCnl(chstype, doready, dosdmsg);
}

QString TZKMFormIChsContest::chatLine(const QString& userid, const QString& msg) const {
    return form_.ichsGame().get_ShowChatMsg_New(userid, msg, kChessTypeIChess);
}

void TZKMFormIChsContest::removeOnlineUser(const QString&) {
    // A chess contest room takes a lost player out of its own list only; the hall's lists
    // change when the server reports him gone.
}

// ---- the main window's hook

TZKMFormIChsContest& TZKMForm::ichsContest() {
    if (!ichsContest_) ichsContest_ = std::make_unique<TZKMFormIChsContest>(*this);
    return *ichsContest_;
}
