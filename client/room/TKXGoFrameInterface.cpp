/*
 * Keeps what a room has in common whatever its game: the rows and icons of its user list, the
 * ready states, the bet strip and the room's own release. User changes go to the model, icons
 * follow the seat ids or the ready list, and the proxy takes its order through a callback to
 * userOrder(), so a change of the sort fields is followed by resort(). Bets come as a base state
 * that fills the strip and as a full record kept for the dialog; the strip shows nothing until
 * do_RmBet_IniCtrl has named its panel. Message boxes opened here run inside a BusyScope, which
 * holds back release_WithContainer until the last scope ends.
 */
#include "TKXGoFrameInterface.h"

#include "client/economy/TKXRmBetRules.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXGmFullScrWnd.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"
#include "platform/WindowMessage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// With fewer rows the ready and game refreshes set icons but do not sort; doUs_LstVw_ReDrawAll
// sorts whatever the count.
constexpr int kMinSortRows = 3;
constexpr int kUserInfoPauseMs = 2000;
constexpr int kBetPanelHeight = 76;
constexpr int kBetSplitClosedHeight = 6;
// Compared with the status of both the base state and the full record.
constexpr qint32 kBetStatusOpen = 2;

// Column widths of the user list.
constexpr int kColumnWidths[] = {120, 60, 35, 35};

// Seat icons (first, second player) by game.
constexpr qint32 kSeatIcons[][2] = {{31, 32}, {33, 34}, {35, 36}, {37, 38}};

}  // namespace

// The callback ends in the pure virtual get_ChessType(), so it must not run before the derived
// room is constructed. For the same reason the model is told the game later, in
// doUs_LstVw_IniAllColumns.
TKXGoFrameInterface::TKXGoFrameInterface(TKXGoFrameHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      userModel_(new TKXRoomUserModel(host, 0, this)),
      userProxy_(new TKXRoomUserSortProxy(
          host, [this] { return userOrder(); }, this)) {
    userProxy_->setSourceModel(userModel_);
}

// The list's views go with the frame's children, when the room's own order
// can no longer be asked: they see an empty list from here on.
TKXGoFrameInterface::~TKXGoFrameInterface() { userProxy_->setSourceModel(nullptr); }

QString TKXGoFrameInterface::text(const char* key) const { return host_.langTexts().text(QLatin1String(key)); }

// ---- Users and ready states

void TKXGoFrameInterface::add_user(const TKXGoUserInfo* usinfo, bool) {
    // Touches the ready list only; the visible row is added by doUs_LstVw_AddNew.
    if (usinfo) rmusrdy_mng.add_user(usinfo->user_id, false);
}

void TKXGoFrameInterface::del_user(const QString& userid) { rmusrdy_mng.del_user(userid); }

void TKXGoFrameInterface::dRec_UsRdyIf(const QStringList& usrdlst) {
    // Marks the listed users ready and clears nobody. The icons stay as they are until one of the
    // refreshes runs.
    for (const QString& usid : usrdlst) rmusrdy_mng.add_user(usid, true);
}

void TKXGoFrameInterface::dRec_GmRdyCnl_Err(qint32 errcode) {
    // The modal box runs the message loop, in which this room may be closed; the scope keeps the
    // frame alive until the call is back.
    BusyScope busy(*this);
    host_.Show_KXFMsgDlg(host_.get_ErrorResultString(errcode));
}

bool TKXGoFrameInterface::is_SelfInGmRdy() const {
    const TKXGoUserInfo* self = host_.selfUser();
    return self && rmusrdy_mng.is_Ready(self->user_id);
}

void TKXGoFrameInterface::post_CloseRoom(bool tellServer) {
    // Posted, not called, so the room's code that asks for the closing can return before the main
    // window acts on it. The room number travels in both parameters.
    platform::postMessage(host_.messageTarget(), tellServer ? kWmLeaveRoom : kWmCloseRoom, Room_Num, Room_Num);
}

// ---- User list

TKXRoomUserOrder TKXGoFrameInterface::userOrder() const {
    // A snapshot for one sort or click, except that ready points into this frame: the order must
    // not outlive it. Before the login selfId and selfGroup keep their defaults.
    TKXRoomUserOrder order;
    order.ownerId = rmown_user_id;
    order.gaming = is_rm_gming;
    order.firstPlayerId = gmusid_fst;
    order.secondPlayerId = gmusid_sct;
    order.ready = &rmusrdy_mng;
    if (const TKXGoUserInfo* self = host_.selfUser()) {
        order.selfId = self->user_id;
        order.selfGroup = self->user_orgid;
    }
    order.column = UsComp_Sort;
    order.ascending = Sort_FQ;
    order.chessType = get_ChessType();
    return order;
}

// Call it once for a view: a second call would connect the header again, and one click would then
// flip the sort direction twice.
void TKXGoFrameInterface::doUs_LstVw_IniAllColumns(QTreeView* view) {
    if (!view) return;
    ListView_UsInfo_All = view;
    userModel_->setChessType(get_ChessType());
    const char* const captions[] = {"USER_ROOMUSER", "USER_LEVEL", "USER_WINCT", "USER_FAILCT"};
    for (int c = 0; c < 4; ++c) userModel_->setCaption(c, text(captions[c]));
    view->setModel(userProxy_);
    view->setRootIsDecorated(false);
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setSortingEnabled(false), which also switches off clicks on the header.
    // Sorting by the view itself stays off because doUs_LstVw_AllColumnClick decides which clicks
    // sort.
    view->header()->setSectionsClickable(true);
    view->header()->setStretchLastSection(false);
    // A caption wider than its column widens the column.
    const QFontMetrics metrics(view->header()->font());
    // A level caption 50 pixels wide gives 64 and beats the 60 of its column; one of 40 gives 54
    // and the column stays at 60. The model must be set by now, or the header has no columns to
    // size or hide.
    for (int c = 0; c < 4; ++c)
        view->setColumnWidth(c, std::max(kColumnWidths[c], metrics.horizontalAdvance(text(captions[c])) + 14));
    view->setColumnHidden(TKXRoomUserModel::IdColumn, true);
    connect(view->header(), &QHeaderView::sectionClicked, this, [this](int c) { doUs_LstVw_AllColumnClick(c); });
    connect(view, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) { ListView_UsInfo_AllDblClick(i); });
}

