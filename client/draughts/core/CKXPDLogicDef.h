#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

namespace draughts {

// Cells are (x, y): column 0..9 from the left, row 0..9 from the top (black's
// side). (-1, -1) stands for no cell. The dark cells carry squares 1..50.
inline constexpr qint32 PD_BOARD_SIZE = 10;
inline constexpr qint32 PD_SQUARE_COUNT = 50;
inline const QPoint PD_NO_POINT{-1, -1};

// Piece kinds.
inline constexpr qint32 PD_KIND_NONE = 0;
inline constexpr qint32 PD_KIND_MAN = 1;
inline constexpr qint32 PD_KIND_KING = 2;

// Colours.
inline constexpr qint32 PD_COL_NONE = 0;
inline constexpr qint32 PD_COL_WHITE = 1;
inline constexpr qint32 PD_COL_BLACK = 2;

// Move abilities of a piece or of one direction.
inline constexpr qint32 PD_MV_NONE = 0;
inline constexpr qint32 PD_MV_PLAIN = 1;
inline constexpr qint32 PD_MV_CAPTURE = 2;

// Board status.
inline constexpr qint32 PD_BDSTS_NORMAL = 0;
inline constexpr qint32 PD_BDSTS_KING_VS_TWO = 1;    // lone king against one or two pieces, one a king
inline constexpr qint32 PD_BDSTS_KING_VS_THREE = 2;  // lone king against three pieces, one a king

// End of game and draw warnings.
inline constexpr qint32 PD_END_WHITE_NO_PIECES = 1;
inline constexpr qint32 PD_END_BLACK_NO_PIECES = 2;
inline constexpr qint32 PD_END_WHITE_NO_MOVES = 3;
inline constexpr qint32 PD_END_BLACK_NO_MOVES = 4;
inline constexpr qint32 PD_END_REPETITION = 5;
inline constexpr qint32 PD_END_25_KING_MOVES = 6;
inline constexpr qint32 PD_END_16_MOVES = 7;
inline constexpr qint32 PD_END_5_MOVES = 8;
inline constexpr qint32 PD_WARN_OFFSET = 100;  // 105..108 announce 5..8

// Record results.
inline constexpr qint32 PD_RST_NONE = 0;
inline constexpr qint32 PD_RST_WHITE = 1;
inline constexpr qint32 PD_RST_BLACK = 2;
inline constexpr qint32 PD_RST_DRAW = 3;

// Game-end reason codes sent by the server.
extern const QStringList PD_GAMEOVER_CODES;

// PDN texts.
inline constexpr char PD_PDN_LINE_END[] = "\r\n";
inline constexpr char PD_PDN_EXT[] = "pdn";
inline constexpr char PD_PDN_FILTER[] = "(*.pdn)|*.pdn";
inline constexpr char PD_TAG_EVENT[] = "Event";
inline constexpr char PD_TAG_DATE[] = "Date";
inline constexpr char PD_TAG_SITE[] = "Site";
inline constexpr char PD_TAG_WHITE[] = "White";
inline constexpr char PD_TAG_BLACK[] = "Black";
inline constexpr char PD_TAG_RESULT[] = "Result";
inline constexpr char PD_TAG_FEN[] = "FEN";
inline constexpr char PD_RESULT_WHITE[] = "1-0";
inline constexpr char PD_RESULT_BLACK[] = "0-1";
inline constexpr char PD_RESULT_DRAW[] = "1/2-1/2";
inline constexpr char PD_RESULT_NONE[] = "*";
inline constexpr QChar PD_SEP_MOVE = u'-';
inline constexpr QChar PD_SEP_CAPTURE = u'x';
inline constexpr char PD_BLACK_FIRST[] = "...";

// Board-edge labels for the painter, and its coordinate-label modes and colour.
extern const QStringList PD_LABELS_TOP;
extern const QStringList PD_LABELS_LEFT;
extern const QStringList PD_LABELS_BOTTOM;
extern const QStringList PD_LABELS_RIGHT;
inline constexpr qint32 PD_LABEL_MODE_MIN = 0;
inline constexpr qint32 PD_LABEL_MODE_MAX = 2;
inline constexpr qint32 PD_LABEL_COLOUR = 65535;

// The square text of a square number 1..50; empty otherwise.
QString pdSquareText(qint32 square);

// Cell procedures.
inline bool is_PdPtValid(qint32 x, qint32 y) { return x >= 0 && x < PD_BOARD_SIZE && y >= 0 && y < PD_BOARD_SIZE; }
inline bool is_PdPtValid(const QPoint& pt) { return is_PdPtValid(pt.x(), pt.y()); }
bool is_SamePdPt(const QPoint& a, const QPoint& b);
bool is_SamePdPtSet(const QList<QPoint>& a, const QList<QPoint>& b);
QPoint get_FlipPdPt(qint32 x, qint32 y);
bool is_PdDarkPt(qint32 x, qint32 y);
bool get_PdPtSps(qint32 x, qint32 y, qint32& square);
bool get_PdPtSps(const QPoint& pt, qint32& square);
// The cell of square 1..50; (-1, -1) otherwise.
QPoint get_PdSpsPt(qint32 square);
QList<QPoint> get_PdPtListCopy(const QList<QPoint>& list);
void set_PdPtList(const QList<QPoint>& source, QList<QPoint>& target);
bool is_PtInPdPtList(qint32 x, qint32 y, const QList<QPoint>& list);
bool is_PtInPdPtList(const QPoint& pt, const QList<QPoint>& list);
QPoint get_PdPtStepTo(const QPoint& c, qint32 x, qint32 y);
QPoint get_PdPtBeyond(const QPoint& c, const QPoint& ab);
qint32 get_PdOtherCol(qint32 colour);
qint32 get_PdRstOfEnd(qint32 endCode);

// One piece, or the cleared content of an empty cell.
struct TPDStone {
    qint32 st_tp = PD_KIND_NONE;
    qint32 st_col = PD_COL_NONE;
    qint32 st_sps = -1;
    QPoint st_pt = PD_NO_POINT;

