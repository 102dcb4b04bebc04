#pragma once

// The international chess lesson playback room: the chess lesson playback
// room on the international chess pupil's board (client-local room -300).

#include "TKXICLessonActions.h"

#include "client/go/records/TKXChsRecdLkOnRoom.h"
#include "client/ichess/CKXICBoardServices.h"
#include "client/model/GameTypes.h"

#include <memory>

namespace ichess {

// What the room reaches of the main window beyond the frame host.
class TKXICRecdLkOnHost : public TKXLessonReplayHost {
public:
    virtual const TKXGoResourceMIX& resMix() = 0;
    virtual TKXICBoardServices boardServices() = 0;
    virtual void opt_FullScreen() = 0;
    // The study window on a record text, or on a diagram, of room rmid.
    virtual void toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid) = 0;
    virtual void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 rmid) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
};

// The international chess side of the playback room.
struct IChsRecdLkOnGame {
    using Board = TKXICSclLkOnMng;
    using Host = TKXICRecdLkOnHost;
    static constexpr qint32 kRoomNum = -300;
    static constexpr qint32 kChessType = kChessTypeIChess;
    static constexpr qint32 kRoomType = TKXGoFrameInterface::kRmIChsLessonReplay;
    static constexpr int kGameType = TKXGoRecdUtils::GameChess;
    static std::unique_ptr<Board> makeBoard(QWidget& panel, Host& host, TKXGoFrameHost&) {
        return std::make_unique<Board>(&panel, host.resMix(), host.boardServices());
    }
    static void apply(const TKXGONETSERMessage& action, TKXICLessonTarget& target) { DoAction_ByMsg(action, target); }
    static void setSound(Board& board, bool on) { board.set_StoneSoundAffect(on); }
    static void openStudy(Host& host, const QString& qpinfo, qint32 rmid) { host.toShowStudyDlg_IC(qpinfo, rmid); }
    static void openStudyDgm(Host& host, const TKXOrvanSmcDgm& dgm, qint32 rmid) {
        host.toShowStudyDlgDgm_IC(dgm, rmid);
    }
};

class TFmICHSRecdLkOn final : public TKXChsRecdLkOnRoom<IChsRecdLkOnGame> {
    Q_OBJECT
public:
    TFmICHSRecdLkOn(TKXGoFrameHost& host, TKXICRecdLkOnHost& rphost, QWidget* parent = nullptr);

    // Hidden: opens a local lesson file.
    QPushButton* Button1;
};

}  // namespace ichess
