/*
 * Parses peer scripts from text and checks the steps, the frames their actions carry and the error
 * messages. A script is split into steps, each with a port, a count and actions separated by
 * semicolons; a send action holds a ready frame, which the tests decode again to compare bodies. A
 * failed parse gives an empty result and fills the error string, so a script is asserted before
 * its steps are used.
 */
#include "PeerScript.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(PeerScript, TheShippedScriptParses) {
    const QByteArray text = testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/login.peer");
    ASSERT_FALSE(text.isEmpty());
    QString error;
    const auto script = parsePeerScript(QString::fromUtf8(text), 4000, &error);
    ASSERT_TRUE(script) << error.toStdString();
    EXPECT_EQ(script->steps.size(), 6u);
    const PeerAction& portReply = script->steps[0].actions.at(0);
    EXPECT_EQ(TKXGONETSERMessage(portReply.frame).get_Head_Operation(), 42);
}

// The backslash still counts when a comment follows it, and the blanks around list items vanish
// while the one inside "a b" stays. Bodies are compared by their encoding.
TEST(PeerScript, AStepGoesOnOverLinesEndingInABackslash) {
    QString error;
    const auto script = parsePeerScript(QStringLiteral("# a list over three lines\n"
                                                       "on normal 1: send 0 1 [ \\\n"
                                                       "  i:1, \\ # a comment after the backslash\n"
                                                       "  s:a b]; close\n"
                                                       "udp: close\n"),
                                        1, &error);
    ASSERT_TRUE(script) << error.toStdString();
    ASSERT_EQ(script->steps.size(), 2u);
    // a line whose comment hides its backslash ends the step
    EXPECT_FALSE(parsePeerScript(QStringLiteral("on normal 1: send 0 1 [ \\\n  i:1, # x \\\n s:a]"), 1, &error));
    const auto& actions = script->steps[0].actions;
    ASSERT_EQ(actions.size(), 2u);
    const TKXGONETSERMessage frame(actions[0].frame);
    EXPECT_EQ(frame.MSG_Body->get_Encoded().toHex(), parsePeerValue("[i:1,s:a b]", &error)->get_Encoded().toHex());
    EXPECT_EQ(actions[1].kind, PeerAction::Kind::Close);
}

TEST(PeerScript, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"expect normal 1 send 0 1 n", "line 1: no \":\""},
        {"\nexpect side 1: close", "line 2: unknown port \"side\""},
        {"on normal 1: jump", "line 1: unknown action \"jump\""},
        {"on normal 1: send 0 1 [i:1,", "line 1: bad value"},
        {"on normal 1: send 0 1 i:x", "line 1: bad value"},
        {"\n\non normal 1: send 0 1 [i:1, \\\n i:x]", "line 3: bad value"},
        {"on normal 1: send 0 1 [i:1, \\", "line 1: the step goes on past the end"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parsePeerScript(QString::fromLatin1(c.text), 1, &error));
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.error))) << error.toStdString();
    }
}

// Each value is a tag byte, a four-byte length and the content. The outer length 2e is 46, the sum
// of the six items: 9 + 7 + 6 + 5 + 5 + 14.
TEST(PeerScript, Values) {
    QString error;
    const auto v = parsePeerValue("[i:-5, s:ab, b:1, n, [], [i:2]]", &error);
    ASSERT_TRUE(v) << error.toStdString();
    EXPECT_EQ(v->get_Encoded().toHex().toStdString(),
              "300000002e"
              "0200000004fffffffb"
              "04000000026162"
              "0100000001"
              "01"
              "0500000000"
              "3000000000"
              "30000000090200000004"
              "00000002");
}

// $USERID is filled in when frameFor is called, so one parsed action serves several users with
// different bodies. It is accepted as a text value; as an integer it makes the parse fail.
TEST(PeerScript, RelayLineAndPerUserBodies) {
    QString error;
    const auto script = parsePeerScript(QStringLiteral("relay\non normal 1: send 0 1 [i:0,s:$USERID]\n"), 1, &error);
    ASSERT_TRUE(script) << error.toStdString();
    EXPECT_TRUE(script->relay);
    ASSERT_EQ(script->steps.size(), 1u);
    const PeerAction& reply = script->steps[0].actions.at(0);
    const TKXGONETSERMessage forA(reply.frameFor(QStringLiteral("ua")));
    const TKXGONETSERMessage forB(reply.frameFor(QStringLiteral("ub")));
    EXPECT_EQ(forA.MSG_Body->get_Encoded(), parsePeerValue("[i:0,s:ua]", &error)->get_Encoded());
    EXPECT_EQ(forB.MSG_Body->get_Encoded(), parsePeerValue("[i:0,s:ub]", &error)->get_Encoded());
    EXPECT_FALSE(parsePeerScript(QStringLiteral("on normal 1: send 0 1 [i:$USERID]"), 1, &error));
    // Relaying is off unless the script has a relay line.
    EXPECT_FALSE(parsePeerScript(QStringLiteral("on normal 1: send 0 1 i:1\n"), 1, &error)->relay);
}
