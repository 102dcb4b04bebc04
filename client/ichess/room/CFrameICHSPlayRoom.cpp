#include "CFrameICHSPlayRoom.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <functional>

using namespace ichess;

namespace {

constexpr int kFaceSize = 56;
constexpr int kColumnMin = 112;
constexpr int kBoardButton = 20;
constexpr int kBoardButtonStep = 26;
constexpr qint32 kMaxDrawOffers = TKXPlayRoomState::kMaxDrawOffers;

// The board's panel: tells its owner when its size changed.
class BoardPanel final : public QWidget {
public:
    explicit BoardPanel(QWidget* parent) : QWidget(parent) {}
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (resized) resized();
    }
};

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QString num(qint32 v) { return QString::number(v); }

bool isWhiteWin(const QString& code) {
    return code == QLatin1String("WL+") || code == QLatin1String("WM+") || code == QLatin1String("WT+") ||
           code == QLatin1String("WR+") || code == QLatin1String("WJ+") || code == QLatin1String("WE+");
}

bool isDrawn(const QString& code) {
    return code == QLatin1String("ST") || code == QLatin1String("SJT") || code == QLatin1String("SEQ") ||
           code == QLatin1String("WH+") || code == QLatin1String("WH-");
}

bool endsTheGame(qint32 rst) {
    return rst == KXIC_MV_KINGTAKEN || rst == KXIC_MV_MATE || rst == KXIC_MV_STALEMATE || rst == KXIC_MV_VIOLATION ||
           rst == KXIC_MV_RULEDRAW;
}

}  // namespace

TFrameICHSPlayRoom::TFrameICHSPlayRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                       TKXIChsRoomServices& services, QWidget* parent)
    : TKXPlayRoomFrame(host, playHost, parent), services_(services) {
    setObjectName(QStringLiteral("TFrameICHSPlayRoom"));
    ini_UserListView();
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->IS_SDSCT = false;
    ini_AllCtrls();
    mng_ = std::make_unique<Mng>(Panel_LeftTopBase, services.resourceMix(), services.boardServices(),
                                 services.handler());
    mng_->Mng_Mode = Mng::ICMNG_WAIT;
    static_cast<BoardPanel*>(Panel_LeftTopBase)->resized = [this] {
        const int w = Panel_LeftTopBase->width();
        const int h = Panel_LeftTopBase->height();
        const int left = w - kBoardButton - 2;
        Btn_FullScreenP->move(left, 3);
        Btn_ShowTools->move(left, h - kBoardButton - 2);
        Btn_ShowCodP->move(left, h - kBoardButton - 2 - kBoardButtonStep);
        Btn_TrsBoard->move(left, h - kBoardButton - 2 - 2 * kBoardButtonStep);
        mng_->to_ResizeBdSize();
        for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard}) b->raise();
    };
    if (const TKXGoUserInfo* self = host.selfUser()) TKXPlayRoomFrame::add_user(self, false);
    hook_DiagramLinks();
    connect(WBsw_ChatInfo, &WebPane::documentComplete, this, [this] { hook_DiagramLinks(); });
    set_ButtonOpe();
    set_CanChat(playHost.can_ChatAll());
}

TFrameICHSPlayRoom::~TFrameICHSPlayRoom() = default;

// ---------------------------------------------------------------- controls

