// The Go play room after a game: the review discussion, in which one user
// at a time drives the finished game's board while the others follow, the
// study window on the room's game, and the rematch.

#include "CFramePlayGoRoom.h"

#include "CKXGoSGFInfo.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/TextSafety.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

using Mng = TKXGoGamePlayManager;

// The kinds of rematch. The number comes in with the question and goes back out in the answer
// through REGM_STUS, so both players must read it alike. Kinds 1 and 5 share one question and one
// rule change; -1 in REGM_STUS means no rematch is pending.
constexpr qint32 kReGmSwap = 1;
constexpr qint32 kReGmSame = 2;
constexpr qint32 kReGmOtherYd = 3;
constexpr qint32 kReGmSelfYd = 4;
constexpr qint32 kReGmSwapAlso = 5;

// Gives the text key of the question for a kind of rematch. An unknown kind gives null, which
// show_ReGameQueryDlg turns into a refusal without asking.
const char* reGameQuestion(qint32 status) {
    switch (status) {
    case kReGmSwap:
    case kReGmSwapAlso: return "MSG_REGM_BWTRS";
    case kReGmSame: return "MSG_REGM_BWSAME";
    case kReGmOtherYd: return "MSG_REGM_OTHERYD";
    case kReGmSelfYd: return "MSG_REGM_SELFYD";
    default: return nullptr;
    }
}

}  // namespace

// ---- the discussion bar

