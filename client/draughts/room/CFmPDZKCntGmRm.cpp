#include "CFmPDZKCntGmRm.h"
#include "TKXPDEventHook.h"
#include "TKXPDRoomParts.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/draughts/CKXPDMoveGrid.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace draughts {

namespace {

constexpr int kSideWhite = 0;
constexpr int kSideBlack = 1;
constexpr int kPlayerColumn = 120;
constexpr qint32 kContestGameType = 10;
constexpr qint32 kReadyTickMs = 1000;
constexpr qint32 kWatcherDelay = TKXPDCntGmPlyMnger::kWatchDelayHidden;
// Times from the server are kept within a day.
constexpr qint32 kMaxSeconds = 24 * 3600;

qint32 seconds(qint32 value) { return std::clamp(value, 0, kMaxSeconds); }

QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QString timeText(qint32 seconds) {
    const qint32 s = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// ---- creation

TFmPDZKCntGmRm::TFmPDZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                               TKXPDCntRoomHost& cnthost, QWidget* parent)
    : TKXPlayRoomFrame(host, playHost, parent), services_(services), cnthost_(cnthost) {
    setObjectName(QStringLiteral("TFmPDZKCntGmRm"));
    ini_UserListView();
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->IS_SDSCT = false;
    ini_AllCtrls();
    PdCtrl_Mnger = std::make_unique<TKXPDCntGmPlyMnger>(Pnl_BdBase, services.showServices(), services.playServices());
    bind_GmRoomParts(*PdCtrl_Mnger, StGrid_Stmv, *timers_, services_, playHost);
    Timer_GmReady.setInterval(kReadyTickMs);
    connect(&Timer_GmReady, &QTimer::timeout, this, [this] { Timer_GmReadyTimer(); });
    hide_Ready();
    show_Badges(-1);
    Pnl_GmRdy->hide();
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, true);
    set_CanChat(playHost.can_ChatAll());
    setSkin_IsLkOn(true);
}

TFmPDZKCntGmRm::~TFmPDZKCntGmRm() { Timer_GmReady.stop(); }

void TFmPDZKCntGmRm::ini_AllCtrls() {
    auto* top = new QWidget(Panel_Left);
    top->setObjectName(QStringLiteral("Pnl_Lft_TopBase"));
    Pnl_BdBase = new QWidget(top);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(240, 240);
    // The board and the countdown panel follow the board panel's size.
    hook_ = std::make_unique<TKXPDEventHook>(nullptr, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::Resize && PdCtrl_Mnger) {
            PdCtrl_Mnger->to_ResizeBdSize();
            Pnl_GmReady->move((Pnl_BdBase->width() - Pnl_GmReady->width()) / 2,
                              (Pnl_BdBase->height() - Pnl_GmReady->height()) / 2);
        }
        return false;
    });
    Pnl_BdBase->installEventFilter(hook_.get());
    auto* tools = new QWidget(top);
    tools->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Btn_TrsBoard = makeButton(tools, "Btn_TrsBoard", QStringLiteral("⇅"), false);
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    Btn_ShowCodP = makeButton(tools, "Btn_ShowCodP", QStringLiteral("#"), false);
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    auto* toolCol = new QVBoxLayout(tools);
    toolCol->setContentsMargins(0, 0, 0, 0);
    toolCol->addStretch(1);
    for (QPushButton* b : {Btn_TrsBoard, Btn_ShowCodP}) {
        b->setFixedSize(24, 24);
        toolCol->addWidget(b);
    }
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(ini_PlayerColumn());
    row->addWidget(Pnl_BdBase, 1);
    row->addWidget(tools);

    // The countdown before the game, over the board.
    Pnl_GmReady = new QWidget(Pnl_BdBase);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    Pnl_GmReady->setStyleSheet(QStringLiteral("#Pnl_GmReady { background: rgb(255,248,225); border: 2px solid rgb(166,0,0); }"));
    Lbl_RdyGm = label(Pnl_GmReady, "Lbl_RdyGm");
    QFont bold = Lbl_RdyGm->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    Lbl_RdyGm->setFont(bold);
    Lbl_RdyGm->setAlignment(Qt::AlignCenter);
    STmShow_GmReady = label(Pnl_GmReady, "STmShow_GmReady");
    STmShow_GmReady->setAlignment(Qt::AlignCenter);
    STmShow_GmReady->setStyleSheet(QStringLiteral("QLabel { color: rgb(198,0,0); font-size: 28px; font-weight: bold; }"));
    auto* ready = new QVBoxLayout(Pnl_GmReady);
    ready->addWidget(Lbl_RdyGm);
    ready->addWidget(STmShow_GmReady);
    Pnl_GmReady->resize(260, 110);

    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addWidget(top, 1);
    left->addWidget(ini_BottomTools());

    auto* grid = new QWidget(Panel_RightTools);
    grid->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    StGrid_Stmv = crt_PDMoveGrid(grid);
    StGrid_Stmv->setFixedHeight(130);
    auto* right = new QVBoxLayout(Panel_RightTools);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(grid);

    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
}

