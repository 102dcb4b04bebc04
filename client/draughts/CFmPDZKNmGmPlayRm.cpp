#include "CFmPDZKNmGmPlayRm.h"

#include "CKXPDMoveGrid.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/room/SeatOrder.h"
#include "client/room/TKXBaseTimeCue.h"
#include "client/room/TKXBoardEdgeButtons.h"
#include "client/room/TKXReviewBars.h"
#include "client/room/TKXRoomSeatPanels.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

namespace draughts {

namespace {

constexpr int kSideWhite = 0;
constexpr int kSideBlack = 1;
constexpr int kPlayersMinWidth = 112;
constexpr int kFaceSize = 56;
constexpr qint32 kSmallTimeLook = 10;
constexpr qint32 kAnswerAgreed = 1;
constexpr qint32 kAnswerRefused = 2;
constexpr qint32 kConsultAgree = 0;
constexpr qint32 kConsultRefuse = 1;

// A panel that runs a function after each change of its size.
class BoardArea final : public QWidget {
public:
    BoardArea(QWidget* parent, std::function<void()> laidOut) : QWidget(parent), laidOut_(std::move(laidOut)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        laidOut_();
    }

private:
    std::function<void()> laidOut_;
};

}  // namespace

qint32 positionEndCode(qint32 boardResult) {
    switch (boardResult) {
    case PD_END_WHITE_NO_PIECES:
    case PD_END_WHITE_NO_MOVES: return PD_RST_BLACK;
    case PD_END_BLACK_NO_PIECES:
    case PD_END_BLACK_NO_MOVES: return PD_RST_WHITE;
    default: return boardResult >= PD_END_REPETITION && boardResult <= PD_END_5_MOVES ? PD_RST_DRAW : PD_RST_NONE;
    }
}

// ---- creation

TFmPDZKNmGmPlayRm::TFmPDZKNmGmPlayRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                                     QWidget* parent)
    : TKXTwoSeatRoomFrame(host, playHost, parent), services_(services) {
    setObjectName(QStringLiteral("TFmPDZKNmGmPlayRm"));
    ini_UserListView();
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->setBaseTimeCues(&baseTimeSecondCue);
    timers_->set_CountdownStyle(TKXCountdownStyle::CountAboveZero);
    timers_->IS_SDSCT = false;
    ini_AllCtrls();
    PdCtrl_Mnger = std::make_unique<TKXPDGmPlyMnger>(Pnl_BdBase, services.showServices(), services.playServices());
    PdCtrl_Mnger->onTurned = [this](bool whiteDown) { order_Seats(whiteDown); };
    bind_GmRoomParts(*PdCtrl_Mnger, StGrid_Stmv, *timers_, services_, playHost);
    add_RoomTips();
    picture_BoardTools();
    set_BtmToolsVisible(true);
    setSkin_IsLkOn(true);
    show_Badges(-1);
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, true);
    is_CanDgmMsg = true;
    set_CanChat(playHost.can_ChatAll());
    Pnl_GmRdy->hide();
}

TFmPDZKNmGmPlayRm::~TFmPDZKNmGmPlayRm() = default;

void TFmPDZKNmGmPlayRm::add_RoomTips() {
    if (!playHost().show_RoomTips()) return;
    room_Notice(text("MSG_PD_ONLYRD"));
    room_Notice(text("MSG_PD_MULTRD"));
}

void TFmPDZKNmGmPlayRm::ini_AllCtrls() {
    Pnl_Lft_TopBase = new BoardArea(Panel_Left, [this] { layout_PlayerPanels(); });
    Pnl_Lft_TopBase->setObjectName(QStringLiteral("Pnl_Lft_TopBase"));
    // The board takes the panel's new size at once.
    Pnl_BdBase = new BoardArea(Pnl_Lft_TopBase, [this] {
        if (PdCtrl_Mnger) PdCtrl_Mnger->to_ResizeBdSize();
    });
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(240, 240);
    auto* top = new QHBoxLayout(Pnl_Lft_TopBase);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(ini_PlayerPanel());
    top->addWidget(Pnl_BdBase, 1);
    top->addWidget(ini_BoardTools());

    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addWidget(Pnl_Lft_TopBase, 1);
    left->addWidget(ini_BottomTools());

    auto* right = new QVBoxLayout(Panel_RightTools);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(ini_MoveGrid());
}

QWidget* TFmPDZKNmGmPlayRm::ini_PlayerPanel() {
    const TKXGoResourceMIX& mix = services_.resourceMix();
    SeatLook look = seatLookOf(mix, mix.StoneIconList_PD);
    look.firstIsWhite = true;
    look.width = kPlayersMinWidth;
    look.faceSize = kFaceSize;
    return ini_PlayersColumn(Pnl_Lft_TopBase, look);
}

