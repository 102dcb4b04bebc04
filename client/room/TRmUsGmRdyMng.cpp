/*
 * Keeps a ready flag for each user id in one map, which the methods read and change in place.
 */
#include "TRmUsGmRdyMng.h"

bool TRmUsGmRdyMng::add_user(const QString& userid, bool isrdy) {
    // Inserts a missing user or reuses the present entry, so adding twice overwrites the flag and
    // makes no duplicate.
    TRmUsGmRdyInfo& entry = RmUser_ListMap[userid];
    entry.rmus_id = userid;
    entry.rmus_gmrdy = isrdy;
    return true;
}

bool TRmUsGmRdyMng::del_user(const QString& userid) { return RmUser_ListMap.remove(userid); }

// The pointer leads into the map, so it must not be used after that user is removed.
const TRmUsGmRdyInfo* TRmUsGmRdyMng::get_user(const QString& userid) const {
    const auto it = RmUser_ListMap.constFind(userid);
    return it == RmUser_ListMap.cend() ? nullptr : &it.value();
}

// Unlike add_user, an unknown id is refused and not inserted.
bool TRmUsGmRdyMng::upd_User(const QString& userid, bool isrdy) {
    const auto it = RmUser_ListMap.find(userid);
    if (it == RmUser_ListMap.end()) return false;
    it->rmus_gmrdy = isrdy;
    return true;
}

bool TRmUsGmRdyMng::upd_User(const TRmUsGmRdyInfo* info) { return info && upd_User(info->rmus_id, info->rmus_gmrdy); }

bool TRmUsGmRdyMng::upd_User(const TKXUserRdyBoolInfo* info) { return info && upd_User(info->us_id, info->us_bolval); }

void TRmUsGmRdyMng::set_AllUsrCnlRdy() {
    for (TRmUsGmRdyInfo& entry : RmUser_ListMap) entry.rmus_gmrdy = false;
}

// An unknown user counts as not ready.
bool TRmUsGmRdyMng::is_Ready(const QString& userid) const {
    const TRmUsGmRdyInfo* entry = get_user(userid);
    return entry && entry->rmus_gmrdy;
}
