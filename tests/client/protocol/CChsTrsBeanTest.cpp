#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace cchs_trs_bean_test {

using namespace cchstest;

namespace {

// The frames that the notations give, in the form Bench::sent() shows.
QStringList frames(const QStringList& notations) {
    QStringList out;
    for (const QString& nt : notations) out << QString::fromLatin1(frame(nt).toHex());
    return out;
}

// The handler with a recording main window, rooms and socket.
struct Bench {
    Bench() {
        registerCChsHallMessages(root, handler);
        handler.setHost(&form);
        handler.setRandomBit([this] { return bit; });
        TKXGoUserInfo& rival = form.addUser(QStringLiteral("u2"), QStringLiteral("Rival"));
        rival.us_cchs_wins = 7;
        rival.us_cchs_fails = 3;
        rival.usScore_CC = 1500;
        for (const char* key : {"USER_WINCT", "USER_FAILCT", "MSG_GAMEAPPLY", "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE",
                                "MSG_REGM", "USPOS_GMRMNMCCHS", "MSG_REGM_BWTRS", "MSG_REGM_COLGMTPCG", "MSG_REGM_DENY",
                                "MSG_CHGERREFUSE", "MSG_REGM_OTHERYD", "MSG_REGM_SELFYD"})
            texts.set(QLatin1String(key), QLatin1String(key));
        texts.set(QStringLiteral("GAME_APPCCGM"), QStringLiteral("%1% applies"));
    }

    QStringList sent() const {
        QStringList out;
        for (const QByteArray& f : sender.frames) out << QString::fromLatin1(f.toHex());
        return out;
    }
    RecPlayRoom& pairedRoom(const QString& owner, const QString& challenger, qint32 colour, qint32 kind = 2) {
        RecPlayRoom& r = form.addPlayRoom(12);
        const TKXGoUserInfo* o = owner == "me" ? &form.self : &form.users[owner];
        const TKXGoUserInfo* c = challenger == "me" ? &form.self : &form.users[challenger];
        r.setPlayers(o, c);
        TKXCChsGameRuleInfo rule;
        rule.time_base = 600;
        rule.game_type = kind;
        rule.stone_col = colour;
        r.setRule(rule);
        return r;
    }

