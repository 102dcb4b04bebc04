#pragma once

// Any room of the two chess games as their handlers pass on a room's chat
// lines, prepared phrases, users' diagrams and a player's lost connection.
// Each room kind takes what reaches it; the rest does nothing. The routing
// below is the same for both games.

#include <QString>

class TKXOrvanSmcDgm;

class TKXChsRoomTarget {
public:
    // Room types shared by the chess games.
    static constexpr qint32 kTeacherSchool = 1;
    static constexpr qint32 kPlay = 2;
    static constexpr qint32 kPlayWatch = 3;
    static constexpr qint32 kStudentSchool = 4;
    static constexpr qint32 kBocCommentator = 5;
    static constexpr qint32 kBocWatch = 6;
    static constexpr qint32 kContest = 20;

    virtual ~TKXChsRoomTarget() = default;
    virtual qint32 get_RoomNum() const = 0;
    virtual qint32 get_RoomType() const = 0;
    virtual qint32 get_ChessType() const = 0;

    // Chat lines: an HTML line (play and broadcast rooms), a line by user
    // (school and contest rooms).
    virtual void add_ChatMsg(const QString& html) { (void)html; }
    virtual void add_ChatMsgByUsid(const QString& usid, const QString& msg) { (void)usid, (void)msg; }
    virtual void add_ChatMsgByUsid(const QString& usid, qint32 msgid) { (void)usid, (void)msgid; }
    virtual void dts_RecChatMsg(const QString& usid, const QString& msg) { (void)usid, (void)msg; }
    virtual void dts_RecChatMsg(const QString& usid, qint32 msgid) { (void)usid, (void)msgid; }
    // Diagrams: a user's diagram (play, school and contest rooms) and the
    // same in the broadcast rooms.
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) { (void)dgminfo; }
    virtual void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) { (void)dgminfo; }
    // A player lost the connection: in a contest room, in a play room.
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick) { (void)usid, (void)usnick; }
    virtual void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) { (void)usid, (void)usnick; }
};

// A chat line (or a prepared phrase) to the room; html is the line as the
// play and broadcast rooms show it.
void route_ChsChat(TKXChsRoomTarget& room, const QString& usid, const QString& msg, const QString& html);
void route_ChsChat(TKXChsRoomTarget& room, const QString& usid, qint32 msgid, const QString& html);
// A user's diagram to the room.
void route_ChsDiagram(TKXChsRoomTarget& room, const TKXOrvanSmcDgm& dgm);
// A player's lost connection to the room.
void route_ChsDisconnect(TKXChsRoomTarget& room, const QString& usid, const QString& usnick);
