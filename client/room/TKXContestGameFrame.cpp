/*
 * Carries one contest game from the wait before it to its result, joining the server's messages,
 * the clocks, the two seats and a board that is reached through the board_ functions. A room is
 * entered either before its game, through dts_RecIniGmNotRm and later dts_RecZKCntGmStart, or in
 * the middle or after the end, through enter_Game; dts_GameOver closes it. Status_CntGm and the
 * own side decide which tools are shown and enabled, so both have to be up to date before
 * setSkin_IsLkOn or set_ButtonOpe runs. Seats are kept in the order of the pairing while clocks
 * and names go by who moves first, and User1_IsFst links the two orders.
 */
#include "TKXContestGameFrame.h"
#include "SeatOrder.h"
#include "TKXBaseTimeCue.h"
#include "TKXBoardEdgeButtons.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/GameTypes.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/ContestGameEntry.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include "client/controls/CKXPlainLabel.h"

namespace {

// The seats' width in the players' column.
constexpr int kSeatWidth = 108;
// Times from the server are kept within what a clock holds.
qint32 seconds(qint32 value) { return std::clamp(value, 0, kMaxClockSeconds); }

QLabel* label(QWidget* parent, const char* name) {
    auto* l = new TKXPlainLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Gives minutes and seconds with two digits at least: 65 becomes 01:05, a negative value 00:00,
// and 6000 becomes 100:00, since the minutes may grow wider.
QString timeText(qint32 seconds) {
    const qint32 s = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Runs a function on the resize events of the board panel.
class ResizeHook final : public QObject {
public:
    explicit ResizeHook(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    // Returning false lets the event go on to the panel, so the panel still handles its own resize
    // after the function has run.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) fn_();
        return false;
    }

private:
    std::function<void()> fn_;
};

}  // namespace

// ---- creation

TKXContestGameFrame::TKXContestGameFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXContestRoomHost& cnthost,
                                         const Look& look, QWidget* parent)
    : TKXContestRoomFrame(host, playHost, parent),
      cnthost_(cnthost),
      chessType_(look.chessType),
      fullScreenInside_(look.fullScreenInside),
      winPicture_(look.winPicture),
      drawPicture_(look.drawPicture),
      voidPicture_(look.voidPicture) {
    ini_UserListView();
    // The frame passes itself as the timers' host. The timers are made before the controls,
    // because the states of the buttons depend on whether a countdown runs.
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->setBaseTimeCues(&baseTimeSecondCue);
    timers_->set_CountdownStyle(TKXCountdownStyle::CountToZero);
    timers_->IS_SDSCT = false;
    ini_AllCtrls(look);
    ini_JudgeMenu(look.firstWinsKey, look.firstLosesKey);
}

TKXContestGameFrame::~TKXContestGameFrame() {
    // The hook exists only once finish_Setup has run, hence the test. Its function calls methods
    // of this frame, so it is taken off while the frame and the panel are both still whole.
    if (resizeHook_) Pnl_BdBase->removeEventFilter(resizeHook_.get());
}

// Does the part of the setup that calls into the board, and so has to wait until the board is
// there. It leaves the frame idle: no countdown, no badge, and the tools of a looker-on.
void TKXContestGameFrame::finish_Setup() {
    resizeHook_ = std::make_unique<ResizeHook>([this] {
        board_Resized();
        place_PlayerColumn();
        place_ReadyPanel();
    });
    Pnl_BdBase->installEventFilter(resizeHook_.get());
    steps_->stop_Ready();
    show_Badges(kBadgeNone);
    Pnl_GmRdy->hide();
    // Inside the full-screen window the window itself is the full screen.
    Btn_FullScreenP->setEnabled(fullScreenInside_ || !in_FullScreenWindow());
    if (const TKXGoUserInfo* self = host().selfUser()) add_user(self, true);
    set_CanChat(playHost().can_ChatAll());
    ini_PlayersChatPane();
    // Comes last because it ends in set_ButtonOpe, which goes over the finished controls.
    setSkin_IsLkOn(true);
}

// The upper part is a row of seats, board and a narrow tool column, in which only the board
// stretches; the lower part is the bar with the play or browse buttons. The handlers are connected
// at the end, when all the buttons they serve exist.
void TKXContestGameFrame::ini_AllCtrls(const Look& look) {
    auto* top = new QWidget(Panel_Left);
    top->setObjectName(QStringLiteral("Pnl_Lft_TopBase"));
    Pnl_BdBase = new QWidget(top);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(240, 240);
    auto* tools = new QWidget(top);
    tools->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Btn_TrsBoard = makeButton(tools, "Btn_TrsBoard", QStringLiteral("⇅"), false);
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    Btn_ShowCodP = makeButton(tools, "Btn_ShowCodP", QStringLiteral("#"), false);
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_FullScreenP = makeButton(tools, "Btn_FullScreenP", QStringLiteral("□"), true);
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    auto* toolCol = new QVBoxLayout(tools);
    toolCol->setContentsMargins(0, 0, 0, 0);
    Btn_FullScreenP->setFixedSize(24, 24);
    toolCol->addWidget(Btn_FullScreenP);
    toolCol->addStretch(1);
    for (QPushButton* b : {Btn_TrsBoard, Btn_ShowCodP}) {
        b->setFixedSize(24, 24);
        toolCol->addWidget(b);
    }
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(ini_PlayerColumn(look));
    row->addWidget(Pnl_BdBase, 1);
    row->addWidget(tools);
    // place_PlayerColumn works out the width of the seats from these two widgets and does nothing
    // as long as topBase_ is unset.
    topBase_ = top;
    toolColumn_ = tools;

    // The countdown before the game, over the board.
    ini_ReadyPanel(Pnl_BdBase, {QColor(255, 248, 225), QColor(166, 0, 0), 3, true, QSize(260, 110), true});

    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addWidget(top, 1);
    Pnl_Lft_BtmBase = ini_BottomTools(look.fiveStepButtons);
    left->addWidget(Pnl_Lft_BtmBase);
    // The button refers to the bottom bar, so it can be made only after ini_BottomTools. It
    // therefore joins the tool column later than the others and stands at its foot.
    Btn_ShowTools = boardedge::makeToolsButton(*tools, *Pnl_Lft_BtmBase, host().langTexts());
    Btn_ShowTools->setFlat(false);
    Btn_ShowTools->setFixedSize(24, 24);
    toolCol->addWidget(Btn_ShowTools);

    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] {
        // Turning the board swaps the side at the foot, and set_GmUsPnlTop asks the board for that
        // side, so the seats are reordered after the turn.
        board_Turn();
        set_GmUsPnlTop();
    });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        // Tested again at the click, because the answer depends on the frame's parent at that
        // moment.
        if (fullScreenInside_ || !in_FullScreenWindow()) playHost().opt_FullScreen();
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { board_Coordinates(); });
}

