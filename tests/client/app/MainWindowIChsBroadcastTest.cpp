// The real main window (demo) operates a chess relay room through the test
// peer in relay mode: the room opens from the chess room table on the
// server's answer, the game information and the start are confirmed, and
// the moves the operator clicks (castling among them; a refused click sends
// nothing) reach a commentator's and a watcher's net-level clients in
// order, five numbers each with both clocks; a watcher who comes late gets
// the whole game.

#include "GoGameWindow.h"
#include "RecordRoomSkins.h"

#include "client/app/CZKMFormIChsGame.h"
#include "client/ichess/room/CFrameICHSVRGMRm.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace main_window_ichs_broadcast_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

// The hex of a frame head and body as a relay client keeps it.
QString frameOf(qint32 op, SequenceBuilder&& body) {
    return QStringLiteral("%1/1 ").arg(op) + QString::fromLatin1(body.build()->get_Encoded().toHex());
}

// A square by its name, white at the bottom: a1 is (0, 7).
QPoint sq(const char* name) { return QPoint(name[0] - 'a', '8' - name[1]); }

SequenceBuilder move(const char* from, const char* to) {
    return std::move(SequenceBuilder()
                         .integer(sq(from).x())
                         .integer(sq(from).y())
                         .integer(sq(to).x())
                         .integer(sq(to).y())
                         .integer(-1));
}

class MainWindowIChsBroadcastTest : public gowindow::GoWindowTest {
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

TEST_F(MainWindowIChsBroadcastTest, TheOperatorsMovesReachTheBroadcastInOrder) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    for (RelayClient* c : {&commentator, &watcher, &late})
        ASSERT_TRUE(c->logIn(peer.normalPort())) << c->frames.join('\n').toStdString();

    form.ichsTrsBean()->dts_ICAppCrtVRGmRm(QStringLiteral("决赛"), false);
    TFrameICHSVRGMRm* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = form.findChild<TFrameICHSVRGMRm*>()) != nullptr && room->isVisible(); }, 5000));
    const qint32 relay = room->get_RoomNum();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Edit_GMName->text(), QStringLiteral("决赛"));
    expectRelayButtonFonts(*room, form.uiContext().fonts, true);
    // The coordinates button: small B skin, big font, border only while hot.
    expectRelayRoomSkins(*room, form.uiContext(), true, boardedge::SmallLook::BorderWhenHot, true);

    room->Edit_Name[0]->setText(QStringLiteral("卡尔森"));
    room->Edit_Level[0]->setText(QStringLiteral("特大"));
    room->Edit_Name[1]->setText(QStringLiteral("丁立人"));
    room->Edit_Level[1]->setText(QStringLiteral("特大"));
    room->Edit_LmtTime->setText(QStringLiteral("60"));
    room->Edit_SecCt->setText(QStringLiteral("3"));
    QTest::mouseClick(room->Btn_SureGmInfo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Btn_GmStart->isEnabled(); }, 5000));
    QTest::mouseClick(room->Btn_GmStart, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->GM_Mode() == TKXRelayRoomFrame::kModePlaying; }, 5000));
    room->Mnu_PauseTimeClick();  // the clocks stand still while the test waits

    commentator.send(0, 31120, SequenceBuilder().integer(relay).string("live").boolean(false).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commentator.got(QStringLiteral("31121/1 ")); }, 5000));
    const qint32 bc = relay + 1;
    watcher.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.got(QStringLiteral("31158/1 ")); }, 5000));

    // A black piece out of turn and a pawn three squares move nothing; then
    // seven moves to white's short castling.
    const std::pair<const char*, const char*> clicks[] = {{"e7", "e5"}, {"e2", "e5"}, {"e2", "e4"},
                                                          {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"},
                                                          {"f1", "c4"}, {"g8", "f6"}, {"e1", "g1"}};
    for (const auto& [from, to] : clicks) {
        room->Mng_VirGm().click_Square(sq(from));
        room->Mng_VirGm().click_Square(sq(to));
    }
    const std::pair<const char*, const char*> played[] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"},
                                                          {"f1", "c4"}, {"g8", "f6"}, {"e1", "g1"}};
    QStringList moves;
    for (const auto& [from, to] : played)
        moves << frameOf(31124, std::move(SequenceBuilder()
                                              .integer(bc)
                                              .sequence(move(from, to))
                                              .sequence(SequenceBuilder().integer(3600).integer(3))
                                              .sequence(SequenceBuilder().integer(3600).integer(3))));
    for (RelayClient* c : {&commentator, &watcher}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(*c, 31124).size() == 7; }, 5000)) << c->id.toStdString();
        EXPECT_EQ(framesOf(*c, 31124), moves) << c->id.toStdString();
    }
    EXPECT_EQ(room->Mng_VirGm().board().stoneAt(sq("f1")).c_type, ichess::KXIC_ROOK);

    // The study window opens on the game; while it is shown the button
    // leaves it as it is.
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QPointer<QWidget> study = form.ichsGame().openStudyWindow();
    ASSERT_FALSE(study.isNull());
    EXPECT_TRUE(study->isVisible());
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(study.data(), form.ichsGame().openStudyWindow());
    study->close();

    // A take-back reaches them too; a watcher who comes late gets the six moves left.
    QTest::mouseClick(room->Btn_Regret, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.got(QStringLiteral("31125/1 ")); }, 5000));
    late.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.got(QStringLiteral("31158/1 ")); }, 5000));
    const QString opening = framesOf(late, 31158).first();
    SequenceBuilder left;
    for (int i = 0; i < 6; ++i) left.sequence(move(played[i].first, played[i].second));
    EXPECT_TRUE(opening.contains(QString::fromLatin1(left.build()->get_Encoded().toHex()))) << opening.toStdString();
    EXPECT_GT(room->Mng_VirGm().get_BoardImgWidth(), room->Panel_LeftBase->width() / 2);
    screenshot(form, "ichess_relay_room_window.png");
}

}  // namespace

}  // namespace main_window_ichs_broadcast_test
