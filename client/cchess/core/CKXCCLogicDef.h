#pragma once

// Shared vocabulary of Chinese chess: board geometry, piece and result codes,
// the piece and move records, the move history and the negotiated rule.

#include <QList>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

#include <span>
#include <vector>

namespace platform {
class LanguageTexts;
}

namespace cchess {

// Board geometry: files x 0..8, ranks y 0..9, red at the bottom (y 9).
inline constexpr qint32 KXCC_BOARD_W = 9;
inline constexpr qint32 KXCC_BOARD_H = 10;
inline constexpr qint32 KXCC_SQUARES = KXCC_BOARD_W * KXCC_BOARD_H;

// Piece kinds.
inline constexpr qint32 KXCC_NONE = 0;
inline constexpr qint32 KXCC_JIANG = 1;
inline constexpr qint32 KXCC_SHI = 2;
inline constexpr qint32 KXCC_XIANG = 3;
inline constexpr qint32 KXCC_MA = 4;
inline constexpr qint32 KXCC_CHE = 5;
inline constexpr qint32 KXCC_PAO = 6;
inline constexpr qint32 KXCC_BING = 7;

// Colours.
inline constexpr qint32 KXCC_COL_RD = 1;
inline constexpr qint32 KXCC_COL_BK = 2;

// Piece ids: colour * 100 + 1..16.
inline constexpr qint32 KXCC_STID_MIN = 101;
inline constexpr qint32 KXCC_STID_MAX = 216;

// Move results of TKXCCBoard::go_Stone.
inline constexpr qint32 KXCC_MV_ILLEGAL = -1;
inline constexpr qint32 KXCC_MV_MOVE = 1;
inline constexpr qint32 KXCC_MV_EAT = 2;
inline constexpr qint32 KXCC_MV_CHECK = 3;
inline constexpr qint32 KXCC_MV_EATJIANG = 4;
inline constexpr qint32 KXCC_MV_RULELOSE = 5;
inline constexpr qint32 KXCC_MV_NOMOVE = 6;
inline constexpr qint32 KXCC_MV_RULEDRAW = 7;

// History look-back, rule window and no-capture limit.
inline constexpr qint32 KXCC_HIS_LOOKBACK = 6;
inline constexpr qint32 KXCC_RULE_WINDOW = 8;
inline constexpr qint32 KXCC_NOEAT_PLIES = 60;
inline constexpr qint32 KXCC_NOEAT_ROUNDS = 30;

// Rule verdicts.
inline constexpr qint32 KXCC_JDG_NONE = 0;
inline constexpr qint32 KXCC_JDG_DRAW_LOOP = 1000;
inline constexpr qint32 KXCC_JDG_DRAW_ALLROUND = 1001;
inline constexpr qint32 KXCC_JDG_DRAW_CHECK = 1002;
inline constexpr qint32 KXCC_JDG_DRAW_LOOP2 = 1003;
inline constexpr qint32 KXCC_JDG_DRAW_ATTACK = 1004;
inline constexpr qint32 KXCC_JDG_LOSE_LOOPCHECK = 2000;
inline constexpr qint32 KXCC_JDG_LOSE_CHECK = 2001;
inline constexpr qint32 KXCC_JDG_LOSE_ATTACK = 2002;

// One piece, or one square of the board when it holds none. Kind <= 0 or
// colour <= 0 counts as empty everywhere.
class CXCCStone {
public:
    qint32 c_type = 0;
    QPoint c_pos{-1, -1};
    qint32 c_col = 0;
    qint32 c_id = 0;

    CXCCStone() = default;
    CXCCStone(qint32 type, qint32 col, qint32 id, QPoint pos = QPoint(-1, -1))
        : c_type(type), c_pos(pos), c_col(col), c_id(id) {}

    // Clears kind, colour and id; keeps the square.
    void ini_StData() { c_type = c_col = c_id = 0; }
    bool is_RealStone() const { return c_type >= 1 && c_col >= 1 && c_id >= 1; }
    bool hasPiece() const { return c_type > 0 && c_col > 0; }
    void set_StData(const CXCCStone& other) { *this = other; }

    friend bool operator==(const CXCCStone&, const CXCCStone&) = default;
};

// Ids of the opponent's pieces a move attacks in the sense of the chase rule.
// At most six squares qualify, so the inline storage never allocates.
using CCStoneIdList = QVarLengthArray<qint32, 8>;

// One move and what the rules found about it.
class CXCCMovPs {
public:
    QPoint src_pos{-1, -1};
    QPoint dst_pos{-1, -1};
    bool is_chk = false;
    qint32 eat_st = 0;
    CCStoneIdList atk_st;
    QString stp_note;
    QString mv_rule_pmt;
    QString mv_rule_rst;
    qint32 mv_rule_sysjdg = 0;

