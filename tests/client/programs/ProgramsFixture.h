#pragma once

// Real programs meeting through the test peer in relay mode: the peer runs
// in the test, each program in a process of its own. Users of the small
// hall: demo, u1001, u1002, u1003.

#include "ProgramDriver.h"

#include "TestPeer.h"
#include "TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <list>

namespace programs {

class ProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        QString script = QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer"));
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        QString error;
        ASSERT_TRUE(peer.loadScript(QStringLiteral("relay\n") + script, &error)) << error.toStdString();
    }

    void TearDown() override {
        for (Program& p : programs_) EXPECT_TRUE(p.quit()) << p.user().toStdString() << " did not end cleanly";
    }

    // A program of game logged in as user; null when it did not reach the hall.
    Program* open(const QString& user, int game) {
        Program& p = programs_.emplace_back(user, game);
        if (!p.start(peer.queryPort(), peer.udpPort())) {
            ADD_FAILURE() << user.toStdString() << " did not start";
            return nullptr;
        }
        if (!p.logIn()) {
            ADD_FAILURE() << user.toStdString() << " did not log in: " << p.lastError().toStdString();
            return nullptr;
        }
        return &p;
    }

    TestPeer peer;

private:
    std::list<Program> programs_;
};

}  // namespace programs
