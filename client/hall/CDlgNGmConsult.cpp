/*
 * Builds a game-condition dialog from a look record, fills its lists from a rule, and turns the
 * user's choice back into that rule plus a modal result. The game's class copies its rule object
 * into a TKXNGmRuleValues, which iniInfo shows; when a button closes the dialog, set_Rule brings
 * the controls back through readCtrls. Two copies of the rule are kept, the edited one and the one
 * received, and comparing them tells an accepted proposal from a changed one. The rule has to be
 * loaded with ini_DlgInfo before the dialog is shown, since the constructor leaves the user lines
 * and the game-type line empty.
 */
#include "CDlgNGmConsult.h"

#include "client/dlgfrms/HallDlgWidgets.h"
#include "TKXHallDlgHost.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/model/PlayerLevelText.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using gmconsult::makeListRow;
using gmconsult::selectedIndex;
using gmconsult::withColon;
using halldlg::make;

namespace {

constexpr int kClientW = 474;
constexpr int kTitleH = 70;
constexpr int kPictureSide = 48;
constexpr int kRowStep = 32;
constexpr int kCountDefault = 1;  // 3 take-backs
constexpr int kFirstColourItem = 0;
constexpr int kInnerAlpha = 198;

using TimeTable = TKXZKCsmCntDftTmSet;

// The base keeps only a reference to this record, so it has to outlive each dialog; at namespace
// scope it does. The height 386 fits two clock rows: the time group covers 108 to 195, the base
// group 205 to 292, and the buttons start at 386 - 46 = 340.
const TKXNGmConsultLook kPDLook{"TDlgPDGmConsult", 386,          "CAP_CPPD", kChessTypeDraughts,
                                "GAME_WHITE",      "GAME_BLACK", false};

}  // namespace

