/*
 * Carries lottery and random-reward traffic between the server and the room tabs. An entry message
 * opens and fills a tab; later messages find the frame by room number, and what is meant for the
 * frame is dropped when no such tab is open. Requests from the frames go the other way, through
 * requests_, which exists only after registerMessages has run. The reward countdown is kept in the
 * main form: a new round restarts it here, and the frames read it back through this host.
 */
#include "CZKMFormRewardRooms.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormGoGame.h"

#include "CZKMForm.h"
#include "CZKMFormRooms.h"
#include "ResultCodeTexts.h"
#include "TFmZKArea.h"
#include "TZKMFormHosts.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TFmEntLottery2.h"
#include "client/room/TFmEntRndReward.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QTabWidget>

// The fallback rules are built at once, without any loaded data, so contestRules has something to
// return from the start.
TZKMFormRewardRooms::TZKMFormRewardRooms(TZKMForm& form)
    : form_(form), defaultRules_(std::make_unique<TKXZKContestDftRuleObj>(form.langTexts(), std::nullopt)) {}

// Defaulted here, where the rules class is fully defined, as unique_ptr needs in order to delete
// it.
TZKMFormRewardRooms::~TZKMFormRewardRooms() = default;

void TZKMFormRewardRooms::registerMessages() {
    registerRewardRoomMessages(form_.trsRoot(), form_.connection(), *this);
    requests_ = std::make_unique<TKXRewardRoomRequests>(form_.trsRoot());
}

QString TZKMFormRewardRooms::text(const char* key) const { return form_.text(key); }

// Without a hall frame no room is known, so entry messages arriving then are ignored.
bool TZKMFormRewardRooms::hallKnowsRoom(qint32 rmid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_RoomInfo_InAll(rmid);
}

// The caller owns the new frame, which gets this object as the host for its requests.
std::unique_ptr<TKXGoFrameInterface> TZKMFormRewardRooms::crt_LotteryFrame() {
    return std::make_unique<TFmEntLottery2>(form_.roomHost(), *this);
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormRewardRooms::crt_RewardFrame() {
    return std::make_unique<TFmEntRndReward>(form_.roomHost(), *this);
}

// The cast turns both cases, no tab of that number and a tab of another room type, into null.
TFmEntLottery2* TZKMFormRewardRooms::get_LotteryRm(qint32 roomid) const {
    int tbindex = -1;
    return qobject_cast<TFmEntLottery2*>(form_.get_RoomFrame(roomid, tbindex));
}

TFmEntLottery2* TZKMFormRewardRooms::get_LotteryRm() const {
    // Pages 0 and 1 are not room tabs, so the search starts at 2. It runs to the end without
    // stopping at a hit, so the last one wins: with lottery tabs on pages 2 and 4, the frame on
    // page 4 is returned.
    TFmEntLottery2* found = nullptr;
    for (int page = 2; page < form_.PageControl_Main->count(); ++page)
        if (auto* lottery = qobject_cast<TFmEntLottery2*>(form_.get_RoomFrameOnPage(page))) found = lottery;
    return found;
}

TFmEntRndReward* TZKMFormRewardRooms::get_RewardRm(qint32 roomid) const {
    int tbindex = -1;
    return qobject_cast<TFmEntRndReward*>(form_.get_RoomFrame(roomid, tbindex));
}

// ---- Lottery room

void TZKMFormRewardRooms::dRec_CmInLotteryRm(const TKXLotteryRoomEntry& e) {
    if (!hallKnowsRoom(e.rmid)) return;
    const QString caption = platform::fillPlaceholders(text("LTRD_PGTP_LT"), {QString::number(e.rmid)});
    // Through the room tabs' one door: one tab per room number, which every lookup by number needs, and the tab limit.
    auto* room =
        qobject_cast<TFmEntLottery2*>(form_.crt_RoomTab(kChessTypeGo, TFmEntLottery2::kRoomType, e.rmid, caption));
    // Null when no tab could be made, or when the frame returned is not a lottery frame.
    if (!room) return;
    // The frame gets its data before its tab is brought to the front, so it is not shown empty.
    room->ini_LotteryRmInfo(e.rmid, e.nowst, e.selfbulist, e.allbuyst, e.rmuslist, e.opstdwtm, e.lststn, e.cancbuy);
    form_.show_LastRoomTab();
}

void TZKMFormRewardRooms::dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, qint32 usstsid) {
    // The answer may come after the user has closed the tab; it is then dropped, as in the
    // handlers below that look the room up the same way.
    if (TFmEntLottery2* room = get_LotteryRm(rmid)) room->dRec_BuyLottery_OK(stntype, stncount, usstsid);
}

