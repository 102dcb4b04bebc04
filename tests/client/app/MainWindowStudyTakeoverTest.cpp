// The real main window's Chinese chess, chess and draughts study windows: a
// window opened from a room hides no list and gives nothing back; a window
// that replaces one opened from the user record list makes the list and the
// user information dialog step aside, and gives the list back when it closes.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormCChsRecords.h"
#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/app/CZKMFormPDRecords.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/ichess/CKXICQiPu.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <functional>

namespace main_window_study_takeover_test {

namespace {

constexpr qint32 kRoom = 7;

const char kDraughtsRecord[] =
    "[Event \"友谊赛\"]\r\n[White \"甲\"]\r\n[Black \"乙\"]\r\n[Result \"*\"]\r\n1. 32-28 19-23 2. 28x19 14x23 *";

// One game's study window as the main window keeps it.
struct Game {
    const char* name;
    qint32 type;
    // The game's user record list, made when missing.
    std::function<QWidget&(TZKMForm&)> list;
    // A record of the user record list opened in the study window (the list steps aside).
    std::function<void(TZKMForm&)> openFromList;
    // A diagram posted in a room opened in the study window.
    std::function<void(TZKMForm&)> openFromRoom;
    std::function<QWidget*(TZKMForm&)> study;
};

TKXOrvanSmcDgm diagram(const QString& record) {
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_usid = QStringLiteral("u1002");
    dgm.sdgm_qpinfo = record;
    return dgm;
}

QString cchessRecord(const platform::LanguageTexts& lang) {
    cchess::TKXCCQiPu record(lang, [](qint32) { return QStringLiteral("1级"); });
    record.addLastStep(cchess::CXCCMovPs({7, 7}, {4, 7}));
    return record.get_SaveQiPuString();
}

QString chessRecord() {
    ichess::TKXICQiPu record;
    QPoint from, to;
    ichess::KXIC_PGNMOV::trs_PgnCodToZk(QStringLiteral("e2"), from);
    ichess::KXIC_PGNMOV::trs_PgnCodToZk(QStringLiteral("e4"), to);
    record.stone_id.append(ichess::KXIC_MOVPOS{from, to});
    return record.get_SaveQiPuString();
}

const Game kGames[] = {
    {"Chinese chess", 1, [](TZKMForm& f) -> QWidget& { return f.cchsGame().records().USCCHS_QPDLG(); },
     [](TZKMForm& f) {
         cchess::TDlgCChsUsQPList& list = f.cchsGame().records().USCCHS_QPDLG();
         f.cchsGame().toShowStudyDlgOwned_CC(cchessRecord(f.langTexts()), list);
         list.hide();
     },
     [](TZKMForm& f) { f.cchsGame().toShowStudyDlgDgm_CC(diagram(cchessRecord(f.langTexts())), kRoom, true); },
     [](TZKMForm& f) -> QWidget* { return f.cchsGame().studyWindow(); }},
    {"chess", 2, [](TZKMForm& f) -> QWidget& { return f.ichsRecords().USICHS_QPDLG(); },
     [](TZKMForm& f) {
         ichess::TDlgIChsUsQPList& list = f.ichsRecords().USICHS_QPDLG();
         if (f.ichsGame().toShowStudyDlgOwned_IC(chessRecord(), list)) list.hide();
     },
     [](TZKMForm& f) { f.ichsGame().toShowStudyDlgDgm_IC(diagram(chessRecord()), kRoom, true); },
     [](TZKMForm& f) -> QWidget* { return f.ichsGame().openStudyWindow(); }},
    {"draughts", 3, [](TZKMForm& f) -> QWidget& { return f.pdRecords().USQPDLG_PD(); },
     [](TZKMForm& f) { f.pdRecords().dRec_UsQpInfo(QString::fromUtf8(kDraughtsRecord)); },
     [](TZKMForm& f) { f.pdRecords().showStudyDlg(diagram(QString::fromUtf8(kDraughtsRecord)), kRoom, true); },
     [](TZKMForm& f) -> QWidget* { return f.pdRecords().user_pdqpdlg(); }},
};

class MainWindowStudyTakeoverTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript() + apptest::userInfoReplyStep()); }
};

TEST_F(MainWindowStudyTakeoverTest, AReplacingStudyWindowKeepsTheListItCameFromAndMakesRoom) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    TDialogUserInfo* info = openUserInfo(form, *hall, QStringLiteral("u1002"));
    ASSERT_NE(info, nullptr);
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        form.PT_GM_TYPE = game.type;
        QWidget& list = game.list(form);

        // The first window, from a room, hides neither the list nor the information.
        list.show();
        info->show();
        game.openFromRoom(form);
        QWidget* study = game.study(form);
        ASSERT_NE(study, nullptr);
        EXPECT_TRUE(study->isVisible());
        EXPECT_TRUE(list.isVisible());
        EXPECT_TRUE(info->isVisible());
        // It came from no list: closing it gives none back.
        list.hide();
        study->close();
        EXPECT_FALSE(list.isVisible());

        // A record from the list, then, with the list and the information
        // shown again, a diagram from a room in its place.
        game.openFromList(form);
        ASSERT_NE(game.study(form), nullptr);
        ASSERT_TRUE(game.study(form)->isVisible());
        list.show();
        info->show();
        game.openFromRoom(form);
        study = game.study(form);
        ASSERT_NE(study, nullptr);
        EXPECT_TRUE(study->isVisible());
        EXPECT_FALSE(list.isVisible());
        EXPECT_FALSE(info->isVisible());
        // Closing the new window gives the list back.
        study->close();
        EXPECT_TRUE(list.isVisible());
        list.hide();
    }
}

}  // namespace

}  // namespace main_window_study_takeover_test
