/*
 * Lets a user edit, or merely see, a registration limit given as a level range. The limit's
 * csmctrgs_dsc holds the lowest and the highest level as decimal text, counted from 1, while the
 * combo boxes count from 0, so the code shifts by one in each direction. In the edit dialog each
 * change of a box leads to dochk_CmBxSel, which closes OK while the range is reversed; OK then
 * stores the two positions. The read-only dialog turns the numbers into level names and compares
 * them with the own level in the contest's game.
 */
#include "CDlgCmRtLmtScr.h"
#include "CDlgCmRtLmtForm.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/model/TKXGoUserLevDicMnger.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "client/controls/CKXPlainLabel.h"

using namespace cmrtlmt;

namespace {

// The level-range mark: OK writes it, and the read-only dialog turns away a limit with any other.
constexpr qint32 kMark = 1;
// Only for display in the boxes. Results are built from the indexes, so the indent never reaches
// the stored limit.
const QString kIndent = QStringLiteral("   ");

QLabel* captionLabel(QWidget* parent, const TKXUiContext& ctx, const char* key, QPoint at) {
    auto* label = new TKXPlainLabel(parent);
    label->setFont(ctx.fonts.SFT_BIG.font);
    label->setText(ctx.text(key));
    // Fitted at once, because the constructors read the caption widths to place the fields beside
    // them.
    label->adjustSize();
    label->move(at);
    return label;
}

}  // namespace

// ---- the edit dialog

TDlgCmRtLmtScrAsg::TDlgCmRtLmtScrAsg(const TKXUiContext& ctx, const TKXGoUserLevDicMnger& levels)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      SLbl_Note(new TKXWrdLabel(Panel_SPF_ContBase)),
      ctx_(ctx),
      levels_(levels) {
    setObjectName(QStringLiteral("TDlgCmRtLmtScrAsg"));
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGSCR", {340, 250});
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    Lbl_Cap = captionLabel(Panel_SPF_ContBase, ctx, "ZKCSMCT_RLM_SCRCAP", {kMargin, kMargin});
    controls::setColor(*Lbl_Cap, kBlue);
    Lbl_MinLev = captionLabel(Panel_SPF_ContBase, ctx, "ZKCSMCT_RLM_MINLEV", {kMargin, 52});
    Lbl_MaxLev = captionLabel(Panel_SPF_ContBase, ctx, "ZKCSMCT_RLM_MAXLEV", {kMargin, 92});
    // Both boxes start 10 pixels right of the wider caption: widths of 70 and 90 put them at
    // kMargin + 100.
    const int boxX = kMargin + std::max(Lbl_MinLev->width(), Lbl_MaxLev->width()) + 10;
    Cbx_MinLev = new QComboBox(Panel_SPF_ContBase);
    Cbx_MaxLev = new QComboBox(Panel_SPF_ContBase);
    Cbx_MinLev->setGeometry(boxX, 48, width - boxX - kMargin, 26);
    Cbx_MaxLev->setGeometry(boxX, 88, width - boxX - kMargin, 26);
    // Has to come after the labels and boxes are made, since the constructor body, not the
    // initializer list, sets those pointers. SBtnOK is created later and so named on its own.
    nameAll({{Lbl_Cap, "Lbl_Cap"},
             {Lbl_MinLev, "Lbl_MinLev"},
             {Lbl_MaxLev, "Lbl_MaxLev"},
             {Cbx_MinLev, "Cbx_MinLev"},
             {Cbx_MaxLev, "Cbx_MaxLev"},
             {Img_CntBk, "Img_CntBk"},
             {SLbl_Note, "SLbl_Note"}});
    iniNote(*SLbl_Note, ctx, {kMargin, 124, width - 2 * kMargin, 44});
    SBtnOK = new TKXImgGdiBitBtn(Panel_SPF_ContBase);
    SBtnOK->setObjectName(QStringLiteral("SBtnOK"));
    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_OK"));
    // Fills the boxes before the signals are connected, so dochk_CmBxSel does not run while SBtnOK
    // and the rest are being set up.
    ini_LevData(0);
    connect(Cbx_MinLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::Cbx_MinLevChange);
    connect(Cbx_MaxLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::Cbx_MaxLevChange);
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtScrAsg::SBtnOKClick);
}

