#pragma once

// Vocabulary shared by every international chess unit: pieces, moves, marks,
// numeric codes, PGN letters and a few small helpers.

#include <QList>
#include <QPoint>
#include <QString>

namespace platform {
class LanguageTexts;
}

namespace ichess {

// Piece kinds.
inline constexpr qint32 KXIC_EMPTY = 0;
inline constexpr qint32 KXIC_KING = 1;
inline constexpr qint32 KXIC_QUEEN = 2;
inline constexpr qint32 KXIC_BISHOP = 3;
inline constexpr qint32 KXIC_KNIGHT = 4;
inline constexpr qint32 KXIC_ROOK = 5;
inline constexpr qint32 KXIC_PAWN = 6;

// Colours.
inline constexpr qint32 KXIC_COL_NONE = 0;
inline constexpr qint32 KXIC_COL_WHITE = 1;
inline constexpr qint32 KXIC_COL_BLACK = 2;

// Move results and promotion codes.
inline constexpr qint32 KXIC_MV_ILLEGAL = -1;
inline constexpr qint32 KXIC_MV_MOVE = 1;
inline constexpr qint32 KXIC_MV_EAT = 2;
inline constexpr qint32 KXIC_MV_CHECK = 3;
inline constexpr qint32 KXIC_MV_KINGTAKEN = 4;
inline constexpr qint32 KXIC_MV_VIOLATION = 5;
inline constexpr qint32 KXIC_MV_STALEMATE = 6;
inline constexpr qint32 KXIC_MV_MATE = 7;
inline constexpr qint32 KXIC_MV_CASTLE = 8;
inline constexpr qint32 KXIC_MV_PROMOTE = 9;
inline constexpr qint32 KXIC_PROMOTE_QUEEN = 10;
inline constexpr qint32 KXIC_PROMOTE_ROOK = 11;
inline constexpr qint32 KXIC_PROMOTE_KNIGHT = 12;
inline constexpr qint32 KXIC_PROMOTE_BISHOP = 13;
// No promotion: moves, records and move blocks hold 0; the moves sent from
// the play, relay and school rooms carry -1, which readers take as none too.
inline constexpr qint32 KXIC_PROMOTE_NONE = 0;
inline constexpr qint32 KXIC_PROMOTE_NONE_SENT = -1;
inline constexpr qint32 KXIC_MV_RULEDRAW = 14;

// Rule-verdict codes and constants.
inline constexpr qint32 KXIC_SRULE_NONE = 0;
inline constexpr qint32 KXIC_SRULE_FIFTY_WARN = 101;
inline constexpr qint32 KXIC_SRULE_REPEAT_WARN = 102;
inline constexpr qint32 KXIC_SRULE_FIFTY = 1001;
inline constexpr qint32 KXIC_SRULE_REPEAT = 1002;
inline constexpr qint32 KXIC_SRULE_TWOKNIGHTS = 1003;
inline constexpr qint32 KXIC_SRULE_MINORS = 1004;
inline constexpr qint32 KXIC_SRULE_FIFTY_SHOWN = 50;
inline constexpr qint32 KXIC_SRULE_REPEAT_SHOWN = 3;
inline constexpr qint32 KXIC_SRULE_FIFTY_PLIES = 100;
inline constexpr qint32 KXIC_SRULE_REPEAT_PLIES = 12;

// Result numbers.
inline constexpr qint32 KXIC_RST_NONE = -1;
inline constexpr qint32 KXIC_RST_WHITE = 1;
inline constexpr qint32 KXIC_RST_BLACK = 2;
inline constexpr qint32 KXIC_RST_DRAW = 3;

// PGN tokens.
inline constexpr char KXIC_PGN_CAPTURE[] = "x";
inline constexpr char KXIC_PGN_CASTLE_KING[] = "O-O";
inline constexpr char KXIC_PGN_CASTLE_QUEEN[] = "O-O-O";
inline constexpr char KXIC_PGN_PROMOTE[] = "=";
inline constexpr char KXIC_PGN_CHECK[] = "+";
inline constexpr char KXIC_PGN_MATE[] = "#";

// A piece on a square.
struct KXIC_Stone {
    qint32 c_type = 0;
    QPoint c_pos;
    qint32 c_col = 0;
    friend bool operator==(const KXIC_Stone&, const KXIC_Stone&) = default;
};

// One move as kept in histories and records.
struct KXIC_MOVPOS {
    QPoint src_pos{-1, -1};
    QPoint dst_pos{-1, -1};
    bool is_chk = false;
    bool is_kcmv = false;
    qint32 pwn_chg = KXIC_PROMOTE_NONE;
    QString stp_note;
    friend bool operator==(const KXIC_MOVPOS&, const KXIC_MOVPOS&) = default;
};

// A mark shown on a square.
struct KXIC_MARK {
    QPoint mk_pos;
    QString mk_val;
    friend bool operator==(const KXIC_MARK&, const KXIC_MARK&) = default;
};

// One move as PGN text, with the conversions between squares and PGN letters.
class KXIC_PGNMOV {
public:
    KXIC_PGNMOV() = default;
    explicit KXIC_PGNMOV(const QString& pgnstr) : pgn_dsc(pgnstr) {}