    QStringList log;
    qint32 bit = 0;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecHost form{log};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{root, sender, form, texts};
};

TEST(CChsTrsBeanTest, TheTabScanWantsNumberPlayTypeAndChineseChess) {
    Bench t;
    t.form.addFrame(12, kRmTpSclTeacher);
    t.form.addPlayRoom(12, kRmTpPlay, 0);
    RecPlayRoom& wanted = t.form.addPlayRoom(12, kRmTpPlayWatch);
    EXPECT_EQ(t.handler.get_CChsGamePlayRoom(12), &wanted);
    EXPECT_EQ(t.handler.get_CChsGamePlayRoom(13), nullptr);
    EXPECT_EQ(t.handler.get_CChsGmRmLastQPInfo(12), QStringLiteral("record12"));
    EXPECT_EQ(t.handler.get_CChsGmRmLastQPInfo(13), QString());
    t.form.throwing = true;
    EXPECT_EQ(t.handler.get_CChsGamePlayRoom(12), nullptr);
    t.handler.dotrs_CChsRecRegApp(12);
    EXPECT_TRUE(t.log.isEmpty());
}

TEST(CChsTrsBeanTest, IncomingApplicationsAreAnsweredByTheRules) {
    struct Case {
        const char* what;
        void (*setUp)(RecHost&);
        QString answer;  // the 20002 frame, empty for none
        bool dialog;
    };
    const Case cases[] = {
        {"invitations off", [](RecHost& f) { f.invitations = false; }, "0 20005 [I:1 S:u2]", false},
        {"blocked", [](RecHost& f) { f.blocked << "u2"; }, "0 20005 [I:2 S:u2]", false},
        {"applying", [](RecHost& f) { f.apping = true; }, "0 20005 [I:5 S:u2]", false},
        {"negotiating", [](RecHost& f) { f.rsting = true; }, "0 20005 [I:5 S:u2]", false},
        {"playing", [](RecHost& f) { f.plying = true; }, "0 20005 [I:5 S:u2]", false},
        {"unknown", [](RecHost& f) { f.users.erase("u2"); }, "", false},
        {"hidden", [](RecHost& f) { f.visible = false; }, "0 20005 [I:2 S:u2]", false},
        {"accepted", [](RecHost&) {}, "0 20005 [I:0 S:u2]", true},
        {"refused", [](RecHost& f) { f.inviteAnswer = 2; }, "0 20005 [I:1 S:u2]", true},
        {"closed", [](RecHost& f) { f.inviteAnswer = 0; }, "0 20005 [I:2 S:u2]", true},
        {"no room", [](RecHost& f) { f.canCrtPlay = false; }, "0 20005 [I:3 S:u2]", true},
    };
    for (const Case& c : cases) {
        Bench t;
        c.setUp(t.form);
        t.handler.dotrs_CChsRecGMApply(QStringLiteral("u2"));
        EXPECT_EQ(t.sent(), c.answer.isEmpty() ? QStringList{} : frames({c.answer})) << c.what;
        const bool dialog = std::any_of(t.log.begin(), t.log.end(),
                                        [](const QString& l) { return l.startsWith("host.showDlg_Invate"); });
        EXPECT_EQ(dialog, c.dialog) << c.what;
        EXPECT_EQ(t.form.apping, std::string(c.what) == "applying") << c.what;
        EXPECT_EQ(t.log.contains("host.do_SendUsCmd u2 ps_04"), std::string(c.what) == "blocked") << c.what;
    }
}

TEST(CChsTrsBeanTest, AnAcceptedApplicationShowsTheApplicantAndStopsTheAutomaticApplication) {
    Bench t;
    t.form.users["u2"].user_nickname = QStringLiteral("<b>R</b>");
    t.handler.dotrs_CChsRecGMApply(QStringLiteral("u2"));
    ASSERT_GE(t.log.size(), 3);
    EXPECT_EQ(t.log[0], QStringLiteral("host.add_HallInfo <#b10006>&lt;b&gt;R&lt;/b&gt; applies 1"));
    EXPECT_TRUE(t.log[1].startsWith(QStringLiteral("host.showDlg_Invate u2 <b>R</b>（")));
    EXPECT_TRUE(t.log[1].endsWith(QStringLiteral(" 7USER_WINCT 3USER_FAILCT）MSG_GAMEAPPLY")));
    EXPECT_EQ(t.log[2], QStringLiteral("host.auto_AppGmStop"));
    EXPECT_FALSE(t.form.apping);
}

TEST(CChsTrsBeanTest, AnswersToTheOwnApplication) {
    Bench t;
    t.handler.dotrs_CChsRecGMResponse(1, QStringLiteral("u2"), false);
    EXPECT_EQ(t.log,
              (QStringList{"host.auto_AppGmContinue", "host.add_HallInfo <#b10006>Rival MSG_GAMEAPPLYREFUSE 1"}));
    EXPECT_TRUE(t.sender.frames.isEmpty());

    t.log.clear();
    t.form.canDoubleScore = true;
    t.handler.dotrs_CChsRecGMResponse(0, QStringLiteral("u2"), true);
    EXPECT_EQ(t.log,
              (QStringList{"host.auto_AppGmStop", "host.do_CnlDBScrCnt_CC",
                           "host.add_HallInfo <#165208>Rival MSG_GAMEAPPLYOK 1", "host.showDlg_GmTpSel Rival 1500"}));
    EXPECT_EQ(t.sent(), frames({"0 20008 [I:1 S:u2]"}));

    t.sender.frames.clear();
    t.handler.dotrs_CChsRecGMResponse(0, QStringLiteral("u2"), false);
    EXPECT_EQ(t.sent(), frames({"0 20008 [I:2 S:u2]"}));
}

TEST(CChsTrsBeanTest, TheOwnersRoomOpensWithTheFirstConditionsDialog) {
    Bench t;
    TKXCChsGameRuleInfo shown;
    shown.time_base = 900;
    shown.game_type = 2;
    shown.stone_col = 1;
    t.form.consultAnswer = {1, shown};
    t.handler.dotrs_CrtCChsGameRoom(40, 2, QStringLiteral("me"), QStringLiteral("u2"));
    EXPECT_EQ(t.log, (QStringList{"host.dts_NmGmRdyOrCnl 101", "host.crt_CChsPlayRoomTab", "room40.set_RoomNum",
                                  "room40.add_Mainuser me u2", "room40.set_ModeConsult", "room40.set_RMType_GMPlay",
                                  "room40.set_is_rm_gming 0", "room40.set_RdyBtns 101", "room40.doGm_HeartBeat 1",
                                  "host.activate_LastRoomTab", "host.showDlg_GmConsult first=1 kind=2 me/u2 other=u2",
                                  "room40.set_ModeConsult", "room40.set_GmRule {900,0,0,2,0,1}"}));
    EXPECT_EQ(t.sent(), frames({"0 20051 [I:40 [I:900 I:0 I:0] [I:2 I:0 I:1]]"}));
    EXPECT_TRUE(t.form.rsting);
}

TEST(CChsTrsBeanTest, RefusingTheFirstDialogPutsTheRoomBackToWaiting) {
    Bench t;
    t.form.consultAnswer.result = 2;
    t.handler.dotrs_CrtCChsGameRoom(40, 2, QStringLiteral("me"), QStringLiteral("u2"));
    EXPECT_EQ(t.sent(), frames({"1 20053 [I:1 I:40]"}));
    EXPECT_TRUE(t.log.contains("room40.set_USER_CHALLENGER none"));
    EXPECT_TRUE(t.log.contains("room40.set_ModeWait"));
    EXPECT_FALSE(t.form.rsting);
}

TEST(CChsTrsBeanTest, ARoomThatCannotBeShownIsLeftAtOnce) {
    Bench t;
    t.form.canOpen = false;
    t.handler.dotrs_CrtCChsGameRoom(40, 2, QStringLiteral("u2"), QStringLiteral("me"));
    EXPECT_EQ(t.log, (QStringList{"host.dts_NmGmRdyOrCnl 101", "host.dts_SndExtRmMsg 40"}));
}

TEST(CChsTrsBeanTest, AcceptingProposedConditionsMirrorsTheColour) {
    for (const auto& [proposed, mine] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 0}}) {
        Bench t;
        RecPlayRoom& room = t.form.addPlayRoom(12);
        room.setPlayers(&t.form.users["u2"], nullptr);
        TKXCChsGameRuleInfo rule;
        rule.time_base = 600;
        rule.stone_col = proposed;
        t.form.consultAnswer.result = 1;
        t.handler.dotrs_CChsRecGmConsult(12, rule);
        EXPECT_TRUE(t.log.contains(QStringLiteral("room12.set_USER_CHALLENGER me")));
        EXPECT_TRUE(t.log.contains(QStringLiteral("room12.set_GmRule {600,0,0,0,0,%1}").arg(mine))) << proposed;
        // The challenger agrees; only the owner starts the game.
        EXPECT_EQ(t.sent(), frames({"1 20053 [I:0 I:12]"})) << proposed;
    }
}

