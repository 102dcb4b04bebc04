/*
 * Runs one gomoku game on a board: own clicks and received moves go to p_board, which accepts or
 * refuses them; accepted ones are copied into the record p_qpobj, painted through Ctrl_Show() and
 * turned into a new p_GmTurn. gm_Start comes first, as it sets the rule, size, role and turn flags
 * the moves rely on. Before the fifth-move choice the stone count decides who acts: the first
 * player up to three stones, the second for the fourth, the first for two offered fifths, the
 * second to remove one. While a watcher browses, received moves reach only the record.
 */
#include "CKXWZQGmPlyMnger.h"

#include "client/controls/BoardPictureLayer.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QCursor>
#include <QPixmap>

namespace {

// The index in the history of the first offered fifth stone.
constexpr int kFirstOffer = 4;
// The second offer exists only while six stones stand and the choice is still open.
constexpr int kSecondOffer = 5;

// A skin without a stone picture gives a null image, and the pointing hand stands in for it.
QCursor stoneCursor(const QImage& picture) {
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(picture));
}

}  // namespace

TKXWZQGmPlyMnger::TKXWZQGmPlyMnger(TKXWZQBoardHost* pfm, QWidget* owner, TKXGoResourceMIX& mix,
                                   TKXWZQShowServices services)
    : TKXWZQShowMngSFC(pfm, owner, mix, std::move(services)) {
    ini_GmMngSts();
}

QString TKXWZQGmPlyMnger::text(const char* key) const { return services().lang.text(QLatin1String(key)); }

// The state before a game: role -1 makes the user a watcher without a colour, so may_Act() refuses
// clicks until gm_Start.
void TKXWZQGmPlyMnger::ini_GmMngSts() {
    p_GmTurn = false;
    p_IsInDiscont = false;
    p_GmStauts = kNoGame;
    gm_setSelfActor(-1);
    p_UsLkOnMd = kFollowing;
    p_mvnt_result = 0;
}

// Roles 1 and 2 play black and white; another value means watching. This also overwrites p_mod, so
// a paused player would be playing again and callers wanting another mode must set it afterwards.
void TKXWZQGmPlyMnger::gm_setSelfActor(int ussts) {
    p_UsTpSelf = ussts;
    if (ussts == 1 || ussts == 2) {
        p_selfcol = ussts == 1 ? WZQ_BLACK : WZQ_WHITE;
        p_mod = kModePlaying;
    } else {
        p_selfcol = WZQ_EMPTY;
        p_mod = kModeWatching;
    }
}

void TKXWZQGmPlyMnger::set_TurnFromFirst() {
    if (p_UsTpSelf == 1)
        p_GmTurn = p_IsGmFstTurn;
    else if (p_UsTpSelf == 2)
        p_GmTurn = !p_IsGmFstTurn;
    else
        p_GmTurn = false;
}