void TZKMFormRewardRooms::dRec_BuyLottery_Error(qint32 rmid, qint32 errcode) {
    if (TFmEntLottery2* room = get_LotteryRm(rmid)) room->dRec_BuyLottery_Err(rmid, errcode);
}

void TZKMFormRewardRooms::dRec_LotRmChged(qint32 rmid, bool cancbuy, const TKXLotteryList& allbuyst) {
    if (TFmEntLottery2* room = get_LotteryRm(rmid)) room->dRec_LotRmChged(cancbuy, allbuyst);
}

void TZKMFormRewardRooms::dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop) {
    if (TFmEntLottery2* room = get_LotteryRm(rmid)) room->dRec_LotSelfRwd(nowst, stntype, wincop);
}

void TZKMFormRewardRooms::dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                                          const TKXLotteryList& allbuyst) {
    TFmEntLottery2* room = get_LotteryRm(rmid);
    if (!room) return;
    // The chat line is written only when stntype is a real stone kind. The frame is told of the
    // end of the round in either case, by the last call of this method.
    if (lottery::isStoneKind(stntype)) {
        QString line = platform::fillPlaceholders(
            text("LTRD_LTMSG_OPRST"),
            {QString::number(nowst), TKXSelfLotteryStatsInfo::get_LotteryStone_Name(form_.langTexts(), stntype)});
        // A positive dwnxtm means another round follows, and its number is added to the line:
        // after round 3 the text names round 4. The sum is done in 64 bits, so the largest 32-bit
        // round number does not overflow.
        if (dwnxtm > 0)
            line += QStringLiteral(" ") +
                    platform::fillPlaceholders(text("LTRD_LTMSG_NXTING"), {QString::number(qint64(nowst) + 1)});
        room->add_ChatMsg(form_.webMsgUtil().get_LotRmResultWebMsg(rmid, line));
    }
    room->dRec_LotStgOver(nowst, stntype, allbuyst, dwnxtm);
}

void TZKMFormRewardRooms::dRec_LotRmDel(qint32 rmid) { form_.dotrs_CloseCurRoom(rmid, false); }

// ---- Random-reward room

void TZKMFormRewardRooms::dRec_CmInReWardRm(const TKXRewardRoomEntry& e) {
    // A room the hall does not list gets no tab, even though the server reports the entry.
    if (!hallKnowsRoom(e.rmid)) return;
    const QString caption = platform::fillPlaceholders(text("LTRD_PGTP_RW"), {QString::number(e.rmid)});
    // As the lottery room: one tab per room number, and the tab limit.
    auto* room =
        qobject_cast<TFmEntRndReward*>(form_.crt_RoomTab(kChessTypeGo, TFmEntRndReward::kRoomType, e.rmid, caption));
    if (!room) return;
    room->ini_RwdRmInfo(e.rmid, e.nowst, e.rwduslist, e.rmuslist, e.rmdbox, e.allbox);
    form_.show_LastRoomTab();
}

void TZKMFormRewardRooms::dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const TKXMnyBalances& b) {
    // The balances belong to the user and not to the room, so they are refreshed first and without
    // looking for the tab: they are right even if the room was closed meanwhile.
    form_.zkArea().zkmny_RefreshSelf(b.goldmy, b.silvermy, b.coppermy);
    if (TFmEntRndReward* room = get_RewardRm(rmid)) room->dRec_OpenBox(nowst, rwdcount);
}

void TZKMFormRewardRooms::dRec_OpenBox_Error(qint32 rmid, qint32 errcode) {
    if (TFmEntRndReward* room = get_RewardRm(rmid)) room->dRec_OpenBox_Error(errcode);
}

void TZKMFormRewardRooms::dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox,
                                             const TKXUserRewardInfo& winner) {
    if (TFmEntRndReward* room = get_RewardRm(rmid)) room->dRec_RewardRmChged(nowst, rmdbox, winner);
}

void TZKMFormRewardRooms::dRec_RewardRmDel(qint32 rmid) { form_.dotrs_CloseCurRoom(rmid, false); }

