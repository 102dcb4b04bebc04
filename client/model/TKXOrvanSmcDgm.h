#pragma once

#include "ModelValues.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// A board diagram posted into a room, a broadcast or a group chat.
class TKXOrvanSmcDgm {
public:
    qint32 sdgm_stdidx = 0;
    QString sdgm_id;
    QString sdgm_usid;
    QString sdgm_usnick;
    QString sdgm_uslvstr;
    QString sdgm_qpinfo;
    QString sdgm_admkinfo;
    QString sdgm_note;
    qint32 sdgm_chstype = 0;

    TKXOrvanSmcDgm() = default;
    // Copies every field of sdginfo when given.
    explicit TKXOrvanSmcDgm(const TKXOrvanSmcDgm* sdginfo) {
        if (sdginfo) *this = *sdginfo;
    }
    TKXOrvanSmcDgm(const TKXOrvanSmcDgm&) = default;
    TKXOrvanSmcDgm& operator=(const TKXOrvanSmcDgm&) = default;
};

// The posted diagrams of a room, keyed by diagram id; owns copies.
class TXSmcDgmListMng {
public:
    platform::model::TextKeyMap<std::unique_ptr<TKXOrvanSmcDgm>> SmcDgm_ListMap;

    // 1 when a copy was stored; -1 for a null diagram or an id present already.
    qint32 add_SmcDgm(const TKXOrvanSmcDgm* newdgm);
    TKXOrvanSmcDgm* get_SmcDgm(const QString& sdgmid) const;
    // 1 when removed, -1 when absent.
    qint32 del_SmcDgm(const QString& sdgmid);
    void del_AllDgm() { SmcDgm_ListMap.clear(); }
    // References to the stored diagrams, in no particular order.
    QList<TKXOrvanSmcDgm*> get_dgmlist() const;
    qint32 get_size() const { return qint32(SmcDgm_ListMap.size()); }
};

// The posted diagrams of a broadcast room, grouped by move number in
// posting order; owns copies.
class TXSmcDgmBocListMng {
public:
    using DiagramList = std::vector<std::unique_ptr<TKXOrvanSmcDgm>>;
    std::map<qint32, DiagramList> SmcDgm_Map;

    // Appends a copy to the list of move stidx; returns the list's new length
    // (0 for a null diagram).
    qint32 add_SmcDgm(qint32 stidx, const TKXOrvanSmcDgm* newdgm);
    // The stored list of that move, or null.
    const DiagramList* get_dgmlist(qint32 stidx) const;
    TKXOrvanSmcDgm* get_SmcDgm(qint32 stidx, const QString& sdgmid) const;
    // Removes the first diagram of that move with that id: 1, else -1. An
    // emptied list stays.
    qint32 del_SmcDgm(qint32 stidx, const QString& sdgmid);
    void del_AllDgm() { SmcDgm_Map.clear(); }
    // The number of moves that have a list.
    qint32 get_size() const { return qint32(SmcDgm_Map.size()); }
};