// Resets the game, then either lays a given record or starts the opening. The rule is stored
// before the size is set, because the size comes from p_GMRuleInfo, and the empty board is drawn
// before stones go on it.
void TKXWZQGmPlyMnger::gm_Start(const TKXWZQGmRule& ruleinfo, const QString& fstusid, const QString& sctusid,
                                bool is52chged, const TKXWZQStoneList* strec) {
    ini_QPInfo();
    Ctrl_Show().DwClr_NoteRect();
    p_mvnt_result = 0;
    p_mvnt_desc.clear();
    gm_setRule(ruleinfo);
    Set_GmRoadSize(p_GMRuleInfo.p_road, false);
    p_qpobj.game_road = p_road;
    Ctrl_Show().Draw_BakImage();
    p_GmStauts = kPlaying;
    p_GmTurn = false;
    p_IsInDiscont = false;
    p_IsGmFstTurn = true;
    p_Is_BlackTurn = true;
    p_DelStIdx = 0;
    p_UsLkOnMd = kFollowing;
    const QString& self = services().ownUserId;
    gm_setSelfActor(fstusid == self ? 1 : (sctusid == self ? 2 : -1));
    if (fstusid == self) p_GmTurn = true;
    // Set before the record is laid, because the same number of stones means something else once
    // the choice is made.
    p_board.set52Changed(is52chged);
    if (strec && !strec->empty()) {
        // The record is laid up to its first stone that is neither on this
        // board nor a pass.
        TKXWZQStoneList valid;
        for (const TKXWZQStone& stone : *strec) {
            if (!Is_StoneCol(stone.p_col) || (!Is_InBoard(p_road, stone.p_x, stone.p_y) && !stone.Is_Pass())) break;
            valid.push_back(stone);
        }
        p_qpobj.set_StnIdList(valid);
        // Lays the cut-down record on the board; the turn flags below are worked out from the
        // count the board then reports.
        goQP_End();
        const int n = p_board.moveCount();
        p_Is_BlackTurn = n % 2 == 0;
        // Plain alternation: after 8 moves black, the first player, is next; after 9 it is white.
        p_IsGmFstTurn = n % 2 == 0;
        if (!is52chged) {
            // Before the choice the opening order overrules alternation: at 3 stones the second
            // player answers and at 6 he removes an offer, while at 1, 2, 4 or 5 the first player
            // is to act.
            p_IsGmFstTurn = n != 3 && n != 6;
            // The second offer is black like the first, though 5 is odd and the line above gave
            // white.
            if (n == 5) p_Is_BlackTurn = true;
        }
        // A watcher keeps the false set at the top, so only a player's turn needs deriving.
        if (is_selfGmUser()) set_TurnFromFirst();
        Gm_ReDw_FstNtRct();
        return;
    }
    Gm_DoGoFirst();
}

// The area is kept in p_nt_rect as well as drawn, since DoMouse_Move tests the pointer against it
// and Do_DrawSpOther repaints it after a resize.
void TKXWZQGmPlyMnger::show_NoteArea(const WZQRect& rect, int stcol) {
    p_nt_rect = rect;
    Ctrl_Show().Draw_NoteRect(p_nt_rect, &p_nt_sts, stcol);
}

void TKXWZQGmPlyMnger::Gm_DoGoFirst() {
    TKXWZQShowMngSFC::Gm_DoGoFirst();
    sync_Position();
    // The hints for the next stone are shown just to the player who has to lay it.
    if (!p_GmTurn) return;
    TKXWZQBoard::Gm_GetStPts2(p_nt_sts);
    show_NoteArea(TKXWZQBoard::Gm_GetRect2(), WZQ_WHITE);
    p_mvnt_result = 0;
    p_mvnt_desc = text("WZQ_FNOTE");
}

// Brings back the opening hints after a record was laid: with two stones the area for the black
// third, with fewer the area for the white second. From three stones on there is none.
void TKXWZQGmPlyMnger::Gm_ReDw_FstNtRct() {
    const int n = p_board.moveCount();
    if (!p_GmTurn || n > 2) return;
    if (n == 2) {
        p_board.Gm_GetStPts3(p_nt_sts);
        show_NoteArea(TKXWZQBoard::Gm_GetRect3(), WZQ_BLACK);
    } else {
        TKXWZQBoard::Gm_GetStPts2(p_nt_sts);
        show_NoteArea(TKXWZQBoard::Gm_GetRect2(), WZQ_WHITE);
    }
}

// The mouse button makes no difference. A position outside the grid comes back as (-1, -1) and is
// dropped; whether the point may be taken is left to gm_MSt_Self.
void TKXWZQGmPlyMnger::DoMouse_Down(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!may_Act()) return;
    const QPoint pt = Ctrl_Show().Get_LogicDwPos(X, Y);
    if (pt.x() < 0 || pt.y() < 0) return;
    gm_MSt_Self(pt.x(), pt.y(), p_Is_BlackTurn ? WZQ_BLACK : WZQ_WHITE);
}

