/*
 * Builds a rated and a friendly page with the same routine and exchanges their settings with
 * Rule_Info. A caller's rule is stored by set_Rule or set_Rule2 and reaches the controls when the
 * dialog is shown; readCtrls takes the current page back into Rule_Info. The list controls work by
 * position, so the value arrays translate between what is selected and what is stored. The
 * handicap box, the board size and the fixed colour add rules of their own on top.
 */
#include "CDialogGameRequest.h"

#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/model/GameTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

using gmconsult::keyTexts;
using gmconsult::makeCheck;
using gmconsult::makeList;
using gmconsult::selectedIndex;
using gmconsult::withColon;
using halldlg::make;
using halldlg::makeLabel;

namespace {

constexpr int kClientW = 466;
constexpr int kClientH = 457;

// These arrays supply both the list texts and the values read back by position, so a change of
// order must also adjust the default positions beside them.
constexpr std::array<qint32, 12> kBaseMinutes{0, 1, 5, 10, 15, 20, 30, 40, 50, 60, 120, 180};
constexpr int kBaseDefault = 5;  // 20 minutes
constexpr std::array<qint32, 3> kPeriodSeconds{10, 30, 60};
constexpr int kSecondsDefault = 1;  // 30 seconds
constexpr std::array<qint32, 3> kPeriods{1, 3, 5};
constexpr int kPeriodsDefault = 1;  // 3 periods
constexpr int kCountDefault = 1;    // 3 take-backs
// The order must match the board size captions in buildPage, which come from language keys and not
// from this array.
constexpr std::array<qint32, 3> kRoads{9, 13, 19};
constexpr int kRoad19 = 2;
constexpr qint32 kMaxHandicap = 9;
constexpr qint32 kMaxWhiteYield = 150;
constexpr int kWhiteYieldDigits = 3;
constexpr int kRandomItem = 2;
constexpr qint32 kRuleChinese = 1;
constexpr qint32 kRuleJapanese = 2;
constexpr qint32 kTakeBacksAllowed = 1;
constexpr qint32 kTakeBacksRefused = 2;

// Position n holds the text for a handicap of n + 1, which is how the friendly page reads and
// loads it.
const char* const kHandicapKeys[] = {"GAME_YIELDONE",   "GAME_YIELDTWO",   "GAME_YIELDTHREE",
                                     "GAME_YIELDFOUR",  "GAME_YIELDFIVE",  "GAME_YIELDSIX",
                                     "GAME_YIELDSEVEN", "GAME_YIELDEIGHT", "GAME_YIELDNINE"};

// A caption, a list and an optional unit on one line; returns the list.
QComboBox* listRow(QWidget* parent, const QString& listName, const QString& caption, const QStringList& items, int dft,
                   int y, const QString& unit = {}, int x = 14) {
    QComboBox* list =
        gmconsult::makeListRow(parent, listName + QStringLiteral("_Cap"), caption, listName, items, dft, {x, y}).list;
    if (!unit.isEmpty())
        gmconsult::makeTextLabel(parent, listName + QStringLiteral("_Unit"), unit, QRect(x + 228, y, 70, 26));
    return list;
}

// A handicap from the other side kept within what a Go board allows.
qint32 keptHandicap(qint32 yield) { return std::clamp(yield, 0, kMaxHandicap); }
// 200 points become 150 and -5 become 0.
qint32 keptWhiteYield(qint32 points) { return std::clamp(points, 0, kMaxWhiteYield); }

}  // namespace

