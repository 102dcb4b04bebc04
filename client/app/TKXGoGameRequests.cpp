/*
 * Carries a Go game in a paired room from proposed conditions to agreement, change or refusal,
 * with a modal dialog at each decision. The two dotrs_FirstShowGmReqDlg overloads hand
 * firstProposal a setup function, and it shows the dialog and sends the owner's choice;
 * dotrs_ShowGmReqDlg answers an incoming proposal. Refusals made in either dialog end in refuse
 * and game_CnlSelf. The agreed rule and the challenger live in the room object, which is fetched
 * from the host by number and must be fetched again after each modal dialog. The remaining methods
 * turn replies from the other side into notices.
 */
#include "TKXGoGameRequests.h"

#include "client/hall/CDialogGameRequest.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/PlayerLevelText.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/TextSafety.h"
#include "client/model/GameTypes.h"

namespace {

// Modal results of the conditions dialog.
constexpr int kConditionsAgreed = 1;
constexpr int kConditionsRefused = 2;
constexpr int kConditionsChanged = 4;

constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
// Lies outside the two stone colours, so a plain comparison tells whether the dialog's Only_Col is
// fixed.
constexpr qint32 kNoFixedColour = -1;
constexpr qint32 kRoomGamePlay = 2;
constexpr qint32 kChallengerRefused = 3;

const QString kRefusalRed = QStringLiteral("#b10006");

// A ranked game with a fixed colour is played with a handicap of one.
void setRankedHandicap(TKXGOGameRuleInfo& rule, qint32 onlyCol) {
    // Friendly games keep the handicap chosen in the dialog. For a rated game any earlier value is
    // overwritten: Only_Col 2 or 1 gives yield_count 1, and -1 gives 0.
    if (rule.game_type == kGameKindRated) rule.yield_count = onlyCol != kNoFixedColour ? 1 : 0;
}

// A level difference of one fixes the colours: the higher level plays white.
qint32 fixedColour(qint32 leveldiff) { return leveldiff == 1 ? kWhite : leveldiff == -1 ? kBlack : kNoFixedColour; }

}  // namespace

QString TKXGoGameRequests::userLabel(const TKXGoUserInfo* user) const {
    // A user the caller could not find gives an empty label, so callers may pass a null pointer
    // straight through.
    if (!user) return {};
    return platform::model::nickWithLevel(user->user_nickname, TKXGoUserInfo::getUserLevelString(user->user_level));
}

// Shared by both first proposals. setup runs once, before the dialog is shown, so it may capture
// the caller's arguments by reference.
void TKXGoGameRequests::firstProposal(qint32 roomid, const QString& userother,
                                      const std::function<void(TDialogGameRequest&, qint32)>& setup) {
    const TKXGoUserInfo* other = host_.hallUser(userother);
    if (!other || !host_.playRoom(roomid)) {
        // Nothing has been sent yet, so clearing the resting state is all there is to undo here.
        host_.set_GmResting(false);
        return;
    }
    const TKXGoUserInfo* self = host_.selfUser();
    const QString otherLabel = userLabel(other);
    // Own level minus the other's, with a missing own record counted as level 0. Own 5 against 4
    // gives 1, which fixedColour turns into white; 4 against 5 gives -1 and black; 6 against 4
    // gives 2 and no fixed colour.
    const qint32 leveldiff = (self ? self->user_level : 0) - other->user_level;
    std::unique_ptr<TDialogGameRequest> dlg = host_.crt_GameRequestDlg();
    dlg->set_FirstShow(true);
    setup(*dlg, leveldiff);
    dlg->set_User(userLabel(host_.selfUser()), otherLabel);
    const int result = host_.showModal(*dlg);
    // The room may have closed while the dialog was open.
    TKXGoPlayRoomTarget* room = host_.playRoom(roomid);
    // The room pointer is taken only now, after the modal loop has ended. If the room is gone,
    // nothing is sent for it.
    if (!room) return;
    // Here just the explicit refusal refuses, and any other result sends the conditions.
    // dotrs_ShowGmReqDlg works the other way round: whatever is neither agreed nor changed is a
    // refusal there.
    if (result == kConditionsRefused) {
        refuse(roomid, *room);
        return;
    }
    TKXGOGameRuleInfo rule = dlg->Rule_Info;
    // Applied to a copy of the dialog's rule after it closes, so the room and the other player get
    // the same handicap.
    setRankedHandicap(rule, dlg->Only_Col);
    room->set_Rule(rule);
    send_.sendProposal(roomid, rule);
}