void TKXWZQGmPlyMnger::DoMouse_Up(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    TKXWZQShowMngSFC::DoMouse_Up(Button, Shift, X, Y);
}

// Shows a hover only where a click could do something. The tests run from the special opening
// cases to the ordinary empty point, and whatever fails them ends in ordinary(), with the arrow
// and no hover.
void TKXWZQGmPlyMnger::DoMouse_Move(Qt::KeyboardModifiers, int X, int Y) {
    QWidget& layer = Ctrl_Show().ctl_codlayer();
    const QPoint pt = Ctrl_Show().Get_LogicDwPos(X, Y);
    const auto ordinary = [&] {
        layer.setCursor(Qt::ArrowCursor);
        clear_Hover();
    };
    if (!may_Act() || pt.x() < 0 || pt.y() < 0) {
        ordinary();
        return;
    }
    // Still on the point already hovered, so cursor and hover need no new work.
    if (pt.x() == p_mouse_X && pt.y() == p_mouse_Y) return;
    const int n = p_board.moveCount();
    const bool chosen = p_board.is52Changed();
    // A point that the board counts as equal to the first offer cannot be the second one, so it
    // gets no hover.
    if (!chosen && n == 5 && p_board.Gm_Is52Equal(pt.x(), pt.y())) {
        ordinary();
        return;
    }
    // With both offers standing the next click removes one, so only those two occupied points
    // react, and the arrow replaces the stone cursor.
    if (!chosen && n == 6) {
        layer.setCursor(Qt::ArrowCursor);
        const TKXWZQStone probe(pt.x(), pt.y());
        if (history_At(kFirstOffer)->Is_EqualPos(probe) || history_At(kSecondOffer)->Is_EqualPos(probe))
            set_Hover(pt.x(), pt.y());
        else
            clear_Hover();
        return;
    }
    const TKXWZQStone* point = p_board.Get_StnInBd(pt.x(), pt.y());
    // The borders are excluded: with Left 5 and Right 9 the columns 6, 7 and 8 count as inside,
    // which matches the frame Draw_NoteRect paints between the lines.
    const bool inNote =
        p_nt_rect.Left < pt.x() && pt.x() < p_nt_rect.Right && p_nt_rect.Top < pt.y() && pt.y() < p_nt_rect.Bottom;
    if (point && point->Is_EmptyCol() && (n > 2 || inNote)) {
        layer.setCursor(stoneCursor(p_Is_BlackTurn ? mix().CURSOR_BK : mix().CURSOR_WT));
        set_Hover(pt.x(), pt.y());
        return;
    }
    ordinary();
}

// Repainting the stones replaces the whole marks picture, so the offer marks and the opening area
// have to be drawn after it.
void TKXWZQGmPlyMnger::Do_SetReSize() {
    TKXWZQShowMngSFC::Do_SetReSize();
    Ctrl_Show().Draw_Stone(p_board.history().p_stn_id, p_dwmark_md);
    Do_DrawSpOther();
}

// Repaints what the normal marks do not cover. Index 4 exists from five stones on and index 5 at
// six, so the history lookups here find a stone.
void TKXWZQGmPlyMnger::Do_DrawSpOther() {
    const int n = p_board.moveCount();
    if (n > 6) return;
    if ((n == 5 || n == 6) && !p_board.is52Changed()) {
        const TKXWZQStone* first = history_At(kFirstOffer);
        Ctrl_Show().Draw_NtMark_Rnd(first->p_x, first->p_y);
        if (n == 6) {
            const TKXWZQStone* second = history_At(kSecondOffer);
            Ctrl_Show().Draw_NtMark_Rnd(second->p_x, second->p_y);
        }
        return;
    }
    if (is_selfGmUser() && p_GmTurn && (n == 1 || n == 2))
        Ctrl_Show().Draw_NoteRect(p_nt_rect, &p_nt_sts, n == 1 ? WZQ_WHITE : WZQ_BLACK);
}

