#pragma once

// The main window as the room frames reach it, and the room classes by game
// and room type.

#include "CZKMFormGoGame.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormPDGame.h"

#include "client/protocol/CKXGoTrsBean.h"
#include "client/room/TKXGoFrameHost.h"
#include "client/room/TKXGoFrameInterface.h"

#include <memory>

class TZKMForm;

class TZKMFormRoomHost final : public TKXGoFrameHost, public TKXGoRoomOpener, public TKXGoTrsHost {
public:
    explicit TZKMFormRoomHost(TZKMForm& form) : form_(form) {}

    const platform::LanguageTexts& langTexts() const override;
    const TKXWebMsgUtil& webMsgs() const override;
    const TKXGoUserInfo* selfUser() const override;
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    QIcon listIcon(qint32 index) const override;
    void Show_KXFMsgDlg(const QString& text) override;
    TKXGmFullScrWnd* get_GmFullScrDlg(qint32 rmid) const override;
    QString get_ErrorResultString(qint32 code) const override;
    void dotrs_ReqUserInfo(const QString& usid, bool isusid) override;
    QObject* messageTarget() override;
    void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& usscrlv,
                                     QString& usimgstr) const override;

    TKXRmBetOverview* crt_RmBetOvew(QWidget& panel) override;
    void dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark) override;
    void showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& record) override;
    void closeDlg_RmBetIf(qint32 rmid) override;
    void dNet_StsUs_Bet(qint32 toolid) override;
    QString get_PropsName(qint32 toolid) const override;
    QString get_PropsCountStr(const QString& name, qint64 count, bool ismoney) const override;
    QString bet_area_maxct() const override;

    // ---- TKXGoRoomOpener
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) override;

    // ---- TKXGoTrsHost
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override;
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override;
    TKXGoPlayRoomTarget* crt_GoPlayRoomTab(qint32 roomid) override;
    void show_LastRoomTab() override;
    void update_FormCaption() override;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg) const override;
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid) const override;

private:
    TZKMForm& form_;
};

// A new frame of the room class of a game and room type, or, while the game
// has no class of that kind yet, a plain room that says so.
std::unique_ptr<TKXGoFrameInterface> crt_RoomFrameOfType(TZKMForm& form, qint32 chessType, qint32 roomType);
