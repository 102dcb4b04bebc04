/*
 * Builds the dialog in which two players settle the conditions of a chess game, and moves those
 * conditions between the controls and the game's rule object. The shared class works on plain
 * TKXChsRuleValues through ruleValues() and setRuleValues(), which the two game classes implement
 * over their own rule types. The other side's rule has to be handed in with set_RuleInfo() before
 * the dialog is shown, because showEvent() decides there whether to load it. read_RuleCtrls()
 * carries the choices back. The level rule runs last on each show, so it overrides a loaded
 * colour.
 */
#include "CDlgChsGmConsult.h"

#include "client/dlgfrms/HallDlgWidgets.h"
#include "TKXHallDlgHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/model/GameTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <cstdlib>

using gmconsult::makeListRow;
using gmconsult::selectedIndex;
using gmconsult::withColon;
using halldlg::make;

namespace {

constexpr int kClientW = 470;
constexpr int kClientH = 410;
// These item numbers must follow the order of the texts given to the lists in the constructor.
constexpr int kRankedItem = 0;
constexpr int kFriendlyItem = 1;
constexpr int kCountDefault = 1;  // 3 take-backs
constexpr int kRandomItem = 2;
// Levels one apart in a ranked game: the higher level plays the second colour.
constexpr int kFirstColourItem = 0;
constexpr int kSecondColourItem = 1;

using TimeTable = TKXZKCsmCntDftTmSet;

// The dialog keeps only a reference to its look, so both looks need static storage.
const TKXChsConsultLook kCChsLook{"TDlgCCGmConsult",
                                  "※",
                                  "CAP_CPCCHS",
                                  "GAME_RED",
                                  &TKXGoResourceMIX::bgimg_cccstbase,
                                  &TKXGoResourceMIX::bgimg_cccstvs,
                                  kChessTypeCChess};
const TKXChsConsultLook kIChsLook{"TDlgICGmConsult",
                                  "◆",
                                  "CAP_CPICHS",
                                  "GAME_WHITE",
                                  &TKXGoResourceMIX::bgimg_iccstbase,
                                  &TKXGoResourceMIX::bgimg_iccstvs,
                                  kChessTypeIChess};

// The two chess rules have the same fields.
template <class Rule>
TKXChsRuleValues valuesOf(const Rule& r) {
    // The order must match the fields of TKXChsRuleValues. All six are qint32, so a swapped pair
    // would still compile.
    return {r.game_type, r.time_base, r.time_step, r.time_sec, r.regt_count, r.stone_col};
}

// Counterpart of valuesOf(). A field added to one has to be added to the other, or its edits are
// lost on the way back.
template <class Rule>
void store(Rule& r, const TKXChsRuleValues& v) {
    r.game_type = v.game_type;
    r.time_base = v.time_base;
    r.time_step = v.time_step;
    r.time_sec = v.time_sec;
    r.regt_count = v.regt_count;
    r.stone_col = v.stone_col;
}

template <class Rule>
void takeOtherSide(TDlgChsGmConsult& dlg, Rule& info, Rule& ori, const Rule* ruif) {
    if (!ruif) return;
    // Makes showEvent() load the controls from the rule even on the first show.
    dlg.Is_SetRule = true;
    info.set_Rule(ruif);
    // The colour is turned round before the copy to ori. ruleUnchanged() compares the two, so a
    // copy taken earlier would still hold the colour as the other side sees it.
    info.doRevert_Color();
    ori.set_Rule(&info);
}

}  // namespace