void TFramePlayGoRoom::ini_DiscussBar() {
    // Panel_Bottom has to exist before this runs, as it is the parent of the bar. The bar is built
    // once and starts hidden; set_DiscussButtons decides later what is shown and enabled.
    Panel_Discuss = new QWidget(Panel_Bottom);
    Panel_Discuss->setObjectName(QStringLiteral("Panel_Discuss"));
    Panel_Discuss->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 5px; }"));
    QWidget* p = Panel_Discuss;
    Btn_goStart = makeButton(p, "Btn_goStart", QStringLiteral("|<"), false);
    Btn_goPres5 = makeButton(p, "Btn_goPres5", QStringLiteral("<<"), false);
    Btn_goPres = makeButton(p, "Btn_goPres", QStringLiteral("<"), false);
    Btn_goNext = makeButton(p, "Btn_goNext", QStringLiteral(">"), false);
    Btn_goNext5 = makeButton(p, "Btn_goNext5", QStringLiteral(">>"), false);
    Btn_goEnd = makeButton(p, "Btn_goEnd", QStringLiteral(">|"), false);
    Edit_GoJump = new QLineEdit(p);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    // The validator limits what can be typed to 0 up to the longest record, but it still lets the
    // field be empty. Btn_goJumpClick therefore checks the number again.
    Edit_GoJump->setValidator(new QIntValidator(0, Mng::kMaxRecordMoves, Edit_GoJump));
    Edit_GoJump->setFixedWidth(40);
    Btn_goJump = makeButton(p, "Btn_goJump", QStringLiteral("Go"), false);
    Btn_Study = makeButton(p, "Btn_Study", text("CAP_STUDYPAUSE"), false);
    Btn_Restore = makeButton(p, "Btn_Restore", text("CAP_STUDYRESTORE"), false);
    Btn_BKWTTrs = makeButton(p, "Btn_BKWTTrs", QStringLiteral("●○"), false);
    Btn_AddBlack = makeButton(p, "Btn_AddBlack", QStringLiteral("●"), false);
    Btn_AddWhite = makeButton(p, "Btn_AddWhite", QStringLiteral("○"), false);
    Btn_AddNum = makeButton(p, "Btn_AddNum", QStringLiteral("1"), false);
    Btn_AddCht = makeButton(p, "Btn_AddCht", QStringLiteral("A"), false);
    Btn_ClearMark = makeButton(p, "Btn_ClearMark", text("CAP_CLEARMARK"), false);
    // These five stay pressed to show the chosen tool. They are in no exclusive group, so
    // choose_MarkTool has to release the other four.
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht}) b->setCheckable(true);
    Btn_BKWTTrs->setToolTip(text("HINT_BKWTTRS"));
    Btn_AddBlack->setToolTip(text("HINT_ADDBKSTONE"));
    Btn_AddWhite->setToolTip(text("HINT_ADDWTSTONE"));
    Btn_AddCht->setToolTip(text("HINT_ADDCHT"));
    Btn_goJump->setToolTip(text("HINT_GOJUMP"));
    Rbt_BKFirst = new QRadioButton(text("CAP_BLACK"), p);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst = new QRadioButton(text("CAP_WHITE"), p);
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    // The group is exclusive, so checking one side unchecks the other. show_TurnRadios and
    // choose_MarkTool count on this pairing.
    auto* turn = new QButtonGroup(p);
    turn->addButton(Rbt_BKFirst);
    turn->addButton(Rbt_WTFirst);
    Label_ChgUsNick = new TKXPlainLabel(p);
    Label_ChgUsNick->setObjectName(QStringLiteral("Label_ChgUsNick"));
    Label_ChgUsNick->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    Btn_RecPower = makeButton(p, "Btn_RecPower", text("CAP_RECPOWER"), false);
    Btn_DiscussOver = makeButton(p, "Btn_DiscussOver", text("CAP_DISCUSSOVER"), false);

    auto* rows = new QVBoxLayout(p);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                      Btn_goEnd, Edit_GoJump, Btn_goJump, Btn_Study, Btn_Restore})
        first->addWidget(w);
    auto* second = new QHBoxLayout;
    second->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht,
                                                      Btn_ClearMark, Rbt_BKFirst, Rbt_WTFirst})
        second->addWidget(w);
    // The lead on a row of its own, so that its buttons keep their captions.
    auto* third = new QHBoxLayout;
    third->setSpacing(2);
    third->addWidget(new TKXPlainLabel(text("CAP_FUPANCHGNOWUS") + QStringLiteral(" :"), p));
    third->addWidget(Label_ChgUsNick, 1);
    third->addWidget(Btn_RecPower);
    third->addWidget(Btn_DiscussOver);
    rows->addLayout(first);
    rows->addLayout(second);
    rows->addLayout(third);
    Panel_Discuss->hide();

    // The clicked signal carries a checked flag that the handlers do not take; the inner lambda
    // drops it and calls the member on this room.
    const auto on = [this](QPushButton* b, void (TFramePlayGoRoom::*slot)()) {
        connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    };
    on(Btn_goStart, &TFramePlayGoRoom::Btn_goStartClick);
    on(Btn_goPres5, &TFramePlayGoRoom::Btn_goPres5Click);
    on(Btn_goPres, &TFramePlayGoRoom::Btn_goPresClick);
    on(Btn_goNext, &TFramePlayGoRoom::Btn_goNextClick);
    on(Btn_goNext5, &TFramePlayGoRoom::Btn_goNext5Click);
    on(Btn_goEnd, &TFramePlayGoRoom::Btn_goEndClick);
    on(Btn_goJump, &TFramePlayGoRoom::Btn_goJumpClick);
    on(Btn_Study, &TFramePlayGoRoom::Btn_StudyClick);
    on(Btn_Restore, &TFramePlayGoRoom::Btn_RestoreClick);
    on(Btn_BKWTTrs, &TFramePlayGoRoom::Btn_BKWTTrsClick);
    on(Btn_AddBlack, &TFramePlayGoRoom::Btn_AddBlackClick);
    on(Btn_AddWhite, &TFramePlayGoRoom::Btn_AddWhiteClick);
    on(Btn_AddNum, &TFramePlayGoRoom::Btn_AddNumClick);
    on(Btn_AddCht, &TFramePlayGoRoom::Btn_AddChtClick);
    on(Btn_ClearMark, &TFramePlayGoRoom::Btn_ClearMarkClick);
    on(Btn_RecPower, &TFramePlayGoRoom::Btn_RecPowerClick);
    on(Btn_DiscussOver, &TFramePlayGoRoom::Btn_DiscussOverClick);
    // Qt emits clicked for a user's click but not for setChecked. Code may thus move the radios
    // without changing the side to move on the board.
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { Rbt_BKFirstClick(); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { Rbt_WTFirstClick(); });
}

