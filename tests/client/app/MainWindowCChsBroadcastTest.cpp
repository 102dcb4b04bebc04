// The real main window (demo) operates a Chinese chess relay room through
// the test peer in relay mode: the room opens on the server's answer, the
// game information and the start are confirmed, and the moves the operator
// clicks reach a commentator's and a watcher's net-level clients in order,
// with both clocks; a watcher who comes late gets the whole game.

#include "GoGameWindow.h"
#include "RecordRoomSkins.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/cchess/room/CFrameCCHSVRGMRm.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace main_window_cchs_broadcast_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

// The hex of a frame head and body as a relay client keeps it.
QString frameOf(qint32 op, SequenceBuilder&& body) {
    return QStringLiteral("%1/1 ").arg(op) + QString::fromLatin1(body.build()->get_Encoded().toHex());
}

SequenceBuilder squares(qint32 sx, qint32 sy, qint32 dx, qint32 dy) {
    return std::move(SequenceBuilder().integer(sx).integer(sy).integer(dx).integer(dy));
}
SequenceBuilder clockPair(qint32 t, qint32 p) { return std::move(SequenceBuilder().integer(t).integer(p)); }

class MainWindowCChsBroadcastTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startRelayPeer();
        ASSERT_TRUE(peer.isRelaying());
    }
    static QStringList framesOf(const RelayClient& c, qint32 op) {
        QStringList got;
        for (const QString& f : c.frames)
            if (f.startsWith(QStringLiteral("%1/").arg(op))) got << f;
        return got;
    }

    RelayClient commentator{QStringLiteral("u1002")};
    RelayClient watcher{QStringLiteral("u1003")};
    RelayClient late{QStringLiteral("u1004")};
};

TEST_F(MainWindowCChsBroadcastTest, TheOperatorsMovesReachTheBroadcastInOrder) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    for (RelayClient* c : {&commentator, &watcher, &late})
        ASSERT_TRUE(c->logIn(peer.normalPort())) << c->frames.join('\n').toStdString();

    // The relay room opens on the server's answer, on a tab of its own.
    form.cchsGame().cchsTrsBean()->dts_CCAppCrtVRGmRm(QStringLiteral("决赛"), false);
    TFrameCCHSVRGMRm* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = form.findChild<TFrameCCHSVRGMRm*>()) != nullptr && room->isVisible(); }, 5000));
    const qint32 relay = room->get_RoomNum();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Edit_GMName->text(), QStringLiteral("决赛"));
    expectRelayButtonFonts(*room, form.uiContext().fonts, false);
    expectRelayRoomSkins(*room, form.uiContext(), false, boardedge::SmallLook::Plain, false);

    room->Edit_RDName->setText(QStringLiteral("王天一"));
    room->Edit_RDLevel->setText(QStringLiteral("特大"));
    room->Edit_BkName->setText(QStringLiteral("郑惟桐"));
    room->Edit_BKLevel->setText(QStringLiteral("特大"));
    room->Edit_LmtTime->setText(QStringLiteral("60"));
    room->Edit_SecCt->setText(QStringLiteral("3"));
    QTest::mouseClick(room->Btn_SureGmInfo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Btn_GmStart->isEnabled(); }, 5000));
    QTest::mouseClick(room->Btn_GmStart, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->GM_Mode() == TKXRelayRoomFrame::kModePlaying; }, 5000));
    room->Mnu_PauseTimeClick();  // the clocks stand still while the test waits

    // A commentator's broadcast follows it; a watcher enters.
    commentator.send(0, 21120, SequenceBuilder().integer(relay).string("live").boolean(false).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commentator.got(QStringLiteral("21121/1 ")); }, 5000));
    const qint32 bc = relay + 1;
    watcher.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.got(QStringLiteral("21158/1 ")); }, 5000));

    // The operator clicks red's cannon to the centre and black's horse; a
    // black piece clicked out of turn first moves nothing.
    room->Mng_VirGm().click_Square({1, 0});
    room->Mng_VirGm().click_Square({2, 2});
    room->Mng_VirGm().click_Square({7, 7});
    room->Mng_VirGm().click_Square({4, 7});
    room->Mng_VirGm().click_Square({7, 0});
    room->Mng_VirGm().click_Square({6, 2});
    const QStringList moves{frameOf(21124, std::move(SequenceBuilder()
                                                         .integer(bc)
                                                         .sequence(squares(7, 7, 4, 7))
                                                         .sequence(clockPair(3600, 3))
                                                         .sequence(clockPair(3600, 3)))),
                            frameOf(21124, std::move(SequenceBuilder()
                                                         .integer(bc)
                                                         .sequence(squares(7, 0, 6, 2))
                                                         .sequence(clockPair(3600, 3))
                                                         .sequence(clockPair(3600, 3))))};
    for (RelayClient* c : {&commentator, &watcher}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(*c, 21124).size() == 2; }, 5000)) << c->id.toStdString();
        EXPECT_EQ(framesOf(*c, 21124), moves) << c->id.toStdString();
    }

    // The study window opens on the game; while it is shown the button
    // leaves it as it is.
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QPointer<QWidget> study = form.cchsGame().studyWindow();
    ASSERT_FALSE(study.isNull());
    EXPECT_TRUE(study->isVisible());
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(study.data(), form.cchsGame().studyWindow());
    study->close();

    // A take-back reaches them too; a watcher who comes late gets the one move left.
    QTest::mouseClick(room->Btn_Regret, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.got(QStringLiteral("21125/1 ")); }, 5000));
    late.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.got(QStringLiteral("21158/1 ")); }, 5000));
    const QString opening = framesOf(late, 21158).first();
    const QString left =
        QString::fromLatin1(SequenceBuilder().sequence(squares(7, 7, 4, 7)).build()->get_Encoded().toHex());
    EXPECT_TRUE(opening.contains(left)) << opening.toStdString();
    // The board fills its panel in the tab.
    EXPECT_GT(room->Mng_VirGm().paint_ctrl().board_Bounds().width(), room->Panel_LeftBase->width() / 2);
    screenshot(form, "cchess_relay_room_window.png");
}

}  // namespace

}  // namespace main_window_cchs_broadcast_test
