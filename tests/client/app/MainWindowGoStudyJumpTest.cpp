// The main window's Go study window opened by the rooms: at the move the
// room shows (move 0 is the record's start), at the end when no move is
// given, and on a posted diagram with its note, saving allowed.

#include "GoGameWindow.h"

#include "client/app/CZKMFormGoBroadcast.h"
#include "client/app/CZKMFormGoRecords.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CKXGoLookOnStudyMng.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QPlainTextEdit>

#include <functional>

namespace main_window_go_study_jump_test {

namespace {

// Four moves on a 9x9 board.
const QString kRecord = QStringLiteral("(;GM[1]FF[4]SZ[9];B[cc];W[gg];B[cg];W[gc])");

class MainWindowGoStudyJumpTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

}  // namespace

TEST_F(MainWindowGoStudyJumpTest, TheStudyWindowOpensAtTheMoveTheRoomShows) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const struct {
        const char* what;
        std::function<void()> open;
        int index;
    } cases[] = {
        {"the record room at move 2", [&] { form.goRecords().toShowStudyDlg_Go(kRecord, -102, true, 2); }, 2},
        {"the record room at the start", [&] { form.goRecords().toShowStudyDlg_Go(kRecord, -102, true, 0); }, 0},
        {"the broadcast at move 3", [&] { form.goBroadcast().toShowStudyDlg_GoAt(kRecord, 301, 3, true); }, 3},
        {"the broadcast at the start", [&] { form.goBroadcast().toShowStudyDlg_GoAt(kRecord, 301, 0, true); }, 0},
        {"a room's game at its end", [&] { form.goWatch().toShowStudyDlg_Go(kRecord, 50, 1, true); }, 4},
    };
    for (const auto& c : cases) {
        c.open();
        TDialogGameLookOn* window = form.goWatch().lookOnDialog();
        ASSERT_NE(window, nullptr) << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
        EXPECT_EQ(window->board().St_Index, c.index) << c.what;
    }

    // A diagram from the record room opens with its note, and may be saved.
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("D1");
    dgm.sdgm_note = QStringLiteral("黑棋好形");
    dgm.sdgm_qpinfo = kRecord;
    form.goRecords().toShowStudyDlg_Go(dgm, -102, true);
    TDialogGameLookOn* window = form.goWatch().lookOnDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Memo_ScmDgm->toPlainText(), dgm.sdgm_note);
    EXPECT_TRUE(window->Btn_SaveSGF->isVisibleTo(window));
}

}  // namespace main_window_go_study_jump_test