// Besides painting, this sets whose turn it is: after the first offer the first player stays on
// turn, after the second the other player chooses. It must therefore run before set_TurnFromFirst.
void TKXWZQGmPlyMnger::mark_Offers(const TKXWZQStone& stone) {
    const int n = p_board.moveCount();
    if (p_board.is52Changed()) return;
    if (n == 5) {
        Ctrl_Show().Draw_NtMark_Rnd(stone.p_x, stone.p_y);
        p_IsGmFstTurn = true;
    } else if (n == 6) {
        p_IsGmFstTurn = false;
        Ctrl_Show().Draw_NtMark_Rnd(stone.p_x, stone.p_y);
        const TKXWZQStone* first = history_At(kFirstOffer);
        Ctrl_Show().Draw_NtMark_Rnd(first->p_x, first->p_y);
    }
}

void TKXWZQGmPlyMnger::sync_Position() {
    // While the board follows the game, the record position stays at the
    // moves on the board, so browsing back can start from there.
    if (p_UsLkOnMd == kFollowing) stepper_.set_Position(p_board.moveCount());
}

// Called once the board has dropped the offer. Five stones are left then, so whichever offer
// stayed is at index 4 and becomes the last move.
void TKXWZQGmPlyMnger::after_Removal(int px, int py) {
    Ctrl_Show().DwClr_Stone(px, py);
    if (p_board.moveCount() >= 5) mark_Last(*history_At(kFirstOffer));
}

// Plays an own click. The board decides first; a refusal returns with the turn flags unchanged.
// Otherwise record, picture and turn are brought up to date before the host is told, so the room
// finds the new state when it asks.
void TKXWZQGmPlyMnger::gm_MSt_Self(int px, int py, int col) {
    p_mvnt_desc.clear();
    p_mvnt_result = p_board.Gm_SetStone(px, py, col, p_Is_BlackTurn);
    if (!Is_CanMsgRmAftGStn()) return;
    // After a white stone the first player is next, after a black one the second; the opening
    // cases below correct this.
    p_IsGmFstTurn = col == WZQ_WHITE;
    if (p_mvnt_result == WZQ_RS_OFFER_REMOVED) {
        // The player who removed an offer is the second one, and he goes on at once with the next
        // stone. Hence p_GmTurn is set directly and the host gets -1 in place of a colour.
        p_IsGmFstTurn = false;
        p_GmTurn = true;
        p_DelStIdx = p_qpobj.del_OneStone(px, py);
        after_Removal(px, py);
        sync_Position();
        if (p_pfm) p_pfm->game_goStone(px, py, -1);
        return;
    }
    // Copied from the board's history, not built from px and py, so both lists hold the same stone
    // data.
    p_qpobj.stone_id.push_back(p_board.history().p_stn_id.back());
    Ctrl_Show().Draw_Stone(px, py, col, false);
    Do_DrawStMark();
    clear_Hover();
    const int n = p_board.moveCount();
    if (n == 2) {
        // The second stone was white and the third is laid by the same first player, now inside
        // the larger hint area.
        p_IsGmFstTurn = true;
        p_board.Gm_GetStPts3(p_nt_sts);
        show_NoteArea(TKXWZQBoard::Gm_GetRect3(), WZQ_BLACK);
        p_mvnt_desc = text("WZQ_FNOTE3");
    } else if (n == 3) {
        p_nt_sts.clear();
        p_nt_rect = {0, 0, 0, 0};
        Ctrl_Show().DwClr_NoteRect();
    }
    mark_Offers(p_board.history().p_stn_id.back());
    set_TurnFromFirst();
    sync_Position();
    if (is_SoundAffect) PlaySoundOfGo();
    if (p_pfm) p_pfm->game_goStone(px, py, col);
}

