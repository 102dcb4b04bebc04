#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

class TKXGoUserInfo;

// What the hall frame needs of the main window and its general handler.
// The main window implements it; tests use a recording fake.
class THallHost {
public:
    virtual ~THallHost() = default;

    // USER_INFO: the own user object of the main window (never null once the
    // frame exists).
    virtual TKXGoUserInfo* selfUser() const = 0;
    // PT_GM_TYPE.
    virtual qint32 gameType() const = 0;
    // An icon of IMGLIST_ICONS; a null icon for an index outside the list.
    virtual QIcon listIcon(qint32 index) const = 0;
    // The contest line of a contest game for the room list: the contest
    // area's game object when there is one, else the game id's own text.
    virtual QString contestGameLine(const QString& gameId) const = 0;
    // The main window's background picture (S_SkinBakGdiBmp).
    virtual QImage skinBackground() const = 0;
    // The service's logo for the top bar (pngimg_orgtxt); null when the
    // resources have none.
    virtual QImage logoPicture() const = 0;

    // Room tabs and messages.
    virtual bool hasRoomFrame(qint32 rmid) const = 0;      // get_RoomFrame answers a frame
    virtual void Show_KXFMsgDlg(const QString& text) = 0;  // information box
    virtual void dotrs_CloseCurRoom(qint32 rmid, bool tellServer) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    virtual void dotrs_RecInfoOver(bool loginDone) = 0;

    // The general handler's web broadcast rooms.
    virtual void doRec_NBcRmMsgUpd(qint32 rmid, const QString& msg) = 0;
    virtual void doRec_NetBocRmCls(qint32 rmid) = 0;

    // The group page's online marks.
    virtual void sgrp_GpUsInCome(const QString& userid) = 0;
    virtual void sgrp_GpUsOutLeave(const QString& userid) = 0;
};
