#pragma once

#include "CKXGoBoard.h"
#include "client/net/TKXGONETUtils.h"
#include "platform/codec/IlbcCodecApi.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

// What the chess lesson start message reads from a game's own records: a
// piece (CXCCStone, KXIC_Stone), a mark (KXCC_MARK, KXIC_MARK) and a move
// (CXCCMovPs, KXIC_MOVPOS); an international-chess move also has its
// promotion code.
template <typename T>
concept LessonChessPiece = requires(const T& p) {
    { p.c_pos.x() } -> std::convertible_to<qint32>;
    { p.c_pos.y() } -> std::convertible_to<qint32>;
    { p.c_col } -> std::convertible_to<qint32>;
    { p.c_type } -> std::convertible_to<qint32>;
};
template <typename T>
concept LessonChessMark = requires(const T& m) {
    { m.mk_val } -> std::convertible_to<QString>;
    { m.mk_pos.x() } -> std::convertible_to<qint32>;
    { m.mk_pos.y() } -> std::convertible_to<qint32>;
};
template <typename T>
concept LessonChessMove = requires(const T& m) {
    { m.src_pos.x() } -> std::convertible_to<qint32>;
    { m.src_pos.y() } -> std::convertible_to<qint32>;
    { m.dst_pos.x() } -> std::convertible_to<qint32>;
    { m.dst_pos.y() } -> std::convertible_to<qint32>;
};
template <typename T>
concept LessonChessPromotingMove = LessonChessMove<T> && requires(const T& m) {
    { m.pwn_chg } -> std::convertible_to<qint32>;
};

// The lesson-recording format of the school rooms: one zlib-compressed unit
// of game type, sound bytes, sound-type marker, recording time and the timed
// board-action frames. Every length read from a unit is checked against it.
//
// Unit after inflation (integers big-endian):
//   0      1  game type: 1 Go, 2 Chinese chess, 3 international chess
//   1      4  L, the length of the sound bytes
//   5      L  sound bytes
//   5+L    4  sound-type marker
//   9+L    4  recording time in seconds
//   13+L   .. action frames, each with its own 4-byte length prefix
class TKXGoRecdUtils {
public:
    TKXGoRecdUtils() = delete;

    static constexpr int GameGo = 1;
    static constexpr int GameChineseChess = 2;
    static constexpr int GameChess = 3;
    static constexpr int SoundGsm = 1;
    static constexpr int SoundIlbc = 2;     // 16-bit PCM, 8000 Hz mono
    static constexpr int SoundIlbcNew = 3;  // 38-byte iLBC frames of 20 ms
    static constexpr int GsmBytesPerSecond = 1625;
    static constexpr int PcmFrameBytes = platform::codec::kPcmFrameBytes;  // one 20-ms frame
    // The largest inflated unit accepted (30 minutes of PCM is about 29 MB).
    static constexpr qsizetype MaxUnitBytes = 64 * 1024 * 1024;

    static QString fileFilter(int gameType);     // "(*.sgd)|*.sgd", "(*.cgd)|*.cgd", "(*.igd)|*.igd"
    static QString fileExtension(int gameType);  // "sgd", "cgd", "igd"