TDlgNGmConsult::TDlgNGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host,
                               const TKXNGmConsultLook& look, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), look_(look) {
    const int clientH = look.clientH;
    halldlg::setUpDialog(*this, look.objectName, QSize(kClientW, clientH), ctx.fonts.SFT_BIG.font, false);
    setS_WinIconCloseEnable(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QString mark = QStringLiteral("  ●  ");
    setS_Title(ctx.text("GAME_REQTITLE") + mark + ctx.text(look.gameCaptionKey) + QStringLiteral("  ●"));
    QFont cap = ctx.fonts.SFT_BIG.font;
    cap.setBold(true);
    Lab_Caption->setFont(cap);

    QWidget* base = Panel_SPF_ContBase;
    Img_ContBk = make<ImageControl>(base, "Img_ContBk");
    Img_ContBk->setGeometry(0, 0, kClientW, clientH);
    Pnl_Title = make<QWidget>(base, "Pnl_Title");
    Pnl_Title->setGeometry(0, 0, kClientW, kTitleH);
    Img_TitleBk = make<ImageControl>(Pnl_Title, "Img_TitleBk");
    Img_TitleBk->setGeometry(Pnl_Title->rect());
    Img_GmPic = make<ImageControl>(Pnl_Title, "Img_GmPic");
    // Centred in the title: x = (474 - 48) / 2 = 213 and y = (70 - 48) / 2 = 11, which falls
    // between the two user labels ending at 200 and starting at 274.
    Img_GmPic->setGeometry((kClientW - kPictureSide) / 2, (kTitleH - kPictureSide) / 2, kPictureSide, kPictureSide);
    Img_GmPic->setStretch(true);
    // chessType is used directly as an index here, so a new look needs a value that has an entry
    // in gamePictures.
    Img_GmPic->setPicture(host.RES_MIX().gamePictures[size_t(look.chessType)]);
    Label_Req = gmconsult::makeTitleLabel(Pnl_Title, "Label_Req", ctx, halldlg::kMaroon);
    Label_Req->setGeometry(10, 6, 190, kTitleH - 12);
    Label_Acp = gmconsult::makeTitleLabel(Pnl_Title, "Label_Acp", ctx, halldlg::kBlue);
    Label_Acp->setGeometry(kClientW - 200, 6, 190, kTitleH - 12);
    Label_Acp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {Label_Req, Label_Acp}) l->setWordWrap(true);

    Lbl_GmType =
        gmconsult::makeTextLabel(base, QStringLiteral("Lbl_GmType"), QString(), QRect(0, kTitleH + 6, kClientW, 24));
    Lbl_GmType->setAlignment(Qt::AlignCenter);
    halldlg::setLabelStyle(Lbl_GmType, ctx.fonts.SFT_BIG.font, true, Qt::red);

    const TimeTable times(ctx.lang);
    // The row count sets the group's height, 24 + 2 * 32 = 88 or 24 + 3 * 32 = 120, and the group
    // below is placed from its bottom edge. A taller time group therefore needs a larger clientH
    // in the look.
    const int timeRows = look.byoYomi ? 3 : 2;
    GrpBox_TimeSet = new QGroupBox(ctx.text("GAME_TIMESET"), base);
    GrpBox_TimeSet->setObjectName(QStringLiteral("GrpBox_TimeSet"));
    GrpBox_TimeSet->setGeometry(12, kTitleH + 38, kClientW - 24, 24 + timeRows * kRowStep);
    QWidget* tg = GrpBox_TimeSet;
    // The list gets as many texts as kBaseSeconds has entries, because readCtrls uses the selected
    // row as an index into that table. Texts and seconds must stay in the same order; the other
    // clock lists follow the same rule.
    CBox_AllTime =
        makeListRow(tg, QStringLiteral("Label_AllTime"), withColon(ctx, "GAME_TIMEBASE"),
                    QStringLiteral("CBox_AllTime"),
                    gmconsult::firstTexts(times.csmtm_all_str, gmconsult::kBaseSeconds.size()), 0, {40, 22}, 140, 120)
            .list;
    // Only one branch runs, and the list pointers of the other stay null. iniInfo and readCtrls
    // test those pointers instead of asking the look again.
    if (look.byoYomi) {
        CBox_Snd = makeListRow(tg, QStringLiteral("Label_Snd"), withColon(ctx, "GAME_ONESTEPADSEC"),
                               QStringLiteral("CBox_Snd"),
                               gmconsult::firstTexts(times.csmtm_snd_str, TimeTable::kSndSeconds.size()), 0,
                               {40, 22 + kRowStep}, 140, 120)
                       .list;
        CBox_Sct =
            makeListRow(tg, QStringLiteral("Label_Sct"), withColon(ctx, "GAME_TIMESECCTST"), QStringLiteral("CBox_Sct"),
                        gmconsult::firstTexts(times.csmtm_sct_str, TimeTable::kSctCounts.size()), 0,
                        {40, 22 + 2 * kRowStep}, 140, 120)
                .list;
    } else {
        CBox_StepAdSnd = makeListRow(tg, QStringLiteral("Label_StepAdSnd"), withColon(ctx, "GAME_ONESTEPADSEC"),
                                     QStringLiteral("CBox_StepAdSnd"),
                                     gmconsult::firstTexts(times.csmtm_stpsnd_str, TimeTable::kStpAdSeconds.size()), 0,
                                     {40, 22 + kRowStep}, 140, 120)
                             .list;
    }

    GrpBox_BaseSet = new QGroupBox(ctx.text("GAME_BASESET"), base);
    GrpBox_BaseSet->setObjectName(QStringLiteral("GrpBox_BaseSet"));
    GrpBox_BaseSet->setGeometry(12, GrpBox_TimeSet->geometry().bottom() + 10, kClientW - 24, 24 + 2 * kRowStep);
    QWidget* bg = GrpBox_BaseSet;
    // The order of the items carries meaning: first colour, second colour, random.
    // kFirstColourItem is the row of the first one and also the fallback handed to selectColour.
    CBox_StCol =
        makeListRow(bg, QStringLiteral("Label_StCol"), withColon(ctx, "GAME_STSELECT"), QStringLiteral("CBox_StCol"),
                    gmconsult::keyTexts(ctx, {look.firstColourKey, look.secondColourKey, "GAME_RANDOM"}),
                    kFirstColourItem, {40, 22}, 140, 120)
            .list;
    // The box has no caption of its own; the click label beside it carries the text and toggles
    // the box through Lbl_CanRgtClick.
    ChkBox_CanRegt = gmconsult::makeCheck(bg, QStringLiteral("ChkBox_CanRegt"), QString(), QRect(72, 58, 18, 18));
    Lbl_CanRgt = halldlg::makeClickLabel(bg, "Lbl_CanRgt", ctx.text("GAME_PMTREGRET"));
    Lbl_CanRgt->setGeometry(92, 22 + kRowStep, 94, 26);
    CmBox_RegCt =
        gmconsult::makeList(bg, QStringLiteral("CmBox_RegCt"), gmconsult::numberTexts(gmconsult::kTakeBackCounts),
                            kCountDefault, QRect(186, 22 + kRowStep, 120, 26));
    // Needs both controls to exist already. From here on the take-back count is loaded and read
    // through this pair, not from the check box or the list alone.
    takeBack_ = gmconsult::TakeBack(ChkBox_CanRegt, CmBox_RegCt);

    const gmconsult::AnswerButtons buttons = gmconsult::makeAnswerButtons(base, ctx, kClientW - 14, clientH - 46);
    Btn_Agree = buttons.agree;
    Btn_Edit = buttons.edit;
    Btn_Cancel = buttons.cancel;
    connect(Btn_Agree, &TKXImgGdiBitBtn::OnClick, this, &TDlgNGmConsult::Btn_AgreeClick);
    connect(Btn_Edit, &TKXImgGdiBitBtn::OnClick, this, &TDlgNGmConsult::Btn_EditClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TDlgNGmConsult::Btn_CancelClick);
    connect(Lbl_CanRgt, &TKXClickLabel::clicked, this, &TDlgNGmConsult::Lbl_CanRgtClick);
}

