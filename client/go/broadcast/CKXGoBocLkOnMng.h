#pragma once

// The big board of a broadcast watching room. It keeps the relayed game's
// record in step with the relay and shows the game's latest position (14),
// the position the commentator browses (15), the commentator's study
// (variation stones and letter marks on a position, 16), or the watcher's
// own browsing (18), during which the commentator's actions are only noted
// so that coming back shows the commentator's board. The commentator's
// mode 17 means the broadcast was ended.

#include "TKXGoBocRecordMng.h"

class TKXGoBocLkOnMng final : public TKXGoBocFollowMng {
public:
    static constexpr int kModNone = -1;
    static constexpr int kModBrowse = 15;
    static constexpr int kModStudy = 16;
    static constexpr int kModEnded = 17;
    static constexpr int kModOwn = 18;

    TKXGoBocLkOnMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services);

    // ---- set-up: following the game, browsing at stidx, studying at stidx
    void clear_RMBoard(bool isretroad);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids, int stidx);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids, int stidx,
                        const QList<TKXGoStone>& addsts, const QList<Stone_Mark>& addmks);

    // ---- the relayed game
    void net_RmGoStart(int road, int handicap) override;
    void net_RmGoStone(int posx, int posy, int stcol) override;
    void net_RmRegret() override;

    // ---- the commentator's actions; the index to show the commentary of,
    // or -1
    int rmw_change_mode(int resmode, int mngstidx);
    int rmw_go_Next(int mngstidx);
    int rmw_go_Next5(int mngstidx);
    int rmw_go_End(int mngstidx);
    int rmw_go_Pres(int mngstidx);
    int rmw_go_Pres5(int mngstidx);
    int rmw_go_Start();
    int rmw_go_ToNum(int num);
    int rmw_sty_AddStone(int px, int py, int col);
    int rmw_sty_AddMark(int px, int py, QChar addchr);
    int rmw_sty_ClearMark();

    // ---- the watcher's own browsing (mode 18 only): the new index or -1
    int cli_go_Next();
    int cli_go_Next5();
    int cli_go_End();
    int cli_go_Pres();
    int cli_go_Pres5();
    int cli_go_Start();
    int cli_go_ToNum(int num);
    bool to_LkOnGmQPMode();
    bool to_RefreshWithTeacher();

    // ---- the mouse: the right button names a point until it is released;
    // the board takes no moves, so no hover stone follows the mouse.
    void on_BoardClick(QPoint point, Qt::MouseButton button) override {
        if (button == Qt::RightButton) show_PointHint(point);
    }
    void on_BoardMouseMove(QPoint) override {}

    // ---- drawing
    void to_Repaint() override;
    void to_paintNum();
    void to_RepaintNum();
    void reset_GoImg(TKXGoResourceMIX& resmix);
    void set_Resize();

    const QList<TKXGoStone>& St_AddStones() const { return addStones_; }
    const QList<Stone_Mark>& St_Marks() const { return marks_; }
    int StdIdx_Mng = -1;
    int RMW_MODE = kModNone;

private:
    // Sets up the record and the board without moving along it.
    void set_Up(int gmroad, int ydsize, const QList<TKXGoStone>& stids);
    void draw_StudyMarks();
    bool shows(int mode) const { return Now_Mod == mode; }
    bool followsCommentator() const { return Now_Mod == kModFollow || Now_Mod == kModBrowse || Now_Mod == kModStudy; }

    QList<TKXGoStone> addStones_;
    QList<Stone_Mark> marks_;
};