QWidget* TFmPDZKCntGmRm::ini_PlayerColumn() {
    auto* column = new QWidget(Panel_Left);
    column->setObjectName(QStringLiteral("Panel_GMUsBase"));
    column->setFixedWidth(kPlayerColumn);
    const QList<QImage>& icons = services_.resourceMix().StoneIconList_PD;
    const auto seat = [&](bool white) {
        auto* panel = new QWidget(column);
        panel->setObjectName(white ? QStringLiteral("Panel_FstUser") : QStringLiteral("Panel_SctUser"));
        QLabel* stone = label(panel, white ? "ImgStone_F" : "ImgStone_S");
        if (icons.size() > 1) stone->setPixmap(QPixmap::fromImage(icons[white ? 0 : 1]).scaled(20, 20));
        QLabel* name = label(panel, white ? "Label_WTName" : "Label_BKName");
        name->setWordWrap(true);
        QLabel* badge = label(panel, white ? "Img_RstF_WT" : "Img_RstF_BK");
        QLabel* clock = label(panel, white ? "SpTm_Wt_AllTm" : "SpTm_BK_AllTm");
        clock->setAlignment(Qt::AlignCenter);
        clock->setMinimumHeight(26);
        auto* head = new QHBoxLayout;
        head->addWidget(stone);
        head->addWidget(badge);
        head->addStretch(1);
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(2, 2, 2, 2);
        col->addLayout(head);
        col->addWidget(name);
        col->addWidget(clock);
        (white ? Label_WTName : Label_BKName) = name;
        (white ? Img_RstF_WT : Img_RstF_BK) = badge;
        (white ? SpTm_Wt_AllTm : SpTm_BK_AllTm) = clock;
        return panel;
    };
    QWidget* black = seat(false);
    QWidget* white = seat(true);
    Img_RstF_EQ = label(column, "Img_RstF_EQ");
    SpTm_DisCnt = label(column, "SpTm_DisCnt");
    SpTm_DisCnt->setAlignment(Qt::AlignCenter);
    SpTm_DisCnt->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 18px; font-weight: bold; }"));
    SpTm_DisCnt->hide();
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 3, 0, 2);
    col->addWidget(black);
    col->addStretch(1);
    col->addWidget(Img_RstF_EQ, 0, Qt::AlignCenter);
    col->addWidget(SpTm_DisCnt);
    col->addStretch(1);
    col->addWidget(white);
    return column;
}

QWidget* TFmPDZKCntGmRm::ini_BottomTools() {
    auto* bar = new QWidget(Panel_Left);
    bar->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_PlayTools = new QWidget(bar);
    Pnl_PlayTools->setObjectName(QStringLiteral("Pnl_PlayTools"));
    Btn_ToStdOff = makeButton(Pnl_PlayTools, "Btn_ToStdOff", text("CAP_STANDOFF"), false);
    Btn_ToLoss = makeButton(Pnl_PlayTools, "Btn_ToLoss", text("CAP_TOLOSS"), false);
    auto* play = new QHBoxLayout(Pnl_PlayTools);
    play->setContentsMargins(0, 0, 0, 0);
    play->addWidget(Btn_ToStdOff);
    play->addWidget(Btn_ToLoss);
    Pnl_LkOnTools = new QWidget(bar);
    Pnl_LkOnTools->setObjectName(QStringLiteral("Pnl_LkOnTools"));
    SBtn_goStart = makeButton(Pnl_LkOnTools, "SBtn_goStart", QStringLiteral("|◀"), false);
    SBtn_goPres = makeButton(Pnl_LkOnTools, "SBtn_goPres", QStringLiteral("◀"), false);
    SBtn_goNext = makeButton(Pnl_LkOnTools, "SBtn_goNext", QStringLiteral("▶"), false);
    SBtn_goEnd = makeButton(Pnl_LkOnTools, "SBtn_goEnd", QStringLiteral("▶|"), false);
    Btn_RStudy = makeButton(Pnl_LkOnTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    auto* look = new QHBoxLayout(Pnl_LkOnTools);
    look->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy}) look->addWidget(b);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addStretch(1);
    row->addWidget(Pnl_PlayTools);
    row->addWidget(Pnl_LkOnTools);
    row->addStretch(1);
    connect(Btn_ToStdOff, &QPushButton::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(SBtn_goStart, &QPushButton::clicked, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &QPushButton::clicked, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &QPushButton::clicked, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &QPushButton::clicked, this, [this] { goQP_End(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] {
        if (Status_CntGm == PD_GMSTS_NONE || PdCtrl_Mnger->record().stone_id.isEmpty()) return;
        services_.showStudyWindow(PdCtrl_Mnger->record(), get_RoomNum(), PdCtrl_Mnger->qp_now_stidx, is_CanDgmMsg,
                                  Now_QPNumID);
    });
    return bar;
}

// ---- frame operations

void TFmPDZKCntGmRm::reset_GoImg(const TKXGoResourceMIX&) { PdCtrl_Mnger->to_ResizeBdSize(); }

void TFmPDZKCntGmRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    if (PdCtrl_Mnger) PdCtrl_Mnger->Room_ID = roomnum;
}