// Games 1 to 3 have their own pair, any other number takes the first. Game 2 gives 35 and 36, game
// 7 gives 31 and 32.
qint32 TKXGoFrameInterface::doUs_LstVw_GmUsIconIdx(bool isfst) const {
    const qint32 game = get_ChessType();
    const qint32 kind = game >= 1 && game <= 3 ? game : 0;
    return kSeatIcons[kind][isfst ? 0 : 1];
}

namespace {

qint32 seatIconOf(const TKXGoFrameInterface& frame, const QString& usid, const QString& fst, const QString& sct) {
    // Without a game both seat ids can be empty, and an empty user id would match them and get a
    // seat icon.
    if (usid.isEmpty()) return -1;
    if (usid == fst) return frame.doUs_LstVw_GmUsIconIdx(true);
    if (usid == sct) return frame.doUs_LstVw_GmUsIconIdx(false);
    return -1;
}

}  // namespace

void TKXGoFrameInterface::doUs_LstVw_AddNew(const TKXGoUserInfo& usinfo) {
    const int row = userModel_->addUser(usinfo);
    userModel_->setRowIcon(row, seatIconOf(*this, usinfo.user_id, gmusid_fst, gmusid_sct));
    // The count is read after the row was added, so the caption includes the new user;
    // doUs_LstVw_Delete does the same after a removal.
    userModel_->setCaption(TKXRoomUserModel::NickColumn,
                           text("USER_ROOMUSER") + u'(' + QString::number(userModel_->rowCount()) + u')');
}

void TKXGoFrameInterface::doUs_LstVw_Update(const TKXGoUserInfo& usinfo) {
    if (!userModel_->updateUser(usinfo)) return;
    userModel_->setRowIcon(userModel_->rowOf(usinfo.user_id),
                           seatIconOf(*this, usinfo.user_id, gmusid_fst, gmusid_sct));
}

