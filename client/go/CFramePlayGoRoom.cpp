#include "CFramePlayGoRoom.h"

#include "CKXGoSGFInfo.h"

#include "client/controls/WebPane.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/room/ResultMargin.h"
#include "client/room/TKXBoardEdgeButtons.h"
#include "client/room/TKXResizeWatch.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

constexpr int kSideBlack = 0;
constexpr int kSideWhite = 1;
constexpr int kFaceSize = 64;
constexpr int kPlayersWidth = 150;

using Mng = TKXGoGamePlayManager;

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new TKXPlainLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A received margin as the record and the texts carry it: the shortest
// decimal text of a number within a board's points; "0" for anything else.
QString checkedMargin(const QString& text) {
    const std::optional<double> v = readResultMargin(text);
    return v ? platform::model::shortestDecimal(std::fabs(*v)) : QStringLiteral("0");
}

}  // namespace

TFramePlayGoRoom::TFramePlayGoRoom(TKXGoFrameHost& host, TKXGoPlayRoomHost& goHost, QWidget* parent)
    : TKXPlayRoomFrame(host, goHost, parent),
      TKXGoRoomClockHost(goHost, *this),
      goHost_(goHost),
      texts_(host.langTexts()),
      sender_(goHost.trsRoot()),
      watchSender_(goHost.trsRoot()) {
    setObjectName(QStringLiteral("TFramePlayGoRoom"));
    ini_UserListView();
    set_ChatPaneClearable();
    timers_ = std::make_unique<TKXPlayRoomTimers>(goHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    ini_AllCtrls();
    const TKXGoShowServices services{host.langTexts(), goHost.queryBoxes(), goHost.soundOutput(),
                                     goHost.mouseCursorStyle(), [&goHost] { return goHost.mouseCursorStyle(); }};
    mng_ = std::make_unique<Mng>(Panel_Top, goHost.resourceMix(), 19, services, static_cast<TKXGoGamePlayHost&>(*this));
    mng_->set_MNGType(Mng::kMngPlay);
    new TKXResizeWatch(Panel_Top, [this] { Panel_TopResize(); });
    if (const TKXGoUserInfo* self = host.selfUser()) TKXPlayRoomFrame::add_user(self, false);
    set_ButtonOpe();
    // The room starts with its tools bar hidden; the game's start shows it.
    if (!Panel_Bottom->isHidden()) Btn_ShowToolsClick();
    set_CanChat(goHost.can_ChatAll());
}

TFramePlayGoRoom::~TFramePlayGoRoom() = default;

// ---- controls

void TFramePlayGoRoom::ini_AllCtrls() {
    Panel_Top = new QWidget(Panel_Left);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    Panel_Top->setMinimumSize(240, 240);
    Btn_ShowCodP = makeButton(Panel_Top, "Btn_ShowCodP", QStringLiteral("A1"), false);
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_FullScreenP = makeButton(Panel_Top, "Btn_FullScreenP", QStringLiteral("□"), false);
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_ShowTools = makeButton(Panel_Top, "Btn_ShowTools", QStringLiteral("▤"), false);
    Btn_ShowTools->setToolTip(text("HINT_HIDETOOLBAR"));
    for (QPushButton* b : {Btn_ShowCodP, Btn_FullScreenP, Btn_ShowTools}) {
        b->setEnabled(true);
        b->setFixedSize(22, 22);
    }
    ini_ToolsBar();
    const QList<QImage>& pictures = goHost_.resourceMix().NormToolsBtnList;
    boardedge::showPicture(*Btn_ShowCodP, pictures, boardedge::kCoordinatesPicture);
    boardedge::showPicture(*Btn_FullScreenP, pictures, boardedge::kFullScreenPicture);
    boardedge::followToolsPanel(*Btn_ShowTools, *Panel_Bottom, pictures, host().langTexts());

    auto* rightTools = new QHBoxLayout(Panel_RightTools);
    rightTools->setContentsMargins(0, 0, 0, 0);
    Btn_RStudy = makeButton(Panel_RightTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    Btn_RShowNum = makeButton(Panel_RightTools, "Btn_RShowNum", text("CAP_SHOWNUM"), false);
    Btn_ROrbit = makeButton(Panel_RightTools, "Btn_ROrbit", text("CAP_ORBITJUDGE"), false);
    for (QPushButton* b : {Btn_RStudy, Btn_RShowNum, Btn_ROrbit}) {
        b->setToolTip(b->text());
        rightTools->addWidget(b);
    }

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ini_PlayersPanel());
    top->addWidget(Panel_Top, 1);
    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addLayout(top, 1);
    left->addWidget(Panel_Bottom);

    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { mng_->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { goHost_.opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Btn_RShowNumClick(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
}

void TFramePlayGoRoom::ini_ToolsBar() {
    Panel_Bottom = new QWidget(Panel_Left);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    Panel_LeftBtomTools = new QWidget(Panel_Bottom);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    Btn_BgDiscuss = makeButton(Panel_LeftBtomTools, "Btn_BgDiscuss", text("CAP_BGDISCUSS"), false);
    Btn_ToLoss = makeButton(Panel_LeftBtomTools, "Btn_ToLoss", text("CAP_TOLOSS"), false);
    Btn_StandOff = makeButton(Panel_LeftBtomTools, "Btn_StandOff", text("CAP_STANDOFF"), false);
    Btn_CancelDead = makeButton(Panel_LeftBtomTools, "Btn_CancelDead", text("CAP_CANCELDEAD"), false);
    Btn_SureDead = makeButton(Panel_LeftBtomTools, "Btn_SureDead", text("CAP_SUREDEAD"), false);
    Btn_AppCalc = makeButton(Panel_LeftBtomTools, "Btn_AppCalc", text("CAP_APPCALC"), false);
    Btn_PassOne = makeButton(Panel_LeftBtomTools, "Btn_PassOne", text("CAP_PASSONE"), false);
    Btn_Regret = makeButton(Panel_LeftBtomTools, "Btn_Regret", text("CAP_REGRET"), false);
    auto* bar = new QHBoxLayout(Panel_LeftBtomTools);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    Panel_LeftBtomTools->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 6px; }"));
    for (QPushButton* b :
         {Btn_Regret, Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss})
        bar->addWidget(b);
    auto* outer = new QHBoxLayout(Panel_Bottom);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addStretch(1);
    outer->addWidget(Panel_LeftBtomTools);
    ini_DiscussBar();
    outer->addWidget(Panel_Discuss);
    outer->addStretch(1);

    connect(Btn_Regret, &QPushButton::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_PassOne, &QPushButton::clicked, this, [this] { Btn_PassOneClick(); });
    connect(Btn_AppCalc, &QPushButton::clicked, this, [this] { Btn_AppCalcClick(); });
    connect(Btn_SureDead, &QPushButton::clicked, this, [this] { Btn_SureDeadClick(); });
    connect(Btn_CancelDead, &QPushButton::clicked, this, [this] { Btn_CancelDeadClick(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { Btn_StandOffClick(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { Btn_ToLossClick(); });
    connect(Btn_BgDiscuss, &QPushButton::clicked, this, [this] { Btn_BgDiscussClick(); });
}

QWidget* TFramePlayGoRoom::ini_SeatPanel(bool black) {
    auto* seat = new QWidget(Panel_GMUsBase);
    seat->setObjectName(black ? QStringLiteral("Panel_BKUser") : QStringLiteral("Panel_WTUser"));
    QLabel*& face = black ? Image_BKFace : Image_WTFace;
    QLabel*& name = black ? Label_BlackName : Label_WhiteName;
    QLabel*& clock = black ? Label_BlackTime : Label_WhiteTime;
    QLabel*& periods = black ? Label_BlackSecCout : Label_WhiteSecCout;
    QLabel*& eaten = black ? Label_BlackEAT : Label_WhiteEat;
    QLabel*& result = black ? Img_RstF_BK : Img_RstF_WT;
    face = label(seat, black ? "Image_BKFace" : "Image_WTFace");
    face->setFixedSize(kFaceSize, kFaceSize);
    face->setScaledContents(true);
    face->setPixmap(QPixmap::fromImage(goHost_.resourceMix().get_UsFace()));
    auto* stone = label(seat, black ? "Image_BKStone" : "Image_WTStone");
    stone->setFixedSize(20, 20);
    stone->setScaledContents(true);
    const QList<QImage>& icons = goHost_.resourceMix().StoneIconList_GO;
    if (icons.size() > 1) stone->setPixmap(QPixmap::fromImage(icons[black ? 0 : 1]));
    name = label(seat, black ? "Label_BlackName" : "Label_WhiteName");
    name->setWordWrap(true);
    clock = label(seat, black ? "Label_BlackTime" : "Label_WhiteTime");
    clock->setAlignment(Qt::AlignCenter);
    clock->setAutoFillBackground(true);
    clock->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 18px; font-weight: bold; }"));
    clock->setMinimumHeight(28);
    periods = label(seat, black ? "Label_BlackSecCout" : "Label_WhiteSecCout");
    eaten = label(seat, black ? "Label_BlackEAT" : "Label_WhiteEat", QStringLiteral("0"));
    result = label(seat, black ? "Img_RstF_BK" : "Img_RstF_WT");
    result->setPixmap(QPixmap::fromImage(goHost_.resourceMix().SGmRstPng_W));
    result->hide();

    auto* head = new QHBoxLayout;
    head->addWidget(face);
    auto* nameCol = new QVBoxLayout;
    nameCol->addWidget(stone);
    nameCol->addWidget(result);
    head->addLayout(nameCol);
    auto* periodsRow = new QHBoxLayout;
    periodsRow->addWidget(label(seat, nullptr, text("CAP_REMSECONDS") + QStringLiteral("  ")));
    periodsRow->addWidget(periods, 1);
    auto* eatenRow = new QHBoxLayout;
    eatenRow->addWidget(label(seat, nullptr, text("CAP_STONEDEADS") + QStringLiteral("  ")));
    eatenRow->addWidget(eaten, 1);
    auto* col = new QVBoxLayout(seat);
    col->setContentsMargins(2, 2, 2, 2);
    col->addLayout(head);
    col->addWidget(name);
    col->addWidget(clock);
    col->addLayout(periodsRow);
    col->addLayout(eatenRow);
    return seat;
}

QWidget* TFramePlayGoRoom::ini_PlayersPanel() {
    Panel_GMUsBase = new QWidget(Panel_Left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(kPlayersWidth);
    QWidget* black = ini_SeatPanel(true);
    Panel_GmInfo = new QWidget(Panel_GMUsBase);
    Panel_GmInfo->setObjectName(QStringLiteral("Panel_GmInfo"));
    Label_LmtmInfo = label(Panel_GmInfo, "Label_LmtmInfo");
    Label_SctTmInfo = label(Panel_GmInfo, "Label_SctTmInfo");
    for (QLabel* l : {Label_LmtmInfo, Label_SctTmInfo}) l->setWordWrap(true);
    Img_RstF_EQ = label(Panel_GmInfo, "Img_RstF_EQ");
    Img_RstF_EQ->hide();
    ShpLabel_DisCont = label(Panel_GmInfo, "ShpLabel_DisCont", QStringLiteral("05 : 00"));
    ShpLabel_DisCont->setAlignment(Qt::AlignCenter);
    ShpLabel_DisCont->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 20px; font-weight: bold; }"));
    ShpLabel_DisCont->hide();
    auto* info = new QVBoxLayout(Panel_GmInfo);
    info->setContentsMargins(2, 2, 2, 2);
    info->addWidget(Label_LmtmInfo);
    info->addWidget(Label_SctTmInfo);
    info->addWidget(Img_RstF_EQ, 0, Qt::AlignHCenter);
    info->addWidget(ShpLabel_DisCont);
    info->addWidget(Pnl_GmRdy);
    QWidget* white = ini_SeatPanel(false);
    auto* col = new QVBoxLayout(Panel_GMUsBase);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(black);
    col->addStretch(1);
    col->addWidget(Panel_GmInfo);
    col->addStretch(1);
    col->addWidget(white);
    return Panel_GMUsBase;
}

void TFramePlayGoRoom::Panel_TopResize() {
    const int w = Panel_Top->width();
    const int h = Panel_Top->height();
    Btn_FullScreenP->move(w - 24, 3);
    Btn_ShowTools->move(w - 24, h - 24);
    Btn_ShowCodP->move(w - 24, h - 24 - 25);
    if (mng_) mng_->set_Resize();
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP}) b->raise();
}

void TFramePlayGoRoom::Btn_ShowToolsClick() { Panel_Bottom->setVisible(Panel_Bottom->isHidden()); }

void TFramePlayGoRoom::Btn_RShowNumClick() { mng_->to_paintNum(); }

// ---- frame operations

void TFramePlayGoRoom::reset_GoImg(const TKXGoResourceMIX&) { mng_->reset_GoImg(goHost_.resourceMix()); }

void TFramePlayGoRoom::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    TKXPlayRoomFrame::add_user(usinfo, isroom_user);
}

void TFramePlayGoRoom::set_RoomNum(qint32 roomnum) {
    TKXPlayRoomFrame::set_RoomNum(roomnum);
    mng_->Room_ID = roomnum;
    if (!is_SelfRMOwner()) set_CanChat(!goHost_.is_InForbitChatRm(roomnum));
}

void TFramePlayGoRoom::set_StoneSoundAffect(bool issd) {
    IS_SDPLAY = issd;
    mng_->Is_SoundPlay = issd;
}

bool TFramePlayGoRoom::can_CallManager() const { return !timers_->countdown_Running() && is_InGaming(); }

int TFramePlayGoRoom::mode() const { return mng_->Now_Mod; }

void TFramePlayGoRoom::set_Mode(int m) { mng_->Now_Mod = m; }

bool TFramePlayGoRoom::is_InGaming() const {
    const int m = mode();
    return m == Mng::kModPlaying || m == Mng::kModCounting || m == Mng::kModPaused || m == Mng::kModCountConfirmed;
}

qint32 TFramePlayGoRoom::get_GameStones() const {
    return is_InGaming() ? qint32(mng_->Logic_Board().play_history().stone_id.size()) : 0;
}

QString TFramePlayGoRoom::leave_Question() const {
    return (get_GameStones() > 10 ? text("MSG_QTRMINGMING") : text("MSG_QTRMINGMINGFAIL")) + QStringLiteral("  ") +
           text("MSG_ACQSURE");
}

qint32 TFramePlayGoRoom::is_SelfIsFirst() const {
    if (!is_SelfGmUser()) return -1;
    const TKXGoUserInfo* self = host().selfUser();
    return self && self->user_nickname == bk_nickname_show ? 1 : 2;
}

TKXPlayPhase TFramePlayGoRoom::phase() const {
    switch (mode()) {
    case Mng::kModWaiting: return TKXPlayPhase::Waiting;
    case Mng::kModArrange: return TKXPlayPhase::Arranging;
    case Mng::kModPlaying: return TKXPlayPhase::Playing;
    case Mng::kModCounting: return TKXPlayPhase::Marking;
    case Mng::kModPaused: return TKXPlayPhase::OwnRequest;
    case Mng::kModCountConfirmed: return TKXPlayPhase::OwnConfirmed;
    case Mng::kModReview:
    case Mng::kModDiscuss: return TKXPlayPhase::Review;
    default: return TKXPlayPhase::NoGame;
    }
}

void TFramePlayGoRoom::set_ButtonOpe() {
    Btn_BgDiscuss->setEnabled(is_SelfRMOwner() && is_candiscuss && mode() != Mng::kModPlaying &&
                              mode() != Mng::kModCounting);
    TKXPlayButtonInput in;
    in.phase = phase();
    in.watching = SFRM_TYPE == kRmGameLookOn;
    in.ownTurn = mng_->Game_Turn;
    in.boardCanTakeBack = mng_->can_DoRegret();
    in.estimatesAllowed = mng_->Game_Rule().orbit_judge;
    in.passLimit = goHost_.pmt_gmgo_passct();
    in.discussing = Is_Discuss;
    const TKXPlayButtons b = playState().buttons(in);
    Btn_ToLoss->setEnabled(b.resign);
    Btn_Regret->setEnabled(b.takeBack);
    Btn_PassOne->setEnabled(b.pass);
    Btn_AppCalc->setEnabled(b.count);
    Btn_StandOff->setEnabled(b.draw);
    Btn_SureDead->setEnabled(b.sureDead);
    Btn_CancelDead->setEnabled(b.cancelDead);
    Btn_RShowNum->setEnabled(b.showNumbers);
    Btn_ROrbit->setEnabled(b.estimate);
    Btn_RStudy->setEnabled(b.study);
    set_DiscussButtons();
}

QString TFramePlayGoRoom::get_FrameTitleInfo() const {
    QString title = QString::number(get_RoomNum()) + text("USPOS_ROOMHD") + text("CAP_CPGO_AB") + text("USPOS_RMGM") +
                    QStringLiteral("   ");
    if (Is_Discuss) title += text("FMT_FUPAN") + QStringLiteral("   ");
    if (seats_ByColour() && !Label_BlackName->text().isEmpty() && !Label_WhiteName->text().isEmpty())
        title += Label_WhiteName->text() + QStringLiteral("【") + text("CAP_WHITE") + QStringLiteral("】") +
                 QStringLiteral(" VS  ") + Label_BlackName->text() + QStringLiteral("【") + text("CAP_BLACK") +
                 QStringLiteral("】   ");
    const TKXGOGameRuleInfo& rule = mng_->Game_Rule();
    if (rule.game_type == kGameKindRated || rule.game_type == kGameKindFriendly) {
        title += (rule.game_type == kGameKindRated ? text("FMT_GMCT") : text("FMT_GMFD")) + QStringLiteral("   ");
        title += texts_.get_YieldInfoStr(rule.yield_count) + QStringLiteral("   ");
        title += texts_.get_KomiInfoStr(rule) + QStringLiteral("   ");
        const QString result = mng_->SGF_Info().game_result;
        if (result.size() > 1) title += TKXGoSGFInfo::get_GMResultString(result, rule.game_rule, host().langTexts());
    }
    return title;
}

// ---- seats

void TFramePlayGoRoom::add_Mainuser(const TKXGoUserInfo* room_us, const TKXGoUserInfo* chang_us) {
    set_UserRoom(room_us);
    set_UserChallenger(chang_us);
    const QString self = playState().selfId();
    if (room_us && room_us->user_id != self) add_user(room_us, true);
    if (chang_us && chang_us->user_id != self) add_user(chang_us, false);
    show_PairedPlayers();
}

void TFramePlayGoRoom::show_SeatUser(bool first, const TKXGoUserInfo& user) {
    (first ? Label_BlackName : Label_WhiteName)->setText(nickShow(user.user_nickname, user.user_level));
    const QImage face = goHost_.resourceMix().get_UsFace(user.user_faceid);
    if (!face.isNull()) (first ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(face));
}

void TFramePlayGoRoom::doRec_UsOwnerId(const QString& usid) { TKXPlayRoomFrame::doRec_UsOwnerId(usid); }

QString TFramePlayGoRoom::nickShow(const QString& nick, qint32 level) const {
    return nick.isEmpty()
               ? QString()
               : nick + QStringLiteral(" ( ") + TKXGoUserInfo::getUserLevelString(level) + QStringLiteral(" )");
}

void TFramePlayGoRoom::set_GmUsRmShowInfo(const QString& ownerArg, const QString& rivalArg, const QString& bkArg,
                                          const QString& wtArg, qint32 bklevel, qint32 wtlevel, bool owisBlack) {
    // Copies first: the arguments may be fields of the seats replaced below.
    const QString rmowner = ownerArg, rmrival = rivalArg, bknick = bkArg, wtnick = wtArg;
    const TKXGoUserInfo* self = host().selfUser();
    const auto user = [&](const QString& id) -> const TKXGoUserInfo* {
        if (self && self->user_id == id) return self;
        return host().get_UserInfo_InAll(id);
    };
    set_UserRoom(user(rmowner));
    set_UserChallenger(user(rmrival));
    gmusid_fst = owisBlack ? rmowner : rmrival;
    gmusid_sct = owisBlack ? rmrival : rmowner;
    bk_nickname_show = bknick;
    wt_nickname_show = wtnick;
    bk_level_show = bklevel;
    wt_level_show = wtlevel;
    Label_BlackName->setText(nickShow(bknick, bklevel));
    Label_WhiteName->setText(nickShow(wtnick, wtlevel));
    set_SeatsByColour();
    const auto face = [&](const TKXGoUserInfo* u, QLabel* target) {
        if (!u) return;
        const QImage img = goHost_.resourceMix().get_UsFace(u->user_faceid);
        if (!img.isNull()) target->setPixmap(QPixmap::fromImage(img));
    };
    face(USER_ROOM(), owisBlack ? Image_BKFace : Image_WTFace);
    face(USER_CHALLENGER(), owisBlack ? Image_WTFace : Image_BKFace);
}

void TFramePlayGoRoom::seat_Left(int seat) {
    if (!is_LkOnInGming_ && !is_InGaming()) set_RdyBtns(!is_SelfInGmRdy(), true, true);
    timers_->doGm_HeartBeat(false);
    if (seat == 1 && Is_Discuss) {
        Is_Discuss = false;
        mng_->set_DiscussOver();
        set_ButtonOpe();
    }
    if (is_SelfGmUser()) goHost_.set_GmResting(false);
}

// ---- rule, modes and state setters

void TFramePlayGoRoom::set_Rule(const TKXGOGameRuleInfo& ruleinfo) {
    if (!mng_->game_setRule(ruleinfo)) return;
    gmRule_.set_Rule(&ruleinfo);
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_RMType_GMPlay() {
    SFRM_TYPE = kRmGamePlay;
    mng_->set_MNGType(Mng::kMngPlay);
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_RMType_GMLkOn() {
    SFRM_TYPE = kRmGameLookOn;
    mng_->set_MNGType(Mng::kMngLookOn);
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_GameReady() {
    set_ButtonOpe();
    set_Mode(Mng::kModWaiting);
    set_RdyBtns(true, false, true);
    is_rm_gming = false;
}

void TFramePlayGoRoom::set_GameArrange() { set_Mode(Mng::kModArrange); }

void TFramePlayGoRoom::set_GameCancel() {
    set_UserChallenger(nullptr);
    add_GameInfo(text("MSG_GAMEPLAYCANCEL"));
    set_GameCancelSelf();
}

void TFramePlayGoRoom::set_GameCancelSelf() {
    set_UserChallenger(nullptr);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    is_rm_gming = false;
}

void TFramePlayGoRoom::set_GamePause() {
    mng_->game_Pause();
    set_ButtonOpe();
    timers_->clock_Stop();
}

void TFramePlayGoRoom::set_GameContinue() {
    mng_->game_Continue();
    set_ButtonOpe();
    timers_->clock_Start();
}

void TFramePlayGoRoom::set_GameStart() {
    Is_QryReGm = false;
    doSet_UsIf_GmRst(0);
    Is_Discuss = false;
    goHost_.set_GmResting(false);
    if (!playState().can_GmStart()) return;

    TKXGOGameRuleInfo rule = mng_->Game_Rule();
    rule.is_regm = false;
    gmRule_.is_regm = false;
    gmRule_.stone_col = rule.stone_col;
    mng_->game_setRule(rule);
    playState().startGame(rule.regt_count);

    const bool ownBlack = rule.stone_col == 1;
    const bool roomIsBlack = ownBlack == is_SelfRMOwner();
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    const TKXGoUserInfo* black = roomIsBlack ? owner : rival;
    const TKXGoUserInfo* white = roomIsBlack ? rival : owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, black->user_nickname, white->user_nickname, black->user_level,
                       white->user_level, roomIsBlack);
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));

    add_GameInfo(texts_.get_GameRuleInfoStrs(&rule));
    add_GameInfo(QStringList{text("MSG_GAMEPLAYOK"), texts_.colourLine(rule.stone_col, rule.yield_count)});
    show_RuleLabels(rule);

    mng_->game_Start();
    timers_->start_Game(TKXPlayClockRule::fromGo(rule.time_base, rule.time_sec, rule.time_count));
    timers_->is_HeatBeat = true;
    timers_->doGm_HeartBeat(true);
    playCue(TKXClockCue::GameBegin);

    set_AllUsCnlRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    doUs_LstVw_ReDrawAll();
    is_candiscuss = false;
    Panel_Bottom->show();
    set_ButtonOpe();
    goHost_.update_FormCaption();
    ++Now_QPNumID;
}

void TFramePlayGoRoom::show_RuleLabels(const TKXGOGameRuleInfo& rule) {
    // The Go rule gives its base time in minutes.
    Label_LmtmInfo->setText(text("GAME_LMTMCAP").replace(QStringLiteral("%S1%"), QString::number(rule.time_base)));
    Label_SctTmInfo->setText(text("GAME_LMSCSCTCAP")
                                 .replace(QStringLiteral("%S1%"), QString::number(rule.time_sec))
                                 .replace(QStringLiteral("%S2%"), QString::number(rule.time_count)));
}

// ---- moves and clocks

void TFramePlayGoRoom::net_GoStone(qint32 posx, qint32 posy, qint32 stcol) { mng_->game_GoStone(posx, posy, stcol); }

void TFramePlayGoRoom::game_goStone(qint32, qint32, qint32) {
    // Every mark while counting rewrites the breakdown, also one the
    // opponent makes after the own confirmation.
    if (mode() == Mng::kModCounting || mode() == Mng::kModCountConfirmed) {
        show_CalcDetail();
        return;
    }
    if (mode() != Mng::kModPlaying) return;
    timers_->reset_Periods();
    Label_BlackEAT->setText(QString::number(mng_->Logic_Board().dead_white()));
    Label_WhiteEat->setText(QString::number(mng_->Logic_Board().dead_black()));
    set_ButtonOpe();
}

void TFramePlayGoRoom::game_setTime(qint32 stcol, qint32 bstime, qint32 secct) {
    const int side = playclock::sideOfGoColour(stcol);
    if (side < 0 || !is_InGaming()) return;
    timers_->game_setTime(side, bstime, secct);
}

void TFramePlayGoRoom::game_setTime(qint32 bstime, qint32 secct) { game_setTime(ownIsBlack() ? 2 : 1, bstime, secct); }

std::pair<qint32, qint32> TFramePlayGoRoom::get_BsTimeAndSctCt() const {
    return timers_->get_BsTimeAndSctCt(ownIsBlack() ? kSideBlack : kSideWhite);
}

TKXRunningClock TFramePlayGoRoom::runningClock() const {
    TKXRunningClock r;
    if (SFRM_TYPE == kRmGameLookOn) {
        if (LK_GMING) {
            r.side = mng_->Is_BlackTurn ? kSideBlack : kSideWhite;
            r.withSound = true;
        }
        return r;
    }
    if (mode() == Mng::kModNoGame) return r;
    const int own = ownIsBlack() ? kSideBlack : kSideWhite;
    r.side = mng_->Game_Turn ? own : 1 - own;
    r.withSound = mng_->Game_Turn;
    r.isOwn = mng_->Game_Turn;
    return r;
}

TKXGoClockView TFramePlayGoRoom::clockView() const {
    return {{Label_BlackTime, Label_WhiteTime},
            {Label_BlackSecCout, Label_WhiteSecCout},
            ShpLabel_DisCont,
            &timers_->clocks(),
            IS_SDPLAY,
            timers_->is_GameOver()};
}

void TFramePlayGoRoom::countdownOver() {
    if (SFRM_TYPE == kRmGamePlay) goHost_.dSnd_DisConUserOverTime(get_RoomNum());
}

void TFramePlayGoRoom::sendTrs(qint32 trsId, const QStringList& fields) { goHost_.trsRoot().do_SendTrs(trsId, fields); }

void TFramePlayGoRoom::game_to_TimeFlow(bool isfromnet) {
    if (SFRM_TYPE == kRmGameLookOn || !is_InGaming()) return;
    if (isfromnet) {
        set_GameOver(kGoOverTime, kGoResultWon);
        return;
    }
    sender_.sendTimeFlow(get_RoomNum());
    playCue(TKXClockCue::TimeOver);
    set_GameOver(kGoOverTime, kGoResultLost);
}

// ---- requests

QString TFramePlayGoRoom::sysChat(const QString& text) const { return host().webMsgs().get_NmMngSysWebMsg(text, true); }

void TFramePlayGoRoom::game_to_GamePass(bool isfromnet) {
    if (mode() != Mng::kModPlaying) return;
    if (isfromnet) {
        if (mng_->game_PassOne(true) < 0) return;
        game_goStone(19, 19, -1);
        add_GameInfo(text("MSG_GOPASSONE"));
        return;
    }
    const qint32 limit = goHost_.pmt_gmgo_passct();
    if (!playState().canPass(limit)) {
        Btn_PassOne->setEnabled(false);
        add_GameInfo(text("GAME_MSG_PSCTRMZO"));
        add_ChatMsg(sysChat(text("GAME_MSG_PSCTRMZO")));
        return;
    }
    if (mng_->game_PassOne(false) < 0) return;
    game_goStone(19, 19, -1);
    playState().notePass();
    const auto [base, periods] = get_BsTimeAndSctCt();
    sender_.sendPass(get_RoomNum(), base, periods);
    const qint32 left = playState().passesLeft(limit);
    const QString note = left > 0 ? platform::fillPlaceholders(text("GAME_MSG_PSCTRM"), {QString::number(left)})
                                  : text("GAME_MSG_PSCTRMZO");
    add_GameInfo(note);
    add_ChatMsg(sysChat(note));
    set_ButtonOpe();
}

void TFramePlayGoRoom::Btn_RegretClick() {
    if (mode() != Mng::kModPlaying || !playState().beginRequest(TKXPlayRequest::TakeBack)) return;
    set_GamePause();
    sender_.sendRegretRequest(get_RoomNum());
}

void TFramePlayGoRoom::game_setRegret(bool isagree) {
    if (!playState().takeAnswer(TKXPlayRequest::TakeBack)) return;
    set_GameContinue();
    if (isagree) {
        add_GameInfo(text("MSG_GOREGRETYES"));
        mng_->game_DoRegret();
        if (playState().takeBacksLeft() <= 0) Btn_Regret->setEnabled(false);
        playState().noteTakeBackUsed();
        timers_->reset_Periods();
    } else {
        add_GameInfo(text("MSG_GOREGRETNO"));
    }
    set_ButtonOpe();
}

void TFramePlayGoRoom::game_ShowRegret() {
    if (mode() != Mng::kModPlaying) return;
    BusyScope busy(*this);
    const bool agree = ask_Request(*timers_, text("MSG_GOREGRET"));
    if (agree && mode() == Mng::kModPlaying) {
        mng_->game_DoRegret();
        timers_->reset_Periods();
    }
    sender_.sendRegretAnswer(get_RoomNum(), agree);
    set_ButtonOpe();
}

void TFramePlayGoRoom::Btn_StandOffClick() {
    if (!playState().canOfferDraw()) {
        Btn_StandOff->setEnabled(false);
        add_GameInfo(text("MSG_GMRMSTDOFFOVF"));
        add_ChatMsg(sysChat(text("MSG_GMRMSTDOFFOVF")));
        return;
    }
    BusyScope busy(*this);
    if (confirm(text("MSG_ASAPPSTDOFF"), text("MSG_ASAPPSTDOFF")) && mode() == Mng::kModPlaying &&
        playState().beginRequest(TKXPlayRequest::Draw)) {
        set_GamePause();
        playState().noteDrawOffer();
        sender_.sendDrawOffer(get_RoomNum());
    }
    const QString note =
        playState().canOfferDraw()
            ? platform::fillPlaceholders(text("MSG_GMRMSTDOFF"),
                                         {QStringLiteral("3"), QString::number(playState().drawOffersLeft())})
            : text("MSG_GMRMSTDOFFOVF");
    add_ChatMsg(sysChat(note));
}

void TFramePlayGoRoom::game_setStandOff(bool isagree) {
    if (!playState().takeAnswer(TKXPlayRequest::Draw)) return;
    set_GameContinue();
    Btn_StandOff->setEnabled(false);
    add_GameInfo(isagree ? text("MSG_STDOFFOK") : text("MSG_STDOFFNO"));
    if (isagree) set_GameOver(kGoOverDraw);
}

void TFramePlayGoRoom::game_ShowStandOff() {
    if (!is_InGaming()) return;
    BusyScope busy(*this);
    const bool agree = ask_Request(*timers_, text("MSG_APPSTDOFF"));
    sender_.sendDrawAnswer(get_RoomNum(), agree);
    if (agree && is_InGaming()) set_GameOver(kGoOverDraw);
}

void TFramePlayGoRoom::Btn_ToLossClick() {
    BusyScope busy(*this);
    if (confirm(text("MSG_ACQSURRD"), text("MSG_ACQSURRD"))) game_to_Surrender(false);
}

void TFramePlayGoRoom::game_to_Surrender(bool isfromnet) {
    if (!is_InGaming()) return;
    if (!isfromnet) sender_.sendSurrender(get_RoomNum());
    Btn_ToLoss->setEnabled(false);
    set_GameOver(kGoOverResign, isfromnet ? kGoResultWon : kGoResultLost);
}

// ---- counting

void TFramePlayGoRoom::Btn_AppCalcClick() {
    if (mode() != Mng::kModPlaying || !playState().beginRequest(TKXPlayRequest::Count)) return;
    set_GamePause();
    sender_.sendCountRequest(get_RoomNum());
}

void TFramePlayGoRoom::game_DoCalc() {
    timers_->clock_Stop();
    playState().clearConfirmations();
    mng_->set_ModeSingleCalc();
    set_ButtonOpe();
    show_CalcDetail();
}

void TFramePlayGoRoom::game_setAppCalc(bool isagree) {
    if (!playState().takeAnswer(TKXPlayRequest::Count)) return;
    BusyScope busy(*this);
    if (isagree) {
        game_DoCalc();
        tell(text("MSG_APPLYCALC"));
        tell(text("MSG_GMAPPCALCOK"));
        return;
    }
    set_GameContinue();
    tell(text("MSG_GMAPPCALCNO"));
}

void TFramePlayGoRoom::game_ShowReqCalc() {
    if (mode() != Mng::kModPlaying) return;
    BusyScope busy(*this);
    const bool agree = ask_Request(*timers_, text("MSG_GMAPPCALC")) && mode() == Mng::kModPlaying;
    if (agree) game_DoCalc();
    sender_.sendCountAnswer(get_RoomNum(), agree);
    if (agree) tell(text("MSG_APPLYCALC"));
}

void TFramePlayGoRoom::net_StoneMarkDead(qint32 x, qint32 y, qint32 stcol) { mng_->game_NetmarkDead(x, y, stcol); }

void TFramePlayGoRoom::net_StoneMarkDBAlive(qint32 x, qint32 y, qint32 stcol) { mng_->game_NetmarkDBLive(x, y, stcol); }

void TFramePlayGoRoom::show_CalcDetail() {
    add_GameInfo(texts_.calcDetail(countBreakdownOf(mng_->Logic_Board()), mng_->game_calcResult(), mng_->Game_Rule()));
}

void TFramePlayGoRoom::Btn_SureDeadClick() {
    if (mode() != Mng::kModCounting) return;
    sender_.sendMarkOver(get_RoomNum());
    playState().confirmSelf();
    add_GameInfo(text("MSG_GMCALCOVER"));
    set_Mode(Mng::kModCountConfirmed);
    set_ButtonOpe();
    if (playState().bothConfirmed() && is_SelfRMOwner()) game_to_SendCalcResult();
}

QString TFramePlayGoRoom::opponentNick() const {
    const TKXGoUserInfo* other = is_SelfRMOwner() ? USER_CHALLENGER() : USER_ROOM();
    return other ? other->user_nickname : QString();
}

void TFramePlayGoRoom::game_ShowCalcOver() {
    if (mode() != Mng::kModCounting && mode() != Mng::kModCountConfirmed) return;
    playState().confirmOther();
    add_GameInfo(opponentNick() + QStringLiteral("  ") + text("MSG_GMCALCOVER"));
    if (playState().bothConfirmed() && is_SelfRMOwner()) game_to_SendCalcResult();
}

void TFramePlayGoRoom::game_to_SendCalcResult() {
    const TKXGOGameRuleInfo& rule = mng_->Game_Rule();
    const TKXGoCountProposal p = texts_.proposal(mng_->game_calcResult(), rule, bk_nickname_show, wt_nickname_show);
    BusyScope busy(*this);
    if (!ask(p.caption, p.text)) {
        cancel_Counting(true);
        return;
    }
    if (mode() != Mng::kModCountConfirmed) return;
    Winner_User = p.blackWins ? gmusid_fst : gmusid_sct;
    Winner_Score = platform::model::shortestDecimal(p.margin);
    sender_.sendCountResult(get_RoomNum(), Winner_User, Winner_Score);
}

void TFramePlayGoRoom::game_ShowCalcResult(const QString& winner, const QString& winscore) {
    if (mode() != Mng::kModCounting && mode() != Mng::kModCountConfirmed) return;
    // A proposal naming neither player is still answered: black did not win
    // it, and agreeing ends the game as lost (the winner is not the own user).
    const QString margin = checkedMargin(winscore);
    const TKXGoUserInfo* winnerUser = winner.isEmpty()                       ? nullptr
                                      : winner == playState().ownerId()      ? USER_ROOM()
                                      : winner == playState().challengerId() ? USER_CHALLENGER()
                                                                             : host().get_UserInfo_InAll(winner);
    const QString nick = winnerUser ? winnerUser->user_nickname : QString();
    const bool blackWins = !winner.isEmpty() && winner == gmusid_fst;
    BusyScope busy(*this);
    if (!ask(texts_.agreementCaption(mng_->Game_Rule()),
             texts_.agreementText(blackWins, nick, margin, chineseRule()))) {
        cancel_Counting(true);
        return;
    }
    if (!is_InGaming()) return;
    sender_.sendResultAgreed(get_RoomNum());
    if (margin == u"0")
        set_GameOver(kGoOverDraw);
    else
        set_GameOver(kGoOverCounted, winner == playState().selfId() ? kGoResultWon : kGoResultLost, margin);
}

void TFramePlayGoRoom::game_ShowAgreeCalc() {
    if (Winner_User.isEmpty() || !is_InGaming()) return;
    const QString winner = Winner_User;
    const QString score = Winner_Score;
    Winner_User.clear();
    Winner_Score.clear();
    if (score == u"0")
        set_GameOver(kGoOverDraw);
    else
        set_GameOver(kGoOverCounted, winner == playState().selfId() ? kGoResultWon : kGoResultLost, score);
}

void TFramePlayGoRoom::cancel_Counting(bool bySelf) {
    if (bySelf) {
        sender_.sendCountContinue(get_RoomNum());
        add_GameInfo(text("MSG_GMCONTINUE"));
    }
    mng_->set_ModeSingleCalcCanCel();
    playState().clearConfirmations();
    Winner_User.clear();
    Winner_Score.clear();
    set_ButtonOpe();
    timers_->clock_Start();
}

void TFramePlayGoRoom::Btn_CancelDeadClick() {
    if (mode() != Mng::kModCounting && mode() != Mng::kModCountConfirmed) return;
    cancel_Counting(true);
}

void TFramePlayGoRoom::game_ShowCancelCalc() {
    if (mode() != Mng::kModCounting && mode() != Mng::kModCountConfirmed) return;
    cancel_Counting(false);
    tell(opponentNick() + QStringLiteral("  ") + text("MSG_GMCONTINUE"));
}

// ---- results

void TFramePlayGoRoom::net_RecGmNotValid() {
    if (SFRM_TYPE == kRmGamePlay && is_InGaming()) set_GameOver(kGoOverNotValid);
    if (is_Watching()) net_LkGmOverNotValid();
    doSet_UsIf_GmRst(4);
}

void TFramePlayGoRoom::game_to_NtMngJudge(qint32 resid) {
    if (!is_InGaming() || resid < 1 || resid > 3) return;
    if (resid == 3) {
        set_GameOver(kGoOverRefereeDraw);
        return;
    }
    const bool ownBlack = ownIsBlack();
    const bool won = (ownBlack && resid == 1) || (!ownBlack && resid != 1);
    set_GameOver(kGoOverReferee, won ? kGoResultWon : kGoResultLost);
}

void TFramePlayGoRoom::doSet_UsIf_GmRst(qint32 code) {
    Img_RstF_BK->hide();
    Img_RstF_WT->hide();
    Img_RstF_EQ->hide();
    const TKXGoResourceMIX& mix = goHost_.resourceMix();
    switch (code) {
    case 1: Img_RstF_BK->show(); break;
    case 2: Img_RstF_WT->show(); break;
    case 3:
    case 4:
        Img_RstF_EQ->setPixmap(QPixmap::fromImage(code == 3 ? mix.SGmRstPng_S : mix.SGmRstPng_N));
        Img_RstF_EQ->show();
        ShpLabel_DisCont->hide();
        break;
    default: break;
    }
}

void TFramePlayGoRoom::set_GameOver(qint32 resultdsc, qint32 resultid, const QString& rsthowmuch) {
    const bool ownBlack = ownIsBlack();
    const QString margin = rsthowmuch.isEmpty() ? rsthowmuch : checkedMargin(rsthowmuch);
    mng_->game_Over();
    timers_->game_Over();
    ShpLabel_DisCont->hide();
    playState().clearRequest();
    set_ButtonOpe();

    const QString result = texts_.get_GameOverString(resultdsc, resultid, margin, !ownBlack, chineseRule());
    doSet_UsIf_GmRst(TKXGoPlayTexts::get_GMOverItval(resultdsc, resultid, ownBlack));
    set_SaveSGFFile(TKXGoPlayTexts::get_GameOverStringForSGF(resultdsc, resultid, margin, ownBlack), true);
    add_GameInfo(QStringList{text("MSG_GAMEOVER"), result});

    const bool player = is_SelfGmUser();
    if (!(player && Is_QryReGm)) {
        is_rm_gming = false;
        set_RdyBtns(true, true, true);
    }
    const qint32 flash = TKXGoPlayTexts::get_GameOverFlashId(resultdsc, resultid, ownBlack);
    if (flash > 0) goHost_.showDlg_Flash(flash);
    refresh_UsScmDgm();
    goHost_.update_FormCaption();
    if (player && !Is_QryReGm) ask_Rematch();
}

void TFramePlayGoRoom::ask_Rematch() {
    is_candiscuss = true;
    SBtn_GmDRdy->setEnabled(false);
    Is_QryReGm = true;
    set_ButtonOpe();
    BusyScope busy(*this);
    const bool again = ask(text("MSG_REGM"), text("MSG_REGM_NORM"));
    if (again) {
        TKXGOGameRuleInfo rule = mng_->Game_Rule();
        rule.is_regm = true;
        mng_->game_setRule(rule);
        gmRule_.is_regm = true;
    }
    goHost_.dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), again);
}

void TFramePlayGoRoom::fill_Record(TKXGoSGFInfo& sgf, const QString& result) const {
    const TKXGOGameRuleInfo& rule = mng_->Game_Rule();
    const TKXGOHistory& history = mng_->Logic_Board().play_history();
    // The program's own date form: the system's formats may name the month in
    // another language.
    sgf.game_result = result;
    sgf.game_datetime = TKXGoUtils::get_NowDatetimeString(goHost_.clock());
    sgf.game_road = mng_->Go_Road();
    sgf.game_hate = qint32(history.yield_stones.size());
    sgf.game_rule = chineseRule() ? QStringLiteral("chn") : QStringLiteral("jpn");
    sgf.game_name = rule.game_type == kGameKindRated ? text("GAME_TPCONT") : text("GAME_TPFDSP");
    sgf.game_location = text("APP_TITLE");
    sgf.game_timelimit = texts_.get_GameTimeString(rule.time_base, rule.time_sec, rule.time_count);
    sgf.game_black = bk_nickname_show;
    sgf.game_white = wt_nickname_show;
    sgf.game_blacklevel = TKXGoUserInfo::getUserLevelString(bk_level_show);
    sgf.game_whitelevel = TKXGoUserInfo::getUserLevelString(wt_level_show);
    sgf.setYieldStones(history.yield_stones);
    sgf.setStones(history.stone_id);
    if (rule.white_yield != 0)
        sgf.game_bgmode = QStringLiteral("-") + QString::number(rule.white_yield);
    else if (rule.yield_count > 0)
        sgf.game_bgmode = QStringLiteral("0");
    else
        sgf.game_bgmode = chineseRule() ? QStringLiteral("3.75") : QStringLiteral("6.5");
}

QString TFramePlayGoRoom::set_SaveSGFFile(const QString& resultdesc, bool tofile) {
    // A copy: the caller may pass the record's own result, which the reset clears.
    const QString result = resultdesc;
    TKXGoSGFInfo& sgf = mng_->SGF_Info();
    sgf.initial_sgf();
    fill_Record(sgf, result);
    if (!tofile) return {};
    lastSaved_ = sgf.saveToFile(goHost_.recordFolder(), goHost_.clock());
    return lastSaved_;
}

QString TFramePlayGoRoom::get_GameSgfString() const {
    TKXGoSGFInfo sgf;
    sgf.initial_sgf();
    fill_Record(sgf, QString());
    // In a discussion the handicap is the reviewed record's setup.
    if (mode() == Mng::kModReview || mode() == Mng::kModDiscuss) sgf.setAddStones(mng_->SGF_Info().add_stones);
    return sgf.create_SgfString();
}

// ---- territory estimate

void TFramePlayGoRoom::Btn_ROrbitClick() {
    if (mode() == Mng::kModCounting || mode() == Mng::kModCountConfirmed) return;
    if (mng_->IsOrbit_Judge()) {
        mng_->orbit_cancel();
        return;
    }
    const std::optional<QList<int>> counts = mng_->orbit_calc();
    if (!counts || counts->size() < 4) return;
    add_GameInfo(
        texts_.estimateLines(qint32(mng_->Logic_Board().play_history().stone_id.size()), counts->at(2), counts->at(3)));
}

// ---- pairing

void TFramePlayGoRoom::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    Is_QryReGm = false;
    set_DoIniBd_WithDis();
    const TKXGoUserInfo* self = host().selfUser();
    const auto user = [&](const QString& id) -> const TKXGoUserInfo* {
        if (self && self->user_id == id) return self;
        return host().get_UserInfo_InAll(id);
    };
    set_UserRoom(user(ownid));
    set_UserChallenger(user(chgid));
    show_PairedPlayers();
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    const QString selfId = playState().selfId();
    if (selfId != ownid && selfId != chgid) return;
    set_RdyBtns(true, false);
    set_Mode(Mng::kModArrange);
    if (selfId != ownid) return;
    const TKXGoUserInfo* challenger = USER_CHALLENGER();
    if (!challenger) {
        set_RdyBtns(true, true, true);
        return;
    }
    if (gmRule_.is_regm) {
        TKXGOGameRuleInfo rule = gmRule_;
        if (rule.game_type == kGameKindRated && !canctgm) rule.game_type = kGameKindFriendly;
        goHost_.dotrs_FirstShowGmReqDlg(get_RoomNum(), rule, chgid);
        return;
    }
    qint32 kind = 2;
    if (canctgm) {
        BusyScope busy(*this);
        kind = goHost_.choose_GameKind(*challenger);
        if (kind == 0) return;
    }
    goHost_.dotrs_FirstShowGmReqDlg(get_RoomNum(), kind, chgid);
}

