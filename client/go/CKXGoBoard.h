#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <map>
#include <vector>

// The Go board model: one position with its move history, the rules
// (legality, captures, suicide, single-stone ko, take-back) and area counting.
// Points are (x, y), 0 <= x, y < size, stored at index x * size + y; colours
// are -1 empty, 1 black, 2 white; a pass is the point (-1, -1).

namespace gocolour {
inline constexpr int Empty = -1;
inline constexpr int Black = 1;
inline constexpr int White = 2;
inline constexpr int opposite(int colour) { return colour == Black ? White : Black; }
}  // namespace gocolour

// One stone or point record.
class TKXGoStone {
public:
    TKXGoStone() = default;
    TKXGoStone(int posx, int posy, int stcol) : pos_x(posx), pos_y(posy), st_color(stcol) {}
    TKXGoStone(int posx, int posy, int stcol, int stnum) : pos_x(posx), pos_y(posy), st_color(stcol), st_num(stnum) {}
    TKXGoStone(int posx, int posy, int stcol, int stnum, const QString& stexp)
        : pos_x(posx), pos_y(posy), st_color(stcol), st_num(stnum), st_exp(stexp) {}

    // Copies all five fields; nothing for nullptr.
    void set_Stone(const TKXGoStone* stinfo);

    QPoint point() const { return {pos_x, pos_y}; }
    bool isPass() const { return pos_x < 0 || pos_y < 0; }
    bool operator==(const TKXGoStone&) const = default;

    int pos_x = -1;
    int pos_y = -1;
    int st_color = -1;
    int st_num = -1;
    QString st_exp;
};

// The move history of a board.
class TKXGOHistory {
public:
    void clear_allcont();
    // Removes the move at index with its captured stones; nothing outside the list.
    void delete_OneRecord(int index);

    QList<QPoint> yield_stones;            // handicap points
    QList<TKXGoStone> stone_id;            // moves and passes in playing order
    QList<QList<TKXGoStone>> dead_groups;  // per move: the stones it captured
    QList<TKXGoStone> add_stones;          // setup stones
};

class TKXGoBoard {
public:
    static constexpr int MaxRoad = 25;

    explicit TKXGoBoard(int boardroad);

    // Starts a new empty game of the given size. A size outside 1..MaxRoad
    // gives a board without points, on which every move is refused.
    void set_BoardRoad(int boardroad);
    void clear_Board();

    // Plays a move with the rules. retvt is cleared and filled: (-1, -1) when
    // the move is refused (nothing changes), else (1, 1) followed by the
    // points of every captured stone.
    void set_Stone(int posx, int posy, int st_color, QList<QPoint>& retvt);
    // Whether set_Stone would accept the move; changes nothing.
    bool is_LegalMove(int posx, int posy, int st_color) const;
    void pass_One(int stcol);
    // Takes back the last move: its point (possibly (-1, -1)) followed by the
    // points of the stones put back; empty when there is nothing to take back.
    QList<QPoint> play_Reback();

    // Setup and editing without rules or history; points off the board are ignored.
    void add_Stone(int posx, int posy, int st_color);
    void clear_Stone(int posx, int posy);

    // -1 for an empty point or one off the board.
    int get_StoneColor(int posx, int posy) const;
    // 1-based number of the move that last put a stone on the point; -1 when none.
    int get_StoneNum(int posx, int posy) const;
    QList<TKXGoStone> get_NowBoardStones() const;
    bool is_HaveRoad(int posx, int posy) const;

    // Counting.
    void calc_Start();
    void calc_Start2(const QByteArray& obits);
    void calc_Start(const QByteArray& obits);
    void clear_CalcDead(int posx, int posy);
    int mark_DBAlive(int posx, int posy);

    int board_road() const { return board_road_; }
    QPoint rob_point() const { return rob_point_; }
    const TKXGOHistory& play_history() const { return play_history_; }
    TKXGOHistory& play_history() { return play_history_; }
    const QList<int>& board_calc() const { return board_calc_; }
    const QList<int>& area_calc() const { return area_calc_; }

