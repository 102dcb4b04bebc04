/*
 * Carries a gomoku rule into the shared game-condition dialog and back: ini_DlgInfo copies its
 * fields into the common value set that fills the controls, and set_Rule reads the controls into
 * Rule_Info again.
 */
#include "CDlgWZQGmConsult.h"

#include "client/res/CKXGoResourceMIX.h"

namespace {

const TKXNGmConsultLook kWZQLook{"TDlgWZQGmConsult", 426,          "CAP_CPWZQ", kChessTypeGomoku,
                                 "GAME_BLACK",       "GAME_WHITE", true};

}  // namespace

TDlgWZQGmConsult::TDlgWZQGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TDlgNGmConsult(ctx, boxes, host, kWZQLook, parent) {}

void TDlgWZQGmConsult::ini_DlgInfo(const QString& fstusid, const QString& sctusid, const TKXWZQGmRule& gmruif,
                                   bool fstshow) {
    Rule_Info = gmruif;
    TKXNGmRuleValues v;
    v.time_base = Rule_Info.tm_all;
    v.byo_seconds = Rule_Info.tm_sec;
    v.byo_periods = Rule_Info.tm_sct;
    v.regt_count = Rule_Info.reg_count;
    v.stone_col = Rule_Info.stone_col;
    iniInfo(fstusid, sctusid, v, Rule_Info.get_GmTpShowStr(ctx().lang), fstshow);
    // Copied last, as the state the dialog opened with. set_Rule writes to Rule_Info alone, so
    // ruleUnchanged can tell by comparing the two whether the player altered a condition.
    Rule_Ori = Rule_Info;
}

void TDlgWZQGmConsult::set_Rule() {
    const TKXNGmRuleValues v = readCtrls();
    Rule_Info.tm_all = v.time_base;
    Rule_Info.tm_sec = v.byo_seconds;
    Rule_Info.tm_sct = v.byo_periods;
    Rule_Info.reg_count = v.regt_count;
    Rule_Info.stone_col = v.stone_col;
}