QWidget* TFmPDZKNmGmPlayRm::ini_BoardTools() {
    Pnl_BdSToolBase = new QWidget(Pnl_Lft_TopBase);
    Pnl_BdSToolBase->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Pnl_BdSToolBase->setFixedWidth(26);
    Btn_FullScreenP = makeButton(Pnl_BdSToolBase, "Btn_FullScreenP", QStringLiteral("⛶"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_TrsBoard = makeButton(Pnl_BdSToolBase, "Btn_TrsBoard", QStringLiteral("⇅"), false);
    Btn_ShowCodP = makeButton(Pnl_BdSToolBase, "Btn_ShowCodP", QStringLiteral("#"), false);
    Btn_ShowTools = makeButton(Pnl_BdSToolBase, "Btn_ShowTools", QStringLiteral("▾"));
    auto* col = new QVBoxLayout(Pnl_BdSToolBase);
    col->setContentsMargins(0, 3, 0, 0);
    col->setSpacing(8);
    col->addWidget(Btn_FullScreenP);
    col->addStretch(1);
    col->addWidget(Btn_TrsBoard);
    col->addWidget(Btn_ShowCodP);
    col->addWidget(Btn_ShowTools);
    for (QPushButton* b : {Btn_FullScreenP, Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools}) b->setFixedSize(24, 24);
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { set_BtmToolsVisible(!Pnl_Lft_BtmBase->isVisible()); });
    return Pnl_BdSToolBase;
}

QWidget* TFmPDZKNmGmPlayRm::ini_BottomTools() {
    Pnl_Lft_BtmBase = new QWidget(Panel_Left);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_PlayTools = new QWidget(Pnl_Lft_BtmBase);
    Pnl_PlayTools->setObjectName(QStringLiteral("Pnl_PlayTools"));
    Btn_Regret = reviewbars::crt_Button(Pnl_PlayTools, "Btn_Regret", text("CAP_REGRET"));
    Btn_StandOff = reviewbars::crt_Button(Pnl_PlayTools, "Btn_StandOff", text("CAP_STANDOFF"));
    Btn_ToLoss = reviewbars::crt_Button(Pnl_PlayTools, "Btn_ToLoss", text("CAP_TOLOSS"));
    reviewbars::lay_Bar(Pnl_PlayTools, {Btn_Regret, Btn_StandOff, Btn_ToLoss});

    Pnl_LkOnTools = new QWidget(Pnl_Lft_BtmBase);
    Pnl_LkOnTools->setObjectName(QStringLiteral("Pnl_LkOnTools"));
    const reviewbars::Steps steps =
        reviewbars::crt_Steps(Pnl_LkOnTools, SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd);
    Btn_BgDiscuss = reviewbars::crt_Button(Pnl_LkOnTools, "Btn_BgDiscuss", text("CAP_BGDISCUSS"));
    Btn_RStudy = reviewbars::crt_Button(Pnl_LkOnTools, "Btn_RStudy", text("CAP_STUDYGO"));
    reviewbars::lay_Bar(Pnl_LkOnTools, {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy, Btn_BgDiscuss});
    reviewbars::lay_Bars(Pnl_Lft_BtmBase, Pnl_PlayTools, Pnl_LkOnTools);

    connect(Btn_Regret, &QPushButton::clicked, this, [this] { doGm_RegSt_Apply(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { dts_SfGmOver_Snd(); });
    reviewbars::connect_Steps(
        steps, this, [this] { goQP_Start(); }, [this] { goQP_Pres(); }, [this] { goQP_Next(); },
        [this] { goQP_End(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    // A review together is not part of the draughts rooms.
    connect(Btn_BgDiscuss, &QPushButton::clicked, this,
            [this] { tell(platform::fillPlaceholders(text("MSG_FNC_NOTBUILT"), {text("CAP_BGDISCUSS")})); });
    return Pnl_Lft_BtmBase;
}

QWidget* TFmPDZKNmGmPlayRm::ini_MoveGrid() {
    auto* base = new QWidget(Panel_RightTools);
    base->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    StGrid_Stmv = crt_PDMoveGrid(base, services_.resourceMix().CURSOR_KX);
    StGrid_Stmv->setFixedHeight(130);
    StGrid_Stmv->setEnabled(false);
    return base;
}

// ---- layout

void TFmPDZKNmGmPlayRm::layout_PlayerPanels() {
    if (!PdCtrl_Mnger) return;  // still being made
    const int w = Pnl_Lft_TopBase->width() - kPlayersMinWidth - Pnl_BdSToolBase->width();
    const int h = Pnl_Lft_TopBase->height() / 10 * 9 + 22;
    const int width = w <= h ? kPlayersMinWidth : (w - h) / 3 + kPlayersMinWidth;
    Panel_GMUsBase->setFixedWidth(std::max(width, ruleLineWidth(Label_LmtmInfo->font(), text("GAME_LMTMCAP"))));
    order_PlayerPanels();
}

void TFmPDZKNmGmPlayRm::order_PlayerPanels() { order_Seats(PdCtrl_Mnger ? PdCtrl_Mnger->is_WhiteDown() : true); }

void TFmPDZKNmGmPlayRm::set_BtmToolsVisible(bool visible) { Pnl_Lft_BtmBase->setVisible(visible); }

void TFmPDZKNmGmPlayRm::picture_BoardTools() {
    const QList<QImage>& pictures = services_.resourceMix().NormToolsBtnList;
    boardedge::showPicture(*Btn_FullScreenP, pictures, boardedge::kFullScreenPicture);
    boardedge::showPicture(*Btn_TrsBoard, pictures, boardedge::kTurnBoardPicture);
    boardedge::showPicture(*Btn_ShowCodP, pictures, boardedge::kCoordinatesPicture);
    boardedge::followToolsPanel(*Btn_ShowTools, *Pnl_Lft_BtmBase, pictures, host().langTexts());
}

void TFmPDZKNmGmPlayRm::setSkin_IsLkOn(bool islkon) {
    RmTp_IsLkON = islkon;
    StGrid_Stmv->setEnabled(islkon && Status_CntGm != PD_GMSTS_NONE);
    Pnl_LkOnTools->setVisible(islkon);
    Pnl_PlayTools->setVisible(!islkon);
    if (islkon)
        PdCtrl_Mnger->game_setSelfActor(-1);
    else
        PdCtrl_Mnger->game_setSelfActor(is_SelfIsFirst() == 1 ? PD_COL_WHITE : PD_COL_BLACK);
    set_ButtonOpe();
}

void TFmPDZKNmGmPlayRm::set_ButtonOpe() {
    for (QPushButton* b : {Btn_BgDiscuss, Btn_RStudy, Btn_Regret, Btn_StandOff, Btn_ToLoss, SBtn_goStart, SBtn_goPres,
                           SBtn_goNext, SBtn_goEnd, Btn_TrsBoard, Btn_ShowCodP})
        b->setEnabled(false);
    if (Status_CntGm == PD_GMSTS_NONE) return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    const bool player = is_SelfGmUser();
    if (Status_CntGm == PD_GMSTS_OVER || !player) {
        for (QPushButton* b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy}) b->setEnabled(true);
        return;
    }
    const bool countdown = timers_->countdown_Running();
    if (!is_InGmPlaying() || countdown) return;
    Btn_ToLoss->setEnabled(true);
    if (PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF || !PdCtrl_Mnger->Game_Turn) return;
    Btn_Regret->setEnabled(PdCtrl_Mnger->board().history().count() > 1 && playState().takeBacksLeft() > 0);
    Btn_StandOff->setEnabled(playState().canOfferDraw());
}

// ---- frame operations

void TFmPDZKNmGmPlayRm::reset_GoImg(const TKXGoResourceMIX&) { PdCtrl_Mnger->to_ResizeBdSize(); }

qint32 TFmPDZKNmGmPlayRm::get_RoomType() const { return is_SelfPlayGming() ? kRmGamePlay : kRmGameLookOn; }

void TFmPDZKNmGmPlayRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    if (PdCtrl_Mnger) PdCtrl_Mnger->Room_ID = roomnum;
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFmPDZKNmGmPlayRm::set_StoneSoundAffect(bool issd) {
    IS_SDPLAY = issd;
    PdCtrl_Mnger->is_SoundAffect = issd;
}

bool TFmPDZKNmGmPlayRm::can_CallManager() const { return !timers_->countdown_Running() && is_SelfPlayGming(); }

// ---- queries

bool TFmPDZKNmGmPlayRm::is_SelfPlayGming() const {
    if (!PdCtrl_Mnger || !is_SelfGmUser()) return false;
    return PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF || PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_PAUSED;
}

// ---- texts

void TFmPDZKNmGmPlayRm::room_Notice(const QString& notice) {
    if (!notice.isEmpty()) add_ChatMsg(host().webMsgs().get_RmNtWebMsg(notice));
}

// ---- seats and players

bool TFmPDZKNmGmPlayRm::refresh_Player(TKXGoUserInfo& seat, const QString& usid) {
    seat.user_id = usid;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    if (!user) return false;
    seat.update_User(user);
    return true;
}

void TFmPDZKNmGmPlayRm::set_Players(const QString& fstusid, const QString& sctusid) {
    refresh_Player(GmUserObj_Fst, fstusid);
    refresh_Player(GmUserObj_Sct, sctusid);
    gmusid_fst = fstusid;
    gmusid_sct = sctusid;
}

void TFmPDZKNmGmPlayRm::show_SeatUser(bool first, const TKXGoUserInfo& user) {
    seatName(first)->setText(seatNameLine(user.user_nickname, TKXGoUserInfo::getUserPDLevelString(user.us_pd_level)));
    const QImage face = services_.resourceMix().get_UsFace(user.user_faceid);
    if (!face.isNull()) seatFace(first)->setPixmap(QPixmap::fromImage(face));
}

void TFmPDZKNmGmPlayRm::set_GmUsRmShowInfo() {
    const auto nameOf = [](const TKXGoUserInfo& u) {
        return seatNameLine(u.user_nickname, TKXGoUserInfo::getUserPDLevelString(u.us_pd_level));
    };
    Label_WTName->setText(nameOf(GmUserObj_Fst));
    Label_BKName->setText(nameOf(GmUserObj_Sct));
    set_SeatsByColour();
    for (const auto& [user, face] : {std::pair{&GmUserObj_Fst, Image_WTFace}, std::pair{&GmUserObj_Sct, Image_BKFace}})
        if (host().get_UserInfo_InAll(user->user_id)) {
            // A player without a face picture keeps the one shown.
            const QImage img = services_.resourceMix().get_UsFace(user->user_faceid);
            if (!img.isNull()) face->setPixmap(QPixmap::fromImage(img));
        }
    Label_LmtmInfo->setText(platform::baseTimeCaption(host().langTexts(), GM_RuleInfo.time_base));
    Label_SctTmInfo->setText(
        text("GAME_ONESTEPADSEC") + QStringLiteral(":") +
        platform::fillPlaceholders(text("GAME_TMSNDCAP"), {QString::number(GM_RuleInfo.time_adsec)}));
    if (GM_RuleInfo.regt_count > 0)
        room_Notice(text("GAME_PMTREGRET") + QStringLiteral(" :") +
                    platform::fillPlaceholders(text("GAME_TMSCTCAP"), {QString::number(GM_RuleInfo.regt_count)}));
}

void TFmPDZKNmGmPlayRm::show_Badges(qint32 result) { show_ResultMarks(result); }

void TFmPDZKNmGmPlayRm::set_Clocks(qint32 fstlftm, qint32 sctlftm) {
    TKXPlayClockRule rule;
    rule.baseSeconds = GM_RuleInfo.time_base;
    rule.increment = GM_RuleInfo.time_adsec;
    timers_->set_ReturnTimes(rule, fstlftm, 0, sctlftm, 0);
    timers_->clock_Stop();
}

void TFmPDZKNmGmPlayRm::fill_RecordHeader(qint32 result) {
    const QString now = playHost().clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    PdCtrl_Mnger->record().set_QPProp_WithGm(GM_RuleInfo.get_GmTpShowStr(host().langTexts()), now,
                                             GmUserObj_Fst.user_nickname, QString::number(GmUserObj_Fst.us_pd_level),
                                             GmUserObj_Sct.user_nickname, QString::number(GmUserObj_Sct.us_pd_level),
                                             GM_RuleInfo.time_base, GM_RuleInfo.time_adsec, result);
}

// ---- move grid

void TFmPDZKNmGmPlayRm::refill_MoveGrid() { doSGrid_IniAll(StGrid_Stmv, PdCtrl_Mnger->record()); }

void TFmPDZKNmGmPlayRm::add_GridMove(const QString& simp, bool select) {
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    if (simp.isEmpty() || rec.stone_id.isEmpty()) return;
    doSGrid_AddOnePdn(StGrid_Stmv, rec.stone_id.last(), rec.isfst_wt);
    if (!select) return;
    qint32 col = -1, row = -1;
    TKXPDQiPu::get_GridColRow(qint32(rec.stone_id.size()), &rec, col, row);
    if (col >= 0 && row >= 0) StGrid_Stmv->setCurrentCell(row, col);
}

void TFmPDZKNmGmPlayRm::crt_StudyWindow() {
    if (Status_CntGm == PD_GMSTS_NONE) return;
    services_.showStudyWindow(PdCtrl_Mnger->record(), get_RoomNum(), PdCtrl_Mnger->qp_now_stidx, is_CanDgmMsg,
                              Now_QPNumID);
}

// ---- ready, pairing and conditions

void TFmPDZKNmGmPlayRm::set_RdyBtns(bool canrdy, bool isenb, bool isvisb) {
    TKXPlayRoomFrame::set_RdyBtns(canrdy, isenb, isvisb);
}

void TFmPDZKNmGmPlayRm::seat_Left(int) {}

void TFmPDZKNmGmPlayRm::del_user(const QString& userid) {
    TKXPlayRoomFrame::del_user(userid);
    if (!is_InGmPlaying() && (userid == RmOwner_UsId || userid == RmChg_UsId))
        set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

void TFmPDZKNmGmPlayRm::ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    set_RoomNum(rmid);
    GM_RuleInfo.ini_NGmInfo(gmtype);
    RmOwner_UsId = rmownusid;
    RmChg_UsId = rmchgusid;
    playState().setOwner(rmownusid);
    playState().setChallenger(rmchgusid);
    is_rm_gming = false;
    set_RdyBtns(true, false, true);
    for (const QString& id : {rmownusid, rmchgusid})
        if (id != selfId())
            if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, true);
    show_PairedPlayers();
    if (is_SelfRmOwner()) dtsDlg_Consult(GM_RuleInfo, true);
}

void TFmPDZKNmGmPlayRm::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    RmOwner_UsId = ownid;
    RmChg_UsId = chgid;
    playState().setOwner(ownid);
    playState().setChallenger(chgid);
    show_PairedPlayers();
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    if (!is_SelfRmGmUs()) return;
    set_RdyBtns(true, false);
    if (!is_SelfRmOwner()) return;
    if (GM_RuleInfo.is_regm) {
        if (GM_RuleInfo.game_type == kGameKindRated && !canctgm) GM_RuleInfo.game_type = kGameKindFriendly;
        GM_RuleInfo.doRevert_Color();
    } else {
        qint32 type = kGameKindFriendly;
        if (canctgm) {
            const TKXGoUserInfo* challenger = host().get_UserInfo_InAll(chgid);
            if (!challenger) {
                set_RdyBtns(true, true, true);
                return;
            }
            type = services_.chooseGameType(*challenger);
        }
        GM_RuleInfo.ini_NGmInfo(type);
    }
    dtsDlg_Consult(GM_RuleInfo, true);
}

void TFmPDZKNmGmPlayRm::dtsDlg_Consult(const TKXPDGmRuleIf& gmruif, bool fstshow) {
    const QPointer<TFmPDZKNmGmPlayRm> self(this);
    auto rule = std::make_shared<TKXPDGmRuleIf>();
    rule->set_Rule(&gmruif, false);
    playHost().afterMessage([self, rule, fstshow] {
        if (self) self->consult_Now(*rule, fstshow);
    });
}

void TFmPDZKNmGmPlayRm::consult_Now(const TKXPDGmRuleIf& gmruif, bool fstshow) {
    BusyScope busy(*this);
    TKXPDGmRuleIf rule;
    rule.set_Rule(&gmruif, false);
    const qint32 answer = services_.consultConditions(rule, RmOwner_UsId, RmChg_UsId, fstshow);
    if (!sender()) return;
    if (answer == kAnswerRefused) {
        set_RdyBtns(true, true, true);
        sender()->dSnd_NGm_ConsultRst(kConsultRefuse, get_RoomNum());
        return;
    }
    if (answer == kAnswerAgreed && !fstshow) {
        if (is_SelfRmOwner()) {
            sender()->dSnd_NGm_ConsultRst(kConsultAgree, get_RoomNum());
        } else {
            // The accepted proposal is the game's rule, its colour the own one.
            GM_RuleInfo.set_Rule(&rule, false);
            choose_FirstPlayer();
        }
        return;
    }
    // A first proposal or changed conditions: the rule is proposed as it is now.
    GM_RuleInfo.set_Rule(&rule, false);
    std::unique_ptr<TKXZKNGmConsule> proposal = GM_RuleInfo.get_ConstNetObj<TKXZKNGmConsule>();
    proposal->rmid = get_RoomNum();
    sender()->dSnd_NGm_Consult(*proposal);
}

void TFmPDZKNmGmPlayRm::choose_FirstPlayer() {
    if (!sender()) return;
    if (GM_RuleInfo.stone_col != PD_COL_WHITE && GM_RuleInfo.stone_col != PD_COL_BLACK) {
        const QDateTime now = playHost().clock().now();
        GM_RuleInfo.stone_col = now.time().second() % 2 == 0 ? PD_COL_WHITE : PD_COL_BLACK;
    }
    // The rule holds the local player's colour; white moves first.
    const QString other = is_SelfRmOwner() ? RmChg_UsId : RmOwner_UsId;
    sender()->dSnd_NGm_FstUser(get_RoomNum(), GM_RuleInfo.stone_col == PD_COL_WHITE ? selfId() : other);
}

void TFmPDZKNmGmPlayRm::dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) {
    // Conditions are the players' business: a watcher is asked nothing.
    if (!is_SelfRmGmUs()) return;
    TKXPDGmRuleIf received(&ngmcsobj);
    received.doRevert_Color();
    dtsDlg_Consult(received, false);
}

void TFmPDZKNmGmPlayRm::dNtRec_NGm_ConsultRst(qint32 ctrst) {
    if (!is_SelfRmGmUs()) return;
    if (ctrst == kConsultRefuse) {
        room_Notice(text("MSG_GAMEPLAYCANCEL"));
        set_RdyBtns(true, true, true);
    } else if (ctrst == kConsultAgree && is_SelfRmOwner()) {
        choose_FirstPlayer();
    }
}

// ---- start and re-entry

void TFmPDZKNmGmPlayRm::doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) {
    show_Badges(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    set_Players(fstusid, sctusid);
    GM_RuleInfo.is_regm = false;
    GM_RuleInfo.set_Rule(&ngmcsobj);
    const qint32 self = is_SelfIsFirst();
    if (self > 0) GM_RuleInfo.stone_col = self;
    playState().startGame(GM_RuleInfo.regt_count);
    Status_CntGm = PD_GMSTS_PLAYING;
    const bool player = self > 0;
    if (player) playHost().set_GmResting(false);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, fstusid, sctusid);
    fill_RecordHeader(PD_RST_NONE);
    set_GmUsRmShowInfo();
    doSGrid_DelAllPdn(StGrid_Stmv);
    setSkin_IsLkOn(!player);
    set_AllUsCnlRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    doUs_LstVw_Update_ReGm();
    TKXPlayClockRule rule;
    rule.baseSeconds = GM_RuleInfo.time_base;
    rule.increment = GM_RuleInfo.time_adsec;
    timers_->start_Game(rule);
    timers_->clock_Stop();
    if (player) set_BtmToolsVisible(true);
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
    const bool fstMissing = !host().get_UserInfo_InAll(fstusid);
    const bool sctMissing = !host().get_UserInfo_InAll(sctusid);
    if (fstMissing || sctMissing) {
        start_Disconnect(fstMissing, sctMissing);
    } else {
        timers_->clock_Start();
        if (player) {
            timers_->doGm_HeartBeat(true);
            room_Notice(text(self == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
        }
    }
    ++Now_QPNumID;
    playHost().update_FormCaption();
    set_ButtonOpe();
}

void TFmPDZKNmGmPlayRm::start_Disconnect(bool fstMissing, bool sctMissing) {
    if (fstMissing)
        GmUsDsNtCount_Fst = 1;
    else if (sctMissing)
        GmUsDsNtCount_Sct = 1;
    PdCtrl_Mnger->Is_InDiscont = true;
    gm_UserDisNet(true);
}

// What every entry into a room with a game sets first.
void TFmPDZKNmGmPlayRm::enter_Room(qint32 rmid, const TKXPDGmRuleIf& gmruif, const QString& ownusid,
                                   const QString& chgusid) {
    show_Badges(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    set_RoomNum(rmid);
    GM_RuleInfo.set_Rule(&gmruif, false);
    RmOwner_UsId = ownusid;
    RmChg_UsId = chgusid;
    playState().setOwner(ownusid);
    playState().setChallenger(chgusid);
}

void TFmPDZKNmGmPlayRm::ini_RmInfo_DsNtBack(qint32 rmid, qint32 wtlftm, qint32 bklftm, const QString& ownusid,
                                            const QString& chgusid, bool ownerisfst, qint32 sfregct, qint32 sfstoffct,
                                            const TKXPDGmRuleIf& gmruif, const QStringList& strec,
                                            const QStringList& rmuslist) {
    enter_Room(rmid, gmruif, ownusid, chgusid);
    set_Players(ownerisfst ? ownusid : chgusid, ownerisfst ? chgusid : ownusid);
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    for (const QString& id : rmuslist)
        if (id != selfId())
            if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, true);
    GM_RuleInfo.stone_col = is_SelfIsFirst() == 2 ? PD_COL_BLACK : PD_COL_WHITE;
    playState().startGame(qMax(0, sfregct));
    playState().setDrawOffers(sfstoffct);
    Status_CntGm = PD_GMSTS_PLAYING;
    playHost().set_GmResting(false);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, strec);
    fill_RecordHeader(PD_RST_NONE);
    set_GmUsRmShowInfo();
    order_PlayerPanels();
    doUs_LstVw_Update_ReGm();
    set_Clocks(wtlftm, bklftm);
    set_BtmToolsVisible(true);
    refill_MoveGrid();
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
    ++Now_QPNumID;
    setSkin_IsLkOn(false);
    const bool fstMissing = !host().get_UserInfo_InAll(gmusid_fst);
    const bool sctMissing = !host().get_UserInfo_InAll(gmusid_sct);
    if (fstMissing || sctMissing) {
        start_Disconnect(fstMissing, sctMissing);
    } else {
        timers_->clock_Start();
        if (is_SelfGmUser()) timers_->doGm_HeartBeat(true);
    }
    set_ButtonOpe();
}

void TFmPDZKNmGmPlayRm::ini_RmInfo_InGmOrNt(qint32 rmid, qint32 rmstus, const QString& ownusid, const QString& chgusid,
                                            const QString&, const QString& fstusnk, qint32 fstuslev,
                                            const QString& sctusnk, qint32 sctuslev, bool ownisfst, qint32 fstuslftm,
                                            qint32 sctuslftm, qint32, const QString& ovrst, const TKXPDGmRuleIf& gmruif,
                                            const QStringList& rmuslist, const QStringList& gmstrec,
                                            const QStringList&) {
    enter_Room(rmid, gmruif, ownusid, chgusid);
    Status_CntGm = rmstus == PD_GMSTS_PLAYING || rmstus == PD_GMSTS_OVER ? rmstus : PD_GMSTS_NONE;
    const TKXGoUserInfo none;
    GmUserObj_Fst.update_User(&none);
    GmUserObj_Sct.update_User(&none);
    GmUserObj_Fst.user_nickname = fstusnk;
    GmUserObj_Fst.us_pd_level = fstuslev;
    GmUserObj_Sct.user_nickname = sctusnk;
    GmUserObj_Sct.us_pd_level = sctuslev;
    const bool missing = seat_EnteredPlayers(ownusid, chgusid, ownisfst) == 1;
    gmusid_fst = GmUserObj_Fst.user_id;
    gmusid_sct = GmUserObj_Sct.user_id;
    for (const QString& id : rmuslist)
        if (id != selfId())
            if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, true);
    is_rm_gming = Status_CntGm == PD_GMSTS_PLAYING;
    set_RdyBtns(true, true, !is_rm_gming);
    if (Status_CntGm != PD_GMSTS_NONE) {
        PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, gmstrec);
        const qint32 result = Status_CntGm == PD_GMSTS_PLAYING ? PD_RST_NONE : TKXPDQiPu::get_GameOverItval(ovrst);
        fill_RecordHeader(result);
        set_GmUsRmShowInfo();
        order_PlayerPanels();
        doUs_LstVw_Update_ReGm();
        set_Clocks(fstuslftm, sctuslftm);
        refill_MoveGrid();
        if (Status_CntGm == PD_GMSTS_PLAYING) {
            if (missing)
                start_Disconnect(!host().get_UserInfo_InAll(gmusid_fst), !host().get_UserInfo_InAll(gmusid_sct));
            else
                timers_->clock_Start();
        } else {
            PdCtrl_Mnger->game_Over();
            GmOverRst_ShowStr = TKXPDQiPu::get_GameOverString(ovrst, host().langTexts());
            show_Badges(result);
            room_Notice(GmOverRst_ShowStr);
        }
    }
    setSkin_IsLkOn(true);
}

