/*
 * Translates between the board's numeric coordinates and piece kinds and the characters of PGN and
 * FEN, and supplies small helpers for moves, colours, results and rule notes. On the board x runs
 * 0 to 7 for files a to h, while y counts down from rank 8 at 0 to rank 1 at 7, so e2 is (4, 6).
 * Writers return an empty string for values out of range; readers of squares return false and
 * leave their output untouched. Kinds index the letter tables, and the helpers here keep no state
 * between calls.
 */
#include "CKXICLogicDef.h"

#include "platform/LanguageTexts.h"

namespace ichess {

namespace {

const char* const kFiles[8] = {"a", "b", "c", "d", "e", "f", "g", "h"};
// The three piece tables are read at kind - 1, so their order must follow the kinds from KXIC_KING
// to KXIC_PAWN.
const char* const kSanLetters[6] = {"K", "Q", "B", "N", "R", ""};
const char kFenWhite[6] = {'K', 'Q', 'B', 'N', 'R', 'P'};
const char kFenBlack[6] = {'k', 'q', 'b', 'n', 'r', 'p'};

QString languageText(const platform::LanguageTexts* texts, const char* key) {
    // Without texts each key reads as an empty string, so callers need no null test of their own.
    return texts ? texts->text(QLatin1String(key)) : QString();
}

// "%1%" replaced by value, letters compared without regard to case.
QString withCount(const platform::LanguageTexts* texts, const char* key, int value) {
    return platform::fillPlaceholders(languageText(texts, key), {QString::number(value)});
}

QString warningNote(const platform::LanguageTexts* texts, const char* key, int value) {
    return languageText(texts, "CGR_NOTE_E") + QStringLiteral(" ( ") + languageText(texts, "CGR_NOTE_CAP") +
           QStringLiteral(" : ") + withCount(texts, key, value) + QStringLiteral(" )");
}

}  // namespace

QString KXIC_PGNMOV::trs_ZkCodToPgn_X(qint32 codx) {
    return codx >= 0 && codx < 8 ? QLatin1String(kFiles[codx]) : QString();
}

QString KXIC_PGNMOV::trs_ZkCodToPgn_Y(qint32 cody) {
    return cody >= 0 && cody < 8 ? QString::number(8 - cody) : QString();
}

// Each half is checked separately: (4, 4) gives "e4", but (4, -1) gives just "e".
QString KXIC_PGNMOV::trs_ZkCodToPgn(const QPoint& scrpt) {
    return trs_ZkCodToPgn_X(scrpt.x()) + trs_ZkCodToPgn_Y(scrpt.y());
}

bool KXIC_PGNMOV::trs_PgnCodToZk_X(const QString& codx, qint32& outx) {
    if (codx.size() != 1) return false;
    // Lowering the letter first lets "E" and "e" both give 4.
    const char16_t c = codx.at(0).toLower().unicode();
    if (c < u'a' || c > u'h') return false;
    outx = c - u'a';
    return true;
}

bool KXIC_PGNMOV::trs_PgnCodToZk_Y(const QString& cody, qint32& outy) {
    if (cody.size() != 1) return false;
    const char16_t c = cody.at(0).unicode();
    if (c < u'1' || c > u'8') return false;
    // Mirrors the writer: "2" gives 8 - 2 = 6.
    outy = 8 - (c - u'0');
    return true;
}

// The output does not tell which axis was read: "e" and "4" both give 4, so the caller must look
// at the character itself.
bool KXIC_PGNMOV::trs_PgnCodToZk_XY(const QString& codxy, qint32& outxy) {
    if (codxy.size() != 1) return false;
    return codxy.at(0).isDigit() ? trs_PgnCodToZk_Y(codxy, outxy) : trs_PgnCodToZk_X(codxy, outxy);
}

bool KXIC_PGNMOV::trs_PgnCodToZk(const QString& scrpt, QPoint& outpt) {
    if (scrpt.size() != 2) return false;
    qint32 x = 0;
    qint32 y = 0;
    if (!trs_PgnCodToZk_X(scrpt.left(1), x) || !trs_PgnCodToZk_Y(scrpt.mid(1, 1), y)) return false;
    // Written once both halves have parsed, so a bad rank cannot leave a half-changed point.
    outpt = QPoint(x, y);
    return true;
}

// Pawns give an empty string, since SAN writes their moves without a piece letter.
QString KXIC_PGNMOV::trs_StType_ZkToPgn(qint32 sttype) {
    return sttype >= KXIC_KING && sttype <= KXIC_ROOK ? QLatin1String(kSanLetters[sttype - 1]) : QString();
}

qint32 KXIC_PGNMOV::trs_StType_PgnToZk(const QString& sttype) {
    for (qint32 kind = KXIC_KING; kind <= KXIC_ROOK; ++kind) {
        if (sttype == QLatin1String(kSanLetters[kind - 1])) return kind;
    }
    // Whatever matches no letter counts as a pawn, including an empty string and lower case such
    // as "n".
    return KXIC_PAWN;
}

// Letter case carries the colour: a white knight is "N", a black one "n".
QString KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(const KXIC_Stone& icst) {
    if (icst.c_type < KXIC_KING || icst.c_type > KXIC_PAWN) return QString();
    if (icst.c_col == KXIC_COL_WHITE) return QString(QLatin1Char(kFenWhite[icst.c_type - 1]));
    if (icst.c_col == KXIC_COL_BLACK) return QString(QLatin1Char(kFenBlack[icst.c_type - 1]));
    return QString();
}

TKXICStone::TKXICStone(const TKXICStone* stcnobj) {
    // A null source leaves the members at their defaults.
    if (stcnobj) *this = *stcnobj;
}

TKXICMvRcd::TKXICMvRcd(const QPoint& spos, const QPoint& dpos, bool ischk, bool iskcmv, qint32 ispwg)
    : src_pos(spos), dst_pos(dpos), is_chk(ischk), is_kcmv(iskcmv), pwn_chg(ispwg) {}

TKXICMvRcd::TKXICMvRcd(const QPoint& spos, const QPoint& dpos) : src_pos(spos), dst_pos(dpos) {}

TKXICMvRcd::TKXICMvRcd(const KXIC_MOVPOS& mv)
    : src_pos(mv.src_pos),
      dst_pos(mv.dst_pos),
      is_chk(mv.is_chk),
      is_kcmv(mv.is_kcmv),
      pwn_chg(mv.pwn_chg),
      stp_note(mv.stp_note) {}

TKXICMvRcd::TKXICMvRcd(const TKXICMvRcd* other) {
    if (other) *this = *other;
}

bool TKXICMvRcd::is_EqualPos(const TKXICMvRcd* stpkdobj) const {
    // Compares the squares alone, so two promotions to different pieces on the same square count
    // as equal.
    return stpkdobj && stpkdobj->src_pos == src_pos && stpkdobj->dst_pos == dst_pos;
}

QPoint trs_ICFlipPos(const QPoint& pos) { return trs_ICFlipPos(pos.x(), pos.y()); }

QPoint trs_ICFlipPos(qint32 x, qint32 y) {
    // (0, 0) is also the proper flip of (7, 7), so callers that must detect a square off the board
    // test it beforehand.
    if (!isOnBoard(QPoint(x, y))) return QPoint(0, 0);
    // A half turn of the board: (4, 6) becomes (3, 1), and flipping again restores it.
    return QPoint(7 - x, 7 - y);
}

qint32 get_ICOtherCol(qint32 col) {
    if (col == KXIC_COL_WHITE) return KXIC_COL_BLACK;
    if (col == KXIC_COL_BLACK) return KXIC_COL_WHITE;
    return -1;
}

bool is_ICStoneValid(const KXIC_Stone& stone) {
    return stone.c_type >= KXIC_KING && stone.c_type <= KXIC_PAWN &&
           (stone.c_col == KXIC_COL_WHITE || stone.c_col == KXIC_COL_BLACK) && isOnBoard(stone.c_pos);
}

bool is_SameICPt(const QPoint& a, const QPoint& b) { return a == b; }

QString get_ICPgnRstStr(qint32 rst) {
    switch (rst) {
    case KXIC_RST_WHITE: return QStringLiteral("1-0");
    case KXIC_RST_BLACK: return QStringLiteral("0-1");
    case KXIC_RST_DRAW: return QStringLiteral("1/2-1/2");
    default: return QStringLiteral("*");
    }
}

QString get_ICSRuleNote(qint32 code, const platform::LanguageTexts* texts) {
    switch (code) {
    // A warning wraps the same sentence as its verdict below; the number shown is a fixed
    // constant, not a count taken from the game.
    case KXIC_SRULE_FIFTY_WARN: return warningNote(texts, "CGR_ALRD_ICE", KXIC_SRULE_FIFTY_SHOWN);
    case KXIC_SRULE_REPEAT_WARN: return warningNote(texts, "CGR_LPEQ_ICE", KXIC_SRULE_REPEAT_SHOWN);
    case KXIC_SRULE_FIFTY: return withCount(texts, "CGR_ALRD_ICE", KXIC_SRULE_FIFTY_SHOWN);
    case KXIC_SRULE_REPEAT: return withCount(texts, "CGR_LPEQ_ICE", KXIC_SRULE_REPEAT_SHOWN);
    case KXIC_SRULE_TWOKNIGHTS: return languageText(texts, "CGR_SKDM_ICE");
    case KXIC_SRULE_MINORS: return languageText(texts, "CGR_SKMX_ICE");
    default: return QString();
    }
}

QString pgnComment(const QString& text) {
    QString inner = text;
    // PGN brace comments do not nest, and an inner closing brace would end the comment early:
    // "a{b}c" becomes "{abc}".
    inner.remove(u'{');
    inner.remove(u'}');
    return u'{' + inner + u'}';
}

void clr_ICStnList(QList<TKXICStone>* list) {
    if (list) list->clear();
}

void clr_ICPgnMvList(QList<KXIC_PGNMOV>* list) {
    if (list) list->clear();
}

void clr_ICMvRcdList(QList<TKXICMvRcd>* list) {
    if (list) list->clear();
}

}  // namespace ichess
