/*
 * Keeps the move record and the board of a contest game, for a player as well as for a watcher,
 * and lets the record be browsed. The role usTpSelf_ is a colour for a player and -1 for a
 * watcher, and most paths split on it. A player's move has to pass the base class before it is
 * recorded, while a watcher's moves go into the record first and reach the board through the
 * browsing methods. St_Index counts the recorded moves now on the board, and visibleEnd limits it
 * while a delayed game is running. UsLkOn_Md says whether new moves are followed or the user is
 * looking at an earlier position.
 */
#include "CKXGoZKCntGmMng.h"

#include "client/res/CKXGoResourceMIX.h"

#include <QDateTime>

#include <algorithm>

namespace {

using gocolour::Black;
using gocolour::White;
using Base = TKXGoGamePlayManager;

constexpr int kBrowseStep = 5;

bool isColour(int col) { return col == Black || col == White; }

}  // namespace

TKXGoZKCntGmMng::TKXGoZKCntGmMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                 const TKXGoShowServices& services, TKXGoGamePlayHost& host)
    : TKXGoGamePlayManager(owner, resmix, goroad, services, host) {
    rule_.game_road = goroad;
    game_setSelfActor(-1);
}

// ---- rules, roles and the game

void TKXGoZKCntGmMng::game_setRule(const TKXGOGameRuleInfo& ruleinfo) {
    // The road and the own colour are read first because the calls below write over rule_. They
    // are put back afterwards, with MaxRoad in place of a road that is not accepted.
    const int road = ruleinfo.game_road;
    const int colour = rule_.stone_col;
    rule_.set_Rule(&ruleinfo);
    TKXGOGameRuleInfo::set_Default_GMRule(&rule_);
    rule_.game_road = TKXGOGameRuleInfo::get_IsCrtGoRoad(road) ? road : TKXGoBoard::MaxRoad;
    rule_.yield_count = 0;
    rule_.white_yield = 0;
    rule_.stone_col = colour;
    Base::game_setRule(rule_);
}

void TKXGoZKCntGmMng::game_setSelfActor(int ussts) {
    // Any value that is not a colour makes this a watcher, who never has the turn. For a player in
    // a running game the turn follows from Is_BlackTurn: white to move gives the white player true
    // and the black player false.
    usTpSelf_ = ussts == Black || ussts == White ? ussts : -1;
    rule_.stone_col = usTpSelf_ < 0 ? 0 : usTpSelf_;
    Base::game_setRule(rule_);
    MNG_Type = usTpSelf_ < 0 ? kMngLookOn : kMngPlay;
    if (usTpSelf_ < 0)
        Game_Turn = false;
    else if (Now_Mod == kModPlaying)
        Game_Turn = Is_BlackTurn == (usTpSelf_ == Black);
}

void TKXGoZKCntGmMng::game_Start(const TKXGOGameRuleInfo& ruleinfo, const QString& fstuser, const QString& selfid) {
    game_setRule(ruleinfo);
    // The role must be set before the start. A manager at -1 remains a watcher whatever selfid
    // says; otherwise the user who moves first gets black and the other one white.
    if (usTpSelf_ != -1) game_setSelfActor(selfid == fstuser ? Black : White);
    Base::game_Start();
    if (usTpSelf_ == -1) Game_Turn = false;
    St_Index = 0;
    UsLkOn_Md = kFollow;
}