// ---- moves

void TFmPDZKNmGmPlayRm::doGm_GoStn_Self() {
    timers_->clock_Stop();
    const int mover = is_SelfIsFirst() == 1 ? kSideWhite : kSideBlack;
    const qint32 t = timers_->clocks().side(mover).Base + GM_RuleInfo.time_adsec;
    timers_->game_setTime(mover, t, 0);
    timers_->clock_Stop();
    add_GridMove(PdCtrl_Mnger->get_LastMvPdnStr(true), true);
    if (sender())
        sender()->dSnd_NGm_GmMvStn(get_RoomNum(), selfId(), qMax(0, t), PdCtrl_Mnger->get_LastMvPdnStr(false));
    judge_Position();
}

void TFmPDZKNmGmPlayRm::doGm_GoStn_Other(const QString& pdnstr, qint32 lftm) {
    timers_->clock_Stop();
    const int mover = PdCtrl_Mnger->Is_GmFstTurn ? kSideWhite : kSideBlack;
    QString simp;
    if (!PdCtrl_Mnger->doGoStep_Other(pdnstr, simp)) {
        // A move the rules refuse is not played; the clocks go on.
        if (is_InGmPlaying() && !PdCtrl_Mnger->Is_InDiscont) timers_->clock_Start();
        return;
    }
    add_GridMove(simp, PdCtrl_Mnger->UsLkOn_Md != PD_LKON_BACK || is_SelfPlayGming());
    if (!is_SelfPlayGming()) {
        timers_->game_setTime(mover, lftm, 0);
        set_ButtonOpe();
        return;
    }
    timers_->game_setTime(mover, lftm, 0);
    timers_->clock_Stop();
    judge_Position();
}

