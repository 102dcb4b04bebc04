#pragma once

// The Chinese chess lesson playback room: a client-local room (number -200)
// that plays a recorded lesson back on the pupil's lesson board, with the
// loaded record's information lines beside it.

#include "TKXCCLessonActions.h"

#include "client/go/records/TKXLessonReplayFrame.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TKXGoSoundOutput;
struct TKXUiContext;

namespace cchess {

// What the room reaches of the main window beyond the frame host.
class TKXCCRecdLkOnHost : public TKXLessonReplayHost {
public:
    virtual TKXGoResourceMIX& resMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXCCQiPu::LevelName levelName() const = 0;
    virtual void opt_FullScreen() = 0;
    // The study window on a record text, or on a diagram, of room rmid.
    virtual void toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid) = 0;
    virtual void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
};

class TFmCCHSRecdLkOn final : public TKXLessonReplayFrame, private TKXCCLessonTarget {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNum = -200;
    static constexpr qint32 kChessType = 1;

    TFmCCHSRecdLkOn(TKXGoFrameHost& host, TKXCCRecdLkOnHost& rphost, QWidget* parent = nullptr);

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    qint32 get_RoomType() const override { return kRmCChsLessonReplay; }
    qint32 get_ChessType() const override { return kChessType; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool on) override { Mng_Scl->set_IsPlaySound(on); }

    // The study window on the board shown.
    void crt_StudyWindow();

    TKXCCSclLkOnMng& board() { return *Mng_Scl; }

    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QLabel* Label_QPInfo;
    QPlainTextEdit* Memo_QPInfo;

private:
    void reset_Board() override;
    void apply(const TKXGONETSERMessage& action) override { DoAction_ByMsg(action, *this); }
    void set_BoardVisible(bool visible) override { Mng_Scl->set_Visible(visible); }

    // ---- TKXCCLessonTarget
    TKXCCSclLkOnMng& lessonBoard() override { return *Mng_Scl; }
    void show_QPInfo() override;
    void add_TextMsg(const QString& text) override { TKXLessonReplayFrame::add_TextMsg(text); }
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm) override { TKXLessonReplayFrame::add_SmcDgm(dgm); }

    TKXCCRecdLkOnHost& rphost_;
    std::unique_ptr<TKXCCSclLkOnMng> Mng_Scl;
};

}  // namespace cchess
