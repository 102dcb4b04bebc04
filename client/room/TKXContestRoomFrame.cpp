/*
 * Carries out the contest steps that do not depend on the game: the ready panel, the start, draw
 * offers, resignation, lost connections, the title, the players' chat pane and the user menu.
 * Server messages change Status_CntGm, the pairing flags or the away marks kept in steps_, and the
 * game's room is then driven through hooks such as pause_OwnGame, away_Shown and buttons_Update.
 * The ready panel must be built before it is shown, counted or hidden, since those calls use it
 * untested. A start has to set the status to playing before absent players are handled, because
 * gm_UserDisNet does nothing in another status.
 */
#include "TKXContestRoomFrame.h"

#include "TKXPlayRoomTimers.h"
#include "TKXWebPaneMenu.h"

#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"

TKXContestRoomFrame::TKXContestRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent)
    : TKXPlayRoomFrame(host, playHost, parent) {
    // Users by name, last first.
    Sort_FQ = false;
    // The steps get this room as their host while it is still under construction. Until the
    // derived constructors have run, a virtual call through that reference does not reach the
    // game's own overrides.
    steps_ = std::make_unique<TKXContestRoomSteps>(playHost.clock(), static_cast<TKXContestRoomStepsHost&>(*this));
}

TKXContestRoomFrame::~TKXContestRoomFrame() = default;

// ---- the ready panel

void TKXContestRoomFrame::ini_ReadyPanel(QWidget* board, const ReadyLook& look) {
    Pnl_GmReady = new QWidget(board);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    // The selector names the panel itself, so the border and background are not taken over by the
    // two labels inside it.
    Pnl_GmReady->setStyleSheet(QStringLiteral("#Pnl_GmReady { background: %1; border: 2px solid %2; }")
                                   .arg(look.background.name(), look.border.name()));
    Lbl_RdyGm = new TKXPlainLabel(text("ZKGM_GMPYVSRDY"), Pnl_GmReady);
    Lbl_RdyGm->setObjectName(QStringLiteral("Lbl_RdyGm"));
    QFont bold = Lbl_RdyGm->font();
    bold.setBold(true);
    // Grown from the size the font has: a font set in pixels has no point size.
    if (look.fontGrow > 0) bold.setPointSizeF(QFontInfo(bold).pointSizeF() + look.fontGrow);
    Lbl_RdyGm->setFont(bold);
    Lbl_RdyGm->setAlignment(Qt::AlignCenter);
    Lbl_RdyGm->setWordWrap(look.wrap);
    STmShow_GmReady = new TKXPlainLabel(Pnl_GmReady);
    STmShow_GmReady->setObjectName(QStringLiteral("STmShow_GmReady"));
    STmShow_GmReady->setAlignment(Qt::AlignCenter);
    STmShow_GmReady->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(198,0,0); font-size: 28px; font-weight: bold; }"));
    auto* column = new QVBoxLayout(Pnl_GmReady);
    column->addWidget(Lbl_RdyGm);
    column->addWidget(STmShow_GmReady);
    // An invalid size is kept as it is: it tells place_ReadyPanel to fit the panel to its text
    // instead of using a fixed size.
    readySize_ = look.size;
    readyClock_ = look.clockCount;
    if (readySize_.isValid()) Pnl_GmReady->resize(readySize_);
    Pnl_GmReady->hide();
}

void TKXContestRoomFrame::place_ReadyPanel() {
    if (!Pnl_GmReady) return;
    // Fitted anew at each showing, because show_ReadyPanel may just have put in the other, longer
    // or shorter text.
    if (!readySize_.isValid()) Pnl_GmReady->adjustSize();
    const QWidget* board = Pnl_GmReady->parentWidget();
    // Centred in the board's own coordinates: a board 600 wide and a panel 240 wide give x = 180.
    // A panel larger than the board gets a negative position and overhangs on both sides.
    Pnl_GmReady->move((board->width() - Pnl_GmReady->width()) / 2, (board->height() - Pnl_GmReady->height()) / 2);
    Pnl_GmReady->raise();
}