    int dead_black() const { return dead_black_; }
    int dead_white() const { return dead_white_; }
    int dead_clblack() const { return dead_clblack_; }
    int dead_clwhite() const { return dead_clwhite_; }
    int alive_double() const { return alive_double_; }
    int area_black() const { return area_black_; }
    int area_white() const { return area_white_; }
    int black_count() const { return black_count_; }
    int white_count() const { return white_count_; }

private:
    struct MoveCheck {
        bool legal = false;
        std::vector<int> capturedStarts;  // opponent neighbours whose group dies, in neighbour order
    };

    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < board_road_ && y < board_road_; }
    int index(int x, int y) const { return x * board_road_ + y; }
    QPoint pointOf(int idx) const { return {idx / board_road_, idx % board_road_}; }
    int colourAt(int idx) const { return the_board_[static_cast<size_t>(idx)].st_color; }
    const std::vector<int>& neighbours(int idx) const { return neighbours_[static_cast<size_t>(idx)]; }

    int newStamp() const;
    bool groupHasLiberty(int start, int occupiedIdx) const;
    void collectGroup(int idx, int colour, std::vector<int>& out) const;
    MoveCheck checkMove(int posx, int posy, int st_color) const;
    void undo_LastStep();

    bool countingStarted() const;
    void ini_Calc();
    void calc_Result();
    void fillRegion(int start, std::vector<int>& region) const;
    void calc_End();
    void calc_End(const QByteArray& obits);
    void spread_CalcDead(int idx, int colour, int mark);

    std::vector<TKXGoStone> the_board_;
    std::vector<std::vector<int>> neighbours_;
    mutable std::vector<int> visit_st_;  // search marks: the stamp of the search that visited
    mutable int visit_stamp_ = 0;
    TKXGOHistory play_history_;
    QList<QPoint> ko_before_;  // per move: the ko point before it, for take-back
    int board_road_ = 0;
    QPoint rob_point_{-1, -1};

    int dead_black_ = 0;
    int dead_white_ = 0;
    int dead_clblack_ = 0;
    int dead_clwhite_ = 0;
    int alive_double_ = 0;
    int area_black_ = 0;
    int area_white_ = 0;
    int black_count_ = 0;
    int white_count_ = 0;
    QList<int> board_calc_;
    QList<int> area_calc_;
};

// A board mark: point, label character, mark picture index.
struct Stone_Mark {
    int x = -1;
    int y = -1;
    QChar adchr;
    int imgindex = 0;
    bool operator==(const Stone_Mark&) const = default;
};

// The information of a game relayed into a broadcast room.
struct KXGO_GAMEINFO {
    QString bk_id, bk_name, bk_faceid, bk_level;
    QString wt_id, wt_name, wt_faceid, wt_level;
    QString gm_name;
    int gm_type = 0;
    int gm_rule = 0;
    int gm_lmttm = 0;
    int gm_lmtsec = 0;
    int gm_lmtsecct = 0;
    QString gm_bkyet;
    int gm_road = 0;
    int gm_hdcap = 0;
    bool gm_canRegret = false;
    bool gm_canCalByCmp = false;
    QString gm_otherinfo;
    QString gm_result;
};

// Copies a game-info record; bk_id, gm_otherinfo and gm_result of dest stay.
void copy_KXGOGameInfo(const KXGO_GAMEINFO& source, KXGO_GAMEINFO& dest);

// KXGO_VARYINFO, a variation's id and text, is declared with the shared utilities (CKXGoUtils.h).

// One variation: the move number it branches at, its text, stones and marks.
class TKXGoVaryObj {
public:
    TKXGoVaryObj() = default;
    TKXGoVaryObj(int stindex, const QString& stinfo, const QList<TKXGoStone>& strecd, const QList<Stone_Mark>& mkrecd);

    void set_VaryObj(int stindex, const QString& stinfo, const QList<TKXGoStone>& strecd,
                     const QList<Stone_Mark>& mkrecd);
    void clear_Objs();

    int stone_index = 0;
    QString vary_textinfo;
    QList<TKXGoStone> vary_stlist;
    QList<Stone_Mark> vary_mklist;
};

// The variations of a game by move number.
class TKXGoVaryListMng {
public:
    // Appends the variation to the list of its move number; returns 1.
    int add_varyobj(const TKXGoVaryObj& newobj);
    // The variations of a move number; nullptr when there are none.
    const QList<TKXGoVaryObj>* get_varyobj(int stidx) const;
    void delete_allvaryobj();
    void clear_allvaryobj();
    // Replaces the content with a copy of listobj's; nothing for nullptr.
    void set_List(const TKXGoVaryListMng* listobj);

    const std::map<int, QList<TKXGoVaryObj>>& VaryObj_ListMap() const { return VaryObj_ListMap_; }

private:
    std::map<int, QList<TKXGoVaryObj>> VaryObj_ListMap_;
};