void TKXGoFrameInterface::doUs_LstVw_Delete(const QString& usid) {
    if (!userModel_->removeUser(usid)) return;
    userModel_->setCaption(TKXRoomUserModel::NickColumn,
                           text("USER_ROOMUSER") + u'(' + QString::number(userModel_->rowCount()) + u')');
}

int TKXGoFrameInterface::doUs_LstVw_GetUsItem(const QString& userid) const { return userModel_->rowOf(userid); }

QString TKXGoFrameInterface::doUs_LstVw_getUsid(int row) const { return userModel_->userIdAt(row); }

void TKXGoFrameInterface::doUs_LstVw_SetUsWFStr(const TKXGoUserInfo& usinfo, QString& winstr, QString& losstr) const {
    usinfo.dget_WinLossStr_InLstVw(get_ChessType(), winstr, losstr);
}

void TKXGoFrameInterface::doUs_LstVw_Update_DoRdy(const QString& usid, bool isrdy) {
    // During a game the icons show the seats, so a ready change is dropped here altogether, from
    // the ready list too.
    if (is_rm_gming) return;
    rmusrdy_mng.add_user(usid, isrdy);
    userModel_->setRowIcon(userModel_->rowOf(usid), isrdy ? kIconReady : -1);
}

void TKXGoFrameInterface::doUs_LstVw_Update_ReRdy() {
    for (int row = 0; row < userModel_->rowCount(); ++row)
        userModel_->setRowIcon(row, rmusrdy_mng.is_Ready(userModel_->userIdAt(row)) ? kIconReady : -1);
    // Sorted after all icons are set, once for the whole list, since the order also looks at the
    // ready list.
    if (userModel_->rowCount() >= kMinSortRows) userProxy_->resort();
}

void TKXGoFrameInterface::doUs_LstVw_Update_ReGm() {
    for (int row = 0; row < userModel_->rowCount(); ++row)
        userModel_->setRowIcon(row, seatIconOf(*this, userModel_->userIdAt(row), gmusid_fst, gmusid_sct));
    if (userModel_->rowCount() >= kMinSortRows) userProxy_->resort();
}

void TKXGoFrameInterface::doUs_LstVw_Update_All() {
    if (is_rm_gming)
        doUs_LstVw_Update_ReGm();
    else
        doUs_LstVw_Update_ReRdy();
}

// Unlike doUs_LstVw_Update_All it sets seat icons whether or not a game runs, and it sorts even a
// list of one or two rows.
void TKXGoFrameInterface::doUs_LstVw_ReDrawAll() {
    for (int row = 0; row < userModel_->rowCount(); ++row)
        userModel_->setRowIcon(row, seatIconOf(*this, userModel_->userIdAt(row), gmusid_fst, gmusid_sct));
    userProxy_->resort();
}

void TKXGoFrameInterface::doUs_LstVw_AllColumnClick(int column) {
    if (!userOrder().sortsOnClick(column, userModel_->rowCount())) return;
    // Each accepted click flips the direction, on another column too: from false, a click on
    // column 1 sorts ascending and a following one on column 2 descending. Both fields must be set
    // before resort(), which reads them through userOrder().
    Sort_FQ = !Sort_FQ;
    UsComp_Sort = column;
    userProxy_->resort();
}

// The request goes out at once; the list rests a moment so that a burst of
// clicks sends one request.
void TKXGoFrameInterface::ListView_UsInfo_AllDblClick(const QModelIndex& index) {
    // The index counts rows as shown; it has to be mapped back to the model's row, or a sorted
    // list would name the wrong user.
    const QString usid = userModel_->userIdAt(userProxy_->mapToSource(index).row());
    if (usid.isEmpty()) return;
    host_.dotrs_ReqUserInfo(usid, true);
    if (QTreeView* view = ListView_UsInfo_All) {
        view->setEnabled(false);
        // The view is the timer's context, so the callback is dropped when the view is destroyed
        // within the pause.
        QTimer::singleShot(kUserInfoPauseMs, view, [view] { view->setEnabled(true); });
    }
}

