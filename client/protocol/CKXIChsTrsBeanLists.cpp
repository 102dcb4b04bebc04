// The international chess handler's record and lesson list senders and the
// receivers that pass the answers to the list windows.

#include "CKXIChsTrsBean.h"
#include "MessageParams.h"

#include "client/model/TKXOrvanSmcDgm.h"

using ichess::KXIChsQPList_Info;
using ichess::KXICVRGmQPList_Info;

namespace {}  // namespace

void TKXIChsTrsBean::dts_ICReqVIDLIST(qint32 srchkey, const QString& srchdata, qint32 pageindex, qint32 schgrpid,
                                      qint32 schopmark) {
    // The list follows the parameter order, with the page index third; the room list requests
    // below put it last, after the room number, so the lists are not interchangeable.
    sendTrs(30102, {num(srchkey), srchdata, num(pageindex), num(schgrpid), num(schopmark)});
}
void TKXIChsTrsBean::dts_ICReqVIDINFO(const QString& seqid, const QString& pwd) { sendTrs(30103, {seqid, pwd}); }
void TKXIChsTrsBean::dts_ICAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    sendTrs(30150, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
void TKXIChsTrsBean::dts_ICAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    sendTrs(30151, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
void TKXIChsTrsBean::dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpnum) {
    // The room number chooses the operation: 0 and above goes out as 30152, a negative one as
    // 30154. With rmid 5 the list is 5 and qpnum under 30152, with -1 it is -1 and qpnum under
    // 30154, so the negative number is still sent.
    sendTrs(rmid >= 0 ? 30152 : 30154, {num(rmid), qpnum});
}
// Broadcast records open only in the record-viewing room.
void TKXIChsTrsBean::dts_ICAppBocQPInfo(qint32 rmid, const QString& qpnum) {
    // A number of 0 or above sends nothing, and since the method returns void the caller is not
    // told that no request went out.
    if (rmid < 0) sendTrs(30155, {num(rmid), qpnum});
}
void TKXIChsTrsBean::dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpnum) {
    // The test is written the other way round from the one for 30152, but the border is the same:
    // 0 counts as a room and uses 30088, -1 uses 30153.
    sendTrs(rmid < 0 ? 30153 : 30088, {num(rmid), qpnum});
}
void TKXIChsTrsBean::dts_IChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    sendTrs(30087, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
void TKXIChsTrsBean::dts_IChsAppUserQPList(const QString& usid, qint32 pgidx) { sendTrs(30060, {usid, num(pgidx)}); }
void TKXIChsTrsBean::dts_IChsAppUserQPInfo(const QString& sgfnum) { sendTrs(30061, {sgfnum}); }

void TKXIChsTrsBean::dts_ICRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXICVidInfo>& list) {
    // lists_ may be null, and then the answer is dropped without a trace; the receivers below
    // follow the same rule. Nothing is stored here, so an answer that arrives before lists_ is set
    // is not delivered later.
    if (lists_) lists_->dts_ICRspVIDLIST(srchkey, sgrpid, sopemark, list);
}
void TKXIChsTrsBean::dts_ICRspVIDINFO(const QByteArray& vddata) {
    if (lists_) lists_->dts_ICRspVIDINFO(vddata);
}
void TKXIChsTrsBean::dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KXIChsQPList_Info>& list) {
    if (lists_) lists_->dts_IChsSclRspQPLIST(usid, rmid, list);
}
void TKXIChsTrsBean::dts_IChsRspUserQPList(const QList<KXIChsQPList_Info>& list) {
    if (lists_) lists_->dts_IChsRspUserQPList(list);
}
void TKXIChsTrsBean::dts_IChsRspUserQPInfo(const QString& sgfinfo) {
    if (lists_) lists_->dts_IChsRspUserQPInfo(sgfinfo);
}
void TKXIChsTrsBean::dts_ICRspVRGmQPList(qint32 rmid, const QList<KXICVRGmQPList_Info>& list) {
    if (lists_) lists_->dts_ICRspVRGmQPList(rmid, list);
}
void TKXIChsTrsBean::dts_ICRspBocQPList(qint32 rmid, const QList<KXICVRGmQPList_Info>& list) {
    if (lists_) lists_->dts_ICRspBocQPList(rmid, list);
}
void TKXIChsTrsBean::dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) {
    if (lists_) lists_->dts_IChsSclRspQPINFO(rmid, qpinfo);
}
void TKXIChsTrsBean::dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    if (lists_) lists_->dts_ICRspVRGmQPInfo(rmid, qpinfo, dgms);
}
void TKXIChsTrsBean::dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    if (lists_) lists_->dts_ICRspBocQPInfo(rmid, qpinfo, dgms);
}
