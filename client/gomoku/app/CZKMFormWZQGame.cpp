// The gomoku handler's host and the gomoku rooms' services in the main window.

#include "CZKMFormWZQGame.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGameEntry.h"
#include "client/app/CZKMFormGoGame.h"
#include "client/app/CZKMFormHall.h"
#include "client/app/CZKMFormRooms.h"
#include "client/app/GameFolderParts.h"
#include "client/app/TZKMFormHosts.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/gomoku/CDlgWZQGmConsult.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TDlgZKCntGuessFst.h"
#include "platform/LanguageTexts.h"

#include <QTabWidget>

namespace {

constexpr int kChoseBlack = 0;
constexpr int kChoseWhite = 1;

// Gomoku's entry in the games list. Its rooms take no diagrams; it creates
// its class and relay rooms as international chess does, has no broadcast
// rooms, and hears of no disconnected player's loss or voided game.
struct TZKMFormWZQTraits {
    using Handler = TKXWZQTrsBean;
    using Unit = TZKMFormWZQGame;
    static constexpr qint32 kType = kChessTypeGomoku;
    static constexpr bool kPhraseAsText = false;
    static constexpr TZKMNone diagram{}, disconnectedLoses{}, gameVoid{}, broadcastRoom{};
    // These member pointers tell the shared entry template which handler method plays each role,
    // so a changed method name or signature shows up when this is compiled.
    static constexpr auto disconnected = &Handler::dRec_WZQGm_NDisConnect;
    static constexpr auto managerResult = &Handler::dts_GMRMNtMngResult;
    static constexpr auto apply = &Handler::dSnd_NGm_ApplyGm;
    static constexpr auto applyAnswer = &Handler::dSnd_NGm_ApplyGmRst;
    static constexpr auto kindAnswer = &Handler::dSnd_NGm_GmTypeRst;
    static constexpr auto gameRoom = &Handler::dSnd_NGm_CrtNRm;
    static constexpr TZKMByChess classRoom{}, relayRoom{};
};

}  // namespace

void listGomokuGame(TZKMForm& form, TZKMFormGames& games, TKXGONETTransActionRoot& root, NetSender& sender,
                    TKXGameApplyTarget& target, const platform::LanguageTexts& texts) {
    listFormGame<TZKMFormGameEntry<TZKMFormWZQTraits>>(form, games, root, sender, target, texts);
}

std::unique_ptr<TKXGoFrameInterface> crt_WZQRoomFrame(TZKMForm& form) {
    // Without a gomoku unit there is no frame, since the frame takes the unit by reference.
    TZKMFormWZQGame* game = form.games().unit<TZKMFormWZQGame>(kChessTypeGomoku);
    if (!game) return nullptr;
    return std::make_unique<TFmWZQNmGmRm>(form.roomHost(), form.playRoomHost(), *game);
}

void TZKMFormWZQGame::wire(TKXGONETTransActionRoot& root) {
    // The two calls link both directions: the root brings gomoku messages to the handler, and the
    // handler reaches the window through this unit.
    registerWZQHallMessages(root, handler_);
    handler_.setHost(this);
}

// ---- the handler's host

QString TZKMFormWZQGame::ownUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

QList<TKXWZQRoomTarget*> TZKMFormWZQGame::roomTabFrames() const {
    QList<TKXWZQRoomTarget*> rooms;
    // One entry is appended for each room frame. For another game's room qobject_cast gives null,
    // and that null goes into the list, so whoever walks it has to test each entry.
    for (TKXGoFrameInterface* room : form_.get_AllRoomFrame()) rooms.append(qobject_cast<TFmWZQNmGmRm*>(room));
    return rooms;
}

TKXNGmConsultTarget* TZKMFormWZQGame::get_RoomFrame(qint32 rmid) const {
    int tbindex = -1;
    // Null when no room has this id, and also when the room found does not implement the consult
    // interface. The tab index is required by the call but not used here.
    return dynamic_cast<TKXNGmConsultTarget*>(form_.get_RoomFrame(rmid, tbindex));
}

bool TZKMFormWZQGame::activate_RoomTab(qint32 rmid) {
    int tbindex = -1;
    // Pages below kFixedPageCount are the window's permanent ones, so an index there is not
    // accepted as a room tab.
    if (!form_.get_RoomFrame(rmid, tbindex) || tbindex < TZKMForm::kFixedPageCount) return false;
    form_.PageControl_Main->setCurrentIndex(tbindex);
    // Called outright, because QTabWidget signals no change when the tab is already the current
    // one.
    form_.doUpdate_PageChged();
    return true;
}

bool TZKMFormWZQGame::can_OpenNewRoom() { return form_.can_OpenNewRoom(); }

