/*
 * Stores posted board diagrams in two ways: one per id, or in lists per move number. Both stores
 * copy what they are given and own the copies, so a pointer they return is good only until that
 * diagram is removed or the store is cleared.
 */
#include "TKXOrvanSmcDgm.h"

#include <algorithm>

qint32 TXSmcDgmListMng::add_SmcDgm(const TKXOrvanSmcDgm* newdgm) {
    if (!newdgm) return -1;
    // Leaves an existing entry untouched. A new entry holds a null pointer until the copy is put
    // in below.
    auto [it, inserted] = SmcDgm_ListMap.try_emplace(newdgm->sdgm_id);
    if (!inserted) return -1;
    it->second = std::make_unique<TKXOrvanSmcDgm>(newdgm);
    return 1;
}

TKXOrvanSmcDgm* TXSmcDgmListMng::get_SmcDgm(const QString& sdgmid) const {
    const auto it = SmcDgm_ListMap.find(sdgmid);
    return it == SmcDgm_ListMap.end() ? nullptr : it->second.get();
}

qint32 TXSmcDgmListMng::del_SmcDgm(const QString& sdgmid) { return SmcDgm_ListMap.erase(sdgmid) ? 1 : -1; }

QList<TKXOrvanSmcDgm*> TXSmcDgmListMng::get_dgmlist() const {
    QList<TKXOrvanSmcDgm*> list;
    list.reserve(qsizetype(SmcDgm_ListMap.size()));
    for (const auto& entry : SmcDgm_ListMap) list.append(entry.second.get());
    return list;
}

qint32 TXSmcDgmBocListMng::add_SmcDgm(qint32 stidx, const TKXOrvanSmcDgm* newdgm) {
    if (!newdgm) return 0;
    // Creates the list when the move has none yet, which is why null is turned away first:
    // otherwise get_size would count a move without diagrams. Ids are not compared, so one id can
    // occur twice.
    DiagramList& list = SmcDgm_Map[stidx];
    list.push_back(std::make_unique<TKXOrvanSmcDgm>(newdgm));
    return qint32(list.size());
}

const TXSmcDgmBocListMng::DiagramList* TXSmcDgmBocListMng::get_dgmlist(qint32 stidx) const {
    const auto it = SmcDgm_Map.find(stidx);
    return it == SmcDgm_Map.end() ? nullptr : &it->second;
}

namespace {

// Returns the first match in posting order, or end().
auto findById(const TXSmcDgmBocListMng::DiagramList& list, const QString& sdgmid) {
    return std::find_if(list.begin(), list.end(), [&](const auto& dgm) { return dgm->sdgm_id == sdgmid; });
}

}  // namespace

TKXOrvanSmcDgm* TXSmcDgmBocListMng::get_SmcDgm(qint32 stidx, const QString& sdgmid) const {
    // Looks up without creating a list, so asking for an unknown move leaves get_size as it was.
    const DiagramList* list = get_dgmlist(stidx);
    if (!list) return nullptr;
    const auto it = findById(*list, sdgmid);
    return it == list->end() ? nullptr : it->get();
}

qint32 TXSmcDgmBocListMng::del_SmcDgm(qint32 stidx, const QString& sdgmid) {
    const auto found = SmcDgm_Map.find(stidx);
    if (found == SmcDgm_Map.end()) return -1;
    DiagramList& list = found->second;
    const auto it = findById(list, sdgmid);
    if (it == list.end()) return -1;
    list.erase(it);
    return 1;
}
