// Chat of the main window: sending lines and phrases with the ban checks,
// and routing received lines to the pane that shows them.

#include "CZKMForm.h"
#include "CZKMFormGroups.h"

#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOLangDic.h"
#include "client/room/TKXMoneyRoomFrame.h"
#include "client/room/TKXPlainRoomFrame.h"

#include "platform/LanguageTexts.h"

namespace {

constexpr qint32 kTrsPhrase = 1401;
constexpr qint32 kTrsText = 1402;
constexpr qint32 kHallChatRoom = -1;
constexpr qint32 kGroupChatRoom = -2;

}  // namespace

TKXChatLines TZKMForm::chatLines() const {
    auto* hall = qobject_cast<TFrameHall*>(frame_hall.data());
    const TKXGoUserInfo* self = USER_INFO.get();
    return TKXChatLines({RootPath_EXE, PT_GM_TYPE,
                         [self, hall](const QString& userid) -> const TKXGoUserInfo* {
                             if (self && self->user_id == userid) return self;
                             return hall ? hall->get_UserInfo_InAll(userid) : nullptr;
                         },
                         [this](qint32 msgid) { return preMsg_TrsCmdToStr(msgid); }});
}

// False (after the ban notice) while the user may not chat anywhere, or
// silently in a room whose owner forbade it.
static bool mayChat(TZKMForm& form, qint32 rmid) {
    if (!form.IS_CanChatAll) {
        form.Show_KXFMsgDlg(platform::fillPlaceholders(form.langTexts().text(QStringLiteral("MSG_FBTMSG_SHOW")),
                                                       {form.get_TimeShowStr(form.fbtmsg_dwct)}));
        return false;
    }
    return !form.is_InForbitChatRm(rmid);
}

void TZKMForm::dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg) {
    if (!mayChat(*this, rmid)) return;
    trsRoot_->do_SendTrs(kTrsText, {QString::number(rmid), USER_INFO ? USER_INFO->user_id : PT_GM_USID, sdmsg});
}

void TZKMForm::dotrs_SendPreChatMsg(qint32 msgid) {
    if (!TKXChatLines::isPhraseNumber(msgid) || !mayChat(*this, RMNUM_CHATMSG)) return;
    trsRoot_->do_SendTrs(kTrsPhrase, {QString::number(RMNUM_CHATMSG), USER_INFO ? USER_INFO->user_id : PT_GM_USID,
                                      QString::number(msgid)});
}

namespace {

// The rooms that show their chat lines here: a plain room (a kind of room not built yet) and the lottery and
// reward rooms; the games' own rooms get theirs through their game's handler.
TKXGoFrameInterface* chatHere(TZKMForm& form, qint32 roomid) {
    int tbindex = -1;
    TKXGoFrameInterface* room = form.get_RoomFrame(roomid, tbindex);
    return qobject_cast<TKXPlainRoomFrame*>(room) || qobject_cast<TKXMoneyRoomFrame*>(room) ? room : nullptr;
}

}  // namespace

// Group chat goes to the group page, room chat to the game that owns the
// room and to the rooms above.
void TZKMForm::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    auto* hall = qobject_cast<TFrameHall*>(frame_hall.data());
    if (!hall || hall->user_IsInPS(userid)) return;
    if (roomid == kHallChatRoom) {
        hall->add_HallInfo(chatLines().get_ShowChatMsg_Hall(userid, msg), false);
        return;
    }
    if (roomid == kGroupChatRoom) {
        if (groups_) groups_->zkgrp_RecChat(userid, msg);
        return;
    }
    if (TZKMGame* game = games_.gameOfRoom(roomid)) game->showChatLine(roomid, userid, msg);
    // The lottery and reward rooms show the level of the program's game.
    if (TKXGoFrameInterface* room = chatHere(*this, roomid))
        room->add_ChatMsg(qobject_cast<TKXMoneyRoomFrame*>(room) ? chatLines().get_ShowChatMsg_Hall(userid, msg)
                                                                 : chatLines().get_ShowChatMsg_New(userid, msg, 0));
}

void TZKMForm::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) {
    auto* hall = qobject_cast<TFrameHall*>(frame_hall.data());
    if (!hall || hall->user_IsInPS(userid)) return;
    if (roomid == kHallChatRoom) {
        const QString line = chatLines().get_ShowChatMsg_Hall(userid, msgid);
        if (!line.isEmpty()) hall->add_HallInfo(line, false);
        return;
    }
    if (roomid == kGroupChatRoom) {
        if (groups_) groups_->zkgrp_RecChat(userid, msgid);
        return;
    }
    if (TZKMGame* game = games_.gameOfRoom(roomid)) game->showChatPhrase(roomid, userid, msgid);
    TKXGoFrameInterface* room = chatHere(*this, roomid);
    const QString line = !room                                    ? QString()
                         : qobject_cast<TKXMoneyRoomFrame*>(room) ? chatLines().get_ShowChatMsg_Hall(userid, msgid)
                                                                  : chatLines().get_ShowChatMsg_New(userid, msgid, 0);
    if (!line.isEmpty()) room->add_ChatMsg(line);
}