void TFmPDZKCntGmRm::set_StoneSoundAffect(bool issd) {
    IS_SDPLAY = issd;
    PdCtrl_Mnger->is_SoundAffect = issd;
}

QString TFmPDZKCntGmRm::get_FrameTitleInfo() const {
    const QString vs = GmUserObj_Fst.user_nickname + QStringLiteral(" VS ") + GmUserObj_Sct.user_nickname;
    if (ZKCnt_SeqId.isEmpty() || ZKCTGM_SeqId.isEmpty())
        return platform::fillPlaceholders(text("ZKGM_RMTIT_ALLSMP"), {QString::number(get_RoomNum())}) +
               QStringLiteral(" ") + vs + QStringLiteral("  ") + text("ZKGM_GMBEDEL");
    if (Status_CntGm == PD_GMSTS_NONE) return ZKCntGm_SInfo + QStringLiteral(" ") + vs + QStringLiteral("  ") + text("ZKGM_GMNOTBEGIN");
    const TKXGoUserInfo& fst = User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct;
    const TKXGoUserInfo& sct = User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst;
    QString title = ZKCntGm_SInfo + QStringLiteral(" ") + sct.user_nickname + QStringLiteral("【") + text("CAP_BLACK") +
                    QStringLiteral("】 VS  ") + fst.user_nickname + QStringLiteral("【") + text("CAP_WHITE") +
                    QStringLiteral("】   ");
    if (Status_CntGm == PD_GMSTS_OVER) title += GmOverRst_ShowStr;
    return title;
}

void TFmPDZKCntGmRm::exit_Room() {
    Timer_GmReady.stop();
    if (is_SelfPlayGming()) playHost().set_GmResting(false);
    post_CloseRoom(true);
}

void TFmPDZKCntGmRm::del_user(const QString& userid) { doUs_LstVw_Delete(userid); }

// ---- queries

qint32 TFmPDZKCntGmRm::is_SelfIsFirst() const {
    if (selfId().isEmpty()) return -1;
    if (selfId() == gmusid_fst) return 1;
    if (selfId() == gmusid_sct) return 2;
    return -1;
}

bool TFmPDZKCntGmRm::is_SelfGmUser() const {
    return !selfId().isEmpty() && (selfId() == GmUserObj_Fst.user_id || selfId() == GmUserObj_Sct.user_id);
}

bool TFmPDZKCntGmRm::is_SelfPlayGming() const {
    if (!PdCtrl_Mnger || !is_SelfGmUser()) return false;
    const qint32 mode = PdCtrl_Mnger->Mng_Mode;
    return mode == PD_MNG_GAME_SELF || mode == PD_MNG_GAME_PAUSED || Status_CntGm == PD_GMSTS_PLAYING;
}

// ---- texts and panels

void TFmPDZKCntGmRm::room_Notice(const QString& notice) {
    if (!notice.isEmpty()) add_ChatMsg(host().webMsgs().get_RmNtWebMsg(notice));
}

QString TFmPDZKCntGmRm::nickOf(const QString& usid) const {
    if (usid == GmUserObj_Fst.user_id) return GmUserObj_Fst.user_nickname;
    if (usid == GmUserObj_Sct.user_id) return GmUserObj_Sct.user_nickname;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    return user ? user->user_nickname : usid;
}

QString TFmPDZKCntGmRm::boxCaption() const {
    return text("APP_CAP") + QStringLiteral(" 【*** ") + text("ZKGM_CAP") + QStringLiteral(" ***】");
}

void TFmPDZKCntGmRm::set_Users(const TKXPDCntGmRoomNotStarted& e) {
    const auto fill = [](TKXGoUserInfo& seat, const QString& id, const QString& nick, qint32 lev, qint32 score) {
        const TKXGoUserInfo none;
        seat.update_User(&none);
        seat.user_id = id;
        seat.user_nickname = nick;
        seat.us_pd_level = lev;
        seat.usScore_PD = score;
    };
    fill(GmUserObj_Fst, e.us1id, e.us1nick, e.us1lev, e.us1score);
    fill(GmUserObj_Sct, e.us2id, e.us2nick, e.us2lev, e.us2score);
    ZKCnt_SeqId = e.cntid;
    ZKCTGM_SeqId = e.gmid;
    for (const QString& id : e.uslist)
        if (id != selfId())
            if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, true);
}