    CXCCMovPs() = default;
    CXCCMovPs(QPoint src, QPoint dst) : src_pos(src), dst_pos(dst) {}

    void set_AttkStIds(std::span<const qint32> ids) {
        atk_st.clear();
        atk_st.append(ids.data(), static_cast<qsizetype>(ids.size()));
    }
    // Copies squares, check flag, captured id, note and attacked ids; not the
    // three rule fields. An absent record only empties the attacked list.
    void set_MvData(const CXCCMovPs* other);
};

// A mark on a study or lesson board.
struct KXCC_MARK {
    QPoint mk_pos{0, 0};
    QString mk_val;
};

// Players and rule of a relayed or broadcast game.
struct KXCC_GAMEINFO {
    QString rd_id, rd_name, rd_faceid, rd_level;
    QString bk_id, bk_name, bk_faceid, bk_level;
    QString gm_name;
    qint32 gm_type = 0;
    qint32 gm_lmttm = 0, gm_stplmtm = 0, gm_lmtsec = 0, gm_lmtsecct = 0, gm_hdcap = 0;
    bool gm_canRegret = false;
    QString gm_otherinfo, gm_result;
};

// One entry of a server record list.
struct KXCChsQPList_Info {
    QString cchsqp_id, cchsqp_dt;
    QString cchsqp_rduserid, cchsqp_rdnick;
    qint32 cchsqp_rdlevel = 0;
    QString cchsqp_bkuserid, cchsqp_bknick;
    qint32 cchsqp_bklevel = 0;
    qint32 cchsqp_gmtype = 0;
    QString cchsqp_result;
};

// One entry of a relayed-game record list.
struct KXCCVRGmQPList_Info {
    QString cchsqp_id, cchsqp_dt, cchsqp_gmname;
    QString cchsqp_rdname, cchsqp_rdlevel, cchsqp_bkname, cchsqp_bklevel;
    QString cchsqp_result;
    qint32 cchsqp_dgmcount = 0;
};

// The moves played on a board and, at the same index, what stood on each
// move's target square before it.
class TKXCCHistory {
public:
    std::vector<CXCCMovPs> stone_movs;
    std::vector<CXCCStone> dead_rec;

    TKXCCHistory();
    void clear_allcont();
    qsizetype count() const { return static_cast<qsizetype>(stone_movs.size()); }

    // True when the square is the from or to square of one of the moves at
    // count - 1, count - 3, ... count - n (odd offsets); false when n < 1 or
    // fewer than n moves exist.
    bool is_StMvInLastNRound(QPoint square) const { return is_StMvInLastNRound(square, KXCC_HIS_LOOKBACK - 1); }
    bool is_StMvInLastNRound(QPoint square, qint32 n) const;
};

// The negotiated rule of one game. is_regm is left out of copying and comparison.
class TKXCChsGameRuleInfo {
public:
    qint32 time_base = 0;
    qint32 time_step = 0;
    qint32 time_sec = 0;
    qint32 stone_col = 0;
    qint32 game_type = 0;
    qint32 regt_count = 0;
    bool is_regm = false;

    void doRevert_Color();
    bool is_EqualRuIf(const TKXCChsGameRuleInfo* other) const;
    void set_Rule(const TKXCChsGameRuleInfo* other);
    static void set_Default_GMRule(TKXCChsGameRuleInfo* rule);
};

// Procedures of the shared unit.
QPoint get_CCFlipPos(QPoint pos);
QPoint get_CCFlipPos(qint32 x, qint32 y);
void trs_CCFlipPos(QPoint pos, QPoint& out);
void trs_CCFlipPos(qint32 x, qint32 y, QPoint& out);
inline bool is_CCStoneId(qint32 value) { return value >= KXCC_STID_MIN && value <= KXCC_STID_MAX; }
inline bool is_CCBoardPos(QPoint pos) {
    return pos.x() >= 0 && pos.x() < KXCC_BOARD_W && pos.y() >= 0 && pos.y() < KXCC_BOARD_H;
}
inline bool is_CCPosEqual(QPoint a, QPoint b) { return a == b; }

// The verdict text and the prompt text of a rule verdict code.
QString get_CCRuleText(qint32 code, const platform::LanguageTexts& texts);
QString get_CCRuleNoteText(qint32 code, const platform::LanguageTexts& texts);

}  // namespace cchess
