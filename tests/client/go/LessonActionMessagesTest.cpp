// The board-action messages of lesson recordings, decoded with the frame
// decoder, and the opening of the voice player by sound type.
#include "ACMWaveOut.h"
#include "CKXGOSEROBJ.h"
#include "CKXGoRecdUtils.h"
#include "CKXZKContestDftRuleObj.h"
#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/ichess/core/CKXICLogicDef.h"
#include "platform/LanguageTexts.h"

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace lesson_action_messages_test {

namespace {

using R = TKXGoRecdUtils;
using namespace cchess;
using namespace ichess;

// A decoded value as text: 7, "text", null, [a, b].
QString valueText(const TKXGONETSERObject* value) {
    if (!value) return QStringLiteral("<none>");
    switch (value->get_Type()) {
    case SER_TAG_INTEGER: return QString::number(static_cast<const TKXGONETSERIntegerObject*>(value)->get_Value());
    // Text is put in quotes, so the string "7" and the integer 7 do not compare equal. Nothing
    // inside it is escaped: expected bodies hold quotes and backslashes exactly as they are in the
    // decoded text.
    case SER_TAG_STRING: return u'"' + static_cast<const TKXGONETSERStringObject*>(value)->get_Value() + u'"';
    case SER_TAG_BOOLEAN: return static_cast<const TKXGONETSERBooleanObject*>(value)->get_Value() ? "true" : "false";
    case SER_TAG_NULL: return QStringLiteral("null");
    case SER_TAG_SEQUENCE: {
        const auto* seq = static_cast<const TKXGONETSERSequenceObject*>(value);
        QStringList items;
        // Each element goes through valueText() again, so nested lists print nested: a list of two
        // stones becomes [[1, 3, 4], [2, 15, 16]], and an empty list becomes [].
        for (int i = 0; i < seq->count(); ++i) items.append(valueText(seq->at(i)));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    // An unexpected tag becomes text with its number, so a mismatch shows in the failure output
    // instead of stopping the test.
    default: return QStringLiteral("<tag %1>").arg(value->get_Type());
    }
}

// One built frame and what decoding it must give: the message type, the single operation code in
// the head, and the body in the notation of valueText(). The timed builders put their first
// argument into the type, so GoStone(25, ...) expects type 25 and code 103.
struct Case {
    const char* name;
    QByteArray frame;
    qint32 type;
    qint32 code;
    QString body;
};

void expectFrame(const Case& c) {
    SCOPED_TRACE(c.name);
    const TKXGONETSERMessage message(c.frame);
    // A failed decode ends this helper here, before the parts of the message are looked at. ASSERT
    // returns from this function alone, so the caller's loop goes on with the next frame, and the
    // trace names the failing one.
    ASSERT_TRUE(message.isDecoded());
    EXPECT_EQ(message.get_Msg_Type(), c.type);
    // The head is a sequence holding one integer, so code 103 must print as [103] and not as a
    // bare 103.
    EXPECT_EQ(valueText(message.MSG_Head.get()), QStringLiteral("[%1]").arg(c.code));
    EXPECT_EQ(valueText(message.MSG_Body.get()), c.body);
    EXPECT_EQ(valueText(message.MSG_Body_ATTTCH.get()), "null");
}

TEST(LessonActionMessages, GoBuildersGiveTheirCodesAndBodies) {
    // Stones are given as x, y, colour but travel with the colour first: {3, 4, 1} is expected as
    // [1, 3, 4].
    const QList<TKXGoStone> stones{{3, 4, 1}, {15, 16, 2}};
    // A mark travels as text, x, y, so {2, 5, 'A', 0} becomes ["A", 2, 5]. A null character
    // becomes an empty string, and the fourth value does not appear in the body, whether it is 0
    // or 3.
    const QList<Stone_Mark> marks{{2, 5, u'A', 0}, {7, 8, QChar(), 3}};
    const QList<TKXGoStone> study{{0, 18, 2}};
    const QList<Stone_Mark> studyMarks{{1, 1, u'中', 0}};
    const QString sgf = QStringLiteral("(;FF[4]SZ[19];B[dd])");
    // The fifth text holds a bracket and a backslash, and the sixth is not ASCII, so the row shows
    // that such characters come through unchanged and do not end a string or the list early.
    const QString seven = R"(["id", "u1", "qp", "mk", "note ] \", "黑白", "5D"])";
    // The set-up messages carry type 0. The other rows each use a different number as their first
    // argument, so a builder that mixed up its type with its code or body would be noticed.
    // Actions without a value have a null body.
    const Case cases[] = {
        {"IniA", R::crtMsgBts_IniA(19, stones, marks), 0, 100,
         R"([19, [[1, 3, 4], [2, 15, 16]], [["A", 2, 5], ["", 7, 8]]])"},
        {"IniA empty lists", R::crtMsgBts_IniA(9, {}, {}), 0, 100, "[9, [], []]"},
        {"IniB", R::crtMsgBts_IniB(sgf, 12), 0, 101, R"([")" + sgf + R"(", 12])"},
        {"IniC", R::crtMsgBts_IniC(sgf, 3, stones.first(1), {}), 0, 102, R"([")" + sgf + R"(", 3, [[1, 3, 4]], []])"},
        {"GoStone", R::crtMsgBts_GoStone(25, 3, 15, 1), 25, 103, "[3, 15, 1]"},
        {"GoMark", R::crtMsgBts_GoMark(40, 6, 7, "B"), 40, 104, R"([6, 7, "B"])"},
        {"ClrMark", R::crtMsgBts_ClrMark(41), 41, 105, "null"},
        {"GoBack", R::crtMsgBts_GoBack(42), 42, 106, "null"},
        {"GoBack5", R::crtMsgBts_GoBack5(43), 43, 107, "null"},
        {"GoStart", R::crtMsgBts_GoStart(44), 44, 108, "null"},
        {"GoNext", R::crtMsgBts_GoNext(45), 45, 109, "null"},
        {"GoNext5", R::crtMsgBts_GoNext5(46), 46, 110, "null"},
        {"GoJump", R::crtMsgBts_GoJump(47, 88), 47, 111, "88"},
        {"ReSizeBd", R::crtMsgBts_ReSizeBd(48, 13), 48, 112, "13"},
        {"LoadSGF", R::crtMsgBts_LoadSGF(49, sgf), 49, 113, u'"' + sgf + u'"'},
        {"GoBeginStudy", R::crtMsgBts_GoBeginStudy(50), 50, 114, "null"},
        {"GoEndStudy", R::crtMsgBts_GoEndStudy(51), 51, 115, "null"},
        {"GoClrBoard", R::crtMsgBts_GoClrBoard(52), 52, 116, "null"},
        {"ShowTxt", R::crtMsgBts_ShowTxt(18000, "好棋"), 18000, 117, R"("好棋")"},
        {"IniD", R::crtMsgBts_IniD(13, stones.first(1), study, marks.first(1), studyMarks), 0, 118,
         R"([13, [[1, 3, 4]], [[2, 0, 18]], [["A", 2, 5]], [["中", 1, 1]]])"},
        {"GO_SmcDgm", R::crtMsgBts_GO_SmcDgm(53, "id", "u1", "qp", "mk", "note ] \\", "黑白", "5D"), 53, 121, seven},
    };
    for (const Case& c : cases) expectFrame(c);
}

TEST(LessonActionMessages, ChessBuildersShareBodiesAndDifferInTheCodeBase) {
    // Seven different texts, so two arguments in the wrong order would change the body.
    const QString seven = R"(["1", "2", "3", "4", "5", "6", "7"])";
    // Each action once per game: the same body under 1000 + n and 2000 + n.
    struct Action {
        const char* name;
        // Offset from the game's code base: n = 3 means code 1003 for Chinese chess and 2003 for
        // international chess.
        int n;
        QByteArray chinese;
        QByteArray chess;
        QString body;
    };
    // Actions without a value carry the integer 0 here, where the Go builders send null. ADDMARK
    // moves its text to the front, giving ["x", 1, 2] for the arguments 1, 2, "x", while ADDSTONE
    // keeps its argument order. Offset 14, the move, has a different body in each game and is
    // checked after the loop.
    const Action actions[] = {
        {"CLRBOARD", 1, R::crtMB_CC_CLRBOARD(5), R::crtMB_IC_CLRBOARD(5), "0"},
        {"SETMDCBD", 2, R::crtMB_CC_SETMDCBD(5), R::crtMB_IC_SETMDCBD(5), "0"},
        {"ADDSTONE", 3, R::crtMB_CC_ADDSTONE(5, 4, 9, 2, 6), R::crtMB_IC_ADDSTONE(5, 4, 9, 2, 6), "[4, 9, 2, 6]"},
        {"ADDMARK", 4, R::crtMB_CC_ADDMARK(5, 1, 2, "x"), R::crtMB_IC_ADDMARK(5, 1, 2, "x"), R"(["x", 1, 2])"},
        {"SETCBDPLAY", 5, R::crtMB_CC_SETCBDPLAY(5), R::crtMB_IC_SETCBDPLAY(5), "0"},
        {"SETNBDPLAY", 6, R::crtMB_CC_SETNBDPLAY(5), R::crtMB_IC_SETNBDPLAY(5), "0"},
        {"LOADQP", 7, R::crtMB_CC_LOADQP(5, "<qp/>"), R::crtMB_IC_LOADQP(5, "<qp/>"), R"("<qp/>")"},
        {"GONEXT", 8, R::crtMB_CC_GONEXT(5, 3), R::crtMB_IC_GONEXT(5, 3), "3"},
        {"GONEXT5", 9, R::crtMB_CC_GONEXT5(5, 8), R::crtMB_IC_GONEXT5(5, 8), "8"},
        {"GOEND", 10, R::crtMB_CC_GOEND(5, 60), R::crtMB_IC_GOEND(5, 60), "60"},
        {"GOBACK", 11, R::crtMB_CC_GOBACK(5, 7), R::crtMB_IC_GOBACK(5, 7), "7"},
        {"GOBACK5", 12, R::crtMB_CC_GOBACK5(5, 2), R::crtMB_IC_GOBACK5(5, 2), "2"},
        {"GOSTART", 13, R::crtMB_CC_GOSTART(5, 0), R::crtMB_IC_GOSTART(5, 0), "0"},
        {"CLRMARK", 15, R::crtMB_CC_CLRMARK(5), R::crtMB_IC_CLRMARK(5), "0"},
        {"BGSTUDY", 16, R::crtMB_CC_BGSTUDY(5), R::crtMB_IC_BGSTUDY(5), "0"},
        {"OVSTUDY", 17, R::crtMB_CC_OVSTUDY(5), R::crtMB_IC_OVSTUDY(5), "0"},
        {"SHOWTXT", 18, R::crtMB_CC_SHOWTXT(5, "将军"), R::crtMB_IC_SHOWTXT(5, "将军"), R"("将军")"},
        {"SmcDgm", 19, R::crtMsgBts_CC_SmcDgm(5, "1", "2", "3", "4", "5", "6", "7"),
         R::crtMsgBts_IC_SmcDgm(5, "1", "2", "3", "4", "5", "6", "7"), seven},
    };
    for (const Action& a : actions) {
        expectFrame({a.name, a.chinese, 5, 1000 + a.n, a.body});
        expectFrame({a.name, a.chess, 5, 2000 + a.n, a.body});
    }
    // Moves: international chess adds the promotion code.
    expectFrame({"CC PYSTEP", R::crtMB_CC_PYSTEP(77, 1, 2, 1, 5), 77, 1014, "[1, 2, 1, 5]"});
    expectFrame({"IC PYSTEP", R::crtMB_IC_PYSTEP(77, 0, 6, 0, 7, 5), 77, 2014, "[0, 6, 0, 7, 5]"});
}

TEST(LessonActionMessages, ChessStartMessagesTakeEachGamesOwnRecords) {
    // The expected piece lists show the order on the wire: x, y, then the second and the first
    // constructor argument. CXCCStone(1, 2, 7, QPoint(4, 9)) becomes [4, 9, 2, 1], and the third
    // argument, 7, is not sent.
    const QList<CXCCStone> ccPieces{CXCCStone(1, 2, 7, QPoint(4, 9)), CXCCStone(3, 1, 8, QPoint(0, 0))};
    const QList<KXCC_MARK> ccMarks{{QPoint(2, 3), "A"}};
    const QList<CXCCMovPs> ccMoves{CXCCMovPs(QPoint(1, 2), QPoint(1, 5))};
    // Start messages of both chess games have type -1, unlike the 0 of the Go ones. After three
    // single values come five lists: pieces, marks, moves, moves, marks. The last two are left
    // empty here and are still sent as [].
    expectFrame({"CC INI",
                 R::crtMB_CC_INI(2, "qp", 4, ccPieces, ccMarks, ccMoves, QList<CXCCMovPs>{}, QList<KXCC_MARK>{}), -1,
                 1000, R"([2, "qp", 4, [[4, 9, 2, 1], [0, 0, 1, 3]], [["A", 2, 3]], [[1, 2, 1, 5]], [], []])"});

    // The initializer has the position in the middle, but the message puts it first: {6, QPoint(4,
    // 0), 1} becomes [4, 0, 1, 6].
    const QList<KXIC_Stone> icPieces{{6, QPoint(4, 0), 1}};
    const QList<KXIC_MARK> icMarks{{QPoint(7, 7), "!"}};
    KXIC_MOVPOS promotion;
    promotion.src_pos = QPoint(0, 6);
    promotion.dst_pos = QPoint(0, 7);
    promotion.pwn_chg = 5;
    const QList<KXIC_MOVPOS> icMoves{promotion};
    // The first mark list is empty and the last one filled, the reverse of the Chinese chess case,
    // so exchanging the two would show.
    expectFrame({"IC INI", R::crtMB_IC_INI(1, "", 0, icPieces, QList<KXIC_MARK>{}, icMoves, icMoves, icMarks), -1, 2000,
                 R"([1, "", 0, [[4, 0, 1, 6]], [], [[0, 6, 0, 7, 5]], [[0, 6, 0, 7, 5]], [["!", 7, 7]]])"});
}

TEST(LessonActionMessages, RecordedActionsComeBackInOrder) {
    // The frames are joined with nothing between them. The reader has to find each frame's end
    // from the frame itself.
    const QByteArray actions = R::crtMsgBts_IniA(19, {}, {}) + R::crtMsgBts_GoStone(25, 3, 15, 1) +
                               R::crtMsgBts_GoBack(31) + R::crtMsgBts_ShowTxt(40, "end");
    QByteArray unit;
    // The voice part is empty and its length, the last argument, is 0. Packing and unpacking must
    // leave the action frames whole.
    ASSERT_TRUE(R::crt_DeCompsMsgData2(R::crt_OrvanRecData(1, {}, actions, 4, 0), unit));
    const auto messages = R::get_MSGData(unit);
    // The loop below uses the message index on the four expected entries, so a different count has
    // to stop the test here.
    ASSERT_EQ(messages.size(), 4u);
    const QList<std::pair<qint32, qint32>> expected{{0, 100}, {25, 103}, {31, 106}, {40, 117}};
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i]->get_Msg_Type(), expected[qsizetype(i)].first);
        EXPECT_EQ(messages[i]->get_Head_Operation(), expected[qsizetype(i)].second);
    }
}

