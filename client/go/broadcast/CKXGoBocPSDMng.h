#pragma once

// The commentator's big board: it keeps the relayed game's record and
// follows the game (14), browses it (15) or studies a position with own
// stones and letter marks (16). Every step, mode change, study stone and
// mark goes to the watchers through the Go handler's senders, and a study
// becomes the commentary diagram the room posts. The relayed game's main
// line never changes by what the commentator does.

#include "TKXGoBocRecordMng.h"

#include "client/model/TKXOrvanSmcDgm.h"

class TKXGoTrsBean;

class TKXGoBocPSDMng final : public TKXGoBocFollowMng {
public:
    static constexpr int kModNone = -1;
    static constexpr int kModBrowse = 15;
    static constexpr int kModStudy = 16;
    // What a click does in a study.
    static constexpr int kMarkStone = 20;
    static constexpr int kMarkLetter = 24;

    TKXGoBocPSDMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                   TKXGoTrsBean& sender);

    // ---- the relayed game
    void ini_StonesInfo(int gmstate, int lines, const QList<TKXGoStone>& moves, int handicap);
    void net_RmGoStart(int road, int handicap) override;
    void net_RmGoStone(int posx, int posy, int stcol) override;
    void net_RmRegret() override;

    // ---- the commentator's operations: the index whose commentary to
    // show, or -1
    int rmw_go_Start();
    int rmw_go_Pres();
    int rmw_go_Pres5();
    int rmw_go_Next();
    int rmw_go_Next5();
    int rmw_go_End();
    int rmw_go_ToNum(int num);
    void rmw_clrAllMark();
    void set_Mode_ToStudy();
    void set_Mode_ToStudyOver();
    void set_MarkMode(bool wanted);
    // The study as a diagram of the user at the move index; a study with
    // neither stones nor marks gives a note only (no record text).
    TKXOrvanSmcDgm get_NowScmDgm(const QString& usid) const;

    // The right button names the point until it is released; in a study
    // the others place a stone or a letter by the mark mode.
    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    void on_BoardMouseMove(QPoint point) override;
    void to_Repaint() override;
    void to_paintNum();
    void reset_GoImg(TKXGoResourceMIX& resmix);
    void set_Resize();

    const QList<TKXGoStone>& St_AddStones() const { return addStones_; }
    const QList<Stone_Mark>& St_Marks() const { return marks_; }
    int Mark_Mode = kMarkStone;
    QChar Char_Add;
    int gm_now_mode = 1;

private:
    void clear_RMBoard();
    void clear_Marks(bool send);
    void play_StudyStone(QPoint point);
    void add_LetterMark(QPoint point);
    // Takes the last count study stones off the board and forgets them.
    void drop_StudyStones(qsizetype count);
    int go_Pres5();
    void announce(int mode);

    TKXGoTrsBean& sender_;
    QList<TKXGoStone> addStones_;
    QList<TKXGoStone> boardStones_;
    QList<Stone_Mark> marks_;
};
