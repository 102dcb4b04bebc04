// The real main window's two bet dialogs, its own and the one its dialog
// manager keeps above a full-screen game window: an item bought or handed
// back while either is open shows in its item slots at once.

#include "GoGameWindow.h"

#include "client/app/CZKMFormBets.h"
#include "client/app/CZKMFormEconomy.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/TZKMDlgMnger.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/model/TKXGoUserInfo.h"
#include "tests/client/economy/dialogs/OpenBetRecord.h"

#include <QToolButton>

namespace bet_dialogs_items_test {

namespace {

class BetDialogsItemsTest : public gowindow::GoWindowTest {};

// The bet items a dialog's slots offer, in order.
QList<qint32> offered(const TDlgRmBetIfAll& dialog) {
    const TFmBetToBet& panel = *dialog.fm_tobet;
    QList<qint32> ids;
    for (int s = 0; s < TFmBetToBet::kSlots; ++s)
        if (panel.Img_St[size_t(s)]->isEnabled()) ids.append(panel.itemSlots().itemAt(s));
    return ids;
}

TEST_F(BetDialogsItemsTest, AnItemBoughtOrHandedBackShowsInBothOpenBetDialogs) {
    startRelayPeer();
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    form.USER_INFO->omny_copp = 50000;
    TZKMFormBets& bets = form.bets();
    bets.showDlg_RmBetIf(1, *bettest::openRecord(0));
    TDlgRmBetIfAll* own = bets.getDlg_RmBetIf();
    ASSERT_NE(own, nullptr);
    TDlgRmBetIfAll* kept = form.dialogs().getDlg_OrCreate<TDlgRmBetIfAll>(
        DLGTP_RmBetIf, [&] { return std::make_unique<TDlgRmBetIfAll>(form.uiContext(), bets); });
    ASSERT_NE(kept, nullptr);
    auto other = bettest::openRecord(1);
    other->rbtcrf_rmid = 32;
    kept->iniData_BetIf(*other);
    kept->show();
    for (TDlgRmBetIfAll* dialog : {own, kept}) {
        ASSERT_TRUE(dialog->isVisible());
        dialog->SBtn_Bet_Fst->OnClick();
        EXPECT_TRUE(offered(*dialog).isEmpty());
    }

    form.economy().props().dNet_Rec_BuyStsWGold("10", {{1001, 1}}, {});
    for (const TDlgRmBetIfAll* dialog : {own, kept})
        EXPECT_EQ(offered(*dialog), QList<qint32>{1001}) << dialog->bet_rmid;
    form.economy().props().dNet_Rec_RcyStsWCop("400", {{1001, 1}});
    for (const TDlgRmBetIfAll* dialog : {own, kept}) EXPECT_TRUE(offered(*dialog).isEmpty()) << dialog->bet_rmid;
}

}  // namespace

}  // namespace bet_dialogs_items_test
