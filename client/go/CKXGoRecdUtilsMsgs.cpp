// The board-action messages of lesson recordings.
#include "CKXGoRecdUtils.h"

namespace {

// These tags accompany the texts given to crt_NormMsg: integers are passed as decimal strings, so
// the tag at the same index marks a value as an integer or a string.
constexpr int Int = SER_TAG_INTEGER;
constexpr int Str = SER_TAG_STRING;

// [colour, x, y] per stone.
SerObjectPtr goStonesValue(const QList<TKXGoStone>& stones) {
    // An empty list still builds a value, so the stones keep their place in the start message and
    // the fields after them do not shift.
    net::SequenceBuilder list;
    for (const TKXGoStone& s : stones)
        list.sequence(net::SequenceBuilder().integer(s.st_color).integer(s.pos_x).integer(s.pos_y));
    return list.build();
}

// [label, x, y] per mark; a mark without a label has an empty text.
SerObjectPtr goMarksValue(const QList<Stone_Mark>& marks) {
    net::SequenceBuilder list;
    // The null test matters because converting a null QChar directly gives a one-character string
    // holding U+0000, not an empty text.
    for (const Stone_Mark& m : marks)
        list.sequence(
            net::SequenceBuilder().string(m.adchr.isNull() ? QString() : QString(m.adchr)).integer(m.x).integer(m.y));
    return list.build();
}

// Keeps the order of the values, so {3, 15, 1} becomes "3", "15", "1" and lines up with a tag list
// of the same length.
QStringList numbers(const QList<qint32>& values) {
    QStringList texts;
    texts.reserve(values.size());
    for (const qint32 v : values) texts.append(QString::number(v));
    return texts;
}

}  // namespace

// The Go actions without arguments end here with a Null body, whereas the chess ones go through
// chessZero and carry an integer 0.
QByteArray TKXGoRecdUtils::nullMsg(qint32 tmmark, qint32 code) {
    return TKXGONETUtils::crt_Msg(tmmark, code, std::make_unique<TKXGONETSERNullObject>());
}

// Also serves chessZero: clearing the marks in Chinese chess arrives as code 1000 + 15 = 1015 with
// value 0.
QByteArray TKXGoRecdUtils::integerMsg(qint32 tmmark, qint32 code, qint32 value) {
    return TKXGONETUtils::crt_NormMsg(tmmark, code, QString::number(value), Int);
}

QByteArray TKXGoRecdUtils::textMsg(qint32 tmmark, qint32 code, const QString& text) {
    return TKXGONETUtils::crt_NormMsg(tmmark, code, text, Str);
}

// The tag list is sized from the values, so one method serves three, four or five integers. The
// parentheses matter: QList<int>{n, Int} would be a list of two elements, not n copies of the tag.
QByteArray TKXGoRecdUtils::integersMsg(qint32 tmmark, qint32 code, const QList<qint32>& values) {
    return TKXGONETUtils::crt_NormMsg(tmmark, code, numbers(values), QList<int>(values.size(), Int));
}

QByteArray TKXGoRecdUtils::textsMsg(qint32 tmmark, qint32 code, const QStringList& texts) {
    return TKXGONETUtils::crt_NormMsg(tmmark, code, texts, QList<int>(texts.size(), Str));
}

// Chess marks put the text before the coordinates, while crtMsgBts_GoMark puts it after them;
// texts and tags must be reordered together.
QByteArray TKXGoRecdUtils::markMsg(qint32 tmmark, qint32 code, const QString& text, qint32 posx, qint32 posy) {
    return TKXGONETUtils::crt_NormMsg(tmmark, code, {text, QString::number(posx), QString::number(posy)},
                                      {Str, Int, Int});
}

// The stones and marks are nested sequences, so the body is built as an object for crt_Msg instead
// of as flat texts with tags.
QByteArray TKXGoRecdUtils::crtMsgBts_IniA(qint32 bdsize, const QList<TKXGoStone>& strecd,
                                          const QList<Stone_Mark>& mkrecd) {
    return TKXGONETUtils::crt_Msg(
        0, GoIniA,
        net::SequenceBuilder().integer(bdsize).value(goStonesValue(strecd)).value(goMarksValue(mkrecd)).build());
}

QByteArray TKXGoRecdUtils::crtMsgBts_IniB(const QString& sgfstring, qint32 stdidx) {
    return TKXGONETUtils::crt_NormMsg(0, GoIniB, {sgfstring, QString::number(stdidx)}, {Str, Int});
}

QByteArray TKXGoRecdUtils::crtMsgBts_IniC(const QString& sgfstring, qint32 stdidx, const QList<TKXGoStone>& strecd,
                                          const QList<Stone_Mark>& mkrecd) {
    return TKXGONETUtils::crt_Msg(0, GoIniC,
                                  net::SequenceBuilder()
                                      .string(sgfstring)
                                      .integer(stdidx)
                                      .value(goStonesValue(strecd))
                                      .value(goMarksValue(mkrecd))
                                      .build());
}

// Both stone lists come before both mark lists. Lists of the same kind have the same type and
// shape, so swapping them would still compile and build a well-formed message.
QByteArray TKXGoRecdUtils::crtMsgBts_IniD(qint32 bdsize, const QList<TKXGoStone>& strecd,
                                          const QList<TKXGoStone>& stdystlist, const QList<Stone_Mark>& mkrecd,
                                          const QList<Stone_Mark>& stdymklist) {
    return TKXGONETUtils::crt_Msg(0, GoIniD,
                                  net::SequenceBuilder()
                                      .integer(bdsize)
                                      .value(goStonesValue(strecd))
                                      .value(goStonesValue(stdystlist))
                                      .value(goMarksValue(mkrecd))
                                      .value(goMarksValue(stdymklist))
                                      .build());
}

QByteArray TKXGoRecdUtils::crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, const QString& mkchr) {
    return TKXGONETUtils::crt_NormMsg(tmmark, GoMark, {QString::number(posx), QString::number(posy), mkchr},
                                      {Int, Int, Str});
}

// Serves both games, because any promotion code is already inside the move sequences. The five
// lists share one pointer type, so the compiler cannot catch a wrong order.
QByteArray TKXGoRecdUtils::chessIniMsg(ChessGame game, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                       SerObjectPtr pieces, SerObjectPtr marks, SerObjectPtr playMoves,
                                       SerObjectPtr studyMoves, SerObjectPtr studyMarks) {
    // ChsIni is 0, so the code is the game's base itself, 1000 or 2000. Each list is moved into
    // the builder and must not be used afterwards.
    return TKXGONETUtils::crt_Msg(-1, chessCode(game, ChsIni),
                                  net::SequenceBuilder()
                                      .integer(rmmode)
                                      .string(qpinfo)
                                      .integer(nowstpidx)
                                      .value(std::move(pieces))
                                      .value(std::move(marks))
                                      .value(std::move(playMoves))
                                      .value(std::move(studyMoves))
                                      .value(std::move(studyMarks))
                                      .build());
}
