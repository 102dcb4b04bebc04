#pragma once

// The board of the Go watching window: a game record studied privately.
// The user browses the record (mode 10), tries variations with trial stones
// and letter labels (mode 11) and counts a position (mode 3): the engine
// marks the dead stones, the user corrects them by clicking, and each
// correction is posted to the message target as window message 2028. It
// never talks to the server; browsing and trial play are the review of the
// play room's board manager, driven by the user alone.

#include "CKXGoGamePlayManager.h"

#include "client/model/TKXOrvanSmcDgm.h"

class QObject;

namespace platform {
class LanguageTexts;
}

// The play board's host for a board that sends nothing.
class TKXGoSilentPlayHost : public TKXGoGamePlayHost {
public:
    void sendTrs(qint32, const QStringList&) override {}
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override { return {0, 0}; }
    void boardNotice(int, int, int) override {}
};

// (No meta-object of its own: the silent host goes first, so that it is
// made before the board that refers to it.)
class TKXGoLookOnStudyMng final : private TKXGoSilentPlayHost, public TKXGoGamePlayManager {
public:
    // The window message of a changed count mark: WParam the room, LParam
    // the packed point and colour (-1 for a shared point).
    static constexpr quint32 kWmStudyMark = 2028;

    TKXGoLookOnStudyMng(QWidget* owner, TKXGoResourceMIX& resmix, const TKXGoShowServices& services,
                        QObject* messageTarget);

    // ---- loading; each ends browsing (mode 10) with Mark_Mode 20
    void ini_StonesInfo(const TKXGoSGFInfo& sgfobj, bool jumptoend);
    // An SGF text; one that does not parse leaves an empty 19-line record
    // (false).
    bool ini_StonesInfo(const QString& sgfstring, bool jumptoend, const platform::LanguageTexts& texts);
    // A diagram's record, at its end.
    void ini_StonesInfo(const TKXOrvanSmcDgm* scminfo, const platform::LanguageTexts& texts);
    // The moves of a running game; a size other than 9, 13 or 19 or a bad
    // move list is refused (false) and the record is emptied.
    bool ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids);

    // ---- a live record: a move appended (a pass is -1, -1); the last two
    // moves removed. The board is not advanced.
    bool append_Move(int x, int y, int col);
    void remove_LastMoves(int count);
    int record_Moves() const;

    // ---- browsing (mode 10): the setup stays on the board, and the
    // record's labels belong to its last position: they are shown only
    // while the board stands at the last move. These stand in for the play
    // review's steps of the same names (the window calls them on this class).
    int go_Next(bool ntsd);
    int go_Next5();
    int go_Pres(bool ntsd);
    int go_Pres5();
    int go_Start(bool ntsd);
    int go_End();
    int go_ToNum(int num);
    bool is_AtRecordEnd() const;

    // ---- trial play
    // Trial play begins on the position shown (kept for the diagram).
    int set_ToStudyPlay();
    // Back to browsing at the position trial play began on.
    int set_ToStudyOnly();
    int add_TrialStone(int x, int y, bool isadd, int col);
    int add_LetterMark(int x, int y);
    void to_ClearAddMks() { clear_Marks(false); }
    // The study position as a diagram of the user.
    TKXOrvanSmcDgm get_NowScmDgm(const QString& userId) const;

    // ---- counting
    // The computer count: false (nothing changes) when the engine cannot
    // answer.
    bool set_ModeSingleCalc_Orbit();
    void set_ModeSingleCalcCanCel();
    int game_markDead(int x, int y);
    int game_markDBLive(int x, int y);
    // [area margin in stones, territory margin in points, B, W, Jb, Jw];
    // positive margins mean black leads.
    QList<float> game_calcResult() const;

    void to_Repaint() override;
    void to_paintNum();
    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    void on_BoardMouseMove(QPoint point) override;

private:
    void enter_Browsing(bool jumptoend);
    // The study labels in trial play; the record's at its last move.
    void draw_EndLabels();
    void post_Mark(int x, int y, int col);

    QObject* messageTarget_;
    // The stones on the board when trial play began.
    QList<TKXGoStone> St_BoardStones;
};
