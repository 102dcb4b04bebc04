// The Chinese chess contest rooms in the main window: opened on a tab or,
// for a player, in a full-screen window; the services the rooms need.

#include "CZKMFormCChsContest.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormRooms.h"

#include "client/cchess/room/CDlgCtGmFullScrCC.h"
#include "client/model/CKXOrvanLogicDef.h"

std::unique_ptr<TKXGoFrameInterface> crt_CCContestRoom(TZKMForm& form) {
    return std::make_unique<TFmCCZKCntGmRm>(form.roomHost(), form.playRoomHost(), form.cchsGame(), form.cchsContest(),
                                            form.cchsContest());
}

TZKMFormCChsContest::TZKMFormCChsContest(TZKMForm& form) : TZKMFormContestRooms(form, kChessTypeCChess) {}

TFmCCZKCntGmRm* TZKMFormCChsContest::get_CCZKCntGmRm(qint32 roomid) const {
    return qobject_cast<TFmCCZKCntGmRm*>(contestRoom(roomid));
}

std::unique_ptr<TDlgCtGmFullScrRoom> TZKMFormCChsContest::crt_FullScreenWindow() {
    return std::make_unique<TDlgCtGmFullScrCC>(form_.uiContext(), guessPictures_, form_.queryBoxes(), &form_,
                                               form_.roomHost(), form_.playRoomHost(), form_.cchsGame(), *this, *this);
}

// ---- the rooms' services

void TZKMFormCChsContest::dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) {
    form_.cchsGame().dts_NmGmRdyOrCnl(chstype, doready, dosdmsg);
}

QString TZKMFormCChsContest::chatLine(const QString& userid, const QString& msg) const {
    return form_.cchsGame().get_ShowChatMsg_New(userid, msg);
}

QString TZKMFormCChsContest::preparedChatLine(const QString& userid, qint32 msgid) const {
    return form_.cchsGame().get_ShowChatMsg_New(userid, msgid);
}

void TZKMFormCChsContest::removeOnlineUser(const QString&) {
    // A chess contest room takes a lost player out of its own list only; the hall's lists
    // change when the server reports him gone.
}

// ---- the main window's hook

TZKMFormCChsContest& TZKMForm::cchsContest() {
    if (!cchsContest_) cchsContest_ = std::make_unique<TZKMFormCChsContest>(*this);
    return *cchsContest_;
}
