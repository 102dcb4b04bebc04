// The real main window (demo) operates a Go relay room through the test
// peer in relay mode: the room opens on the server's answer, the game
// information and the start are confirmed, and the moves the operator
// clicks reach a commentator's and two watchers' net-level clients in
// order, with both clocks; a watcher who comes late gets the whole game.

#include "GoGameWindow.h"
#include "RecordRoomSkins.h"

#include "client/app/CZKMFormGoWatch.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/broadcast/CFrameVitrualGMRoom.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace main_window_go_broadcast_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// The hex of a frame head and body as a relay client keeps it.
QString frameOf(qint32 op, SequenceBuilder&& body) {
    return QStringLiteral("%1/1 ").arg(op) + QString::fromLatin1(body.build()->get_Encoded().toHex());
}

SequenceBuilder point(qint32 c, qint32 x, qint32 y) {
    return std::move(SequenceBuilder().integer(c).integer(x).integer(y));
}
SequenceBuilder clockPair(qint32 t, qint32 p) { return std::move(SequenceBuilder().integer(t).integer(p)); }

class MainWindowGoBroadcastTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }
    // The frames of a kind a client got, in order.
    static QStringList framesOf(const RelayClient& c, qint32 op) {
        QStringList got;
        for (const QString& f : c.frames)
            if (f.startsWith(QStringLiteral("%1/").arg(op))) got << f;
        return got;
    }

    RelayClient commentator{QStringLiteral("u1002")};
    RelayClient watcher1{QStringLiteral("u1003")};
    RelayClient watcher2{QStringLiteral("u1004")};
    RelayClient late{QStringLiteral("u1005")};
};

TEST_F(MainWindowGoBroadcastTest, TheOperatorsMovesReachTheBroadcastInOrder) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    for (RelayClient* c : {&commentator, &watcher1, &watcher2, &late})
        ASSERT_TRUE(c->logIn(peer.normalPort())) << c->frames.join('\n').toStdString();

    // The relay room opens on the server's answer.
    form.goTrsBean()->dts_GOAppCrtVRGmRm(QStringLiteral("Cup"), false);
    TFrameVitrualGMRoom* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = form.findChild<TFrameVitrualGMRoom*>()) != nullptr && room->isVisible(); }, 5000));
    const qint32 relay = room->get_RoomNum();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Edit_GMName->text(), QStringLiteral("Cup"));
    expectRelayRoomSkins(*room, form.uiContext(), false, boardedge::SmallLook::Plain, false);
    const TKXSkinPictures& skin = form.uiContext().pictures;
    expectSkins({{room->Btn_PassOne, skin.BTNBKLGTA_NM, skin.BTNBKLGTA_HOT},
                 {room->Btn_ShowNum, skin.BTNBKLGTB_NM, skin.BTNBKLGTB_HOT}});

    // Game information and start, each confirmed by the server.
    room->Edit_BKName->setText(QStringLiteral("Ann"));
    room->Edit_BKLevel->setText(QStringLiteral("5d"));
    room->Edit_WTName->setText(QStringLiteral("Bo"));
    room->Edit_WTLevel->setText(QStringLiteral("6d"));
    room->Edit_LmtTime->setText(QStringLiteral("60"));
    QTest::mouseClick(room->Btn_SureGmInfo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Btn_GmStart->isEnabled(); }, 5000));
    QTest::mouseClick(room->Btn_GmStart, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->GM_Mode() == TFrameVitrualGMRoom::kModePlaying; }, 5000));
    EXPECT_TRUE(boxes.shown.contains(form.langTexts().text(QStringLiteral("MSG_VRGMINFOUPOK"))));
    room->Mnu_PauseTimeClick();  // the clocks stand still while the test waits

    // A commentator's broadcast follows it; two watchers enter.
    commentator.send(0, 1120, SequenceBuilder().integer(relay).string("live").boolean(false).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commentator.got(QStringLiteral("1121/1 ")); }, 5000));
    const qint32 bc = relay + 1;
    for (RelayClient* w : {&watcher1, &watcher2}) {
        w->send(0, 904, SequenceBuilder().integer(bc).string(""));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->got(QStringLiteral("1158/1 ")); }, 5000));
    }

    // The operator clicks two moves and a pass on the board.
    room->VirGm_Mng().on_BoardClick({3, 15}, Qt::LeftButton);
    room->VirGm_Mng().on_BoardClick({15, 3}, Qt::LeftButton);
    QTest::mouseClick(room->Btn_PassOne, Qt::LeftButton);
    const QStringList moves{frameOf(1124, std::move(SequenceBuilder()
                                                        .integer(bc)
                                                        .sequence(point(1, 3, 15))
                                                        .sequence(clockPair(3600, 3))
                                                        .sequence(clockPair(3600, 3)))),
                            frameOf(1124, std::move(SequenceBuilder()
                                                        .integer(bc)
                                                        .sequence(point(2, 15, 3))
                                                        .sequence(clockPair(3600, 3))
                                                        .sequence(clockPair(3600, 3))))};
    for (RelayClient* c : {&commentator, &watcher1, &watcher2}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->got(QStringLiteral("1126/1 ")); }, 5000)) << c->id.toStdString();
        EXPECT_EQ(framesOf(*c, 1124), moves) << c->id.toStdString();
    }

    // The study window opens on the game; while it is shown the button
    // leaves it as it is.
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QPointer<QWidget> study = form.goWatch().lookOnDialog();
    ASSERT_FALSE(study.isNull());
    EXPECT_TRUE(study->isVisible());
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(study.data(), form.goWatch().lookOnDialog());
    // Saving is allowed there.
    EXPECT_TRUE(form.goWatch().lookOnDialog()->Btn_SaveSGF->isVisibleTo(study));
    study->close();

    // A watcher who comes late gets the game so far in the opening.
    late.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.got(QStringLiteral("1158/1 ")); }, 5000));
    const QString opening = framesOf(late, 1158).first();
    const QString stones = QString::fromLatin1(SequenceBuilder()
                                                   .sequence(point(1, 3, 15))
                                                   .sequence(point(2, 15, 3))
                                                   .sequence(point(1, -1, -1))
                                                   .build()
                                                   ->get_Encoded()
                                                   .toHex());
    EXPECT_TRUE(opening.contains(stones)) << opening.toStdString();
    screenshot(form, "relay_room_window.png");
}

}  // namespace

}  // namespace main_window_go_broadcast_test
