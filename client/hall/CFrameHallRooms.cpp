// The hall's room entry, room creation, pairing and ready buttons.
#include "CFrameHall.h"

#include "HallGameRows.h"

#include "CDlgCrtNewRm.h"
#include "THallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "platform/LanguageTexts.h"

#include <QMenu>
#include <QTreeView>

namespace {

// These four room types are case labels in the same switch in open_DlgCrtRoom, so they must differ
// from each other and from TDlgCrtNewRm::kRoomBroadcast.
constexpr qint32 kRoomClass = 1;
constexpr qint32 kRoomGame = 3;
constexpr qint32 kRoomVirtualGame = 9;
constexpr qint32 kRoomWebBroadcast = 24;
constexpr qint32 kNoticeSeconds = 20;

}  // namespace

// The view shows proxy rows, so the index is mapped to the source model before the room is looked
// up. A double click that leaves its row unselected is ignored.
void TFrameHall::ListView_RmInfo_AllDblClick(QTreeView* view, const QModelIndex& index) {
    const RoomList* list = roomList(view);
    if (!list || !index.isValid() || !view->selectionModel()->isSelected(index)) return;
    if (const TKXGoRoomInfo* room = list->model->objectAt(list->proxy->mapToSource(index).row()))
        host_.dotrs_AppComInRoom(room->room_num);
}

void TFrameHall::ListView_RmInfo_AllMouseDown(QTreeView* view, Qt::MouseButton button, const QPoint& pos) {
    const RoomList* list = roomList(view);
    const QModelIndex index = view->indexAt(pos);
    if (!list || !index.isValid()) return;
    const TKXGoRoomInfo* room = list->model->objectAt(list->proxy->mapToSource(index).row());
    if (!room) return;
    // The room number is kept for any mouse button. QMenu::popup returns at once, so
    // MenuRm_CominClick can only learn the room from this member later.
    AppComIn_RmID = room->room_num;
    if (button == Qt::RightButton && PopMenu_Room) PopMenu_Room->popup(view->viewport()->mapToGlobal(pos));
}

void TFrameHall::MenuRm_CominClick() { host_.dotrs_AppComInRoom(AppComIn_RmID); }

void TFrameHall::open_DlgCrtRoom(qint32 chstp) {
    if (!actions_) return;
    const TKXGoUserInfo* self = host_.selfUser();
    // This check uses the hall's current game, while the rest of the method works with chstp. A
    // user it refuses gets no message; the button is just disabled.
    if (hallGameRow(gameType()).moneyContestNoRooms && self && self->ustype_CanMnyZKCntRm()) {
        Btn_CreateRoom->setS_Enabled(false);
        return;
    }
    if (!actions_->can_OpenNewRoom()) return;
    const auto dlg = std::make_unique<TDlgCrtNewRm>(ctx_, actions_->queryBoxes(), actions_->hallDlgHost(), this);
    dlg->set_ChsType(chstp);
    dlg->set_VRRoomList(get_AllVRRoom(chstp));
    // Any result other than 1 ends here with nothing sent. The dialog object lives until the
    // method returns, so its c_ fields can still be read after it closes.
    if (actions_->showModelDlg_InCenter(*dlg, true) != 1) return;
    switch (dlg->c_rmtp) {
    case kRoomVirtualGame:
        // Some games have no relay room; the server would open one for nothing.
        if (hallGameRow(chstp).gameRoomsOnly) {
            actions_->Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_FNC_NOTBUILT"), {text("CAP_RMBOCGM")}),
                                     kNoticeSeconds);
            break;
        }
        actions_->dts_AppCrtVRGmRm(chstp, dlg->c_rmmsg, dlg->c_isbcogs);
        break;
    case TDlgCrtNewRm::kRoomBroadcast:
        actions_->dts_AppCrtVRBocRoom(chstp, dlg->c_alrmnum, dlg->c_rmmsg, dlg->c_islock, dlg->c_pwd);
        break;
    case kRoomWebBroadcast: actions_->doSnd_CrtNetBocRm(chstp, dlg->c_rmnturl, dlg->c_rmmsg); break;
    case kRoomGame: actions_->dotrs_AppCrtGameRoom(chstp, dlg->c_rmmsg, dlg->c_islock, dlg->c_pwd); break;
    case kRoomClass:
        actions_->dotrs_AppCrtSCLRM(chstp, dlg->c_rmmsg, dlg->c_issound, dlg->c_mnyct, dlg->c_mnytp, dlg->c_grpid,
                                    dlg->c_pwd);
        break;
    // A room type without a case sends no request.
    default: break;
    }
}

