#pragma once

// The Go school room as its owner, the teacher, sees it (room type 1): the
// lesson board with its tool panel, every board action sent to the
// attendees, the microphone (the teacher's by default, handed to an
// attendee who raised a hand), the permissions for free diagrams and
// hand-raising, and the users' UDP endpoints.

#include "CKXGoStudyRMMng.h"
#include "TKXSchoolRoomFrame.h"
#include "TKXSclLessonRecorder.h"

#include "client/protocol/SchoolTargets.h"

#include <QHash>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QTreeWidget;

// A user's UDP endpoint; a missing one reads as empty texts and port -1.
struct UserUDP_Info {
    QString user_id;
    QString user_ip;
    qint32 user_port = -1;
};

class TFrameSchoolRoom final : public TKXSchoolRoomFrame, private TKXGoStudyRMHost {
    Q_OBJECT
public:
    TFrameSchoolRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                     QWidget* parent = nullptr);
    ~TFrameSchoolRoom() override;

    qint32 get_RoomType() const override { return kRmTeacherSchool; }
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void exit_Room() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString& usid) override { dNet_Snd_MicUser(usid); }
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(qint32) override {}
    void dNet_SclRc_OwDsOff() override {}
    TKXGoLessonBoardMng& lessonBoard() const override { return *Mng_LookOn; }
    QString teacherId() const override { return selfId(); }

    // A user came in, reachable on a UDP port.
    void add_userByIP(const TKXGoUserInfo* usinfo, qint32 port);
    UserUDP_Info get_UserUDP(const QString& usid) const { return UserIp_Dic.value(usid); }
    // Voice of the room, set once.
    void set_IsSound(bool issound);
    // The state of the own running room on coming back.
    void ini_AllRmInfo(const TKXSclRoomState& state);
    // Hands the microphone to a user (the own id takes it back).
    void dNet_Snd_MicUser(const QString& usid);
    // The permissions, from the settings menu.
    void set_PmFreeDgm(bool allowed);
    void set_PmFreeHnd(bool allowed);
    // A new board size: the board cleared and the size sent.
    void reset_BoardSize(int size);
    // The server's record for the board, and a record unit's text.
    void dotrs_LoadServerSGFString(const QString& sgfstring);
    void dotrs_LoadSgfUNData(const QString& untext);
    // The record-unit list closed: its menu item works again.
    void toFree_UnListDlg();
    // The board cleared for everyone, the record information emptied.
    void Btn_ClearSGFClick();
    void ListView_SgfUnDblClick();
    const std::vector<std::unique_ptr<TKXGoSGFInfo>>& unitRecords() const { return SgfUn_List; }
    qint32 sel_sgfnum = -1;

    // Lesson recording: started under a name (false when nothing started),
    // paused, stopped (automatic: at the time limit, saved without asking).
    bool do_StartRec(const QString& name);
    void do_PauseRec();
    void do_StopRec(bool automatic = false);
    void Timer_RecTimer();
    // The program closes: the teacher is asked first (false: stay), or not
    // asked when it is terminated. Neither closes the tab.
    bool exit_Room_Qry2();
    void exit_Room_Frc2();
    const TKXSclLessonRecorder& recorder() const { return recorder_; }
    QString str_sv_fname;
    QString rec_sgfstr;

    TKXGoStudyRMMng& manager() { return *Mng_LookOn; }
    bool Is_OtherUser = false;

    QWidget* Panel_Bottom;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_BKWTTrs;
    QPushButton* Btn_AddBlack;
    QPushButton* Btn_AddWhite;
    QPushButton* Btn_AddCht;
    QPushButton* Btn_AddNum;
    QPushButton* Btn_ClearMark;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_LoadSGF;
    QPushButton* Btn_ClearSGF;
    QPushButton* Btn_ResetBoard;
    QPushButton* Btn_StartRec;
    QPushButton* Btn_PauseRec;
    QPushButton* Btn_StopRec;
    QLabel* ShpLabel_RecTime;
    QTimer* Timer_Rec;
    QPushButton* SBtn_SdSet_RcPw;
    QRadioButton* Rbt_BKFirst;
    QRadioButton* Rbt_WTFirst;
    QPushButton* Btn_ShowTools;
    QLabel* Label_SGFInfo;
    QTreeWidget* ListView_SgfUn;
    QMenu* PopMn_GetSGF;
    QAction* Mnu_LocalSGF;
    QAction* Mnu_ServerSGF;
    QAction* Mnu_LocalSGFUN;
    QAction* Mnu_ServerSGFUN;
    QAction* Menu_Set_PDgm;
    QAction* Menu_Set_FDgm;
    QAction* Menu_Set_PHnd;
    QAction* Menu_Set_FHnd;

protected:
    void ACMWaveIn1Data(const QByteArray& pcm) override;
    void on_ChatSent(const QString& text) override;
    bool framed_SGFInfo() const override { return true; }
    void on_DiagramShown(const TKXOrvanSmcDgm& dgm) override;

private:
    // The teacher's board manager's host.
    void sendTrs(qint32 trsId, const QStringList& fields) override;
    void boardNotice(int x, int y, int code, bool label) override;

    void ini_BottomCtrls();
    void update_ToolButtons();
    void set_MarkTool(int mode);
    void ini_RecordTab();
    void Mnu_LocalSGFClick();
    void Mnu_LocalSGFUNClick();
    void record_Loaded();
    void go_RecordEnd();
    void set_TurnByRadio(bool blackFirst);
    void select_FirstAfter(bool addedBlack);
    void Btn_goJumpClick();
    void refresh_PmMenu();
    // Appends an action unit stamped with the recording's time.
    void rec_Action(const std::function<QByteArray(qint32)>& unit);
    void update_RecButtons();
    bool ask(const QString& question, int seconds, const char* yes = "CAP_STPUS_YES", const char* no = "CAP_STPUS_NO");
    // The leaving question: a running recording would be dropped.
    bool ask_Leave();
    // The voice devices closed, a recording dropped, full screen left.
    void leave_Lesson();
    // A finished lesson written; while a write fails the user may choose
    // another name or folder, so the lesson is not lost.
    void save_Lesson(const QByteArray& unit);
    // A notice about a lesson's file that offers to open its folder.
    void notice_Folder(const QString& notice, const QString& path);

    TKXGoStudyRMMng* Mng_LookOn = nullptr;  // owned through the unique pointer below
    std::unique_ptr<TKXGoStudyRMMng> mng_;
    QHash<QString, UserUDP_Info> UserIp_Dic;
    TKXSclLessonRecorder recorder_;
    std::vector<std::unique_ptr<TKXGoSGFInfo>> SgfUn_List;
};
