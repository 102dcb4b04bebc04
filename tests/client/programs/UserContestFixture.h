#pragma once

// What the tests of user-created contests between real programs share: the
// peer's contests, a program's record of a contest, its information dialog
// and a contest game played to its end.

#include "ProgramsFixture.h"

#include "PeerUserContests.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

namespace programs {

class UserContestFixture : public ProgramsTest {
protected:
    PeerUserContests& userContests() { return peer.relay()->userContests(); }
    QString nick(const char* id) { return peer.relay()->nicknameOf(QString::fromLatin1(id)); }

    // Waits until p's record of the contest passes check.
    static bool holds(Program& p, const QString& id, const std::function<bool(const QJsonObject&)>& check) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) { return check(s.value("entrants").toObject().value(id).toObject()); }, kWaitMs);
    }
    static QString held(Program& p, const QString& id) {
        return compact(p.call("userContests").value("entrants").toObject().value(id).toObject());
    }
    // The contest's information dialog of the kind opened on p.
    static void openDialog(Program& p, const QString& id, int kind) {
        ASSERT_TRUE(p.call("openUserContest", {{"contest", id}}).value("ok").toBool()) << p.user().toStdString();
        ASSERT_TRUE(p.waitFor(
            {{"cmd", "userContestDialog"}, {"kind", kind}},
            [&](const QJsonObject& d) { return d.value("contest").toString() == id; }, kWaitMs))
            << p.user().toStdString() << compact(p.call("boxes")).toStdString();
    }
    // The game in room begins: its first player answers the guess of the
    // first mover, both dismiss the reminder.
    static void begin(qint32 room, Program& first, Program& second) {
        for (Program* p : {&first, &second})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("exists").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        ASSERT_TRUE(first.waitFor(
            {{"cmd", "modal"}},
            [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); }, kWaitMs))
            << compact(first.call("modal")).toStdString();
        ASSERT_TRUE(first.call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
        for (Program* p : {&first, &second})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("playing").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        for (Program* p : {&first, &second}) {
            if (p->modal() == "TDlgCntRemind") {
                ASSERT_TRUE(p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
            }
        }
    }
    // The game in room is played until the loser resigns.
    static void play(qint32 room, Program& first, Program& second, Program& loser) {
        ASSERT_NO_FATAL_FAILURE(begin(room, first, second));
        ASSERT_TRUE(loser.click(room, "Btn_ToLoss"));
        for (Program* p : {&first, &second})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("over").toBool(); },
                kWaitMs))
                << p->user().toStdString();
    }
    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

}  // namespace programs
