#include "TKXGoRoomClockHost.h"

#include "CFramePlayGoRoom.h"

#include "client/model/CKXGoUtils.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QLabel>
#include <QPalette>

namespace {

constexpr int kSideBlack = 0;
constexpr int kSideWhite = 1;

}  // namespace

void TKXGoRoomClockHost::clockShown(int side) {
    const TKXGoClockView view = clockView();
    const TKXPlayClock& clocks = *view.clocks;
    const int index = side == kSideBlack ? kSideBlack : kSideWhite;
    view.clock[index]->setText(clocks.clockText(side));
    const QString ct = clocks.periodsText(side);
    if (!ct.isEmpty()) view.periods[index]->setText(ct);
    const int running = view.gameOver ? -1 : runningClock().side;
    for (int s : {kSideBlack, kSideWhite}) {
        QLabel* l = view.clock[s];
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, clockPanelColour(s == running, clocks.side(s).inByoYomi()));
        l->setPalette(pal);
    }
}

void TKXGoRoomClockHost::playCue(TKXClockCue cue) {
    const QByteArray& wave = cueWave(clockGoHost_.resourceMix(), cue);
    if (clockView().soundOn && !wave.isEmpty()) clockGoHost_.soundOutput().play_Wave(wave);
}

bool TKXGoRoomClockHost::secondCuesSilenced() const { return clockGoHost_.secondCuesSilenced(); }

int TKXGoRoomClockHost::heartBeatSide() const {
    const qint32 own = is_SelfIsFirst();
    return own == 1 ? kSideBlack : own == 2 ? kSideWhite : -1;
}

void TKXGoRoomClockHost::sendHeartBeat(qint32 base, qint32 periods) {
    clockGoHost_.dts_SdHrtBeatWithGmPlay(clockRoom_.get_RoomNum(), base, periods);
}

void TKXGoRoomClockHost::countdownShown(qint32 secondsLeft) {
    QLabel* label = clockView().countdown;
    if (secondsLeft < 0) {
        label->hide();
        return;
    }
    label->setText(TKXGoUtils::get_TimeMidSecStringShow(secondsLeft));
    label->show();
}
