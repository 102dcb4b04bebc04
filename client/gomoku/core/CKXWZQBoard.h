#pragma once

#include <QChar>
#include <QString>

#include <vector>

// Gomoku colours: 0 empty, 1 black, 2 white. Points are 0-based (x column,
// y row); (-1, -1) is no point (a pass, or a fresh stone).
constexpr int WZQ_EMPTY = 0;
constexpr int WZQ_BLACK = 1;
constexpr int WZQ_WHITE = 2;
constexpr int WZQ_DEFAULT_ROAD = 15;

bool Is_StoneCol(int colour);
int Get_ValidRoad(int size);
bool Is_InBoard(int size, int x, int y);

// A stone, a board point or a move record.
class TKXWZQStone {
public:
    TKXWZQStone() = default;
    TKXWZQStone(int posx, int posy, int stcol = WZQ_EMPTY, int stnum = 0, QString stexp = {})
        : p_x(posx), p_y(posy), p_col(stcol), p_num(stnum), p_exp(std::move(stexp)) {}

    void Set_Stone(const TKXWZQStone& stinfo) { *this = stinfo; }
    bool Is_Black() const { return p_col == WZQ_BLACK; }
    bool Is_White() const { return p_col == WZQ_WHITE; }
    bool Is_EmptyCol() const { return !Is_StoneCol(p_col); }
    bool Is_EqualPos(const TKXWZQStone& pt) const { return p_x == pt.p_x && p_y == pt.p_y; }
    bool Is_Pass() const { return p_x == -1 && p_y == -1; }

    // The black centre stone that opens every game.
    static TKXWZQStone crt_FirstStone() { return TKXWZQStone(7, 7, WZQ_BLACK, 0); }

    int p_x = -1;
    int p_y = -1;
    int p_col = WZQ_EMPTY;
    int p_num = 0;  // 1-based move number; 0 never held a stone; -1 after a take-back
    QString p_exp;

    bool operator==(const TKXWZQStone&) const = default;
};

bool Is_PtInBoard(int size, const TKXWZQStone& pt);

// A mark on a point: a letter or a mark picture.
struct TKXWZQStMark {
    int p_x = -1;
    int p_y = -1;
    QChar adchr;
    int imgindex = 0;
};

using TKXWZQStoneList = std::vector<TKXWZQStone>;

class TKXWZQHistory {
public:
    void Ini_Allcont();
    void Del_OneRecord(int index);
    void Del_LastRecord();

    TKXWZQStoneList p_stn_id;    // moves in order; a pass is a record at (-1, -1)
    TKXWZQStoneList p_add_stns;  // set-up stones (not filled by the board)
};

// Result codes of the placing operations.
enum WZQResult : int {
    WZQ_RS_PLACED = 0,
    WZQ_RS_OFFER_REMOVED = 1,
    WZQ_RS_PASS = 2,
    WZQ_RS_BACK_ONE = 3,
    WZQ_RS_BACK_TWO = 4,
    WZQ_RS_SECOND_PASS = 11,
    WZQ_RS_FIVE = 20,
    WZQ_RS_REFUSED = -1,
    WZQ_RS_OUT_OF_ZONE = -10,
    WZQ_RS_EQUAL_OFFER = -11,
    WZQ_RS_OVERLINE = -21,
    WZQ_RS_DOUBLE_THREE = -22,
    WZQ_RS_DOUBLE_FOUR = -23,
};

// Line shapes of one direction in the forbidden-point analysis.
enum WZQLineShape : int {
    WZQ_LS_NONE = 0,
    WZQ_LS_TWO_FOURS = -23,
    WZQ_LS_FOUR = -32,
    WZQ_LS_OPEN_THREE = -30,
    WZQ_LS_SPLIT_THREE = -31,
    WZQ_LS_TOO_LONG = -40,
};

struct WZQRect {
    int Left, Top, Right, Bottom;
    bool operator==(const WZQRect&) const = default;
};

// The gomoku position: one point per intersection and the move history, with
// the opening-placement rules, the two offered fifth stones, passes,
// take-backs, replay and study placing, and the five, overline and
// forbidden-point analysis.
class TKXWZQBoard {
public:
    TKXWZQBoard();

    // Whether a black overline or forbidden point is placed and reported
    // (true, the system rule "gmrule_wzq_fbsts") or refused.
    void set_FbStsRule(bool placeForbidden) { p_fbsts_rule = placeForbidden; }
    bool get_FbStsRule() const { return p_fbsts_rule; }

