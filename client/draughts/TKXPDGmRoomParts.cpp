#include "TKXPDGmRoomParts.h"

#include "CFmPDZKNmGmPlayRm.h"
#include "CKXPDMoveGrid.h"
#include "CKXPDPlyMngerBase.h"

#include "client/res/CKXGoSoundOutput.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/Clock.h"

#include <QTableWidget>

namespace draughts {

namespace {

constexpr int kSideWhite = 0;
constexpr int kSideBlack = 1;

}  // namespace

void TKXPDGmRoomParts::bind_GmRoomParts(TKXPDPlyMngerBase& mnger, QTableWidget* grid, TKXPlayRoomTimers& timers,
                                        TKXPDRoomServices& services, TKXPlayRoomHost& playHost) {
    mnger_ = &mnger;
    grid_ = grid;
    timers_ = &timers;
    roomServices_ = &services;
    roomPlayHost_ = &playHost;
    QObject::connect(grid, &QTableWidget::cellClicked, grid,
                     [this](int row, int column) { grid_Clicked(row, column); });
}

void TKXPDGmRoomParts::grid_Clicked(int row, int column) {
    // Only a grid that holds moves answers.
    if (gridText(grid_, 0, 0) != QLatin1String("1")) return;
    const QString cell = gridText(grid_, row, column);
    const qint32 selCol = column == 0 || cell.isEmpty() ? 1 : column;
    if (gridText(grid_, row, selCol) == QLatin1String(PD_BLACK_FIRST)) {
        goQP_Jump(0);
        return;
    }
    goQP_Jump(TKXPDQiPu::get_GridSelIdx(selCol, row, &mnger_->record()));
}

void TKXPDGmRoomParts::play_RoomWave(const QByteArray& wave) const {
    if (!wave.isEmpty()) roomServices_->soundOutput().play_Wave(wave);
}

void TKXPDGmRoomParts::send_GmHeartBeat(qint32 rmid, qint32 base) const {
    roomPlayHost_->dts_SdHrtBeatWithGmPlay(rmid, qMax(0, base), 1);
}

void TKXPDGmRoomParts::resume_AfterDisconnect(bool selfPlays) {
    timers_->dotm_stopdisconnect();
    mnger_->Is_InDiscont = false;
    timers_->clock_Start();
    if (selfPlays) {
        timers_->doGm_HeartBeat(true);
        doGm_Continue();
    }
    set_ButtonOpe();
}

void TKXPDGmRoomParts::save_OwnRecord() {
    QString error;
    lastSaved_ = mnger_->record().do_SaveQP_SelfGm(roomServices_->showServices().recordFolder,
                                                   roomPlayHost_->clock().now().toUTC(), error);
    if (lastSaved_.isEmpty() && !error.isEmpty()) room_Notice(error);
}

void TKXPDGmRoomParts::select_GridCurrent() { doSGrid_SelStIdx(grid_, mnger_->record(), mnger_->qp_now_stidx); }

void TKXPDGmRoomParts::goQP_Start() {
    if (mnger_->goGmQP_Start()) select_GridCurrent();
}

void TKXPDGmRoomParts::goQP_Pres() {
    if (mnger_->goGmQP_Pres()) select_GridCurrent();
}

void TKXPDGmRoomParts::goQP_Next() {
    if (mnger_->goGmQP_Next()) select_GridCurrent();
}

void TKXPDGmRoomParts::goQP_End() {
    if (mnger_->goGmQP_End()) select_GridCurrent();
}

void TKXPDGmRoomParts::goQP_Jump(qint32 jmpto) {
    if (mnger_->goGmQP_Jump(jmpto)) select_GridCurrent();
}

void TKXPDGmRoomParts::doGm_Pause() {
    if (mnger_->Mng_Mode != PD_MNG_GAME_SELF) return;
    timers_->clock_Stop();
    mnger_->game_Pause();
    set_ButtonOpe();
}

void TKXPDGmRoomParts::doGm_Continue() {
    if (mnger_->Mng_Mode != PD_MNG_GAME_PAUSED) return;
    mnger_->game_Continue();
    timers_->clock_Start();
    set_ButtonOpe();
}

TKXRunningClock TKXPDGmRoomParts::turn_Clock(bool gameRunning, bool alwaysSound) const {
    if (!gameRunning || mnger_->Is_InDiscont) return {};
    const int side = mnger_->Is_GmFstTurn ? kSideWhite : kSideBlack;
    const qint32 own = mnger_->UsTp_Self;
    const bool isOwn = (side == kSideWhite && own == PD_COL_WHITE) || (side == kSideBlack && own == PD_COL_BLACK);
    return {side, alwaysSound || isOwn, isOwn};
}

int TKXPDGmRoomParts::heartBeat_Side(qint32 selfIsFirst) {
    return selfIsFirst == 1 ? kSideWhite : selfIsFirst == 2 ? kSideBlack : -1;
}

void TKXPDGmRoomParts::judge_Position(qint32 selfIsFirst,
                                      const std::function<void(const QString& text, bool ended)>& show) {
    QString rsttext;
    const qint32 code = positionEndCode(mnger_->get_NowBoardResult(rsttext));
    if (!rsttext.isEmpty()) show(rsttext, code != PD_RST_NONE);
    if (code == PD_RST_NONE) {
        set_ButtonOpe();
        timers_->clock_Start();
        return;
    }
    doGm_Pause();
    send_Verdict(code == PD_RST_DRAW                            ? Verdict::Draw
                 : (code == PD_RST_WHITE) == (selfIsFirst == 1) ? Verdict::OwnWin
                                                                : Verdict::OwnLoss);
}

}  // namespace draughts