// Plays a received move in one of three ways: into the record alone for a browsing watcher, as a
// stone or removal on the board, or as a pass. p_IsGmFstTurn is changed early, so each refusal
// after that puts the old value back.
bool TKXWZQGmPlyMnger::gm_MSt_Other(const TKXWZQStone* gstn) {
    p_mvnt_desc.clear();
    if (!gstn) return false;
    const bool browsing = !is_selfGmUser() && p_UsLkOnMd == kBrowsing;
    // Only a stone of the colour to move is a move; removing an offered
    // fifth stone names the (black) offer instead. A browsing watcher's board
    // shows an earlier position, so the record's end tells the colour then.
    const bool removesOffer = !browsing && p_board.moveCount() == 6 && !p_board.is52Changed();
    const bool blackToMove = browsing ? record_BlackToMove() : p_Is_BlackTurn;
    if (!removesOffer && gstn->p_col != (blackToMove ? WZQ_BLACK : WZQ_WHITE)) {
        p_mvnt_result = WZQ_RS_REFUSED;
        return false;
    }
    const bool fstTurnBefore = p_IsGmFstTurn;
    p_IsGmFstTurn = gstn->p_col == WZQ_WHITE;
    if (browsing) {
        // The move goes into the record only; the board stays where he browses.
        if (!record_Takes(*gstn)) {
            p_mvnt_result = WZQ_RS_REFUSED;
            p_IsGmFstTurn = fstTurnBefore;
            return false;
        }
        // Has to be read before the push below, after which back() would be the new move itself.
        const bool afterPass = !p_qpobj.stone_id.empty() && p_qpobj.stone_id.back().Is_Pass();
        p_qpobj.stone_id.push_back(*gstn);
        p_mvnt_result = !gstn->Is_Pass() ? WZQ_RS_PLACED : (afterPass ? WZQ_RS_SECOND_PASS : WZQ_RS_PASS);
        p_GmTurn = false;
        return true;
    }
    if (!Is_InBoard(p_road, gstn->p_x, gstn->p_y) && !gstn->Is_Pass()) {
        p_IsGmFstTurn = fstTurnBefore;
        return false;  // a point off this board is no move at all
    }
    if (Is_InBoard(p_road, gstn->p_x, gstn->p_y)) {
        p_mvnt_result = p_board.Gm_SetStone(gstn->p_x, gstn->p_y, gstn->p_col, p_Is_BlackTurn);
        if (!Is_CanMsgRmAftGStn()) {
            // A stone the board refuses changes nothing, not even the turn.
            p_IsGmFstTurn = fstTurnBefore;
            return false;
        }
        // Removing an offer leaves the second player on turn, as in gm_MSt_Self; here
        // set_TurnFromFirst at the end derives p_GmTurn from it.
        if (p_mvnt_result == WZQ_RS_OFFER_REMOVED) {
            p_IsGmFstTurn = false;
            p_qpobj.del_OneStone(gstn->p_x, gstn->p_y);
            Ctrl_Show().DwClr_Stone(gstn->p_x, gstn->p_y);
            if (p_board.moveCount() > 4) mark_Last(*history_At(kFirstOffer));
        } else {
            p_qpobj.stone_id.push_back(p_board.history().p_stn_id.back());
            if (is_SoundAffect) PlaySoundOfGo();
            Ctrl_Show().Draw_Stone(gstn->p_x, gstn->p_y, gstn->p_col, false);
            Do_DrawStMark();
            clear_Hover();
            const int n = p_board.moveCount();
            if (n == 3)
                p_mvnt_desc = text("WZQ_3CHG");
            else if (n == 4)
                p_mvnt_desc = text("WZQ_52NT");
            mark_Offers(p_board.history().p_stn_id.back());
            if (n == 6 && !p_board.is52Changed()) p_mvnt_desc = text("WZQ_52NTDEL");
        }
    } else if (p_board.Gm_PassOne(gstn->p_col, p_Is_BlackTurn) != WZQ_RS_REFUSED) {
        // The board has already added this pass, so the move before it is at size - 2: two passes
        // in a row make a second pass, a single one or a first move does not.
        p_mvnt_result = p_board.history().p_stn_id.size() >= 2 &&
                                p_board.history().p_stn_id[p_board.history().p_stn_id.size() - 2].Is_Pass()
                            ? WZQ_RS_SECOND_PASS
                            : WZQ_RS_PASS;
        append_Pass(gstn->p_col);
    } else {
        p_mvnt_result = WZQ_RS_REFUSED;
        p_IsGmFstTurn = fstTurnBefore;
        return false;
    }
    set_TurnFromFirst();
    sync_Position();
    return true;
}