void TFrameHall::doNt_SHallPair() {
    if (!actions_ || !actions_->can_OpenNewRoom()) return;
    actions_->dSnd_GmRmRl_SHallPair(gameType());
    // The button stays off until Timer_SPairTimer runs, which spaces out pair requests made from
    // it.
    Btn_AutoReq->setS_Enabled(false);
    Timer_SPair->start();
}

void TFrameHall::Timer_SPairTimer() {
    // The timer is stopped on its first tick, so each start gives one pause only.
    Timer_SPair->stop();
    Btn_AutoReq->setS_Enabled(true);
}

// Gives write access to the flag, or null for an invalid type, so callers must check before they
// dereference. The flag is true while the user is not ready for that game.
bool* TFrameHall::canRdyFlag(qint32 chstp) { return is_ValidChessType(chstp) ? &CanRdyGm[size_t(chstp)] : nullptr; }

bool TFrameHall::canRdyGm(qint32 chstp) const {
    // Any other type reads the last game's flag.
    return is_ValidChessType(chstp) ? CanRdyGm[size_t(chstp)] : CanRdyGm.back();
}

void TFrameHall::SBtn_GmRdy_AllClick() {
    if (!actions_) return;
    const qint32 chstp = gameType();
    const TKXGoUserInfo* self = host_.selfUser();
    // These users cannot announce readiness; their first click turns off both buttons instead of
    // sending anything.
    if (self && (self->ustype_CanMnyZKCntRm() || self->user_IsProfessioner(chstp))) {
        SBtn_GmRdy_All->setS_Enabled(false);
        SBtn_AppPSCt->setS_Enabled(false);
        return;
    }
    bool* notReady = canRdyFlag(chstp);
    if (!notReady) return;
    // A click always asks for the opposite state. With the flag true, getReady is true, the flag
    // becomes false and a ready request goes out; the next click finds false and cancels. Only
    // getting ready needs can_OpenNewRoom, so cancelling stays possible when that check fails.
    const bool getReady = *notReady;
    if (getReady && !actions_->can_OpenNewRoom()) return;
    const QString caption = QStringLiteral("【 ") + get_ChessTypeCaption(chstp, false) + QStringLiteral(" 】");
    const QString notice = actions_->get_GmRdyOrCnlSysInfo(caption, getReady);
    *notReady = !getReady;
    actions_->dSnd_GrlGm_RdyOrCnl(chstp, getReady);
    // The button keeps its caption while it is disabled; the timer shows the new one.
    SBtn_GmRdy_All->setS_Enabled(false);
    Timer_RdGm->start();
    actions_->add_HallInfo(notice, false);
}

void TFrameHall::Timer_RdGmTimer() {
    // The stop must come first, because reDraw_RdyGmBtn returns early while this timer is active
    // and the button would stay disabled.
    Timer_RdGm->stop();
    reDraw_RdyGmBtn(gameType(), true);
}

// While the pause after a click lasts, calls are dropped; the timer's tick then draws from the
// current flags, so no change is lost. The null test covers calls made before set_ActionHost
// creates the timer.
void TFrameHall::reDraw_RdyGmBtn(qint32 chstp, bool enabled) {
    if (Timer_RdGm && Timer_RdGm->isActive()) return;
    SBtn_GmRdy_All->setCaption(text(canRdyGm(chstp) ? "GAME_NMGMCAP" : "GAME_CTGMCNL"));
    SBtn_GmRdy_All->setS_Enabled(enabled);
    layoutToolBar();
}

void TFrameHall::dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tellServer) {
    bool* notReady = canRdyFlag(chstp);
    if (!notReady) return;
    // The flag has the opposite sense of isready, so equal values mean a change. For example, flag
    // true with isready true is a move to ready, while flag false with isready true is already
    // ready and the server is not told again.
    const bool changed = *notReady == isready;
    *notReady = !isready;
    // The one button shows the current game, which may not be chstp, so it is redrawn for
    // gameType().
    reDraw_RdyGmBtn(gameType(), true);
    if (tellServer && changed && actions_) actions_->dSnd_GrlGm_RdyOrCnl(chstp, isready);
}