// Works out the whole bar afresh from three facts: whether a discussion runs, whether the own user
// leads it, and the board's mode. It must run again after a change to one of them. Example: a
// leader in kModDiscuss gets the back steps and the stone tools, but not forward, jump or study; a
// follower gets none of these.
void TFramePlayGoRoom::set_DiscussButtons() {
    Panel_LeftBtomTools->setVisible(!Is_Discuss);
    Panel_Discuss->setVisible(Is_Discuss);
    const bool leads = Is_Discuss && mng_->Is_DiscussOwner;
    // At most one of the two flags is true, since the mode has one value at a time. Both need the
    // lead, so losing it disables the tools of either mode at the next refresh.
    const bool browsing = leads && mode() == Mng::kModReview;
    const bool trying = leads && mode() == Mng::kModDiscuss;
    // Back steps in both modes: in trial play they take trial stones back.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres}) w->setEnabled(leads);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump, Btn_Study})
        w->setEnabled(browsing);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Restore, Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum,
                                                      Btn_AddCht, Btn_ClearMark})
        w->setEnabled(trying);
    // The leader who tries stones chooses the side to move, also one handed
    // the lead while stones are tried.
    if (trying && !Rbt_BKFirst->isEnabled()) {
        show_TurnRadios();
    } else if (!trying) {
        Rbt_BKFirst->setEnabled(false);
        Rbt_WTFirst->setEnabled(false);
    }
    // Ending the discussion and taking the lead back are the room owner's.
    const bool owner = is_SelfRMOwner();
    Btn_RecPower->setVisible(owner);
    Btn_DiscussOver->setVisible(owner);
    // Taking the lead back makes sense only while somebody else holds it, so the button is off
    // when the owner leads.
    Btn_RecPower->setEnabled(owner && Is_Discuss && !mng_->Is_DiscussOwner);
    Btn_DiscussOver->setEnabled(owner && Is_Discuss);
}

// ---- opening and closing the discussion

void TFramePlayGoRoom::set_ToDiscuss(bool isdis) {
    // A repeated request ends here and sends nothing. The rematch code relies on this when it
    // closes a discussion without first asking whether one is open.
    if (Is_Discuss == isdis) return;
    timers_->clock_Stop();
    Is_Discuss = isdis;
    if (isdis)
        mng_->set_ToDiscuss();
    else
        mng_->set_DiscussOver();
    // The lead is cleared on opening as well as on closing. Only the room owner who opens gets it
    // back below, so a new discussion starts with one leader.
    mng_->set_IsDiscussOwner(false);
    if (is_SelfRMOwner()) {
        // Only the owner's client announces the change. The others come here through
        // fupan_RecToDiscuss and must not send it on.
        watchSender_.sendDiscuss(get_RoomNum(), isdis);
        if (isdis) {
            mng_->set_IsDiscussOwner(true);
            const TKXGoUserInfo* self = host().selfUser();
            Label_ChgUsNick->setText(self ? self->user_nickname : QString());
        }
    } else if (isdis) {
        Label_ChgUsNick->setText(USER_ROOM() ? USER_ROOM()->user_nickname : QString());
    }
    // The discussion bar is a child of Panel_Bottom and cannot appear while that panel is hidden.
    if (isdis) Panel_Bottom->show();
    set_ButtonOpe();
    goHost_.update_FormCaption();
}