// ---- watching, disconnection and come-back

void TFramePlayGoRoom::dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) {
    if (SFRM_TYPE == kRmGamePlay) mng_->IS_INDISCONT = true;
    is_LkOnInGming_ = true;
    timers_->dotm_disconnect();
    del_user(usid);
    const QString note = usnick + u' ' + text("MSG_DISCONNECTSONE");
    if (SFRM_TYPE == kRmGamePlay)
        host().Show_KXFMsgDlg(note);
    else
        add_GameInfo(note);
}

void TFramePlayGoRoom::dotm_gmtmoverflow(const QString&, const QString& usnick) {
    if (SFRM_TYPE == kRmGamePlay) {
        game_to_TimeFlow(true);
        return;
    }
    const bool blackLost = bk_nickname_show.isEmpty() || usnick == bk_nickname_show;
    add_GameInfo(blackLost ? text("MSG_BLACKTIMERLOSS") : text("MSG_BLACKTIMERWIN"));
    net_LkOnGmOver(blackLost ? 2 : 1);
}

void TFramePlayGoRoom::dotm_gmfail() {
    if (SFRM_TYPE != kRmGameLookOn) return;
    add_GameInfo(text("MSG_DISCTDOUBLOSE"));
    net_LkOnGmOver(-1);
}

