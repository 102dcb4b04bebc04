#pragma once

// The main window's side of draughts: the host through which the draughts
// handler finds, opens and activates draughts rooms and reaches the hall and
// the boxes, the services the draughts game rooms need, and the record
// names of the draughts records.

#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/protocol/CKXPDRoomTargets.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormPDGame final : public TKXPDRoomHost, public draughts::TKXPDRoomServices, public draughts::PDRecordNames {
public:
    explicit TZKMFormPDGame(TZKMForm& form) : form_(form) {}

    // The normal draughts room of a number on the tabs, or null.
    draughts::TFmPDZKNmGmPlayRm* get_PDNmGmPlayRm(qint32 roomid) const;

    // ---- TKXPDRoomHost
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override;
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override;
    void activateRoomTab(TKXGoFrameTarget* room) override;
    TKXPDNmGmRoomTarget* openNormalRoomTab(qint32 roomid) override;
    // The contest rooms (CZKMFormPDContest.cpp).
    TKXPDCntGmRoomTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen, bool showNow) override;
    void showContestRoom(TKXPDCntGmRoomTarget* room) override;
    bool can_OpenNewRoom() override;
    bool can_CrtPlayRoom() override;
    bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const override;
    QString selfUserId() const override;
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    bool user_IsInPS(const QString& usid) const override;
    void add_HallInfo(const QString& html, bool isbr) override;
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override;
    void auto_AppGmStop() override;
    void auto_AppGmContinue() override;
    void do_SendUsCmd(const QString& userid, const QString& cmd) override;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chstype) const override;
    bool acceptsInvitations() const override;
    bool isBusyWithGame() const override;
    void setApplying(bool applying) override;
    bool isMainWindowVisible() const override;
    qint32 showInvitation(const TKXPDInvitation& invitation) override;
    qint32 chooseGameType(const QString& nick, qint32 pdscore) override;
    qint32 askQuestion(const QString& caption, const QString& text) override;

    // ---- TKXPDRoomServices
    draughts::TKXPDShowServices showServices() override;
    // The board settings of the options: shadow level and move animation.
    draughts::TKXPDPaintSettings paintSettings() const;
    void reset_PaintSettings();
    draughts::TKXPDPlayServices playServices() override;
    TKXPDTrsBean* pdSender() override;
    const TKXGoResourceMIX& resourceMix() override;
    TKXGoSoundOutput& soundOutput() override;
    bool secondCuesSilenced() const override;
    qint32 consultConditions(draughts::TKXPDGmRuleIf& rule, const QString& ownid, const QString& chgid,
                             bool fstshow) override;
    qint32 chooseGameType(const TKXGoUserInfo& challenger) override;
    void showStudyWindow(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) override;
    void showStudyWindow(const draughts::TKXPDQiPu& record, qint32 roomid, qint32 stidx, bool candgm,
                         qint32 qpnum) override;
    void removeOnlineUser(const QString& usid) override;

    // ---- PDRecordNames
    QString gameKindText(qint32 kind) const override;
    QString levelListText(qint32 level) const override;
    QString levelName(qint32 level) const override;

private:
    QString text(const char* key) const;

    TZKMForm& form_;
};

// A new normal draughts game room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_PDNormalRoom(TZKMForm& form);
