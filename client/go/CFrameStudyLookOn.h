#pragma once

// The Go school room as an attendee sees it (room type 4): the lesson board
// following the teacher's relayed actions, the teacher's line and the
// countdown while the teacher is disconnected, the voice of the lesson, a
// raised hand and the microphone when the teacher grants it.

#include "CKXGoStudyRMLookOnMng.h"
#include "TKXSchoolRoomFrame.h"

#include "client/protocol/SchoolTargets.h"

class QTimer;

class TFrameStudyLookOn final : public TKXSchoolRoomFrame {
    Q_OBJECT
public:
    TFrameStudyLookOn(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                      QWidget* parent = nullptr);
    ~TFrameStudyLookOn() override;

    qint32 get_RoomType() const override { return kRmSchoolLookOn; }
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void exit_Room() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString&) override {}
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override;
    void dNet_SclRc_OwDsOff() override;
    TKXGoLessonBoardMng& lessonBoard() const override { return *Mng_LookOn; }
    QString teacherId() const override { return UsId_Owner; }

    // The room as it is created (modes 10 to 13) or from a snapshot.
    void ini_FromState(const TKXSclRoomState& state);
    void set_UserRoomOwner(const QString& usid);
    void set_UserPortRoomOwner(qint32 port) { USUDPPORT_RMOWNER = port; }
    void set_IsSound(bool issound);

    // The teacher's relayed actions.
    void net_AddStone(qint32 x, qint32 y, qint32 col) { Mng_LookOn->add_Stone(x, y, col, true); }
    void net_AddMark(qint32 x, qint32 y, QChar chr) { Mng_LookOn->add_CNMark(x, y, chr); }
    void net_ClrMarks() { Mng_LookOn->clear_Marks(false); }
    void net_GoPres() { Mng_LookOn->go_Pres(false); }
    void net_GoPres5() { Mng_LookOn->go_Pres5(); }
    void net_GoStart() { Mng_LookOn->go_Start(false); }
    void net_GoNext() { Mng_LookOn->go_Next(false); }
    void net_GoNext5() { Mng_LookOn->go_Next5(); }
    void net_GoJump(qint32 stnum) { Mng_LookOn->go_ToNum(stnum); }
    void net_ResetBDSize(qint32 bdsz);
    void net_LoadSGFString(const QString& sgfstring);
    void net_SetStudyPlay() { Mng_LookOn->set_ToStudyPlay(false); }
    void net_SetStudyOnly() { Mng_LookOn->set_ToStudyOnly(false); }
    void net_ClrSGF();

    // The own hand, raised or lowered (only while hands are allowed).
    void dNet_Snd_ACHnd(bool raised);
    // Gives the microphone back to the teacher.
    void SBtn_SdSet_RenpClick();

    TKXGoStudyRMLookOnMng& manager() { return *Mng_LookOn; }
    bool Is_SclWorking = false;
    QString UsId_Owner;
    QString UsNick_Owner;
    QString USIP_RMOWNER;
    qint32 USUDPPORT_RMOWNER = -1;
    qint32 ownerWaitSeconds() const { return ownerWait_; }

    QPushButton* SBtn_SdSet_PHand;
    QPushButton* SBtn_SdSet_Renp;
    QLabel* STmS_OwDisNet;

protected:
    void ACMWaveIn1Data(const QByteArray& pcm) override;
    qint32 rowStateIcon(const QString& usid) const override;
    void on_StudyDlgShown() override;
    void set_UserOptMenu() override;

private:
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* user);
    void clear_SGFInfo();
    void show_OwnerGone();
    void owner_CameBack();
    void stop_Countdown();
    void Timer_OwDsNetTimer();
    void release_Mic();
    void addStones(const GoStoneList& list);
    void addMarks(const SclMarkList& list);

    TKXGoStudyRMLookOnMng* Mng_LookOn = nullptr;  // owned through mng_
    std::unique_ptr<TKXGoStudyRMLookOnMng> mng_;
    QTimer* Timer_OwDsNet;
    qint32 ownerWait_ = 0;
    bool ownHand_ = false;
};
