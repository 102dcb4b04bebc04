// PGN export of a record.
#include "CKXICQiPu.h"

#include "platform/LegacyText.h"

namespace ichess {

namespace {

const QString kPgnLineEnd = QStringLiteral("\r\n");
// The four PGN result tokens; get_PgnLstMvRstStr strips them from a move text before it adds the
// current one.
const QString kTokens[4] = {QStringLiteral("*"), QStringLiteral("1-0"), QStringLiteral("0-1"),
                            QStringLiteral("1/2-1/2")};

// A tag value between double quotes: backslash and quote escaped, line
// breaks and other control characters made blanks.
QString tagValue(const QString& value) {
    // A control character becomes a blank instead of being dropped, so words on two lines stay
    // apart. A bare quote would end the value early: a"b becomes a\"b.
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\' || c == u'"') out += u'\\';
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
    }
    return out;
}

QString tagPair(const char* name, const QString& value) {
    return u'[' + QLatin1String(name) + QLatin1String(" \"") + tagValue(value) + QLatin1String("\"]") + kPgnLineEnd;
}

QString trimmedRight(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

}  // namespace

void TKXICQiPu::PgnFile_DoCreate(QList<KXIC_PGNMOV>& stmovslst, bool wisfst) {
    PgnFile_DoCreate(QString(), stmovslst, wisfst);
}

void TKXICQiPu::PgnFile_DoCreate(const QString& pgfenhd, const QString& pgfenfst, const QString& pgfenkcmv,
                                 QList<KXIC_PGNMOV>& stmovslst, bool wisfst) {
    // An empty first part means the usual start position, so the other FEN parts are ignored and
    // no SetUp or FEN tag is written.
    if (pgfenhd.isEmpty()) {
        PgnFile_DoCreate(stmovslst, wisfst);
        return;
    }
    // The FEN describes the position before the first move, so its move
    // number is 1 whichever side moves first.
    const QString fen =
        pgfenhd + pgfenfst + (pgfenkcmv.isEmpty() ? QStringLiteral("-") : pgfenkcmv) + QStringLiteral(" - 0 1");
    PgnFile_DoCreate(fen, stmovslst, wisfst);
}

// Builds the whole PGN text and replaces what pgn_filecont held. On the way the last entry of
// stmovslst is rewritten with comment and result, so the caller's list changes too.
void TKXICQiPu::PgnFile_DoCreate(const QString& pgnfen, QList<KXIC_PGNMOV>& stmovslst, bool wisfst) {
    QString comment;
    const qint32 result = get_PgnRstItVal(comment);
    const QString moves = PgnFile_CrtMvStr(stmovslst, comment, result, wisfst);
    QString tags = PgnFile_PgnPreMkFileStr(result, qint32(stmovslst.size()));
    // A position other than the start needs SetUp "1" with its FEN, and an
    // empty line parts the tags from the moves, as the PGN standard asks.
    if (pgnfen.size() >= 2) tags += tagPair("SetUp", QStringLiteral("1")) + tagPair("FEN", pgnfen);
    pgn_filecont = tags + kPgnLineEnd + moves;
}

void TKXICQiPu::PgnFile_DoCreate_Boc(const QList<KXIC_PGNMOV>& stmovslst) {
    // Without moves the earlier pgn_filecont stays as it was.
    if (stmovslst.isEmpty()) return;
    pgn_filecont =
        PgnFile_PgnPreMkFileStr_Boc(qint32(stmovslst.size())) + kPgnLineEnd + PgnFile_CrtMvStr_Boc(stmovslst);
}

// Numbers the moves in pairs. With white first, e4 e5 Nf3 gives "1. e4 e5 2. Nf3"; with black
// first, the text opens with "1... e5 " and white's next move starts number 2. The loop leaves the
// final move to the code after it.
QString TKXICQiPu::pgnMoveNumbers(const QList<KXIC_PGNMOV>& moves, bool wisfst) {
    const qsizetype n = moves.size();
    if (n == 0) return QString();
    auto text = [&](qsizetype i) { return moves[i].pgn_dsc; };
    QString out;
    qsizetype start = 0;
    qint32 k = 1;
    if (!wisfst) {
        out = QLatin1String("1... ") + text(0);
        // Has to return here: with n and start both 1 the remainder is 0, so blackLast would be
        // true and the only move would be written twice.
        if (n == 1) return out;
        out += u' ';
        start = 1;
        k = 2;
    }
    // When black makes the last move, the last pair stays open and black's
    // move follows after one more blank.
    const bool blackLast = (n - start) % 2 == 0;
    for (qsizetype i = start; i <= n - 2; i += 2, ++k) {
        QString pair = QString::number(k) + QLatin1String(". ") + text(i) + u' ';
        if (!(i + 1 == n - 1 && blackLast)) pair += text(i + 1);
        out += pair + u' ';
    }
    if (blackLast)
        out += text(n - 1);
    else
        out += QString::number(k) + QLatin1String(". ") + text(n - 1);
    return out;
}

QString TKXICQiPu::PgnFile_CrtMvStr(QList<KXIC_PGNMOV>& stmovslst, const QString& newstrdsc, qint32 pgnrstval,
                                    bool wisfst) const {
    if (stmovslst.isEmpty()) return QString();
    KXIC_PGNMOV& last = stmovslst.last();
    // A repeated export strips the old result token from this entry first, so tokens do not pile
    // up.
    last.pgn_dsc = get_PgnLstMvRstStr(last.pgn_dsc, newstrdsc, pgnrstval);
    return pgnMoveNumbers(stmovslst, wisfst);
}

QString TKXICQiPu::PgnFile_CrtMvStr_Boc(const QList<KXIC_PGNMOV>& stmovslst) const {
    QString out = pgnMoveNumbers(stmovslst, true);
    if (!game_result.isEmpty()) out += pgnComment(game_result);
    return out;
}

QString TKXICQiPu::pgnTags(const QString& whiteLevel, const QString& blackLevel, const QString& result,
                           qint32 gmstpct) const {
    QString out = tagPair("Event", get_QPSvStr_GmName());
    const QString date = get_QPDate_Pgn();
    if (!date.isEmpty()) out += tagPair("Date", date);
    if (!game_location.isEmpty()) out += tagPair("Site", game_location);
    out += tagPair("White", game_white + QLatin1String(" (") + whiteLevel + u')');
    out += tagPair("Black", game_black + QLatin1String(" (") + blackLevel + u')');
    // PlyCount counts half-moves, so 1. e4 e5 2. Nf3 gives 3.
    out += tagPair("PlyCount", QString::number(gmstpct));
    out += tagPair("Result", result);
    return out;
}

QString TKXICQiPu::PgnFile_PgnPreMkFileStr(qint32 gmrst, qint32 gmstpct) const {
    return pgnTags(get_QPSvStr_UsLev(game_whitelevel), get_QPSvStr_UsLev(game_blacklevel), get_ICPgnRstStr(gmrst),
                   gmstpct);
}

// Unlike PgnFile_PgnPreMkFileStr, this puts the levels and the result into the tags as stored.
QString TKXICQiPu::PgnFile_PgnPreMkFileStr_Boc(qint32 gmstpct) const {
    return pgnTags(game_whitelevel, game_blacklevel, game_result, gmstpct);
}

// Closes the last move with comment and result. "Qh5#  1-0" is cut to "Qh5#", then gets the
// comment, two blanks and the token. A text that already holds an opening brace keeps its own
// comment and pgnrstclr is not used; only its result tokens are replaced.
QString TKXICQiPu::get_PgnLstMvRstStr(const QString& oripgnstr, const QString& pgnrstclr, qint32 pgnrst) {
    QString text;
    if (oripgnstr.contains(u'{')) {
        text = oripgnstr;
    } else {
        qsizetype cut = -1;
        for (const QString& token : kTokens) {
            cut = oripgnstr.indexOf(token);
            if (cut >= 0) break;
        }
        text = trimmedRight(cut >= 0 ? oripgnstr.left(cut) : oripgnstr) + pgnrstclr;
    }
    for (const QString& token : kTokens) text.remove(token);
    return trimmedRight(text) + QLatin1String("  ") + get_ICPgnRstStr(pgnrst);
}

QString TKXICQiPu::get_QPDate_Pgn() const { return get_QPDate().replace(u'-', u'.'); }

// Edits the finished text, so an export has to run first; without a brace pair nothing changes.
// Braces are taken out of the new text because a closing one would end the PGN comment early. With
// "{old}" starting at 10, close is 14 and the 3 characters from 11 are replaced; an empty text
// removes all 5.
void TKXICQiPu::PgnFile_ChgRstClrDsc(const QString& newrstdsc) {
    QString comment = newrstdsc;
    comment.remove(u'{');
    comment.remove(u'}');
    comment = comment.trimmed();
    const qsizetype open = pgn_filecont.lastIndexOf(u'{');
    if (open < 0 || open == pgn_filecont.size() - 1) return;
    const qsizetype close = pgn_filecont.indexOf(u'}', open + 1);
    if (close < 0) return;
    if (comment.isEmpty())
        pgn_filecont.remove(open, close - open + 1);
    else
        pgn_filecont.replace(open + 1, close - open - 1, comment);
}

QByteArray TKXICQiPu::pgnFileBytes() const { return platform::encodeLegacyText(pgn_filecont); }

}  // namespace ichess