bool TKXGoZKCntGmMng::ini_QPAllInfo(const TKXGOGameRuleInfo& ruleinfo, const QString& fstuser, const QString& selfid,
                                    bool isOver, const QString& gmovrst, const QList<TKXGoStone>& stids) {
    game_setRule(ruleinfo);
    if (Go_Road() != rule_.game_road) game_resetRoad(rule_.game_road);
    clear_Board();
    orbit_cancel();
    IS_INDISCONT = false;
    St_Index = 0;
    Is_BlackTurn = true;
    const int road = rule_.game_road;
    // Only the upper bounds are tested, since negative coordinates stand for a pass and append
    // stores them as -1, -1. A single bad move rejects the whole list, and none of it is recorded.
    const bool fits = stids.size() <= kMaxRecordMoves && std::all_of(stids.begin(), stids.end(), [road](const auto& s) {
                          return isColour(s.st_color) && s.pos_x < road && s.pos_y < road;
                      });
    if (isOver) {
        game_setSelfActor(-1);
        Now_Mod = kModOver;
        UsLkOn_Md = kBrowse;
    } else {
        Now_Mod = kModPlaying;
        UsLkOn_Md = kFollow;
    }
    if (!fits) {
        to_Repaint();
        return false;
    }
    for (const TKXGoStone& s : stids) append(s.pos_x, s.pos_y, s.st_color);
    show_Upto(visibleEnd());
    // Black moves first, so an empty record gives black the turn; after a black move it is
    // white's. This must come before game_setSelfActor, which works out Game_Turn from it.
    Is_BlackTurn = stids.isEmpty() || stids.last().st_color != Black;
    if (!isOver && usTpSelf_ != -1) game_setSelfActor(selfid == fstuser ? Black : White);
    if (isOver) SGF_Info().game_result = gmovrst;
    return true;
}

void TKXGoZKCntGmMng::set_MBNQUserInfo(const QString& gmname, const QString& gmbknk, const QString& gmbklv,
                                       const QString& gmwtnk, const QString& gmwtlv, const QString& gmovrst,
                                       const QString& place) {
    TKXGoSGFInfo& r = SGF_Info();
    r.game_name = gmname;
    r.game_black = gmbknk;
    r.game_blacklevel = gmbklv;
    r.game_white = gmwtnk;
    r.game_whitelevel = gmwtlv;
    r.game_result = gmovrst;
    r.game_road = Go_Road();
    r.game_datetime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    r.game_location = place;
}

void TKXGoZKCntGmMng::game_Over() {
    Now_Mod = kModOver;
    IS_INDISCONT = false;
    UsLkOn_Md = kBrowse;
    // The mode is already kModOver, so the moves held back from a watcher are now shown. The role
    // is tested before the last line clears it, because a player's board is up to date and needs
    // no replay.
    if (usTpSelf_ == -1) show_Upto(get_NowStCount());
    game_setSelfActor(-1);
}

// ---- moves

const QList<TKXGoStone>& TKXGoZKCntGmMng::record() const { return SGF_Info().stone_id; }

void TKXGoZKCntGmMng::append(int x, int y, int colour) {
    const bool pass = x < 0 || y < 0;
    // The move number is one more than the present count, so the first move gets 1.
    SGF_Info().stone_id.append(TKXGoStone(pass ? -1 : x, pass ? -1 : y, colour, get_NowStCount() + 1));
}

int TKXGoZKCntGmMng::game_GoStone(int posx, int posy, int stcol) {
    if (!isColour(stcol) || posx < 0 || posy < 0 || posx >= Go_Road() || posy >= Go_Road()) return -1;
    if (usTpSelf_ == -1) {
        if (Now_Mod != kModPlaying && Now_Mod != kModPaused) return -1;
        append(posx, posy, stcol);
        // A watcher who follows moves on by one step, and visibleEnd may still hold back this very
        // move. One who is browsing keeps his position, and the move just joins the record.
        if (UsLkOn_Md == kFollow) go_Next();
        Is_BlackTurn = stcol != Black;
        return 1;
    }
    if (Base::game_GoStone(posx, posy, stcol) < 0) return -1;
    append(posx, posy, stcol);
    ++St_Index;
    return 1;
}

int TKXGoZKCntGmMng::game_PassOne(int stcol) {
    if (Now_Mod != kModPlaying || !isColour(stcol)) return -1;
    if (usTpSelf_ == -1) {
        append(-1, -1, stcol);
        if (UsLkOn_Md == kFollow) go_Next();
        Is_BlackTurn = stcol != Black;
        return 1;
    }
    // A pass from the network must be the opponent's. The player's own pass goes through the
    // version without a colour, so his own colour is refused here.
    if (stcol == usTpSelf_ || Base::game_PassOne(true) < 0) return -1;
    append(-1, -1, stcol);
    ++St_Index;
    return 1;
}

int TKXGoZKCntGmMng::game_PassOne() {
    if (usTpSelf_ == -1 || Base::game_PassOne(false) < 0) return -1;
    append(-1, -1, usTpSelf_);
    ++St_Index;
    // The colour is returned so that the caller can send the pass; -1 means nothing was recorded.
    return usTpSelf_;
}