// ---- Notices

void TKXGoFrameInterface::Show_KXFMsgDlg_Ifc(const QString& showstr) {
    // do_RmBet_RecToBetErr relies on this: a code without a text opens no box.
    if (showstr.isEmpty()) return;
    BusyScope busy(*this);
    if (TKXGmFullScrWnd* window = host_.get_GmFullScrDlg(Room_Num))
        window->Show_KXFMsgDlg(showstr);
    else
        host_.Show_KXFMsgDlg(showstr);
}

// Only mark 1 puts the nickname into its text, so the overload without one suits the marks 2 to 4.
// Other marks give an empty string.
QString TKXGoFrameInterface::get_SdOpeNoteStr(qint32 opmark, const QString& usnick) const {
    QString note;
    switch (opmark) {
    case 1: note = platform::fillPlaceholders(text("SCM_PUNT1"), {usnick}); break;
    case 2: note = text("SCM_PUNT2"); break;
    case 3: note = text("SCM_PUNT3"); break;
    case 4: note = text("SCM_PUNT8"); break;
    default: return {};
    }
    return host_.webMsgs().get_RmNtWebMsg(note);
}

// ---- Room bets

void TKXGoFrameInterface::do_RmBet_IniCtrl(QWidget* fmpnl, QWidget* pnlspt) {
    // Without a panel Is_IniBetCtrl stays false and do_RmBet_BsIfChg ignores bet changes. The
    // split strip is optional.
    if (!fmpnl) return;
    betCtrl_Pnl = fmpnl;
    Is_IniBetCtrl = true;
    if (pnlspt) {
        betCtrl_Split = pnlspt;
        pnlspt->installEventFilter(this);
    }
}

bool TKXGoFrameInterface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == betCtrl_Split.data() && event->type() == QEvent::Paint) betCtrl_Spt_Paint();
    // The event is passed on, so the strip still paints itself after the panel was moved.
    return QWidget::eventFilter(watched, event);
}

void TKXGoFrameInterface::betCtrl_Spt_Paint() {
    // Follows the strip in height only; the x position is set by showBetOverview.
    if (betCtrl_Pnl && betCtrl_Split && betCtrl_Pnl->isVisible())
        betCtrl_Pnl->move(betCtrl_Pnl->x(), betCtrl_Split->y());
}

void TKXGoFrameInterface::do_RmBet_RcBsIf(const TKXZKRmBetBsInfo* btbsif) {
    // Stored even before the controls exist. A null state leaves the stored one alone but hides
    // the strip below.
    if (btbsif) RmBetIf_Base.doSet_BsIf(btbsif);
    if (btbsif && btbsif->rbtbs_status == kBetStatusOpen) {
        // The kept record is dropped, so the next click on a strip button asks the server again
        // instead of opening the dialog with old bets.
        RmBetIf_Clr.reset();
        host_.closeDlg_RmBetIf(Room_Num);
    }
    if (!Is_IniBetCtrl || !betCtrl_Pnl) return;
    if (!btbsif || !RmBetIf_Base.is_EsxtBetIf()) {
        betCtrl_Pnl->hide();
        if (betCtrl_Split) betCtrl_Split->setFixedHeight(kBetSplitClosedHeight);
        return;
    }
    showBetOverview();
}

void TKXGoFrameInterface::showBetOverview() {
    // The strip is made when first needed. betOverview() goes by the guarded widget pointer, so a
    // strip destroyed with its panel counts as missing although fm_betovew still holds its
    // address. The caller has checked betCtrl_Pnl.
    if (!betOverview()) {
        fm_betovew = host_.crt_RmBetOvew(*betCtrl_Pnl);
        betovewWidget_ = fm_betovew ? fm_betovew->widget() : nullptr;
        if (!betOverview()) {
            // Nothing to show the bets with.
            betCtrl_Pnl->hide();
            return;
        }
        fm_betovew->bindButtons([this] { SBtn_ToBet_Click(); }, [this] { SBtn_BetInfo_Click(); });
    }
    betCtrl_Pnl->setFixedHeight(kBetPanelHeight);
    if (betCtrl_Split) {
        betCtrl_Split->setFixedHeight(kBetPanelHeight);
        // Right-aligned in the coordinates of the common parent: a strip from x 0 with width 500
        // has its right edge at 499, so a panel 200 wide goes to 298 and leaves two pixels free.
        betCtrl_Pnl->move(betCtrl_Split->geometry().right() - betCtrl_Pnl->width() - 1, betCtrl_Split->y());
    }
    betCtrl_Pnl->show();
    betovewWidget_->setGeometry(betCtrl_Pnl->rect());
    fm_betovew->reSet_Size();
    refillBetOverview(*fm_betovew);
}