void TFramePlayGoRoom::set_IsCanDiscuss(bool candis) {
    is_candiscuss = candis;
    set_ButtonOpe();
}

void TFramePlayGoRoom::Btn_BgDiscussClick() { set_ToDiscuss(true); }
void TFramePlayGoRoom::Btn_DiscussOverClick() { set_ToDiscuss(false); }
void TFramePlayGoRoom::fupan_RecToDiscuss(bool isdis) { set_ToDiscuss(isdis); }
void TFramePlayGoRoom::fupan_RecCanDiscuss() { set_IsCanDiscuss(true); }

// ---- the lead

void TFramePlayGoRoom::fupan_NtSdToSendPower(const QString& usid) {
    // Only the room owner hands the lead on, only during a discussion, and not to himself;
    // Btn_RecPowerClick is the way to get it back.
    if (!Is_Discuss || !is_SelfRMOwner() || usid == playState().selfId()) return;
    watchSender_.sendHandPower(get_RoomNum(), usid);
    // Makes the same change here that a received notice would make, so the owner's own board gives
    // up the lead at once.
    fupan_RecToOwnDiscuss(usid);
}

// Serves both the owner's own hand-over and the received notice. The client whose user has this id
// becomes the leader and every other one gives the lead up, so the id alone settles who drives the
// board.
void TFramePlayGoRoom::fupan_RecToOwnDiscuss(const QString& usid) {
    QString nick;
    if (usid == playState().selfId()) {
        mng_->set_IsDiscussOwner(true);
        const TKXGoUserInfo* self = host().selfUser();
        nick = self ? self->user_nickname : QString();
        Label_ChgUsNick->setText(nick);
    } else {
        mng_->set_IsDiscussOwner(false);
        // A leader missing from the hall's map leaves the label as it was.
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) Label_ChgUsNick->setText(user->user_nickname);
        nick = Label_ChgUsNick->text();
    }
    set_ButtonOpe();
    // The line is put together as HTML, so the nickname is escaped; a "<" in it would otherwise be
    // read as markup.
    add_ChatMsg(QStringLiteral("<div width=\"100%\" align=\"left\">") +
                TKXGoUtils::get_HtmlSystemInfoClipStr(platform::escapeHtml(nick), QStringLiteral("#800000"), true) +
                TKXGoUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;&nbsp;") + text("MSG_BESELEDFUPAN"),
                                                      QStringLiteral("#0000ff"), false) +
                QStringLiteral("</div>"));
}

// The owner takes the lead here first and then tells the room. fupan_RecUsOwnerRecPower is the
// receiving side of the same step.
void TFramePlayGoRoom::Btn_RecPowerClick() {
    if (!Is_Discuss || !is_SelfRMOwner()) return;
    mng_->set_IsDiscussOwner(true);
    const TKXGoUserInfo* self = host().selfUser();
    Label_ChgUsNick->setText(self ? self->user_nickname : QString());
    set_ButtonOpe();
    watchSender_.sendTakePower(get_RoomNum());
}

// Whoever receives this gives up the lead, whether or not he held it, and the label names the room
// owner again.
void TFramePlayGoRoom::fupan_RecUsOwnerRecPower() {
    mng_->set_IsDiscussOwner(false);
    Label_ChgUsNick->setText(USER_ROOM() ? USER_ROOM()->user_nickname : QString());
    set_ButtonOpe();
    add_ChatMsg(TKXGoUtils::get_HtmlSystemInfoString(text("MSG_RMOWNERRCFPPW"), QStringLiteral("#0000ff")));
}

// ---- the leader's tools

void TFramePlayGoRoom::Btn_goStartClick() { mng_->go_Start(true); }
void TFramePlayGoRoom::Btn_goPres5Click() { mng_->go_Pres5(); }
void TFramePlayGoRoom::Btn_goPresClick() { mng_->go_Pres(true); }
void TFramePlayGoRoom::Btn_goNextClick() { mng_->go_Next(true); }
void TFramePlayGoRoom::Btn_goNext5Click() { mng_->go_Next5(); }
void TFramePlayGoRoom::Btn_goEndClick() { mng_->go_End(); }

