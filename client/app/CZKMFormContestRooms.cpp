/*
 * Opens, finds and shows the contest rooms of one chess type, and answers what those rooms ask of
 * the program. A room lives either in a full-screen window kept by the dialog manager or on a tab
 * of the main window, and both are found by room number. openRoom makes or reuses the room, and
 * showRoom brings it into sight once it is set up. The services then choose between window and tab
 * by whether a full-screen window exists for the number, and pass contest texts and results on to
 * the contest area or the Go contest side.
 */
#include "CZKMFormContestRooms.h"

#include "CZKMForm.h"
#include "CZKMFormCChsContest.h"
#include "CZKMFormIChsContest.h"
#include "CZKMFormPDContest.h"
#include "CZKMFormGoContest.h"
#include "CZKMFormRooms.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TFmZKArea.h"

#include "client/contest/TKXZKGameInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/ContestGameMessages.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QTabWidget>

namespace {

using Room = TKXGoFrameInterface;

// Null both when no window is kept for the number and when the kept one does not offer this
// interface.
TDlgCtGmFullScrInterface* fullScreenOf(TZKMForm& form, qint32 roomid) {
    return dynamic_cast<TDlgCtGmFullScrInterface*>(form.dialogs().get_GmFullScrDlg(roomid));
}

}  // namespace

TZKMFormContestRooms::TZKMFormContestRooms(TZKMForm& form, qint32 chessType) : form_(form), chessType_(chessType) {
    // The pictures are taken once, at construction. If the resources are not loaded by then, the
    // guess dialog keeps the default, unset pictures.
    if (form.RES_MIX) {
        guessPictures_.go = form.RES_MIX->ZKCntGuess_GO;
        guessPictures_.cc = form.RES_MIX->ZKCntGuess_CC;
        guessPictures_.ic = form.RES_MIX->ZKCntGuess_IC;
        guessPictures_.pd = form.RES_MIX->ZKCntGuess_PD;
    }
}

// The number, room type and chess type must all fit, so a contest room of another game under the
// same number gives null.
TKXContestGameFrame* TZKMFormContestRooms::contestRoom(qint32 roomid) const {
    int tbindex = -1;
    Room* room = form_.get_RoomFrame(roomid, tbindex);
    if (!room || room->get_RoomType() != Room::kRmContestGame || room->get_ChessType() != chessType_) return nullptr;
    return qobject_cast<TKXContestGameFrame*>(room);
}

TKXContestGameFrame* TZKMFormContestRooms::openRoom(qint32 roomid, const QString& gmid, bool fullscreen, bool showNow) {
    if (fullscreen) {
        // A kept window wins over a new one; gmid and showNow have no effect on it.
        if (TKXGmFullScrWnd* kept = form_.dialogs().get_GmFullScrDlg(roomid))
            return qobject_cast<TKXContestGameFrame*>(kept->get_GmRmFrame());
        std::unique_ptr<TDlgCtGmFullScrRoom> window = crt_FullScreenWindow();
        window->set_RoomNum(roomid);
        window->set_RoomCtGmId(gmid);
        // Ownership goes to the dialog list in the next step, so the plain pointer is taken first.
        // A negative result from add_Dlg means the window was not taken, and made must not be used
        // after that.
        TDlgCtGmFullScrRoom* made = window.get();
        if (form_.dialogs().CtGmDlg_List.add_Dlg(std::unique_ptr<TKXGmFullScrWnd>(window.release())) < 0)
            return nullptr;
        if (showNow) made->show();
        return qobject_cast<TKXContestGameFrame*>(made->get_GmRmFrame());
    }
    // On the tab path an open room is reused before a new tab is made, and gmid and showNow play
    // no part.
    if (TKXContestGameFrame* open = contestRoom(roomid)) return open;
    const QString caption = platform::fillPlaceholders(form_.text("ZKGM_RMTIT_ALLSMP"), {QString::number(roomid)});
    return qobject_cast<TKXContestGameFrame*>(form_.crt_RoomTab(chessType_, Room::kRmContestGame, roomid, caption));
}

bool TZKMFormContestRooms::secondCuesSilenced() const {
    return form_.SETTING_DIC && form_.SETTING_DIC->INFO_CLOSESNDSD;
}

QByteArray TZKMFormContestRooms::clockCueWave(TKXClockCue cue) const {
    return form_.RES_MIX ? cueWave(*form_.RES_MIX, cue) : QByteArray();
}