void TFmPDZKCntGmRm::set_GameInfo() {
    ZKCntGm_SInfo = ZKCnt_SeqId.isEmpty() || ZKCTGM_SeqId.isEmpty() ? text("ZKGM_GMBEDEL")
                                                                     : cnthost_.contestGameText(ZKCnt_SeqId, ZKCTGM_SeqId);
    room_Notice(ZKCntGm_SInfo);
}

void TFmPDZKCntGmRm::set_PlayerNames() {
    const TKXGoUserInfo& fst = User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct;
    const TKXGoUserInfo& sct = User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst;
    const auto nameOf = [](const TKXGoUserInfo& u) {
        return u.user_nickname + QStringLiteral(" ( ") + TKXGoUserInfo::getUserPDLevelString(u.us_pd_level) +
               QStringLiteral(" )");
    };
    Label_WTName->setText(nameOf(fst));
    Label_BKName->setText(nameOf(sct));
    gmusid_fst = fst.user_id;
    gmusid_sct = sct.user_id;
}

void TFmPDZKCntGmRm::set_ContestRule(qint32 stmall, qint32 stmstp) {
    TKXPDGmRuleIf::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.game_type = kContestGameType;
    GM_RuleInfo.regt_count = 0;
    GM_RuleInfo.time_base = seconds(stmall);
    GM_RuleInfo.time_adsec = seconds(stmstp);
    const qint32 self = is_SelfIsFirst();
    GM_RuleInfo.stone_col = self == 2 ? PD_COL_BLACK : PD_COL_WHITE;
}

void TFmPDZKCntGmRm::set_Clocks(qint32 fstlftm, qint32 sctlftm) {
    TKXPlayClockRule rule;
    rule.baseSeconds = GM_RuleInfo.time_base;
    rule.increment = GM_RuleInfo.time_adsec;
    timers_->set_ReturnTimes(rule, seconds(fstlftm), 0, seconds(sctlftm), 0);
    timers_->clock_Stop();
}

void TFmPDZKCntGmRm::fill_RecordHeader(qint32 result) {
    const TKXGoUserInfo& fst = User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct;
    const TKXGoUserInfo& sct = User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst;
    const QString now = playHost().clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    PdCtrl_Mnger->record().set_QPProp_WithGm(GM_RuleInfo.get_GmTpShowStr(host().langTexts()), now,
                                             fst.user_nickname, QString::number(fst.us_pd_level), sct.user_nickname,
                                             QString::number(sct.us_pd_level), GM_RuleInfo.time_base,
                                             GM_RuleInfo.time_adsec, result);
}

void TFmPDZKCntGmRm::show_Badges(qint32 result) {
    const TKXGoResourceMIX& mix = services_.resourceMix();
    Img_RstF_WT->setPixmap(QPixmap::fromImage(mix.SGmRstPng_W));
    Img_RstF_BK->setPixmap(QPixmap::fromImage(mix.SGmRstPng_W));
    Img_RstF_EQ->setPixmap(QPixmap::fromImage(mix.SGmRstPng_S));
    Img_RstF_WT->setVisible(result == PD_RST_WHITE);
    Img_RstF_BK->setVisible(result == PD_RST_BLACK);
    Img_RstF_EQ->setVisible(result == PD_RST_DRAW);
}

void TFmPDZKCntGmRm::hide_Ready() {
    Timer_GmReady.stop();
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
}

void TFmPDZKCntGmRm::setSkin_IsLkOn(bool islkon) {
    Pnl_LkOnTools->setVisible(islkon);
    Pnl_PlayTools->setVisible(!islkon);
    StGrid_Stmv->setEnabled(Status_CntGm != PD_GMSTS_NONE);
    PdCtrl_Mnger->game_setSelfActor(islkon ? -1 : is_SelfIsFirst());
    set_ButtonOpe();
}

void TFmPDZKCntGmRm::set_ButtonOpe() {
    Btn_RExtRoom->setEnabled(true);
    for (QPushButton* b :
         {Btn_ToStdOff, Btn_ToLoss, SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy, Btn_TrsBoard, Btn_ShowCodP})
        b->setEnabled(false);
    if (Status_CntGm == PD_GMSTS_NONE) return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    if (Status_CntGm == PD_GMSTS_OVER || !is_SelfGmUser()) {
        for (QPushButton* b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy}) b->setEnabled(true);
        return;
    }
    if (PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF) return;
    Btn_ToLoss->setEnabled(true);
    if (PdCtrl_Mnger->Game_Turn && !timers_->countdown_Running() && playState().canOfferDraw())
        Btn_ToStdOff->setEnabled(true);
}

// ---- before the game