void TFramePlayGoRoom::dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                                const QString&, const QString& uslogin, const QString&) {
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(uslogin);
    if (!user || (!USER_ROOM() && !USER_CHALLENGER())) return;
    add_user(user, false);
    if (USER_ROOM())
        set_UserChallenger(user);
    else
        set_UserRoom(user);
    const QString roomNick = USER_ROOM()->user_nickname;
    const QString chgNick = USER_CHALLENGER() ? USER_CHALLENGER()->user_nickname : QString();
    bool roomBlack;
    if (chgNick == wt_nickname_show)
        roomBlack = true;
    else if (chgNick == bk_nickname_show)
        roomBlack = false;
    else
        roomBlack = roomNick == bk_nickname_show;
    const TKXGoUserInfo* black = roomBlack ? USER_ROOM() : USER_CHALLENGER();
    const TKXGoUserInfo* white = roomBlack ? USER_CHALLENGER() : USER_ROOM();
    set_GmUsRmShowInfo(USER_ROOM()->user_id, chgNick.isEmpty() ? QString() : USER_CHALLENGER()->user_id,
                       black ? black->user_nickname : QString(), white ? white->user_nickname : QString(),
                       black ? black->user_level : 0, white ? white->user_level : 0, roomBlack);
    timers_->set_ReturnTimes(TKXPlayClockRule::fromGo(gmRule_.time_base, gmRule_.time_sec, gmRule_.time_count), bkltm,
                             bklsct, wtltm, wtlsct);
    if (SFRM_TYPE == kRmGamePlay) {
        if (mode() == Mng::kModCounting || mode() == Mng::kModCountConfirmed) cancel_Counting(false);
        mng_->IS_INDISCONT = false;
        if (mode() == Mng::kModPaused) set_GameContinue();
        set_Mode(Mng::kModPlaying);
        playState().clearRequest();
        set_ButtonOpe();
    } else {
        mng_->set_LkOnModeSingleCalcCanCel();
    }
    timers_->dotm_stopdisconnect();
    timers_->clock_Start();
    is_LkOnInGming_ = SFRM_TYPE == kRmGameLookOn;
    if (SFRM_TYPE == kRmGamePlay) {
        timers_->is_HeatBeat = true;
        timers_->doGm_HeartBeat(true);
    }
    // Out of sight, the program comes to the front for the returned player.
    if (QWidget* top = window();
        top && (top->isMinimized() || QGuiApplication::applicationState() != Qt::ApplicationActive)) {
        if (top->isMinimized()) top->showNormal();
        top->raise();
        top->activateWindow();
    }
    const QString note = user->user_nickname + u' ' + text("MSG_DISCTCOMBACK");
    if (SFRM_TYPE == kRmGamePlay)
        host().Show_KXFMsgDlg(note);
    else
        add_GameInfo(note);
    doUs_LstVw_ReDrawAll();
}

