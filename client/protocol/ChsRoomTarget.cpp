/*
 * Passes chat lines, diagrams and lost connections on to the method that a room of its type takes
 * them through. The choice rests on get_RoomType() alone, and a type without a case is skipped
 * silently.
 */
#include "ChsRoomTarget.h"

namespace {

using R = TKXChsRoomTarget;

// Line is a text or a phrase number, so overload resolution picks the matching method; play and
// broadcast rooms take html instead.
template <class Line>
void chatTo(R& room, const QString& usid, const Line& line, const QString& html) {
    switch (room.get_RoomType()) {
    case R::kTeacherSchool:
    case R::kStudentSchool: room.add_ChatMsgByUsid(usid, line); break;
    case R::kPlay:
    case R::kPlayWatch:
    case R::kBocCommentator:
    case R::kBocWatch: room.add_ChatMsg(html); break;
    case R::kContest: room.dts_RecChatMsg(usid, line); break;
    default: break;
    }
}

}  // namespace

void route_ChsChat(R& room, const QString& usid, const QString& msg, const QString& html) {
    chatTo(room, usid, msg, html);
}

void route_ChsChat(R& room, const QString& usid, qint32 msgid, const QString& html) { chatTo(room, usid, msgid, html); }

void route_ChsDiagram(R& room, const TKXOrvanSmcDgm& dgm) {
    switch (room.get_RoomType()) {
    case R::kPlay:
    case R::kPlayWatch:
    case R::kContest:
    case R::kTeacherSchool:
    case R::kStudentSchool: room.rec_UsScmDgm(dgm); break;
    case R::kBocCommentator:
    case R::kBocWatch: room.rec_ScmDgmByUser(dgm); break;
    default: break;
    }
}

// School and broadcast rooms fall to the default and are told nothing.
void route_ChsDisconnect(R& room, const QString& usid, const QString& usnick) {
    switch (room.get_RoomType()) {
    case R::kContest: room.dts_SOneDisConnect(usid, usnick); break;
    case R::kPlay:
    case R::kPlayWatch: room.dotrs_SOneDisConnect(usid, usnick); break;
    default: break;
    }
}