// No rule is loaded here: ruleValues() is still pure virtual and the derived Rule_Info is not yet
// constructed. The lists start on their default items, and showEvent() does the loading.
TDlgChsGmConsult::TDlgChsGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, const TKXChsConsultLook& look,
                                   QWidget* parent)
    : TKXGmConsultDlgBase(ctx, look.objectName, QSize(kClientW, kClientH), 278, parent), host_(host), look_(look) {
    TbSht_Contest = make<QWidget>(nullptr, "TbSht_Contest");
    PageControl1->addTab(TbSht_Contest, ctx.text("GAME_REQTITLE"));
    QWidget* pg = TbSht_Contest;

    const TimeTable times(ctx.lang);
    TimeTable::Selection dft;
    // Both chess games take their default times from this one call.
    TimeTable::set_DftTmSel_CC(dft);
    auto row =
        makeListRow(pg, QStringLiteral("Label_GmType"), withColon(ctx, "CAP_GMTYPE"), QStringLiteral("CBox_GmType"),
                    gmconsult::keyTexts(ctx, {"GAME_TPCONT", "GAME_TPFDSP"}), kRankedItem, {14, 10});
    Label_GmType = row.label;
    CBox_GmType = row.list;

    GrpBox_TimeSet = new QGroupBox(ctx.text("GAME_TIMESET"), pg);
    GrpBox_TimeSet->setObjectName(QStringLiteral("GrpBox_TimeSet"));
    GrpBox_TimeSet->setGeometry(8, 44, 436, 86);
    row = makeListRow(GrpBox_TimeSet, QStringLiteral("Label_AllTime"), withColon(ctx, "GAME_TIMEBASE"),
                      QStringLiteral("CBox_AllTime"),
                      gmconsult::firstTexts(times.csmtm_all_str, gmconsult::kBaseSeconds.size()), dft.all, {14, 20});
    Label_AllTime = row.label;
    CBox_AllTime = row.list;
    row =
        makeListRow(GrpBox_TimeSet, QStringLiteral("Label_StepTime"), withColon(ctx, "GAME_ONESTEPADSEC"),
                    QStringLiteral("CBox_StepTime"),
                    gmconsult::firstTexts(times.csmtm_stpsnd_str, TimeTable::kStpAdSeconds.size()), dft.step, {14, 52});
    Label_StepTime = row.label;
    CBox_StepTime = row.list;

    GrpBox_BaseSet = new QGroupBox(ctx.text("GAME_BASESET"), pg);
    GrpBox_BaseSet->setObjectName(QStringLiteral("GrpBox_BaseSet"));
    GrpBox_BaseSet->setGeometry(8, 138, 436, 96);
    CkBox_Regret = gmconsult::makeCheck(GrpBox_BaseSet, QStringLiteral("CkBox_Regret"),
                                        withColon(ctx, "GAME_PMTREGRET"), QRect(14, 22, 114, 26));
    CBox_RegCount =
        gmconsult::makeList(GrpBox_BaseSet, QStringLiteral("CBox_RegCount"),
                            gmconsult::numberTexts(gmconsult::kTakeBackCounts), kCountDefault, QRect(132, 22, 60, 26));
    Label_RegCount = gmconsult::makeTextLabel(GrpBox_BaseSet, QStringLiteral("Label_RegCount"),
                                              ctx.text("GAME_COUNTCAP"), QRect(198, 22, 40, 26));
    // Needs both controls, so it can only be set once the check box and the list exist.
    takeBack_ = gmconsult::TakeBack(CkBox_Regret, CBox_RegCount);
    row = makeListRow(
        GrpBox_BaseSet, QStringLiteral("Label_SelStone"), withColon(ctx, "GAME_STSELECT"), QStringLiteral("CBox_StCol"),
        gmconsult::keyTexts(ctx, {look.firstColourKey, "GAME_BLACK", "GAME_RANDOM"}), kRandomItem, {14, 56});
    Label_SelStone = row.label;
    CBox_StCol = row.list;

    // Connected after the list is filled, so setting up its first item does not run the level
    // rule.
    connect(CBox_GmType, &QComboBox::currentIndexChanged, this, &TDlgChsGmConsult::CBox_GmTypeChange);
    ini_AllCtrls();
}

void TDlgChsGmConsult::ini_AllCtrls() {
    // The marks are not ASCII and need fromUtf8. For Chinese chess the title becomes the request
    // title, then "  ※  ", the game's caption and "  ※".
    const QString mark = QLatin1String("  ") + QString::fromUtf8(look_.titleMark);
    setWindowTitle(uiCtx().text("GAME_REQTITLE") + mark + QStringLiteral("  ") + uiCtx().text(look_.gameCaptionKey) +
                   mark);
    const TKXGoResourceMIX& res = host_.RES_MIX();
    setPictures(res.*look_.basePicture, res.*look_.vsPicture);
}

void TDlgChsGmConsult::set_GmTypeOnly(qint32 gmtype) {
    // Disabling stops only the user; code can still change the item. currentIndexChanged is not
    // emitted when the index stays the same, so callers run apply_LevelRule() themselves.
    CBox_GmType->setEnabled(false);
    CBox_GmType->setCurrentIndex(gmtype == kGameKindFriendly ? kFriendlyItem : kRankedItem);
}

