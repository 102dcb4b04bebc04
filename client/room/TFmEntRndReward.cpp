/*
 * Runs a room in which users open reward boxes once a countdown has ended. The incoming ini_ and
 * dRec_ calls first store their numbers in state_, and then the captions, winner rows and open
 * controls are redrawn from it. Opening goes the other way: a press on the button or the picture
 * is checked against state_ and the user's money, and only a passed check sends a request, whose
 * result comes back through dRec_OpenBox. The local one-second timer does not count by itself; it
 * rereads the host's countdown and releases the controls when that has run out.
 */
#include "TFmEntRndReward.h"

#include "client/controls/CKXTimeShow.h"
#include "client/controls/KeptPlace.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kBoxPicture = 64;
constexpr int kResultPicture = 40;
// The winners' columns: icon, nick, and the amount in what the two leave.
constexpr int kWinnerIconWidth = 21;
constexpr int kWinnerNickWidth = 100;
// Taken off the list width to size the amount column: 250 - 150 = 100. With the icon (21) and nick
// (100) columns that makes 221, so 29 pixels stay free.
constexpr int kWinnerAmountMargin = 150;


}  // namespace

// The timer is created in the initializer list because ini_AllCtrls ends by calling
// showCountdown(false), which already stops it. Without a logged-in user the state gets an empty
// nickname.
TFmEntRndReward::TFmEntRndReward(TKXGoFrameHost& host, TKXMoneyRoomHost& moneyHost, QWidget* parent)
    : TKXMoneyRoomFrame(host, moneyHost, parent),
      state_(host.selfUser() ? host.selfUser()->user_nickname : QString(), moneyHost.contestRules().pmt_boxprc),
      Timer_DwCt(moneyHost.clock().createTimer()) {
    setObjectName(QStringLiteral("TFmEntRndReward"));
    Timer_DwCt->setInterval(1000);
    Timer_DwCt->setCallback([this] { Timer_DwCtTimer(); });
    ini_AllCtrls();
    // The price note, once.
    add_SysTip(platform::fillPlaceholders(text("LTRD_RWDMSG_PRICE"), {QStringLiteral("&nbsp;&nbsp;<b>") +
                                                                      TKXGoUtils::to_splitMoneyStr(state_.boxPrice()) +
                                                                      QStringLiteral("</b>&nbsp;&nbsp;")}));
}

// Defined here, where the full timer type is included, because the header only forward-declares it
// and unique_ptr needs the complete type to delete it.
TFmEntRndReward::~TFmEntRndReward() = default;

// The pointer to member lets one function serve all reward pictures. A missing resource object or
// a null image gives an empty pixmap, so the label stays blank.
QPixmap TFmEntRndReward::picture(const QImage TKXGoResourceMIX::*which) const {
    const TKXGoResourceMIX* res = money().resources();
    if (!res || (res->*which).isNull()) return {};
    return QPixmap::fromImage(res->*which);
}

