#pragma once

// The international chess school room as a student sees it (room type 4):
// the lesson board repeating every step the teacher takes, over the
// student's side every game's school room shares (teacher pane, users with
// the microphone and hands, chat, voice, the teacher's presence).

#include "TKXICSclRoomHost.h"

#include "client/ichess/TKXICLessonBoardMng.h"
#include "client/protocol/IChsTargets.h"
#include "client/room/TKXSclRoomFrame.h"
#include "client/room/TKXSclStudentRoom.h"

#include <functional>
#include <memory>

namespace ichess {

// The international chess parts of a school room over every game's: the
// lesson board's panel, the record tab and title, the study window and
// saving.
class TKXICSclRoomFrame : public TKXSclRoomFrame {
    Q_OBJECT
public:
    // The room's lesson board, made on the board's panel.
    using BoardMaker = std::function<std::unique_ptr<TKXICLessonBoardMng>(QWidget* panel, TKXICSclRoomHost& icHost)>;

    TKXICSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                      const BoardMaker& makeBoard, QWidget* parent = nullptr);
    ~TKXICSclRoomFrame() override;

    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override { Mng_Scl->set_StoneSoundAffect(issd); }
    // The room; in the record modes the record's players, kind and result.
    QString get_FrameTitleInfo() const override;

    TKXICLessonBoardMng& board() const { return *Mng_Scl; }
    // The record's information lines on the record tab (nothing for none).
    void show_QPInfoLines(const QStringList& lines);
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

class TFrameICHSSclLkOnRm final : public TKXSclStudentRoom<TKXICSclRoomFrame>, public TKXIChsSclLkOnTarget {
    Q_OBJECT
public:
    TFrameICHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                        QWidget* parent = nullptr);
    ~TFrameICHSSclLkOnRm() override;

    qint32 get_RoomType() const override { return TKXSclStudentRoom::get_RoomType(); }

    // The room's whole state for a student entering it.
    void NtRec_IniRmInfo(const TKXIChsSclRoomState& state) override;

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
    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) override {
        board().NtRec_GOSTEP(srcx, srcy, dstx, dsty, bgchg);
    }
    void NtRec_CLMK() override { board().clear_AddMark(); }
    void NtRec_STDBG() override { board().set_ToStudy(true); }
    void NtRec_STDED() override { board().set_ToStudy(false); }
};

}  // namespace ichess