void TKXGoFrameInterface::refillBetOverview(TKXRmBetOverview& overview) {
    overview.ini_BetIf(get_ChessType(), RmBetIf_Base);
    // Comes after the fill, so the room's refusal has the last word on the button.
    if (!can_CntinBet()) overview.setToBetEnabled(false);
}

void TKXGoFrameInterface::do_RmBet_ReqClrIf(qint32 opemark) {
    TKXRmBetOverview* overview = betOverview();
    if (!overview) return;
    // A kept record opens the dialog at once. Otherwise both buttons are disabled until
    // do_RmBet_RecClrIf brings the record, so repeated clicks send one request.
    if (RmBetIf_Clr) {
        host_.showDlg_RmBetIf(opemark, *RmBetIf_Clr);
        return;
    }
    overview->setToBetEnabled(false);
    overview->setBetInfoEnabled(false);
    host_.dSnd_NwBet_BsClrIf(Room_Num, opemark);
}

void TKXGoFrameInterface::do_RmBet_RecClrIf(qint32, const TKXZKRmBetClrInfo* btclrif) {
    TKXRmBetOverview* overview = betOverview();
    if (!overview || !btclrif) return;
    RmBetIf_Clr = std::make_unique<TKXZKRmBetClrInfo>(btclrif);
    // The game is the room's own, not the one that came with the message. Betting is enabled below
    // only if the record is open and the room still takes bets; the information button is enabled
    // in either case.
    RmBetIf_Clr->rbtcrf_chstp = get_ChessType();
    overview->setBetInfoEnabled(true);
    overview->setToBetEnabled(RmBetIf_Clr->rbtcrf_status == kBetStatusOpen && can_CntinBet());
}

void TKXGoFrameInterface::do_RmBet_BsIfChg(qint32 nowareaid, qint32 btstus, const QString& betusid,
                                           const QString& betusnk, qint32 betdrt, const QString& betcount,
                                           qint32 bettoolid) {
    if (!Is_IniBetCtrl) return;
    RmBetIf_Base.btbs_chg(nowareaid, btstus, betdrt, betcount);
    if (TKXRmBetOverview* overview = betOverview()) refillBetOverview(*overview);
    // The box below runs the message loop. BusyScope only delays release_WithContainer; a frame
    // destroyed in another way, such as with its parent, is noticed through this pointer.
    QPointer<TKXGoFrameInterface> alive(this);
    const TKXGoUserInfo* self = host_.selfUser();
    // For area 0 no item is used up and no box opens, while the base state and the record change
    // as usual.
    if (self && betusnk == self->user_nickname && nowareaid != 0) {
        host_.dNet_StsUs_Bet(bettoolid);
        Show_KXFMsgDlg_Ifc(platform::fillPlaceholders(
            text("BET_RMBETOK"),
            {QString::number(Room_Num), get_BetDrt_ShowStr(betdrt), betStakeText(betcount, bettoolid)}));
    }
    if (!alive || !RmBetIf_Clr) return;
    // Looked up after the box, since a pointer taken before it might no longer be valid. A bettor
    // the hall does not list counts as level 0.
    const TKXGoUserInfo* bettor = host_.get_UserInfo_InAll(betusid);
    const qint32 level = bettor ? bettor->get_UsLevel_WithCp(get_ChessType()) : 0;
    RmBetIf_Clr->do_RmBet_BsIfChg(nowareaid, btstus, betusid, betusnk, betdrt, betcount, bettoolid, level);
}

