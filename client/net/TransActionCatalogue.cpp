/*
 * Builds hash indexes from the constant tables of the id families on the first call of instance()
 * and answers look-ups from them. Class names become small numbers through internClass, and both
 * indexes store those numbers; -1 stands for no match.
 */
#include "TransActionCatalogue.h"

namespace {

// The cast to quint32 keeps a type of -1 from spreading its sign bits over the operation: op 1
// with type -1 gives 0x1FFFFFFFF.
qint64 receiveKey(qint32 op, qint32 msgType) { return (qint64(op) << 32) | quint32(msgType); }

}  // namespace

IdFamily familyOf(qint32 id) {
    for (const FamilyRows& f : idFamilies())
        if (id < f.idsBelow) return f.family;
    return IdFamily::None;
}

const TransActionCatalogue& TransActionCatalogue::instance() {
    static const TransActionCatalogue catalogue;
    return catalogue;
}

TransActionCatalogue::TransActionCatalogue() {
    for (const FamilyRows& f : idFamilies()) {
        const IdFamily family = f.family;
        for (const SendRow& row : f.send) {
            const int cls = internClass(row.className);
            // A row whose id lies outside its family's range is not indexed, but its class has
            // been numbered by then.
            if (familyOf(row.trsId) == family && !sendIndex_.contains(row.trsId)) sendIndex_.insert(row.trsId, cls);
        }
        // The first row of an operation and type wins.
        for (const ReceiveRow& row : f.receive) {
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
    // Only the pointer is stored, so the name must outlive the catalogue.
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