QWidget* TKXContestGameFrame::ini_PlayerColumn(const Look& look) {
    auto* column = new QWidget(Panel_Left);
    column->setObjectName(QStringLiteral("Panel_GMUsBase"));
    // 108 pixels for a seat and 2 for each side margin make 112; place_PlayerColumn widens the
    // column later when there is room.
    column->setFixedWidth(kSeatWidth + 4);
    // Builds one seat and stores its name, badge and clock labels in the members of that side. It
    // has to run once for each side, or the other side's pointers stay unset.
    const auto seat = [&](bool first) {
        const TKXContestSeatNames& names = first ? look.first : look.second;
        auto* panel = new QWidget(column);
        panel->setObjectName(QLatin1String(names.panel));
        QLabel* stone = label(panel, names.stone);
        const QImage& icon = first ? look.firstIcon : look.secondIcon;
        if (!icon.isNull())
            stone->setPixmap(QPixmap::fromImage(icon).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        QLabel* name = label(panel, names.name);
        name->setWordWrap(true);
        QLabel* badge = label(panel, names.badge);
        QLabel* clock = label(panel, names.clock);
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
        (first ? Label_FstName : Label_SctName) = name;
        (first ? Img_RstF_Fst : Img_RstF_Sct) = badge;
        (first ? SpTm_Fst_AllTm : SpTm_Sct_AllTm) = clock;
        return panel;
    };
    // The first player's seat starts at the foot and the second's at the top. order_SeatColumn
    // rearranges them later to match the board.
    QWidget* second = seat(false);
    QWidget* first = seat(true);
    Img_RstF_EQ = label(column, "Img_RstF_EQ");
    SpTm_DisCnt = label(column, "SpTm_DisCnt");
    SpTm_DisCnt->setAlignment(Qt::AlignCenter);
    SpTm_DisCnt->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 18px; font-weight: bold; }"));
    // Stays hidden until countdownShown receives a time that is not negative.
    SpTm_DisCnt->hide();
    seatColumn_ = column;
    firstSeat_ = first;
    secondSeat_ = second;
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(2, 3, 2, 2);
    col->addWidget(second);
    col->addStretch(1);
    col->addWidget(Img_RstF_EQ, 0, Qt::AlignCenter);
    col->addWidget(SpTm_DisCnt);
    col->addStretch(1);
    col->addWidget(first);
    return column;
}

