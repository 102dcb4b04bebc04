// The draughts contest rooms in the main window: opened on a tab or, for a
// player, in a full-screen window; the services the rooms need.

#include "CZKMFormPDContest.h"

#include "CZKMForm.h"
#include "CZKMFormPDGame.h"
#include "CZKMFormRooms.h"

#include "client/draughts/room/CDlgCtGmFullScrPD.h"
#include "client/model/CKXOrvanLogicDef.h"

namespace {

using draughts::TDlgCtGmFullScrPD;
using draughts::TFmPDZKCntGmRm;

}  // namespace

// Fetching pdContest() here also makes the contest side if this is its first use, so the room
// starts with its services in place.
std::unique_ptr<TKXGoFrameInterface> crt_PDContestRoom(TZKMForm& form) {
    return std::make_unique<TFmPDZKCntGmRm>(form.roomHost(), form.playRoomHost(), form.pdGame(), form.pdContest());
}

TZKMFormPDContest::TZKMFormPDContest(TZKMForm& form) : TZKMFormContestRooms(form, kChessTypeDraughts) {}

// Null when no contest room has this number or when the room is not of the draughts class.
TFmPDZKCntGmRm* TZKMFormPDContest::get_PDZKCntGmRm(qint32 roomid) const {
    return qobject_cast<TFmPDZKCntGmRm*>(contestRoom(roomid));
}

// The window gets this object as its contest host, so rooms in a window and rooms on a tab use the
// same services.
std::unique_ptr<TDlgCtGmFullScrRoom> TZKMFormPDContest::crt_FullScreenWindow() {
    return std::make_unique<TDlgCtGmFullScrPD>(form_.uiContext(), guessPictures_, form_.queryBoxes(), &form_,
                                               form_.roomHost(), form_.playRoomHost(), form_.pdGame(), *this);
}

// ---- the rooms' services

void TZKMFormPDContest::dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) {
    form_.pdGame().dts_NmGmRdyOrCnl(chstype, doready, dosdmsg);
}

QString TZKMFormPDContest::chatLine(const QString& userid, const QString& msg) const {
    // The line is built by the draughts game side; the chess type is fixed to that of the room
    // class.
    return form_.pdGame().get_ShowChatMsg_New(userid, msg, TFmPDZKCntGmRm::kChessType);
}

void TZKMFormPDContest::removeOnlineUser(const QString& usid) { form_.pdGame().removeOnlineUser(usid); }

// ---- where the draughts handler opens contest rooms

TKXPDCntGmRoomTarget* TZKMFormPDGame::openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                      bool showNow) {
    // A failed opening gives null, which the cast passes on, so the handler has to check the
    // result.
    return qobject_cast<TFmPDZKCntGmRm*>(form_.pdContest().openRoom(roomid, gmid, fullscreen, showNow));
}

void TZKMFormPDGame::showContestRoom(TKXPDCntGmRoomTarget* room) {
    // The handler knows the room only by its target interface; null or a target of another class
    // is ignored.
    if (auto* frame = dynamic_cast<TFmPDZKCntGmRm*>(room)) form_.pdContest().showRoom(*frame, true);
}

// ---- the main window's hook

TZKMFormPDContest& TZKMForm::pdContest() {
    // Made on first use and kept, so later calls give the same object.
    if (!pdContest_) pdContest_ = std::make_unique<TZKMFormPDContest>(*this);
    return *pdContest_;
}