    // Builds and compresses one unit with the new iLBC marker; empty for a
    // game type other than 1 to 3 or a sound length outside soundbts.
    static QByteArray crt_OrvanRecData(int chetype, const QByteArray& soundbts, const QByteArray& msgbts, qint32 tmval,
                                       qint32 sdbtsize);
    static QByteArray crt_CompsMsgData(const QByteArray& msgbts);
    // Inflates a whole unit; empty when the bytes are not one complete zlib
    // stream or inflate beyond maxBytes.
    static QByteArray crt_DeCompsMsgData(const QByteArray& msgbts);
    static bool crt_DeCompsMsgData2(const QByteArray& msgbts, QByteArray& outbts, qsizetype maxBytes = MaxUnitBytes);
    static QByteArray crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2, qint32 msg2size);
    static QByteArray crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2);

    // The game type of an inflated unit (sdtype gets its sound type), or -1.
    static int checkDataType(const QByteArray& msgbts, int& sdtype);
    static int chkDataType_Snd(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Gsm(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC_New(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Ok(int sdtype);

    // The recording time in seconds, or -1.
    static qint32 get_RecTmVal(const QByteArray& vdbts);
    // The sound bytes as stored; empty for an unknown type or a bad length.
    static QByteArray get_SoundData(const QByteArray& vdbts, int sdtype);
    // The sound as the player takes it: GSM or PCM as stored, new iLBC
    // frames decoded to PCM by decodeIlbc.
    using IlbcDecoder = std::function<QByteArray(const QByteArray& frames)>;
    static void set_SoundData2(const QByteArray& vdbts, int sdtype, QByteArray& sdbts, const IlbcDecoder& decodeIlbc);
    // The action frames, each with its length prefix, in order; reading
    // stops at a length that runs past the end.
    static QList<QByteArray> get_MSGFrames(const QByteArray& vdbts);
    // The action messages: every frame that decodes, in order.
    static std::vector<std::unique_ptr<TKXGONETSERMessage>> get_MSGData(const QByteArray& vdbts);

    // Conversions of older recordings into the current layout, offered for
    // saving through chooseFile (a path, empty when cancelled). True only
    // when a file was written.
    using FileChooser = std::function<QString()>;
    // The older GSM layout without marker and time.
    static bool traOldToNew(const QByteArray& cmdata, const FileChooser& chooseFile);
    // A unit with PCM sound, whose sound is encoded to iLBC frames.
    using IlbcEncoder = std::function<QByteArray(const QByteArray& pcm, int frameCount)>;
    static bool traOldToNew2(const QByteArray& cmdata, const IlbcEncoder& encodeIlbc, const FileChooser& chooseFile);

    // Opens the player in the format of a sound type: GSM with Open, PCM
    // and new iLBC with OpenByFormat_Ilbc. False for no player, an unknown
    // type or a player that did not open. The player is a TACMWaveOut; the
    // template keeps the audio layer out of this QtCore-only library.
    template <typename WaveOut>
    static bool SdOpen_WiSTp(WaveOut* playerobj, int sdtype) {
        if (!playerobj || !Is_SdType_Ok(sdtype)) return false;
        if (sdtype == SoundGsm)
            playerobj->Open();
        else
            playerobj->OpenByFormat_Ilbc();
        return !playerobj->closed;
    }

    // Board-action messages. Each returns the whole frame: message type the
    // time mark (tenths of a second), head [action code], body as listed,
    // Null attachment.

    // Go action codes.
    enum GoAction : qint32 {
        GoIniA = 100,
        GoIniB,
        GoIniC,
        GoStone,
        GoMark,
        GoClrMark,
        GoBack,
        GoBack5,
        GoStart,
        GoNext,
        GoNext5,
        GoJump,
        GoReSizeBd,
        GoLoadSGF,
        GoBeginStudy,
        GoEndStudy,
        GoClrBoard,
        GoShowTxt,
        GoIniD,
        GoSmcDgm = 121
    };
    // A stone in the start messages is [colour, x, y], a mark [label, x, y].
    // [bdsize, stones, marks], time mark 0.
    static QByteArray crtMsgBts_IniA(qint32 bdsize, const QList<TKXGoStone>& strecd, const QList<Stone_Mark>& mkrecd);
    // [sgfstring, stdidx], time mark 0.
    static QByteArray crtMsgBts_IniB(const QString& sgfstring, qint32 stdidx);
    // [sgfstring, stdidx, stones, marks], time mark 0.
    static QByteArray crtMsgBts_IniC(const QString& sgfstring, qint32 stdidx, const QList<TKXGoStone>& strecd,
                                     const QList<Stone_Mark>& mkrecd);
    // [bdsize, stones, study stones, marks, study marks], time mark 0.
    static QByteArray crtMsgBts_IniD(qint32 bdsize, const QList<TKXGoStone>& strecd,
                                     const QList<TKXGoStone>& stdystlist, const QList<Stone_Mark>& mkrecd,
                                     const QList<Stone_Mark>& stdymklist);
    // [posx, posy, stcol].
    static QByteArray crtMsgBts_GoStone(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol) {
        return integersMsg(tmmark, GoStone, {posx, posy, stcol});
    }
    // [posx, posy, mkchr].
    static QByteArray crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, const QString& mkchr);
    static QByteArray crtMsgBts_ClrMark(qint32 tmmark) { return nullMsg(tmmark, GoClrMark); }
    static QByteArray crtMsgBts_GoBack(qint32 tmmark) { return nullMsg(tmmark, GoBack); }
    static QByteArray crtMsgBts_GoBack5(qint32 tmmark) { return nullMsg(tmmark, GoBack5); }
    static QByteArray crtMsgBts_GoStart(qint32 tmmark) { return nullMsg(tmmark, GoStart); }
    static QByteArray crtMsgBts_GoNext(qint32 tmmark) { return nullMsg(tmmark, GoNext); }
    static QByteArray crtMsgBts_GoNext5(qint32 tmmark) { return nullMsg(tmmark, GoNext5); }
    static QByteArray crtMsgBts_GoJump(qint32 tmmark, qint32 stidx) { return integerMsg(tmmark, GoJump, stidx); }
    static QByteArray crtMsgBts_ReSizeBd(qint32 tmmark, qint32 bdsz) { return integerMsg(tmmark, GoReSizeBd, bdsz); }
    static QByteArray crtMsgBts_LoadSGF(qint32 tmmark, const QString& sgfstr) {
        return textMsg(tmmark, GoLoadSGF, sgfstr);
    }
    static QByteArray crtMsgBts_GoBeginStudy(qint32 tmmark) { return nullMsg(tmmark, GoBeginStudy); }
    static QByteArray crtMsgBts_GoEndStudy(qint32 tmmark) { return nullMsg(tmmark, GoEndStudy); }
    static QByteArray crtMsgBts_GoClrBoard(qint32 tmmark) { return nullMsg(tmmark, GoClrBoard); }
    static QByteArray crtMsgBts_ShowTxt(qint32 tmmark, const QString& msgtxt) {
        return textMsg(tmmark, GoShowTxt, msgtxt);
    }
    // Seven texts: [smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr].
    static QByteArray crtMsgBts_GO_SmcDgm(qint32 tmmark, const QString& smid, const QString& smusid,
                                          const QString& smqpinfo, const QString& smadmkinfo, const QString& smnote,
                                          const QString& smusnick, const QString& smuslevstr) {
        return textsMsg(tmmark, GoSmcDgm, {smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr});
    }

    // The chess games share their actions; the code is the game's base plus
    // the action.
    enum class ChessGame : qint32 { Chinese = 1000, International = 2000 };
    enum ChessAction : qint32 {
        ChsIni,
        ChsClrBoard,
        ChsSetMdCBd,
        ChsAddStone,
        ChsAddMark,
        ChsSetCBdPlay,
        ChsSetNBdPlay,
        ChsLoadQp,
        ChsGoNext,
        ChsGoNext5,
        ChsGoEnd,
        ChsGoBack,
        ChsGoBack5,
        ChsGoStart,
        ChsPyStep,
        ChsClrMark,
        ChsBgStudy,
        ChsOvStudy,
        ChsShowTxt,
        ChsSmcDgm
    };
    static constexpr qint32 chessCode(ChessGame game, ChessAction action) { return static_cast<qint32>(game) + action; }

    // [rmmode, qpinfo, nowstpidx, pieces, marks, play moves, study moves,
    // study marks], time mark -1. A piece is [x, y, colour, kind], a mark
    // [text, x, y], a move [source x, source y, target x, target y] and, in
    // international chess, the promotion code.
    template <LessonChessPiece Piece, LessonChessMark Mark, LessonChessMove Move>
    static QByteArray crtMB_CC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                   const QList<Piece>& addstlist, const QList<Mark>& admklist,
                                   const QList<Move>& stplaymvlist, const QList<Move>& ststdymvlist,
                                   const QList<Mark>& stdymklist) {
        return chessIniMsg(ChessGame::Chinese, rmmode, qpinfo, nowstpidx, piecesValue(addstlist), marksValue(admklist),
                           movesValue<false>(stplaymvlist), movesValue<false>(ststdymvlist), marksValue(stdymklist));
    }
    template <LessonChessPiece Piece, LessonChessMark Mark, LessonChessPromotingMove Move>
    static QByteArray crtMB_IC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                   const QList<Piece>& addstlist, const QList<Mark>& admklist,
                                   const QList<Move>& stplaymvlist, const QList<Move>& ststdymvlist,
                                   const QList<Mark>& stdymklist) {
        return chessIniMsg(ChessGame::International, rmmode, qpinfo, nowstpidx, piecesValue(addstlist),
                           marksValue(admklist), movesValue<true>(stplaymvlist), movesValue<true>(ststdymvlist),
                           marksValue(stdymklist));
    }
    // Actions without arguments carry Int 0.
    static QByteArray crtMB_CC_CLRBOARD(qint32 tmmark) { return chessZero(ChessGame::Chinese, ChsClrBoard, tmmark); }
    static QByteArray crtMB_IC_CLRBOARD(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsClrBoard, tmmark);
    }
    static QByteArray crtMB_CC_SETMDCBD(qint32 tmmark) { return chessZero(ChessGame::Chinese, ChsSetMdCBd, tmmark); }
    static QByteArray crtMB_IC_SETMDCBD(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsSetMdCBd, tmmark);
    }
    // [posx, posy, stcol, sttype].
    static QByteArray crtMB_CC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
        return integersMsg(tmmark, chessCode(ChessGame::Chinese, ChsAddStone), {posx, posy, stcol, sttype});
    }
    static QByteArray crtMB_IC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
        return integersMsg(tmmark, chessCode(ChessGame::International, ChsAddStone), {posx, posy, stcol, sttype});
    }
    // [admk, posx, posy].
    static QByteArray crtMB_CC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString& admk) {
        return markMsg(tmmark, chessCode(ChessGame::Chinese, ChsAddMark), admk, posx, posy);
    }
    static QByteArray crtMB_IC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString& admk) {
        return markMsg(tmmark, chessCode(ChessGame::International, ChsAddMark), admk, posx, posy);
    }
    static QByteArray crtMB_CC_SETCBDPLAY(qint32 tmmark) {
        return chessZero(ChessGame::Chinese, ChsSetCBdPlay, tmmark);
    }
    static QByteArray crtMB_IC_SETCBDPLAY(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsSetCBdPlay, tmmark);
    }
    static QByteArray crtMB_CC_SETNBDPLAY(qint32 tmmark) {
        return chessZero(ChessGame::Chinese, ChsSetNBdPlay, tmmark);
    }
    static QByteArray crtMB_IC_SETNBDPLAY(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsSetNBdPlay, tmmark);
    }
    static QByteArray crtMB_CC_LOADQP(qint32 tmmark, const QString& qpstr) {
        return textMsg(tmmark, chessCode(ChessGame::Chinese, ChsLoadQp), qpstr);
    }
    static QByteArray crtMB_IC_LOADQP(qint32 tmmark, const QString& qpstr) {
        return textMsg(tmmark, chessCode(ChessGame::International, ChsLoadQp), qpstr);
    }
    // The step actions carry the step index.
    static QByteArray crtMB_CC_GONEXT(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoNext, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GONEXT(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoNext, tmmark, nowstepidx);
    }
    static QByteArray crtMB_CC_GONEXT5(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoNext5, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GONEXT5(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoNext5, tmmark, nowstepidx);
    }
    static QByteArray crtMB_CC_GOEND(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoEnd, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GOEND(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoEnd, tmmark, nowstepidx);
    }
    static QByteArray crtMB_CC_GOBACK(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoBack, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GOBACK(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoBack, tmmark, nowstepidx);
    }
    static QByteArray crtMB_CC_GOBACK5(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoBack5, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GOBACK5(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoBack5, tmmark, nowstepidx);
    }
    static QByteArray crtMB_CC_GOSTART(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::Chinese, ChsGoStart, tmmark, nowstepidx);
    }
    static QByteArray crtMB_IC_GOSTART(qint32 tmmark, qint32 nowstepidx) {
        return chessInt(ChessGame::International, ChsGoStart, tmmark, nowstepidx);
    }
    // [srcx, srcy, dstx, dsty]; international chess adds bgchg, the promotion code.
    static QByteArray crtMB_CC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
        return integersMsg(tmmark, chessCode(ChessGame::Chinese, ChsPyStep), {srcx, srcy, dstx, dsty});
    }
    static QByteArray crtMB_IC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) {
        return integersMsg(tmmark, chessCode(ChessGame::International, ChsPyStep), {srcx, srcy, dstx, dsty, bgchg});
    }
    static QByteArray crtMB_CC_CLRMARK(qint32 tmmark) { return chessZero(ChessGame::Chinese, ChsClrMark, tmmark); }
    static QByteArray crtMB_IC_CLRMARK(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsClrMark, tmmark);
    }
    static QByteArray crtMB_CC_BGSTUDY(qint32 tmmark) { return chessZero(ChessGame::Chinese, ChsBgStudy, tmmark); }
    static QByteArray crtMB_IC_BGSTUDY(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsBgStudy, tmmark);
    }
    static QByteArray crtMB_CC_OVSTUDY(qint32 tmmark) { return chessZero(ChessGame::Chinese, ChsOvStudy, tmmark); }
    static QByteArray crtMB_IC_OVSTUDY(qint32 tmmark) {
        return chessZero(ChessGame::International, ChsOvStudy, tmmark);
    }
    static QByteArray crtMB_CC_SHOWTXT(qint32 tmmark, const QString& msgtxt) {
        return textMsg(tmmark, chessCode(ChessGame::Chinese, ChsShowTxt), msgtxt);
    }
    static QByteArray crtMB_IC_SHOWTXT(qint32 tmmark, const QString& msgtxt) {
        return textMsg(tmmark, chessCode(ChessGame::International, ChsShowTxt), msgtxt);
    }
    // Seven texts, as crtMsgBts_GO_SmcDgm.
    static QByteArray crtMsgBts_CC_SmcDgm(qint32 tmmark, const QString& smid, const QString& smusid,
                                          const QString& smqpinfo, const QString& smadmkinfo, const QString& smnote,
                                          const QString& smusnick, const QString& smuslevstr) {
        return textsMsg(tmmark, chessCode(ChessGame::Chinese, ChsSmcDgm),
                        {smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr});
    }
    static QByteArray crtMsgBts_IC_SmcDgm(qint32 tmmark, const QString& smid, const QString& smusid,
                                          const QString& smqpinfo, const QString& smadmkinfo, const QString& smnote,
                                          const QString& smusnick, const QString& smuslevstr) {
        return textsMsg(tmmark, chessCode(ChessGame::International, ChsSmcDgm),
                        {smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr});
    }