void TFramePlayGoRoom::Btn_goJumpClick() {
    bool ok = false;
    // The ok flag keeps an empty field from being taken as a jump to move 0: "35" jumps to 35, ""
    // does nothing.
    const int num = Edit_GoJump->text().trimmed().toInt(&ok);
    if (ok) mng_->go_ToNum(num);
}

void TFramePlayGoRoom::Btn_StudyClick() {
    // A result of 0 or less means that the board did not enter trial play, so the buttons stay as
    // they are.
    if (mng_->set_ToStudyPlay() <= 0) return;
    set_ButtonOpe();
}

// Shows the board's side to move and opens the choice. Setting the check marks does not call the
// click handlers, so Is_BlackTurn is read here and not written.
void TFramePlayGoRoom::show_TurnRadios() {
    Rbt_BKFirst->setChecked(mng_->Is_BlackTurn);
    Rbt_WTFirst->setChecked(!mng_->Is_BlackTurn);
    Rbt_BKFirst->setEnabled(true);
    Rbt_WTFirst->setEnabled(true);
}

void TFramePlayGoRoom::Btn_RestoreClick() {
    mng_->set_ToStudyOnly();
    set_ButtonOpe();
}

void TFramePlayGoRoom::Rbt_BKFirstClick() {
    // The radio writes the side to move only while stones are being tried; in other modes a click
    // leaves the board's turn alone.
    if (mode() == Mng::kModDiscuss) mng_->Is_BlackTurn = Rbt_BKFirst->isChecked();
}

void TFramePlayGoRoom::Rbt_WTFirstClick() {
    // The same flag seen from White: with this radio checked, Is_BlackTurn becomes false.
    if (mode() == Mng::kModDiscuss) mng_->Is_BlackTurn = !Rbt_WTFirst->isChecked();
}

void TFramePlayGoRoom::choose_MarkTool(QPushButton* pressed, int markMode) {
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
        b->setChecked(b == pressed);
    mng_->set_MarkMode(markMode);
    // Past this point the side to move is changed too, which is allowed only when
    // set_DiscussButtons has opened the radios.
    if (!Rbt_BKFirst->isEnabled() || !Rbt_WTFirst->isEnabled()) return;
    // The side checked is the side to move, as a click on it would make it.
    if (markMode == Mng::kMarkBlack) {
        Rbt_WTFirst->setChecked(true);
        // The handler is called by hand because setChecked emits no clicked signal; without the
        // call the radio would move and the board's turn would not.
        Rbt_WTFirstClick();
    }
    if (markMode == Mng::kMarkWhite) {
        Rbt_BKFirst->setChecked(true);
        Rbt_BKFirstClick();
    }
}

void TFramePlayGoRoom::Btn_BKWTTrsClick() { choose_MarkTool(Btn_BKWTTrs, Mng::kMarkAlternate); }
void TFramePlayGoRoom::Btn_AddBlackClick() { choose_MarkTool(Btn_AddBlack, Mng::kMarkBlack); }
void TFramePlayGoRoom::Btn_AddWhiteClick() { choose_MarkTool(Btn_AddWhite, Mng::kMarkWhite); }
void TFramePlayGoRoom::Btn_AddNumClick() { choose_MarkTool(Btn_AddNum, Mng::kMarkNumbers); }
void TFramePlayGoRoom::Btn_AddChtClick() { choose_MarkTool(Btn_AddCht, Mng::kMarkLetters); }
void TFramePlayGoRoom::Btn_ClearMarkClick() { mng_->clear_Marks(true); }

// ---- following the leader