TEST(CChsTrsBeanTest, ConditionsFromABlockedOwnerAreRefusedWithoutADialog) {
    Bench t;
    RecPlayRoom& room = t.form.addPlayRoom(12);
    room.setPlayers(&t.form.users["u2"], nullptr);
    t.form.blocked << "u2";
    t.handler.dotrs_CChsRecGmConsult(12, TKXCChsGameRuleInfo());
    EXPECT_EQ(t.sent(), frames({"1 20053 [I:1 I:12]"}));
    EXPECT_TRUE(t.log.contains("host.do_SendUsCmd u2 ps_04"));
    EXPECT_FALSE(std::any_of(t.log.begin(), t.log.end(), [](const QString& l) { return l.contains("showDlg"); }));
}

TEST(CChsTrsBeanTest, ARoomClosedWhileTheDialogIsOpenEndsTheNegotiation) {
    Bench t;
    RecPlayRoom& room = t.form.addPlayRoom(12);
    room.setPlayers(&t.form.users["u2"], nullptr);
    t.form.rsting = true;
    t.form.consultAnswer.result = 1;
    t.form.onDialog = [&t] { t.form.closeRooms(); };
    t.handler.dotrs_CChsRecEditGmConsult(12, TKXCChsGameRuleInfo());
    EXPECT_TRUE(t.sender.frames.isEmpty());
    EXPECT_FALSE(t.form.rsting);
}

TEST(CChsTrsBeanTest, TheOwnerDrawsAColourAndAnnouncesRed) {
    for (const qint32 drawn : {0, 1}) {
        Bench t;
        t.bit = drawn;
        t.pairedRoom("me", "u2", 0);
        t.handler.dotrs_GMPlayStart(12);
        const QString red = drawn == 1 ? "u2" : "me";
        EXPECT_EQ(t.sent(), frames({"0 20056 [I:12 S:" + red + "]"})) << drawn;
        // The begin sets the own colour again from the red player.
        EXPECT_EQ(t.log.filter("set_GmRule").last(),
                  QStringLiteral("room12.set_GmRule {600,0,0,2,0,%1}").arg(drawn == 1 ? 2 : 1));
        EXPECT_TRUE(t.log.contains("room12.set_GmStart"));
    }
    // Only the owner starts.
    Bench t;
    t.pairedRoom("u2", "me", 1);
    t.handler.dotrs_GMPlayStart(12);
    EXPECT_TRUE(t.sender.frames.isEmpty());
}

