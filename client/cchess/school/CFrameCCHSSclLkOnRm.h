#pragma once

// The Chinese chess school room as a student sees it (room type 4): the
// lesson board repeating every step the teacher takes, over the student's
// side every game's school room shares (teacher pane, users with the
// microphone and hands, chat, voice, the teacher's presence).

#include "TKXCCSclRoomHost.h"

#include "client/cchess/CKXCCSclLkOnMng.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXGoFrameHost.h"
#include "client/room/TKXChsSclRoomFrame.h"
#include "client/room/TKXSclStudentRoom.h"

#include <functional>
#include <memory>

namespace cchess {

// The Chinese chess parts of a school room over every game's: the lesson
// board's panel, the record tab and title, the study window and saving.
class TKXCCSclRoomFrame : public TKXChsSclRoomFrame<TKXCChsFrameTarget> {
    Q_OBJECT
public:
    // The room's lesson board, made on the board's panel.
    using BoardMaker = std::function<std::unique_ptr<TKXCCLessonBoardMng>(QWidget* panel, TKXCCSclRoomHost& ccHost,
                                                                          TKXGoFrameHost& host)>;

    TKXCCSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                      const BoardMaker& makeBoard, QWidget* parent = nullptr);
    ~TKXCCSclRoomFrame() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override { Mng_Scl->set_IsPlaySound(issd); }
    // The room; in the record modes the record's players, kind and result.
    QString get_FrameTitleInfo() const override;

    TKXCCLessonBoardMng& board() const { return *Mng_Scl; }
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

using TKXCCSclLkOnRoom = TKXChsSclLkOnRoom<TKXCCSclRoomFrame, TKXCChsSclLkOnTarget, TKXCChsSclRoomState>;

class TFrameCCHSSclLkOnRm final : public TKXCCSclLkOnRoom {
    Q_OBJECT
public:
    TFrameCCHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                        QWidget* parent = nullptr);
    ~TFrameCCHSSclLkOnRm() override;
    TKXCChsSclLkOnTarget* asSclLkOnRoom() override { return this; }

    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override {
        board().NtRec_GOSTEP(srcx, srcy, dstx, dsty);
    }
};

}  // namespace cchess