// Puts the player's tools and the looker-on's tools side by side in one bar. setSkin_IsLkOn shows
// exactly one of the two panels, so they never compete for the space.
QWidget* TKXContestGameFrame::ini_BottomTools(bool fiveSteps) {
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
    // Without fiveSteps both five-move buttons are null. The code that walks through the browse
    // buttons has to test for that, as the loop below and set_ButtonOpe do.
    SBtn_goPres5 = fiveSteps ? makeButton(Pnl_LkOnTools, "SBtn_goPres5", QStringLiteral("◀◀"), false) : nullptr;
    SBtn_goPres = makeButton(Pnl_LkOnTools, "SBtn_goPres", QStringLiteral("◀"), false);
    SBtn_goNext = makeButton(Pnl_LkOnTools, "SBtn_goNext", QStringLiteral("▶"), false);
    SBtn_goNext5 = fiveSteps ? makeButton(Pnl_LkOnTools, "SBtn_goNext5", QStringLiteral("▶▶"), false) : nullptr;
    SBtn_goEnd = makeButton(Pnl_LkOnTools, "SBtn_goEnd", QStringLiteral("▶|"), false);
    Btn_RStudy = makeButton(Pnl_LkOnTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    auto* look = new QHBoxLayout(Pnl_LkOnTools);
    look->setContentsMargins(0, 0, 0, 0);
    const std::pair<QPushButton*, Browse> browse[] = {{SBtn_goStart, Browse::Start}, {SBtn_goPres5, Browse::Back5},
                                                      {SBtn_goPres, Browse::Back},   {SBtn_goNext, Browse::Next},
                                                      {SBtn_goNext5, Browse::Next5}, {SBtn_goEnd, Browse::End}};
    for (const auto& [button, step] : browse) {
        if (!button) continue;
        look->addWidget(button);
        // A name from a structured binding is copied into a variable of the lambda's own here,
        // because before C++20 such a name could not be captured directly.
        connect(button, &QPushButton::clicked, this, [this, step = step] { board_Browse(step); });
    }
    look->addWidget(Btn_RStudy);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addStretch(1);
    row->addWidget(Pnl_PlayTools);
    row->addWidget(Pnl_LkOnTools);
    row->addStretch(1);
    connect(Btn_ToStdOff, &QPushButton::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] {
        // Study needs a game that has begun and at least one move to look at.
        if (Status_CntGm != kStatusNone && board_HasMoves()) open_Study();
    });
    return bar;
}

// ---- queries

qint32 TKXContestGameFrame::is_SelfIsFirst() const {
    // Returns 1 for the first mover, 2 for the second and -1 for anyone else. An empty own id is
    // ruled out first, because it would otherwise equal a seat id that has not been filled yet.
    if (selfId().isEmpty()) return -1;
    if (selfId() == gmusid_fst) return 1;
    if (selfId() == gmusid_sct) return 2;
    return -1;
}

bool TKXContestGameFrame::is_SelfPlayGming() const {
    if (!is_SelfGmUser()) return false;
    // A paused game counts as being played, so a player who waits for an answer to a draw offer is
    // still in the game.
    return board_OwnPlay() || board_Paused() || Status_CntGm == kStatusPlaying;
}

// ---- texts and panels

void TKXContestGameFrame::room_Notice(const QString& notice) {
    if (!notice.isEmpty()) add_ChatMsg(host().webMsgs().get_RmNtWebMsg(notice));
}

void TKXContestGameFrame::set_GmUsPnlTop() {
    order_SeatColumn(seatColumn_, firstSeat_, secondSeat_, board_FirstAtFoot());
}

void TKXContestGameFrame::place_PlayerColumn() {
    if (!topBase_ || !seatColumn_->layout()) return;
    // The draughts room leaves its board tool column out of the width.
    const int w = topBase_->width() - (chessType_ == kChessTypeDraughts ? toolColumn_->width() : 0);
    const int column = playerColumnWidth(w, topBase_->height());
    // With a column of 150 the left margin becomes 150 - 108 - 2 = 40, which together with 2 on
    // the right leaves the seat its 108 pixels.
    seatColumn_->setFixedWidth(column);
    // The seats keep their width, 2 pixels from the column's right edge.
    seatColumn_->layout()->setContentsMargins(column - kSeatWidth - 2, 3, 2, 2);
}