TEST(CChsTrsBeanTest, TheChallengerLearnsItsColourFromTheFirstMover) {
    Bench t;
    t.pairedRoom("u2", "me", 0);
    t.handler.dotrs_CChsRecStCol(12, QStringLiteral("me"));
    EXPECT_EQ(t.log, (QStringList{"room12.set_GmRule {600,0,0,2,0,1}", "room12.set_RMType_GMPlay", "room12.set_GmStart",
                                  "host.dts_NmGmRdyOrCnl 101"}));
}

TEST(CChsTrsBeanTest, ManagerVerdictsBecomeResultCodes) {
    Bench t;
    t.form.addPlayRoom(12);
    for (const auto& [code, text] : {std::pair{1, "RJ+"}, std::pair{3, "SJT"}, std::pair{2, "RJ-"}}) {
        t.log.clear();
        t.handler.dts_CChsGMRMNtMngResult(12, code);
        EXPECT_EQ(t.log, QStringList{QStringLiteral("room12.do_RecGmOverRst  ") + text});
    }
}

TEST(CChsTrsBeanTest, OwnMovesGoToTheRoomAndEchoesAreDropped) {
    Bench t;
    t.form.addPlayRoom(12);
    t.handler.dotrs_CChsGMGoStoneBySelf(12, {1, 9}, {2, 7}, 1);
    t.handler.dotrs_CChsGMGoStoneByOther(QStringLiteral("me"), 12, 100, {1, 9}, {2, 7});
    EXPECT_EQ(t.log, QStringList{"room12.doself_GoStone (1,9)(2,7) 1"});
}

TEST(CChsTrsBeanTest, RematchQuestionsExchangeColoursOrFixRed) {
    {
        Bench t;
        RecPlayRoom& room = t.pairedRoom("u2", "me", 1, 2);
        t.handler.dotrs_CChsRecQyReGm(12, 1);
        EXPECT_TRUE(t.log.contains("host.showDlg_Query MSG_REGM( 12 USPOS_GMRMNMCCHS ) MSG_REGM_COLGMTPCG"));
        EXPECT_EQ(room.GM_RuleInfo()->stone_col, 2);
        EXPECT_EQ(room.GM_RuleInfo()->game_type, 1);
        EXPECT_EQ(t.sent(), frames({"1 20223 [I:12 B:1]"}));
    }
    {
        Bench t;
        RecPlayRoom& room = t.pairedRoom("me", "u2", 2, 2);
        t.handler.dotrs_CChsRecQyReGm_CT(12, QStringLiteral("me"));
        EXPECT_TRUE(t.log.contains("host.showDlg_Query MSG_REGM( 12 USPOS_GMRMNMCCHS ) MSG_REGM_OTHERYD"));
        EXPECT_EQ(room.GM_RuleInfo()->stone_col, 1);
        EXPECT_EQ(room.GM_RuleInfo()->game_type, 2);
        EXPECT_EQ(t.sent(), frames({"1 20231 [I:12 B:1]"}));
    }
    {
        Bench t;
        t.form.queryAnswer = 2;
        RecPlayRoom& room = t.pairedRoom("me", "u2", 2, 2);
        t.handler.dotrs_CChsRecQyReGm(12, 2);
        EXPECT_TRUE(t.log.contains("host.showDlg_Query MSG_REGM( 12 USPOS_GMRMNMCCHS ) MSG_REGM_BWTRS"));
        EXPECT_FALSE(room.hasChallenger);
        EXPECT_EQ(room.GM_RuleInfo()->stone_col, 2);
        EXPECT_EQ(t.sent(), frames({"1 20221 [I:12 B:0]"}));
    }
}

TEST(CChsTrsBeanTest, RematchAnswers) {
    Bench t;
    t.pairedRoom("me", "u2", 1);
    t.handler.dotrs_CChsRecRspReGm(12, true);
    EXPECT_EQ(t.sent(), frames({"0 20225 I:12"}));
    EXPECT_EQ(t.log, QStringList{"room12.set_GmStart"});
    t.log.clear();
    t.handler.dotrs_CChsRecRspReGm_CT(12, false);
    EXPECT_EQ(t.log, (QStringList{"room12.add_GameInfo Rival MSG_REGM_DENY 1", "room12.set_USER_CHALLENGER none"}));
}

