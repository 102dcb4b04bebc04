// The draughts contest rooms in the main window: opened on a tab or, for a
// player, in a full-screen window; the services the rooms need.

#include "TFmZKArea.h"
#include "CZKMFormPDContest.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormPDGame.h"
#include "CZKMFormRooms.h"
#include "DialogAccess.h"

#include "client/contest/TKXZKGameInfo.h"
#include "client/draughts/room/CDlgCtGmFullScrPD.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/ContestGameMessages.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QTabWidget>

namespace {

using Room = TKXGoFrameInterface;
using draughts::TDlgCtGmFullScrPD;
using draughts::TFmPDZKCntGmRm;

constexpr qint32 kGuessDraughts = 3;

TDlgCtGmFullScrInterface* fullScreenOf(TZKMForm& form, qint32 roomid) {
    return dynamic_cast<TDlgCtGmFullScrInterface*>(form.dialogs().get_GmFullScrDlg(roomid));
}

}  // namespace

std::unique_ptr<TKXGoFrameInterface> crt_PDContestRoom(TZKMForm& form) {
    return std::make_unique<TFmPDZKCntGmRm>(form.roomHost(), form.playRoomHost(), form.pdGame(), form.pdContest());
}

TZKMFormPDContest::TZKMFormPDContest(TZKMForm& form) : form_(form) {
    if (form.RES_MIX) guessPictures_.pd = form.RES_MIX->ZKCntGuess_PD;
}

TFmPDZKCntGmRm* TZKMFormPDContest::get_PDZKCntGmRm(qint32 roomid) const {
    int tbindex = -1;
    Room* room = form_.get_RoomFrame(roomid, tbindex);
    if (!room || room->get_RoomType() != Room::kRmContestGame) return nullptr;
    return qobject_cast<TFmPDZKCntGmRm*>(room);
}

TFmPDZKCntGmRm* TZKMFormPDContest::fullScreenRoom(qint32 roomid, const QString& gmid, bool showNow) {
    if (TKXGmFullScrWnd* kept = form_.dialogs().get_GmFullScrDlg(roomid))
        return qobject_cast<TFmPDZKCntGmRm*>(kept->get_GmRmFrame());
    auto window = std::make_unique<TDlgCtGmFullScrPD>(form_.uiContext(), guessPictures_, form_.queryBoxes(), &form_,
                                                      form_.roomHost(), form_.playRoomHost(), form_.pdGame(), *this);
    window->set_RoomNum(roomid);
    window->set_RoomCtGmId(gmid);
    TDlgCtGmFullScrPD* made = window.get();
    std::unique_ptr<TKXGmFullScrWnd> kept(window.release());
    if (form_.dialogs().CtGmDlg_List.add_Dlg(std::move(kept)) < 0) return nullptr;
    if (showNow) made->show();
    return &made->room();
}

// ---- the rooms' services

qint32 TZKMFormPDContest::guessFirst(qint32 rmid, bool isfst) {
    if (TDlgCtGmFullScrInterface* window = fullScreenOf(form_, rmid)) return window->show_GuessFstDlg(kGuessDraughts, isfst);
    TDlgZKCntGuessFst dialog(form_.uiContext(), guessPictures_, &form_);
    dialog.set_GusSelSkin(kGuessDraughts, isfst);
    form_.dialogs().showModelDlg_InCenter(dialog, true);
    return dialog.guess_idx == 1 ? 1 : 0;
}

void TZKMFormPDContest::dSnd_ZKGm_GmGusFst(qint32 rmid, bool firstchoice, bool isfst) {
    TKXZKCtGmSender(form_.trsRoot()).dSnd_ZKGm_GmGusFst(rmid, firstchoice, isfst);
}

void TZKMFormPDContest::setFullScreen(qint32 rmid, bool full) {
    TDlgCtGmFullScrInterface* window = fullScreenOf(form_, rmid);
    if (!window) return;
    if (full)
        window->reStore_DlgFullScreen();
    else
        window->reStore_DlgNorm();
}

void TZKMFormPDContest::dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) {
    form_.pdGame().dts_NmGmRdyOrCnl(chstype, doready, dosdmsg);
}

QString TZKMFormPDContest::contestGameText(const QString&, const QString& gmid) const {
    const QString kind = TKXZKGameInfo::get_GmShowStr(gmid);
    return kind.isEmpty() ? form_.langTexts().text(QStringLiteral("ZKGM_CAP")) : kind;
}

QString TZKMFormPDContest::doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) {
    return form_.zkArea().doMsg_CntGmOver(draughts::TFmPDZKCntGmRm::kChessType, cntid, gmid, iswin, isstdoff);
}

QString TZKMFormPDContest::chatLine(const QString& userid, const QString& msg) const {
    return form_.pdGame().get_ShowChatMsg_New(userid, msg, draughts::TFmPDZKCntGmRm::kChessType);
}

// ---- where the draughts handler opens contest rooms

TKXPDCntGmRoomTarget* TZKMFormPDGame::openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                      bool showNow) {
    if (fullscreen) return form_.pdContest().fullScreenRoom(roomid, gmid, showNow);
    if (TFmPDZKCntGmRm* open = form_.pdContest().get_PDZKCntGmRm(roomid)) return open;
    const QString caption = platform::fillPlaceholders(text("ZKGM_RMTIT_ALLSMP"), {QString::number(roomid)});
    return qobject_cast<TFmPDZKCntGmRm*>(form_.crt_RoomTab(kChessTypeDraughts, Room::kRmContestGame, roomid, caption));
}

void TZKMFormPDGame::showContestRoom(TKXPDCntGmRoomTarget* room) {
    auto* frame = dynamic_cast<TFmPDZKCntGmRm*>(room);
    if (!frame) return;
    if (TKXGmFullScrWnd* window = form_.dialogs().get_GmFullScrDlg(frame->get_RoomNum());
        window && window->get_GmRmFrame() == frame) {
        window->upd_AllDlgTitle(form_.get_AppTitlePreStr());
        if (auto* widget = dynamic_cast<QWidget*>(window)) widget->show();
        return;
    }
    activateRoomTab(static_cast<Room*>(frame));
}

// ---- the main window's hook

TZKMFormPDContest& TZKMForm::pdContest() {
    if (!pdContest_) pdContest_ = std::make_unique<TZKMFormPDContest>(*this);
    return *pdContest_;
}