// A light check without the board, whose stones show an earlier position: passes are taken, and a
// stone needs a point on the board that no recorded move occupies.
bool TKXWZQGmPlyMnger::record_Takes(const TKXWZQStone& stone) const {
    if (stone.Is_Pass()) return true;
    if (!Is_InBoard(p_road, stone.p_x, stone.p_y)) return false;
    for (const TKXWZQStone& laid : p_qpobj.stone_id)
        if (laid.p_x == stone.p_x && laid.p_y == stone.p_y) return false;
    return true;
}

bool TKXWZQGmPlyMnger::gm_MSt_Other(int stidx) {
    if (stidx < 1 || stidx > static_cast<int>(p_qpobj.stone_id.size())) return false;
    // A copy, because the call may add to or delete from stone_id, which could invalidate a
    // reference into it.
    const TKXWZQStone stone = p_qpobj.stone_id[static_cast<size_t>(stidx - 1)];
    return gm_MSt_Other(&stone);
}

bool TKXWZQGmPlyMnger::record_BlackToMove() const {
    // Browsing starts after the fifth-move choice: from then on the colours
    // alternate, passes included.
    return p_qpobj.stone_id.empty() || p_qpobj.stone_id.back().p_col == WZQ_WHITE;
}

// Moves no stones. Callers first bring the board to the end of the record, otherwise colour and
// position would disagree.
void TKXWZQGmPlyMnger::follow_Again() {
    p_UsLkOnMd = kFollowing;
    p_Is_BlackTurn = record_BlackToMove();
}

// Runs after Gm_PassOne, so the pass is at n - 1 and the move that loses its last mark at n - 2;
// that lookup is null when the pass is the first move.
void TKXWZQGmPlyMnger::append_Pass(int colour) {
    p_qpobj.stone_id.emplace_back(-1, -1, colour, p_board.moveCount());
    const int n = p_board.moveCount();
    if (const TKXWZQStone* before = history_At(n - 2)) mark_Plain(*before);
    if (is_SoundAffect) PlaySoundOfPass();
}

bool TKXWZQGmPlyMnger::gm_MSt_Pass() {
    if (!p_GmTurn) return false;
    const int colour = p_Is_BlackTurn ? WZQ_BLACK : WZQ_WHITE;
    const int result = p_board.Gm_PassOne(colour, p_Is_BlackTurn);
    if (result == WZQ_RS_REFUSED) return false;
    p_mvnt_result = result;
    p_IsGmFstTurn = colour == WZQ_WHITE;
    p_GmTurn = false;
    append_Pass(colour);
    sync_Position();
    return true;
}

// Takes two moves back, an even number, so the colour to move stays the same. For a browsing
// watcher the record shrinks and the board follows only if it showed one of the removed moves.
void TKXWZQGmPlyMnger::Gm_RegStTwo() {
    if (!is_selfGmUser() && p_UsLkOnMd != kFollowing) {
        const int size = static_cast<int>(p_qpobj.stone_id.size());
        if (qp_stidx_nm() < size) {
            p_qpobj.del_LastStn();
            p_qpobj.del_LastStn();
            // Browsing before the removed two moves goes on; within them, the
            // removed move on his board comes off and he follows again.
            if (qp_stidx_nm() >= size - 2) {
                const int remaining = static_cast<int>(p_qpobj.stone_id.size());
                while (qp_stidx_nm() > remaining && goQP_Pres()) {}
                follow_Again();
            }
            return;
        }
        follow_Again();
    }
    TKXWZQStoneList removed;
    // The record is shortened only after the board agreed, which keeps the two lists equally long.
    if (p_board.Gm_RegtTwo(removed) != WZQ_RS_BACK_TWO) return;
    for (const TKXWZQStone& pt : removed) Ctrl_Show().DwClr_Stone(pt.p_x, pt.p_y);
    p_qpobj.del_LastStn();
    p_qpobj.del_LastStn();
    const int n = p_board.moveCount();
    if (const TKXWZQStone* last = history_At(n - 1)) mark_Last(*last);
    sync_Position();
}

