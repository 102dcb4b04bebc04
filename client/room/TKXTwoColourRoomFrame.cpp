/*
 * Builds the left side of a room for a two-colour board game and steers the game through it: a
 * column with the two seats, the board panel with its corner buttons, and the tool row below.
 * ini_TwoColourCtrls makes the widgets and has to run before the methods that place or fill them.
 * Names, clocks and flags live in seats_ and players_, where index 0 is the first colour and 1 the
 * second, wherever the seats stand on screen. Take-back and draw requests go out through
 * playState(), pause the own game, and are settled when the matching answer comes in. Watching
 * rooms follow the same requests through the watch_ methods, which act on the clocks instead.
 */
#include "TKXTwoColourRoomFrame.h"
#include "client/model/PlayerLevelText.h"

#include "SeatOrder.h"
#include "TKXBoardEdgeButtons.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

constexpr int kFaceSize = 56;
constexpr int kPieceSize = 24;
constexpr int kCornerButton = 22;
// From one corner button to the next: 22 pixels of button and a gap of 4.
constexpr int kCornerStep = 26;
// The board's panel: tells its owner when its size changed.
class BoardPanel final : public QWidget {
public:
    // The callback is called without a test, so it must not be empty: calling an empty
    // std::function throws.
    BoardPanel(QWidget* parent, std::function<void()> resized) : QWidget(parent), resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// A null name leaves the label without an object name.
QLabel* newLabel(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new TKXPlainLabel(caption, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

// Anything but kSideSecond counts as the first colour, so an unexpected side lands on index 0
// instead of outside the arrays.
int seatIndex(int side) { return side == TKXTwoColourRoomFrame::kSideSecond ? 1 : 0; }

}  // namespace

TKXTwoColourRoomFrame::TKXTwoColourRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent)
    : TKXPlayRoomFrame(host, playHost, parent) {
    // The timers get this frame as their host, so they must not be used beyond its life.
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->IS_SDSCT = false;
    follow_OwnRdyState();
}

TKXTwoColourRoomFrame::~TKXTwoColourRoomFrame() = default;

// Until this has run, set_GameButtons keeps its five buttons disabled. join_RunningReview, and
// place_Tools during a review, use review_ without a test and so need it made first.
void TKXTwoColourRoomFrame::ini_Review(TKXReviewBoard& board, qint32 firstTrs) {
    review_ = std::make_unique<TKXRoomReview>(*this, board, firstTrs);
}

// Enters a room where a review is already running. False means the room was left because its owner
// is needed but unknown; the caller must then not go on setting up the room.
bool TKXTwoColourRoomFrame::join_RunningReview(const QString& usownerid, const QString& dschgusid, bool ownerNeeded,
                                               const std::function<void()>& showGame) {
    set_UserRoom(seatUser(usownerid));
    if (ownerNeeded && !USER_ROOM()) {
        exit_Room();
        return false;
    }
    // The game is shown before the playing flags are cleared and the clock stopped, and the review
    // joins last, on a room that no longer counts as playing.
    showGame();
    is_rm_gming = false;
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    set_RMType_GMLkOn();
    Is_InGaming_ = false;
    timers_->clock_Stop();
    review_->join(dschgusid);
    return true;
}

// ---- controls

void TKXTwoColourRoomFrame::ini_TwoColourCtrls(const TKXTwoColourLook& look) {
    // Stored before ini_PlayersPanel runs, because the seats already write a first clockText(0)
    // while they are made.
    clockSeparator_ = look.clockSeparator;
    // The panel may report a resize before its buttons exist; place_CornerButtons copes with that.
    Panel_LeftTopBase = new BoardPanel(Panel_Left, [this] { place_CornerButtons(); });
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->setMinimumSize(260, 280);
    // The corner buttons are in no layout. They lie over the board panel, and place_CornerButtons
    // moves them by hand.
    const auto corner = [this](const char* name, const QString& caption, const char* hint) {
        QPushButton* b = makeButton(Panel_LeftTopBase, name, caption);
        b->setToolTip(text(hint));
        b->setFixedSize(kCornerButton, kCornerButton);
        return b;
    };
    Btn_FullScreenP = corner("Btn_FullScreenP", QStringLiteral("□"), "CAP_FULLSCREEN");
    Btn_ShowTools = corner("Btn_ShowTools", QStringLiteral("▤"), "HINT_HIDETOOLBAR");
    Btn_ShowCodP = corner("Btn_ShowCodP", look.coordCaption, "HINT_BOARDCOD");
    // Must stay the last of the four corner buttons to be made: place_CornerButtons takes this
    // pointer as the sign that the others exist too.
    Btn_TrsBoard = corner("Btn_TrsBoard", QStringLiteral("⇅"), "HINT_TRSBOARD");
    picture_CornerButtons();
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { sw_ToolPanel(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });

    auto* rightTools = new QHBoxLayout(Panel_RightTools);
    rightTools->setContentsMargins(0, 0, 0, 0);
    Btn_RStudy = makeButton(Panel_RightTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    Btn_RStudy->setToolTip(text("CAP_STUDYGO"));
    rightTools->addWidget(Btn_RStudy);

    // Makes Btn_Regret, Btn_StandOff and Btn_ToLoss, so it has to come before their connections
    // below, and Panel_LeftBotmBase, which the left column takes at the end.
    ini_ToolsBar();
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { board_ShowCoordinates(); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { board_Turn(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_Regret, &QPushButton::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { Btn_StandOffClick(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { Btn_ToLossClick(); });
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ini_PlayersPanel(look));
    // The stretch gives the board the width that the fixed player column leaves over.
    top->addWidget(Panel_LeftTopBase, 1);
    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addLayout(top, 1);
    left->addWidget(Panel_LeftBotmBase);
}

// Runs at each resize of the board panel and refits what depends on its size. In a panel of 400 by
// 300 the buttons stand at x 376: full screen at y 3, tools at 276, coordinates at 250 and the
// board turn at 224.
void TKXTwoColourRoomFrame::place_CornerButtons() {
    if (!Btn_TrsBoard) return;  // a resize while the controls are made
    const int left = Panel_LeftTopBase->width() - kCornerButton - 2;
    const int h = Panel_LeftTopBase->height();
    Btn_FullScreenP->move(left, 3);
    Btn_ShowTools->move(left, h - kCornerButton - 2);
    Btn_ShowCodP->move(left, h - kCornerButton - 2 - kCornerStep);
    Btn_TrsBoard->move(left, h - kCornerButton - 2 - 2 * kCornerStep);
    // The board is fitted first: place_Tools below reads the position of its image, and the
    // buttons are raised afterwards so that the board does not cover them.
    boardResized();
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard}) b->raise();
    place_PlayerColumn();
    place_Tools();
}

// Widens the seat column when the room has space to spare. The column and the board share one
// width, so w stays the same when the column takes pixels from the board. The resize this sets off
// therefore computes the same column again and the calls come to rest.
void TKXTwoColourRoomFrame::place_PlayerColumn() {
    if (!Panel_GMUsBase || !Panel_GMUsBase->layout()) return;
    // The area of the column and the board: from the column's left to the board panel's right.
    const int w = Panel_LeftTopBase->geometry().right() + 1 - Panel_GMUsBase->x();
    // The lower bound is the seats plus 2 pixels on both sides. With seats of 108 and a column of
    // 150 the left margin below becomes 40; at the smallest column, 112, it is 2.
    const int column = std::max(playerColumnWidth(w, Panel_LeftTopBase->height()), seatWidth_ + 4);
    Panel_GMUsBase->setFixedWidth(column);
    // The seats keep their width, 2 pixels from the column's right edge.
    Panel_GMUsBase->layout()->setContentsMargins(column - seatWidth_ - 2, 0, 2, 0);
}

// Centres the visible tools under the board's image by setting the width of the spacer before
// them. A hidden bar is skipped; sw_ToolPanel calls this again when it shows the bar.
void TKXTwoColourRoomFrame::place_Tools() {
    if (!toolsLead_ || Panel_LeftBotmBase->isHidden()) return;
    const bool review = Is_Discuss();
    // During a review the row holds the review's own tools, so their width is the one to centre.
    QWidget* tools = review ? review_->Panel_GmStudyTools : Panel_LeftBtomTools;
    toolsRow_->setContentsMargins(0, review ? 4 : 2, 0, 2);
    const int width = tools->sizeHint().width();
    const auto [imageLeft, imageWidth] = boardImage();
    // Brings the image's left edge from the board panel's coordinates into those of the tool bar,
    // by way of their common parent Panel_Left.
    const int underImage = Panel_LeftTopBase->mapTo(Panel_Left, QPoint(imageLeft, 0)).x() - Panel_LeftBotmBase->x();
    // An image at 120, 400 wide, with tools of 300 gives 120 + 50 = 170. A bar of 450 limits that
    // to 150, so that the tools end at its right edge.
    int left = std::min(underImage + (imageWidth - width) / 2, Panel_LeftBotmBase->width() - width);
    // Tools wider than the bar start at its left edge rather than before it.
    left = std::max(left, 0);
    // A layout does not notice a changed spacer by itself; without the invalidate the tools would
    // stay where they were.
    toolsLead_->changeSize(left, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    toolsRow_->invalidate();
}

// Btn_ShowTools is left out here: ini_ToolsBar hands it to boardedge::followToolsPanel, together
// with the same pictures.
void TKXTwoColourRoomFrame::picture_CornerButtons() {
    const QList<QImage>& pictures = roomMix().NormToolsBtnList;
    boardedge::showPicture(*Btn_ShowCodP, pictures, boardedge::kCoordinatesPicture);
    boardedge::showPicture(*Btn_FullScreenP, pictures, boardedge::kFullScreenPicture);
    boardedge::showPicture(*Btn_TrsBoard, pictures, boardedge::kTurnBoardPicture);
}

void TKXTwoColourRoomFrame::ini_ToolsBar() {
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
    // The row is a spacer, the tools and a stretch. place_Tools moves the tools by resizing the
    // spacer, and the stretch takes up the rest.
    toolsRow_ = new QHBoxLayout(Panel_LeftBotmBase);
    toolsRow_->setContentsMargins(0, 2, 0, 2);
    toolsRow_->setSpacing(0);
    toolsLead_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The layout owns the spacer from here on; toolsLead_ is a plain pointer to it and must not be
    // deleted.
    toolsRow_->addSpacerItem(toolsLead_);
    toolsRow_->addWidget(Panel_LeftBtomTools);
    toolsRow_->addStretch(1);
    boardedge::followToolsPanel(*Btn_ShowTools, *Panel_LeftBotmBase, roomMix().NormToolsBtnList, host().langTexts());
}

// Fills the seats_ entry of this side and returns its panel, which the caller places.
// Panel_GMUsBase must exist, as it becomes the parent.
QWidget* TKXTwoColourRoomFrame::ini_SeatPanel(int side, const TKXColourSeatNames& names, const QPixmap& piece) {
    TKXColourSeatPanel& s = seats_[seatIndex(side)];
    s.panel = new QWidget(Panel_GMUsBase);
    s.panel->setObjectName(QLatin1String(names.panel));
    const TKXGoResourceMIX& mix = roomMix();
    s.face = newLabel(s.panel, names.face);
    s.face->setFixedSize(kFaceSize, kFaceSize);
    s.face->setScaledContents(true);
    const QImage defaultFace = mix.get_UsFace();
    // Missing pictures leave the label blank but at its fixed size, so the seat keeps its shape.
    if (!defaultFace.isNull()) s.face->setPixmap(QPixmap::fromImage(defaultFace));
    s.piece = newLabel(s.panel, names.piece);
    s.piece->setFixedSize(kPieceSize, kPieceSize);
    s.piece->setScaledContents(true);
    if (!piece.isNull()) s.piece->setPixmap(piece);
    s.result = newLabel(s.panel, names.result);
    // Both seats carry the same winner's picture from the start; show_ResultFlags merely shows or
    // hides it.
    s.result->setPixmap(QPixmap::fromImage(mix.SGmRstPng_W));
    s.result->hide();
    s.name = newLabel(s.panel, names.name);
    s.name->setWordWrap(true);
    s.clock = newLabel(s.panel, names.clock, clockText(0));
    s.clock->setAlignment(Qt::AlignCenter);
    s.clock->setMinimumHeight(30);
    // A disabled clock marks a side whose time is not running; show_SeatClock switches it.
    s.clock->setEnabled(false);
    auto* head = new QHBoxLayout;
    head->addWidget(s.face);
    auto* marks = new QVBoxLayout;
    marks->addWidget(s.piece);
    marks->addWidget(s.result);
    head->addLayout(marks);
    auto* col = new QVBoxLayout(s.panel);
    col->setContentsMargins(2, 2, 2, 2);
    col->addLayout(head);
    col->addWidget(s.name);
    col->addWidget(s.clock);
    return s.panel;
}

// Stacks the second colour's seat at the top, the time information in the middle and the first
// colour's seat at the foot. The look's arrays are indexed like seats_: 0 for the first colour.
QWidget* TKXTwoColourRoomFrame::ini_PlayersPanel(const TKXTwoColourLook& look) {
    Panel_GMUsBase = new QWidget(Panel_Left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    QWidget* second = ini_SeatPanel(kSideSecond, look.seats[1], look.pieces[1]);
    auto* info = new QWidget(Panel_GMUsBase);
    info->setObjectName(QStringLiteral("Panel_GmTimeInfo"));
    Label_LmtmInfo = newLabel(info, "Label_LmtmInfo");
    Label_StpTmInfo = newLabel(info, "Label_StpTmInfo");
    for (QLabel* l : {Label_LmtmInfo, Label_StpTmInfo}) l->setWordWrap(true);
    Img_RstF_EQ = newLabel(info, "Img_RstF_EQ");
    Img_RstF_EQ->hide();
    ShpLabel_DisCont = newLabel(info, "ShpLabel_DisCont", QStringLiteral("05 : 00"));
    ShpLabel_DisCont->setAlignment(Qt::AlignCenter);
    ShpLabel_DisCont->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(160,0,0); color: white; font-size: 19px; font-weight: bold; }"));
    ShpLabel_DisCont->hide();
    auto* infoCol = new QVBoxLayout(info);
    infoCol->setContentsMargins(2, 2, 2, 2);
    infoCol->addWidget(Label_LmtmInfo);
    infoCol->addWidget(Label_StpTmInfo);
    infoCol->addWidget(Img_RstF_EQ, 0, Qt::AlignHCenter);
    infoCol->addWidget(ShpLabel_DisCont);
    // The ready panel is not made here; adding it to this layout makes it a child of the
    // information panel.
    infoCol->addWidget(Pnl_GmRdy);
    QWidget* first = ini_SeatPanel(kSideFirst, look.seats[0], look.pieces[0]);
    // The seats are 108 wide, or as wide as the base-time line needs so that its text fits.
    seatWidth_ = std::max(108, ruleLineWidth(Label_LmtmInfo->font(), text("GAME_LMTMCAP")) - 4);
    Panel_GMUsBase->setFixedWidth(seatWidth_ + 4);
    auto* col = new QVBoxLayout(Panel_GMUsBase);
    col->setContentsMargins(2, 0, 2, 0);
    col->addWidget(second);
    col->addStretch(1);
    col->addWidget(info);
    col->addStretch(1);
    col->addWidget(first);
    // Second names for widgets of the seats, bound to the colour and not to the place: they still
    // fit after order_Seats has changed the order.
    Image_BKFace = seat(kSideSecond).face;
    Label_BlackName = seat(kSideSecond).name;
    SpTm_BK_AllTm = seat(kSideSecond).clock;
    Img_RstF_BK = seat(kSideSecond).result;
    Img_RstF_WT = seat(kSideFirst).result;
    return Panel_GMUsBase;
}

// Changes just the places in the column. seats_ and players_ keep their colour order, so names,
// clocks and results need no update.
void TKXTwoColourRoomFrame::order_Seats(bool firstAtFoot) {
    order_SeatColumn(Panel_GMUsBase, seats_[0].panel, seats_[1].panel, firstAtFoot);
}

void TKXTwoColourRoomFrame::sw_ToolPanel() {
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while a
    // parent is not shown, and the switch would then go the wrong way.
    Panel_LeftBotmBase->setVisible(Panel_LeftBotmBase->isHidden());
    place_Tools();
}

// ---- players

const TKXGoUserInfo* TKXTwoColourRoomFrame::seatUser(const QString& usid) const {
    // An empty id is no user. The own user is looked up before the host's list, and an unknown id
    // gives null, so callers must test the result.
    if (usid.isEmpty()) return nullptr;
    const TKXGoUserInfo* self = host().selfUser();
    if (self && self->user_id == usid) return self;
    return host().get_UserInfo_InAll(usid);
}

QString TKXTwoColourRoomFrame::nickOf(const QString& usid) const {
    const TKXGoUserInfo* user = seatUser(usid);
    return user ? user->user_nickname : QString();
}

QString TKXTwoColourRoomFrame::nickShow(const QString& nick, qint32 level) const {
    // An empty nick stays empty rather than becoming a bare level, so that tests for an empty name
    // still work.
    return nick.isEmpty() ? nick : platform::model::nickWithLevel(nick, levelText(level));
}

void TKXTwoColourRoomFrame::set_PlayerNames(const QString& firstnick, const QString& secondnick, qint32 firstlevel,
                                            qint32 secondlevel) {
    const QString nicks[2] = {firstnick, secondnick};
    const qint32 levels[2] = {firstlevel, secondlevel};
    for (int i = 0; i < 2; ++i) {
        players_[i].nick = nicks[i];
        players_[i].level = levels[i];
        // An empty nick is stored in players_, but the label keeps the name it showed before.
        if (!nicks[i].isEmpty()) seats_[i].name->setText(nickShow(nicks[i], levels[i]));
    }
    set_SeatsByColour();
}

void TKXTwoColourRoomFrame::set_GmUsRmShowInfo(const QString& ownerArg, const QString& rivalArg,
                                               const QString& firstArg, const QString& secondArg, qint32 firstlevel,
                                               qint32 secondlevel, bool ownerIsFirst, bool clearUnknown) {
    // Copies first: the arguments may be fields of the seats replaced below.
    const QString ownerid = ownerArg, rivalid = rivalArg, firstnick = firstArg, secondnick = secondArg;
    const TKXGoUserInfo* owner = seatUser(ownerid);
    const TKXGoUserInfo* rival = seatUser(rivalid);
    // An id that finds no user leaves the previous owner or rival in place, unless clearUnknown
    // asks for the entry to be emptied.
    if (owner || clearUnknown) set_UserRoom(owner);
    if (rival || clearUnknown) set_UserChallenger(rival);
    // Turns owner and rival into colours. With owner "a", rival "b" and ownerIsFirst false, index
    // 0 gets "b" and index 1 gets "a"; gmusid_fst and gmusid_sct must keep matching these two.
    players_[0].usid = gmusid_fst = ownerIsFirst ? ownerid : rivalid;
    players_[1].usid = gmusid_sct = ownerIsFirst ? rivalid : ownerid;
    set_PlayerNames(firstnick, secondnick, firstlevel, secondlevel);
    const TKXGoResourceMIX& mix = roomMix();
    for (int i = 0; i < 2; ++i) {
        const TKXGoUserInfo* user = seatUser(players_[i].usid);
        const QImage img = user ? mix.get_UsFace(user->user_faceid) : QImage();
        // An unknown user, or one whose picture is missing, leaves the face already shown.
        if (!img.isNull()) seats_[i].face->setPixmap(QPixmap::fromImage(img));
    }
}

// Changes the seat's widgets alone. The ids and nicks in players_ stay as they are, so this does
// not seat the user.
void TKXTwoColourRoomFrame::show_SeatUser(bool first, const TKXGoUserInfo& user) {
    const TKXColourSeatPanel& seat = seats_[first ? 0 : 1];
    seat.name->setText(nickShow(user.user_nickname, userLevel(user)));
    const QImage face = roomMix().get_UsFace(user.user_faceid);
    if (!face.isNull()) seat.face->setPixmap(QPixmap::fromImage(face));
}

void TKXTwoColourRoomFrame::set_PlayersByColour(bool ownerIsFirst) {
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    // Without both users the colours cannot be given out, and the seats stay unchanged.
    if (!owner || !rival) return;
    const TKXGoUserInfo& first = ownerIsFirst ? *owner : *rival;
    const TKXGoUserInfo& second = ownerIsFirst ? *rival : *owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, first.user_nickname, second.user_nickname, userLevel(first),
                       userLevel(second), ownerIsFirst);
}

// ---- lines and caption

void TKXTwoColourRoomFrame::show_RuleLines(qint32 gameType, qint32 timeBase, qint32 timeStep, qint32 regtCount) {
    const QString limit = platform::baseTimeCaption(host().langTexts(), timeBase);
    const QString step = text("GAME_ONESTEPADSEC") + QStringLiteral(" : ") + QString::number(timeStep);
    // A count of zero or less reads as take-backs not permitted.
    const QString regret = regtCount > 0 ? text("GAME_PMTREGRET") + QStringLiteral(" : ") + QString::number(regtCount) +
                                               text("GAME_COUNTCAP")
                                         : text("GAME_NOTPMTREGRET");
    const QString pad = QStringLiteral("  ");
    // A friendly game names its kind alone: after the rated kind's name it
    // would name both kinds.
    add_GameInfo(QStringList{pad + text(gameType == kGameKindFriendly ? "GAME_TPFDSP" : "GAME_TPCONT"),
                             pad + limit + QStringLiteral(" ; ") + step, pad + regret});
    Label_LmtmInfo->setText(limit);
    Label_StpTmInfo->setText(step);
}

void TKXTwoColourRoomFrame::show_RecordLines(const QStringList& info, qint32 regtCount) {
    if (info.isEmpty()) return;
    QStringList lines;
    // The entry at index 3 is dropped and the take-back line goes in before the last entry: of six
    // entries 0 to 5 the room shows 0, 1, 2, 4, the take-back line and 5. The last entry is added
    // separately, so it stays even when its index is 3.
    for (qsizetype i = 0; i + 1 < info.size(); ++i)
        if (i != 3) lines << info.at(i);
    lines << (regtCount > 0 ? text("GAME_PMTREGRET") + QStringLiteral(" : ") + QString::number(regtCount) + u' ' +
                                  text("GAME_COUNTCAP")
                            : text("GAME_NOTPMTREGRET"));
    lines << info.last();
    add_GameInfo(lines);
}

QString TKXTwoColourRoomFrame::frameTitle(const char* gameKey, const char* firstColourKey, const QString& extra,
                                          qint32 gameType, const QString& result) const {
    QString title = QString::number(get_RoomNum()) + text("USPOS_ROOMHD") + text(gameKey) + text("USPOS_RMGM") +
                    QStringLiteral("   ") + extra;
    // Taken from the labels, so the names appear as the seats show them, level included.
    const QString second = seats_[1].name->text();
    const QString first = seats_[0].name->text();
    // The names go into the title just when the seats stand by colour and both are filled;
    // otherwise a name could be printed beside the wrong colour.
    if (seats_ByColour() && !second.isEmpty() && !first.isEmpty())
        title += second + QStringLiteral("【") + text("CAP_BLACK") + QStringLiteral("】 VS  ") + first +
                 QStringLiteral("【") + text(firstColourKey) + QStringLiteral("】   ");
    // For other kinds of game the title ends here, without the kind and without the result.
    if (gameType != kGameKindRated && gameType != kGameKindFriendly) return title;
    title += text(gameType == kGameKindFriendly ? "FMT_GMFD" : "FMT_GMCT") + QStringLiteral("   ");
    return title + result;
}

// ---- seats' clocks and result flags

void TKXTwoColourRoomFrame::show_SeatClock(int side, qint32 seconds, bool active, bool countdown) {
    QLabel* clock = seat(side).clock;
    // Time below zero is shown as zero.
    clock->setText(clockText(seconds < 0 ? 0 : seconds));
    clock->setEnabled(active);
    clock->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 20px; font-weight: bold; background: %1; }")
                             .arg(clockPanelColour(active, countdown).name()));
}

void TKXTwoColourRoomFrame::show_ResultFlags(TKXSeatResult result) {
    // Everything is first put back to the state without a result, so a new result can follow an
    // old one and None simply clears the flags.
    for (QLabel* l : {Img_RstF_EQ, seats_[0].result, seats_[1].result}) l->hide();
    for (const TKXColourSeatPanel& s : seats_) s.clock->show();
    const TKXGoResourceMIX& mix = roomMix();
    switch (result) {
    case TKXSeatResult::None: return;
    case TKXSeatResult::NoGame:
    case TKXSeatResult::Draw:
        // No game and a draw share one label between the seats and differ in its picture.
        Img_RstF_EQ->setPixmap(QPixmap::fromImage(result == TKXSeatResult::NoGame ? mix.SGmRstPng_N : mix.SGmRstPng_S));
        Img_RstF_EQ->show();
        ShpLabel_DisCont->hide();
        return;
    case TKXSeatResult::FirstWins:
    case TKXSeatResult::SecondWins: {
        const TKXColourSeatPanel& winner = seats_[result == TKXSeatResult::FirstWins ? 0 : 1];
        winner.result->show();
        // The winner's flag takes the place of that seat's clock; the reset above brings the clock
        // back.
        winner.clock->hide();
        return;
    }
    }
}

// ---- notices

void TKXTwoColourRoomFrame::note_Connection(const QString& nick, const char* key, bool toPlayer, bool separated) {
    // A player is told in a dialog, others by a line in the room; separated matters for the line
    // alone.
    const QString note = nick + u' ' + text(key);
    if (toPlayer)
        host().Show_KXFMsgDlg(note);
    else
        add_GameLine(note, separated);
}

void TKXTwoColourRoomFrame::keep_SavedRecord(const QString& path) {
    // An empty path means that saving failed. It is stored as well, so the path of an earlier
    // record does not remain.
    lastSaved_ = path;
    if (!path.isEmpty()) return;
    // The record layer's reason is not for users: the room says it in its own words.
    add_GameLine(platform::fillPlaceholders(text("CCQP_SAVEFAIL"), {text("MSG_SGFSAVE_FAIL")}), false);
}

void TKXTwoColourRoomFrame::offer_Draw(qint32 trsid) {
    if (!playState().canOfferDraw()) {
        Btn_StandOff->setEnabled(false);
        add_GameLine(text("MSG_GMRMSTDOFFOVF"), false);
    }
    offer_DrawRequest({text("MSG_ASAPPSTDOFF"),
                       [this](const QString& line) { add_ChatMsg(host().webMsgs().get_NmMngSysWebMsg(line, true)); },
                       [this] { return is_InGaming(); }, [this] { set_GmPause(); },
                       [this, trsid] {
                           sendTrs(trsid, {QString::number(get_RoomNum())});
                           set_ButtonOpe();
                       }});
}

void TKXTwoColourRoomFrame::request_TakeBack(qint32 trsid) {
    // The button is tested first, so a click that does not count opens no request in playState().
    // A request that was refused there is not sent either.
    if (!Btn_Regret->isEnabled() || !playState().beginRequest(TKXPlayRequest::TakeBack)) return;
    // The own game rests until take_TakeBackAnswer resumes it.
    set_GmPause();
    set_ButtonOpe();
    sendTrs(trsid, {QString::number(get_RoomNum())});
}

namespace {
QString answerFlag(bool yes) { return yes ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

void TKXTwoColourRoomFrame::answer_TakeBack(qint32 trsid) {
    if (!is_InGaming()) return;
    bool agreed = false;
    {
        // The busy state covers just the question and must end before the buttons are set and the
        // answer is sent.
        BusyScope busy(*this);
        agreed = ask_Request(timers(), text("MSG_GOREGRET"));
    }
    if (agreed) board_TakeBack();
    set_ButtonOpe();
    // A refusal is sent as well, as "0": the asking side paused its game and waits for an answer
    // to go on.
    sendTrs(trsid, {QString::number(get_RoomNum()), answerFlag(agreed)});
}

void TKXTwoColourRoomFrame::take_TakeBackAnswer(bool isagree) {
    // An answer to which no take-back request is open is dropped, so a repeated or late one cannot
    // move the board back.
    if (!playState().takeAnswer(TKXPlayRequest::TakeBack)) return;
    game_Resume();
    if (isagree) {
        board_TakeBack();
        // Counted on agreement alone; a refused request does not use up a take-back.
        playState().noteTakeBackUsed();
    }
    set_ButtonOpe();
    add_GameLine(text(isagree ? "MSG_GOREGRETYES" : "MSG_GOREGRETNO"), false);
}

void TKXTwoColourRoomFrame::watch_Request(const QString& usid, const char* key) {
    note_UserRequest(usid, key);
    // The field set while the method says no is the watcher's case: a game runs in the room, but
    // the own user is not playing it. Players stop their time through set_GmPause instead.
    if (Is_InGaming_ && !is_InGaming()) timers().clock_Stop();
}

void TKXTwoColourRoomFrame::watch_Answer(const QString& usid, const char* key, bool goesOn) {
    note_UserRequest(usid, key);
    // With goesOn false the clocks that watch_Request stopped stay stopped.
    if (goesOn && Is_InGaming_ && !is_InGaming()) timers().clock_Start();
}

void TKXTwoColourRoomFrame::watch_TakeBackAnswer(bool isagree, const QString& usid) {
    // The game goes on after either answer, so the clocks restart even on a refusal.
    watch_Answer(usid, isagree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET", true);
    // Two plies back leave the same side to move.
    if (isagree && Is_InGaming_ && !is_InGaming() && board_TakeBack()) study_TakeBack();
}

void TKXTwoColourRoomFrame::answer_DrawOffer(qint32 trsid) {
    if (!is_InGaming()) return;
    bool agreed = false;
    {
        BusyScope busy(*this);
        agreed = ask_Request(timers(), text("MSG_APPSTDOFF"));
    }
    // The game can end while the question is open, so it is tested again before pausing. The
    // answer is sent in either case.
    if (agreed && is_InGaming()) set_GmPause();
    set_ButtonOpe();
    sendTrs(trsid, {QString::number(get_RoomNum()), answerFlag(agreed)});
}

void TKXTwoColourRoomFrame::take_DrawAnswer(bool isagree) {
    if (!playState().takeAnswer(TKXPlayRequest::Draw)) return;
    add_GameLine(text(isagree ? "MSG_STDOFFOK" : "MSG_STDOFFNO"), false);
    // After an agreed draw the game stays paused and does not resume; a refusal continues it and
    // sets the buttons anew.
    if (isagree) return;
    game_Resume();
    set_ButtonOpe();
}

void TKXTwoColourRoomFrame::set_GameButtons(const TKXColourButtonState& state) {
    // All five start disabled, so each early return below leaves them off unless the review has
    // set its own.
    for (QPushButton* b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss, Btn_RStudy}) b->setEnabled(false);
    // True from the review means that it has taken over the buttons, and the game's rules must not
    // change them afterwards.
    if (!review_ || review_->set_Buttons(!state.boardInPlay)) return;
    Btn_RStudy->setEnabled(!state.ownGameRuns);
    if (!state.playRoom || !state.boardInPlay) return;
    TKXPlayButtonInput in;
    // Constant, since the return above has already sorted out rooms without a running board.
    in.phase = TKXPlayPhase::Playing;
    in.ownTurn = state.ownTurn;
    in.boardCanTakeBack = state.boardCanTakeBack;
    const TKXPlayButtons b = playState().buttons(in);
    // playState() has the final say, because it knows the open requests and the take-backs already
    // used.
    Btn_ToLoss->setEnabled(b.resign);
    Btn_Regret->setEnabled(b.takeBack);
    Btn_StandOff->setEnabled(b.draw);
}

bool TKXTwoColourRoomFrame::ask_Again() {
    bool again = false;
    {
        BusyScope busy(*this);
        again = ask(text("MSG_REGM"), text("MSG_REGM_NORM"));
    }
    // Sent for yes and no alike, after the busy state has ended.
    playHost().dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), again);
    return again;
}

// ---- timers

void TKXTwoColourRoomFrame::sendHeartBeat(qint32 base, qint32) {
    playHost().dts_SdHrtBeatWithGmPlay(get_RoomNum(), base, 1);
}

void TKXTwoColourRoomFrame::countdownShown(qint32 secondsLeft) {
    // A negative value means that no countdown runs; zero is still shown.
    if (secondsLeft < 0) {
        ShpLabel_DisCont->hide();
        return;
    }
    ShpLabel_DisCont->setText(TKXGoUtils::get_TimeMidSecStringShow(secondsLeft));
    ShpLabel_DisCont->show();
}