bool TKXContestGameFrame::in_FullScreenWindow() const {
    // The full-screen window is recognised by the object name of the direct parent. A renamed
    // panel, or another widget between the two, would make this answer false.
    const QWidget* panel = parentWidget();
    return panel && panel->objectName() == QLatin1String("Panel_SPF_ContBase");
}

QString TKXContestGameFrame::drawQuestion(const QString& question) const {
    // The text about the first move, if there is one, goes in brackets before the question;
    // otherwise the question is returned unchanged.
    const QString first = first_MoveText();
    return first.isEmpty() ? question : QStringLiteral(" 【 ") + first + QStringLiteral(" 】 ") + question;
}

QString TKXContestGameFrame::drawAnswerNotice(const QString& usid, bool isagree) const {
    return platform::fillPlaceholders(text(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO"), {noticeName(usid)});
}

void TKXContestGameFrame::set_Users(const TKXZKCtGmPlayers& players, const QStringList& uslist) {
    const auto fill = [this](TKXGoUserInfo& seat, const QString& id, const QString& nick, qint32 level, qint32 score) {
        const TKXGoUserInfo none;
        // An empty record is applied first and the pairing's values afterwards, so what was left
        // from the seat's previous player does not override them.
        seat.update_User(&none);
        seat.user_id = id;
        seat.user_nickname = nick;
        set_UserLevel(seat, level, score);
    };
    fill(GmUserObj_Fst, players.usid1, players.usnick1, players.uslevel1, players.usscore1);
    fill(GmUserObj_Sct, players.usid2, players.usnick2, players.uslevel2, players.usscore2);
    // The own user was added in finish_Setup and is skipped here, as are ids that the hall does
    // not know.
    for (const QString& id : uslist)
        if (id != selfId())
            if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, true);
}

void TKXContestGameFrame::set_PlayerNames() {
    const auto nameOf = [this](const TKXGoUserInfo& u) {
        return u.user_nickname + QStringLiteral(" ( ") + levelText(userLevel(u)) + QStringLiteral(" )");
    };
    Label_FstName->setText(nameOf(firstMover()));
    Label_SctName->setText(nameOf(secondMover()));
    // is_SelfIsFirst compares the own id with these two. Until they are set, the own side cannot
    // be told, and setSkin_IsLkOn would hand the board the wrong actor.
    gmusid_fst = firstMover().user_id;
    gmusid_sct = secondMover().user_id;
}

// Takes the remaining times in the order of moving, not of the pairing. The clocks are set but
// left standing, so a caller that wants them to run has to start them. The warning look is
// forgotten as well, since the times are new.
void TKXContestGameFrame::set_Clocks(qint32 fstlftm, qint32 sctlftm) {
    TKXPlayClockRule rule;
    rule.baseSeconds = rule_Base();
    rule.increment = rule_Step();
    warnLook_ = {};
    timers_->set_ReturnTimes(rule, seconds(fstlftm), 0, seconds(sctlftm), 0);
    timers_->clock_Stop();
}

void TKXContestGameFrame::show_Badges(qint32 badge) {
    Img_RstF_Fst->setPixmap(QPixmap::fromImage(winPicture_));
    Img_RstF_Sct->setPixmap(QPixmap::fromImage(winPicture_));
    // Draw and void share the label between the seats, so its picture is chosen with each call. At
    // most one of the three labels becomes visible, and kBadgeNone hides them all.
    Img_RstF_EQ->setPixmap(QPixmap::fromImage(badge == kBadgeVoid ? voidPicture_ : drawPicture_));
    Img_RstF_Fst->setVisible(badge == kBadgeFirst);
    Img_RstF_Sct->setVisible(badge == kBadgeSecond);
    Img_RstF_EQ->setVisible(badge == kBadgeDraw || badge == kBadgeVoid);
}

QString TKXContestGameFrame::resultOf(qint32 winner, const QString& winscr) const {
    switch (winner) {
    // An empty result is what keeps room_Notice and memo_Result from writing a line.
    case kNoWinner: return {};
    case kDraw: return text("MSG_GAMESTANDOFF");
    case kNotValid: return text("MSG_GAMINGNOTVLD");
    default: return scoreText(winscr);
    }
}

void TKXContestGameFrame::setSkin_IsLkOn(bool islkon) {
    Pnl_LkOnTools->setVisible(islkon);
    Pnl_PlayTools->setVisible(!islkon);
    show_ChatPaneOf(islkon);
    // A looker-on gets the actor -1 and cannot move for either side; a player gets 1 or 2 from
    // is_SelfIsFirst.
    board_SetActor(islkon ? -1 : is_SelfIsFirst());
    set_ButtonOpe();
}

// Switches everything but the exit button off and then returns as soon as a state allows nothing
// more. Before the game only the exit is left; lookers-on and finished games get the browse
// buttons; a player in a running game gets resignation and the draw offer, but no browsing.
void TKXContestGameFrame::set_ButtonOpe() {
    Btn_RExtRoom->setEnabled(true);
    QList<QPushButton*> look{SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy};
    for (QPushButton* five : {SBtn_goPres5, SBtn_goNext5})
        if (five) look << five;
    for (QPushButton* b : look) b->setEnabled(false);
    for (QPushButton* b : {Btn_ToStdOff, Btn_ToLoss, Btn_TrsBoard, Btn_ShowCodP}) b->setEnabled(false);
    if (Status_CntGm == kStatusNone) return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    if (Status_CntGm == kStatusOver || !is_SelfGmUser()) {
        for (QPushButton* b : look) b->setEnabled(true);
        return;
    }
    if (!board_OwnPlay()) return;
    const bool counting = timers_->countdown_Running();
    // Every game's player may resign from the button: without it a chess
    // player could not resign at all.
    if (!counting || resign_WhileCounting()) Btn_ToLoss->setEnabled(true);
    // A draw may be offered only on the own turn, with no countdown running and while the play
    // state still allows another offer.
    if (!counting && board_OwnTurn() && playState().canOfferDraw()) Btn_ToStdOff->setEnabled(true);
}

// ---- before the game

void TKXContestGameFrame::dts_RecIniGmNotRm(const TKXZKCtGmRoomNotStarted& entry) {
    set_RoomNum(entry.roomid);
    show_Badges(kBadgeNone);
    ZKCnt_SeqId = entry.cntid;
    ZKCTGM_SeqId = entry.gmid;
    set_Users(entry.players, entry.users);
    Is_CntGmAtch = entry.isaddgm;
    // Set before setSkin_IsLkOn, so that set_ButtonOpe finds no game and keeps the board's tools
    // off.
    Status_CntGm = kStatusNone;
    User1_IsFst = true;
    set_GameInfo();
    // Who moves first is not settled yet, so the names stand in the order of the pairing and
    // without levels. set_PlayerNames replaces them when the game starts.
    Label_FstName->setText(entry.players.usnick1);
    Label_SctName->setText(entry.players.usnick2);
    setSkin_IsLkOn(true);
    // A countdown of zero or less shows no ready panel.
    if (entry.countdown > 0) dts_RecGmRdyDwCnt(entry.countdown, entry.isaddgm);
}

void TKXContestGameFrame::dts_RecUsRjtGm() {
    memo_Separated(refuse_AddedGame());
    cnthost_.rec_SelfDBScrCntOver(ZKCnt_SeqId, ZKCTGM_SeqId);
}

qint32 TKXContestGameFrame::ask_GuessFirst(bool isfst) { return cnthost_.guessFirst(get_RoomNum(), isfst); }

void TKXContestGameFrame::send_GuessFirst(bool firstchoice, bool isfst) {
    cnthost_.dSnd_ZKGm_GmGusFst(get_RoomNum(), firstchoice, isfst);
}

// ---- the start

void TKXContestGameFrame::dts_RecZKCntGmStart(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall,
                                              qint32 stmstp, qint32 stmsnd, qint32 stmcut) {
    // These games' clocks count the base time with the added seconds: the
    // byo-yomi periods drive nothing here.
    Q_UNUSED(stmcut);
    const bool player = is_SelfGmUser();
    if (player) cnthost_.setFullScreen(get_RoomNum(), true);
    begin_Contest(gmseqid, fusid, isaddgm);
    show_Badges(kBadgeNone);
    // Ends whatever the timers still had from before, so that start_Game further down begins
    // afresh.
    timers_->game_Over();
    // The hall's records give names and faces; the pairing keeps its levels.
    for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct}) {
        const TKXGoUserInfo* user = host().get_UserInfo_InAll(seat->user_id);
        if (!user) continue;
        // update_User takes over the hall's record, level and score included, so the pairing's two
        // values are saved before it and put back after it.
        const qint32 level = userLevel(*seat);
        const qint32 score = userScore(*seat);
        seat->update_User(user);
        set_UserLevel(*seat, level, score);
    }
    set_PlayerNames();
    set_ContestRule(stmall, stmstp, stmsnd);
    playState().startGame(0);
    board_Begin();
    set_GmUsPnlTop();
    record_Header(kBadgeNone);
    if (isaddgm) memo_Notice(text("ZKGMMSG_GMISADGM"));
    is_rm_gming = true;
    doUs_LstVw_Update_ReGm();
    TKXPlayClockRule rule;
    rule.baseSeconds = rule_Base();
    rule.increment = rule_Step();
    warnLook_ = {};
    timers_->start_Game(rule);
    // The times are loaded but must not run yet. The clocks start below only when away_AtStart has
    // found both players present.
    timers_->clock_Stop();
    setSkin_IsLkOn(!player);
    // A player the hall does not list is away.
    if (!away_AtStart([this](const QString& usid) { return host().get_UserInfo_InAll(usid) != nullptr; })) {
        timers_->clock_Start();
        if (player) {
            // Only a player sends heartbeats, and only once the clocks run.
            timers_->doGm_HeartBeat(true);
            memo_Notice(text(is_SelfIsFirst() == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
        }
    }
    playHost().update_FormCaption();
    // The buttons were last set before the check for absent players. A countdown that has begun
    // since then changes what a player may do.
    set_ButtonOpe();
    const QString first = first_MoveText();
    if (!first.isEmpty()) memo_Notice(first);
}

// Rebuilds the whole room from one message, for a running game as well as a finished one. The
// order is fixed by what each step reads: seats before the own side, User1_IsFst before names and
// clocks, the status before the buttons.
void TKXContestGameFrame::enter_Game(const TKXCntGmEntryHead& e, const QStringList& uslist) {
    Is_CntGmAtch = e.isaddgm;
    steps_->stop_Ready();
    timers_->game_Over();
    show_Badges(kBadgeNone);
    set_RoomNum(e.rmid);
    ZKCnt_SeqId = e.cntid;
    ZKCTGM_SeqId = e.gmid;
    set_Users({e.us1id, e.us1nick, e.us1lev, e.us1score, e.us2id, e.us2nick, e.us2lev, e.us2score}, uslist);
    // Any status other than kStatusPlaying is treated as a finished game.
    const bool running = e.gmstus == kStatusPlaying;
    Status_CntGm = running ? kStatusPlaying : kStatusOver;
    playState().startGame(0);
    // A returning player gets back the own count of draw offers, so that leaving the room does not
    // renew them. A looker-on matches neither id and is given kMaxDrawOffers.
    playState().setDrawOffers(selfId() == e.us1id ? e.us1apstct : selfId() == e.us2id ? e.us2apstct : kMaxDrawOffers);
    set_GameInfo();
    User1_IsFst = e.us1isfst;
    set_PlayerNames();
    set_ContestRule(e.stmall, e.stmstp, e.stmsnd);
    // An ordinary watcher of a running game is kept some moves behind.
    const bool delayed = running && !is_SelfGmUser() && !self_ManagesContests();
    board_Enter(running, delayed);
    set_GmUsPnlTop();
    is_rm_gming = true;
    doUs_LstVw_Update_ReGm();
    // The message lists times by pairing, the clocks want them by mover. If user 1 has 300
    // seconds, user 2 has 200 and user 1 moves second, the first clock gets 200 and the second
    // 300.
    set_Clocks(e.us1isfst ? e.us1lftm : e.us2lftm, e.us1isfst ? e.us2lftm : e.us1lftm);
    const qint32 badge = running ? kBadgeNone : result_Badge(e.gmwiner, e.winscr);
    record_Header(badge);
    if (running) {
        GmOverRst_ShowStr.clear();
        // The own seat is never marked as away here, even if the message still says so, because
        // the own user has just entered.
        steps_->set_Away(true, e.us1isdsnet && selfId() != e.us1id, e.us1dsct);
        steps_->set_Away(false, e.us2isdsnet && selfId() != e.us2id, e.us2dsct);
        // With a player away the clocks stay stopped, as set_Clocks left them, and gm_UserDisNet
        // takes over.
        if (steps_->any_Away()) {
            gm_UserDisNet();
        } else {
            board_SetAway(false);
            timers_->clock_Start();
            if (is_SelfGmUser()) timers_->doGm_HeartBeat(true);
        }
    } else {
        board_Over();
        GmOverRst_ShowStr = resultOf(e.gmwiner, e.winscr);
        show_Badges(badge);
        room_Notice(GmOverRst_ShowStr);
        memo_Result();
    }
    // Only a player of a running game gets the play tools; after the end a player browses like
    // everyone else.
    setSkin_IsLkOn(!(running && is_SelfGmUser()));
    const QString first = first_MoveText();
    if (!first.isEmpty()) memo_Notice(first);
}

// ---- moves

qint32 TKXContestGameFrame::own_MoveMade() {
    // The clock is stopped first, so that the time read below no longer changes. With 40 seconds
    // left and a step of 5, the new time is 45, which is set and returned to the caller. Only a
    // player may call this, because a looker-on would be counted as the second side.
    timers_->clock_Stop();
    const int mover = is_SelfIsFirst() == 1 ? kSideFirst : kSideSecond;
    const qint32 t = seconds(timers_->clocks().side(mover).Base + rule_Step());
    timers_->game_setTime(mover, t, 0);
    timers_->clock_Stop();
    return t;
}

void TKXContestGameFrame::other_MoveMade(bool firstMoved, qint32 rmtm) {
    timers_->clock_Stop();
    // The message's time is taken as it comes, apart from the clamp, and no step is added to it
    // here.
    timers_->game_setTime(firstMoved ? kSideFirst : kSideSecond, seconds(rmtm), 0);
}

// ---- pause and continue

void TKXContestGameFrame::doGm_Pause() {
    if (!board_OwnPlay()) return;
    // Stops the clock before the board is paused, so that the wait costs no time.
    timers_->clock_Stop();
    board_Pause();
    set_ButtonOpe();
}

void TKXContestGameFrame::doGm_Continue() {
    // Does nothing unless the board is paused, so it may be called on any return to the game, as
    // resume_Game does.
    if (!board_Paused()) return;
    board_Continue();
    timers_->clock_Start();
    set_ButtonOpe();
}

// ---- draw offers, resignation, time

void TKXContestGameFrame::doGm_GmToEq_Apply() {
    // Switched off before the question is put, so that a second click cannot open another one.
    Btn_ToStdOff->setEnabled(false);
    if (!is_SelfGmUser() || !board_OwnPlay() || timers_->countdown_Running()) return;
    // The conditions and actions are passed as functions, so the state of the game can be asked
    // again after the question has been answered and not only before it.
    const TKXDrawOffer offer = offer_DrawRequest({boxCaption(), [this](const QString& line) { memo_Notice(line); },
                                                  [this] { return board_OwnPlay(); }, [this] { doGm_Pause(); },
                                                  [this] { send_DrawOffer(); }, drawQuestion(text("MSG_ASAPPSTDOFF"))});
    // Only a declined question brings the button back directly. Once an offer is out,
    // set_ButtonOpe decides.
    if (offer == TKXDrawOffer::Declined) Btn_ToStdOff->setEnabled(true);
}

void TKXContestGameFrame::dts_RecRspStdOff(const QString& usid, bool isagree) {
    memo_Notice(drawAnswerNotice(usid, isagree));
    // Only the answer to the own pending offer lets the game go on.
    const bool asked = usid != selfId() && playState().takeAnswer(TKXPlayRequest::Draw);
    if (asked && !isagree) doGm_Continue();
}

void TKXContestGameFrame::ownTimeOver() {
    own_TimeOver();
    if (IS_SDPLAY) play_Wave(timeOverWave());
}

// ---- the end

void TKXContestGameFrame::dts_GameOver(qint32 winner, const QString& winscr) {
    // Has to be read before the status changes on the next line. If the message came twice, the
    // second would find the game over, and the record would be neither saved nor reported again.
    const bool player = is_SelfGmUser() && Status_CntGm == kStatusPlaying;
    Status_CntGm = kStatusOver;
    board_Over();
    timers_->game_Over();
    steps_->stop_Ready();
    SpTm_DisCnt->hide();
    // The text is stored before the notice and the memo, because memo_Result reads it from this
    // member.
    GmOverRst_ShowStr = resultOf(winner, winscr);
    const qint32 badge = result_Badge(winner, winscr);
    show_Badges(badge);
    cnthost_.setFullScreen(get_RoomNum(), false);
    room_Notice(result_Notice());
    memo_Result();
    is_rm_gming = false;
    setSkin_IsLkOn(true);
    if (player) {
        // The header receives the result before the record is saved, so that the saved game
        // carries it.
        record_Header(badge);
        record_Save();
    }
    playHost().update_FormCaption();
    if (!player) return;
    playHost().set_GmResting(false);
    tell_ContestOver(winner);
}

void TKXContestGameFrame::memo_Result() {
    if (!GmOverRst_ShowStr.isEmpty()) memo_Separated(GmOverRst_ShowStr);
}

// ---- disconnection and return

void TKXContestGameFrame::dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                          qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32) {
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) {
        add_user(user, true);
        for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct})
            if (seat->user_id == usid) seat->update_User(user);
    }
    // Only the returning player's flag is kept.
    const bool user1 = usid == GmUserObj_Fst.user_id;
    if (!player_Back(usid, user1 && us1isdcnet, us1dsct, !user1 && us2isdcnet, us2dsct)) return;
    // Both clocks are set to the message's times and left standing; resume_Game is what starts
    // them again.
    set_Clocks(User1_IsFst ? us1lftm : us2lftm, User1_IsFst ? us2lftm : us1lftm);
    gm_UserDisNet();
    doUs_LstVw_ReDrawAll();
}

