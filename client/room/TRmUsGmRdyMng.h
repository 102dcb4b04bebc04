#pragma once

// The ready states of a room's users: who has pressed "ready".

#include <QHash>
#include <QString>

struct TRmUsGmRdyInfo {
    QString rmus_id;
    bool rmus_gmrdy = false;
};

// One user's ready flag as the general handler reports it.
struct TKXUserRdyBoolInfo {
    QString us_id;
    bool us_bolval = false;
};

class TRmUsGmRdyMng {
public:
    // Sets the flag of a listed user, else lists the user; always true.
    bool add_user(const QString& userid, bool isrdy);
    // Whether the user was listed.
    bool del_user(const QString& userid);
    // The user's entry, or null; valid until the list changes.
    const TRmUsGmRdyInfo* get_user(const QString& userid) const;
    // Whether the user is listed and got the flag.
    bool upd_User(const QString& userid, bool isrdy);
    bool upd_User(const TRmUsGmRdyInfo* info);
    bool upd_User(const TKXUserRdyBoolInfo* info);
    // Every listed user not ready.
    void set_AllUsrCnlRdy();
    void clr_AllUser() { RmUser_ListMap.clear(); }

    bool is_Ready(const QString& userid) const;
    qsizetype count() const { return RmUser_ListMap.size(); }

private:
    QHash<QString, TRmUsGmRdyInfo> RmUser_ListMap;
};
