#include "TransActionCatalogue.h"

namespace {

qint64 receiveKey(qint32 op, qint32 msgType) { return (qint64(op) << 32) | quint32(msgType); }

}  // namespace

IdFamily familyOf(qint32 id) {
    if (id < 20000) return IdFamily::General;
    if (id < 30000) return IdFamily::ChineseChess;
    if (id < 40000) return IdFamily::InternationalChess;
    if (id < 50000) return IdFamily::Draughts;
    if (id < 60000) return IdFamily::Gomoku;
    return IdFamily::None;
}

const TransActionCatalogue& TransActionCatalogue::instance() {
    static const TransActionCatalogue catalogue;
    return catalogue;
}

TransActionCatalogue::TransActionCatalogue() {
    constexpr IdFamily families[] = {IdFamily::General, IdFamily::ChineseChess, IdFamily::InternationalChess,
                                     IdFamily::Draughts, IdFamily::Gomoku};
    for (const IdFamily family : families) {
        for (const SendRow& row : sendRows(family)) {
            const int cls = internClass(row.className);
            if (familyOf(row.trsId) == family && !sendIndex_.contains(row.trsId)) sendIndex_.insert(row.trsId, cls);
        }
        // The first row of an operation and type wins.
        for (const ReceiveRow& row : receiveRows(family)) {
            const int cls = internClass(row.className);
            const qint64 key = receiveKey(row.op, row.msgType);
            if (familyOf(row.op) == family && !receiveIndex_.contains(key)) receiveIndex_.insert(key, cls);
        }
    }
}

int TransActionCatalogue::internClass(const char* name) {
    const QByteArray key(name);
    if (const auto it = classByName_.constFind(key); it != classByName_.constEnd()) return it.value();
    const int index = int(classNames_.size());
    classNames_.push_back(name);
    classByName_.insert(key, index);
    return index;
}

int TransActionCatalogue::classIndex(const char* className) const {
    return classByName_.value(QByteArray(className), -1);
}

int TransActionCatalogue::sendClass(qint32 trsId) const { return sendIndex_.value(trsId, -1); }

int TransActionCatalogue::receiveClass(qint32 op, qint32 msgType) const {
    if (msgType != kAnyMessageType) {
        if (const auto it = receiveIndex_.constFind(receiveKey(op, msgType)); it != receiveIndex_.constEnd())
            return it.value();
    }
    return receiveIndex_.value(receiveKey(op, kAnyMessageType), -1);
}
