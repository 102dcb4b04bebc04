#pragma once

// The Go school room as its owner, the teacher, sees it (room type 1): the
// lesson board with its tool panel, every board action sent to the
// attendees, the microphone (the teacher's by default, handed to an
// attendee who raised a hand), the permissions for free diagrams and
// hand-raising, and the users' UDP endpoints.

#include "CKXGoStudyRMMng.h"
#include "TKXSchoolRoomFrame.h"

#include "client/room/TKXSclTeacherRoom.h"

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

class TFrameSchoolRoom final : public TKXSclTeacherRoom<TKXSchoolRoomFrame>, private TKXGoStudyRMHost {
    Q_OBJECT
public:
    TFrameSchoolRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                     QWidget* parent = nullptr);
    ~TFrameSchoolRoom() override;

    qint32 get_RoomType() const override { return kRmTeacherSchool; }
    QString teacherId() const override { return selfId(); }
    void del_user(const QString& userid) override;
    TKXGoLessonBoardMng& lessonBoard() const override { return *Mng_LookOn; }

    // A user came in, reachable on a UDP port.
    void add_userByIP(const TKXGoUserInfo* usinfo, qint32 port);
    UserUDP_Info get_UserUDP(const QString& usid) const { return UserIp_Dic.value(usid); }
    // The state of the own running room on coming back.
    void ini_AllRmInfo(const TKXSclRoomState& state);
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

    QString rec_sgfstr;

    TKXGoStudyRMMng& manager() { return *Mng_LookOn; }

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

protected:
    QByteArray lessonSnapshot() const override;
    QByteArray pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const override;
    QString lessonExtension() const override;
    bool can_RecLesson() const override;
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

    TKXGoStudyRMMng* Mng_LookOn = nullptr;  // owned through the unique pointer below
    std::unique_ptr<TKXGoStudyRMMng> mng_;
    QHash<QString, UserUDP_Info> UserIp_Dic;
    std::vector<std::unique_ptr<TKXGoSGFInfo>> SgfUn_List;
};