void TFmPDZKNmGmPlayRm::judge_Position() {
    TKXPDGmRoomParts::judge_Position(is_SelfIsFirst(), [this](const QString& text, bool ended) {
        add_ChatMsg(ended ? host().webMsgs().get_GmRstNtWebMsg(text) : host().webMsgs().get_GmRuNtWebMsg(text));
    });
}

void TFmPDZKNmGmPlayRm::send_Verdict(Verdict verdict) {
    TKXPDTrsBean* s = sender();
    if (!s) return;
    const qint32 rm = get_RoomNum();
    switch (verdict) {
    case Verdict::OwnWin: s->dSnd_NGm_SfWin(rm); break;
    case Verdict::OwnLoss: s->dSnd_NGm_RuleOVF(rm); break;
    case Verdict::Draw: s->dSnd_NGm_SysRuEql(rm); break;
    }
}

// ---- take-backs

void TFmPDZKNmGmPlayRm::doGm_RegSt_Apply() {
    Btn_Regret->setEnabled(false);
    if (PdCtrl_Mnger->board().history().count() <= 1 || !is_SelfGmUser()) return;
    if (PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF || timers_->countdown_Running() ||
        playState().takeBacksLeft() <= 0 || !PdCtrl_Mnger->Game_Turn)
        return;
    if (!playState().beginRequest(TKXPlayRequest::TakeBack)) return;
    doGm_Pause();
    playState().noteTakeBackUsed();
    if (sender()) sender()->dSnd_NGm_RBackApplay(get_RoomNum());
}