void TFrameICHSPlayRoom::ini_AllCtrls() {
    Panel_LeftTopBase = new BoardPanel(Panel_Left);
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->setMinimumSize(240, 240);
    Btn_FullScreenP = makeButton(Panel_LeftTopBase, "Btn_FullScreenP", QStringLiteral("□"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_ShowTools = makeButton(Panel_LeftTopBase, "Btn_ShowTools", QStringLiteral("▤"));
    Btn_ShowTools->setToolTip(text("HINT_HIDETOOLBAR"));
    Btn_ShowCodP = makeButton(Panel_LeftTopBase, "Btn_ShowCodP", QStringLiteral("a1"));
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_TrsBoard = makeButton(Panel_LeftTopBase, "Btn_TrsBoard", QStringLiteral("⇅"));
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        b->setFixedSize(kBoardButton, kBoardButton);
    ini_ToolsBar();

    auto* rightTools = new QHBoxLayout(Panel_RightTools);
    rightTools->setContentsMargins(0, 0, 0, 0);
    Btn_RStudy = makeButton(Panel_RightTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    rightTools->addWidget(Btn_RStudy);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ini_PlayersPanel());
    top->addWidget(Panel_LeftTopBase, 1);
    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addLayout(top, 1);
    left->addWidget(Panel_LeftBotmBase);

    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { mng_->to_PaintBoardCod(); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { mng_->to_TrsBoard(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
}

void TFrameICHSPlayRoom::ini_ToolsBar() {
    Panel_LeftBotmBase = new QWidget(Panel_Left);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    Panel_LeftBtomTools = new QWidget(Panel_LeftBotmBase);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    Btn_Regret = makeButton(Panel_LeftBtomTools, "Btn_Regret", text("CAP_REGRET"), false);
    Btn_StandOff = makeButton(Panel_LeftBtomTools, "Btn_StandOff", text("CAP_STANDOFF"), false);
    Btn_ToLoss = makeButton(Panel_LeftBtomTools, "Btn_ToLoss", text("CAP_TOLOSS"), false);
    Btn_BgDiscuss = makeButton(Panel_LeftBtomTools, "Btn_BgDiscuss", text("CAP_BGDISCUSS"), false);
    auto* bar = new QHBoxLayout(Panel_LeftBtomTools);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    Panel_LeftBtomTools->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 8px; }"));
    for (QPushButton* b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss}) bar->addWidget(b);
    auto* outer = new QHBoxLayout(Panel_LeftBotmBase);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addStretch(1);
    outer->addWidget(Panel_LeftBtomTools);
    outer->addStretch(1);

    connect(Btn_Regret, &QPushButton::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { Btn_StandOffClick(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { Btn_ToLossClick(); });
    connect(Btn_BgDiscuss, &QPushButton::clicked, this, [this] {
        tell(platform::fillPlaceholders(text("MSG_FNC_NOTBUILT"), {text("CAP_BGDISCUSS")}));
    });
}

QWidget* TFrameICHSPlayRoom::ini_SeatPanel(bool black) {
    auto* seat = new QWidget(Panel_GMUsBase);
    seat->setObjectName(black ? QStringLiteral("Panel_BKUser") : QStringLiteral("Panel_WTUser"));
    QLabel*& face = black ? Image_BKFace : Image_WTFace;
    QLabel*& name = black ? Label_BlackName : Label_WTName;
    QLabel*& clock = black ? SpTm_BK_AllTm : SpTm_Wt_AllTm;
    QLabel*& result = black ? Img_RstF_BK : Img_RstF_WT;
    face = label(seat, black ? "Image_BKFace" : "Image_WTFace");
    face->setFixedSize(kFaceSize, kFaceSize);
    face->setScaledContents(true);
    const QImage defaultFace = services_.resourceMix().get_UsFace();
    if (!defaultFace.isNull()) face->setPixmap(QPixmap::fromImage(defaultFace));
    auto* piece = label(seat, black ? "ImgStone_S" : "ImgStone_F");
    piece->setFixedSize(24, 24);
    piece->setScaledContents(true);
    const QList<QImage>& icons = services_.resourceMix().StoneIconList_IC;
    if (icons.size() > 1) piece->setPixmap(QPixmap::fromImage(icons[black ? 1 : 0]));
    name = label(seat, black ? "Label_BlackName" : "Label_WTName");
    name->setWordWrap(true);
    clock = label(seat, black ? "SpTm_BK_AllTm" : "SpTm_Wt_AllTm", QStringLiteral("0"));
    clock->setAlignment(Qt::AlignCenter);
    clock->setAutoFillBackground(true);
    clock->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 18px; font-weight: bold; }"));
    clock->setMinimumHeight(28);
    clock->setEnabled(false);
    result = label(seat, black ? "Img_RstF_BK" : "Img_RstF_WT");
    result->setPixmap(QPixmap::fromImage(services_.resourceMix().SGmRstPng_W));
    result->hide();

    auto* head = new QHBoxLayout;
    head->addWidget(face);
    auto* pieceCol = new QVBoxLayout;
    pieceCol->addWidget(piece);
    pieceCol->addWidget(result);
    head->addLayout(pieceCol);
    auto* col = new QVBoxLayout(seat);
    col->setContentsMargins(2, 2, 2, 2);
    col->addLayout(head);
    col->addWidget(name);
    col->addWidget(clock);
    return seat;
}

QWidget* TFrameICHSPlayRoom::ini_PlayersPanel() {
    Panel_GMUsBase = new QWidget(Panel_Left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(kColumnMin + 28);
    Panel_BKUser = ini_SeatPanel(true);
    auto* info = new QWidget(Panel_GMUsBase);
    info->setObjectName(QStringLiteral("Panel_GmTimeInfo"));
    Label_LmtmInfo = label(info, "Label_LmtmInfo");
    Label_StpTmInfo = label(info, "Label_StpTmInfo");
    for (QLabel* l : {Label_LmtmInfo, Label_StpTmInfo}) l->setWordWrap(true);
    Img_RstF_EQ = label(info, "Img_RstF_EQ");
    Img_RstF_EQ->hide();
    ShpLabel_DisCont = label(info, "ShpLabel_DisCont", QStringLiteral("05 : 00"));
    ShpLabel_DisCont->setAlignment(Qt::AlignCenter);
    ShpLabel_DisCont->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 20px; font-weight: bold; }"));
    ShpLabel_DisCont->hide();
    auto* infoCol = new QVBoxLayout(info);
    infoCol->setContentsMargins(2, 2, 2, 2);
    infoCol->addWidget(Label_LmtmInfo);
    infoCol->addWidget(Label_StpTmInfo);
    infoCol->addWidget(Img_RstF_EQ, 0, Qt::AlignHCenter);
    infoCol->addWidget(ShpLabel_DisCont);
    infoCol->addWidget(Pnl_GmRdy);
    Panel_WTUser = ini_SeatPanel(false);
    auto* col = new QVBoxLayout(Panel_GMUsBase);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(Panel_BKUser);
    col->addStretch(1);
    col->addWidget(info);
    col->addStretch(1);
    col->addWidget(Panel_WTUser);
    return Panel_GMUsBase;
}

void TFrameICHSPlayRoom::place_PlayerPanels() {
    auto* col = static_cast<QVBoxLayout*>(Panel_GMUsBase->layout());
    const bool blackBelow = Is_InGaming_ && is_SelfIsFirst() == KXIC_COL_BLACK;
    QWidget* top = blackBelow ? Panel_WTUser : Panel_BKUser;
    QWidget* bottom = blackBelow ? Panel_BKUser : Panel_WTUser;
    if (col->indexOf(top) == 0) return;
    col->removeWidget(top);
    col->removeWidget(bottom);
    col->insertWidget(0, top);
    col->addWidget(bottom);
}

void TFrameICHSPlayRoom::Btn_ShowToolsClick() {
    Panel_LeftBotmBase->setVisible(!Panel_LeftBotmBase->isVisible());
    Btn_ShowTools->setToolTip(Panel_LeftBotmBase->isVisible() ? text("HINT_HIDETOOLBAR") : text("HINT_SHOWTOOLBAR"));
}

void TFrameICHSPlayRoom::reset_GoImg(const TKXGoResourceMIX&) { mng_->reset_GoImg(); }

void TFrameICHSPlayRoom::set_RoomNum(qint32 roomnum) {
    TKXPlayRoomFrame::set_RoomNum(roomnum);
    mng_->Room_ID = roomnum;
    if (!is_SelfRMOwner()) set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFrameICHSPlayRoom::set_StoneSoundAffect(bool issd) {
    IS_SDPLAY = issd;
    mng_->set_StoneSoundAffect(issd);
}

bool TFrameICHSPlayRoom::can_CallManager() const { return !timers_->countdown_Running() && Is_InGaming_; }

// ---------------------------------------------------------------- state

qint32 TFrameICHSPlayRoom::is_SelfIsFirst() const {
    if (!is_SelfGmUser() || SFRM_TYPE != kRmGamePlay) return 0;
    return mng_->self_color;
}

bool TFrameICHSPlayRoom::ownTurn() const { return mng_->Game_Turn; }

int TFrameICHSPlayRoom::sideToMove() const {
    if (SFRM_TYPE == kRmGameLookOn) return Is_BlackTurn_ ? kSideBlack : kSideWhite;
    const bool ownBlack = mng_->self_color == KXIC_COL_BLACK;
    return ownTurn() == ownBlack ? kSideBlack : kSideWhite;
}

void TFrameICHSPlayRoom::set_ButtonOpe() {
    for (QPushButton* b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss, Btn_RStudy}) b->setEnabled(false);
    if (is_SelfRMOwner()) Btn_BgDiscuss->setEnabled(Is_CanDiscuss && mng_->Mng_Mode != Mng::ICMNG_PLAY);
    const bool playing = SFRM_TYPE == kRmGamePlay && is_SelfGmUser() && Is_InGaming_;
    Btn_RStudy->setEnabled(!playing);
    if (SFRM_TYPE == kRmGameLookOn || mng_->Mng_Mode != Mng::ICMNG_PLAY) return;
    TKXPlayButtonInput in;
    in.phase = TKXPlayPhase::Playing;
    in.ownTurn = ownTurn();
    in.boardCanTakeBack = mng_->get_HisStoneMVCount() > 1;
    const TKXPlayButtons b = playState().buttons(in);
    Btn_ToLoss->setEnabled(b.resign);
    Btn_Regret->setEnabled(b.takeBack);
    Btn_StandOff->setEnabled(b.draw);
}

void TFrameICHSPlayRoom::set_RdyBtns(bool canrdy, bool isenb, bool isvisb) {
    TKXPlayRoomFrame::set_RdyBtns(canrdy, isenb, isvisb);
}

void TFrameICHSPlayRoom::set_UserChallenger(const QString& usid) {
    TKXPlayRoomFrame::set_UserChallenger(usid.isEmpty() ? nullptr : seatUser(usid));
}

const TKXGoUserInfo* TFrameICHSPlayRoom::seatUser(const QString& id) const {
    const TKXGoUserInfo* self = host().selfUser();
    if (self && self->user_id == id) return self;
    return host().get_UserInfo_InAll(id);
}

void TFrameICHSPlayRoom::add_Mainuser(const TKXGoUserInfo* owner, const TKXGoUserInfo* challenger) {
    set_UserRoom(owner);
    TKXPlayRoomFrame::set_UserChallenger(challenger);
    const QString self = playState().selfId();
    if (owner && owner->user_id != self) add_user(owner, true);
    if (challenger && challenger->user_id != self) add_user(challenger, false);
}

void TFrameICHSPlayRoom::set_GmRule(const TKXIChsGameRuleInfo& rule) {
    const bool regm = gmRule_.is_regm;
    gmRule_.set_Rule(&rule);
    gmRule_.is_regm = regm || rule.is_regm;
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
}

void TFrameICHSPlayRoom::set_ModeWait() {
    mng_->Mng_Mode = Mng::ICMNG_WAIT;
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_RMType_GMPlay() {
    SFRM_TYPE = kRmGamePlay;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_RMType_GMLkOn() {
    SFRM_TYPE = kRmGameLookOn;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_GmPause() {
    mng_->set_GmPause();
    timers_->clock_Stop();
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_GmContinue() {
    if (mng_->Mng_Mode == Mng::ICMNG_PAUSE) mng_->set_GmContinue();
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    if (Is_InGaming_) timers_->clock_Start();
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::sendTrs(qint32 trsId, const QStringList& fields) {
    services_.trsRoot().do_SendTrs(trsId, fields);
}

QString TFrameICHSPlayRoom::nickOf(const QString& usid) const {
    const TKXGoUserInfo* user = seatUser(usid);
    return user ? user->user_nickname : QString();
}

QString TFrameICHSPlayRoom::nickShow(const QString& nick, qint32 level) const {
    const QString levelName = TKXGoUserInfo::getUserICHSLevelString(level);
    if (nick.isEmpty() || levelName.isEmpty()) return nick;
    return nick + QStringLiteral(" ( ") + levelName + QStringLiteral(" )");
}

// ---------------------------------------------------------------- pairing and readiness

void TFrameICHSPlayRoom::doRec_UsOwnerId(const QString& usid) {
    TKXPlayRoomFrame::doRec_UsOwnerId(usid);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

void TFrameICHSPlayRoom::dRec_GmRdyCnl_Err(qint32 errcode) { TKXPlayRoomFrame::dRec_GmRdyCnl_Err(errcode); }

void TFrameICHSPlayRoom::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    Is_CanDiscuss = false;
    if (is_SelfRMOwner()) {
        set_RMType_GMLkOn();
        mng_->set_IsWhiteDown(true);
        mng_->ini_Board();
    }
    set_UserRoom(seatUser(ownid));
    TKXPlayRoomFrame::set_UserChallenger(seatUser(chgid));
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    const QString self = playState().selfId();
    if (self != ownid && self != chgid) return;
    set_RdyBtns(true, false);
    mng_->Mng_Mode = Mng::ICMNG_CONSULT;
    if (self != ownid) return;
    const qint32 room = get_RoomNum();
    if (gmRule_.is_regm) {
        TKXIChsGameRuleInfo rule;
        rule.set_Rule(&gmRule_);
        if (rule.game_type == 1 && !canctgm) rule.game_type = 2;
        services_.handler().dotrs_IChsFirstShowGmConsultDlg(room, rule, chgid);
        return;
    }
    qint32 kind = 2;
    if (canctgm) {
        const TKXGoUserInfo* challenger = USER_CHALLENGER();
        if (!challenger) {
            set_RdyBtns(true, true, true);
            return;
        }
        kind = services_.choose_GameKind(*challenger);
        if (!USER_CHALLENGER()) {
            set_RdyBtns(true, true, true);
            return;
        }
    }
    services_.handler().dotrs_IChsFirstShowGmConsultDlg(room, kind, chgid);
}

void TFrameICHSPlayRoom::set_GmConsultFalse(bool isself) {
    SFRM_TYPE = kRmGameLookOn;
    TKXPlayRoomFrame::set_UserChallenger(nullptr);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    if (!isself) add_GameInfo(text("MSG_GAMEPLAYCANCEL"));
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::seat_Left(int seat) {
    if (!Is_InGaming_) set_RdyBtns(!is_SelfInGmRdy(), true, true);
    timers_->doGm_HeartBeat(false);
    if (is_SelfGmUser() || seat != 0) playHost().set_GmResting(false);
    doUs_LstVw_ReDrawAll();
}

// ---------------------------------------------------------------- start

void TFrameICHSPlayRoom::show_GmInfoByRule(const TKXIChsGameRuleInfo& rule) {
    const bool seconds = rule.time_base < 60;
    QString limit = text(seconds ? "GAME_LMTMCAPS" : "GAME_LMTMCAP");
    if (!limit.contains(QStringLiteral("%S1%"))) limit += QStringLiteral(" : %S1%");
    limit.replace(QStringLiteral("%S1%"), num(seconds ? rule.time_base : rule.time_base / 60));
    const QString step = text("GAME_ONESTEPADSEC") + QStringLiteral(" : ") + num(rule.time_step);
    const QString kind = QStringLiteral("  ") + text(rule.game_type == 2 ? "GAME_TPFDSP" : "GAME_TPCONT");
    const QString regret = rule.regt_count > 0 ? QStringLiteral("  ") + text("GAME_PMTREGRET") +
                                                     QStringLiteral(" : ") + num(rule.regt_count) +
                                                     text("GAME_COUNTCAP")
                                               : QStringLiteral("  ") + text("GAME_NOTPMTREGRET");
    add_GameInfo(QStringList{kind, QStringLiteral("  ") + limit + QStringLiteral(" ; ") + step, regret});
    Label_LmtmInfo->setText(limit);
    Label_StpTmInfo->setText(step);
}

void TFrameICHSPlayRoom::set_GmUsRmShowInfo(const QString& ownerArg, const QString& rivalArg, const QString& wtArg,
                                            const QString& bkArg, qint32 wtlevel, qint32 bklevel, bool ownisWhite) {
    // Copies first: the arguments may be fields of the seats replaced below.
    const QString ownerid = ownerArg, rivalid = rivalArg, wtnick = wtArg, bknick = bkArg;
    if (const TKXGoUserInfo* owner = seatUser(ownerid)) set_UserRoom(owner);
    if (const TKXGoUserInfo* rival = seatUser(rivalid)) TKXPlayRoomFrame::set_UserChallenger(rival);
    gmusid_fst = ownisWhite ? ownerid : rivalid;
    gmusid_sct = ownisWhite ? rivalid : ownerid;
    gm_usid_wt = gmusid_fst;
    gm_usid_bk = gmusid_sct;
    wt_nickname_show = wtnick;
    bk_nickname_show = bknick;
    gm_uslv_wt = wtlevel;
    gm_uslv_bk = bklevel;
    Label_WTName->setText(nickShow(wtnick, wtlevel));
    Label_BlackName->setText(nickShow(bknick, bklevel));
    const auto face = [&](const QString& id, QLabel* target) {
        const TKXGoUserInfo* u = seatUser(id);
        if (!u) return;
        const QImage img = services_.resourceMix().get_UsFace(u->user_faceid);
        if (!img.isNull()) target->setPixmap(QPixmap::fromImage(img));
    };
    face(gm_usid_wt, Image_WTFace);
    face(gm_usid_bk, Image_BKFace);
}

void TFrameICHSPlayRoom::set_PlayersByRuleColour() {
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    const qint32 col = gmRule_.stone_col;
    if ((col != KXIC_COL_WHITE && col != KXIC_COL_BLACK) || !owner || !rival) return;
    const bool ownerWhite = (col == KXIC_COL_WHITE) == is_SelfRMOwner();
    const TKXGoUserInfo* white = ownerWhite ? owner : rival;
    const TKXGoUserInfo* black = ownerWhite ? rival : owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, white->user_nickname, black->user_nickname,
                       white->us_ichs_level, black->us_ichs_level, ownerWhite);
}

void TFrameICHSPlayRoom::hide_ResultImages() {
    for (QLabel* l : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ}) l->hide();
    SpTm_BK_AllTm->show();
    SpTm_Wt_AllTm->show();
}

void TFrameICHSPlayRoom::load_Clocks(qint32 wtlftm, qint32 bklftm) {
    TKXPlayClockRule rule;
    rule.baseSeconds = gmRule_.time_base;
    rule.increment = gmRule_.time_step;
    timeClaimed_ = false;
    timers_->set_ReturnTimes(rule, wtlftm <= 0 ? -1 : wtlftm, 0, bklftm <= 0 ? -1 : bklftm, 0);
}

void TFrameICHSPlayRoom::set_GmStart() {
    playHost().set_GmResting(false);
    mng_->Is_InDiscont = false;
    timers_->dotm_stopdisconnect();
    Is_CanDiscuss = false;
    gm_ovrst_.clear();
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    const bool ownBlack = gmRule_.stone_col == KXIC_COL_BLACK;
    add_GameInfo(text(ownBlack ? "GAME_READYOTHERGO" : "GAME_READYGO"));
    set_PlayersByRuleColour();
    SFRM_TYPE = kRmGamePlay;
    Is_InGaming_ = true;
    playState().startGame(gmRule_.regt_count);
    mng_->game_Start(ownBlack ? KXIC_COL_BLACK : KXIC_COL_WHITE);
    gmRule_.is_regm = false;
    hide_ResultImages();
    TKXPlayClockRule rule;
    rule.baseSeconds = gmRule_.time_base;
    rule.increment = gmRule_.time_step;
    timeClaimed_ = false;
    timers_->start_Game(rule);
    if (gmRule_.time_base < 1) timers_->set_ReturnTimes(rule, -1, 0, -1, 0);
    timers_->is_HeatBeat = true;
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    Panel_LeftBotmBase->show();
    place_PlayerPanels();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
    playHost().update_FormCaption();
}

// ---------------------------------------------------------------- clocks

qint32 TFrameICHSPlayRoom::reset_GmTimeBySelf() {
    const qint32 col = is_SelfIsFirst();
    if (SFRM_TYPE == kRmGameLookOn || (col != KXIC_COL_WHITE && col != KXIC_COL_BLACK)) return -2;
    const int side = col == KXIC_COL_WHITE ? kSideWhite : kSideBlack;
    qint32 base = timers_->clocks().side(side).Base;
    if (base >= 0) base = qint32(qMin<qint64>(qint64(base) + timers_->clocks().rule().increment, playclock::kMaxSeconds));
    timers_->game_setTime(side, base, 0);
    return timers_->clocks().side(side).Base;
}

void TFrameICHSPlayRoom::reset_GmTimeByOther(qint32 stcol, qint32 rmtime) {
    if (stcol != KXIC_COL_WHITE && stcol != KXIC_COL_BLACK) return;
    timers_->game_setTime(stcol == KXIC_COL_WHITE ? kSideWhite : kSideBlack, rmtime, 0);
}

TKXRunningClock TFrameICHSPlayRoom::runningClock() const {
    if (!Is_InGaming_ || gmRule_.time_base < 1) return {};
    if (SFRM_TYPE == kRmGameLookOn) return TKXRunningClock::inWatchingRoom(true, sideToMove());
    const int own = mng_->self_color == KXIC_COL_BLACK ? kSideBlack : kSideWhite;
    return TKXRunningClock::inPlayRoom(mng_->Mng_Mode == Mng::ICMNG_PLAY, own, ownTurn());
}

void TFrameICHSPlayRoom::clockShown(int side) {
    const TKXPlayClockSide& s = timers_->clocks().side(side);
    const qint32 shown = s.Base < 0 ? 0 : s.Base;
    QLabel* clock = side == kSideBlack ? SpTm_BK_AllTm : SpTm_Wt_AllTm;
    clock->setText(TKXGoUtils::get_TimeMidSecStringShow(shown));
    const int running = runningClock().side;
    for (int sd : {kSideWhite, kSideBlack}) {
        QLabel* l = sd == kSideBlack ? SpTm_BK_AllTm : SpTm_Wt_AllTm;
        const bool active = sd == running || (running < 0 && Is_InGaming_ && sd == sideToMove());
        const qint32 left = timers_->clocks().side(sd).Base;
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, clockPanelColour(active, active && left >= 0 && left <= 10));
        l->setPalette(pal);
        l->setEnabled(active);
    }
    // The own base ran out during a tick of the own clock: claim once.
    const TKXRunningClock now = runningClock();
    if (timers_->clock_Running() && now.isOwn && now.side == side && s.Base < 0 && !timeClaimed_) {
        timers_->clock_Stop();
        ownTimeOver();
    }
}

void TFrameICHSPlayRoom::ownTimeOver() {
    if (timeClaimed_ || SFRM_TYPE == kRmGameLookOn) return;
    timeClaimed_ = true;
    set_GmPause();
    sendTrs(30026, {num(get_RoomNum())});
    playCue(TKXClockCue::TimeOver);
}

void TFrameICHSPlayRoom::playCue(TKXClockCue cue) {
    const QByteArray& wave = cueWave(services_.resourceMix(), cue);
    if (IS_SDPLAY && !wave.isEmpty()) services_.boardServices().sound.play_Wave(wave);
}

int TFrameICHSPlayRoom::heartBeatSide() const {
    const qint32 col = is_SelfIsFirst();
    return col == KXIC_COL_WHITE ? kSideWhite : col == KXIC_COL_BLACK ? kSideBlack : -1;
}

void TFrameICHSPlayRoom::sendHeartBeat(qint32 base, qint32) {
    playHost().dts_SdHrtBeatWithGmPlay(get_RoomNum(), base, 1);
}

void TFrameICHSPlayRoom::countdownShown(qint32 secondsLeft) {
    if (secondsLeft < 0) {
        ShpLabel_DisCont->hide();
        return;
    }
    ShpLabel_DisCont->setText(TKXGoUtils::get_TimeMidSecStringShow(secondsLeft));
    ShpLabel_DisCont->show();
}

void TFrameICHSPlayRoom::countdownOver() {
    if (SFRM_TYPE == kRmGamePlay) services_.handler().dotrs_IChsAppUsDisconTmFlow(get_RoomNum());
}

// ---------------------------------------------------------------- moves

void TFrameICHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst) {
    if (rst < 0) return;
    const qint32 left = reset_GmTimeBySelf();
    set_ButtonOpe();
    const QString room = num(get_RoomNum());
    sendTrs(30020, {room, num(left), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y()),
                    num(pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : -1)});
    if (rst == KXIC_MV_KINGTAKEN || rst == KXIC_MV_MATE) {
        set_GmPause();
        sendTrs(30027, {room});
    } else if (rst == KXIC_MV_STALEMATE) {
        set_GmPause();
        sendTrs(30028, {room});
    } else {
        if (rst == KXIC_MV_VIOLATION) {
            set_GmPause();
            sendTrs(30030, {room});
        }
        if (mng_->is_SysRuleJd_Detm()) {
            if (mng_->Mng_Mode != Mng::ICMNG_PAUSE) set_GmPause();
            services_.handler().dotrs_IChsGm_AppRuleEqGm(get_RoomNum());
        }
    }
    toShow_GmRuleInfo(mng_->is_SysRuleJd_Note() ? mng_->get_SysRuleJd_Str() : QString());
}

void TFrameICHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt,
                                         qint32 lftime, qint32 pwchg) {
    if (!Is_InGaming_ || !isOnBoard(srcpt) || !isOnBoard(dstpt)) return;
    if (SFRM_TYPE == kRmGameLookOn) {
        const qint32 col = mng_->get_StoneCol(srcpt);
        if (col != KXIC_COL_WHITE && col != KXIC_COL_BLACK) return;
        if (mng_->rec_GoStone(srcpt, dstpt, pwchg) < 0) return;
        if (TDlgIChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID))
            study->doRfsh_GoStep(srcpt, dstpt, pwchg);
        reset_GmTimeByOther(col, lftime);
        Is_BlackTurn_ = col == KXIC_COL_WHITE;
        timers_->clock_Start();
        clockShown(kSideWhite);
        return;
    }
    qint32 mover = mng_->self_color;
    qint32 rst = KXIC_MV_MOVE;
    if (usid != playState().selfId()) {
        // Only the opponent's pieces, on the opponent's turn, while the game runs.
        mover = mng_->get_StoneCol(srcpt);
        if (mover <= KXIC_COL_NONE || mover == mng_->self_color || ownTurn()) return;
        rst = mng_->rec_GoStone(srcpt, dstpt, pwchg);
        if (rst < 0) return;
    }
    reset_GmTimeByOther(mover, lftime);
    set_ButtonOpe();
    if (endsTheGame(rst) || mng_->is_SysRuleJd_Detm()) {
        if (mng_->Mng_Mode != Mng::ICMNG_PAUSE) set_GmPause();
    }
    toShow_GmRuleInfo(mng_->is_SysRuleJd_Note() ? mng_->get_SysRuleJd_Str() : QString());
}

void TFrameICHSPlayRoom::toShow_GmRuleInfo(const QString& ntstr) {
    if (ntstr.isEmpty()) return;
    add_ChatMsg(host().webMsgs().get_GmRuNtWebMsg(ntstr));
}

// ---------------------------------------------------------------- requests

void TFrameICHSPlayRoom::Btn_RegretClick() {
    if (!Btn_Regret->isEnabled() || !playState().beginRequest(TKXPlayRequest::TakeBack)) return;
    set_GmPause();
    sendTrs(30021, {num(get_RoomNum())});
}

void TFrameICHSPlayRoom::do_RecRegApp(const QString& userid) {
    if (!userid.isEmpty()) {
        add_GameInfo(nickOf(userid) + QStringLiteral("  ") + text("MSG_APPREGRET"));
        return;
    }
    if (SFRM_TYPE != kRmGamePlay || !Is_InGaming_) return;
    BusyScope busy(*this);
    const bool yes = ask(text("MSG_GOREGRET"), text("MSG_GOREGRET"));
    if (yes && mng_->get_HisStoneMVCount() > 1) {
        mng_->goBack_OneStep();
        mng_->goBack_OneStep();
    }
    sendTrs(30022, {num(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree, const QString& userid) {
    if (!userid.isEmpty()) {
        add_GameInfo(nickOf(userid) + QStringLiteral("  ") + text(isagree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET"));
        if (isagree && mng_->get_HisStoneMVCount() > 1) {
            mng_->goBack_OneStep();
            mng_->goBack_OneStep();
            if (TDlgIChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID)) study->doRfsh_RegRet();
        }
        return;
    }
    if (!playState().takeAnswer(TKXPlayRequest::TakeBack)) return;
    set_GmContinue();
    if (isagree) {
        add_GameInfo(text("MSG_GOREGRETYES"));
        if (mng_->get_HisStoneMVCount() > 1) {
            mng_->goBack_OneStep();
            mng_->goBack_OneStep();
        }
        playState().noteTakeBackUsed();
    } else {
        add_GameInfo(text("MSG_GOREGRETNO"));
    }
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::Btn_StandOffClick() {
    if (!playState().canOfferDraw()) {
        Btn_StandOff->setEnabled(false);
        add_GameInfo(text("MSG_GMRMSTDOFFOVF"));
        add_ChatMsg(host().webMsgs().get_NmMngSysWebMsg(text("MSG_GMRMSTDOFFOVF"), true));
        return;
    }
    BusyScope busy(*this);
    if (!ask(text("MSG_ASAPPSTDOFF"), text("MSG_ASAPPSTDOFF"))) return;
    if (!playState().beginRequest(TKXPlayRequest::Draw)) return;
    set_GmPause();
    sendTrs(30024, {num(get_RoomNum())});
    playState().noteDrawOffer();
    set_ButtonOpe();
    const QString notice =
        playState().canOfferDraw()
            ? platform::fillPlaceholders(text("MSG_GMRMSTDOFF"),
                                         {num(kMaxDrawOffers), num(playState().drawOffersLeft())})
            : text("MSG_GMRMSTDOFFOVF");
    add_ChatMsg(host().webMsgs().get_NmMngSysWebMsg(notice, true));
}

void TFrameICHSPlayRoom::do_RecStdOffApp(const QString& userid) {
    if (!userid.isEmpty()) {
        add_GameInfo(nickOf(userid) + QStringLiteral("  ") + text("CAP_STANDOFF"));
        return;
    }
    if (SFRM_TYPE != kRmGamePlay || !Is_InGaming_) return;
    BusyScope busy(*this);
    const bool yes = ask(text("MSG_APPSTDOFF"), text("MSG_APPSTDOFF"));
    if (yes) set_GmPause();
    sendTrs(30025, {num(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree, const QString& userid) {
    if (!userid.isEmpty()) {
        add_GameInfo(nickOf(userid) + QStringLiteral("  ") + text(isagree ? "MSG_AGREESTDOFF" : "MSG_REFUSESTDOFF"));
        return;
    }
    if (!playState().takeAnswer(TKXPlayRequest::Draw)) return;
    if (isagree) {
        add_GameInfo(text("MSG_STDOFFOK"));
        return;
    }
    add_GameInfo(text("MSG_STDOFFNO"));
    set_GmContinue();
}

void TFrameICHSPlayRoom::Btn_ToLossClick() {
    if (SFRM_TYPE != kRmGamePlay || !Is_InGaming_) return;
    BusyScope busy(*this);
    if (ask(text("MSG_ACQSURRD"), text("MSG_ACQSURRD"))) doself_Surrender();
}

void TFrameICHSPlayRoom::doself_Surrender() {
    if (!Is_InGaming_) return;
    set_GmPause();
    sendTrs(30023, {num(get_RoomNum())});
    Btn_ToLoss->setEnabled(false);
}

// ---------------------------------------------------------------- result

void TFrameICHSPlayRoom::show_ResultImages(const QString& ovrst) {
    const TKXGoResourceMIX& mix = services_.resourceMix();
    hide_ResultImages();
    if (ovrst == QLatin1String("NOUSE") || isDrawn(ovrst)) {
        Img_RstF_EQ->setPixmap(QPixmap::fromImage(ovrst == QLatin1String("NOUSE") ? mix.SGmRstPng_N : mix.SGmRstPng_S));
        Img_RstF_EQ->show();
        ShpLabel_DisCont->hide();
    } else if (isWhiteWin(ovrst)) {
        Img_RstF_WT->show();
        SpTm_Wt_AllTm->hide();
    } else {
        Img_RstF_BK->show();
        SpTm_BK_AllTm->hide();
    }
}

void TFrameICHSPlayRoom::fill_Record(TKXICQiPu& record) const {
    record.initial_sgf();
    record.set_QiPuAttrInfo(&gmRule_, nowText(), text("APP_TITLE"), wt_nickname_show, num(gm_uslv_wt),
                            bk_nickname_show, num(gm_uslv_bk), gm_ovrst_, QString());
    const QList<KXIC_MOVPOS> moves = mng_->board().playHistory().stone_movs;
    record.set_StepList(&moves);
}

QString TFrameICHSPlayRoom::nowText() const {
    return QLocale().toString(playHost().clock().now(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void TFrameICHSPlayRoom::save_GameRecord(bool tofile) {
    TKXICQiPu& record = mng_->Manul_Chs;
    fill_Record(record);
    if (!tofile) return;
    QString error;
    if (!record.saveToFile(services_.recordFolder(), &lastSaved_, &error)) {
        lastSaved_.clear();
        add_GameInfo(error);
    }
}

void TFrameICHSPlayRoom::Btn_RStudyClick() {
    if (!Btn_RStudy->isEnabled()) return;
    TKXICQiPu record(&host().langTexts());
    fill_Record(record);
    services_.toShowStudyDlg_IC(record, get_RoomNum(), is_CanDgmMsg, Now_QPNumID);
}

void TFrameICHSPlayRoom::do_RecGmOverRst(const QString&, const QString& ovrst) {
    const bool played = SFRM_TYPE == kRmGamePlay && is_SelfGmUser();
    gm_ovrst_ = ovrst;
    Is_InGaming_ = false;
    Is_CanDiscuss = false;
    qint32 flash = 0;
    if (ovrst != QLatin1String("NOUSE")) {
        if (isDrawn(ovrst))
            flash = 7;
        else if (isWhiteWin(ovrst))
            flash = !played ? 2 : (mng_->self_color == KXIC_COL_WHITE ? 2 : 4);
        else
            flash = !played ? 1 : (mng_->self_color == KXIC_COL_WHITE ? 5 : 1);
    }
    const QString resultText = mng_->Manul_Chs.get_GameOverString(ovrst);
    timers_->game_Over();
    ShpLabel_DisCont->hide();
    mng_->game_Over();
    show_ResultImages(ovrst);
    QString notice = resultText;
    if (mng_->is_SysRuleJd_Detm()) notice += QStringLiteral(" ( ") + mng_->get_SysRuleJd_Str() + QStringLiteral(" )");
    add_ChatMsg(host().webMsgs().get_GmRstNtWebMsg(notice));
    add_GameInfo(resultText);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    if (flash > 0) playHost().showDlg_Flash(flash);
    save_GameRecord(played);
    if (!is_SelfRMOwner() || USER_ROOM() == nullptr) SFRM_TYPE = kRmGameLookOn;
    for (const TKXOrvanSmcDgm& dgm : List_HdDgm) show_ScmInfoToWeb(dgm);
    List_HdDgm.clear();
    playHost().update_FormCaption();
    set_ButtonOpe();
    if (!played) return;
    SBtn_GmDRdy->setEnabled(false);
    if (is_SelfRMOwner()) Is_CanDiscuss = true;
    set_ButtonOpe();
    ask_Rematch();
}

void TFrameICHSPlayRoom::ask_Rematch() {
    BusyScope busy(*this);
    const bool again = ask(text("MSG_REGM"), text("MSG_REGM_NORM"));
    playHost().dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), again);
    if (again) gmRule_.is_regm = true;
}

void TFrameICHSPlayRoom::dotm_gmtmoverflow(const QString& usid, const QString&) {
    do_RecGmOverRst(QString(), usid == gm_usid_wt ? QStringLiteral("WT-") : QStringLiteral("WT+"));
}

// ---------------------------------------------------------------- disconnection and return

void TFrameICHSPlayRoom::dotrs_SOneDisConnect(const QString& usid, const QString& usnick) {
    if (SFRM_TYPE == kRmGamePlay) mng_->Is_InDiscont = true;
    timers_->dotm_disconnect();
    del_user(usid);
    const QString notice = usnick + QStringLiteral(" ") + text("MSG_DISCONNECTSONE");
    if (SFRM_TYPE == kRmGamePlay)
        host().Show_KXFMsgDlg(notice);
    else
        add_GameInfo(notice);
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm,
                                                 qint32 bklftm) {
    const TKXGoUserInfo* user = seatUser(usid);
    if (!user) return;
    if (usisown)
        set_UserRoom(user);
    else
        TKXPlayRoomFrame::set_UserChallenger(user);
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    add_user(user, usisown);
    const TKXGoUserInfo* white = owniswhite ? owner : rival;
    const TKXGoUserInfo* black = owniswhite ? rival : owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, white->user_nickname, black->user_nickname,
                       white->us_ichs_level, black->us_ichs_level, owniswhite);
    hide_ResultImages();
    timers_->dotm_stopdisconnect();
    if (SFRM_TYPE == kRmGamePlay) {
        mng_->Is_InDiscont = false;
        timers_->doGm_HeartBeat(true);
        set_GmContinue();
    }
    load_Clocks(wtlftm, bklftm);
    const QString notice = user->user_nickname + QStringLiteral(" ") + text("MSG_DISCTCOMBACK");
    if (SFRM_TYPE == kRmGamePlay)
        host().Show_KXFMsgDlg(notice);
    else
        add_GameInfo(notice);
    doUs_LstVw_ReDrawAll();
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stdcut,
                                                const TKXIChsGameRuleInfo& gmrule, const QList<KXIC_MOVPOS>& strec,
                                                const QStringList& uslist) {
    const TKXGoUserInfo* owner = seatUser(ownerid);
    const TKXGoUserInfo* rival = seatUser(rivalid);
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    TKXPlayRoomFrame::add_userList(uslist);
    set_UserRoom(owner);
    TKXPlayRoomFrame::set_UserChallenger(rival);
    gmRule_.set_Rule(&gmrule);
    const bool selfOwner = is_SelfRMOwner();
    gmRule_.stone_col = ownisbk == selfOwner ? KXIC_COL_BLACK : KXIC_COL_WHITE;
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    set_PlayersByRuleColour();
    playState().startGame(qMax(0, regrmct));
    playState().setDrawOffers(stdcut);
    Is_InGaming_ = true;
    SFRM_TYPE = kRmGamePlay;
    mng_->ini_QPAllInfoByCtnGm(&gmRule_, nowText(),
                               gmRule_.stone_col, strec, QString(), num(gm_uslv_bk), bk_nickname_show,
                               num(gm_uslv_wt), wt_nickname_show, text("APP_TITLE"));
    hide_ResultImages();
    load_Clocks(wtlftm, bklftm);
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    doUs_LstVw_ReDrawAll();
    Panel_LeftBotmBase->show();
    place_PlayerPanels();
}

// ---------------------------------------------------------------- watching

void TFrameICHSPlayRoom::ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid,
                                            const TKXIChsGameRuleInfo& rule) {
    const TKXGoUserInfo* owner = USER_ROOM();
    if (!owner) return;
    const bool ownerWhite = owner->user_id == wtusid;
    const QString rivalid = ownerWhite ? bkusid : wtusid;
    const TKXGoUserInfo* rival = seatUser(rivalid);
    if (!rival) {
        exit_Room();
        return;
    }
    TKXPlayRoomFrame::set_UserChallenger(rival);
    gmRule_.set_Rule(&rule);
    gmRule_.is_regm = false;
    const TKXGoUserInfo* white = ownerWhite ? owner : rival;
    const TKXGoUserInfo* black = ownerWhite ? rival : owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, white->user_nickname, black->user_nickname,
                       white->us_ichs_level, black->us_ichs_level, ownerWhite);
    show_GmInfoByRule(gmRule_);
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = true;
    Is_BlackTurn_ = false;
    gm_ovrst_.clear();
    mng_->set_IsWhiteDown(true);
    mng_->ini_Board();
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    hide_ResultImages();
    TKXPlayClockRule clockRule;
    clockRule.baseSeconds = gmRule_.time_base;
    clockRule.increment = gmRule_.time_step;
    timers_->start_Game(clockRule);
    set_ButtonOpe();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
}

void TFrameICHSPlayRoom::ini_RmInfo_SAT(const TKXIChsGameRuleInfo& rule, const QList<KXIC_MOVPOS>& strec,
                                        const QStringList&, const QString& rmowner, const QString& rmrival,
                                        const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,
                                        bool owisWhite, qint32 owlftm, qint32 rvlftm) {
    gmRule_.set_Rule(&rule);
    set_GmUsRmShowInfo(rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite);
    if (!seatUser(rmowner) && !seatUser(rmrival)) {
        exit_Room();
        return;
    }
    show_GmInfoByRule(gmRule_);
    mng_->ini_QPAllInfo(&gmRule_, nowText(), strec, QString(),
                        num(bklev), bknick, num(wtlev), wtnick, text("APP_TITLE"));
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = true;
    Is_BlackTurn_ = strec.size() % 2 == 1;
    hide_ResultImages();
    load_Clocks(owisWhite ? owlftm : rvlftm, owisWhite ? rvlftm : owlftm);
    set_ButtonOpe();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    if (!seatUser(rmowner))
        dotrs_SOneDisConnect(rmowner, QString());
    else if (!seatUser(rmrival))
        dotrs_SOneDisConnect(rmrival, QString());
}

void TFrameICHSPlayRoom::show_RecordInfo(const QString& ovrst) {
    gm_ovrst_ = ovrst;
    const QStringList lines = mng_->Manul_Chs.get_QPInfoShowStrList();
    QStringList shown;
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (i != 3) shown << lines[i];
    shown << (gmRule_.regt_count > 0
                  ? text("GAME_PMTREGRET") + QStringLiteral(" : ") + num(gmRule_.regt_count) + QStringLiteral(" ") +
                        text("GAME_COUNTCAP")
                  : text("GAME_NOTPMTREGRET"));
    if (!lines.isEmpty()) shown << lines.last();
    add_GameInfo(shown);
}

void TFrameICHSPlayRoom::ini_RmInfo_OVR(const TKXIChsGameRuleInfo& rule, const QList<KXIC_MOVPOS>& strec,
                                        const QStringList&, const QString& wtnick, const QString& bknick,
                                        qint32 wtlevel, qint32 bklevel, const QString& ovrst,
                                        const QString& usownerid) {
    if (const TKXGoUserInfo* owner = seatUser(usownerid)) set_UserRoom(owner);
    gmRule_.set_Rule(&rule);
    is_rm_gming = false;
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    mng_->ini_QPAllInfo(&gmRule_, nowText(), strec, ovrst,
                        num(bklevel), bknick, num(wtlevel), wtnick, text("APP_TITLE"));
    wt_nickname_show = wtnick;
    bk_nickname_show = bknick;
    gm_uslv_wt = wtlevel;
    gm_uslv_bk = bklevel;
    Label_WTName->setText(nickShow(wtnick, wtlevel));
    Label_BlackName->setText(nickShow(bknick, bklevel));
    show_RecordInfo(ovrst);
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = false;
    mng_->Mng_Mode = Mng::ICMNG_OVER;
    timers_->clock_Stop();
    show_ResultImages(ovrst);
    set_ButtonOpe();
}

// ---------------------------------------------------------------- chat, diagrams and title

void TFrameICHSPlayRoom::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) {
    TKXOrvanSmcDgm dgm(sminfo);
    if (const TKXGoUserInfo* sender = seatUser(dgm.sdgm_usid)) {
        dgm.sdgm_usnick = sender->user_nickname;
        dgm.sdgm_uslvstr = TKXGoUserInfo::getUserICHSLevelString(sender->us_ichs_level);
    }
    if (Is_InGaming_) {
        List_HdDgm.append(dgm);
        return;
    }
    show_ScmInfoToWeb(dgm);
}

void TFrameICHSPlayRoom::show_ScmInfoToWeb(const TKXOrvanSmcDgm& dgm) {
    List_ShowDgm.add_SmcDgm(&dgm);
    add_ChatMsg(TKXGoUtils::get_HtmlUsScmDgmMsgString_New(host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid,
                                                          dgm.sdgm_usnick, dgm.sdgm_uslvstr, dgm.sdgm_note,
                                                          QString(), false));
}

void TFrameICHSPlayRoom::hook_DiagramLinks() {
    WBsw_ChatInfo->setOnclick(QStringLiteral("hd_scdgevent"), [this] {
        Show_UsScmDgmDlg(WBsw_ChatInfo->value(QStringLiteral("hd_scdgmpt")).value_or(QString()));
    });
}

void TFrameICHSPlayRoom::Show_UsScmDgmDlg(const QString& scmid) {
    if (const TKXOrvanSmcDgm* dgm = List_ShowDgm.get_SmcDgm(scmid))
        services_.toShowStudyDlgDgm_IC(*dgm, get_RoomNum(), is_CanDgmMsg);
}

QString TFrameICHSPlayRoom::get_FrameTitleInfo() const {
    QString title = num(get_RoomNum()) + text("USPOS_ROOMHD") + text("CAP_CPICHS_AB") + text("USPOS_RMGM") +
                    QStringLiteral("   ");
    if (!Label_BlackName->text().isEmpty() && !Label_WTName->text().isEmpty())
        title += Label_BlackName->text() + QStringLiteral("【") + text("CAP_BLACK") + QStringLiteral("】") +
                 QStringLiteral(" VS  ") + Label_WTName->text() + QStringLiteral("【") + text("CAP_WHITE") +
                 QStringLiteral("】   ");
    if (gmRule_.game_type != 1 && gmRule_.game_type != 2) return title;
    title += text(gmRule_.game_type == 2 ? "FMT_GMFD" : "FMT_GMCT") + QStringLiteral("  ");
    if (!gm_ovrst_.isEmpty()) title += mng_->Manul_Chs.get_GameOverString(gm_ovrst_);
    return title;
}
