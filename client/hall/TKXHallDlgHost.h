#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

class KXUsGrp_GrpInfo;
class TKXGoResourceMIX;
class TKXGoUserInfo;
class TKXLangUrlDic;
struct TKXGoServerInfo;

namespace platform {
class WindowMessageReceiver;
}

// What the hall's dialogs (create room, manager functions, user information,
// user search) reach of the main window, the hall frame and the message
// handlers. Each method is the operation of that name; the main window
// implements the whole set, tests a recording fake.
class TKXHallDlgHost {
public:
    virtual ~TKXHallDlgHost() = default;

    // ---- main window: data ----
    // The own user; null before the login.
    virtual TKXGoUserInfo* USER_INFO() const = 0;
    virtual qint32 PT_GM_TYPE() const = 0;
    // The name of a group of the main window's group list; empty when unknown.
    virtual QString get_GroupName(qint32 grpid) const = 0;
    // The group record of a group id; null when unknown.
    virtual const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 grpid) const = 0;
    // The server of that id in the server list; null when none.
    virtual const TKXGoServerInfo* get_OneServerInfo(const QString& servid) const = 0;
    virtual bool MngFnc_Set_IsRecMsg() const = 0;
    virtual void set_MngFnc_Set_IsRecMsg(bool value) = 0;
    virtual const TKXGoResourceMIX& RES_MIX() const = 0;
    virtual const TKXLangUrlDic& URL_DIC() const = 0;
    virtual const QList<QImage>& IMGLIST_ICONS() const = 0;
    // The main window as receiver of the dialogs' window messages (2032).
    virtual platform::WindowMessageReceiver& ZKMForm() = 0;

    // ---- main window: boxes and requests ----
    // The main window's information box (closes itself after 20 seconds).
    virtual void Show_KXFMsgDlg(const QString& showstr) = 0;
    // 1601: a user's information by id (isusid) or nickname; opemark 1 normal, 2 where he is.
    virtual void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    virtual void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 page) = 0;
    // List kind 3 friends, 2 blocked users.
    virtual void dotrs_ReqAddUserToSAct(qint32 ustype, const QString& usid) = 0;

    // ---- game handlers ----
    virtual void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) = 0;
    virtual void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) = 0;

    // ---- general handler ----
    virtual void dSnd_QPALL_UsQpList(const QString& usid, qint32 gmtp, qint32 page) = 0;
    virtual void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) = 0;
    virtual void dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt) = 0;
    virtual void dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick) = 0;

    // ---- hall frame ----
    virtual TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    virtual TKXGoUserInfo* get_UserInfo_InPS(const QString& usid) const = 0;
    virtual TKXGoUserInfo* get_UserInfo_InFD(const QString& usid) const = 0;
};
