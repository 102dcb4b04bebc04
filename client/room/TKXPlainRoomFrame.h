#pragma once

// The room a user enters while the game's own room of that kind is not part
// of the program yet: the room's users, its chat lines, a notice that this
// kind of room is not available yet, and the button that leaves it.

#include "TKXNoSchoolRoomFrame.h"

class QLabel;
class QPushButton;
class QTreeView;
class WebPane;

class TKXPlainRoomFrame final : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXPlainRoomFrame(TKXGoFrameHost& host, qint32 chessType, qint32 roomType, QWidget* parent = nullptr);

    void reset_GoImg(const TKXGoResourceMIX&) override {}
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return roomType_; }
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void update_user(const TKXGoUserInfo& usinfo) override { doUs_LstVw_Update(usinfo); }
    qint32 get_ChessType() const override { return chessType_; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override { post_CloseRoom(true); }
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override;

    // Lists the users of a room list (ids the hall does not know are left out).
    void add_userList(const QStringList& uslist);
    void set_RMUserOwner(const TKXGoUserInfo* usinfo);

    QLabel* Lbl_Notice;
    WebPane* Web_Chat;
    QTreeView* ListView_Users;
    QPushButton* SBtn_ExitRoom;

private:
    void ini_AllCtrls();
    void SBtn_ExitRoomClick() { exit_Room(); }

    qint32 chessType_;
    qint32 roomType_;
};
