#include "RoomRequestMessages.h"

namespace {

using K = FieldKind;

constexpr qint32 kOpEnterRoom = 904;
constexpr qint32 kOpCrtSchoolRoom = 1001;
constexpr qint32 kOpCrtNetBocRoom = 1180;
constexpr qint32 kTrsCrtNetBocRoom = 2060;

}  // namespace

bool TKXGONTAct_RMEnterRM::do_SendTrs(const QStringList& parmeters) {
    return sendList(kOpEnterRoom, parmeters, {K::Integer, K::String});
}

bool TKXGONTAct_SCLCRTRoom::do_SendTrs(const QStringList& parmeters) {
    return sendList(kOpCrtSchoolRoom, parmeters, {K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer});
}

bool TXAct_CrtNetBocRm::do_SendTrs(const QStringList& parmeters) {
    return sendList(kOpCrtNetBocRoom, parmeters, {K::Integer, K::String, K::String});
}

void TKXGnrlTrsBean::doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg) {
    sendTrs(kTrsCrtNetBocRoom, {QString::number(chstype), neturl, rmmsg});
}

void registerRoomRequestMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_RMEnterRM>("TKXGONTAct_RMEnterRM", handler);
    root.registerClassOf<TKXGONTAct_SCLCRTRoom>("TKXGONTAct_SCLCRTRoom", handler);
    root.registerClassOf<TXAct_CrtNetBocRm>("TXAct_CrtNetBocRm", handler);
}