void TFmPDZKCntGmRm::dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& entry) {
    set_RoomNum(entry.rmid);
    show_Badges(-1);
    set_Users(entry);
    Int_GmDwCnt = seconds(entry.dwsdct);
    Is_CntGmAtch = entry.iaaddgm;
    Status_CntGm = PD_GMSTS_NONE;
    User1_IsFst = true;
    set_GameInfo();
    Label_WTName->setText(entry.us1nick);
    Label_BKName->setText(entry.us2nick);
    setSkin_IsLkOn(true);
    if (Int_GmDwCnt > 0) dts_RecGmRdyDwCnt(Int_GmDwCnt, entry.iaaddgm);
}

void TFmPDZKCntGmRm::dts_RecGmRdyDwCnt(qint32 dwct, bool isaddgm) {
    const bool player = is_SelfGmUser();
    if (!player && !isaddgm) return;
    if (player) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = PD_GMSTS_PLAYING;
        cnthost_.dts_NmGmRdyOrCnl(kChessType, true, false);
    }
    Is_CntGmAtch = isaddgm;
    Lbl_RdyGm->setText(text(isaddgm ? "ZKGM_GMADDPYVSRDY" : "ZKGM_GMPYVSRDY"));
    Int_GmDwCnt = seconds(dwct);
    STmShow_GmReady->setText(timeText(Int_GmDwCnt));
    Pnl_GmReady->move((Pnl_BdBase->width() - Pnl_GmReady->width()) / 2,
                      (Pnl_BdBase->height() - Pnl_GmReady->height()) / 2);
    if (Int_GmDwCnt <= 0) return;
    Pnl_GmReady->show();
    Pnl_GmReady->raise();
    Timer_GmReady.start();
}

void TFmPDZKCntGmRm::Timer_GmReadyTimer() {
    --Int_GmDwCnt;
    if (Int_GmDwCnt < 0) {
        hide_Ready();
        return;
    }
    STmShow_GmReady->setText(timeText(Int_GmDwCnt));
}

void TFmPDZKCntGmRm::showDlg_GuessStone(bool isfst) {
    BusyScope busy(*this);
    hide_Ready();
    if (is_SelfGmUser()) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = PD_GMSTS_PLAYING;
    }
    const qint32 choice = cnthost_.guessFirst(get_RoomNum(), isfst);
    cnthost_.dSnd_ZKGm_GmGusFst(get_RoomNum(), choice == 0, isfst);
}

// ---- the start