void TKXWZQGmPlyMnger::gm_Over() {
    // Must come before gm_setSelfActor(-1), after which is_selfGmUser() is false. The position at
    // the record's end lets a former player browse back from there.
    if (is_selfGmUser()) stepper_.set_Position(static_cast<int>(p_qpobj.stone_id.size()));
    Ctrl_Show().DwClr_NoteRect();
    gm_setSelfActor(-1);
    p_IsInDiscont = false;
    p_UsLkOnMd = kBrowsing;
    p_GmStauts = kOver;
    // Set after gm_setSelfActor, which has just put the watching mode here.
    p_mod = kModeNone;
    p_GmTurn = false;
    clear_Hover();
}

// Only the mode changes; p_GmTurn is kept, so gm_Continue restores the same player's right to
// move.
bool TKXWZQGmPlyMnger::gm_Pause() {
    if (!is_selfGmUser() || p_GmStauts != kPlaying) return false;
    p_mod = kModePaused;
    return true;
}

bool TKXWZQGmPlyMnger::gm_Continue() {
    if (!is_selfGmUser() || p_GmStauts != kPlaying) return false;
    p_mod = kModePlaying;
    return true;
}

// Used when the players swap places: roles are matched anew, and white, now the second player, is
// to move. A watcher's turn flags are left as they are.
void TKXWZQGmPlyMnger::gm_ResetGmUser(const QString& fstusid, const QString& sctusid) {
    const QString& self = services().ownUserId;
    gm_setSelfActor(fstusid == self ? 1 : (sctusid == self ? 2 : -1));
    if (!is_selfGmUser()) return;
    p_Is_BlackTurn = false;
    p_IsGmFstTurn = false;
    p_GmTurn = is_selfGmSctUs();
}

bool TKXWZQGmPlyMnger::can_Browse() const {
    // Not before a game, and in a running game only after the fifth-move choice.
    return p_GmStauts != kNoGame && (p_GmStauts == kOver || p_board.is52Changed());
}

// The mode switches only when the step succeeded, so a failed one at the start of the record does
// not stop the board from following.
int TKXWZQGmPlyMnger::goGmQP_Start() {
    if (!can_Browse()) return 0;
    if (!goQP_Start()) return 0;
    p_UsLkOnMd = kBrowsing;
    return 1;
}

int TKXWZQGmPlyMnger::goGmQP_Pres() {
    if (!can_Browse()) return 0;
    if (!goQP_Pres()) return 0;
    p_UsLkOnMd = kBrowsing;
    return 1;
}

// Stepping onto the last recorded move ends browsing, and later moves are played on the board
// again.
int TKXWZQGmPlyMnger::goGmQP_Next() {
    if (!can_Browse()) return 0;
    if (!goQP_Next()) return 0;
    if (is_SoundAffect) PlaySoundOfGo();
    if (qp_stidx_nm() >= static_cast<int>(p_qpobj.stone_id.size())) follow_Again();
    return 1;
}

int TKXWZQGmPlyMnger::goGmQP_End() {
    if (!can_Browse()) return 0;
    if (!goQP_End()) return 0;
    if (is_SoundAffect) PlaySoundOfGo();
    follow_Again();
    return 1;
}