void TFramePlayGoRoom::fupan_RecDSGoStart() { mng_->go_RecStart(); }
void TFramePlayGoRoom::fupan_RecDSGoPres() { mng_->go_RecPres(); }
void TFramePlayGoRoom::fupan_RecDSGoPres5() { mng_->go_RecPres5(); }
void TFramePlayGoRoom::fupan_RecDSGoNext() { mng_->go_RecNext(); }
void TFramePlayGoRoom::fupan_RecDSGoNext5() { mng_->go_RecNext5(); }
void TFramePlayGoRoom::fupan_RecDSGoJump(qint32 stdx) { mng_->go_RecJump(stdx); }

void TFramePlayGoRoom::fupan_RecDSToStudyOnly() {
    // The mode changes under the buttons here, so they are worked out again, as after the leader's
    // own switch.
    mng_->go_RecSetStudyOnly();
    set_ButtonOpe();
}

void TFramePlayGoRoom::fupan_RecDSToStudyPlay() {
    mng_->go_RecSetStudyPlay();
    set_ButtonOpe();
}

void TFramePlayGoRoom::fupan_RecDSAddStone(qint32 x, qint32 y, qint32 colour) { mng_->go_RecAddStone(x, y, colour); }
void TFramePlayGoRoom::fupan_RecDSAddMark(qint32 x, qint32 y, QChar chr) { mng_->go_RecAddMark(x, y, chr); }
void TFramePlayGoRoom::fupan_RecDSClrMarks() { mng_->go_RecClrMarks(); }

// Plays the list in its given order through the handler of a single stone, so both ways give the
// same board. An empty list changes nothing.
void TFramePlayGoRoom::fupan_StoneList(const GoStoneList& list) {
    for (const GoPointTriple& p : list) fupan_RecDSAddStone(p.pos_x, p.pos_y, p.st_color);
}

void TFramePlayGoRoom::fupan_MarkList(const GoMarkList& list) {
    for (const GoMarkTriple& m : list) fupan_RecDSAddMark(m.pos_x, m.pos_y, m.adchr);
}

// ---- the study window

void TFramePlayGoRoom::Btn_RStudyClick() { crt_StudyWindow(); }

void TFramePlayGoRoom::crt_StudyWindow() {
    // The study window gets the game as SGF text and not the board itself. The -1 asks for the end
    // of the game.
    goHost_.toShowStudyDlg_Go(get_GameSgfString(), get_RoomNum(), Now_QPNumID, is_CanDgmMsg, -1);
}

// ---- rematch

bool TFramePlayGoRoom::show_ReGameQueryDlg(qint32 regmstus) {
    const char* key = reGameQuestion(regmstus);
    if (!key) return false;
    // The scope object is destroyed only after the return expression is evaluated, so it lasts for
    // as long as the question is open.
    BusyScope busy(*this);
    return ask(text("MSG_REGM") + QStringLiteral("( ") + QString::number(get_RoomNum()) + u' ' +
                   text("USPOS_GMRMNMGO") + QStringLiteral(" )"),
               text(key));
}

void TFramePlayGoRoom::dotrs_RecQueryReGame(qint32 regmstus) {
    // No kind is pending while the question is open. If an answer is handled in that time,
    // dotrs_RecRspReGame finds -1 and does not start a game from it.
    REGM_STUS = -1;
    // A kind outside 1..5 is refused without a question (and has no answer
    // message to send).
    const bool agree = show_ReGameQueryDlg(regmstus);
    // The kind has to be stored before the answer goes out, because dotrs_RspReGame sends it and
    // returns early below 0. After a yes it stays stored, since set_GameReAgain builds the new
    // rule from it.
    REGM_STUS = regmstus;
    dotrs_RspReGame(agree);
    // An owner who refuses frees the challenger's seat and forgets the kind, after the answer has
    // gone out, as the answer needs both.
    if (!agree && is_SelfRMOwner()) {
        set_UserChallenger(nullptr);
        REGM_STUS = -1;
    }
}

