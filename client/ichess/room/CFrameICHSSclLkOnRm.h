#pragma once

// The international chess school room as a student sees it (room type 4):
// the lesson board repeating every step the teacher takes, over the
// student's side every game's school room shares (teacher pane, users with
// the microphone and hands, chat, voice, the teacher's presence).

#include "TKXICSclRoomHost.h"

#include "client/ichess/TKXICLessonBoardMng.h"
#include "client/protocol/IChsTargets.h"
#include "client/room/TKXChsSclRoomFrame.h"
#include "client/room/TKXSclStudentRoom.h"

#include <functional>
#include <memory>

namespace ichess {

// The international chess parts of a school room over every game's: the
// lesson board's panel, the record tab and title, the study window and
// saving.
class TKXICSclRoomFrame : public TKXChsSclRoomFrame<TKXChsRoomTarget> {
    Q_OBJECT
public:
    // The room's lesson board, made on the board's panel.
    using BoardMaker = std::function<std::unique_ptr<TKXICLessonBoardMng>(QWidget* panel, TKXICSclRoomHost& icHost)>;

    TKXICSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                      const BoardMaker& makeBoard, QWidget* parent = nullptr);
    ~TKXICSclRoomFrame() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override { Mng_Scl->set_StoneSoundAffect(issd); }
    // The room; in the record modes the record's players, kind and result.
    QString get_FrameTitleInfo() const override;

    TKXICLessonBoardMng& board() const { return *Mng_Scl; }
    bool in_RecordMode() const;

protected:
    TKXICSclRoomHost& icHost() const { return icHost_; }
    void toggle_BoardCod() override { Mng_Scl->to_PaintBoardCod(); }
    void open_StudyDlg() override;
    void save_Record() override { icHost_.save_ICRecord(Mng_Scl->Manul_Chs()); }
    // Saving is offered in the record modes only.
    void set_UserOptMenu() override;

private:
    TKXICSclRoomHost& icHost_;
    std::unique_ptr<TKXICLessonBoardMng> Mng_Scl;
};

// A lesson board of a school room.
template <class Board>
std::unique_ptr<TKXICLessonBoardMng> makeLessonBoard(QWidget* panel, TKXICSclRoomHost& icHost) {
    return std::make_unique<Board>(panel, icHost.icResMix(), icHost.icBoardServices());
}

using TKXICSclLkOnRoom = TKXChsSclLkOnRoom<TKXICSclRoomFrame, TKXIChsSclLkOnTarget, TKXIChsSclRoomState>;

class TFrameICHSSclLkOnRm final : public TKXICSclLkOnRoom {
    Q_OBJECT
public:
    TFrameICHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                        QWidget* parent = nullptr);
    ~TFrameICHSSclLkOnRm() override;

    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) override {
        board().NtRec_GOSTEP(srcx, srcy, dstx, dsty, bgchg);
    }
};

}  // namespace ichess