void TFmPDZKCntGmRm::doGm_Start(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall,
                                qint32 stmstp) {
    const bool player = is_SelfGmUser();
    if (player) cnthost_.setFullScreen(get_RoomNum(), true);
    ZKCTGM_SeqId = gmseqid;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    show_Badges(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    User1_IsFst = fusid == GmUserObj_Fst.user_id;
    bool missing = false;
    for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct}) {
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(seat->user_id))
            seat->update_User(user);
        else
            missing = true;
    }
    set_PlayerNames();
    set_ContestRule(stmall, stmstp);
    playState().startGame(0);
    Status_CntGm = PD_GMSTS_PLAYING;
    if (player) playHost().set_GmResting(false);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct);
    fill_RecordHeader(PD_RST_NONE);
    if (isaddgm) room_Notice(text("ZKGMMSG_GMISADGM"));
    doSGrid_DelAllPdn(StGrid_Stmv);
    is_rm_gming = true;
    doUs_LstVw_Update_ReGm();
    TKXPlayClockRule rule;
    rule.baseSeconds = GM_RuleInfo.time_base;
    rule.increment = GM_RuleInfo.time_adsec;
    timers_->start_Game(rule);
    timers_->clock_Stop();
    setSkin_IsLkOn(!player);
    if (missing) {
        IsGmUsDsNet_Fst = !host().get_UserInfo_InAll(GmUserObj_Fst.user_id);
        IsGmUsDsNet_Sct = !host().get_UserInfo_InAll(GmUserObj_Sct.user_id);
        (IsGmUsDsNet_Fst ? GmUsDsNtCount_Fst : GmUsDsNtCount_Sct) = 1;
        gm_UserDisNet(true);
    } else {
        timers_->clock_Start();
        if (player) {
            timers_->doGm_HeartBeat(true);
            room_Notice(text(is_SelfIsFirst() == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
        }
    }
    ++Now_QPNumID;
    playHost().update_FormCaption();
    set_ButtonOpe();
}

void TFmPDZKCntGmRm::dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& e) {
    Is_CntGmAtch = e.isaddgm;
    hide_Ready();
    timers_->game_Over();
    show_Badges(-1);
    set_RoomNum(e.rmid);
    TKXPDCntGmRoomNotStarted users;
    users.rmid = e.rmid;
    users.cntid = e.cntid;
    users.gmid = e.gmid;
    users.us1id = e.us1id;
    users.us1nick = e.us1nick;
    users.us1lev = e.us1lev;
    users.us1score = e.us1score;
    users.us2id = e.us2id;
    users.us2nick = e.us2nick;
    users.us2lev = e.us2lev;
    users.us2score = e.us2score;
    users.uslist = e.uslist;
    set_Users(users);
    const bool running = e.gmstus == PD_GMSTS_PLAYING;
    Status_CntGm = running || e.gmstus == PD_GMSTS_OVER ? e.gmstus : PD_GMSTS_NONE;
    playState().startGame(0);
    playState().setDrawOffers(selfId() == e.us1id ? e.us1apstct : selfId() == e.us2id ? e.us2apstct : kMaxDrawOffers);
    set_GameInfo();
    User1_IsFst = e.us1isfst;
    set_PlayerNames();
    set_ContestRule(e.stmall, e.stmstp);
    // An ordinary watcher of a running game is kept 8 moves behind.
    const bool delayed = running && !is_SelfGmUser() && !services_.playServices().selfManagesContests;
    const qsizetype hidden = delayed ? qMin<qsizetype>(kWatcherDelay, e.strec.size()) : 0;
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, e.strec);
    is_rm_gming = true;
    doUs_LstVw_Update_ReGm();
    set_Clocks(e.us1isfst ? e.us1lftm : e.us2lftm, e.us1isfst ? e.us2lftm : e.us1lftm);
    fill_RecordHeader(running ? PD_RST_NONE : TKXPDQiPu::get_GameOverItval(e.winscr));
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    doSGrid_IniAll(StGrid_Stmv, rec.stone_id.mid(0, rec.stone_id.size() - hidden), rec.isfst_wt);
    if (delayed) {
        PdCtrl_Mnger->go_Start_GmLkOn();
        PdCtrl_Mnger->go_End_GmLkOn();
    }
    if (running) {
        GmOverRst_ShowStr.clear();
        IsGmUsDsNet_Fst = e.us1isdsnet && selfId() != e.us1id;
        IsGmUsDsNet_Sct = e.us2isdsnet && selfId() != e.us2id;
        GmUsDsNtCount_Fst = e.us1dsct;
        GmUsDsNtCount_Sct = e.us2dsct;
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
            gm_UserDisNet(true);
        } else {
            PdCtrl_Mnger->Is_InDiscont = false;
            timers_->clock_Start();
            if (is_SelfGmUser()) timers_->doGm_HeartBeat(true);
        }
    } else if (Status_CntGm == PD_GMSTS_OVER) {
        PdCtrl_Mnger->game_Over();
        GmOverRst_ShowStr = TKXPDQiPu::get_GameOverString(e.winscr, host().langTexts());
        show_Badges(TKXPDQiPu::get_GameOverItval(e.winscr));
        room_Notice(GmOverRst_ShowStr);
    }
    setSkin_IsLkOn(!(running && is_SelfGmUser()));
}

// ---- moves

void TFmPDZKCntGmRm::doGm_GoStn_Self() {
    timers_->clock_Stop();
    const int mover = is_SelfIsFirst() == 1 ? kSideWhite : kSideBlack;
    const qint32 t = seconds(timers_->clocks().side(mover).Base + GM_RuleInfo.time_adsec);
    timers_->game_setTime(mover, t, 0);
    timers_->clock_Stop();
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    if (!rec.stone_id.isEmpty()) doSGrid_AddOnePdn(StGrid_Stmv, rec.stone_id.last(), rec.isfst_wt);
    if (sender())
        sender()->dSnd_ZKPDGm_GmMvStn(get_RoomNum(), selfId(), qMax(0, t), PdCtrl_Mnger->get_LastMvPdnStr(false));
    judge_Position();
}

void TFmPDZKCntGmRm::doGm_GoStn_Other(const QString& pdnstr, qint32 rmtm) {
    const int mover = PdCtrl_Mnger->Is_GmFstTurn ? kSideWhite : kSideBlack;
    if (!PdCtrl_Mnger->doGoStep_Other(pdnstr)) return;
    timers_->clock_Stop();
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    const qsizetype shown = rec.stone_id.size() - 1 - (ordinaryWatcher() && is_LkOnInGming() ? kWatcherDelay : 0);
    if (shown >= 0 && shown < rec.stone_id.size()) {
        doSGrid_AddOnePdn(StGrid_Stmv, rec.stone_id[shown], rec.isfst_wt);
        if (PdCtrl_Mnger->UsLkOn_Md == PD_LKON_LIVE || is_SelfPlayGming()) select_GridCurrent();
    }
    timers_->game_setTime(mover, seconds(rmtm), 0);
    if (PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF) {
        timers_->clock_Stop();
        judge_Position();
        return;
    }
    set_ButtonOpe();
}

