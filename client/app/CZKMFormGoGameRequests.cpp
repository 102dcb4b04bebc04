// The conditions of a Go game between the room owner and the challenger, as
// far as the play room needs them: the owner proposes the rule of a new game
// of a kind (or the rematch's rule), the challenger agrees or refuses.

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/protocol/GoPlayMessages.h"
#include "platform/LanguageTexts.h"

namespace {

// The conditions an owner proposes for a new game of a kind.
TKXGOGameRuleInfo defaultRule(qint32 gametype) {
    TKXGOGameRuleInfo rule;
    TKXGOGameRuleInfo::set_Default_GMRule(&rule);
    rule.game_type = gametype;
    rule.time_base = 20;
    rule.time_sec = 30;
    rule.time_count = 3;
    rule.regt_count = 0;
    rule.stone_col = 0;
    return rule;
}

}  // namespace

void TZKMForm::dotrs_FirstShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& rule, const QString& chgid) {
    TFramePlayGoRoom* room = goGame().get_GamePlayRoom(roomid);
    if (!room || !room->USER_CHALLENGER() || room->USER_CHALLENGER()->user_id != chgid) return;
    room->set_Rule(rule);
    TKXGoPlaySender(trsRoot()).sendProposal(roomid, rule);
}

void TZKMForm::dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& chgid) {
    dotrs_FirstShowGmReqDlg(roomid, defaultRule(gametype), chgid);
}

void TZKMForm::dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    TFramePlayGoRoom* room = goGame().get_GamePlayRoom(roomid);
    if (!room || !room->is_SelfGmUser() || room->is_SelfRMOwner()) return;
    // The proposal carries the owner's colour; the challenger plays the other.
    TKXGOGameRuleInfo own = ruleinfo;
    own.doRevert_Color();
    const QStringList lines = room->playTexts().get_GameRuleInfoStrs(&own);
    TKXQueryRequest request;
    request.title = langTexts().text(QStringLiteral("MSG_GAMEPLAYOK"));
    request.text = lines.join(u'\n');
    const bool agree = queryBoxes().ask(request) == 1;
    room = goGame().get_GamePlayRoom(roomid);
    if (agree && room) room->set_Rule(own);
    TKXGoPlaySender(trsRoot()).sendProposalAnswer(roomid, agree);
    if (!agree) USIs_GmRsting = false;
}