    QString pgn_dsc;
    QString pgn_note;

    static QString trs_ZkCodToPgn_X(qint32 codx);
    static QString trs_ZkCodToPgn_Y(qint32 cody);
    static QString trs_ZkCodToPgn(const QPoint& scrpt);
    static bool trs_PgnCodToZk_X(const QString& codx, qint32& outx);
    static bool trs_PgnCodToZk_Y(const QString& cody, qint32& outy);
    static bool trs_PgnCodToZk_XY(const QString& codxy, qint32& outxy);
    static bool trs_PgnCodToZk(const QString& scrpt, QPoint& outpt);
    static QString trs_StType_ZkToPgn(qint32 sttype);
    static qint32 trs_StType_PgnToZk(const QString& sttype);
    static QString trs_ZKIcStToPgn_Fen(const KXIC_Stone& icst);
};

// Object form of a piece on a square.
class TKXICStone {
public:
    TKXICStone() = default;
    TKXICStone(qint32 sttype, qint32 stcol, const QPoint& postp) : c_type(sttype), c_col(stcol), c_pos(postp) {}
    explicit TKXICStone(const TKXICStone* stcnobj);

    qint32 c_type = 0;
    qint32 c_col = 0;
    QPoint c_pos;
};

// Object form of a move; the repetition and disambiguation code compare moves in this form.
class TKXICMvRcd {
public:
    TKXICMvRcd() = default;
    TKXICMvRcd(const QPoint& spos, const QPoint& dpos, bool ischk, bool iskcmv, qint32 ispwg);
    TKXICMvRcd(const QPoint& spos, const QPoint& dpos);
    explicit TKXICMvRcd(const KXIC_MOVPOS& mv);
    explicit TKXICMvRcd(const TKXICMvRcd* other);

    bool is_EqualPos(const TKXICMvRcd* stpkdobj) const;

    QPoint src_pos{-1, -1};
    QPoint dst_pos{-1, -1};
    bool is_chk = false;
    bool is_kcmv = false;
    qint32 pwn_chg = KXIC_PROMOTE_NONE;
    QString stp_note;
};

// A user's game in a record list.
struct KXIChsQPList_Info {
    QString ichsqp_id, ichsqp_dt, ichsqp_wtuserid, ichsqp_wtnick;
    qint32 ichsqp_wtlevel = 0;
    QString ichsqp_bkuserid, ichsqp_bknick;
    qint32 ichsqp_bklevel = 0;
    qint32 ichsqp_gmtype = 0;
    QString ichsqp_result;
};

// A relayed or broadcast game in a record list.
struct KXICVRGmQPList_Info {
    QString ichsqp_id, ichsqp_dt, ichsqp_gmname, ichsqp_wtname, ichsqp_wtlevel, ichsqp_bkname, ichsqp_bklevel,
        ichsqp_result;
    qint32 ichsqp_dgmcount = 0;
};

// The players and clock rules of a game.
struct KXIC_GAMEINFO {
    QString wt_id, wt_name, wt_faceid, wt_level, bk_id, bk_name, bk_faceid, bk_level, gm_name;
    qint32 gm_type = 0, gm_lmttm = 0, gm_stplmtm = 0, gm_lmtsec = 0, gm_lmtsecct = 0;
    qint32 gm_hdcap = 0;
    bool gm_canRegret = false;
    QString gm_otherinfo, gm_result;
};

QPoint trs_ICFlipPos(const QPoint& pos);
QPoint trs_ICFlipPos(qint32 x, qint32 y);
qint32 get_ICOtherCol(qint32 col);
bool is_ICStoneValid(const KXIC_Stone& stone);
bool is_SameICPt(const QPoint& a, const QPoint& b);
QString get_ICPgnRstStr(qint32 rst);
QString get_ICSRuleNote(qint32 code, const platform::LanguageTexts* texts);
// A PGN comment: the text in braces, with any brace inside it removed.
QString pgnComment(const QString& text);

void clr_ICStnList(QList<TKXICStone>* list);
void clr_ICPgnMvList(QList<KXIC_PGNMOV>* list);
void clr_ICMvRcdList(QList<TKXICMvRcd>* list);

// True when both coordinates lie within 0..7.
inline bool isOnBoard(const QPoint& p) { return p.x() >= 0 && p.x() < 8 && p.y() >= 0 && p.y() < 8; }

}  // namespace ichess