void TFmPDZKCntGmRm::judge_Position() {
    TKXPDGmRoomParts::judge_Position(is_SelfIsFirst(), [this](const QString& text, bool) {
        add_ChatMsg(host().webMsgs().get_GmRuNtWebMsg(text));
    });
}

void TFmPDZKCntGmRm::send_Verdict(Verdict verdict) {
    TKXPDTrsBean* s = sender();
    if (!s) return;
    const qint32 rm = get_RoomNum();
    switch (verdict) {
        case Verdict::OwnWin: s->dSnd_ZKPDGm_SfWin(rm); break;
        case Verdict::OwnLoss: s->dSnd_ZKPDGm_RuleOVF(rm); break;
        case Verdict::Draw: s->dSnd_ZKPDGm_SysRuEql(rm); break;
    }
}

// ---- draw offers, resignation, time

void TFmPDZKCntGmRm::doGm_GmToEq_Apply() {
    Btn_ToStdOff->setEnabled(false);
    if (!is_SelfGmUser() || PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF || timers_->countdown_Running()) return;
    const TKXDrawOffer offer = offer_DrawRequest(
        {boxCaption(), [this](const QString& line) { room_Notice(line); },
         [this] { return PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF; }, [this] { doGm_Pause(); },
         [this] {
             if (sender()) sender()->dSnd_ZKPDGm_EquApplay(get_RoomNum());
         }});
    if (offer == TKXDrawOffer::Declined) Btn_ToStdOff->setEnabled(true);
}