// Turns the inherited judgement items into those of this game. Each item is looked up by its old
// object name, then renamed, given the game's text and bound to its code 1, 2 or 3, which goes
// unchanged to send_Judgement. After the call the first two items are found under their new names
// only; an item that does not exist is skipped.
void TKXContestRoomFrame::ini_JudgeMenu(const char* firstWinsKey, const char* firstLosesKey) {
    struct Judgement {
        const char* from;
        const char* name;
        const char* key;
        qint32 jdg;
    };
    const Judgement judgements[] = {{"Menu_MngJdgBKWin", "Menu_MngJdgFstWin", firstWinsKey, 1},
                                    {"Menu_MngJdgBKLoss", "Menu_MngJdgFstLoss", firstLosesKey, 2},
                                    {"Menu_MngJdgHe", "Menu_MngJdgHe", "MENU_JDGHE", 3}};
    for (const Judgement& j : judgements) {
        QAction* item = Menu_MngJdgGmRes->findChild<QAction*>(QLatin1String(j.from));
        if (!item) continue;
        item->setObjectName(QLatin1String(j.name));
        item->setText(text(j.key));
        // Drops every earlier connection from this item's trigger to the room; otherwise one click
        // would also run the old handler, or send the judgement twice after a second call.
        disconnect(item, &QAction::triggered, this, nullptr);
        // The code is captured by value, since the table is gone by the time the item is clicked.
        connect(item, &QAction::triggered, this, [this, jdg = j.jdg] { send_Judgement(jdg); });
    }
}

void TKXContestRoomFrame::hold_OwnGame() {
    Btn_RExtRoom->setEnabled(false);
    Status_CntGm = kStatusPlaying;
}

void TKXContestRoomFrame::ready_Begins(bool isaddgm) {
    if (is_SelfGmUser()) hall_InGame();
    Is_CntGmAtch = isaddgm;
}

void TKXContestRoomFrame::show_ReadyPanel(bool isaddgm) {
    Lbl_RdyGm->setText(text(isaddgm ? "ZKGM_GMADDPYVSRDY" : "ZKGM_GMPYVSRDY"));
    place_ReadyPanel();
    Pnl_GmReady->show();
    Pnl_GmReady->raise();
}

void TKXContestRoomFrame::show_ReadyCount(qint32 secondsLeft) {
    // A late tick may bring a negative count, which is shown as zero. With the clock look 75
    // seconds read 01:15, without it 75.
    const qint32 s = qMax(0, secondsLeft);
    STmShow_GmReady->setText(
        readyClock_ ? QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'))
                    : QString::number(s));
}

void TKXContestRoomFrame::hide_ReadyPanel() { Pnl_GmReady->hide(); }

void TKXContestRoomFrame::showDlg_GuessStone(bool isfst) {
    BusyScope busy(*this);
    steps_->showDlg_GuessStone(isfst);
}

// ---- the contest

void TKXContestRoomFrame::set_GameInfo() {
    // The missing-game text is taken when either id is empty. The stored text is used again by
    // get_FrameTitleInfo, so this has to run after the ids are set.
    ZKCntGm_SInfo = ZKCnt_SeqId.isEmpty() || ZKCTGM_SeqId.isEmpty() ? text("ZKGM_GMBEDEL") : contest_GameText();
    contestInfo_Notice(ZKCntGm_SInfo);
}

void TKXContestRoomFrame::tell_ContestOver(qint32 winner) {
    // Called for a draw too; only the notice is withheld then. The won flag is false both for the
    // loser and for a user outside the pairing, so the draw must be passed separately.
    const QString notice = contest_GameOver(self_Won(winner), winner == kDraw);
    if (winner != kDraw) game_Notice(notice);
}

// ---- draw offers

void TKXContestRoomFrame::dts_RecStdOff(const QString& usid) {
    BusyScope busy(*this);
    // The echo of the own offer asks nothing: only the other player answers.
    if (!usid.isEmpty() && usid == selfId()) return;
    // Someone who does not play the running game is told of the offer but never asked, so no
    // answer goes out from his room.
    if (!is_SelfPlayGming()) {
        game_Notice(platform::fillPlaceholders(text("MSG_APPSTDOFFUS"), {noticeName(usid)}));
        return;
    }
    const bool yes = ask(drawCaption(), drawQuestion(text("MSG_APPSTDOFF")));
    // Agreement pauses the own game before the answer is sent, so that it does not run on while
    // the end is awaited. A refusal leaves the game as it was.
    if (yes) pause_OwnGame();
    send_DrawAnswer(yes);
}