void TDlgChsGmConsult::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On a first show without a rule from the other side, the constructor's defaults stay and only
    // the game type is set.
    if (!Is_FirstShow || Is_SetRule) {
        load_RuleCtrls();
        set_GmTypeOnly(ruleValues().game_type);
        apply_LevelRule();
    } else {
        // The game type first: the level rule depends on it.
        set_GmTypeOnly(GmType_FstShow);
        apply_LevelRule();
    }
}

void TDlgChsGmConsult::load_RuleCtrls() {
    const TKXChsRuleValues r = ruleValues();
    // A changed index runs apply_LevelRule() at once through the signal. The colour chosen there
    // is overwritten below, which is why showEvent() applies the rule again after loading.
    CBox_GmType->setCurrentIndex(r.game_type == kGameKindFriendly ? kFriendlyItem : kRankedItem);
    CBox_AllTime->setCurrentIndex(TimeTable::get_TmAllSelIdx(r.time_base));
    CBox_StepTime->setCurrentIndex(TimeTable::get_StpAdSndSelIdx(r.time_step));
    CBox_RegCount->setCurrentIndex(0);
    takeBack_.load(r.regt_count);
    // Item 0 for the first colour and for colours not listed.
    gmconsult::selectColour(CBox_StCol, r.stone_col, kFirstColourItem);
}

void TDlgChsGmConsult::read_RuleCtrls() {
    TKXChsRuleValues r = ruleValues();
    r.game_type = selectedIndex(CBox_GmType) == kFriendlyItem ? kGameKindFriendly : kGameKindRated;
    // The last argument is the fallback for an index outside the table: the first base time here,
    // and no added seconds per step below.
    r.time_base = gmconsult::valueAt(gmconsult::kBaseSeconds, selectedIndex(CBox_AllTime), gmconsult::kBaseSeconds[0]);
    r.time_step = gmconsult::valueAt(TimeTable::kStpAdSeconds, selectedIndex(CBox_StepTime), 0);
    // The dialog has no control for this field, so a value received from the other side is reset
    // to 0.
    r.time_sec = 0;
    r.regt_count = takeBack_.read();
    r.stone_col = gmconsult::colourOf(CBox_StCol);
    setRuleValues(r);
}

// Players whose levels differ by one in a ranked game: the higher level plays
// the second colour, and the choice is fixed.
void TDlgChsGmConsult::apply_LevelRule() {
    // Releases a lock left by an earlier call, so each return below leaves the colour free to
    // choose.
    CBox_StCol->setEnabled(true);
    const TKXGoUserInfo* self = host_.USER_INFO();
    if (!user_other || !self) return;
    const qint32 own = self->get_UsLevel_WithCp(look_.game);
    const qint32 other = user_other->get_UsLevel_WithCp(look_.game);
    // Widened to 64 bits so that the subtraction cannot overflow for extreme levels.
    if (std::abs(qint64(own) - qint64(other)) != 1 || selectedIndex(CBox_GmType) != kRankedItem) return;
    // With own level 5 and other level 4 this side gets item 1, black. With 4 against 5 it gets
    // item 0, the first colour.
    CBox_StCol->setCurrentIndex(other < own ? kSecondColourItem : kFirstColourItem);
    CBox_StCol->setEnabled(false);
}

// ---- the two games

TDlgCCGmConsult::TDlgCCGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, QWidget* parent)
    : TDlgChsGmConsult(ctx, host, kCChsLook, parent) {}

void TDlgCCGmConsult::set_RuleInfo(const cchess::TKXCChsGameRuleInfo* ruif) {
    takeOtherSide(*this, Rule_Info, Rule_Ori, ruif);
}

TKXChsRuleValues TDlgCCGmConsult::ruleValues() const { return valuesOf(Rule_Info); }

void TDlgCCGmConsult::setRuleValues(const TKXChsRuleValues& values) { store(Rule_Info, values); }

TDlgICGmConsult::TDlgICGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, QWidget* parent)
    : TDlgChsGmConsult(ctx, host, kIChsLook, parent) {}

void TDlgICGmConsult::set_RuleInfo(const ichess::TKXIChsGameRuleInfo* ruif) {
    takeOtherSide(*this, Rule_Info, Rule_Ori, ruif);
}

TKXChsRuleValues TDlgICGmConsult::ruleValues() const { return valuesOf(Rule_Info); }

void TDlgICGmConsult::setRuleValues(const TKXChsRuleValues& values) { store(Rule_Info, values); }