void TFmPDZKCntGmRm::doGm_GmToEq_RecAp(const QString& usid) {
    BusyScope busy(*this);
    if (!is_SelfPlayGming()) {
        room_Notice(platform::fillPlaceholders(text("MSG_APPSTDOFFUS"),
                                               {QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】")}));
        return;
    }
    const bool yes = ask(boxCaption(), text("MSG_APPSTDOFF"));
    if (yes) doGm_Pause();
    if (sender()) sender()->dSnd_ZKPDGm_EquRst(get_RoomNum(), yes);
}

void TFmPDZKCntGmRm::doGm_GmToEq_RecRst(const QString& usid, bool isagree) {
    room_Notice(platform::fillPlaceholders(text(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO"),
                                           {QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】")}));
    // Only the answer to the own pending offer lets the game go on.
    const bool asked = usid != selfId() && playState().takeAnswer(TKXPlayRequest::Draw);
    if (asked && !isagree) doGm_Continue();
}

void TFmPDZKCntGmRm::dts_SfGmOver_Snd() {
    BusyScope busy(*this);
    if (PdCtrl_Mnger->Mng_Mode != PD_MNG_GAME_SELF || !is_SelfGmUser()) return;
    if (!ask(boxCaption(), text("MSG_ZKCNTACQSURRD"))) return;
    Btn_ToLoss->setEnabled(false);
    doGm_Pause();
    if (sender()) sender()->dSnd_ZKPDGm_Surnd(get_RoomNum());
}

void TFmPDZKCntGmRm::ownTimeOver() {
    doGm_Pause();
    if (sender()) sender()->dSnd_ZKPDGm_TmOVF(get_RoomNum());
    if (IS_SDPLAY) play_Wave(services_.resourceMix().WAVEHANDLE_CSPF);
}

// ---- the end

void TFmPDZKCntGmRm::doGm_Over(qint32 winner, const QString& winscr) {
    const bool player = is_SelfGmUser() && Status_CntGm == PD_GMSTS_PLAYING;
    const bool watcherLive = PdCtrl_Mnger->is_LkonAndWithGm();
    Status_CntGm = PD_GMSTS_OVER;
    PdCtrl_Mnger->game_Over();
    if (watcherLive) {
        doSGrid_IniAll(StGrid_Stmv, PdCtrl_Mnger->record());
        select_GridCurrent();
    }
    cnthost_.setFullScreen(get_RoomNum(), false);
    timers_->game_Over();
    hide_Ready();
    SpTm_DisCnt->hide();
    switch (winner) {
        case kNoWinner: GmOverRst_ShowStr.clear(); break;
        case kDraw: GmOverRst_ShowStr = text("MSG_GAMESTANDOFF"); break;
        case kNotValid: GmOverRst_ShowStr = text("MSG_GAMINGNOTVLD"); break;
        default: GmOverRst_ShowStr = TKXPDQiPu::get_GameOverString(winscr, host().langTexts()); break;
    }
    const qint32 result = TKXPDQiPu::get_GameOverItval(winscr);
    show_Badges(result);
    room_Notice(GmOverRst_ShowStr);
    is_rm_gming = false;
    setSkin_IsLkOn(true);
    if (player) {
        fill_RecordHeader(result);
        save_OwnRecord();
    }
    playHost().update_FormCaption();
    if (!player) return;
    playHost().set_GmResting(false);
    const bool selfIsUser1 = selfId() == GmUserObj_Fst.user_id;
    const bool won = (winner == kUser1 && selfIsUser1) || (winner == kUser2 && !selfIsUser1);
    const QString notice = cnthost_.doMsg_CntGmOver(ZKCnt_SeqId, ZKCTGM_SeqId, won, winner == kDraw);
    if (winner != kDraw) room_Notice(notice);
}

// ---- disconnection and return

void TFmPDZKCntGmRm::dts_SOneDisConnect(const QString& usid, const QString&) {
    doUs_LstVw_Delete(usid);
    services_.removeOnlineUser(usid);
    if (usid == GmUserObj_Fst.user_id) {
        IsGmUsDsNet_Fst = true;
        ++GmUsDsNtCount_Fst;
    } else if (usid == GmUserObj_Sct.user_id) {
        IsGmUsDsNet_Sct = true;
        ++GmUsDsNtCount_Sct;
    }
    gm_UserDisNet(true);
}

void TFmPDZKCntGmRm::dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                     qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32) {
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) {
        add_user(user, true);
        for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct})
            if (seat->user_id == usid) seat->update_User(user);
    }
    if (usid != GmUserObj_Fst.user_id && usid != GmUserObj_Sct.user_id) return;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    IsGmUsDsNet_Fst = usid == GmUserObj_Fst.user_id && us1isdcnet;
    IsGmUsDsNet_Sct = usid == GmUserObj_Sct.user_id && us2isdcnet;
    if (selfId() == GmUserObj_Fst.user_id) IsGmUsDsNet_Fst = false;
    if (selfId() == GmUserObj_Sct.user_id) IsGmUsDsNet_Sct = false;
    room_Notice(QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】") + text("MSG_DISCTCOMBACK"));
    set_Clocks(User1_IsFst ? us1lftm : us2lftm, User1_IsFst ? us2lftm : us1lftm);
    gm_UserDisNet(IsGmUsDsNet_Fst || IsGmUsDsNet_Sct);
    doUs_LstVw_ReDrawAll();
}

void TFmPDZKCntGmRm::gm_UserDisNet(bool sfjdg) {
    if (Status_CntGm != PD_GMSTS_PLAYING) return;
    if (sfjdg && (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)) {
        PdCtrl_Mnger->Is_InDiscont = true;
        timers_->dotm_disconnect();
        for (const auto& [gone, user] : {std::pair{IsGmUsDsNet_Fst, &GmUserObj_Fst}, std::pair{IsGmUsDsNet_Sct, &GmUserObj_Sct}})
            if (gone) room_Notice(QStringLiteral("【 ") + user->user_nickname + QStringLiteral(" 】") + text("MSG_DISCONNECTSONE"));
        set_ButtonOpe();
        return;
    }
    resume_AfterDisconnect(is_SelfGmUser());
}

// ---- chat and diagrams

void TFmPDZKCntGmRm::dts_RecChatMsg(const QString& userid, const QString& msg) {
    add_ChatMsg(cnthost_.chatLine(userid, msg));
}

void TFmPDZKCntGmRm::rec_UsScmDgm(const TKXOrvanSmcDgm& dgm) {
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(dgm.sdgm_usid);
    add_ChatMsg(TKXGoUtils::get_HtmlUsScmDgmMsgString_New(
        host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid, user ? user->user_nickname : QString(),
        user ? TKXGoUserInfo::getUserPDLevelString(user->us_pd_level) : QString(), dgm.sdgm_note, QString(), false));
}

// ---- clocks

TKXRunningClock TFmPDZKCntGmRm::runningClock() const {
    return turn_Clock(Status_CntGm == PD_GMSTS_PLAYING && PdCtrl_Mnger->Gm_Stauts == PD_GMSTS_PLAYING, false);
}

void TFmPDZKCntGmRm::clockShown(int side) {
    QLabel* shown = side == kSideWhite ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
    const bool running = runningClock().side == side;
    shown->setText(timers_->clocks().clockText(side));
    shown->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; font-size: 16px; font-weight: bold; }")
                             .arg(clockPanelColour(running, false).name()));
}

void TFmPDZKCntGmRm::play_Wave(const QByteArray& wave) { play_RoomWave(wave); }

int TFmPDZKCntGmRm::heartBeatSide() const { return heartBeat_Side(is_SelfIsFirst()); }

void TFmPDZKCntGmRm::sendHeartBeat(qint32 base, qint32) { send_GmHeartBeat(get_RoomNum(), base); }

void TFmPDZKCntGmRm::countdownShown(qint32 secondsLeft) {
    SpTm_DisCnt->setVisible(secondsLeft >= 0);
    if (secondsLeft >= 0) SpTm_DisCnt->setText(timeText(secondsLeft));
}

}  // namespace draughts