TDialogGameRequest::TDialogGameRequest(const TKXUiContext& ctx, const TKXGoResourceMIX& res, QWidget* parent)
    : TKXGmConsultDlgBase(ctx, "TDialogGameRequest", QSize(kClientW, kClientH), 330, parent), res_(res) {
    TbSht_Contest = make<QWidget>(nullptr, "TbSht_Contest");
    TbSht_FriendShip = make<QWidget>(nullptr, "TbSht_FriendShip");
    // The order of the tabs matters: set_PageOnly addresses the rated page as 0 and the friendly
    // one as 1.
    PageControl1->addTab(TbSht_Contest, ctx.text("GAME_TPCONT"));
    PageControl1->addTab(TbSht_FriendShip, ctx.text("GAME_TPFDSP"));
    cg_ = buildPage(TbSht_Contest, false);
    fd_ = buildPage(TbSht_FriendShip, true);
    // Must follow both buildPage calls, as it copies their controls into the members, among them
    // the ChkBox_Yield connected next.
    ini_AllCtrls();
    // clicked is emitted for the user's clicks but not by setChecked, so code that sets the box
    // must call the slot itself.
    connect(ChkBox_Yield, &QCheckBox::clicked, this, &TDialogGameRequest::ChkBox_YieldClick);
}

// Creates the controls of one page and returns them. The rated page's names get the suffix _CG,
// which keeps the two sets apart. road, yield, yieldCount and whiteYield are filled for the
// friendly page alone, so readCommon and loadCommon must not touch them.
TDialogGameRequest::Page TDialogGameRequest::buildPage(QWidget* page, bool friendly) {
    const TKXUiContext& c = uiCtx();
    const QString sfx = friendly ? QString() : QStringLiteral("_CG");
    auto name = [&sfx](const char* base) { return QLatin1String(base) + sfx; };
    Page p;
    const QString ruleCaption = c.text("GAME_RULE") + (friendly ? QStringLiteral(" :") : QStringLiteral(":"));
    // Position 0 is the Chinese rule and 1 the Japanese one; readCommon and loadCommon depend on
    // this order.
    p.rule = listRow(page, name("game_rule"), ruleCaption, keyTexts(c, {"GAME_RULECHN", "GAME_RULEJP"}), 0, 8);
    if (friendly)
        p.road = listRow(page, name("game_road"), withColon(c, "GAME_ROAD"),
                         keyTexts(c, {"GAME_ROAD_9", "GAME_ROAD_13", "GAME_ROAD_19"}), kRoad19, 8, {}, 200);

    p.timeGroup = new QGroupBox(c.text("GAME_TIMESET"), page);
    p.timeGroup->setObjectName(name("GrpBox_TimeSet"));
    p.timeGroup->setGeometry(8, 40, 430, 112);
    p.base = listRow(p.timeGroup, name("time_base"), withColon(c, "GAME_TIMEBASE"),
                     gmconsult::numberTexts(kBaseMinutes), kBaseDefault, 20, c.text("GAME_TIMEMINS"));
    p.sec = listRow(p.timeGroup, name("time_sec"), withColon(c, "GAME_TIMESECST"),
                    gmconsult::numberTexts(kPeriodSeconds), kSecondsDefault, 50, c.text("GAME_TIMESECS"));
    p.count = listRow(p.timeGroup, name("time_count"), withColon(c, "GAME_TIMESECCTST"),
                      gmconsult::numberTexts(kPeriods), kPeriodsDefault, 80, c.text("GAME_COUNTCAP"));

    p.baseGroup = new QGroupBox(c.text("GAME_BASESET"), page);
    p.baseGroup->setObjectName(name("GrpBox_BaseSet"));
    p.baseGroup->setGeometry(8, 158, 430, friendly ? 134 : 104);
    QWidget* g = p.baseGroup;
    p.regret = makeCheck(g, name("CkBox_Regret"), withColon(c, "GAME_PMTREGRET"), QRect(14, 20, 118, 26));
    p.regretCount = makeList(g, name("regret_count"), gmconsult::numberTexts(gmconsult::kTakeBackCounts), kCountDefault,
                             QRect(132, 20, 60, 26));
    gmconsult::makeTextLabel(g, name("regret_count") + QStringLiteral("_Unit"), c.text("GAME_COUNTCAP"),
                             QRect(196, 20, 30, 26));
    // Joins the box and the count list, so that both pages read and load the take-backs as one
    // number.
    p.takeBack = gmconsult::TakeBack(p.regret, p.regretCount);
    // Random is the third entry, which is what kRandomItem refers to.
    p.colour = listRow(g, name("stone_col"), withColon(c, "GAME_STSELECT"),
                       keyTexts(c, {"GAME_BLACK", "GAME_WHITE", "GAME_RANDOM"}), kRandomItem, 20, {}, 196);
    // The friendly page needs the line at 54 for the handicap, so this box moves down to 102 there
    // and its group is 30 pixels taller.
    p.orbit = makeCheck(g, name("ChkBox_Orbit"), c.text("MSG_IFORBITJUDGE"), QRect(14, friendly ? 102 : 54, 400, 26));
    p.orbit->setChecked(true);
    if (friendly) {
        p.yield = makeCheck(g, QStringLiteral("ChkBox_Yield"), withColon(c, "GAME_YIELDCAP"), QRect(14, 54, 118, 26));
        QStringList handicaps;
        for (const char* key : kHandicapKeys) handicaps << c.text(key);
        p.yieldCount = makeList(g, QStringLiteral("ComBox_Yield"), handicaps, 0, QRect(132, 54, 90, 26));
        // Starts disabled to match the unticked box; ChkBox_YieldClick switches it from then on.
        p.yieldCount->setEnabled(false);
        Label1_WhiteYield = makeLabel(g, "Label1_WhiteYield", withColon(c, "GAME_WHITEYDCT"));
        Label1_WhiteYield->setGeometry(228, 54, 86, 26);
        Label1_WhiteYield->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p.whiteYield = make<QLineEdit>(g, "Edit_WY");
        p.whiteYield->setGeometry(318, 54, 48, 26);
        // Three digits still admit numbers above the maximum, such as 200; read_RuleCtrls_FD
        // brings them down to 150.
        halldlg::setDigitsOnly(p.whiteYield, kWhiteYieldDigits);
        p.whiteYield->setText(QStringLiteral("0"));
        Label_WY = makeLabel(g, "Label_WY", QStringLiteral("0~") + QString::number(kMaxWhiteYield));
        Label_WY->setGeometry(370, 54, 56, 26);
        halldlg::setLabelStyle(Label_WY, c.fonts.SFT_NORM.font, false, Qt::red);
    } else {
        // Exists on the rated page alone; set_OnlyCol changes its text when the colour is fixed.
        Label_CG_HINT = makeLabel(page, "Label_CG_HINT", c.text("MSG_CONTGAMEHINT"));
        Label_CG_HINT->setGeometry(10, 268, 430, 26);
        Label_CG_HINT->setWordWrap(true);
        halldlg::setLabelStyle(Label_CG_HINT, c.fonts.SFT_NORM.font, false, Qt::red);
    }
    return p;
}

