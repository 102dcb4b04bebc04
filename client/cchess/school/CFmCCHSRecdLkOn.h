#pragma once

// The Chinese chess lesson playback room: the chess lesson playback room on
// the Chinese chess pupil's board (client-local room -200).

#include "TKXCCLessonActions.h"

#include "client/go/records/TKXChsRecdLkOnRoom.h"
#include "client/model/GameTypes.h"

#include <memory>

class TKXGoSoundOutput;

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

// The Chinese chess side of the playback room.
struct CChsRecdLkOnGame {
    using Board = TKXCCSclLkOnMng;
    using Host = TKXCCRecdLkOnHost;
    static constexpr qint32 kRoomNum = -200;
    static constexpr qint32 kChessType = kChessTypeCChess;
    static constexpr qint32 kRoomType = TKXGoFrameInterface::kRmCChsLessonReplay;
    static constexpr int kGameType = TKXGoRecdUtils::GameChineseChess;
    static std::unique_ptr<Board> makeBoard(QWidget& panel, Host& host, TKXGoFrameHost& frameHost);
    static void apply(const TKXGONETSERMessage& action, TKXCCLessonTarget& target) { DoAction_ByMsg(action, target); }
    static void setSound(Board& board, bool on) { board.set_IsPlaySound(on); }
    static void openStudy(Host& host, const QString& qpinfo, qint32 rmid) { host.toShowStudyDlg_CC(qpinfo, rmid); }
    static void openStudyDgm(Host& host, const TKXOrvanSmcDgm& dgm, qint32 rmid) {
        host.toShowStudyDlgDgm_CC(dgm, rmid);
    }
};

class TFmCCHSRecdLkOn final : public TKXChsRecdLkOnRoom<CChsRecdLkOnGame> {
    Q_OBJECT
public:
    TFmCCHSRecdLkOn(TKXGoFrameHost& host, TKXCCRecdLkOnHost& rphost, QWidget* parent = nullptr);

    // Hidden: opens a local lesson file.
    QPushButton* Button1;
};

}  // namespace cchess