QString TKXGoFrameInterface::betStakeText(const QString& betcount, qint32 bettoolid) const {
    QString tool = host_.get_PropsName(bettoolid);
    if (!tool.isEmpty()) tool = host_.get_PropsCountStr(tool, 1, false);
    bool ok = false;
    qint64 amount = betcount.trimmed().toLongLong(&ok);
    // Text that is no number counts as no money, and so does a negative amount. With money and an
    // item both stand in the brackets, parted by a semicolon; with neither the result is empty.
    if (!ok) amount = 0;
    if (amount > 0) {
        const QString money = platform::fillPlaceholders(text("SMAIL_RWD_COP"), {TKXGoUtils::to_splitMoneyStr(amount)});
        return QStringLiteral(" 『 ") + money + u' ' +
               (tool.isEmpty() ? QStringLiteral(" 』") : QStringLiteral("；") + tool + QStringLiteral(" 』"));
    }
    return tool.isEmpty() ? QString() : QStringLiteral(" 『 ") + tool + QStringLiteral(" 』");
}

QString TKXGoFrameInterface::get_BetDrt_ShowStr(qint32 btdrt) const {
    if (btdrt != 1 && btdrt != 2) return {};
    // With the full record the side is named by the player's nickname, 1 for the first and 2 for
    // the second; without it a text chosen by the game has to do.
    if (RmBetIf_Clr) {
        return platform::fillPlaceholders(text("ZKGM_WINNAME_CNT"),
                                          {btdrt == 1 ? RmBetIf_Clr->rbtcrf_fstnk : RmBetIf_Clr->rbtcrf_sctnk});
    }
    return QStringLiteral("【 ") + host_.langTexts().text(roombet::winTextKey(get_ChessType(), btdrt)) +
           QStringLiteral(" 】");
}

QString TKXGoFrameInterface::get_RmBetErr_ShowMsg(qint32 errcd) const {
    const auto failed = [this](const char* key) { return text("MSG_OPE_FAIL") + QStringLiteral(" ！ ") + text(key); };
    switch (errcd) {
    case 12001: return text("BET_TBT_NONE");
    case 12002: return text("BET_ERRBYOVTM");
    case 12003: return failed("ERR_CSCT_12003");
    case 12004: return platform::fillPlaceholders(text("BET_ERRBYNTEGH"), {text("MNY_COPPER")});
    case 12005: return failed("ERR_CSCT_12005");
    case 12006: return text("BET_ERRBYBTDB");
    case 12007: return platform::fillPlaceholders(text("BET_BTMSG_CTOVF"), {host_.bet_area_maxct()});
    case 12008: return text("BET_ERRMSTBETSF");
    case 19004: return failed("ERR_CSCT_19004");
    default: return {};
    }
}

void TKXGoFrameInterface::do_RmBet_RecToBetErr(qint32 errcd) { Show_KXFMsgDlg_Ifc(get_RmBetErr_ShowMsg(errcd)); }

// ---- Lifetime

TKXGoFrameInterface::BusyScope::BusyScope(TKXGoFrameInterface& frame) : frame_(&frame) { ++frame.busy_; }

// Scopes nest: with two open, the end of the inner one only lowers busy_ to 1, and the outer one
// frees the room. deleteLater is used because the function that held the scope may still be
// running in the frame.
TKXGoFrameInterface::BusyScope::~BusyScope() {
    if (!frame_) return;
    if (--frame_->busy_ == 0 && frame_->releasePending_) {
        frame_->releasePending_ = false;
        // Null when no container was given or when it has been destroyed since; the frame then
        // goes alone.
        if (QWidget* container = frame_->pendingRelease_)
            container->deleteLater();
        else
            frame_->deleteLater();
    }
}

void TKXGoFrameInterface::release_WithContainer(QWidget* container) {
    // Hidden first, so a closed room disappears at once even if an open box keeps it alive for a
    // while.
    hide();
    if (busy_ > 0) {
        pendingRelease_ = container;
        releasePending_ = true;
        return;
    }
    if (container)
        container->deleteLater();
    else
        deleteLater();
}