    void Ini_BdRoad(int bdroad);
    void Ini_BdRoad() { Ini_BdRoad(p_road); }

    int road() const { return p_road; }
    const TKXWZQHistory& history() const { return p_his; }
    int moveCount() const { return static_cast<int>(p_his.p_stn_id.size()); }
    bool is52Changed() const { return p_is52chged; }
    void set52Changed(bool changed) { p_is52chged = changed; }
    int passCount() const { return p_passcount; }

    const TKXWZQStone* Get_StnInBd(int posx, int posy) const;
    const TKXWZQStone* Get_StnInBd(const TKXWZQStone& pt) const { return Get_StnInBd(pt.p_x, pt.p_y); }
    std::vector<const TKXWZQStone*> Get_StnInBd_All() const;

    int Gm_SetStone(int posx, int posy, int stcol, bool& outbkturn);
    bool Gm_DelOneStn52(int posx, int posy);
    bool Gm_Is52Equal(int posx, int posy) const;
    static WZQRect Gm_GetRect2() { return {5, 5, 9, 9}; }
    static WZQRect Gm_GetRect3() { return {4, 4, 10, 10}; }
    static void Gm_GetStPts2(TKXWZQStoneList& cpts);
    void Gm_GetStPts3(TKXWZQStoneList& cpts) const;
    int Gm_PassOne(int stcol, bool& outbkturn);
    int Gm_CanRegt() const;
    int Gm_DoRegret(TKXWZQStoneList& bdlst, bool& outbkturn);
    int Gm_RegtTwo(TKXWZQStoneList& bdlst);
    bool Gm_CanJdgBkFbSts() const { return moveCount() >= 8; }

    int Do_BackOne();
    int Do_BackOne(TKXWZQStone& pt, bool& outbkturn);
    int Demo_BackOne(TKXWZQStone& pt, bool& outbkturn);
    int QP_SetStone(int posx, int posy, int stcol);

    const TKXWZQStone* Std_AddOneStn(int px, int py, int stcol);
    int Std_SetStone(int posx, int posy, int stcol, bool& outbkturn);
    int Std_BackOne(TKXWZQStone& pt, bool& outbkturn);
    bool Std_StudyOver();

    // The analysis. It reads the points and colours only the point under test
    // (and, nested, extension points) for the time of a call.
    int Get_RunLen_H(int x, int y, int colour) const { return runLength(x, y, 0, colour); }
    int Get_RunLen_V(int x, int y, int colour) const { return runLength(x, y, 1, colour); }
    int Get_RunLen_D(int x, int y, int colour) const { return runLength(x, y, 2, colour); }
    int Get_RunLen_A(int x, int y, int colour) const { return runLength(x, y, 3, colour); }
    int Get_FiveState(int x, int y, bool isblack, int colour) const;
    int Get_LineShape_H(int x, int y, int own, int opp, TKXWZQStone& ext1, TKXWZQStone& ext2) const;
    int Get_LineShape_V(int x, int y, int own, int opp, TKXWZQStone& ext1, TKXWZQStone& ext2) const;
    int Get_LineShape_D(int x, int y, int own, int opp, TKXWZQStone& ext1, TKXWZQStone& ext2) const;
    int Get_LineShape_A(int x, int y, int own, int opp, TKXWZQStone& ext1, TKXWZQStone& ext2) const;
    int Get_BkFbState(int x, int y, int colour);

private:
    TKXWZQStone& point(int x, int y) { return p_board[static_cast<size_t>(y * p_road + x)]; }
    const TKXWZQStone& point(int x, int y) const { return p_board[static_cast<size_t>(y * p_road + x)]; }
    int colourAt(int x, int y) const;  // -1 off the board
    int runLength(int x, int y, int dir, int colour) const;
    int lineShape(int x, int y, int dir, int own, int opp, TKXWZQStone& ext1, TKXWZQStone& ext2) const;
    void placeStone(int posx, int posy, int stcol);
    void clearPoint(const TKXWZQStone& rec);
    TKXWZQStone removeLast();

    std::vector<TKXWZQStone> p_board;
    int p_road = WZQ_DEFAULT_ROAD;
    TKXWZQHistory p_his;
    bool p_is52chged = false;
    int p_passcount = 0;
    bool p_fbsts_rule = true;
};
