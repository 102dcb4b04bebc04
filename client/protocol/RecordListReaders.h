#pragma once

// Readers of the record and lesson list bodies both chess games share: a
// Sequence of entries read by a layout, the keyed lesson or unit list
// [I key, I group, I mark, {entry}], and the element layouts that are the
// same for every game (lessons, record units, commentary diagrams).

#include "client/model/CKXRecordListItems.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/RecordLayout.h"

#include <QList>

#include <optional>

namespace recordlist {

// Every element of a Sequence read with a layout; nothing when one of them
// does not read in full.
template <typename T>
std::optional<QList<T>> readEntries(const TKXGONETSERObject* value, const RecordLayout<T>& layout) {
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return std::nullopt;
    BodyReader r(value);
    QList<T> entries;
    entries.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        T entry;
        if (!layout.read(r.value(i), entry)) return std::nullopt;
        entries.append(entry);
    }
    return entries;
}

template <typename T>
struct KeyedList {
    qint32 key = 0, group = 0, mark = 0;
    QList<T> entries;
};

// [I key, I group, I mark, {entry}].
template <typename T>
std::optional<KeyedList<T>> readKeyedList(const TKXGONETSERMessage& m, const RecordLayout<T>& layout) {
    BodyReader r(m);
    KeyedList<T> list;
    list.key = r.integer(0);
    list.group = r.integer(1);
    list.mark = r.integer(2);
    auto entries = readEntries(r.value(3), layout);
    if (!r.ok() || !entries) return std::nullopt;
    list.entries = std::move(*entries);
    return list;
}

// [S id, S user, S name, S type, S time, S language, I length, B locked,
// B own make, I group].
template <Game G>
const RecordLayout<VidItem<G>>& vidLayout() {
    using V = VidItem<G>;
    static const RecordLayout<V> layout = RecordLayout<V>()
                                              .string(&V::vid_id)
                                              .string(&V::vid_usid)
                                              .string(&V::vid_name)
                                              .string(&V::vid_tpid)
                                              .string(&V::vid_updatime)
                                              .string(&V::vid_langug)
                                              .integer(&V::vid_tmlength)
                                              .boolean(&V::vid_islock)
                                              .boolean(&V::vid_iscsmf)
                                              .integer(&V::vid_grpid);
    return layout;
}

// As a lesson, without the length.
template <Game G>
const RecordLayout<SgfUnitItem<G>>& unitLayout() {
    using U = SgfUnitItem<G>;
    static const RecordLayout<U> layout = RecordLayout<U>()
                                              .string(&U::qpun_id)
                                              .string(&U::qpun_usid)
                                              .string(&U::qpun_name)
                                              .string(&U::qpun_tpid)
                                              .string(&U::qpun_updatime)
                                              .string(&U::qpun_langug)
                                              .boolean(&U::qpun_islock)
                                              .boolean(&U::qpun_iscsmf)
                                              .integer(&U::qpun_grpid);
    return layout;
}

// [I step index, S id, S record, S marks, S note].
inline const RecordLayout<TKXOrvanSmcDgm>& diagramLayout() {
    static const RecordLayout<TKXOrvanSmcDgm> layout = RecordLayout<TKXOrvanSmcDgm>()
                                                           .integer(&TKXOrvanSmcDgm::sdgm_stdidx)
                                                           .string(&TKXOrvanSmcDgm::sdgm_id)
                                                           .string(&TKXOrvanSmcDgm::sdgm_qpinfo)
                                                           .string(&TKXOrvanSmcDgm::sdgm_admkinfo)
                                                           .string(&TKXOrvanSmcDgm::sdgm_note);
    return layout;
}

// The String body's bytes as they came (a lesson's data).
inline std::optional<QByteArray> receivedBytes(const TKXGONETSERMessage& m) {
    const TKXGONETSERObject* body = m.MSG_Body.get();
    if (!body || body->get_Type() != SER_TAG_STRING) return std::nullopt;
    return static_cast<const TKXGONETSERStringObject*>(body)->receivedBytes();
}

}  // namespace recordlist
