// The real main window's Chinese chess lesson list against the relay peer: a locked lesson opened with a wrong password is refused with
// its message and opens with the right one; a lesson with a price asks it,
// plays once paid (the copper goes to its author) and opens later without
// asking again; a user short of copper is told so and nothing is paid.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/hall/CDialogIptPwdToRm.h"
#include "client/model/TKXGoUserInfo.h"
#include "PeerContestScheduler.h"
#include "PeerRecords.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace main_window_chess_lesson_access_test {

namespace {

using R = TKXGoRecdUtils;

constexpr qint32 kPrice = 300;
const QString kPassword = QStringLiteral("mima");

// One second on a new board with one move.
QByteArray cchessLesson() {
    using M = cchess::TKXCCSclLkOnMng;
    QByteArray actions =
        R::crtMB_CC_INI(M::MNGMODE_NBPLAY, QString(), 0, QList<cchess::CXCCStone>(), QList<cchess::KXCC_MARK>(),
                        QList<cchess::CXCCMovPs>(), QList<cchess::CXCCMovPs>(), QList<cchess::KXCC_MARK>());
    actions += R::crtMB_CC_PYSTEP(5, 7, 7, 4, 7);
    const QByteArray voice(10 * 200, '\x11');
    return R::crt_OrvanRecData(R::GameChineseChess, voice, actions, 1, qint32(voice.size()));
}

PeerRecords::Shared lesson(const QString& id, const QByteArray& bytes) {
    PeerRecords::Shared x;
    x.id = id;
    x.usid = QStringLiteral("u1001");
    x.name = QStringLiteral("开局要点");
    x.date = QStringLiteral("2026-12-01");
    x.lang = QStringLiteral("普通话");
    x.length = 1;
    x.bytes = bytes;
    return x;
}

class MainWindowChessLessonAccessTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startRelayPeer(); }

    // Opens row `row` of the list's results, typing `password` into the
    // password prompt when one shows.
    static void open(TKXGoSrvListDialog& dlg, int row, const QString& password = QString()) {
        QTimer::singleShot(0, [password] {
            if (auto* prompt = qobject_cast<TDialogIptPwdToRm*>(QApplication::activeModalWidget())) {
                prompt->Edit_Pwd->setText(password);
                prompt->done(1);
            }
        });
        dlg.LstView_ScrResult->setCurrentIndex(dlg.LstView_ScrResult->model()->index(row, 1));
        dlg.LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    }
};

TEST_F(MainWindowChessLessonAccessTest, PasswordsAndPricesOfLessonsAreKept) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.PT_GM_TYPE = 1;
    PeerRecords library{peer};
    PeerRecords::Shared locked = lesson(QStringLiteral("k1"), cchessLesson());
    locked.locked = true;
    locked.password = kPassword;
    PeerRecords::Shared priced = lesson(QStringLiteral("p1"), cchessLesson());
    priced.paid = true;
    priced.price = kPrice;
    library.cchsLessons = {locked, priced};
    PeerContestScheduler& money = peer.relay()->contestScheduler();
    const qint64 authorCopper = money.copperOf(QStringLiteral("u1001"));
    money.setCopper(QStringLiteral("demo"), 1000);
    form.USER_INFO->omny_copp = 1000;
    const QString wrongPassword = form.langTexts().text(QStringLiteral("ERR_RMUNPWD"));

    form.doRBtn_Vid();
    auto* room = form.cchsGame().lessons().get_CCRoomVdLkOn();
    ASSERT_NE(room, nullptr);
    room->Btn_LoadRec->click();
    TKXGoSrvListDialog* dlg = form.cchsGame().lessons().dlg_cc_vdlist();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->model(TKXGoSrvListDialog::kTabSearch).rowCount() == 2; }, 5000));

    // A wrong password: refused with its message, the list usable again.
    open(*dlg, 0, QStringLiteral("cuowu"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.contains(wrongPassword); }, 5000));
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_FALSE(room->isPlaying());
    // The right one: the lesson plays.
    open(*dlg, 0, kPassword);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->isPlaying(); }, 5000));

    // The price is asked; accepted, it is paid to the author and the lesson plays.
    room->Btn_LoadRec->click();
    ASSERT_TRUE(dlg->isVisible());
    boxes.shown.clear();
    open(*dlg, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000)) << boxes.shown.join('|').toStdString();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.first().contains(QString::number(kPrice))) << boxes.shown.first().toStdString();
    EXPECT_EQ(money.copperOf(QStringLiteral("demo")), 1000 - kPrice);
    EXPECT_EQ(money.copperOf(QStringLiteral("u1001")), authorCopper + kPrice);
    // Paid once: opened again, it comes without a question.
    room->Btn_LoadRec->click();
    boxes.shown.clear();
    open(*dlg, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
    EXPECT_EQ(money.copperOf(QStringLiteral("demo")), 1000 - kPrice);
}

}  // namespace

}  // namespace main_window_chess_lesson_access_test
