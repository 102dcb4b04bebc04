// The hall's score-contest button, the menu that creates user-created
// contests, and the top tool buttons set at the end of the login.
#include "CFrameHall.h"

#include "HallGameRows.h"

#include "THallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/GameTypes.h"

#include <QMenu>

namespace {

// Passed to doSetBtnEnb_BaseTools by doSetBtnEnb_SfBox, so this tool and SBtn_SelfMny are switched
// together.
constexpr qint32 kShopTool = 5;

}  // namespace

// Run this once: a second call would build another menu and connect both buttons again, so each
// click would be handled twice.
void TFrameHall::buildContestMenu() {
    PMenu_CrtCsmCt = new QMenu(this);
    PMenu_CrtCsmCt->setObjectName(QStringLiteral("PMenu_CrtCsmCt"));
    Mn_CrtCt_All = PMenu_CrtCsmCt->addMenu(text("ZKCNT_PSOPE_APPCRTCT"));
    Mn_CrtCt_All->setObjectName(QStringLiteral("Mn_CrtCt_All"));
    struct Entry {
        const char* name;
        const char* captionKey;
        void (TFrameHall::*onClick)();
        QAction* TFrameHall::*action;
    };
    // Each row ties an object name, a caption key and a click handler to the member that receives
    // the action. A new contest kind needs its row here, plus a handler and a QAction member in
    // TFrameHall.
    static constexpr Entry kEntries[] = {
        {"Mn_CrtCt_FQ", "ZKCSMCT_TP_PSFANQI_N", &TFrameHall::Mn_CrtCt_FQClick, &TFrameHall::Mn_CrtCt_FQ},
        {"Mn_CrtCt_PDB", "ZKCSMCT_TP_PSDBSDT_N", &TFrameHall::Mn_CrtCt_PDBClick, &TFrameHall::Mn_CrtCt_PDB},
        {"Mn_CrtCt_GDB", "ZKCSMCT_TP_GRPDSDT_N", &TFrameHall::Mn_CrtCt_GDBClick, &TFrameHall::Mn_CrtCt_GDB},
        {"Mn_CrtCt_GPG", "ZKCSMCT_TP_GRPPCHG_N", &TFrameHall::Mn_CrtCt_GPGClick, &TFrameHall::Mn_CrtCt_GPG},
        {"Mn_CrtCt_PRT", "ZKCSMCT_TP_PSITRDT_N", &TFrameHall::Mn_CrtCt_PRTClick, &TFrameHall::Mn_CrtCt_PRT},
        {"Mn_CrtCt_PLG", "ZKCSMCT_TP_PSPLG_N", &TFrameHall::Mn_CrtCt_PLGClick, &TFrameHall::Mn_CrtCt_PLG},
    };
    for (const Entry& entry : kEntries) {
        QAction* action = Mn_CrtCt_All->addAction(text(entry.captionKey), this, entry.onClick);
        action->setObjectName(QLatin1String(entry.name));
        this->*entry.action = action;
    }
    // This must follow the loop, which sets Mn_CrtCt_PLG. With a null action Qt would append the
    // separator at the end instead of placing it before that item.
    Mn_CrtCt_PLGLine = Mn_CrtCt_All->insertSeparator(Mn_CrtCt_PLG);
    Mn_CsmCt_Mng = PMenu_CrtCsmCt->addAction(text("ZKCSMCT_MNGCAP"), this, &TFrameHall::Mn_CsmCt_MngClick);
    Mn_CsmCt_Mng->setObjectName(QStringLiteral("Mn_CsmCt_Mng"));

    connect(SBtn_AppPSCt, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_AppPSCtClick);
    connect(SBtn_CrtCnt, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_CrtCntClick);
}

// A user who passes ustype_CanMnyZKCntRm sends no request: the click only disables the two
// buttons, as toSet_TopToolBtns does for ismng.
void TFrameHall::SBtn_AppPSCtClick() {
    const TKXGoUserInfo* self = host_.selfUser();
    if (self && self->ustype_CanMnyZKCntRm()) {
        SBtn_GmRdy_All->setS_Enabled(false);
        SBtn_AppPSCt->setS_Enabled(false);
        return;
    }
    if (actions_) actions_->do_RgsOrCnlPsCnt(gameType());
}

// The contestsOff test looks at the client's own game before chstp is compared, so a report for
// any game disables the button there.
void TFrameHall::reSet_PsCntBtn(qint32 chstp, bool, const QString& caption, bool isenb) {
    if (hallGameRow(gameType()).contestsOff) {
        SBtn_AppPSCt->setS_Enabled(false);
        return;
    }
    // The button registers for the client's own game only; the contest area
    // reports every game.
    if (chstp != gameType()) return;
    SBtn_AppPSCt->setCaption(caption);
    SBtn_AppPSCt->setS_Enabled(isenb);
    // The layout runs after setCaption, so it works with the new caption.
    layoutToolBar();
    SBtn_AppPSCt->update();
}

// The user's rights are read at each click, so a change of rights shows the next time the menu
// opens.
void TFrameHall::SBtn_CrtCntClick() {
    if (!PMenu_CrtCsmCt) return;
    const TKXGoUserInfo* self = host_.selfUser();
    const bool contestManager = self && self->ustype_IsZKCntMng();
    Mn_CrtCt_PLGLine->setVisible(contestManager);
    Mn_CrtCt_PLG->setVisible(contestManager);
    // The menu opens 3 pixels above the button's lower edge: for a height of 30 its top lies at y
    // = 27.
    PMenu_CrtCsmCt->popup(SBtn_CrtCnt->mapToGlobal(QPoint(0, SBtn_CrtCnt->height() - 3)));
}

void TFrameHall::toCrtCsmCnt(qint32 cntkind) {
    if (actions_) actions_->toShowDlg_CsmCntCrt(cntkind);
}

void TFrameHall::Mn_CsmCt_MngClick() {
    if (actions_) actions_->toShowDlg_CsmCntManage();
}

// The contestsOff block has to stay last, because it overrides the SBtn_AppPSCt state that the
// branches above have just set.
void TFrameHall::toSet_TopToolBtns(bool ismng, bool isprof) {
    Pnl_GmBtnsBs->hide();
    SBtn_GmRdy_All->setS_Enabled(true);
    if (ismng) {
        SBtn_GmRdy_All->setS_Enabled(false);
        SBtn_AppPSCt->setS_Enabled(false);
        Btn_AutoReq->setS_Enabled(false);
    } else {
        // isprof blocks only SBtn_GmRdy_All; the contest button stays open to these users.
        SBtn_GmRdy_All->setS_Enabled(!isprof);
        SBtn_AppPSCt->setS_Enabled(true);
        // Until the item catalogue arrives.
        doSetBtnEnb_SfBox(false);
    }
    if (hallGameRow(gameType()).contestsOff) {
        SBtn_CrtCnt->setS_Enabled(false);
        SBtn_AppPSCt->setS_Enabled(false);
        if (actions_)
            for (const qint32 tool : kContestsOffTools) actions_->doSetBtnEnb_BaseTools(tool, false);
    }
}

void TFrameHall::doSetBtnEnb_SfBox(bool enabled) {
    SBtn_SelfMny->setS_Enabled(enabled);
    if (actions_) actions_->doSetBtnEnb_BaseTools(kShopTool, enabled);
}