void TFmEntRndReward::ini_AllCtrls() {
    auto* base = new QHBoxLayout(Pnl_LftBase);

    ListView_RwdIf = new QTreeView(Pnl_LftBase);
    ListView_RwdIf->setObjectName(QStringLiteral("ListView_RwdIf"));
    ListView_RwdIf->setRootIsDecorated(false);
    ListView_RwdIf->setFixedWidth(250);
    winners_ = new QStandardItemModel(0, 3, this);
    winners_->setHorizontalHeaderLabels({QString(), text("LTRD_RWLSTV_USNICK"), text("LTRD_RWLSTV_USRWCT")});
    ListView_RwdIf->setModel(winners_);
    // The minimum is lowered before the widths are set, since a larger style default could keep
    // the icon column from shrinking to 21 pixels.
    ListView_RwdIf->header()->setMinimumSectionSize(kWinnerIconWidth);
    // A tree view stretches its last column by default, which would override the amount width set
    // below.
    ListView_RwdIf->header()->setStretchLastSection(false);
    ListView_RwdIf->setColumnWidth(0, kWinnerIconWidth);
    ListView_RwdIf->setColumnWidth(1, kWinnerNickWidth);
    ListView_RwdIf->setColumnWidth(2, ListView_RwdIf->width() - kWinnerAmountMargin);
    ListView_RwdIf->header()->setDefaultAlignment(Qt::AlignCenter);

    auto* st = new QVBoxLayout;
    Lbl_RwdAllNt_Cap = new TKXPlainLabel(Pnl_LftBase);
    Lbl_RwdAllNt_Cap->setObjectName(QStringLiteral("Lbl_RwdAllNt_Cap"));
    Lbl_RwdAllNt_Cap->setStyleSheet(QStringLiteral("font-weight: bold; color: #800000;"));
    Lbl_RwdRmdCt_Cap = new TKXPlainLabel(Pnl_LftBase);
    Lbl_RwdRmdCt_Cap->setObjectName(QStringLiteral("Lbl_RwdRmdCt_Cap"));
    Lbl_RwdRmdCt_Cap->setStyleSheet(QStringLiteral("font-weight: bold; color: #0000ff;"));
    st->addWidget(Lbl_RwdAllNt_Cap, 0, Qt::AlignHCenter);
    st->addWidget(Lbl_RwdRmdCt_Cap, 0, Qt::AlignHCenter);

    auto* countdown = new QHBoxLayout;
    Lbl_OpStTm_Cap = new TKXPlainLabel(text("LTRD_LTDWCTTM"), Pnl_LftBase);
    Lbl_OpStTm_Cap->setStyleSheet(QStringLiteral("color: red;"));
    STime_Rmd = new TKXTimeShow(Pnl_LftBase);
    STime_Rmd->setObjectName(QStringLiteral("STime_Rmd"));
    STime_Rmd->setS_TimeSize(1);
    STime_Rmd->setFixedSize(60, 30);
    keepPlaceWhenHidden({Lbl_OpStTm_Cap, STime_Rmd});
    countdown->addStretch(1);
    countdown->addWidget(Lbl_OpStTm_Cap);
    countdown->addWidget(STime_Rmd);
    countdown->addStretch(1);
    st->addLayout(countdown);

    auto* box = new QHBoxLayout;
    Img_BoxOpS = new TKXPlainLabel(Pnl_LftBase);
    Img_BoxOpS->setObjectName(QStringLiteral("Img_BoxOpS"));
    Img_BoxOpS->setFixedSize(kBoxPicture, kBoxPicture);
    Img_BoxOpS->setScaledContents(true);
    Img_BoxOpS->setPixmap(picture(&TKXGoResourceMIX::RwdPng_Box));
    Img_BoxOpS->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the picture's mouse events are routed through eventFilter.
    Img_BoxOpS->installEventFilter(this);
    SBtn_Open = new QPushButton(text("LTRD_RWDOPEN"), Pnl_LftBase);
    SBtn_Open->setObjectName(QStringLiteral("SBtn_Open"));
    connect(SBtn_Open, &QPushButton::clicked, this, [this] { doOpen_Box(); });
    box->addStretch(1);
    box->addWidget(Img_BoxOpS);
    box->addWidget(SBtn_Open, 0, Qt::AlignVCenter);
    box->addStretch(1);
    st->addLayout(box);

    auto* results = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        Img_OpBox[size_t(i)] = new TKXPlainLabel(Pnl_LftBase);
        Img_OpBox[size_t(i)]->setObjectName(QStringLiteral("Img_OpBox_%1").arg(i + 1));
        Img_OpBox[size_t(i)]->setFixedSize(kResultPicture, kResultPicture);
        Img_OpBox[size_t(i)]->setScaledContents(true);
        // A result picture stays hidden until dRec_OpenBox fills its slot.
        Img_OpBox[size_t(i)]->hide();
        Lbl_RwdNote[size_t(i)] = new TKXPlainLabel(Pnl_LftBase);
        Lbl_RwdNote[size_t(i)]->setObjectName(QStringLiteral("Lbl_RwdNote_%1").arg(i + 1));
        results->addWidget(Img_OpBox[size_t(i)], i, 0);
        results->addWidget(Lbl_RwdNote[size_t(i)], i, 1);
    }
    st->addLayout(results);
    st->addStretch(1);

    base->addWidget(ListView_RwdIf);
    base->addLayout(st, 1);
    // The room starts with no countdown and closed controls; ini_RwdRmInfo decides both once the
    // room data is there.
    showCountdown(false);
    doSet_OpenEnable(false);
}