void TFramePlayGoRoom::dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                               const QString& turnuser, bool isowner, const QString& tgtuser,
                                               qint32 stfcut, const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec,
                                               const QStringList& uslist) {
    const TKXGoUserInfo* other = host().get_UserInfo_InAll(tgtuser);
    const TKXGoUserInfo* self = host().selfUser();
    if (!other || !self || !mng_->game_setRule(gmrule)) return;
    gmRule_.set_Rule(&gmrule);
    add_user(other, false);
    set_UserRoom(isowner ? self : other);
    set_UserChallenger(isowner ? other : self);
    playState().startGame(0);
    playState().setDrawOffers(stfcut);
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    for (const QString& id : uslist)
        if (const TKXGoUserInfo* u = host().get_UserInfo_InAll(id)) add_user(u, false);

    QList<TKXGoStone> moves;
    qint32 ownPasses = 0;
    const bool ownBlack = gmrule.stone_col == 1;
    const qint32 ownColour = ownBlack ? 1 : 2;
    for (const GoPointTriple& p : strec) {
        moves.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
        if (p.st_color == ownColour && (p.pos_x < 0 || p.pos_y < 0 || p.pos_x > 18 || p.pos_y > 18)) ++ownPasses;
    }
    if (!mng_->ini_StonesInfo(gmrule.game_road, gmrule.yield_count, moves)) return;
    playState().setPasses(ownPasses);
    const bool ownTurn = turnuser == self->user_id;
    mng_->Game_Turn = ownTurn;
    mng_->Is_BlackTurn = ownBlack == ownTurn;
    const bool roomBlack = ownBlack == isowner;
    const TKXGoUserInfo* black = ownBlack ? self : other;
    const TKXGoUserInfo* white = ownBlack ? other : self;
    set_GmUsRmShowInfo(USER_ROOM()->user_id, USER_CHALLENGER()->user_id, black->user_nickname, white->user_nickname,
                       black->user_level, white->user_level, roomBlack);
    SFRM_TYPE = kRmGamePlay;
    mng_->set_MNGType(Mng::kMngPlay);
    set_Mode(Mng::kModPlaying);
    set_ButtonOpe();
    timers_->set_ReturnTimes(TKXPlayClockRule::fromGo(gmrule.time_base, gmrule.time_sec, gmrule.time_count), bkltm,
                             bklsct, wtltm, wtlsct);
    timers_->is_HeatBeat = true;
    timers_->doGm_HeartBeat(true);
    doUs_LstVw_ReDrawAll();
    Panel_Bottom->show();
}

void TFramePlayGoRoom::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) { rec_PostedDgm(sminfo); }

void TFramePlayGoRoom::open_PostedDgm(const TKXOrvanSmcDgm& dgm) {
    goHost_.toShowStudyDlg_Dgm(dgm, get_RoomNum(), is_CanDgmMsg);
}