TKXWZQRoomTarget* TZKMFormWZQGame::add_WZQRoomTab(qint32 rmid) {
    const QString caption =
        platform::fillPlaceholders(form_.langTexts().text(QLatin1String("USPOS_GMRMALLCP")), {QString::number(rmid)});
    TKXGoFrameInterface* room = form_.crt_RoomTab(kChessTypeGomoku, TKXGoFrameInterface::kRmGamePlay, rmid, caption);
    // Null both when no tab was created and when the frame is not a gomoku room, so the caller has
    // to check.
    return qobject_cast<TFmWZQNmGmRm*>(room);
}

void TZKMFormWZQGame::activate_LastTab() { form_.show_LastRoomTab(); }

void TZKMFormWZQGame::dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tellServer) {
    // Without a hall frame the state change is dropped.
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(chstp, isready, tellServer);
}

void TZKMFormWZQGame::dRec_GameApply(qint32 gametype, const QString& userid) {
    // The window takes the user id first and the game type second, the reverse of this method.
    form_.dotrs_RecGMApply(userid, gametype);
}

void TZKMFormWZQGame::dRec_GameApplyRst(qint32 gametype, qint32 rst, const QString& usid, bool candblv) {
    // Here the game type moves from first to last. It and the result are both qint32, so swapping
    // them would still compile.
    form_.dotrs_RecGMResponse(rst, usid, candblv, gametype);
}

QString TZKMFormWZQGame::get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msg, cstype);
}

QString TZKMFormWZQGame::get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msgid, cstype);
}

// ---- the rooms' services

TKXGoResourceMIX& TZKMFormWZQGame::resourceMix() { return form_.playRoomHost().resourceMix(); }

TKXGoSoundOutput& TZKMFormWZQGame::soundOutput() { return form_.playRoomHost().soundOutput(); }

TKXWZQTrsBean& TZKMFormWZQGame::wzqTrsBean() { return handler_; }

// Before the settings exist the answer is 3, the translucent stone, which is also the default in
// TKXWZQShowServices.
int TZKMFormWZQGame::mouseDtImg() const { return form_.SETTING_DIC ? form_.SETTING_DIC->INFO_WZQ_MOUSEDTIMG : 3; }

// A missing rule dictionary counts as true: forbidden stones are placed and reported, as the
// default in TKXWZQShowServices has it.
bool TZKMFormWZQGame::placeForbidden() const { return !form_.CNTRULE_DIC || form_.CNTRULE_DIC->gmrule_wzq_fbsts; }

bool TZKMFormWZQGame::countdownSilenced() const { return form_.playRoomHost().secondCuesSilenced(); }

// Unlike the two defaults above, missing settings mean off here.
bool TZKMFormWZQGame::overFlash() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_IsOverFlash; }

void TZKMFormWZQGame::hall_UserDelete(const QString& usid) {
    if (TFrameHall* hall = form_.hallFrame()) hall->user_Delete(1, usid);
}

int TZKMFormWZQGame::consult_Dialog(const QString& ownerId, const QString& chgId, TKXWZQGmRule& rule, bool fstshow) {
    TDlgWZQGmConsult dlg(form_.uiContext(), form_.queryBoxes(), form_.hallSide(), &form_);
    dlg.ini_DlgInfo(ownerId, chgId, rule, fstshow);
    const int result = form_.dialogs().showModelDlg_InCenter(dlg, true);
    // The dialog's rule is copied back whatever the result, so after a cancelled dialog too the
    // caller's rule may have changed. The return value alone tells how the dialog ended.
    rule.set_Rule(&dlg.Rule_Info, false);
    return result;
}

qint32 TZKMFormWZQGame::choose_GameType(const TKXGoUserInfo& challenger) {
    TDlgGmTpSel dlg(form_.uiContext(), &form_);
    dlg.set_Info(challenger.user_nickname, challenger.usScore_WZQ);
    form_.dialogs().showModelDlg_InCenter(dlg, true);
    // The dialog's result code is not used. Only an explicit friendly choice gives a friendly
    // game; any other value of gm_sel becomes rated, so the caller gets one of two kinds.
    return dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
}

// Black, white or random after the third stone: the guess-first dialog,
// white selected, closes by itself when its bar is full.
int TZKMFormWZQGame::choose_Colour() {
    // Fetched at the first choice once the resources exist, then reused for later dialogs. Without
    // resources the dialog still opens, with the pictures left empty.
    if (form_.RES_MIX && guessPictures_.go.isEmpty()) guessPictures_.go = form_.RES_MIX->ZKCntGuess_GO;
    TDlgZKCntGuessFst dialog(form_.uiContext(), guessPictures_, &form_);
    dialog.set_GusSelSkin_WZQReSel();
    form_.dialogs().showModelDlg_InCenter(dialog, true);
    // Index 0 is black and every other value counts as white, so the room gets one of the two
    // constants however the dialog was closed.
    return dialog.guess_idx == 0 ? kChoseBlack : kChoseWhite;
}