// Makes the controls of both pages reachable as single members, which the slot and the
// page-specific methods use. These are the same widgets as in cg_ and fd_, not second ones.
void TDialogGameRequest::ini_AllCtrls() {
    game_rule_CG = cg_.rule;
    GrpBox_TimeSet_CG = cg_.timeGroup;
    time_base_CG = cg_.base;
    time_sec_CG = cg_.sec;
    time_count_CG = cg_.count;
    GrpBox_BaseSet_CG = cg_.baseGroup;
    CkBox_Regret_CG = cg_.regret;
    regret_count_CG = cg_.regretCount;
    stone_col_CG = cg_.colour;
    ChkBox_Orbit_CG = cg_.orbit;
    game_rule = fd_.rule;
    game_road = fd_.road;
    GrpBox_TimeSet = fd_.timeGroup;
    time_base = fd_.base;
    time_sec = fd_.sec;
    time_count = fd_.count;
    GrpBox_BaseSet = fd_.baseGroup;
    CkBox_Regret = fd_.regret;
    regret_count = fd_.regretCount;
    stone_col = fd_.colour;
    ChkBox_Yield = fd_.yield;
    ComBox_Yield = fd_.yieldCount;
    Edit_WY = fd_.whiteYield;
    ChkBox_Orbit = fd_.orbit;

    setWindowTitle(uiCtx().text("GAME_REQTITLE") + QStringLiteral(" 【 ") + uiCtx().text("CAP_CPGO") +
                   QStringLiteral(" 】"));
    setPictures(res_.bgimg_gocstbase, res_.bgimg_gocstvs);
}