    void clr_St() { *this = TPDStone(); }
    bool is_RealStone() const {
        return (st_tp == PD_KIND_MAN || st_tp == PD_KIND_KING) && (st_col == PD_COL_WHITE || st_col == PD_COL_BLACK);
    }
    void set_StVal(const TPDStone* source);
    void set_StVal(qint32 sttp, qint32 stcol, qint32 stptx, qint32 stpty, qint32 stps);
    bool operator==(const TPDStone&) const = default;
};

using PdStoneList = QList<TPDStone>;

// A text written on a cell of a record's diagram.
struct TPDStrMark {
    QPoint mk_pos = PD_NO_POINT;
    QString mk_val;
};

class TPDPdnDsc;

// One move: a capture path while moves are generated, the played move once
// stored in the history.
class TPDMvPsMk {
public:
    bool is_pwg = false;
    qint32 srcst_tp = PD_KIND_NONE;
    qint32 srcst_col = PD_COL_NONE;
    qint32 bd_sts = PD_BDSTS_NORMAL;
    QString mv_rd_pdndsc;
    QString mv_rd_pdndsc_simp;
    QPoint srcpos = PD_NO_POINT;
    QPoint dstpos = PD_NO_POINT;
    QList<QPoint> eatpslst;
    QList<QPoint> mvpslst;
    QList<QPoint> kgmv_et;
    QList<QPoint> kgmv_nm;
    // Another legal capture ran from the same start to the same end when this
    // move was played, so only the full path text names it.
    bool needs_fullpath = false;

    void set_Value(const TPDMvPsMk& source) { *this = source; }
    void copy_kvnmlst(const QList<QPoint>& nmlst) { kgmv_nm = nmlst; }
    QString get_RoadPdnDsc(bool issmp);
    qint32 Is_EqualPdnDsc(const TPDPdnDsc* pdnobj) const;

    // The cells on which this path may end: the king's alternatives, else the
    // last landing cell.
    QList<QPoint> endCells() const;
    bool canEndOn(const QPoint& cell) const;
    // Whether the squares named between start and end are the stops of this
    // path, one after each capture but the last: the landing cells, or for a
    // king going straight on, any square between the two pieces it takes.
    bool namesStops(const QList<qint32>& squares) const;

    static bool is_EqualEatRoadSts(const TPDMvPsMk* mvobj1, const TPDMvPsMk* mvobj2, bool isbn);
    static bool is_AllSrcPtEqual(const QList<TPDMvPsMk>& mvlist);
};

// One move as a PDN text describes it.
class TPDPdnDsc {
public:
    QString pdn_note;
    bool is_eat = false;
    bool is_pwg = false;
    qint32 pdn_src_dt = 0;
    qint32 pdn_dst_dt = 0;
    QList<qint32> pdn_mvmid;
    QString pdn_dsc_simp;
    QString pdn_dsc_all;

    void set_Value(const TPDPdnDsc& source) { *this = source; }
    bool dset_Value(const TPDMvPsMk* mvobj, bool iseat);
    bool operator==(const TPDPdnDsc&) const = default;
};

// One entry of the move history.
struct TPdMvMkClrIf {
    TPDMvPsMk mvmk_obj;
    PdStoneList etst_lst;
};

}  // namespace draughts