// The base class handles the event first, then both backgrounds are copied again and the buttons
// redrawn over them.
void TDlgNGmConsult::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
}

// The inner backgrounds are the skin under them, washed lighter below the title.
void TDlgNGmConsult::to_PaintInnerBkImg(bool rpttsbtns) {
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_TitleBk, 0, false);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_ContBk, kInnerAlpha, true);
    // Without the flag only the two background images are renewed, and the buttons keep their
    // present look.
    if (!rpttsbtns) return;
    // The buttons take their background from Img_ContBk, so this has to follow the copy above;
    // done earlier, they would be drawn over the old picture.
    for (TKXImgGdiBitBtn* b : {Btn_Agree, Btn_Edit, Btn_Cancel}) {
        b->setS_BKTimageCtrl(Img_ContBk);
        b->reDraw_BkChanged();
    }
}

// Gives an empty string for a user the host does not know, which leaves that side of the title
// blank. The level shown is the one for the host's current game type.
QString TDlgNGmConsult::userLine(const QString& usid) const {
    const TKXGoUserInfo* user = host_.get_UserInfo_InAll(usid);
    if (!user) return {};
    return platform::model::nickWithLevel(user->user_nickname, user->get_UsLevelStr_InLstVw(host_.PT_GM_TYPE()));
}

// Each value is converted to a list row, so the controls hold rows and not the numbers received.
// readCtrls makes the opposite conversion from the same tables, and both directions must agree or
// an untouched rule would come back as changed.
void TDlgNGmConsult::iniInfo(const QString& fstusid, const QString& sctusid, const TKXNGmRuleValues& rule,
                             const QString& gmtp, bool fstshow) {
    Label_Req->setText(userLine(fstusid));
    Label_Acp->setText(userLine(sctusid));
    Lbl_GmType->setText(gmtp);
    CBox_AllTime->setCurrentIndex(TimeTable::get_TmAllSelIdx(rule.time_base));
    if (CBox_StepAdSnd) CBox_StepAdSnd->setCurrentIndex(TimeTable::get_StpAdSndSelIdx(rule.time_adsec));
    if (CBox_Snd) CBox_Snd->setCurrentIndex(TimeTable::get_SndSelIdx(rule.byo_seconds));
    if (CBox_Sct) CBox_Sct->setCurrentIndex(TimeTable::get_SctSelIdx(rule.byo_periods));
    takeBack_.load(rule.regt_count);
    gmconsult::selectColour(CBox_StCol, rule.stone_col, kFirstColourItem);
    Is_FirstShow = fstshow;
    gmconsult::setAgreeCaption(Btn_Agree, ctx(), fstshow);
}

