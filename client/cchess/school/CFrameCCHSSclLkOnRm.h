#pragma once

// The Chinese chess school room as a student sees it (room type 4): the
// lesson board repeating every step the teacher takes, over the student's
// side every game's school room shares (teacher pane, users with the
// microphone and hands, chat, voice, the teacher's presence).

#include "TKXCCSclRoomHost.h"

#include "client/cchess/CKXCCSclLkOnMng.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXGoFrameHost.h"
#include "client/room/TKXSclRoomFrame.h"
#include "client/room/TKXSclStudentRoom.h"

#include <functional>
#include <memory>

namespace cchess {

// The Chinese chess parts of a school room over every game's: the lesson
// board's panel, the record tab and title, the study window and saving.
class TKXCCSclRoomFrame : public TKXSclRoomFrame, public TKXCChsFrameTarget {
    Q_OBJECT
public:
    // The room's lesson board, made on the board's panel.
    using BoardMaker = std::function<std::unique_ptr<TKXCCLessonBoardMng>(QWidget* panel, TKXCCSclRoomHost& ccHost,
                                                                          TKXGoFrameHost& host)>;

    TKXCCSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                      const BoardMaker& makeBoard, QWidget* parent = nullptr);
    ~TKXCCSclRoomFrame() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXSclRoomFrame::get_RoomNum(); }
    qint32 get_ChessType() const override { return TKXSclRoomFrame::get_ChessType(); }
    void add_ChatMsg(const QString& html) override { TKXSclRoomFrame::add_ChatMsg(html); }
    void add_ChatMsgByUsid(const QString& usid, const QString& msg) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(usid, msg);
    }
    void add_ChatMsgByUsid(const QString& usid, qint32 msgid) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(usid, msgid);
    }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXSclRoomFrame::rec_UsScmDgm(dgminfo); }
    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override { Mng_Scl->set_IsPlaySound(issd); }
    // The room; in the record modes the record's players, kind and result.
    QString get_FrameTitleInfo() const override;

    TKXCCLessonBoardMng& board() const { return *Mng_Scl; }
    // The record's information lines on the record tab (nothing for none).
    void show_QPInfoLines(const QStringList& lines);
    bool in_RecordMode() const;

protected:
    TKXCCSclRoomHost& ccHost() const { return ccHost_; }
    void toggle_BoardCod() override { Mng_Scl->to_PaintBoardCod(); }
    void open_StudyDlg() override;
    void save_Record() override { ccHost_.save_CCRecord(Mng_Scl->Manul_Chs()); }
    // Saving is offered in the record modes only.
    void set_UserOptMenu() override;

private:
    TKXCCSclRoomHost& ccHost_;
    std::unique_ptr<TKXCCLessonBoardMng> Mng_Scl;
};

// A lesson board of a school room, with the main window's message box.
template <class Board>
std::unique_ptr<TKXCCLessonBoardMng> makeBoard(QWidget* panel, TKXCCSclRoomHost& ccHost, TKXGoFrameHost& host) {
    return std::make_unique<Board>(panel, ccHost.ccResMix(), host.langTexts(), ccHost.ccSoundOutput(),
                                   ccHost.ccLevelName(), [&host](const QString& msg) { host.Show_KXFMsgDlg(msg); });
}

class TFrameCCHSSclLkOnRm final : public TKXSclStudentRoom<TKXCCSclRoomFrame>, public TKXCChsSclLkOnTarget {
    Q_OBJECT
public:
    TFrameCCHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                        QWidget* parent = nullptr);
    ~TFrameCCHSSclLkOnRm() override;

    qint32 get_RoomType() const override { return TKXSclStudentRoom::get_RoomType(); }
    TKXCChsSclLkOnTarget* asSclLkOnRoom() override { return this; }

    // The room's whole state for a student entering it.
    void NtRec_IniRmInfo(const TKXCChsSclRoomState& state) override;

    // ---- the teacher's board actions
    void NtRec_CLBD() override { clear_LessonBoard(); }
    void NtRec_CBADMD() override { board().set_MngModeToAddStart(); }
    void NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) override {
        board().NtRec_CBADST(posx, posy, stcol, sttype);
    }
    void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) override { board().NtRec_AdMark(posx, posy, admk); }
    void NtRec_CBPYMD() override { board().set_MngModeToCBPlay(); }
    void NtRec_NBPYMD() override { new_LessonBoard(); }
    void NtRec_LDQP(const QString& qpstr) override { load_LessonRecord(qpstr); }
    // The step index is the teacher's; the board steps from its own position.
    void NtRec_GONEXT(qint32) override { board().doqp_goNext(); }
    void NtRec_GONEXT5(qint32) override { board().doqp_goNext5(); }
    void NtRec_GOEND(qint32) override { board().doqp_goEnd(); }
    void NtRec_GOPRES(qint32) override { board().doqp_goPres(); }
    void NtRec_GOPRES5(qint32) override { board().doqp_goPres5(); }
    void NtRec_GOSTART(qint32) override { board().doqp_goStart(); }
    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override {
        board().NtRec_GOSTEP(srcx, srcy, dstx, dsty);
    }
    void NtRec_CLMK() override { board().clear_AddMark(); }
    void NtRec_STDBG() override { board().set_ToStudy(true); }
    void NtRec_STDED() override { board().set_ToStudy(false); }
};

}  // namespace cchess
