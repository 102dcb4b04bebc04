#pragma once

// The recorded-lesson playback room of a chess game: a client-local room
// that plays a recorded lesson back on the pupil's lesson board, with the
// loaded record's information lines beside it.
//
// G names the game's pupil board (Board), the room's host (Host), the
// room's number, type, chess type and lesson game byte, and its calls into
// the host. The member definitions are in TKXChsRecdLkOnRoomImpl.h,
// instantiated once per game.

#include "TKXChsLessonActions.h"
#include "TKXLessonReplayFrame.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

template <class G>
class TKXChsRecdLkOnRoom : public TKXLessonReplayFrame, protected TKXChsLessonTarget<typename G::Board> {
public:
    using Board = typename G::Board;
    using Host = typename G::Host;
    static constexpr qint32 kRoomNum = G::kRoomNum;
    static constexpr qint32 kChessType = G::kChessType;

    TKXChsRecdLkOnRoom(TKXGoFrameHost& host, Host& rphost, QWidget* parent);
    ~TKXChsRecdLkOnRoom() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX&) override { Mng_Scl->to_ResizeBdSize(); }
    qint32 get_RoomType() const override { return G::kRoomType; }
    qint32 get_ChessType() const override { return kChessType; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool on) override { G::setSound(*Mng_Scl, on); }

    // The study window on the board shown.
    void crt_StudyWindow();

    Board& board() { return *Mng_Scl; }

    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QLabel* Label_QPInfo;
    QPlainTextEdit* Memo_QPInfo;

protected:
    void reset_Board() override;
    void apply(const TKXGONETSERMessage& action) override { G::apply(action, *this); }
    // Shown again after actions caught up, the whole board is repainted.
    void set_BoardVisible(bool visible) override;
    // No study of the board while nothing plays.
    void playback_Stopped() override;

    // ---- the lesson's target
    Board& lessonBoard() override { return *Mng_Scl; }
    void show_QPInfo() override;
    void add_TextMsg(const QString& text) override { TKXLessonReplayFrame::add_TextMsg(text); }
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm) override { TKXLessonReplayFrame::add_SmcDgm(dgm); }

private:
    Host& rphost_;
    std::unique_ptr<Board> Mng_Scl;
};