void TDlgCmRtLmtScrAsg::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

// Loads the level names of one game into both boxes and selects the full range. If there is no
// dictionary for chstp, the boxes keep what they held.
void TDlgCmRtLmtScrAsg::ini_LevData(qint32 chstp) {
    const TKXGoUserLevDicIf* dic = levels_.get_UsLevDic_WithChess(chstp);
    if (!dic) return;
    for (QComboBox* box : {Cbx_MinLev, Cbx_MaxLev}) {
        // Clearing and refilling would otherwise report index changes while one box is new and the
        // other still old.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const QString& name : dic->lev_nms) box->addItem(kIndent + name);
    }
    Cbx_MinLev->setCurrentIndex(Cbx_MinLev->count() > 0 ? 0 : -1);
    // With 30 names this selects index 29, level 30; with none it gives -1, no selection.
    Cbx_MaxLev->setCurrentIndex(Cbx_MaxLev->count() - 1);
}

// Shows a limit for the given game. A null lmobj keeps the record already in rgslmtobj.
// ini_LevData must run first, because the stored levels are checked against the number of names it
// loaded.
void TDlgCmRtLmtScrAsg::to_ShowAndSetData(qint32 chstp, const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (lmobj) rgslmtobj = *lmobj;
    ini_LevData(chstp);
    const int count = Cbx_MaxLev->count();
    if (rgslmtobj.csmctrgs_dsc.size() < 2 && count > 0) {
        // A limit that comes without levels starts with the full range, matching what ini_LevData
        // has just selected.
        rgslmtobj.csmctrgs_dsc << QStringLiteral("1") << QString::number(count);
    } else if (rgslmtobj.csmctrgs_dsc.size() >= 2) {
        bool okMin = false, okMax = false;
        const int low = rgslmtobj.csmctrgs_dsc.at(0).toInt(&okMin);
        const int high = rgslmtobj.csmctrgs_dsc.at(1).toInt(&okMax);
        // Silences both boxes until the pair is complete, so no half-set range is checked; the
        // call at the end then checks it once.
        const QSignalBlocker quietMin(Cbx_MinLev), quietMax(Cbx_MaxLev);
        // Levels "5" and "12" select indexes 4 and 11. A value that is no number or lies outside 1
        // to count leaves that box at its end of the full range.
        if (okMax && high >= 1 && high <= count) Cbx_MaxLev->setCurrentIndex(high - 1);
        if (okMin && low >= 1 && low <= count) Cbx_MinLev->setCurrentIndex(low - 1);
    }
    dochk_CmBxSel();
}

void TDlgCmRtLmtScrAsg::dochk_CmBxSel() {
    const bool filled = Cbx_MinLev->count() > 0 && Cbx_MaxLev->count() > 0;
    // Equal indexes are allowed and mean a range of a single level.
    const bool reversed = filled && Cbx_MaxLev->currentIndex() < Cbx_MinLev->currentIndex();
    SLbl_Note->setCaption(reversed ? ctx_.text("ZKCSMCT_RLM_SCNOTE") : QString());
    SBtnOK->setEnabled(!reversed);
}

void TDlgCmRtLmtScrAsg::SBtnOKClick() {
    rgslmtobj.csmctrgs_mark = kMark;
    // Replaces the whole list: indexes 2 and 7 are stored as "3" and "8". No order check is needed
    // here, because OK is disabled while the range is reversed.
    rgslmtobj.csmctrgs_dsc = {QString::number(Cbx_MinLev->currentIndex() + 1),
                              QString::number(Cbx_MaxLev->currentIndex() + 1)};
    done(1);
}

// ---- the read-only dialog