void TKXGoZKCntGmMng::add_OwnStep(int posx, int posy, int stcol) {
    // Changes the record and the index but not the board.
    append(posx, posy, stcol);
    ++St_Index;
}

// ---- counting

int TKXGoZKCntGmMng::game_markDead(int x, int y, bool fmnet) {
    if (!fmnet) return Base::game_markDead(x, y);
    // The point is checked before the board is asked for the stone's colour.
    if (x < 0 || y < 0 || x >= Go_Road() || y >= Go_Road()) return -1;
    return game_NetmarkDead(x, y, Logic_Board().get_StoneColor(x, y));
}

int TKXGoZKCntGmMng::game_markDBLive(int x, int y, bool fmnet) {
    if (!fmnet) return Base::game_markDBLive(x, y);
    // A mark from the network belongs to the opponent, so it gets the colour the user does not
    // have.
    return game_NetmarkDBLive(x, y, usTpSelf_ == Black ? White : Black);
}

QList<float> TKXGoZKCntGmMng::game_calcResult() const {
    const QList<float> all = Base::game_calcResult();
    return {all[0], all[2], all[3]};
}

// ---- browsing

int TKXGoZKCntGmMng::visibleEnd() const {
    const int count = get_NowStCount();
    if (Now_Mod == kModOver || !is_Delayed()) return count;
    // Were the delay 5, a record of 12 moves would show 7 and one of 3 would show none.
    return std::max(0, count - kWatchDelay);
}

void TKXGoZKCntGmMng::show_Upto(int n) {
    const QList<TKXGoStone>& moves = record();
    // Rebuilds the position by replaying the record from an empty board, so captures come out
    // right in both directions. Out-of-range targets are clamped: 250 in a record of 200 shows
    // 200.
    n = std::clamp(n, 0, int(moves.size()));
    game_resetRoad(Go_Road());
    QList<QPoint> captured;
    for (int i = 0; i < n; ++i) {
        const TKXGoStone& s = moves[i];
        if (s.isPass())
            Logic_Board().pass_One(s.st_color);
        else
            Logic_Board().set_Stone(s.pos_x, s.pos_y, s.st_color, captured);
    }
    St_Index = n;
    orbit_cancel();
    to_Repaint();
}

void TKXGoZKCntGmMng::step_Full() {
    // St_Index must be below the record's length; go_Next makes sure of that through visibleEnd.
    const TKXGoStone& s = record()[St_Index];
    if (s.isPass()) {
        Logic_Board().pass_One(s.st_color);
        to_Repaint();
        if (Is_SoundPlay) PlaySoundOfPass();
    } else {
        game_StepOne(s.pos_x, s.pos_y, s.st_color);
    }
    ++St_Index;
}

void TKXGoZKCntGmMng::go_Next() {
    if (Now_Mod == kModNoGame) return;
    orbit_cancel();
    const bool over = Now_Mod == kModOver;
    if (St_Index < visibleEnd()) step_Full();
    // Reaching the last visible move of a running game turns following on again.
    if (!over && St_Index >= visibleEnd()) UsLkOn_Md = kFollow;
}

void TKXGoZKCntGmMng::go_Next5() {
    if (Now_Mod == kModNoGame) return;
    const int end = visibleEnd();
    show_Upto(std::min(St_Index + kBrowseStep, end));
    if (Is_SoundPlay) PlaySoundOfGo();
    if (Now_Mod != kModOver && St_Index >= end) UsLkOn_Md = kFollow;
}

void TKXGoZKCntGmMng::go_End() {
    if (Now_Mod == kModNoGame) return;
    show_Upto(visibleEnd());
    if (Is_SoundPlay) PlaySoundOfGo();
    if (Now_Mod != kModOver) UsLkOn_Md = kFollow;
}

