#pragma once

// What the school room tests of the main window share: the voice doubles
// and the hall script of the relaying test peer.

#include "GoGameWindow.h"
#include "VoiceDoubles.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "tests/client/protocol/SchoolRelayClient.h"

#include <QAction>
#include <QScrollBar>

#include <vector>

namespace schooltest {

inline QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// Main windows whose voice goes through the test's microphones and speakers.
class SchoolWindowTest : public gowindow::GoWindowTest {
protected:
    TZKMFormEnv schoolEnv() {
        TZKMFormEnv e = env();
        e.captureDevice = [this] {
            auto mic = std::make_unique<ToneMicrophone>();
            microphones.push_back(mic.get());
            return mic;
        };
        e.playbackDevice = [this] {
            auto speaker = std::make_unique<RecordingSpeaker>();
            speakers.push_back(speaker.get());
            return speaker;
        };
        e.mixer = [this] {
            auto made = std::make_unique<RecordingMixer>();
            mixer = made.get();
            return made;
        };
        return e;
    }
    RecordingMixer* mixer = nullptr;
    std::vector<ToneMicrophone*> microphones;
    std::vector<RecordingSpeaker*> speakers;
};

// A chess school room against a net-level teacher through the relaying
// test peer; the game's operations from its base (20000 Chinese chess,
// 30000 international chess).
inline constexpr qint32 kSchoolRoom = 100;

class ChsSchoolWindowTest : public SchoolWindowTest {
protected:
    static constexpr qint32 kRoom = kSchoolRoom;

    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }
    // A board action of the teacher, as the teacher's board sends it.
    bool teach(qint32 op, SerObjectPtr body) { return net::sendBody(teacher, NetSocket::Normal, op, std::move(body)); }
    // The student's window in the hall as a program of the chess type, and
    // the teacher's new school room with voice.
    bool studentAndTeacher(TZKMForm& form, qint32 chessType, qint32 opBase) {
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form)) return false;
        form.PT_GM_TYPE = chessType;
        if (!teacher.logIn(peer.normalPort())) return false;
        teacher.inRoom(kRoom, 1);
        net::sendBody(
            teacher, NetSocket::Normal, opBase + 210,
            net::SequenceBuilder().string("lesson").boolean(true).string("").integer(0).integer(0).integer(0).build());
        const QString created = QStringLiteral("%1/1").arg(opBase + 211);
        return QTest::qWaitFor([&] { return teacher.frames.contains(created); }, 5000);
    }
    // The student's window comes into the room; the room as found.
    template <class Find>
    auto enter(TZKMForm& form, Find find) -> decltype(find()) {
        form.trsRoot().do_SendTrs(1410, {QString::number(kRoom), QStringLiteral("demo")});
        const bool open = QTest::qWaitFor([&] { return find() != nullptr; }, 5000);
        return open ? find() : nullptr;
    }
    scltest::SchoolClient teacher{QStringLiteral("u1002")};
};

// A chess teacher's own room through the relaying test peer.
class ChsTeacherWindowTest : public SchoolWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }
    bool inHall(TZKMForm& form, qint32 chessType) {
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form)) return false;
        form.PT_GM_TYPE = chessType;
        return true;
    }
    // The room's server list (Dlg) opened by its menu entry asks for the own
    // records of the room (operation listOp) page by page: the first page at
    // once, the second when the list is scrolled to its end.
    template <class Dlg>
    void pageOwnRecords(QAction& entry, Dlg& dlg, qint32 listOp, qint32 room, int records, int pageSize) {
        entry.trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == pageSize; }, 5000));
        EXPECT_TRUE(dlg.isVisible());
        net::SequenceBuilder first;
        EXPECT_TRUE(sent(listOp, first.integer(Dlg::kKeyOwn).string("demo").integer(room).integer(0)));
        QScrollBar* bar = dlg.LstVw_SelfSGF->verticalScrollBar();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, 3000));
        bar->setValue(bar->maximum());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == records; }, 5000));
        net::SequenceBuilder second;
        EXPECT_TRUE(sent(listOp, second.integer(Dlg::kKeyOwn).string("demo").integer(room).integer(1)));
    }
    // A frame from the server to the window.
    void serverSends(qint32 op, SerObjectPtr body) {
        peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
    }
    // The first n values of a sequence body, as a body of their own.
    static SerObjectPtr firstValues(SerObjectPtr body, int n) {
        net::SequenceBuilder cut;
        BodyReader all(body.get());
        for (int i = 0; i < n; ++i) cut.value(TKXGONETSERCodeUtils::decodeSEROBJ(all.value(i)->get_Encoded()));
        return cut.build();
    }
};

}  // namespace schooltest