void TFramePlayGoRoom::dotrs_RspReGame(bool isagree) {
    if (REGM_STUS < 0 || !USER_ROOM() || !USER_CHALLENGER()) return;
    watchSender_.sendReGameAnswer(get_RoomNum(), REGM_STUS, is_SelfRMOwner(), isagree);
}

void TFramePlayGoRoom::dotrs_RecRspReGame(bool isagree) {
    if (isagree && USER_CHALLENGER() && REGM_STUS >= 0 && is_SelfRMOwner()) {
        dotrs_ReqReGm();
        return;
    }
    mng_->game_Over();
    // The nickname is copied before the seat is cleared below, because the message still has to
    // name the challenger.
    const QString nick = USER_CHALLENGER() ? USER_CHALLENGER()->user_nickname : QString();
    add_GameInfo(nick + u' ' + text("MSG_REGM_DENY"));
    set_UserChallenger(nullptr);
    REGM_STUS = -1;
    if (!is_SelfRMOwner()) dotrs_ReqReGm();
}

// The discussion is closed first, so when the owner ends one this way, its closing notice goes out
// before the rematch notice. The rematch notice is given only the room number; each side works out
// the rule from its own REGM_STUS.
void TFramePlayGoRoom::dotrs_ReqReGm() {
    set_ToDiscuss(false);
    watchSender_.sendReGame(get_RoomNum());
    set_GameReAgain();
}

// The receiving side of dotrs_ReqReGm: the same steps without the rematch notice.
void TFramePlayGoRoom::dotrs_RecReGm() {
    set_ToDiscuss(false);
    set_GameReAgain();
}

void TFramePlayGoRoom::set_DoIniBd_WithDis() {
    // Read before anything is reset, because the calls below may change the mode and the lead that
    // it depends on.
    const bool ledReview = mode() == Mng::kModReview && mng_->Is_DiscussOwner;
    // The flag is cleared directly and not through set_ToDiscuss, so no closing notice is sent to
    // the room.
    Is_Discuss = false;
    is_candiscuss = false;
    set_RMType_GMLkOn();
    // Only the owner or the one who led the review empties his board, at the size of the last
    // game; for the others this step is left out.
    if (is_SelfRMOwner() || ledReview) mng_->ini_StonesInfo(mng_->Game_Rule().game_road, 0);
    mng_->set_DiscussOver();
    set_ButtonOpe();
    goHost_.update_FormCaption();
}

void TFramePlayGoRoom::set_GameReAgain() {
    // A copy of the last rule, so the board keeps its own until game_setRule accepts the changed
    // one.
    TKXGOGameRuleInfo rule = mng_->Game_Rule();
    switch (REGM_STUS) {
    case kReGmSwap:
    case kReGmSwapAlso:
        rule.yield_count = 0;
        // Colours swap: 1 becomes 2, and any other value becomes 1. With yield_count set to 0, a
        // last game with stone_col 1 and yield_count 1 is followed by one with 2 and 0.
        rule.stone_col = rule.stone_col == 1 ? 2 : 1;
        break;
    case kReGmOtherYd:
        // Unlike the swap, this kind and the next set the colour outright, so the result does not
        // depend on the last game's colours.
        rule.yield_count = 1;
        rule.stone_col = 1;
        break;
    case kReGmSelfYd:
        rule.yield_count = 1;
        rule.stone_col = 2;
        break;
    // kReGmSame and -1 land here, and the last rule is used again unchanged.
    default: break;
    }
    // The room's copy follows only when the board took the rule, so the two do not drift apart.
    if (mng_->game_setRule(rule)) gmRule_.set_Rule(&rule);
    // The kind is used up once the rule is built; left in place, it could be applied to a later
    // rematch.
    REGM_STUS = -1;
    set_RMType_GMPlay();
    set_GameStart();
}
