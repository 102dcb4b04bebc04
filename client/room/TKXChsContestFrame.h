#pragma once

// The contest room of the two chess games over the shared contest frame:
// the board hooks over the game's contest board (the shared contest board of
// the model layer), the record's date and the game's moves on entering, the
// result badges and the game-over animation, the memo lines, and the rule
// hints. Mng is the game's contest board, Rule its rule, Move its stored
// move, Services the game's room services (rule-hint setting). A game's room
// adds its pieces, texts, messages and the study window.

#include "TKXContestGameFrame.h"

#include "client/model/CKXGoUtils.h"
#include "client/protocol/ContestGameEntry.h"
#include "platform/LanguageTexts.h"

#include <QList>

#include <algorithm>
#include <memory>
#include <utility>

template <class Mng, class Rule, class Move, class Services>
class TKXChsContestFrame : public TKXContestGameFrame {
public:
    // ---- frame operations
    qint32 get_RoomType() const override { return kRmContestGame; }
    qint32 get_RoomNum() const override { return Room_Num; }
    void set_RoomNum(qint32 roomnum) override {
        TKXGoFrameInterface::set_RoomNum(roomnum);
        if (mng_) mng_->Room_ID = roomnum;
        set_CanChat(!playHost().is_InForbitChatRm(roomnum));
    }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override { TKXContestRoomFrame::add_ChatMsg(html); }
    qint32 get_GameStones() const override { return mng_->get_NowStCount(); }

    // The game-over animation: winner code, whether user 1 moved first, the
    // local user's number in the pairing (1, 2, or 0 for a watcher); -1 none.
    static qint32 get_GameOverFlashId(qint32 winner, bool user1First, qint32 selfUser) {
        // Animations: 1 second mover wins, 3 first mover wins, 4 second
        // mover loses, 6 first mover loses, 7 a draw.
        constexpr qint32 kSecondWins = 1, kFirstWins = 3, kSecondLoses = 4, kFirstLoses = 6, kDrawn = 7;
        switch (winner) {
        case kDraw: return kDrawn;
        case kUser1:
            if (selfUser == 2) return user1First ? kSecondLoses : kFirstLoses;
            return user1First ? kFirstWins : kSecondWins;
        case kUser2:
            if (selfUser == 1) return user1First ? kFirstLoses : kSecondLoses;
            return user1First ? kSecondWins : kFirstWins;
        default: return -1;
        }
    }

    // ---- state (read by tests and the main window)
    Mng& manager() { return *mng_; }
    const Mng& manager() const { return *mng_; }
    // The own record as last saved at a game's end; empty before.
    const QString& lastSavedRecord() const { return lastSaved_; }

protected:
    // What differs in the rule: the rule colours of the two movers, how the
    // rule lines join the added seconds, whether a separator heads them
    // (else it follows the contest's information line).
    struct RuleStyle {
        qint32 firstColour;
        qint32 secondColour;
        const char* stepJoin;
        bool separated;
    };

    TKXChsContestFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXContestRoomHost& cnthost, const Look& look,
                       Services& services, RuleStyle style, QWidget* parent)
        : TKXContestGameFrame(host, playHost, cnthost, look, parent), services_(services), style_(style) {
        Rule::set_Default_GMRule(&GM_RuleInfo);
    }

    // What the own move's board result asks of the server.
    enum class OwnVerdict { None, WinOther, OwnLoss, RuleDraw, Stalemate };
    // After the own move was sent: a verdict pauses the game and goes to the
    // server; without one the game goes on.
    void own_Verdict(OwnVerdict verdict) {
        if (verdict == OwnVerdict::None) {
            set_ButtonOpe();
            clocks().clock_Start();
            return;
        }
        doGm_Pause();
        send_Verdict(verdict);
    }
    virtual void send_Verdict(OwnVerdict verdict) = 0;

    bool leave_HeldWhileAway() const override { return self_Away(); }

    // The room makes its board, then finishes the frame's set-up.
    void set_Board(std::unique_ptr<Mng> mng) {
        mng_ = std::move(mng);
        mng_->set_IsManager(self_ManagesContests());
        finish_Setup();
    }

    // ---- the board
    void board_SetActor(qint32 role) override { mng_->game_setSelfActor(role); }
    bool board_OwnPlay() const override {
        return mng_->Mng_Mode == Mng::kModPlay && mng_->UsTp_Self != Mng::kRoleWatcher;
    }
    bool board_Paused() const override { return mng_->Mng_Mode == Mng::kModPause; }
    bool board_OwnTurn() const override { return mng_->Game_Turn; }
    bool board_FirstToMove() const override { return mng_->Is_GmFstTurn; }
    void board_Pause() override { mng_->game_Pause(); }
    void board_Continue() override { mng_->game_Continue(); }
    void board_SetAway(bool away) override { mng_->Is_InDiscont = away; }
    bool board_Away() const override { return mng_->Is_InDiscont; }
    bool board_Running() const override { return mng_->Mng_Mode == Mng::kModPlay || mng_->Mng_Mode == Mng::kModPause; }
    bool board_LiveViewer() const override { return mng_->can_LkOnWithGmUsAct(); }
    bool board_HasMoves() const override { return mng_->get_NowStCount() > 0; }
    void board_Begin() override {
        mng_->set_IsManager(self_ManagesContests());
        gameResult_.clear();
        mng_->game_Start(GM_RuleInfo, is_SelfIsFirst());
    }
    void board_Enter(bool running, bool) override {
        mng_->set_IsManager(self_ManagesContests());
        const QList<Move> moves = std::exchange(entryMoves_, {});
        mng_->ini_QPAllInfo(GM_RuleInfo, running ? is_SelfIsFirst() : Mng::kRoleWatcher, !running, gameResult_, moves);
    }
    void board_Over() override { mng_->game_Over(); }
    void board_Browse(Browse step) override {
        switch (step) {
        case Browse::Start: mng_->go_Start(); break;
        case Browse::Back5: mng_->go_Pres5(); break;
        case Browse::Back: mng_->go_Pres(); break;
        case Browse::Next: mng_->go_Next(); break;
        case Browse::Next5: mng_->go_Next5(); break;
        case Browse::End: mng_->go_End(); break;
        }
    }
    void board_Turn() override { mng_->to_TrsBoard(); }
    void board_Coordinates() override { mng_->to_PaintBoardCod(); }
    void board_Resized() override { mng_->to_ResizeBdSize(); }
    void record_Header(qint32 badge) override {
        if (badge == kBadgeNone) gameDate_ = TKXGoUtils::get_NowDatetimeString(playHost().clock());
    }
    void set_ContestRule(qint32 stmall, qint32 stmstp, qint32 stmsnd) override {
        // Times from the server are kept within what a clock holds.
        Rule::set_Default_GMRule(&GM_RuleInfo);
        GM_RuleInfo.time_base = std::clamp(stmall, 0, kMaxClockSeconds);
        GM_RuleInfo.time_step = std::clamp(stmstp, 0, kMaxClockSeconds);
        GM_RuleInfo.time_sec = std::clamp(stmsnd, 0, kMaxClockSeconds);
        GM_RuleInfo.stone_col = is_SelfIsFirst() == 2 ? style_.secondColour : style_.firstColour;
        add_RuleLines();
    }
    qint32 rule_Base() const override { return GM_RuleInfo.time_base; }
    qint32 rule_Step() const override { return GM_RuleInfo.time_step; }
    qint32 result_Badge(qint32 winner, const QString&) const override {
        switch (winner) {
        case kUser1: return user1IsFirst() ? kBadgeFirst : kBadgeSecond;
        case kUser2: return user1IsFirst() ? kBadgeSecond : kBadgeFirst;
        case kDraw: return kBadgeDraw;
        case kNotValid: return kBadgeVoid;
        default: return kBadgeNone;
        }
    }

    // ---- entering and the end
    // The moves and result of an entry wait for the board; then the frame
    // enters the game.
    template <class Entry>
    void enter_Entry(const Entry& entry) {
        entryMoves_ = entry.strec;
        gameResult_ = entry.gmstus == kStatusPlaying ? QString() : entry.winscr;
        enter_Game(entry, entry.uslist);
    }
    void game_Over(qint32 winner, const QString& winscr) {
        gameResult_ = winscr;
        // A delayed watcher's study window takes the moves the delay held back.
        const bool delayed = !is_SelfGmUser() && !self_ManagesContests() && status() == kStatusPlaying;
        const qint32 shownBefore = mng_->visibleCount();
        const TKXGoUserInfo& user1 = user1IsFirst() ? firstMover() : secondMover();
        const TKXGoUserInfo& user2 = user1IsFirst() ? secondMover() : firstMover();
        const qint32 self = selfId() == user1.user_id ? 1 : selfId() == user2.user_id ? 2 : 0;
        TKXContestGameFrame::dts_GameOver(winner, winscr);
        if (delayed) refresh_Study(shownBefore);
        const qint32 flash = get_GameOverFlashId(winner, user1IsFirst(), self);
        if (flash > 0) playHost().showDlg_Flash(flash);
    }
    // The moves the user saw since shownBefore reach an open study window of
    // the game.
    virtual void refresh_Study(qint32 shownBefore) = 0;
    // Each move the user sees from shownBefore on, for the study window.
    template <class Study, class Show>
    void feed_Study(Study* study, qint32 shownBefore, Show show) const {
        if (!study) return;
        const qint32 shown = qMin(mng_->visibleCount(), mng_->get_NowStCount());
        for (qint32 i = qMax(0, shownBefore); i < shown; ++i) show(*study, mng_->Manul_Chs().stone_id.at(i));
    }
    // The record's header: the contest line as the game's name, players by
    // mover with their level texts, the program and server as the place,
    // the result.
    template <class Record>
    void fill_Record(Record& record) const {
        const TKXGoUserInfo& first = firstMover();
        const TKXGoUserInfo& second = secondMover();
        record.set_QiPuAttrInfo(&GM_RuleInfo, gameDate_, services_.recordPlace(), first.user_nickname,
                                levelText(userLevel(first)), second.user_nickname, levelText(userLevel(second)),
                                gameResult_, QString());
        record.game_name = gameInfo();
    }

    // ---- received moves
    // Whether a received move is the other player's to play: only while the
    // game runs and from the player of the side to move. The echo of the own
    // move sets the own clock, which restarts when restart says so.
    bool received_FromMover(const QString& usid, qint32 lefttime, bool restart) {
        if (status() != kStatusPlaying) return false;
        if (!usid.isEmpty() && usid == selfId()) {
            if (is_SelfIsFirst() < 0) return false;
            other_MoveMade(is_SelfIsFirst() == 1, lefttime);
            if (restart) clocks().clock_Start();
            return false;
        }
        return usid == (mng_->Is_GmFstTurn ? gmusid_fst : gmusid_sct);
    }
    // After a received move is on the board: the study, the memo, the
    // mover's clock and the buttons.
    void received_Shown(qint32 shownBefore, const char* verdict, bool firstMoved, qint32 lefttime) {
        refresh_Study(shownBefore);
        add_MoveVerdict(verdict);
        other_MoveMade(firstMoved, lefttime);
        set_ButtonOpe();
    }
    // The study window's record: what the user may see, with the header.
    template <class Record, class Fill>
    std::unique_ptr<Record> study_Record(Fill fill) const {
        std::unique_ptr<Record> record = mng_->get_NowStdyManulChs();
        if (record) fill(*record);
        return record;
    }

    // ---- the memo
    // Game lines go to the memo, each after a separator ("=========" alone,
    // without the play rooms' "----------").
    void memo_Notice(const QString& notice) override {
        if (!notice.isEmpty()) Memo_ResultInfo->appendLines({kSeparator(), notice});
    }
    void memo_Separated(const QString& line) override { Memo_ResultInfo->appendLines({kSeparator(), line}); }
    void contestInfo_Notice(const QString& notice) override {
        if (style_.separated)
            memo_Notice(notice);
        else if (!notice.isEmpty())
            Memo_ResultInfo->appendLines({notice, kSeparator()});
    }
    // A player reads the other player's answer plainly.
    QString drawAnswerNotice(const QString& usid, bool isagree) const override {
        // The other player's answer; the echo of the own answer names its sender.
        if (is_SelfGmUser() && usid != selfId()) return text(isagree ? "MSG_STDOFFOK" : "MSG_STDOFFNO");
        return TKXContestGameFrame::drawAnswerNotice(usid, isagree);
    }
    // A move's board result in the memo: the text of its key, none for null.
    void add_MoveVerdict(const char* key) {
        if (key) memo_Notice(text(key));
    }
    // The rule lines: the time limit and the seconds added per move.
    void add_RuleLines() {
        const QString limit = platform::baseTimeCaption(this->host().langTexts(), GM_RuleInfo.time_base);
        const QString step =
            text("GAME_ONESTEPADSEC") + QLatin1String(style_.stepJoin) + QString::number(GM_RuleInfo.time_step);
        QStringList lines{QStringLiteral("  ") + limit + QStringLiteral(" ; ") + step,
                          QStringLiteral("  ") + text("GAME_NOTPMTREGRET")};
        if (style_.separated) lines.prepend(kSeparator());
        Memo_ResultInfo->appendLines(lines);
    }
    // A rule hint as a box or in the players' pane, as the setting says.
    void show_RuleNote(const QString& hint) {
        if (hint.isEmpty()) return;
        const bool inBox = services_.ruleNotesInBox();
        const bool stays = tell_RuleNote(hint, inBox);
        if (stays != inBox) services_.set_RuleNotesInBox(stays);
    }
    // Saves the record to the record folder; a failure is told in the room.
    template <class Save>
    void save_Record(Save save) {
        QString error;
        lastSaved_ = save(services_.recordFolder(), &error);
        if (lastSaved_.isEmpty() && !error.isEmpty()) room_Notice(error);
    }
    static QString kSeparator() { return QStringLiteral("========="); }

    Services& services_;
    const RuleStyle style_;
    std::unique_ptr<Mng> mng_;
    Rule GM_RuleInfo;
    // The moves and result of the last entry, until the board has taken them.
    QList<Move> entryMoves_;
    QString gameResult_;
    QString gameDate_;
    QString lastSaved_;
};
