#pragma once

// What the Go teacher's school room and the attendee's room share over
// every game's school room: the Go lesson board's edge and record tab, the
// territory estimate and move numbers, the Go study dialog, saving the
// record and the room's title. Each room derives from it and adds its own
// board manager and what differs.

#include "client/protocol/GoPlayTargets.h"
#include "client/room/TKXSclRoomFrame.h"

class QPushButton;
class TDialogOrbitJudgeShow;
class TKXGoLessonBoardMng;
class TKXSchoolRoomHost;

class TKXSchoolRoomFrame : public TKXSclRoomFrame, public TKXGoSchoolRoomTarget {
    Q_OBJECT
public:
    TKXSchoolRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                       QWidget* parent = nullptr);
    ~TKXSchoolRoomFrame() override;

    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;
    void add_ChatMsgByUsid(const QString& userid, const QString& msg) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(userid, msg);
    }
    void add_ChatMsgByUsid(const QString& userid, qint32 msgid) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(userid, msgid);
    }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) override { TKXSclRoomFrame::rec_UsScmDgm(sminfo); }

    // The room's board manager.
    virtual TKXGoLessonBoardMng& lessonBoard() const = 0;
    // The record's information on the record tab, and the window caption.
    void show_SGFInfo();
    TDialogOrbitJudgeShow* orbitDialog() const { return dlg_orbit; }

    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RShowNum;

protected:
    TKXSchoolRoomHost& sclHost() const { return goSclHost_; }
    void toggle_BoardCod() override;
    void open_StudyDlg() override;
    void save_Record() override;
    // The record tab's lines of the board's record: framed with rules of "="
    // (the teacher's tab) or not.
    virtual bool framed_SGFInfo() const { return false; }

private:
    TKXSchoolRoomHost& goSclHost_;
    TDialogOrbitJudgeShow* dlg_orbit = nullptr;
};