void TDialogGameRequest::set_Rule(const TKXGOGameRuleInfo& ruleinfo) {
    set_Rule2(ruleinfo);
    Rule_Info.doRevert_Color();
    // set_Rule2 saved Rule_Ori before doRevert_Color ran, so it is taken again to match Rule_Info.
    Rule_Ori = Rule_Info;
}

void TDialogGameRequest::set_Rule2(const TKXGOGameRuleInfo& ruleinfo) {
    // Without this mark showEvent loads nothing and the pages keep the defaults from buildPage.
    Is_SetRule = true;
    Rule_Info = ruleinfo;
    Rule_Ori = Rule_Info;
}

// A friendly mark leaves just the second tab and a rated mark just the first. Any other value
// shows both and opens the rated page.
void TDialogGameRequest::set_PageOnly(qint32 pagemark) {
    PageControl1->setTabVisible(0, pagemark != kGameKindFriendly);
    PageControl1->setTabVisible(1, pagemark != kGameKindRated);
    PageControl1->setCurrentIndex(pagemark == kGameKindFriendly ? 1 : 0);
}

// First lifts an earlier restriction, so the method can be called again with another value. Only 1
// and 2 fix a colour; anything else leaves the list free. Only_Col is kept because
// load_RuleCtrls_CG applies it once more.
void TDialogGameRequest::set_OnlyCol(qint32 col) {
    Only_Col = col;
    stone_col_CG->setEnabled(true);
    Label_CG_HINT->setText(uiCtx().text("MSG_CONTGAMEHINT"));
    if (col != 1 && col != 2) return;
    gmconsult::selectColour(stone_col_CG, col, kRandomItem);
    stone_col_CG->setEnabled(false);
    Label_CG_HINT->setText(uiCtx().text("MSG_CONTYIELDGAMEHINT"));
    Rule_Info.stone_col = col;
}

void TDialogGameRequest::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Loading waits for the show event, so the rule and the fixed colour can be set in either
    // order before it. Each further show event loads again and replaces choices not yet read into
    // Rule_Info. Any type other than rated goes to the friendly page.
    if (!Is_SetRule) return;
    if (Rule_Info.game_type == kGameKindRated)
        load_RuleCtrls_CG();
    else
        load_RuleCtrls_FD();
}

// ---- reading and loading the pages

void TDialogGameRequest::readCommon(const Page& page) {
    Rule_Info.game_rule = selectedIndex(page.rule) == 0 ? kRuleChinese : kRuleJapanese;
    // Turns a list position into its value: position 5 of the base time stands for 20 minutes.
    Rule_Info.time_base = gmconsult::valueAt(kBaseMinutes, selectedIndex(page.base), kBaseMinutes[kBaseDefault]);
    Rule_Info.time_sec = gmconsult::valueAt(kPeriodSeconds, selectedIndex(page.sec), kPeriodSeconds[0]);
    Rule_Info.time_count = gmconsult::valueAt(kPeriods, selectedIndex(page.count), kPeriods[0]);
    Rule_Info.stone_col = gmconsult::colourOf(page.colour);
    Rule_Info.regt_count = page.takeBack.read();
    // The permission follows from the count just read, so the two agree: 3 take-backs give
    // kTakeBacksAllowed, 0 gives kTakeBacksRefused.
    Rule_Info.perm_regt = Rule_Info.regt_count > 0 ? kTakeBacksAllowed : kTakeBacksRefused;
    Rule_Info.orbit_judge = page.orbit->isChecked();
    Rule_Info.req_mod = 1;
}

// The ranked page plays on 19 lines; handicap and white yield stay as the
// caller set them, kept within their ranges.
void TDialogGameRequest::read_RuleCtrls_CG() {
    readCommon(cg_);
    Rule_Info.game_type = kGameKindRated;
    Rule_Info.game_road = kRoads[kRoad19];
    // This page has no controls for the two values, so they are limited here: a stored handicap of
    // 12 becomes 9.
    Rule_Info.yield_count = keptHandicap(Rule_Info.yield_count);
    Rule_Info.white_yield = keptWhiteYield(Rule_Info.white_yield);
}

