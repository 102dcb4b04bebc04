/*
 * Drives a one-second ready countdown and keeps a record of absent players, reaching the room only
 * through the host. A server countdown replaces a running one, ticks lower it until it passes
 * zero, and the guess of the first mover ends it early. The away record touches neither timer nor
 * host.
 */
#include "TKXContestRoomSteps.h"

#include "platform/Clock.h"

#include <algorithm>

TKXContestRoomSteps::TKXContestRoomSteps(platform::Clock& clock, TKXContestRoomStepsHost& host)
    : host_(host), Timer_GmReady(clock.createTimer()) {
    Timer_GmReady->setInterval(kTickMs);
    Timer_GmReady->setCallback([this] { Timer_GmReadyTimer(); });
}

TKXContestRoomSteps::~TKXContestRoomSteps() = default;

void TKXContestRoomSteps::dts_RecGmRdyDwCnt(qint32 dwct, bool isaddgm) {
    const bool player = host_.is_SelfGmUser();
    if (!player && !isaddgm) return;
    if (player) host_.hold_OwnGame();
    host_.ready_Begins(isaddgm);
    Int_GmDwCnt = std::clamp(dwct, 0, kMaxCountdown);
    Timer_GmReady->stop();
    host_.show_ReadyCount(Int_GmDwCnt);
    // A count of zero or less leaves the timer stopped and the panel hidden, also when it cuts off
    // a running countdown.
    if (Int_GmDwCnt <= 0) {
        host_.hide_ReadyPanel();
        return;
    }
    host_.show_ReadyPanel(isaddgm);
    Timer_GmReady->start();
}

void TKXContestRoomSteps::Timer_GmReadyTimer() {
    // Zero is still shown for one tick: from 2 the panel reads 2, 1, 0 and hides on the third
    // tick.
    if (--Int_GmDwCnt < 0) {
        stop_Ready();
        return;
    }
    host_.show_ReadyCount(Int_GmDwCnt);
}

void TKXContestRoomSteps::stop_Ready() {
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;
    host_.hide_ReadyPanel();
}

bool TKXContestRoomSteps::ready_Running() const { return Timer_GmReady->isActive(); }

void TKXContestRoomSteps::showDlg_GuessStone(bool isfst) {
    stop_Ready();
    if (host_.is_SelfGmUser()) host_.hold_OwnGame();
    const qint32 guess = host_.ask_GuessFirst(isfst);
    host_.send_GuessFirst(guess == 0, isfst);
}

void TKXContestRoomSteps::one_Disconnected(bool first) {
    (first ? IsGmUsDsNet_Fst : IsGmUsDsNet_Sct) = true;
    qint32& count = first ? GmUsDsNtCount_Fst : GmUsDsNtCount_Sct;
    // The cap of 86400 keeps repeated drops from overflowing the count.
    if (count < kMaxCountdown) ++count;
}

void TKXContestRoomSteps::set_Away(bool first, bool away, qint32 drops) {
    (first ? IsGmUsDsNet_Fst : IsGmUsDsNet_Sct) = away;
    (first ? GmUsDsNtCount_Fst : GmUsDsNtCount_Sct) = std::max(drops, 0);
}

void TKXContestRoomSteps::clear_Away() {
    IsGmUsDsNet_Fst = IsGmUsDsNet_Sct = false;
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
}