void TKXContestGameFrame::resume_Game() {
    timers_->clock_Start();
    if (is_SelfGmUser()) {
        timers_->doGm_HeartBeat(true);
        // Ends a pause that was begun for a draw offer; if there was none, the call has no effect.
        doGm_Continue();
    }
}

// ---- chat

void TKXContestGameFrame::dts_RecChatMsg(const QString& userid, const QString& msg) {
    show_ChatLine(userid, cnthost_.chatLine(userid, msg));
}

void TKXContestGameFrame::rec_UsScmDgm(const TKXOrvanSmcDgm& dgm) { rec_PostedDgm(dgm); }

// ---- clocks

TKXRunningClock TKXContestGameFrame::runningClock() const {
    // An empty result means that no clock runs: no game in progress, a board at rest, or a player
    // away.
    if (Status_CntGm != kStatusPlaying || !board_Running() || board_Away()) return {};
    const int side = board_FirstToMove() ? kSideFirst : kSideSecond;
    // A looker-on gets -1, which matches neither side, so the running clock is never reported as
    // the own one.
    const qint32 own = is_SelfGmUser() ? is_SelfIsFirst() : -1;
    const bool isOwn = (side == kSideFirst && own == 1) || (side == kSideSecond && own == 2);
    // Every user hears the seconds of the clock that runs.
    return {side, true, isOwn};
}