void TKXContestRoomFrame::begin_Contest(const QString& gmseqid, const QString& fusid, bool isaddgm) {
    ++Now_QPNumID;
    ZKCTGM_SeqId = gmseqid;
    Is_CntGmAtch = isaddgm;
    steps_->stop_Ready();
    GmOverRst_ShowStr.clear();
    // The pairing must be known by now. User 1 moves first only when the ids are equal; with every
    // other id user 2 counts as the first mover.
    User1_IsFst = fusid == pairId(true);
    Status_CntGm = kStatusPlaying;
    if (is_SelfGmUser()) playHost().set_GmResting(false);
}

// Marks as away each entrant whom the given test does not find, and returns whether someone is
// missing. Old marks are cleared first, so an absence from the last game does not stop this one.
// When it returns true, the away countdown has already been started through gm_UserDisNet,
// provided the status was playing.
bool TKXContestRoomFrame::away_AtStart(const std::function<bool(const QString&)>& present) {
    steps_->clear_Away();
    for (bool user1 : {true, false})
        if (!present(pairId(user1))) steps_->one_Disconnected(user1);
    if (!steps_->any_Away()) return false;
    gm_UserDisNet();
    return true;
}

// ---- resignation and time

void TKXContestRoomFrame::dts_SfGmOver_Snd(bool askFirst) {
    BusyScope busy(*this);
    if (!can_Resign()) return;
    // Asked only after can_Resign has agreed. The answer may take a while, so resign_Now tests
    // again whether the own game still runs, and a game that ended meanwhile sends no resignation.
    if (askFirst && !confirm(boxCaption(), text("MSG_ZKCNTACQSURRD"))) return;
    resign_Now();
}

void TKXContestRoomFrame::resign_Now() {
    if (!is_SelfPlayGming()) return;
    // Disabled before anything is sent, so a second click cannot resign twice.
    Btn_ToLoss->setEnabled(false);
    pause_OwnGame();
    send_Resign();
}

void TKXContestRoomFrame::own_TimeOver() {
    // A watcher's room shows the same clocks, but only the player's own room may report the time
    // as over.
    if (!is_SelfPlayGming()) return;
    pause_OwnGame();
    send_TimeOver();
}

// ---- players away and back

void TKXContestRoomFrame::dts_SOneDisConnect(const QString& usid, const QString&) {
    del_user(usid);
    user_Gone(usid);
    // A watcher's lost connection does not count user 2 away: it would stop the game.
    if (!is_Player(usid)) return;
    steps_->one_Disconnected(usid == pairId(true));
    gm_UserDisNet();
}

void TKXContestRoomFrame::gm_UserDisNet() {
    // Brings the board, the clocks and the buttons in line with the away marks, so callers change
    // the marks first. While someone is away the countdown runs; with no mark left it stops and
    // the game resumes. The notices follow the marks, not the event: if user 1 is already away and
    // user 2 drops, both are named.
    if (Status_CntGm != kStatusPlaying) return;
    if (steps_->any_Away()) {
        away_Shown(true);
        clocks().dotm_disconnect();
        for (bool user1 : {true, false})
            if (steps_->is_Away(user1)) game_Notice(awayNotice(user1));
        buttons_Update();
        return;
    }
    clocks().dotm_stopdisconnect();
    away_Shown(false);
    resume_Game();
    buttons_Update();
}

bool TKXContestRoomFrame::player_Back(const QString& usid, bool away1, qint32 drops1, bool away2, qint32 drops2) {
    if (!is_Player(usid)) return false;
    // The own user is never marked away, whatever the message says, since this room is plainly
    // connected. If both flags are set and the own user is user 1, only user 2 stays marked. The
    // game does not go on from here: the marks are merely updated, and gm_UserDisNet acts on them.
    steps_->set_Away(true, away1 && selfId() != pairId(true), drops1);
    steps_->set_Away(false, away2 && selfId() != pairId(false), drops2);
    game_Notice(backNotice(usid));
    return true;
}

QString TKXContestRoomFrame::refuse_AddedGame() {
    steps_->stop_Ready();
    // Back to no game, so the title shows the pairing as not begun. The notice is returned for the
    // caller to show.
    Status_CntGm = kStatusNone;
    buttons_Update();
    return platform::fillPlaceholders(text("GAME_TPSEL_DSGRGM"), {pairNick(false)});
}

// ---- frame operations

