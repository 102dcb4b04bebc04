// The international chess handler's school-room senders (the teacher's
// board) and the entry of a student into a school room.

#include "CKXIChsTrsBean.h"
#include "MessageParams.h"

namespace {}  // namespace

void TKXIChsTrsBean::dts_IChsSclAppCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    sendTrs(30072, {num(rmid), num(posx), num(posy), num(stcol), num(sttype)});
}

void TKXIChsTrsBean::dts_IChsSclAppCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    sendTrs(30073, {num(rmid), admk, num(posx), num(posy)});
}

void TKXIChsTrsBean::dts_IChsSclAppLDQP(qint32 rmid, const QString& qpstr) { sendTrs(30076, {num(rmid), qpstr}); }

void TKXIChsTrsBean::dts_IChsSclAppGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                          qint32 bgchg) {
    sendTrs(30083, {num(rmid), num(srcx), num(srcy), num(dstx), num(dsty), num(bgchg)});
}

// A room of the number already open keeps its state; the answer is dropped.
void TKXIChsTrsBean::dts_IChsSclRspCMIN(const TKXIChsSclRoomState& state) {
    if (!host_ || host_->get_IChsSclLkOnRoom(state.roomid)) return;
    if (TKXIChsSclLkOnTarget* room = host_->crt_IChsSclLkOnRoomTab(state.roomid)) room->NtRec_IniRmInfo(state);
}

void TKXIChsTrsBean::dotrs_IChsCrtSCLRm(qint32 rmid, bool issound) {
    if (!host_ || host_->get_IChsSclRoom(rmid)) return;
    if (TKXIChsSclRoomTarget* room = host_->crt_IChsSclRoomTab(rmid)) room->ini_NewRoom(issound);
}

void TKXIChsTrsBean::dotrs_IChsCrtSCLRm(const TKXIChsSclTeacherState& state) {
    if (!host_ || host_->get_IChsSclRoom(state.roomid)) return;
    if (TKXIChsSclRoomTarget* room = host_->crt_IChsSclRoomTab(state.roomid)) room->ini_AllRmInfo(state);
}