TDlgCmRtLmtScrInfo::TDlgCmRtLmtScrInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env,
                                       const TKXGoUserLevDicMnger& levels)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      SBtnOK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      SLbl_Note(new TKXWrdLabel(Panel_SPF_ContBase)),
      ctx_(ctx),
      env_(env),
      levels_(levels) {
    setObjectName(QStringLiteral("TDlgCmRtLmtScrInfo"));
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGSCR", {340, 280});
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    Lbl_Cap = captionLabel(Panel_SPF_ContBase, ctx, "ZKCSMCT_RLM_SCRCAP", {kMargin, kMargin});
    controls::setColor(*Lbl_Cap, kBlue);
    const char* const keys[] = {"ZKCSMCT_RLM_MINLEV", "ZKCSMCT_RLM_MAXLEV", "ZKCSMCT_RLM_SEFLEV"};
    // Holds the addresses of the member pointers, so the loop below sets the members themselves.
    // The order must match keys, or a value would stand beside the wrong caption.
    QLineEdit** edits[] = {&LbEdt_MinLev, &LbEdt_MaxLev, &LbEdt_Self};
    int labelW = 0;
    // All captions are made first, because the fields need the width of the widest one.
    for (int i = 0; i < 3; ++i) {
        labels_.push_back(captionLabel(Panel_SPF_ContBase, ctx, keys[i], {kMargin, 52 + 38 * i}));
        labelW = std::max(labelW, labels_.back()->width());
    }
    for (int i = 0; i < 3; ++i) {
        *edits[i] = new QLineEdit(Panel_SPF_ContBase);
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setGeometry(kMargin + labelW + 10, 48 + 38 * i, width - 2 * kMargin - labelW - 10, 26);
    }
    // The three line edits exist only from the loop above on, so they cannot be named any earlier.
    nameAll({{Lbl_Cap, "Lbl_Cap"},
             {LbEdt_MinLev, "LbEdt_MinLev"},
             {LbEdt_MaxLev, "LbEdt_MaxLev"},
             {LbEdt_Self, "LbEdt_Self"},
             {Img_CntBk, "Img_CntBk"},
             {SLbl_Note, "SLbl_Note"},
             {SBtnOK, "SBtnOK"}});
    iniNote(*SLbl_Note, ctx, {kMargin, 164, width - 2 * kMargin, 44});
    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_CLOSE"));
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtScrInfo::SBtnOKClick);
}

void TDlgCmRtLmtScrInfo::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

// Fills the fields only when the mark fits and both levels are numbers; otherwise the dialog stays
// as it was, never half filled.
void TDlgCmRtLmtScrInfo::to_ShowData(const TKXZKCsmCntClrInfo* csmobj, const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!csmobj || !lmobj || lmobj->csmctrgs_mark != kMark || lmobj->csmctrgs_dsc.size() < 2) return;
    bool okMin = false, okMax = false;
    const qint32 low = lmobj->csmctrgs_dsc.at(0).toInt(&okMin);
    const qint32 high = lmobj->csmctrgs_dsc.at(1).toInt(&okMax);
    if (!okMin || !okMax) return;
    const qint32 game = csmobj->zkcsmct_chstype;
    LbEdt_MinLev->setText(levels_.get_UsLevNm(game, low));
    LbEdt_MaxLev->setText(levels_.get_UsLevNm(game, high));
    // Without an own user the level counts as 0, which a range starting at 1 does not admit.
    const qint32 own = env_.self ? usercontest::levelOf(*env_.self, game) : 0;
    LbEdt_Self->setText(levels_.get_UsLevNm(game, own));
    // Both ends belong to the range: with 3 to 8, levels 3 and 8 are admitted and 9 is not.
    const bool admitted = low <= own && own <= high;
    // A copy, so making it bold and coloured leaves the shared font alone.
    KXFont font = ctx_.fonts.SFT_XBIG;
    font.font.setBold(true);
    font.color = admitted ? kMaroonBgr : 0xFF0000;  // maroon or blue, as 0x00BBGGRR
    SLbl_Note->setFont(font);
    SLbl_Note->setCaption(env_.text(admitted ? "ZKCSMCT_RLM_RGSIN" : "ZKCSMCT_RLM_RGSOUT"));
}