void TDialogGameRequest::read_RuleCtrls_FD() {
    readCommon(fd_);
    Rule_Info.game_type = kGameKindFriendly;
    Rule_Info.game_road = gmconsult::valueAt(kRoads, selectedIndex(game_road), kRoads[kRoad19]);
    // The first entry is a handicap of one, hence the + 1: position 3 means 4. An unticked box
    // gives 0 whatever the list shows.
    Rule_Info.yield_count = ChkBox_Yield->isChecked() ? selectedIndex(ComBox_Yield) + 1 : 0;
    bool ok = false;
    const qint32 typed = Edit_WY->text().toInt(&ok);
    // An empty edit is 0; a number beyond the range (or beyond an Integer) is the maximum.
    Rule_Info.white_yield = Edit_WY->text().isEmpty() ? 0 : ok ? keptWhiteYield(typed) : kMaxWhiteYield;
}

void TDialogGameRequest::loadCommon(const Page& page) {
    // Any rule value other than the Chinese one is shown as Japanese.
    page.rule->setCurrentIndex(Rule_Info.game_rule == kRuleChinese ? 0 : 1);
    // The reverse of the lookups in readCommon: a stored 30 seconds selects position 1 of its
    // list.
    page.base->setCurrentIndex(gmconsult::indexOf(kBaseMinutes, Rule_Info.time_base, kBaseDefault));
    page.sec->setCurrentIndex(gmconsult::indexOf(kPeriodSeconds, Rule_Info.time_sec, 2));
    page.count->setCurrentIndex(gmconsult::indexOf(kPeriods, Rule_Info.time_count, 2));
    page.takeBack.load(Rule_Info.regt_count);
    gmconsult::selectColour(page.colour, Rule_Info.stone_col, kRandomItem);
    page.orbit->setChecked(Rule_Info.orbit_judge);
}

// The fixed colour has to be applied after loadCommon, which selects the colour in Rule_Info; a
// later set_Rule may have replaced the one that set_OnlyCol stored there.
void TDialogGameRequest::load_RuleCtrls_CG() {
    loadCommon(cg_);
    // A colour fixed by the levels stays what it was fixed to.
    if (Only_Col == 1 || Only_Col == 2) gmconsult::selectColour(stone_col_CG, Only_Col, kRandomItem);
}

void TDialogGameRequest::load_RuleCtrls_FD() {
    loadCommon(fd_);
    game_road->setCurrentIndex(gmconsult::indexOf(kRoads, Rule_Info.game_road, kRoad19));
    ChkBox_Yield->setChecked(Rule_Info.yield_count > 0);
    // A handicap of 4 selects position 3. A value above 9 is cut to 9 first, so the position stays
    // within the nine entries.
    if (Rule_Info.yield_count > 0) ComBox_Yield->setCurrentIndex(keptHandicap(Rule_Info.yield_count) - 1);
    // setChecked does not run the slot, so it is called by hand. It comes after the board size is
    // loaded, because a handicap must override that with 19 lines.
    ChkBox_YieldClick();
    Edit_WY->setText(QString::number(Rule_Info.white_yield));
}

void TDialogGameRequest::readCtrls() {
    // The tab in front decides what is read, not the game type stored earlier; the chosen reader
    // then sets game_type to match.
    if (PageControl1->currentWidget() == TbSht_Contest)
        read_RuleCtrls_CG();
    else
        read_RuleCtrls_FD();
}

// ---- events

// A handicap game is played on 19 lines.
void TDialogGameRequest::ChkBox_YieldClick() {
    const bool on = ChkBox_Yield->isChecked();
    if (on) game_road->setCurrentIndex(kRoad19);
    // Unticking unlocks the board size but leaves it at 19, since the earlier choice is not kept.
    game_road->setEnabled(!on);
    ComBox_Yield->setEnabled(on);
}