// Works on a copy because the handicap of the passed rule may no longer fit: a rated rule with
// yield_count 0 becomes 1 if the levels now differ by one, and goes back to 0 when they do not.
void TKXGoGameRequests::dotrs_FirstShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleif,
                                                const QString& userother) {
    firstProposal(roomid, userother, [&ruleif](TDialogGameRequest& dlg, qint32 leveldiff) {
        TKXGOGameRuleInfo rule = ruleif;
        if (rule.game_type == kGameKindRated) {
            dlg.set_PageOnly(kGameKindRated);
            const qint32 colour = fixedColour(leveldiff);
            if (colour != kNoFixedColour) {
                dlg.set_OnlyCol(colour);
                rule.yield_count = 1;
                dlg.set_Rule2(rule);
            } else {
                rule.yield_count = 0;
                dlg.set_Rule(rule);
            }
            return;
        }
        // Even conditions and handicap conditions enter the dialog through different setters, as
        // in the rated branch above: 0 or less goes to set_Rule, 1 or more to set_Rule2.
        rule.yield_count <= 0 ? dlg.set_Rule(rule) : dlg.set_Rule2(rule);
        dlg.set_PageOnly(kGameKindFriendly);
    });
}

// Sets no rule, so the dialog keeps its own defaults. The handicap for a fixed colour is added
// later, when firstProposal calls setRankedHandicap.
void TKXGoGameRequests::dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother) {
    firstProposal(roomid, userother, [gametype](TDialogGameRequest& dlg, qint32 leveldiff) {
        dlg.set_PageOnly(gametype);
        const qint32 colour = fixedColour(leveldiff);
        if (gametype == kGameKindRated && colour != kNoFixedColour) dlg.set_OnlyCol(colour);
    });
}

void TKXGoGameRequests::dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    TKXGoPlayRoomTarget* room = host_.playRoom(roomid);
    if (!room) {
        host_.set_GmResting(false);
        return;
    }
    // Who owns the room decides below which side is the other player, so without an owner the
    // proposal cannot be shown.
    if (!room->USER_ROOM()) {
        room->doGm_HeartBeat(false);
        host_.set_GmResting(false);
        return;
    }
    const TKXGoUserInfo* self = host_.selfUser();
    if (!room->USER_CHALLENGER()) room->set_UserChallenger(self);
    const bool selfOwns = self && room->USER_ROOM()->user_id == self->user_id;
    // A player who does not own the room must be the challenger, so his own record replaces
    // whatever the seat held.
    if (!selfOwns) room->set_UserChallenger(self);
    const TKXGoUserInfo* other = selfOwns ? room->USER_CHALLENGER() : room->USER_ROOM();
    const QString otherId = other ? other->user_id : QString();
    // A blocked player gets his refusal without a dialog appearing. An empty id skips the test.
    if (!otherId.isEmpty() && host_.isBlocked(otherId)) {
        send_.sendProposalAnswer(roomid, false);
        host_.do_SendUsCmd(otherId, QStringLiteral("ps_04"));
        return;
    }
    std::unique_ptr<TDialogGameRequest> dlg = host_.crt_GameRequestDlg();
    dlg->set_FirstShow(false);
    dlg->set_Rule(ruleinfo);
    if (ruleinfo.game_type == kGameKindRated) {
        dlg->set_PageOnly(kGameKindRated);
        // The receiver takes the colour opposite to stone_col: 2 (white) gives black here, and any
        // other value gives white.
        if (ruleinfo.yield_count > 0) {
            dlg->set_OnlyCol(kWhite);
            if (ruleinfo.stone_col == kWhite) dlg->set_OnlyCol(kBlack);
        }
    } else {
        dlg->set_PageOnly(kGameKindFriendly);
    }
    // Stored before the dialog opens, because the agreed branch starts the game without setting a
    // rule again.
    room->set_Rule(dlg->Rule_Info);
    dlg->set_User(userLabel(room->USER_ROOM()), userLabel(room->USER_CHALLENGER()));
    const int result = host_.showModal(*dlg);
    // The pointer from before the dialog may be stale by now, so it is replaced before any use.
    room = host_.playRoom(roomid);
    if (!room) return;
    if (result == kConditionsAgreed) {
        send_.sendProposalAnswer(roomid, true);
        host_.dotrs_GMStart(roomid);
    } else if (result == kConditionsChanged) {
        TKXGOGameRuleInfo rule = dlg->Rule_Info;
        setRankedHandicap(rule, dlg->Only_Col);
        room->set_Rule(rule);
        // Changed conditions go back as a new proposal, and the game does not start on this path.
        dotrs_EditGameArrange(roomid, rule);
    } else {
        // Refused, or the dialog's countdown ran out: the other side must
        // not wait for an answer that never comes.
        refuse(roomid, *room);
    }
}