void TFmPDZKNmGmPlayRm::doGm_RegSt_RecAp(const QString& usid) {
    if (!is_SelfPlayGming()) {
        room_Notice(playerTag(usid) + QStringLiteral("  ") + text("MSG_APPREGRET"));
        watch_Paused(true);
        return;
    }
    const bool yes = ask_Request(*timers_, text("MSG_GOREGRET"));
    if (yes) doGm_doReg_St();
    if (sender()) sender()->dSnd_NGm_RBackRst(get_RoomNum(), yes);
}

void TFmPDZKNmGmPlayRm::doGm_RegSt_RecRst(const QString& usid, bool isagree) {
    // A player acts only on the answer to the own request.
    if (is_SelfPlayGming() && !playState().takeAnswer(TKXPlayRequest::TakeBack)) return;
    room_Notice(playerTag(usid) + QStringLiteral("  ") + text(isagree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET"));
    if (isagree) doGm_doReg_St();
    if (!is_SelfPlayGming()) {
        watch_Paused(false);
        return;
    }
    doGm_Continue();
    PdCtrl_Mnger->doParse_NowBd();
    PdCtrl_Mnger->doDraw_NowBd();
    set_ButtonOpe();
}

void TFmPDZKNmGmPlayRm::doGm_doReg_St() {
    TKXPDGmPlyMnger& mng = *PdCtrl_Mnger;
    TKXPDQiPu& rec = mng.record();
    const bool player = is_SelfPlayGming();
    for (int i = 0; i < 2 && !rec.stone_id.isEmpty(); ++i) {
        // A player's board and a watcher's board at the last move show it.
        if (player || mng.qp_now_stidx >= rec.stone_id.size()) {
            if (mng.goBack_OneStepBase() && mng.qp_now_stidx > 0) --mng.qp_now_stidx;
        }
        rec.del_LastMvDsc();
        doSGrid_DelLstPdn(StGrid_Stmv);
    }
    mng.sync_Turn();
    if (!player && mng.qp_now_stidx >= rec.stone_id.size()) {
        mng.qp_now_stidx = qint32(rec.stone_id.size());
        mng.UsLkOn_Md = PD_LKON_LIVE;
    }
}

// A player's request seen by a watcher: the watcher's clocks wait for the
// answer as the players' do, and go on with the game.
void TFmPDZKNmGmPlayRm::watch_Paused(bool paused) {
    if (is_SelfPlayGming() || !is_InGmPlaying()) return;
    if (paused)
        timers_->clock_Stop();
    else
        timers_->clock_Start();
}

// ---- draw offers and resignation

void TFmPDZKNmGmPlayRm::doGm_GmToEq_Apply() {
    Btn_StandOff->setEnabled(false);
    if (!is_SelfGmUser() || PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF || timers_->countdown_Running()) return;
    const TKXDrawOffer offer =
        offer_DrawRequest({text("MSG_ASAPPSTDOFF"), [this](const QString& line) { room_Notice(line); },
                           [this] { return PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF; }, [this] { doGm_Pause(); },
                           [this] {
                               if (sender()) sender()->dSnd_NGm_EquApplay(get_RoomNum());
                           }});
    if (offer == TKXDrawOffer::Declined) Btn_StandOff->setEnabled(true);
}

void TFmPDZKNmGmPlayRm::doGm_GmToEq_RecAp(const QString& usid) {
    if (!is_SelfPlayGming()) {
        room_Notice(platform::fillPlaceholders(text("MSG_APPSTDOFFUS"), {playerTag(usid)}));
        watch_Paused(true);
        return;
    }
    const bool yes = ask_Request(*timers_, text("MSG_APPSTDOFF"));
    if (yes) doGm_Pause();
    if (sender()) sender()->dSnd_NGm_EquRst(get_RoomNum(), yes);
}

void TFmPDZKNmGmPlayRm::doGm_GmToEq_RecRst(const QString& usid, bool isagree) {
    room_Notice(
        platform::fillPlaceholders(text(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO"), {playerTag(usid)}));
    if (!is_SelfPlayGming() && !isagree) watch_Paused(false);
    if (usid == selfId() || !is_SelfPlayGming() || !playState().takeAnswer(TKXPlayRequest::Draw)) return;
    if (!isagree) doGm_Continue();
}

void TFmPDZKNmGmPlayRm::dts_SfGmOver_Snd() {
    if (!is_SelfPlayGming()) return;
    if (!confirm(text("MSG_ACQSURRD"), text("MSG_ACQSURRD"))) return;
    Btn_ToLoss->setEnabled(false);
    doGm_Pause();
    if (sender()) sender()->dSnd_NGm_Surnd(get_RoomNum());
}

// ---- the end

void TFmPDZKNmGmPlayRm::doGm_Over(const QString&, const QString& ovrst) {
    const bool player = is_SelfGmUser() && Status_CntGm == PD_GMSTS_PLAYING;
    const qint32 self = is_SelfIsFirst();
    Status_CntGm = PD_GMSTS_OVER;
    PdCtrl_Mnger->game_Over();
    timers_->game_Over();
    SpTm_DisCnt->hide();
    const qint32 result = TKXPDQiPu::get_GameOverItval(ovrst);
    GmOverRst_ShowStr = TKXPDQiPu::get_GameOverString(ovrst, host().langTexts());
    show_Badges(result);
    clockShown(kSideWhite);
    clockShown(kSideBlack);
    room_Notice(GmOverRst_ShowStr);
    setSkin_IsLkOn(true);
    set_AllUsCnlRdy();
    doUs_LstVw_Update_ReRdy();
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    if (player) {
        fill_RecordHeader(result);
        save_OwnRecord();
    }
    playHost().update_FormCaption();
    static const qint32 flash[4][3] = {{0, 0, 0}, {2, 4, 2}, {5, 1, 1}, {7, 7, 7}};
    if (result >= 1 && result <= 3) playHost().showDlg_Flash(flash[result][self == 1 ? 0 : self == 2 ? 1 : 2]);
    refresh_UsScmDgm();
    set_ButtonOpe();
    if (player) ask_Rematch();
}

void TFmPDZKNmGmPlayRm::ask_Rematch() {
    SBtn_GmDRdy->setEnabled(false);
    const bool yes = ask(text("MSG_REGM"), text("MSG_REGM_NORM"));
    playHost().dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), yes);
    if (yes) GM_RuleInfo.is_regm = true;
}

void TFmPDZKNmGmPlayRm::doNt_Rec_ReGmNo(const QString& usid) {
    if (usid != GmUserObj_Fst.user_id && usid != GmUserObj_Sct.user_id) return;
    room_Notice(platform::fillPlaceholders(text("GAME_TPSEL_DSGRGM"), {playerTag(usid)}));
}

void TFmPDZKNmGmPlayRm::ownTimeOver() {
    doGm_Pause();
    if (sender()) sender()->dSnd_NGm_TmOVF(get_RoomNum());
    if (IS_SDPLAY) play_Wave(services_.resourceMix().WAVEHANDLE_CSPF);
}

// ---- disconnection

void TFmPDZKNmGmPlayRm::dts_SOneDisConnect(const QString& usid, const QString&) {
    del_user(usid);
    services_.removeOnlineUser(usid);
    if (usid == GmUserObj_Fst.user_id)
        ++GmUsDsNtCount_Fst;
    else if (usid == GmUserObj_Sct.user_id)
        ++GmUsDsNtCount_Sct;
    gm_UserDisNet(true);
}

void TFmPDZKNmGmPlayRm::dts_GmUsComBack(const QString& usid, bool fstisdcnet, bool sctisdcnet, qint32 fstlftm,
                                        qint32 sctlftm, qint32 fstdsct, qint32 sctdsct, qint32) {
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) {
        add_user(user, true);
        for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct})
            if (seat->user_id == usid || seat->user_nickname == user->user_nickname) seat->update_User(user);
    }
    if (usid != GmUserObj_Fst.user_id && usid != GmUserObj_Sct.user_id) return;
    GmUsDsNtCount_Fst = fstdsct;
    GmUsDsNtCount_Sct = sctdsct;
    room_Notice(playerTag(usid) + text("MSG_DISCTCOMBACK"));
    set_Clocks(fstlftm, sctlftm);
    if (fstisdcnet || sctisdcnet)
        gm_UserDisNet(true);
    else
        gm_UserDisNet(false);
    doUs_LstVw_ReDrawAll();
}

