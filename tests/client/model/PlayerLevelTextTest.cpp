#include "FakeModelServices.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/PlayerLevelText.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::model;

// Every game: a level value beside a nick, in a label and in a file name.
TEST(PlayerLevelText, OneRuleForEveryGame) {
    FakeModelServices services;
    services.useNamedLevels();
    const struct {
        qint32 game;
        const char* level;
        const char* label;
        const char* fileName;
    } cases[] = {
        {kChessTypeGo, "5", "Ann ( go5 )", "Ann(go5)"},
        {kChessTypeCChess, "3", "Ann ( cc3 )", "Ann(cc3)"},
        {kChessTypeIChess, "36", "Ann ( ic36 )", "Ann(ic36)"},
        {kChessTypeDraughts, "1", "Ann ( pd1 )", "Ann(pd1)"},
        {kChessTypeGomoku, "2", "Ann ( wzq2 )", "Ann(wzq2)"},
        // No level: neither empty brackets nor a bare number.
        {kChessTypeGo, "0", "Ann", "Ann"},
        {kChessTypeCChess, "0", "Ann", "Ann"},
        {kChessTypeIChess, "0", "Ann", "Ann"},
        {kChessTypeDraughts, "0", "Ann", "Ann"},
        {kChessTypeGomoku, "0", "Ann", "Ann"},
        {kChessTypeGomoku, "37", "Ann", "Ann"},
        {kChessTypeGo, "-1", "Ann", "Ann"},
        {kChessTypeGo, "", "Ann", "Ann"},
        {kChessTypeGo, " ", "Ann", "Ann"},
        // A name kept in a record stays as it is.
        {kChessTypeGo, "5段", "Ann ( 5段 )", "Ann(5段)"},
        {kChessTypeCChess, "master", "Ann ( master )", "Ann(master)"},
    };
    for (const auto& c : cases) {
        const QString name = levelNameOfText(c.game, QString::fromUtf8(c.level));
        EXPECT_EQ(nickWithLevel(QStringLiteral("Ann"), name), QString::fromUtf8(c.label)) << c.game << ' ' << c.level;
        EXPECT_EQ(nickWithLevelInFileName(QStringLiteral("Ann"), name), QString::fromUtf8(c.fileName))
            << c.game << ' ' << c.level;
    }
}

}  // namespace