void TKXGoGameRequests::dotrs_EditGameArrange(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    send_.sendChangedProposal(roomid, ruleinfo);
}

// room must be the room of roomid, because game_CnlSelf looks it up again by number. The
// challenger is removed before the cancel, and the answer goes out last.
void TKXGoGameRequests::refuse(qint32 roomid, TKXGoPlayRoomTarget& room) {
    room.doGm_HeartBeat(false);
    host_.set_GmResting(false);
    room.set_UserChallenger(nullptr);
    game_CnlSelf(roomid);
    send_.sendProposalAnswer(roomid, false);
}

// Also works when the room is already closed: the resting state is cleared in any case, the rest
// needs the room.
void TKXGoGameRequests::game_CnlSelf(qint32 roomid) {
    host_.set_GmResting(false);
    if (TKXGoPlayRoomTarget* room = host_.playRoom(roomid)) {
        room->set_GameCancelSelf();
        room->doGm_HeartBeat(false);
    }
}

void TKXGoGameRequests::dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) {
    // playRoom also returns watching rooms, so the room type is tested separately.
    if (isok != kChallengerRefused || host_.roomType(roomid) != kRoomGamePlay) return;
    TKXGoPlayRoomTarget* room = host_.playRoom(roomid);
    const TKXGoUserInfo* self = host_.selfUser();
    if (!room || !self || !room->USER_ROOM() || room->USER_ROOM()->user_id != self->user_id) return;
    const TKXGoUserInfo* challenger = room->USER_CHALLENGER();
    // An empty seat ends the call, so a second refusal after the seat was cleared shows no second
    // notice.
    if (!challenger) return;
    // Copied while the challenger is still seated, since the notice is built after the seat is
    // cleared.
    const QString nick = challenger->user_nickname;
    room->set_UserChallenger(nullptr);
    host_.Show_KXFMsgDlg(nick + QStringLiteral("  ") + host_.text("MSG_CHGERREFUSE"));
}

// A chess type that is neither of the two tested falls back to the Go caption. A user the hall
// does not list is left out of the text.
void TKXGoGameRequests::dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) {
    const char* captionKey = chesstype == kChessTypeCChess   ? "CAP_CPCCHS"
                             : chesstype == kChessTypeIChess ? "CAP_CPICHS"
                                                             : "CAP_CPGO";
    QString note = QStringLiteral("[ ") + host_.text(captionKey) + QStringLiteral(" ] : ");
    if (const TKXGoUserInfo* user = host_.hallUser(useid)) note += u' ' + user->user_nickname + u' ';
    host_.Show_KXFMsgDlg(note + host_.text("MSG_RMOVFW_SELF"));
}

void TKXGoGameRequests::dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) {
    const TKXGoUserInfo* user = host_.hallUser(useid);
    // The nickname is another user's text and is escaped before it goes into the HTML of the hall
    // notice. An unlisted user gives an empty name, and the notice still appears.
    const QString note =
        platform::escapeHtml(user ? user->user_nickname : QString()) + u' ' + host_.text("MSG_RMOVFW_OTHER");
    host_.add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(note, kRefusalRed));
}
