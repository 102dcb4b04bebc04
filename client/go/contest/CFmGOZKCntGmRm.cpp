#include "CFmGOZKCntGmRm.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/TKXGmFullScrWnd.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/room/TKXResizeWatch.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

using Mng = TKXGoZKCntGmMng;
constexpr int kFaceSize = 48;
// The players' column: 112 pixels, and a third of what the board leaves.
constexpr int kPlayersWidth = 112;
constexpr int kBottomHeight = 38;

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new TKXPlainLabel(caption, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

TFmGOZKCntGmRm::TFmGOZKCntGmRm(TKXGoFrameHost& host, TKXGoPlayRoomHost& goHost, TKXGoZKCntRoomHost& cntHost,
                               QWidget* parent)
    : TKXContestRoomFrame(host, goHost, parent),
      TKXGoRoomClockHost(goHost, *this),
      goHost_(goHost),
      cntHost_(cntHost),
      texts_(host.langTexts()),
      sender_(goHost.trsRoot()) {
    setObjectName(QStringLiteral("FmGOZKCntGmRm"));
    ini_UserListView();
    timers_ = std::make_unique<TKXPlayRoomTimers>(goHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    // Every client speaks both clocks: each side's byo-yomi is announced.
    timers_->set_ByoYomiCuePerSide(true);
    timers_->set_SilenceCountdownOnly();
    timers_->set_CountdownStyle(TKXCountdownStyle::CountToZero);
    ini_AllCtrls();
    const TKXGoShowServices services{host.langTexts(), goHost.queryBoxes(), goHost.soundOutput(),
                                     goHost.mouseCursorStyle(), [&goHost] { return goHost.mouseCursorStyle(); }};
    mng_ = std::make_unique<Mng>(Pnl_GmBoardBase, goHost.resourceMix(), 19, services,
                                 static_cast<TKXGoGamePlayHost&>(*this));
    mng_->set_SelfIsManager(self_ManagesContests());
    new TKXResizeWatch(Pnl_GmBoardBase, [this] { set_BdSmBtnPos(false); });
    new TKXResizeWatch(Panel_Left, [this] { Panel_LtTopBaseResize(); });
    // The first mover plays black.
    ini_JudgeMenu("MENU_JDGBKWIN", "MENU_JDGWTWIN");
    TKXGOGameRuleInfo::set_Default_GMRule(&gmRule_);
    setSkin_IsLkOn(true);
    upd_AllBtnEnb();
    set_CanChat(goHost.can_ChatAll());
}

TFmGOZKCntGmRm::~TFmGOZKCntGmRm() = default;

// ---- controls

void TFmGOZKCntGmRm::ini_AllCtrls() {
    Pnl_GmBoardBase = new QWidget(Panel_Left);
    Pnl_GmBoardBase->setObjectName(QStringLiteral("Pnl_GmBoardBase"));
    Pnl_GmBoardBase->setMinimumSize(240, 240);
    Btn_ShowCodP = makeButton(Pnl_GmBoardBase, "Btn_ShowCodP", QStringLiteral("A1"));
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_FullScreenP = makeButton(Pnl_GmBoardBase, "Btn_FullScreenP", QStringLiteral("□"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_ShowTools = makeButton(Pnl_GmBoardBase, "Btn_ShowTools", QStringLiteral("▤"));
    Btn_ShowTools->setToolTip(text("HINT_HIDETOOLBAR"));
    for (QPushButton* b : {Btn_ShowCodP, Btn_FullScreenP, Btn_ShowTools}) {
        b->setFixedSize(22, 22);
        b->hide();
    }
    // The ready panel lies over the board while the countdown runs; it fits
    // its texts and counts plain seconds.
    ini_ReadyPanel(Pnl_GmBoardBase, {QColor(250, 240, 210), QColor(150, 110, 60), 0, false, QSize(), false});
    Pnl_GmRdy->hide();

    auto* rightTools = new QHBoxLayout(Panel_RightTools);
    rightTools->setContentsMargins(0, 0, 0, 0);
    Btn_RStudy = makeButton(Panel_RightTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    Btn_RShowNum = makeButton(Panel_RightTools, "Btn_RShowNum", text("CAP_SHOWNUM"), false);
    Btn_ROrbit = makeButton(Panel_RightTools, "Btn_ROrbit", text("CAP_ORBITJUDGE"), false);
    for (QPushButton* b : {Btn_RStudy, Btn_RShowNum, Btn_ROrbit}) rightTools->addWidget(b);

    ini_PlayersChatPane();

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ini_PlayersPanel());
    top->addWidget(Pnl_GmBoardBase, 1);
    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addLayout(top, 1);
    left->addWidget(ini_ToolBars());

    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { mng_->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { goHost_.opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { mng_->to_paintNum(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
}

// The left top area is W x H: with d = W - 112 - H - 22 the players' column
// is 112 wide, or 112 + d / 3 when d is above 0.
void TFmGOZKCntGmRm::Panel_LtTopBaseResize() {
    const QMargins m = Panel_Left->contentsMargins();
    const int w = Panel_Left->width() - m.left() - m.right() - 4;
    const int bottom = Pnl_Lft_BtmBase->isVisible() ? Pnl_Lft_BtmBase->height() : 0;
    const int h = Panel_Left->height() - m.top() - m.bottom() - 4 - bottom;
    const int d = w - kPlayersWidth - h - 22;
    Panel_GMUsBase->setFixedWidth(d <= 0 ? kPlayersWidth : kPlayersWidth + d / 3);
}

QWidget* TFmGOZKCntGmRm::ini_ToolBars() {
    Pnl_Lft_BtmBase = new QWidget(Panel_Left);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_Lft_BtmBase->setFixedHeight(kBottomHeight);
    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    Btn_ToLoss = makeButton(Pnl_Lft_BtmTlGm, "Btn_ToLoss", text("CAP_TOLOSS"), false);
    Btn_CancelDead = makeButton(Pnl_Lft_BtmTlGm, "Btn_CancelDead", text("CAP_CANCELDEAD"), false);
    Btn_SureDead = makeButton(Pnl_Lft_BtmTlGm, "Btn_SureDead", text("CAP_SUREDEAD"), false);
    Btn_AppCalc = makeButton(Pnl_Lft_BtmTlGm, "Btn_AppCalc", text("CAP_APPCALC"), false);
    Btn_PassOne = makeButton(Pnl_Lft_BtmTlGm, "Btn_PassOne", text("CAP_PASSONE"), false);
    auto* game = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    game->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_ToLoss}) game->addWidget(b);

    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    Btn_goStart = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goStart", QStringLiteral("|◀"), false);
    Btn_goPres5 = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goPres5", QStringLiteral("◀◀"), false);
    Btn_goPres = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goPres", QStringLiteral("◀"), false);
    Btn_goNext = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goNext", QStringLiteral("▶"), false);
    Btn_goNext5 = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goNext5", QStringLiteral("▶▶"), false);
    Btn_goEnd = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goEnd", QStringLiteral("▶|"), false);
    Edit_GoJump = new QLineEdit(Pnl_Lft_BtmTlLkOn);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    Edit_GoJump->setValidator(new QIntValidator(0, Mng::kMaxRecordMoves, Edit_GoJump));
    Edit_GoJump->setFixedWidth(44);
    Btn_goJump = makeButton(Pnl_Lft_BtmTlLkOn, "Btn_goJump", text("HINT_GOJUMP"), false);
    const std::pair<QPushButton*, const char*> hints[] = {{Btn_goStart, "HINT_GOSTART"}, {Btn_goPres5, "HINT_GOPRES5"},
                                                          {Btn_goPres, "HINT_GOPRES"},   {Btn_goNext, "HINT_GONEXT"},
                                                          {Btn_goNext5, "HINT_GONEXT5"}, {Btn_goEnd, "HINT_GOEND"},
                                                          {Btn_goJump, "HINT_GOJUMP"}};
    auto* browse = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    browse->setContentsMargins(0, 0, 0, 0);
    for (const auto& [b, hint] : hints) {
        b->setToolTip(text(hint));
        if (b == Btn_goJump) browse->addWidget(Edit_GoJump);
        browse->addWidget(b);
    }
    auto* outer = new QHBoxLayout(Pnl_Lft_BtmBase);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addStretch(1);
    outer->addWidget(Pnl_Lft_BtmTlGm);
    outer->addWidget(Pnl_Lft_BtmTlLkOn);
    outer->addStretch(1);

    connect(Btn_PassOne, &QPushButton::clicked, this, [this] { Btn_PassOneClick(); });
    connect(Btn_AppCalc, &QPushButton::clicked, this, [this] { Btn_AppCalcClick(); });
    connect(Btn_SureDead, &QPushButton::clicked, this, [this] { Btn_SureDeadClick(); });
    connect(Btn_CancelDead, &QPushButton::clicked, this, [this] { Btn_CancelDeadClick(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_goStart, &QPushButton::clicked, this, [this] { mng_->go_Start(); });
    connect(Btn_goPres5, &QPushButton::clicked, this, [this] { mng_->go_Pres5(); });
    connect(Btn_goPres, &QPushButton::clicked, this, [this] { mng_->go_Pres(); });
    connect(Btn_goNext, &QPushButton::clicked, this, [this] { mng_->go_Next(); });
    connect(Btn_goNext5, &QPushButton::clicked, this, [this] { mng_->go_Next5(); });
    connect(Btn_goEnd, &QPushButton::clicked, this, [this] { mng_->go_End(); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this] { Btn_goJumpClick(); });
    return Pnl_Lft_BtmBase;
}

QWidget* TFmGOZKCntGmRm::ini_PlayersPanel() {
    Panel_GMUsBase = new QWidget(Panel_Left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(kPlayersWidth);
    const QList<QImage>& icons = goHost_.resourceMix().StoneIconList_GO;
    const auto seat = [&](bool black) {
        auto* panel = new QWidget(Panel_GMUsBase);
        panel->setObjectName(black ? QStringLiteral("Panel_FstUser") : QStringLiteral("Panel_SctUser"));
        QLabel* face = label(panel, black ? "Image_BKFace" : "Image_WTFace");
        face->setFixedSize(kFaceSize, kFaceSize);
        face->setScaledContents(true);
        face->setPixmap(QPixmap::fromImage(goHost_.resourceMix().get_UsFace()));
        QLabel* stone = label(panel, nullptr);
        stone->setFixedSize(20, 20);
        stone->setScaledContents(true);
        if (icons.size() > 1) stone->setPixmap(QPixmap::fromImage(icons[black ? 0 : 1]));
        QLabel* name = label(panel, black ? "Label_BlackName" : "Label_WhiteName");
        name->setWordWrap(true);
        QLabel* clock = label(panel, black ? "SpTm_BK" : "SpTm_WT");
        clock->setAlignment(Qt::AlignCenter);
        clock->setAutoFillBackground(true);
        clock->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 18px; font-weight: bold; }"));
        clock->setMinimumHeight(28);
        QLabel* periods = label(panel, black ? "Label_BlackSecCout" : "Label_WhiteSecCout");
        QLabel* eaten = label(panel, black ? "Label_BlackEAT" : "Label_WhiteEat", QStringLiteral("0"));
        QLabel* result = label(panel, black ? "Img_RstF_BK" : "Img_RstF_WT");
        result->setPixmap(QPixmap::fromImage(goHost_.resourceMix().SGmRstPng_W));
        result->hide();
        auto* head = new QHBoxLayout;
        head->addWidget(face);
        head->addWidget(stone);
        head->addWidget(result);
        head->addStretch(1);
        auto* grid = new QVBoxLayout(panel);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->addLayout(head);
        grid->addWidget(name);
        grid->addWidget(clock);
        for (const auto& [key, value] : {std::pair{"CAP_REMSECONDS", periods}, std::pair{"CAP_STONEDEADS", eaten}}) {
            auto* row = new QHBoxLayout;
            row->addWidget(label(panel, nullptr, text(key) + QStringLiteral("  ")));
            row->addWidget(value, 1);
            grid->addLayout(row);
        }
        (black ? Image_BKFace : Image_WTFace) = face;
        (black ? Label_BlackName : Label_WhiteName) = name;
        (black ? SpTm_BK : SpTm_WT) = clock;
        (black ? Label_BlackSecCout : Label_WhiteSecCout) = periods;
        (black ? Label_BlackEAT : Label_WhiteEat) = eaten;
        (black ? Img_RstF_BK : Img_RstF_WT) = result;
        return panel;
    };
    QWidget* black = seat(true);
    auto* info = new QWidget(Panel_GMUsBase);
    info->setObjectName(QStringLiteral("Panel_GmInfo"));
    Label_LmtmInfo = label(info, "Label_LmtmInfo");
    Label_SctTmInfo = label(info, "Label_SctTmInfo");
    Img_RstF_EQ = label(info, "Img_RstF_EQ");
    Img_RstF_EQ->hide();
    SpTm_DisCnt = label(info, "SpTm_DisCnt");
    SpTm_DisCnt->setAlignment(Qt::AlignCenter);
    SpTm_DisCnt->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 20px; font-weight: bold; }"));
    SpTm_DisCnt->hide();
    auto* infoCol = new QVBoxLayout(info);
    infoCol->setContentsMargins(2, 2, 2, 2);
    for (QLabel* l : {Label_LmtmInfo, Label_SctTmInfo}) {
        l->setWordWrap(true);
        infoCol->addWidget(l);
    }
    infoCol->addWidget(Img_RstF_EQ, 0, Qt::AlignHCenter);
    infoCol->addWidget(SpTm_DisCnt);
    QWidget* white = seat(false);
    auto* col = new QVBoxLayout(Panel_GMUsBase);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(black);
    col->addStretch(1);
    col->addWidget(info);
    col->addStretch(1);
    col->addWidget(white);
    return Panel_GMUsBase;
}

void TFmGOZKCntGmRm::set_BdSmBtnPos(bool toshow) {
    if (toshow)
        for (QPushButton* b : {Btn_FullScreenP, Btn_ShowCodP, Btn_ShowTools}) b->show();
    const int w = Pnl_GmBoardBase->width();
    const int h = Pnl_GmBoardBase->height();
    if (Btn_FullScreenP->isVisible() || toshow) {
        Btn_FullScreenP->move(w - 20 - Btn_FullScreenP->width() / 2, 3);
        Btn_ShowTools->move(w - 20 - Btn_ShowTools->width() / 2, h - 20 - Btn_ShowTools->height());
        Btn_ShowCodP->move(Btn_ShowTools->x(), Btn_ShowTools->y() - 25);
    }
    if (mng_) mng_->set_Resize();
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP}) b->raise();
    place_ReadyPanel();
}

void TFmGOZKCntGmRm::Btn_ShowToolsClick() {
    Pnl_Lft_BtmBase->setVisible(!Pnl_Lft_BtmBase->isVisible());
    Btn_ShowTools->setToolTip(Pnl_Lft_BtmBase->isVisible() ? text("HINT_HIDETOOLBAR") : text("HINT_SHOWTOOLBAR"));
}

void TFmGOZKCntGmRm::Btn_goJumpClick() {
    bool ok = false;
    const int num = Edit_GoJump->text().trimmed().toInt(&ok);
    if (ok) mng_->go_ToNum(num);
}

QStringList TFmGOZKCntGmRm::memoLines() const { return Memo_ResultInfo->lines(); }

// ---- frame operations

void TFmGOZKCntGmRm::reset_GoImg(const TKXGoResourceMIX&) { mng_->reset_GoImg(goHost_.resourceMix()); }

void TFmGOZKCntGmRm::set_RoomNum(qint32 roomnum) {
    TKXPlayRoomFrame::set_RoomNum(roomnum);
    mng_->Room_ID = roomnum;
    set_CanChat(!goHost_.is_InForbitChatRm(roomnum));
}

void TFmGOZKCntGmRm::set_StoneSoundAffect(bool issd) {
    IS_SDPLAY = issd;
    mng_->Is_SoundPlay = issd;
}

qint32 TFmGOZKCntGmRm::is_SelfIsFirst() const {
    const TKXGoUserInfo* self = host().selfUser();
    if (!self || !is_SelfGmUser()) return -1;
    return self->user_id == blackId() ? 1 : 2;
}

bool TFmGOZKCntGmRm::is_LkOnInGming() const {
    return mng_->Now_Mod != Mng::kModNoGame && mng_->Now_Mod != Mng::kModOver;
}

bool TFmGOZKCntGmRm::can_CntinBet() const {
    if (Status_CntGm == kOver) return false;
    return mng_->get_NowStCount() <= (is_SelfGmUser() ? 20 : 50);
}

QString TFmGOZKCntGmRm::nickShow(bool black) const {
    const bool user1 = black == User1_IsFst;
    const QString nick = user1 ? players_.usnick1 : players_.usnick2;
    const qint32 level = user1 ? players_.uslevel1 : players_.uslevel2;
    return nick + QStringLiteral(" ( ") + TKXGoUserInfo::getUserLevelString(level) + QStringLiteral(" )");
}

// ---- memo, notices and panes

void TFmGOZKCntGmRm::addGmInfo_ToMemo(const QString& notice) {
    if (!notice.isEmpty()) add_GameInfo(notice);
}

// A notice goes to the full-screen window of the room when one is open.
void TFmGOZKCntGmRm::show_Notice(const QString& notice) {
    if (TKXGmFullScrWnd* full = host().get_GmFullScrDlg(get_RoomNum()))
        full->Show_KXFMsgDlg(notice);
    else
        host().Show_KXFMsgDlg(notice);
}

QString TFmGOZKCntGmRm::sysLine(const QString& notice) const {
    return host().webMsgs().get_NmMngSysWebMsg(notice, true);
}

void TFmGOZKCntGmRm::dts_RecChatMsg(const QString& userid, const QString& msg) {
    show_ChatLine(userid, cntHost_.chatLine(userid, msg));
}

void TFmGOZKCntGmRm::dts_RecChatMsg(const QString& userid, qint32 msgid) {
    show_ChatLine(userid, cntHost_.chatLine(userid, msgid));
}

void TFmGOZKCntGmRm::setSkin_IsLkOn(bool islkon) {
    RmTp_IsLkON = islkon;
    show_ChatPaneOf(islkon);
    Pnl_Lft_BtmTlLkOn->setVisible(islkon);
    Pnl_Lft_BtmTlGm->setVisible(!islkon);
    mng_->game_setSelfActor(islkon ? -1 : is_SelfIsFirst());
}