QString TKXContestRoomFrame::get_FrameTitleInfo() const {
    const QString room = platform::fillPlaceholders(text("ZKGM_RMTIT_ALLSMP"), {QString::number(get_RoomNum())});
    const QString vs = pairNick(true) + QStringLiteral(" VS ") + pairNick(false) + QStringLiteral("  ");
    // Tested before the status, so a game without its ids gets the missing-game text even if the
    // status still says playing or over.
    if (ZKCnt_SeqId.isEmpty() || ZKCTGM_SeqId.isEmpty()) return room + QStringLiteral(" ") + vs + text("ZKGM_GMBEDEL");
    if (Status_CntGm == kStatusNone) return ZKCntGm_SInfo + QStringLiteral(" ") + vs + text("ZKGM_GMNOTBEGIN");
    if (Status_CntGm != kStatusPlaying && Status_CntGm != kStatusOver) return room;
    // The second mover stands on the left: when user 1 moves first, the negation picks user 2 here
    // and user 1 after the VS.
    QString title = ZKCntGm_SInfo + QStringLiteral(" ") + pairNick(!User1_IsFst) + QStringLiteral("【") +
                    sideCaption(false) + QStringLiteral("】 VS  ") + pairNick(User1_IsFst) + QStringLiteral("【") +
                    sideCaption(true) + QStringLiteral("】   ");
    if (Status_CntGm == kStatusOver) title += GmOverRst_ShowStr;
    return title;
}

void TKXContestRoomFrame::exit_Room() {
    steps_->stop_Ready();
    if (is_SelfPlayGming()) playHost().set_GmResting(false);
    post_CloseRoom(true);
}

void TKXContestRoomFrame::Btn_RExtRoomClick() {
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    // A true result ends the click here, with neither the question nor the exit.
    if (leave_HeldWhileAway()) return;
    if (confirm(boxCaption(), text("MSG_ZKCNTQTRMGMG"))) exit_Room();
}

bool TKXContestRoomFrame::can_CallManager() const {
    // The panel is tested for null first, because a room may ask before its panel has been built.
    return !timers().countdown_Running() && !(Pnl_GmReady && Pnl_GmReady->isVisible()) && is_SelfPlayGming();
}

// ---- queries and texts

bool TKXContestRoomFrame::is_SelfGmUser() const { return !selfId().isEmpty() && is_Player(selfId()); }

bool TKXContestRoomFrame::self_ManagesContests() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self && self->ustype_CanMnyZKCntRm();
}

bool TKXContestRoomFrame::self_Won(qint32 winner) const {
    // Without this test an empty own id would equal a pair id that is still empty and count as a
    // win.
    if (selfId().isEmpty()) return false;
    return (winner == kUser1 && selfId() == pairId(true)) || (winner == kUser2 && selfId() == pairId(false));
}

QString TKXContestRoomFrame::nickOf(const QString& usid) const {
    // The pairing is asked before the user list, so a player who has dropped out of the list keeps
    // his nickname in the notices. An unknown user is shown by his id.
    if (usid == pairId(true)) return pairNick(true);
    if (usid == pairId(false)) return pairNick(false);
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    return user ? user->user_nickname : usid;
}

QString TKXContestRoomFrame::boxCaption() const {
    return text("APP_CAP") + QStringLiteral(" 【*** ") + text("ZKGM_CAP") + QStringLiteral(" ***】");
}

QString TKXContestRoomFrame::noticeName(const QString& usid) const {
    return QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】");
}

QString TKXContestRoomFrame::awayNotice(bool user1) const {
    return QStringLiteral("【 ") + pairNick(user1) + QStringLiteral(" 】") + text("MSG_DISCONNECTSONE");
}

QString TKXContestRoomFrame::backNotice(const QString& usid) const {
    return QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】") + text("MSG_DISCTCOMBACK");
}

// ---- chat

void TKXContestRoomFrame::ini_PlayersChatPane() {
    Wbw_GmChat = new WebPane(WBsw_ChatInfo->parentWidget());
    Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
    paneMenu().attach(Wbw_GmChat, false);
    Wbw_GmChat->navigateBlank();
    // Connected before the page is loaded, so that its completion is not missed. The font and the
    // link hook belong to the loaded document and are set again each time one completes.
    connect(Wbw_GmChat, &WebPane::documentComplete, this, [this] {
        Wbw_GmChat->setBodyFontFamily(playHost().chat_FontFamily());
        hook_ChatLinks(Wbw_GmChat);
    });
    Wbw_GmChat->loadPage(TKXGoUtils::get_HtmlPageString());
    if (auto* split = qobject_cast<QSplitter*>(WBsw_ChatInfo->parentWidget())) split->addWidget(Wbw_GmChat);
}