bool TZKMFormContestRooms::contestWantsFullScreen(const QString& cntid, const QString& gmid) const {
    TFmZKArea& area = form_.zkArea();
    // An empty id is not looked up at all. A contest that is found but was not created by a user
    // does not decide either: the game's kind is asked next.
    if (const TKXZKContestInfo* contest = cntid.isEmpty() ? nullptr : area.get_ContestInfo(cntid);
        contest && contest->zkcnt_IsCsmCnt)
        return contest->zkcnt_isfullscreen;
    if (const TKXZKGameInfo* game = gmid.isEmpty() ? nullptr : area.get_GameInfo(gmid))
        return game->is_GmCtType_FullScreen();
    return true;
}

void TZKMFormContestRooms::showRoom(TKXContestGameFrame& room, bool activateTab) {
    // The window must hold this very room. One with the same number but another frame is passed
    // over, and the room is treated as being on a tab.
    if (TKXGmFullScrWnd* window = form_.dialogs().get_GmFullScrDlg(room.get_RoomNum());
        window && window->get_GmRmFrame() == &room) {
        window->upd_AllDlgTitle(form_.get_AppTitlePreStr());
        // The window base type is not used as a widget here, so the cast finds the QWidget side of
        // the object.
        if (auto* widget = dynamic_cast<QWidget*>(window)) widget->show();
        return;
    }
    // Stays -1 if the room has no tab, and then the current tab is left alone. The page update
    // below runs in either case.
    int tbindex = -1;
    form_.get_RoomFrame(room.get_RoomNum(), tbindex);
    if (activateTab && tbindex >= 0) form_.PageControl_Main->setCurrentIndex(tbindex);
    form_.doUpdate_PageChged();
}

// ---- the rooms' services

qint32 TZKMFormContestRooms::guessFirst(qint32 rmid, bool isfst) {
    // A player in a full-screen window is asked inside that window, and its answer is returned as
    // it is. Otherwise a modal dialog is used, where only guess_idx 1 gives 1 and any other value,
    // say -1 or 2, gives 0.
    if (TDlgCtGmFullScrInterface* window = fullScreenOf(form_, rmid))
        return window->show_GuessFstDlg(chessType_, isfst);
    TDlgZKCntGuessFst dialog(form_.uiContext(), guessPictures_, &form_);
    dialog.set_GusSelSkin(chessType_, isfst);
    form_.dialogs().showModelDlg_InCenter(dialog, true);
    return dialog.guess_idx == 1 ? 1 : 0;
}

void TZKMFormContestRooms::dSnd_ZKGm_GmGusFst(qint32 rmid, bool firstchoice, bool isfst) {
    TKXZKCtGmSender(form_.trsRoot()).dSnd_ZKGm_GmGusFst(rmid, firstchoice, isfst);
}

void TZKMFormContestRooms::dts_ZKCTGM_JdgResult(qint32 rmid, qint32 jdg) {
    TKXZKCtGmSender(form_.trsRoot()).dts_ZKCTGM_JdgResult(rmid, jdg);
}

void TZKMFormContestRooms::setFullScreen(qint32 rmid, bool full) {
    TDlgCtGmFullScrInterface* window = fullScreenOf(form_, rmid);
    // A room on a tab has no such window, so the request has no effect there.
    if (!window) return;
    if (full)
        window->reStore_DlgFullScreen();
    else
        window->reStore_DlgNorm();
    window->upd_AllDlgTitle(form_.get_AppTitlePreStr());
}

QString TZKMFormContestRooms::contestGameText(const QString&, const QString& gmid) const {
    // The contest id is not used. The text comes from the game id alone, with the general caption
    // when that gives nothing.
    const QString kind = TKXZKGameInfo::get_GmShowStr(gmid);
    return kind.isEmpty() ? form_.langTexts().text(QStringLiteral("ZKGM_CAP")) : kind;
}

QString TZKMFormContestRooms::firstMoveText(const QString& gmid, bool isaddgm) const {
    return form_.goContest().firstMoveText(gmid, isaddgm);
}

QString TZKMFormContestRooms::doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) {
    return form_.zkArea().doMsg_CntGmOver(chessType_, cntid, gmid, iswin, isstdoff);
}

void TZKMFormContestRooms::rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) {
    form_.goContest().rec_SelfDBScrCntOver(cntid, gmid);
}

// ---- the main window's hook

TZKMFormContestRooms* TZKMForm::contestRooms(qint32 chessType) {
    // Go has no case here, so callers must be ready for null.
    switch (chessType) {
    case kChessTypeCChess: return &cchsContest();
    case kChessTypeIChess: return &ichsContest();
    case kChessTypeDraughts: return &pdContest();
    default: return nullptr;
    }
}