void TFmPDZKNmGmPlayRm::gm_UserDisNet(bool sfjdg) {
    if (!is_InGmPlaying()) return;
    const bool fstGone = !host().get_UserInfo_InAll(GmUserObj_Fst.user_id);
    const bool sctGone = !host().get_UserInfo_InAll(GmUserObj_Sct.user_id);
    if (sfjdg && (fstGone || sctGone)) {
        PdCtrl_Mnger->Is_InDiscont = true;
        timers_->dotm_disconnect();
        if (fstGone) room_Notice(playerTag(GmUserObj_Fst.user_id) + text("MSG_DISCONNECTSONE"));
        if (sctGone) room_Notice(playerTag(GmUserObj_Sct.user_id) + text("MSG_DISCONNECTSONE"));
        set_ButtonOpe();
        return;
    }
    resume_AfterDisconnect(is_SelfGmUser());
}

// ---- diagrams

void TFmPDZKNmGmPlayRm::rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) { rec_PostedDgm(dgminfo); }

QString TFmPDZKNmGmPlayRm::posterLevel(const TKXGoUserInfo& poster) const {
    return TKXGoUserInfo::getUserPDLevelString(poster.us_pd_level);
}

// ---- leaving

void TFmPDZKNmGmPlayRm::exit_Room() {
    if (is_SelfPlayGming()) playHost().set_GmResting(false);
    post_CloseRoom(true);
}