namespace {

void addTo(WebPane& pane, const QString& html) {
    // Scrolling to the end is the fallback when the click on the page's auto_scroll element
    // reports failure. If the text was not inserted, nothing scrolls.
    if (pane.insertAdjacentHTML_BeforeEnd(html) && !pane.click(QStringLiteral("auto_scroll"))) pane.scrollToEnd();
}

}  // namespace

void TKXContestRoomFrame::reset_WebFont() {
    TKXPlayRoomFrame::reset_WebFont();
    if (Wbw_GmChat) Wbw_GmChat->setBodyFontFamily(playHost().chat_FontFamily());
}

void TKXContestRoomFrame::add_ChatMsg(const QString& html) {
    TKXPlayRoomFrame::add_ChatMsg(html);
    if (Wbw_GmChat) addTo(*Wbw_GmChat, html);
}

void TKXContestRoomFrame::show_ChatLine(const QString& userid, const QString& html) {
    if (html.isEmpty()) return;
    // The base's method is named on purpose: the override in this class also writes to the
    // players' pane, and a player's line would then appear there twice.
    TKXPlayRoomFrame::add_ChatMsg(html);
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(userid);
    // Players are known by the pairing alone, so their lines still count when the user list no
    // longer holds them. For others the lookup may give null, which means not a manager.
    const bool fromPlayerOrManager = is_Player(userid) || (user && user->ustype_CanMnyZKCntRm());
    if (Wbw_GmChat && is_LkOnInGming() && fromPlayerOrManager) addTo(*Wbw_GmChat, html);
}

void TKXContestRoomFrame::show_ChatPaneOf(bool lookOn) {
    // With no players' pane the general pane stays visible for players too; otherwise exactly one
    // of the two is shown.
    WBsw_ChatInfo->setVisible(lookOn || !Wbw_GmChat);
    if (Wbw_GmChat) Wbw_GmChat->setVisible(!lookOn);
}

// ---- the user menu

// The own user: his information only; a manager as target: information and
// a message; a manager of the room: the managers' items (putting out of the
// room or off the platform not for the two players); anyone else the user
// items (none for a blocked target) and the application for the game.
void TKXContestRoomFrame::set_MenuOpe() {
    // The lookup also reaches items in submenus. The names used below must exist, as the result is
    // used without a test.
    const auto item = [this](const char* name) { return PopMenu_User->findChild<QAction*>(QLatin1String(name)); };
    const auto offer = [&](const char* name) {
        QAction* a = item(name);
        a->setVisible(true);
        a->setEnabled(true);
    };
    // The menu is reused for each user, so everything is hidden first; otherwise items offered for
    // the last target would remain. The game application is only greyed, not hidden.
    for (const char* name : {"MenuUs_Usinfo", "MenuUs_UsDisOwner", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg",
                             "MenuUs_TrsMoney", "MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"})
        item(name)->setVisible(false);
    MenuUsMNG_FT->menuAction()->setVisible(false);
    item("MenuUs_PlayApply")->setEnabled(false);
    const TKXGoUserInfo* self = host().selfUser();
    if (USID_SHOW.isEmpty() || !self) return;
    if (USID_SHOW == self->user_id) {
        offer("MenuUs_Usinfo");
        return;
    }
    const TKXGoUserInfo* target = host().get_UserInfo_InAll(USID_SHOW);
    if (!target) return;
    offer("MenuUs_Usinfo");
    // Tested before the own rights, so a manager gets no managing items against another manager.
    if (target->ustype_CanMnyZKCntRm()) {
        offer("MenuUs_SdMsg");
        return;
    }
    if (self->ustype_CanMnyZKCntRm()) {
        MenuUsMNG_FT->menuAction()->setVisible(true);
        MenuUsMNG_FT->menuAction()->setEnabled(true);
        const bool player = is_Player(USID_SHOW);
        item("MenuUsMNG_FBTAllChat")->setEnabled(true);
        item("MenuUsMNG_FBTRmEnter")->setEnabled(!player);
        item("MenuUsMNG_FBTPTCom")->setEnabled(!player);
        offer("MenuUs_SdMsg");
        return;
    }
    // Information was offered above, so a blocked user's menu still holds that one item.
    if (playHost().is_UserBlocked(USID_SHOW)) return;
    for (const char* name : {"MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg", "MenuUs_TrsMoney"}) offer(name);
    item("MenuUs_PlayApply")->setEnabled(target->is_CanInvatedGm(get_ChessType()));
}