// A playback device that opens or refuses, and counts its opens.
struct TestPlayback final : TKXAudioPlaybackDevice {
    explicit TestPlayback(bool opensIn, int& opensOut) : opens(opensIn), count(opensOut) {}
    bool open() override {
        // Counted before the answer is given, so a refused open counts as well.
        ++count;
        return opens;
    }
    void write(const QByteArray&) override {}
    void pause() override {}
    void resume() override {}
    void setVolume(quint32) override {}
    void setPlaybackRate(quint32) override {}
    void close() override {}
    bool opens;
    // A reference to the test's own counter, because the device itself is moved into the player.
    // The counter must outlive the device.
    int& count;
};

TEST(LessonSound, OpensThePlayerInTheFormatOfTheSoundType) {
    const platform::MapLanguageTexts texts;
    const TKXZKContestDftRuleObj rules(texts, std::nullopt);
    EXPECT_FALSE(R::SdOpen_WiSTp(static_cast<TACMWaveOut*>(nullptr), R::SoundGsm));

    int opens = 0;
    TACMWaveOut player(
        rules, [] { return 80; }, std::make_unique<TestPlayback>(true, opens));
    // Types outside the known ones are turned down before the device is touched, which the open
    // count of 0 confirms.
    EXPECT_FALSE(R::SdOpen_WiSTp(&player, 0));
    EXPECT_FALSE(R::SdOpen_WiSTp(&player, 4));
    EXPECT_EQ(opens, 0) << "an unknown type opens nothing";

    // GSM opens in the GSM mode (1), PCM and new iLBC in the PCM mode (2).
    const std::pair<int, int> modes[] = {{R::SoundGsm, 1}, {R::SoundIlbc, 2}, {R::SoundIlbcNew, 2}, {R::SoundGsm, 1}};
    // The same player is used for the whole list and not closed in between. GSM comes again at the
    // end, so the way back from the PCM mode is covered too.
    for (const auto& [type, mode] : modes) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(R::SdOpen_WiSTp(&player, type));
        EXPECT_FALSE(player.closed);
        EXPECT_EQ(player.bufferMode().sdfmt_mk, mode);
    }
    // One open for each entry: even the two iLBC types, which follow each other in the same mode,
    // open the device again.
    EXPECT_EQ(opens, 4);

    int refused = 0;
    TACMWaveOut mute(
        rules, [] { return 80; }, std::make_unique<TestPlayback>(false, refused));
    // A refusal by the device must reach the caller as false. The second try still asks the
    // device, hence two counted opens, and the player stays marked as closed.
    EXPECT_FALSE(R::SdOpen_WiSTp(&mute, R::SoundIlbcNew));
    EXPECT_FALSE(R::SdOpen_WiSTp(&mute, R::SoundGsm));
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(mute.closed);
}

}  // namespace

}  // namespace lesson_action_messages_test