// ---- clocks

TKXRunningClock TFmPDZKNmGmPlayRm::runningClock() const { return turn_Clock(is_InGmPlaying(), true); }

void TFmPDZKNmGmPlayRm::clockShown(int side) {
    QLabel* shown = side == kSideWhite ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
    const TKXPlayClockSide& s = timers_->clocks().side(side);
    const bool running = is_InGmPlaying() && !timers_->is_GameOver() && runningClock().side == side;
    const qint32 left = qMax(0, s.Base);
    bool& small = clockLookSmall_[side == kSideWhite ? 0 : 1];
    if (running && left < kSmallTimeLook) small = true;
    // A clock run out reads 00:00:00, not a bare "0".
    shown->setText(s.Base > 0 ? timers_->clocks().clockText(side) : QStringLiteral("00:00:00"));
    const QColor colour = small ? QColor(198, 0, 0) : clockPanelColour(running, false);
    shown->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; font-size: 16px; font-weight: bold; }")
                             .arg(running ? colour.name() : QColor(128, 128, 128).name()));
}

void TFmPDZKNmGmPlayRm::playCue(TKXClockCue cue) {
    if (IS_SDPLAY) play_Wave(cueWave(services_.resourceMix(), cue));
}

void TFmPDZKNmGmPlayRm::play_Wave(const QByteArray& wave) { play_RoomWave(wave); }

int TFmPDZKNmGmPlayRm::heartBeatSide() const { return heartBeat_Side(is_SelfIsFirst()); }

void TFmPDZKNmGmPlayRm::sendHeartBeat(qint32 base, qint32) { send_GmHeartBeat(get_RoomNum(), base); }

void TFmPDZKNmGmPlayRm::countdownShown(qint32 secondsLeft) {
    SpTm_DisCnt->setVisible(secondsLeft >= 0);
    if (secondsLeft >= 0)
        SpTm_DisCnt->setText(QStringLiteral("%1 : %2")
                                 .arg(secondsLeft / 60, 2, 10, QLatin1Char('0'))
                                 .arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

void TFmPDZKNmGmPlayRm::countdownOver() {
    if (is_SelfGmUser() && sender()) sender()->dSnd_NGm_AppUsDisconTmFlow(get_RoomNum());
}

}  // namespace draughts