bool TFmEntRndReward::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Img_BoxOpS && event->type() == QEvent::MouseButtonRelease) {
        // An event filter sees mouse events even for a disabled widget, so the enabled state has
        // to be tested here or the picture would bypass the lock on the button.
        if (Img_BoxOpS->isEnabled()) doOpen_Box();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TFmEntRndReward::countdownRunning() const { return Timer_DwCt->isActive(); }

// Button and picture are two ways to the same action and must be switched together.
void TFmEntRndReward::doSet_OpenEnable(bool enable) {
    SBtn_Open->setEnabled(enable);
    Img_BoxOpS->setEnabled(enable);
}

void TFmEntRndReward::showCaptions() {
    Lbl_RwdAllNt_Cap->setText(
        platform::fillPlaceholders(text("LTRD_RWDMSG_ALLBXOP"), {QString::number(state_.rwd_allct)}));
    Lbl_RwdRmdCt_Cap->setText(
        platform::fillPlaceholders(text("LTRD_RWDMSG_BXRMDCT"), {QString::number(state_.rwd_rmdct)}));
}

// Besides showing or hiding the clock, this starts or stops the timer that countdownRunning
// reports. Callers that base the open controls on the countdown must therefore call it first. The
// current value is set at once, so the clock is not stale until the first tick.
void TFmEntRndReward::showCountdown(bool show) {
    Lbl_OpStTm_Cap->setVisible(show);
    STime_Rmd->setVisible(show);
    if (show) {
        STime_Rmd->setS_Time(money().rewardCountdown());
        Timer_DwCt->start();
    } else {
        Timer_DwCt->stop();
    }
}

void TFmEntRndReward::add_UsRwdInfoToList(const TKXUserRewardInfo& winner) {
    // The state decides whether the winner is taken; a row is added only then, which keeps the
    // list in step with it.
    if (state_.addWinner(winner)) appendWinnerRow(winner);
}

void TFmEntRndReward::appendWinnerRow(const TKXUserRewardInfo& winner) {
    auto* icon = new QStandardItem;
    icon->setIcon(host().listIcon(TKXGoUserInfo::GetUserListVW_IconIdx(winner.usrwd_cuty, winner.usrwd_grp)));
    auto* nick = new QStandardItem(winner.usrwd_nick);
    auto* amount = new QStandardItem(TKXGoUtils::to_splitMoneyStr(winner.usrwd_count));
    nick->setTextAlignment(Qt::AlignCenter);
    amount->setTextAlignment(Qt::AlignCenter);
    winners_->appendRow({icon, nick, amount});
}

void TFmEntRndReward::ini_RwdRmInfo(qint32 rmid, qint32 nowst, const TKXRewardList& rwduslist,
                                    const QStringList& rmuslist, qint32 rmdbox, qint32 allbox) {
    set_RoomNum(rmid);
    // The state takes the total before the remainder, the reverse of this method's parameters.
    // Both are qint32, so a swap would compile unnoticed.
    state_.ini_RwdRmInfo(nowst, allbox, rmdbox);
    add_userList(rmuslist);
    for (const TKXUserRewardInfo& w : rwduslist) add_UsRwdInfoToList(w);
    showCaptions();
    const bool waiting = money().rewardCountdownRunning() || money().rewardCountdown() > 0;
    // With no boxes left there is nothing to wait for, so the countdown stays hidden even if the
    // host's is running.
    showCountdown(waiting && state_.rwd_rmdct > 0);
    doSet_OpenEnable(state_.canOpen(selfIsManager(), countdownRunning()));
}

// Turns a press into a request, or into a message saying why not. The countdown is not checked
// here; the disabled controls keep presses out while it runs.
void TFmEntRndReward::doOpen_Box() {
    using O = TKXRewardRoomState::Open;
    // Locked before any check, so a second press cannot send another request while the first is
    // unanswered. Only the two copper cases unlock at once, because the user can get copper and
    // retry; after a sent request dRec_OpenBox decides.
    doSet_OpenEnable(false);
    const TKXGoUserInfo* me = self();
    // Without a user object gold and silver count as zero.
    const qint64 gold = me ? me->omny_gold : 0;
    const qint64 silver = me ? me->omny_silv : 0;
    switch (state_.checkOpen(selfIsManager(), selfCopper(), gold, silver)) {
    case O::Manager: return;
    case O::NoBox: add_SysTip(text("LTRD_RWDMSG_BOXOV")); return;
    case O::LimitReached:
        add_SysTip(platform::fillPlaceholders(text("LTRD_RWDMSG_LVOVF"),
                                              {QString::number(TKXRewardRoomState::get_RwdGetLimit(0, 0, 0))}));
        return;
    case O::NoCopperExchange:
        host().Show_KXFMsgDlg(
            platform::fillPlaceholders(text("LTRD_RWDMSG_CPNTRS"), {TKXGoUtils::to_splitMoneyStr(state_.boxPrice())}));
        doSet_OpenEnable(true);
        return;
    case O::NoCopper:
        money().askBuyGold(
            platform::fillPlaceholders(text("LTRD_LTMSG_CPNTEH"), {TKXGoUtils::to_splitMoneyStr(state_.boxPrice())}));
        doSet_OpenEnable(true);
        return;
    case O::Send: break;
    }
    money().dSnd_OpenBox(get_RoomNum());
}

void TFmEntRndReward::dRec_OpenBox(qint32, qint32 rwdcount) {
    // The returned slot indexes both four-element result arrays directly, so the state must keep
    // it within 0 to 3.
    const size_t slot = size_t(state_.dRec_OpenBox());
    // Zero or less means an empty box; a positive count is the amount won.
    if (rwdcount <= 0) {
        Lbl_RwdNote[slot]->setText(text("LTRD_RWDOPFAL"));
        Img_OpBox[slot]->setPixmap(picture(&TKXGoResourceMIX::RwdPng_No));
    } else {
        Lbl_RwdNote[slot]->setText(
            platform::fillPlaceholders(text("LTRD_RWDOPSUS"), {TKXGoUtils::to_splitMoneyStr(rwdcount)}));
        Img_OpBox[slot]->setPixmap(picture(&TKXGoResourceMIX::RwdPng_Ok));
    }
    Img_OpBox[slot]->show();
    doSet_OpenEnable(state_.underLimit());
}

void TFmEntRndReward::dRec_OpenBox_Error(qint32 errcode) {
    const QString msg = money().get_ErrRstStr_Loty(errcode);
    if (!msg.isEmpty()) host().Show_KXFMsgDlg(msg);
}

// Handles a box opened in the room. It can only lock the controls, when no box is left, and never
// unlocks them.
void TFmEntRndReward::dRec_RewardRmChged(qint32, qint32 rmdbox, const TKXUserRewardInfo& winner) {
    if (state_.dRec_RewardRmChged(rmdbox, winner)) appendWinnerRow(winner);
    showCaptions();
    if (rmdbox <= 0) doSet_OpenEnable(false);
    money().update_FormCaption(get_RoomNum());
}

void TFmEntRndReward::dRec_RewardRmNewOpen(qint32 nowst, qint32 allbox) {
    state_.dRec_RewardRmNewOpen(nowst, allbox);
    // The rows belong to the previous turn and are removed here, as the model is separate from
    // state_.
    winners_->removeRows(0, winners_->rowCount());
    showCaptions();
    const bool waiting = money().rewardCountdownRunning() || money().rewardCountdown() > 0;
    // For example, 20 boxes and 30 seconds left start the countdown and keep the controls locked;
    // with no time left and no countdown running they open at once, except for a manager.
    showCountdown(waiting && allbox > 0);
    money().update_FormCaption(get_RoomNum());
    doSet_OpenEnable(!selfIsManager() && state_.rwd_rmdct > 0 && !countdownRunning());
}

void TFmEntRndReward::Timer_DwCtTimer() {
    const qint32 left = money().rewardCountdown();
    // Zero still counts as waiting: readings of 1 and 0 are shown, and the first negative one
    // hides the clock and unlocks the controls if boxes remain.
    if (left >= 0) {
        STime_Rmd->setS_Time(left);
        return;
    }
    showCountdown(false);
    doSet_OpenEnable(state_.rwd_rmdct > 0);
}

// Built from state_ on each call, so new counts must be stored before the caption is refreshed.
// The total is left out while it is zero, and the ending depends on whether boxes remain.
QString TFmEntRndReward::get_FrameTitleInfo() const {
    QString title =
        platform::fillPlaceholders(text("LTRD_PGTP_RW"), {QString::number(get_RoomNum())}) + QStringLiteral(" 【 ") +
        platform::fillPlaceholders(text("LTRD_STGCP"), {QString::number(state_.rwd_turn)}) + QStringLiteral(" 】 ");
    if (state_.rwd_allct > 0)
        title += platform::fillPlaceholders(text("LTRD_RWDMSG_ALLBXOP"), {QString::number(state_.rwd_allct)}) +
                 QStringLiteral("  ");
    return title + text(state_.rwd_rmdct <= 0 ? "ROOM_GMOVER" : "LTRD_NWPING");
}