// A step back to move n: refused for a delayed user of a running game while
// the record holds no more than the delay.
void TKXGoZKCntGmMng::step_Back(int n, bool sound) {
    if (Now_Mod == kModNoGame) return;
    const bool over = Now_Mod == kModOver;
    if (!over && is_Delayed() && get_NowStCount() <= kWatchDelay) {
        UsLkOn_Md = kFollow;
        return;
    }
    // go_Pres5 may pass a negative number, for instance 3 - 5 = -2, which becomes the empty board.
    show_Upto(std::max(0, n));
    if (sound && Is_SoundPlay) PlaySoundOfGo();
    if (!over) UsLkOn_Md = kBrowse;
}

void TKXGoZKCntGmMng::go_Pres() {
    if (St_Index > 0) step_Back(St_Index - 1, false);
}

void TKXGoZKCntGmMng::go_Pres5() {
    if (St_Index > 0) step_Back(St_Index - kBrowseStep, true);
}

void TKXGoZKCntGmMng::go_Start() { step_Back(0, false); }

void TKXGoZKCntGmMng::go_ToNum(int num) {
    const int count = get_NowStCount();
    if (Now_Mod == kModNoGame || num <= 0 || count == 0) return;
    const bool over = Now_Mod == kModOver;
    if (over) {
        if (num >= count) num = count - 1;
    } else if (num + (is_Delayed() ? kWatchDelay : 0) >= count) {
        num = std::max(0, count - kWatchDelay);
    }
    show_Upto(std::min(num, visibleEnd()));
    if (Is_SoundPlay) PlaySoundOfGo();
    if (!over) UsLkOn_Md = St_Index >= visibleEnd() ? kFollow : kBrowse;
}

// ---- record access

bool TKXGoZKCntGmMng::can_LkOnWithGmUsAct() const { return usTpSelf_ != -1 || selfIsManager_; }

bool TKXGoZKCntGmMng::can_ShowStone_ByLkOn() const {
    return can_LkOnWithGmUsAct() || Now_Mod == kModOver || get_NowStCount() > kWatchDelay;
}

std::optional<TKXGoStone> TKXGoZKCntGmMng::get_LastStep() const {
    // Matches visibleEnd: with 12 moves and a delay of 5 the index is 6, the seventh move and the
    // last one shown.
    const int index = get_NowStCount() - 1 - (is_Delayed() && Now_Mod != kModOver ? kWatchDelay : 0);
    if (index < 0) return std::nullopt;
    TKXGoStone s = record()[index];
    if (s.isPass()) s.pos_x = s.pos_y = -1;
    return s;
}

QList<TKXGoStone> TKXGoZKCntGmMng::get_LastStep_All() const {
    const QList<TKXGoStone>& moves = record();
    return moves.mid(std::max<qsizetype>(0, moves.size() - kWatchDelay));
}

std::optional<TKXGoSGFInfo> TKXGoZKCntGmMng::get_NowStdyManulChs() const {
    if (record().isEmpty() || Now_Mod == kModNoGame) return std::nullopt;
    TKXGoSGFInfo copy = SGF_Info();
    if (Now_Mod == kModOver || selfIsManager_) return copy;
    if (copy.stone_id.size() <= kWatchDelay) return std::nullopt;
    // In a running game the copy loses its newest moves, so a study board reveals no more than the
    // delay allows. The record itself is untouched.
    copy.stone_id.resize(copy.stone_id.size() - kWatchDelay);
    return copy;
}

// ---- mouse

void TKXGoZKCntGmMng::on_BoardClick(QPoint point, Qt::MouseButton button) {
    // A watcher's clicks only show the coordinate hint.
    if (usTpSelf_ == -1 && button != Qt::RightButton) return;
    Base::on_BoardClick(point, button);
}

// A watcher keeps the default cursor; a player marking gets the hand, and
// the stone cursor where his move may go.
void TKXGoZKCntGmMng::on_BoardMouseMove(QPoint point) {
    follow_PointHint(point, HintText::Press);
    const bool watcher = usTpSelf_ == -1;
    if (point.x() < 0)
        show_NoStoneCursor(watcher ? BoardCursor::Standard : BoardCursor::Stop);
    else if (watcher)
        show_NoStoneCursor(BoardCursor::Standard);
    else if (Now_Mod == kModCounting)
        show_NoStoneCursor(BoardCursor::Hand);
    else if (Now_Mod == kModPlaying && Game_Turn)
        show_StoneCursor(point);
    else
        show_NoStoneCursor(BoardCursor::Stop);
}