private:
    // Bodies: Null, one Integer, one String, Integers, Strings, a mark.
    static QByteArray nullMsg(qint32 tmmark, qint32 code);
    static QByteArray integerMsg(qint32 tmmark, qint32 code, qint32 value);
    static QByteArray textMsg(qint32 tmmark, qint32 code, const QString& text);
    static QByteArray integersMsg(qint32 tmmark, qint32 code, const QList<qint32>& values);
    static QByteArray textsMsg(qint32 tmmark, qint32 code, const QStringList& texts);
    static QByteArray markMsg(qint32 tmmark, qint32 code, const QString& text, qint32 posx, qint32 posy);
    static QByteArray chessInt(ChessGame game, ChessAction action, qint32 tmmark, qint32 value) {
        return integerMsg(tmmark, chessCode(game, action), value);
    }
    static QByteArray chessZero(ChessGame game, ChessAction action, qint32 tmmark) {
        return chessInt(game, action, tmmark, 0);
    }
    static QByteArray chessIniMsg(ChessGame game, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                  SerObjectPtr pieces, SerObjectPtr marks, SerObjectPtr playMoves,
                                  SerObjectPtr studyMoves, SerObjectPtr studyMarks);

    template <typename Piece>
    static SerObjectPtr piecesValue(const QList<Piece>& pieces) {
        net::SequenceBuilder list;
        for (const Piece& p : pieces)
            list.sequence(
                net::SequenceBuilder().integer(p.c_pos.x()).integer(p.c_pos.y()).integer(p.c_col).integer(p.c_type));
        return list.build();
    }
    template <typename Mark>
    static SerObjectPtr marksValue(const QList<Mark>& marks) {
        net::SequenceBuilder list;
        for (const Mark& m : marks)
            list.sequence(net::SequenceBuilder().string(m.mk_val).integer(m.mk_pos.x()).integer(m.mk_pos.y()));
        return list.build();
    }
    template <bool WithPromotion, typename Move>
    static SerObjectPtr movesValue(const QList<Move>& moves) {
        net::SequenceBuilder list;
        for (const Move& m : moves) {
            net::SequenceBuilder move;
            move.integer(m.src_pos.x()).integer(m.src_pos.y()).integer(m.dst_pos.x()).integer(m.dst_pos.y());
            if constexpr (WithPromotion) move.integer(m.pwn_chg);
            list.sequence(move);
        }
        return list.build();
    }
};