void TZKMFormRewardRooms::dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox) {
    // The notice goes out whether or not this user has the room open; only the last step of the
    // method needs the tab.
    const QString notice = platform::fillPlaceholders(
        text("LTRD_RWDMSG_RMOPEN"), {QString::number(rmid), QString::number(nowst), QString::number(allbox)});
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean())
        gnrl->doSendWebMsgToAllRm_ExScl(form_.webMsgUtil().get_RwdRmOpenWebMsg(rmid, notice), true);
    if (allbox > 0) {
        // The countdown starts over from the full value in the contest rules, replacing one that
        // may still be running. The value is set before the timer starts, so the first tick
        // already counts from it. With allbox at 0 the old countdown is left as it is.
        form_.Timer_RwdRm_DwCt->stop();
        form_.EntRwdRm_DwCt = contestRules().pmt_etipt;
        form_.Timer_RwdRm_DwCt->start();
    }
    // Comes after the countdown is reset, so a frame that asks rewardCountdown during this call
    // gets the new value.
    if (TFmEntRndReward* room = get_RewardRm(rmid)) room->dRec_RewardRmNewOpen(nowst, allbox);
}

void TZKMFormRewardRooms::dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount) {
    // The text takes the reward count first and tmct second, the reverse of the parameter order;
    // swapping them would still compile and give a wrong message.
    const QString notice = TKXGoUtils::get_HtmlSystemTipsString(
        text("CAP_SYSTIPSHEAD"),
        platform::fillPlaceholders(text("MSG_USFUTMRWD"), {QString::number(rwdcount), QString::number(tmct)}));
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSendWebMsgToAllRm(notice, false);
}

// ---- What the frames ask for

TKXPlayRoomHost& TZKMFormRewardRooms::chatHost() { return form_.playRoomHost(); }

// False also when the messages were not registered yet, so the frame can tell that nothing was
// sent.
bool TZKMFormRewardRooms::dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint64 stncount, qint32 usstsid) {
    return requests_ && requests_->dSnd_BuyLottery(rmid, stntype, stncount, usstsid);
}

bool TZKMFormRewardRooms::dSnd_OpenBox(qint32 rmid) { return requests_ && requests_->dSnd_OpenBox(rmid); }

const TKXZKContestDftRuleObj& TZKMFormRewardRooms::contestRules() const {
    // Chosen anew on each call, so the form's own rules take over as soon as they are there. A
    // frame should ask again rather than keep the reference.
    return form_.CNTRULE_DIC ? *form_.CNTRULE_DIC : *defaultRules_;
}

platform::Clock& TZKMFormRewardRooms::clock() { return form_.clock(); }

// May be null while the form has no resources loaded; the pointer stays the form's property.
const TKXGoResourceMIX* TZKMFormRewardRooms::resources() const { return form_.RES_MIX.get(); }

// Only reads the form's counter; whether it is still counting is told by rewardCountdownRunning.
qint32 TZKMFormRewardRooms::rewardCountdown() const { return form_.EntRwdRm_DwCt; }

bool TZKMFormRewardRooms::rewardCountdownRunning() const {
    // A timer that does not exist counts as not running.
    return form_.Timer_RwdRm_DwCt && form_.Timer_RwdRm_DwCt->isActive();
}

QString TZKMFormRewardRooms::get_ErrRstStr_Loty(qint32 code) const {
    return ResultCodeTexts(form_.langTexts()).get_ErrRstStr_Loty(code);
}

void TZKMFormRewardRooms::askBuyGold(const QString& question) {
    TKXQueryRequest request;
    request.title = text("APP_TITLE");
    request.text = question;
    request.okCaption = text("ZKCNT_USCNTMNY_BUYVIRMNY");
    request.cancelCaption = text("CAP_CANCEL");  // the offer is declined, not refused: 取消
    request.showTime = 20;
    // Only the answer 1 opens the purchase page; cancelling or any other result leaves things as
    // they are.
    if (form_.queryBoxes().ask(request) == 1) form_.doPageUrl_BuyGold();
}

void TZKMFormRewardRooms::update_FormCaption(qint32 rmid) {
    // The window caption describes the page in front, so a change in a room on another tab does
    // not touch it.
    if (form_.get_NowPageRmNum() == rmid) form_.update_FormCaption();
}

// ---- Bet items of the lottery room

QList<qint32> TZKMFormRewardRooms::ownBetItems() const { return form_.economy().ownBetItems(); }

// Comes from the economy handler, like the owned items above, so the strip's items and their looks
// have one source.
TKXBetItemStrip::Looks TZKMFormRewardRooms::betItemLooks() const { return form_.economy().betItemLooks(); }