// Fields without a control keep the zero from TKXNGmRuleValues: for draughts byo_seconds and
// byo_periods stay 0. The last argument of valueAt is the fallback, the table's first entry for
// the base time and 0 for the seconds added per move.
TKXNGmRuleValues TDlgNGmConsult::readCtrls() const {
    TKXNGmRuleValues r;
    r.time_base = gmconsult::valueAt(gmconsult::kBaseSeconds, selectedIndex(CBox_AllTime), gmconsult::kBaseSeconds[0]);
    if (CBox_StepAdSnd) r.time_adsec = gmconsult::valueAt(TimeTable::kStpAdSeconds, selectedIndex(CBox_StepAdSnd), 0);
    if (CBox_Snd)
        r.byo_seconds = gmconsult::valueAt(TimeTable::kSndSeconds, selectedIndex(CBox_Snd), TimeTable::kSndSeconds[0]);
    if (CBox_Sct)
        r.byo_periods = gmconsult::valueAt(TimeTable::kSctCounts, selectedIndex(CBox_Sct), TimeTable::kSctCounts[0]);
    r.regt_count = takeBack_.read();
    r.stone_col = gmconsult::colourOf(CBox_StCol);
    return r;
}

void TDlgNGmConsult::Lbl_CanRgtClick() { ChkBox_CanRegt->setChecked(!ChkBox_CanRegt->isChecked()); }

// The controls must be stored before the comparison. In the other order ruleUnchanged would
// compare the rule as it was loaded with itself, and an edited answer would pass for an unchanged
// one.
void TDlgNGmConsult::Btn_AgreeClick() {
    set_Rule();
    done(gmconsult::agreeResult(Is_FirstShow, ruleUnchanged()));
}

// Reports a change without comparing, even if the user moved no control.
void TDlgNGmConsult::Btn_EditClick() {
    set_Rule();
    done(gmconsult::kChanged);
}

// Leaves the rule as it was, since set_Rule is not called. reject() is routed here too, so Esc
// gives the same result as the button.
void TDlgNGmConsult::Btn_CancelClick() { done(gmconsult::kCancelled); }

// ---- draughts

TDlgPDGmConsult::TDlgPDGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TDlgNGmConsult(ctx, boxes, host, kPDLook, parent) {}

void TDlgPDGmConsult::ini_DlgInfo(const QString& fstusid, const QString& sctusid, const draughts::TKXPDGmRuleIf& gmruif,
                                  bool fstshow) {
    // The whole rule is copied, not just the four fields shown, so whatever else it holds goes
    // back to the caller as received.
    Rule_Info = gmruif;
    TKXNGmRuleValues v;
    v.time_base = Rule_Info.time_base;
    v.time_adsec = Rule_Info.time_adsec;
    v.regt_count = Rule_Info.regt_count;
    v.stone_col = Rule_Info.stone_col;
    iniInfo(fstusid, sctusid, v, Rule_Info.get_GmTpShowStr(ctx().lang), fstshow);
    // The baseline for ruleUnchanged. set_Rule never writes to it, so a dialog used for another
    // proposal needs a new ini_DlgInfo call.
    Rule_Ori = Rule_Info;
}

// Overwrites just the four fields that have controls; only these can make Rule_Info differ from
// Rule_Ori.
void TDlgPDGmConsult::set_Rule() {
    const TKXNGmRuleValues v = readCtrls();
    Rule_Info.time_base = v.time_base;
    Rule_Info.time_adsec = v.time_adsec;
    Rule_Info.regt_count = v.regt_count;
    Rule_Info.stone_col = v.stone_col;
}