TEST(CChsTrsBeanTest, ARivalThatRefusesIsCleared) {
    Bench t;
    t.pairedRoom("me", "u2", 1);
    t.handler.dotrs_CChsSetGmRmRival(12, 1);
    EXPECT_TRUE(t.log.isEmpty());
    t.handler.dotrs_CChsSetGmRmRival(12, 3);
    EXPECT_EQ(t.log, (QStringList{"room12.set_USER_CHALLENGER none", "host.Show_KXFMsgDlg Rival  MSG_CHGERREFUSE"}));
}

TEST(CChsTrsBeanTest, ChatLinesAndDiagramsGoByRoomType) {
    Bench t;
    t.form.addFrame(1, kRmTpSclTeacher);
    t.form.addPlayRoom(2, kRmTpPlay);
    t.form.addFrame(5, kRmTpBocCommentator);
    t.form.addFrame(20, kRmTpContest);
    t.form.addFrame(7, kRmTpRelay);
    t.form.addFrame(8, kRmTpBocWatch, 0);
    for (const qint32 rm : {1, 2, 5, 20, 7, 8, -1})
        t.handler.dotrs_ShowChatMsg(rm, QStringLiteral("u2"), QStringLiteral("hi"));
    t.handler.dotrs_ShowChatMsg(20, QStringLiteral("u2"), 5);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("d1");
    for (const qint32 rm : {1, 2, 5, 20, 7, 8, -1}) t.handler.dts_RecSmcDgm(rm, dgm);
    EXPECT_EQ(t.log, (QStringList{"room1.add_ChatMsgByUsid u2 hi", "room2.add_ChatMsg chat(u2,hi)",
                                  "room5.add_ChatMsg chat(u2,hi)", "room20.dts_RecChatMsg u2 hi",
                                  "room20.dts_RecChatMsg u2 5", "room1.rec_UsScmDgm d1", "room2.rec_UsScmDgm d1",
                                  "room5.rec_ScmDgmByUser d1", "room20.rec_UsScmDgm d1"}));
}

TEST(CChsTrsBeanTest, QueriesAndResigningEveryGame) {
    Bench t;
    RecPlayRoom& playing = t.form.addPlayRoom(2, kRmTpPlay);
    RecPlayRoom& watching = t.form.addPlayRoom(3, kRmTpPlayWatch);
    RecFrame& contest = t.form.addFrame(20, kRmTpContest);
    EXPECT_FALSE(t.handler.is_HaveGmRoomPlaying());
    watching.playing = true;
    EXPECT_FALSE(t.handler.is_HaveGmRoomPlaying());
    EXPECT_TRUE(t.handler.is_RoomInGming(3));
    contest.selfPlaying = true;
    EXPECT_TRUE(t.handler.is_HaveGmRoomPlaying());
    playing.playing = true;
    t.handler.doSurrend_All();
    EXPECT_EQ(t.log, (QStringList{"room2.doself_Surrender", "room20.do_SelfSurnd"}));
    EXPECT_FALSE(t.handler.is_RoomInGming(nullptr));
    t.form.throwing = true;
    EXPECT_FALSE(t.handler.is_HaveGmRoomPlaying());
}

TEST(CChsTrsBeanTest, DisconnectionsReachPlayAndContestRooms) {
    Bench t;
    t.form.addPlayRoom(2, kRmTpPlay);
    t.form.addFrame(20, kRmTpContest);
    t.form.addFrame(7, kRmTpRelay);
    for (const qint32 rm : {2, 20, 7, 9})
        t.handler.dotrs_CChsSNDisConnect(rm, QStringLiteral("u2"), QStringLiteral("Rival"));
    t.handler.dotrs_CChsRecUsDisconTmFlow(2, QStringLiteral("u2"), QStringLiteral("Rival"));
    t.handler.dotrs_CChsRecGmInvalidByDiscont(2);
    EXPECT_EQ(t.log, (QStringList{"room2.dotrs_SOneDisConnect u2 Rival", "room20.dts_SOneDisConnect u2 Rival",
                                  "room2.dotm_gmtmoverflow u2 Rival", "room2.dotm_gmfail"}));
}

TEST(CChsTrsBeanTest, SettingARivalOnTheBlockedListIsRefusedLocally) {
    Bench t;
    t.form.blocked << "u2";
    t.handler.dotrs_CChsAppSetGmRmRival(12, QStringLiteral("u2"));
    EXPECT_TRUE(t.sender.frames.isEmpty());
    EXPECT_EQ(t.log, QStringList{"host.do_ReceiveUsCmd u2 ps_03"});
}

}  // namespace

}  // namespace cchs_trs_bean_test