void TKXContestGameFrame::clockShown(int side) {
    QLabel* shown = side == kSideFirst ? SpTm_Fst_AllTm : SpTm_Sct_AllTm;
    const bool running = !timers_->is_GameOver() && runningClock().side == side;
    // Under ten seconds a running clock takes the warning look for the game.
    constexpr qint32 kWarnSeconds = 10;
    // A reference, so the warning stays set once it has been given. A clock that falls to 9
    // seconds and gains a step of 5 shows 14 and is still red on its next turn. set_Clocks and a
    // new game clear it.
    bool& warned = warnLook_[side == kSideFirst ? 0 : 1];
    const qint32 left = timers_->clocks().side(side).Base;
    if (running && left >= 0 && left < kWarnSeconds) warned = true;
    // A clock that is not running has the plain look even after a warning; the red returns when it
    // runs again.
    const QColor colour = !running ? clockPanelColour(false, false)
                          : warned ? QColor(198, 0, 0)
                                   : clockPanelColour(true, false);
    shown->setText(timers_->clocks().clockText(side));
    shown->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; font-size: 16px; font-weight: bold; }")
                             .arg(colour.name()));
}

int TKXContestGameFrame::heartBeatSide() const {
    const qint32 self = is_SelfIsFirst();
    // A looker-on has no side and gets -1.
    return self == 1 ? kSideFirst : self == 2 ? kSideSecond : -1;
}

void TKXContestGameFrame::sendHeartBeat(qint32 base, qint32) {
    // A base time below zero is reported as 0.
    playHost().dts_SdHrtBeatWithGmPlay(get_RoomNum(), qMax(0, base), 1);
}

void TKXContestGameFrame::countdownShown(qint32 secondsLeft) {
    // A negative time hides the countdown and leaves its text alone; 75 shows it as 01:15, and 0
    // is still shown as 00:00.
    SpTm_DisCnt->setVisible(secondsLeft >= 0);
    if (secondsLeft >= 0) SpTm_DisCnt->setText(timeText(secondsLeft));
}
