// The branch pages of the group settings dialog: adding and deleting
// branches (3), moving members into and out of a branch (4), the branch
// manager (5) and renaming (6).

#include "CDlgZKGrpSetting2.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QTreeWidget>

#include <array>
#include "client/controls/CKXPlainLabel.h"

namespace {

// Width shared by the four pages, 592 pixels. Right-aligned buttons count back from it: kPageW -
// 148 puts a 140-pixel button at x 444, 8 pixels short of the edge.
constexpr int kPageW = 720 - 128;
// The raw id, level and game kind of a branch are kept on column 0 of its row under these roles.
// The cells hold display text or an icon, so sorting and deleting read the roles instead.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kLevelRole = Qt::UserRole + 2;
constexpr int kGameRole = Qt::UserRole + 3;
// Values of ctgrp_cntstus that block the deletion of a branch; SBtn_Bch_DelClick picks its refusal
// text by them.
constexpr qint32 kScoreWaiting = 0;
constexpr qint32 kScorePlaying1 = 4, kScorePlaying2 = 7;
const char* const kMaroonBold = "color: #800000; font-weight: bold;";
// The order is fixed: gunit_chstype indexes this array, and the row chosen in CBox_BAD_ChsTp is
// sent as the game kind without conversion. Reordering the keys would mislabel branches and create
// new ones with the wrong kind.
constexpr std::array<const char*, 3> kGameKeys{"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS"};

// Creates a maroon bold label owned by the page. Plain text format makes characters such as < in a
// text show literally instead of being read as markup.
QLabel* label(QWidget* page, const QString& text, QRect at) {
    auto* l = new TKXPlainLabel(text, page);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QLatin1String(kMaroonBold));
    l->setGeometry(at);
    return l;
}

QComboBox* selector(QWidget* page, const char* name, QRect at) {
    auto* c = new QComboBox(page);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(at);
    return c;
}

// A page's panel over the label that shows while there is no branch.
QWidget* panelOver(QWidget* page, const char* name, QLabel*& none, const char* nonename, const QString& text) {
    // The label must be created before the panel. Both are children of the page, and a later
    // sibling is stacked above an earlier one, so the visible panel covers the label and hiding
    // the panel uncovers it. The label is handed back through the reference.
    none = label(page, text, QRect(20, 40, kPageW - 40, 30));
    none->setObjectName(QLatin1String(nonename));
    auto* panel = new QWidget(page);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(0, 0, kPageW, 590);
    // Without a filled background the label below would show through the panel.
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

// ---- building

QWidget* TDlgZKGrpSetting2::makeBranchPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_3"));
    label(page, ctx().text("USGP_ST_BHAODALL"), QRect(8, 8, 300, 20));
    LstVw_BAD_All = new QTreeWidget(page);
    LstVw_BAD_All->setObjectName(QStringLiteral("LstVw_BAD_All"));
    LstVw_BAD_All->setGeometry(8, 30, kPageW - 16, 260);
    LstVw_BAD_All->setRootIsDecorated(false);
    LstVw_BAD_All->setSelectionMode(QAbstractItemView::SingleSelection);
    LstVw_BAD_All->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_BAD_All->setHeaderLabels({ctx().text("USGP_ST_BHCPID"), ctx().text("USGP_ST_BHCPNAME"),
                                    ctx().text("USGP_ST_BHCPCHSTYPE"), ctx().text("USGP_ST_BHCPLEVEL")});
    LstVw_BAD_All->header()->setDefaultAlignment(Qt::AlignCenter);
    // The header reports sectionClicked only while its sections are clickable, and the sorting
    // below depends on that signal.
    LstVw_BAD_All->header()->setSectionsClickable(true);
    LstVw_BAD_All->header()->setSortIndicatorShown(false);
    LstVw_BAD_All->setColumnWidth(0, 60);
    // The name column takes what the fixed ones leave. The list is 576 wide, so it gets 374; with
    // 60, 40 and 70 the columns total 544 and 32 pixels stay free.
    LstVw_BAD_All->setColumnWidth(1, LstVw_BAD_All->width() - 202);
    LstVw_BAD_All->setColumnWidth(2, 40);
    LstVw_BAD_All->setColumnWidth(3, 70);
    connect(LstVw_BAD_All->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { LstVw_BAD_AllColumnClick(column); });
    // The delete button follows the selection, so clearing the list's selection in code also turns
    // it off.
    connect(LstVw_BAD_All, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_Bch_Del->setS_Enabled(!LstVw_BAD_All->selectedItems().isEmpty()); });
    SBtn_Bch_Del = actionButton(page, "SBtn_Bch_Del", "USGP_ST_BHAODDELBT", QRect(kPageW - 148, 296, 140, 30),
                                &TDlgZKGrpSetting2::SBtn_Bch_DelClick);

    label(page, ctx().text("USGP_ST_BHAODADDLB"), QRect(8, 350, 120, 26))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit_BAD_Name = new QLineEdit(page);
    Edit_BAD_Name->setObjectName(QStringLiteral("Edit_BAD_Name"));
    Edit_BAD_Name->setMaxLength(kNameMax);
    Edit_BAD_Name->setGeometry(134, 350, 240, 26);
    label(page, ctx().text("USGP_ST_BHAODCHSTP"), QRect(8, 386, 120, 26))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CBox_BAD_ChsTp = selector(page, "CBox_BAD_ChsTp", QRect(134, 386, 160, 26));
    // Rows are added in kGameKeys order, so the row index is the game kind itself.
    for (const char* key : kGameKeys) CBox_BAD_ChsTp->addItem(ctx().text(key));
    label(page, ctx().text("USGP_ST_BHAODLEVEL"), QRect(8, 422, 120, 26))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CBox_BAD_Level = selector(page, "CBox_BAD_Level", QRect(134, 422, 160, 26));
    // Levels run from 1 to 4 while rows start at 0, so SBtn_Bch_AddClick adds 1 to the row: row 2
    // means level 3.
    for (int i = 1; i <= 4; ++i) CBox_BAD_Level->addItem(KXUsGrp_GUnit::get_ZKGPBchLevelString(ctx().lang, i));
    SBtn_Bch_Add = actionButton(page, "SBtn_Bch_Add", "USGP_ST_BHAODADDBT", QRect(kPageW - 148, 420, 140, 30),
                                &TDlgZKGrpSetting2::SBtn_Bch_AddClick);
    Label_BchAddOrDel_Note = label(page, QString(), QRect(8, 470, kPageW - 16, 30));
    Label_BchAddOrDel_Note->setObjectName(QStringLiteral("Label_BchAddOrDel_Note"));
    return page;
}

QWidget* TDlgZKGrpSetting2::makeBranchUsersPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_4"));
    // Everything else on this page is parented to the panel, so bhInfo_Chg_Set can hide it all
    // with one call when there is no branch.
    QWidget* p = Panel_BhUsSet =
        panelOver(page, "Panel_BhUsSet", Label_BHNo_BUsSet, "Label_BHNo_BUsSet", ctx().text("USGP_MSG_BHNONE"));
    label(p, ctx().text("USGP_ST_BHUSSEL"), QRect(8, 8, 100, 26))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CBox_BHUS_Sel = selector(p, "CBox_BHUS_Sel", QRect(112, 8, kPageW - 120, 26));
    // The activated signal comes from a user's choice, not from setCurrentIndex. Code that changes
    // the row must therefore call BHUS_SelChange itself, as bhInfo_Chg_Set does.
    connect(CBox_BHUS_Sel, &QComboBox::activated, this, [this] { BHUS_SelChange(); });
    using D = TDlgZKGrpSetting2;
    // The grid receives pointers to the dialog's members along with names and text keys. It has to
    // run before the search field and the connections below, which already use those lists and
    // buttons.
    transferGrid(p,
                 {{{{&D::LstVw_BHUS_All, "LstVw_BHUS_All", "USGP_ST_BHUSALLLB"},
                    {&D::LstVw_BHUS_Add, "LstVw_BHUS_Add", "USGP_ST_BHUSADDLB"},
                    {&D::LstVw_BHUS_Ndm, "LstVw_BHUS_Ndm", "USGP_ST_BHUSNMD"},
                    {&D::LstVw_BHUS_Del, "LstVw_BHUS_Del", "USGP_ST_BHUSDELLB"}}},
                  {{{&D::SBtn_BHUS_TrsRight, "SBtn_BHUS_TrsRight"},
                    {&D::SBtn_BHUS_TrsLeft, "SBtn_BHUS_TrsLeft"},
                    {&D::SBtn_BHUS_TrsBtm, "SBtn_BHUS_TrsBtm"},
                    {&D::SBtn_BHUS_TrsUp, "SBtn_BHUS_TrsUp"}}},
                  {{{&D::SBtn_BhUser_Add, "SBtn_BhUser_Add", "USGP_ST_BHUSADDBT", &D::SBtn_BhUser_AddClick},
                    {&D::SBtn_BhUser_Del, "SBtn_BhUser_Del", "USGP_ST_BHUSDELBT", &D::SBtn_BhUser_DelClick}}}},
                 102);
    LbEdt_SUser_Brh = searchField(p, "LbEdt_SUser_Brh", "SBtn_SUser_Brh", QRect(8, 42, 400, 26), LstVw_BHUS_All);
    Label_BHUS_ScoreNote = label(p, QString(), QRect(8, 296, 320, 22));
    Label_BHUS_ScoreNote->setObjectName(QStringLiteral("Label_BHUS_ScoreNote"));
    Label_BhUsSet_Note = label(
        p, platform::fillPlaceholders(ctx().text("USGP_MSG_BCHUSERLIMITNOTE"), {QString::number(kMaxBranchUsers)}),
        QRect(8, 540, kPageW - 16, 40));
    Label_BhUsSet_Note->setObjectName(QStringLiteral("Label_BhUsSet_Note"));
    // Moves the chosen member from the pool into the list of pending additions. The branch and the
    // member are looked up and the level tested again at the click, so a missing record or an
    // unsuitable level just turns the arrow off.
    connect(SBtn_BHUS_TrsRight, &TKXImgGdiBitBtn::OnClick, this, [this] {
        const KXUsGrp_GUnit* unit = sel_bch_adduser ? host_.selfGroup().getUnitRcd(*sel_bch_adduser) : nullptr;
        const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(LstVw_BHUS_All->selectedId());
        if (!unit || !user || !canJoin(*unit, *user)) {
            SBtn_BHUS_TrsRight->setS_Enabled(false);
            return;
        }
        if (transfer(LstVw_BHUS_All, LstVw_BHUS_Add, SBtn_BHUS_TrsRight)) SBtn_BhUser_Add->setS_Enabled(true);
    });
    // Takes a pending addition back. The add button then depends on the rows left, since other
    // members may still be waiting to be sent.
    connect(SBtn_BHUS_TrsLeft, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_BHUS_Add, LstVw_BHUS_All, SBtn_BHUS_TrsLeft);
        SBtn_BhUser_Add->setS_Enabled(LstVw_BHUS_Add->topLevelItemCount() > 0);
    });
    // Marks a branch member for removal. Nothing is sent yet; SBtn_BhUser_DelClick later sends all
    // rows of LstVw_BHUS_Del together.
    connect(SBtn_BHUS_TrsBtm, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_BHUS_Ndm, LstVw_BHUS_Del, SBtn_BHUS_TrsBtm);
        SBtn_BhUser_Del->setS_Enabled(LstVw_BHUS_Del->topLevelItemCount() > 0);
    });
    connect(SBtn_BHUS_TrsUp, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_BHUS_Del, LstVw_BHUS_Ndm, SBtn_BHUS_TrsUp);
        SBtn_BhUser_Del->setS_Enabled(LstVw_BHUS_Del->topLevelItemCount() > 0);
    });
    return page;
}

QWidget* TDlgZKGrpSetting2::makeBranchAdminPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_5"));
    QWidget* p = Panel_BhAdmSet =
        panelOver(page, "Panel_BhAdmSet", Label_BHNo_BAdmSet, "Label_BHNo_BAdmSet", ctx().text("USGP_MSG_BHNONE"));
    label(p, ctx().text("USGP_ST_BHUSSEL"), QRect(8, 8, 100, 26))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CBox_BMG_Sel = selector(p, "CBox_BMG_Sel", QRect(112, 8, kPageW - 120, 26));
    connect(CBox_BMG_Sel, &QComboBox::activated, this, [this] { BMG_SelChange(); });
    LstVw_BMG_NUsList = memberList(p, "LstVw_BMG_NUsList", "USGP_ST_BHUSNMD", QRect(8, 70, 240, 400));
    LstVw_BMG_NAdm = memberList(p, "LstVw_BMG_NAdm", "USGP_ST_BHADMCP", QRect(336, 70, 240, 100));
    SBtn_BMG_TrsBtm = transferButton(p, "SBtn_BMG_TrsBtm", QStringLiteral("→"), QRect(262, 90, 60, 30));
    SBtn_BMG_TrsUp = transferButton(p, "SBtn_BMG_TrsUp", QStringLiteral("←"), QRect(262, 130, 60, 30));
    SBtn_BhAdmin_Set = actionButton(p, "SBtn_BhAdmin_Set", "USGP_ST_BHADMSETBT", QRect(436, 180, 140, 30),
                                    &TDlgZKGrpSetting2::SBtn_BhAdmin_SetClick);
    Label_BchAdminSet_Note =
        label(p, platform::fillPlaceholders(ctx().text("USGP_MSG_BCHADMINSETNOTE"), {QStringLiteral("1")}),
              QRect(336, 220, 240, 60));
    Label_BchAdminSet_Note->setObjectName(QStringLiteral("Label_BchAdminSet_Note"));
    Label_BchAdminSet_Note->setWordWrap(true);
    // A member moves to the manager list only while that list is empty, so this button cannot put
    // a second manager there. To replace a manager, the present one has to be moved out first.
    connect(SBtn_BMG_TrsBtm, &TKXImgGdiBitBtn::OnClick, this, [this] {
        SBtn_BMG_TrsBtm->setS_Enabled(false);
        if (LstVw_BMG_NAdm->topLevelItemCount() == 0 && LstVw_BMG_NUsList->moveSelectedTo(*LstVw_BMG_NAdm))
            SBtn_BhAdmin_Set->setS_Enabled(true);
    });
    // Moving the manager out enables the set button even though the manager list is now empty. An
    // empty list is a valid request: SBtn_BhAdmin_SetClick then sends an empty user id, leaving
    // the branch without a manager.
    connect(SBtn_BMG_TrsUp, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (transfer(LstVw_BMG_NAdm, LstVw_BMG_NUsList, SBtn_BMG_TrsUp)) SBtn_BhAdmin_Set->setS_Enabled(true);
    });
    return page;
}

QWidget* TDlgZKGrpSetting2::makeRenamePage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_6"));
    QWidget* p = Panel_BhRenNm =
        panelOver(page, "Panel_BhRenNm", Label_BHNo_BRenNm, "Label_BHNo_BRenNm", ctx().text("USGP_MSG_BHNONE"));
    label(p, ctx().text("USGP_ST_BHUSSEL"), QRect(8, 40, 100, 26))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CBox_BHNM_Sel = selector(p, "CBox_BHNM_Sel", QRect(112, 40, kPageW - 120, 26));
    connect(CBox_BHNM_Sel, &QComboBox::activated, this, [this] { BHNM_SelChange(); });
    label(p, ctx().text("USGP_ST_BHNNMLB"), QRect(8, 80, 100, 26))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit_BHNM_NewM = new QLineEdit(p);
    Edit_BHNM_NewM->setObjectName(QStringLiteral("Edit_BHNM_NewM"));
    Edit_BHNM_NewM->setMaxLength(kNameMax);
    Edit_BHNM_NewM->setGeometry(112, 80, 240, 26);
    SBtn_BhRenM_Set = actionButton(p, "SBtn_BhRenM_Set", "USGP_ST_BHNNMBT", QRect(362, 78, 120, 30),
                                   &TDlgZKGrpSetting2::SBtn_BhRenM_SetClick);
    return page;
}

// ---- texts and rules of a branch

QString TDlgZKGrpSetting2::gameCaption(qint32 chstype) const {
    // A kind outside 0 to 2 gives an empty caption, so the array is never read out of bounds.
    return chstype >= 0 && chstype < qint32(kGameKeys.size()) ? ctx().text(kGameKeys[size_t(chstype)]) : QString();
}

QString TDlgZKGrpSetting2::branchEntry(const KXUsGrp_GUnit& unit) const {
    // Builds the line from name, game and level. A branch named North with game caption Go and
    // level caption A reads " North 【Go】 <A>".
    return QStringLiteral(" ") + unit.gunit_name + QStringLiteral(" 【") + gameCaption(unit.gunit_chstype) +
           QStringLiteral("】") + QStringLiteral(" <") + unit.get_BchLevelString(ctx().lang) + QStringLiteral(">");
}

// The branch line with the user levels it takes.
QString TDlgZKGrpSetting2::branchRangeEntry(const KXUsGrp_GUnit& unit) const {
    const TKXGoUserLevDicMnger& levels = host_.userLevels();
    // Both bounds start at -1 and are filled by reference. With both set, the entry ends in the
    // two level names joined by a tilde; with one open end, a language text is filled with the
    // name of the other.
    qint32 lo = -1, hi = -1;
    levels.doSet_ScrRange(unit.gunit_chstype, unit.gunit_level, lo, hi);
    QString range;
    if (hi <= 0)
        range = platform::fillPlaceholders(ctx().text("USGP_CNT_GPLVSCRRG_MAX"),
                                           {levels.get_UsLevNm(unit.gunit_chstype, lo)});
    else if (lo < 0)
        range = platform::fillPlaceholders(ctx().text("USGP_CNT_GPLVSCRRG_MIN"),
                                           {levels.get_UsLevNm(unit.gunit_chstype, hi)});
    else
        range = levels.get_UsLevNm(unit.gunit_chstype, lo) + QStringLiteral("~") +
                levels.get_UsLevNm(unit.gunit_chstype, hi);
    return QStringLiteral(" ") + unit.gunit_name + QStringLiteral(" 【") + gameCaption(unit.gunit_chstype) +
           QStringLiteral("】") + QStringLiteral(" <") + unit.get_BchLevelString(ctx().lang) + QStringLiteral(" ") +
           range + QStringLiteral(">");
}

// The branch line with the group-contest score range of its level.
QString TDlgZKGrpSetting2::branchScoreEntry(const KXUsGrp_GUnit& unit) const {
    const auto& ranges = host_.contestRules().gctscr_range;
    const qint32 level = unit.gunit_level;
    // Guards the array access below: a level outside 1 to 4 gives -1 for both bounds instead of an
    // index out of range.
    const bool known = level >= 1 && level <= 4;
    // The ranges are stored flat as low and high pairs, one pair per level. Level 1 reads entries
    // 0 and 1, level 3 reads entries 4 and 5, and level 4 reads 6 and 7.
    const qint32 lo = known ? ranges[size_t(2 * (level - 1))] : -1;
    const qint32 hi = known ? ranges[size_t(2 * (level - 1) + 1)] : -1;
    return QStringLiteral(" ") + unit.gunit_name + QStringLiteral(" 【") + gameCaption(unit.gunit_chstype) +
           QStringLiteral("】") + QStringLiteral(" <") + unit.get_BchLevelString(ctx().lang) + QStringLiteral(" ") +
           get_ScrRangeText(lo, hi) + QStringLiteral(">");
}

// Picks the member's level for the game kind of the branch chosen on page 4. It reads
// gpsel_chstype_int, so chooseBranch must have run for that branch first; otherwise the level
// belongs to another game.
qint32 TDlgZKGrpSetting2::levelFor(const KXUsGrp_GUser& user) const {
    switch (gpsel_chstype_int) {
    case 0: return user.guser_scoreGO;
    case 1: return user.guser_scoreCC;
    default: return user.guser_scoreIC;
    }
}

// Tests a member's level against the range of the branch, both ends included. A negative bound is
// open. With 5 and 9, levels 5 and 9 pass and 10 fails; with -1 and 9, every level up to 9 passes.
// The level comes from levelFor, so the unit has to be the branch selected on page 4.
bool TDlgZKGrpSetting2::canJoin(const KXUsGrp_GUnit& unit, const KXUsGrp_GUser& user) const {
    qint32 lo = -1, hi = -1;
    host_.userLevels().doSet_ScrRange(unit.gunit_chstype, unit.gunit_level, lo, hi);
    const qint32 level = levelFor(user);
    if (lo < 0 && hi < 0) return true;
    if (lo < 0) return level <= hi;
    if (hi < 0) return level >= lo;
    return level >= lo && level <= hi;
}

// Turns a selector's row into a branch record by way of SList_CBoxItems. The three selectors share
// that one list, so their rows must be filled in the same order. The result is null when nothing
// is selected, the row has no id or the group no longer has the branch.
const KXUsGrp_GUnit* TDlgZKGrpSetting2::branchOf(const QComboBox* selector) const {
    const int i = selector->currentIndex();
    if (i < 0 || i >= SList_CBoxItems.size()) return nullptr;
    return host_.selfGroup().getUnitRcd(SList_CBoxItems[i]);
}

// A branch manager sees page 4 fixed to the own branch; the other users can choose one.
// BHUS_SelChange and bhUser_Chg_Set both take another path on this answer.
bool TDlgZKGrpSetting2::ownBranchView() const { return host_.selfUser().ustype_IsZKGroupBrchMng(); }

// Counts pending additions, present members and members marked for removal. The marked ones still
// belong to the branch until the removal is confirmed, so marking someone does not free a place
// for an addition.
int TDlgZKGrpSetting2::branchRowCount() const {
    return LstVw_BHUS_Add->topLevelItemCount() + LstVw_BHUS_Ndm->topLevelItemCount() +
           LstVw_BHUS_Del->topLevelItemCount();
}

// ---- page 3

void TDlgZKGrpSetting2::addBranchRow(const KXUsGrp_GUnit& unit) {
    // Giving the list as parent appends the row and makes the list its owner.
    auto* row = new QTreeWidgetItem(LstVw_BAD_All);
    row->setText(0, QString::number(unit.gunit_id));
    row->setText(1, unit.gunit_name);
    const qint32 img = unit.get_BchCheImgIdx();
    const QList<QImage> images = host_.treeImages();
    // An image index outside the list leaves the cell without an icon; the tooltip still names the
    // game.
    if (img >= 0 && img < images.size()) row->setIcon(2, QPixmap::fromImage(images[img]));
    row->setToolTip(2, gameCaption(unit.gunit_chstype));
    row->setText(3, unit.get_BchLevelString(ctx().lang));
    for (int c = 0; c < 4; ++c) row->setTextAlignment(c, Qt::AlignCenter);
    // Raw values for sorting and lookup. Comparing the displayed ids as text would put 10 before
    // 9.
    row->setData(0, kIdRole, unit.gunit_id);
    row->setData(0, kLevelRole, unit.gunit_level);
    row->setData(0, kGameRole, unit.gunit_chstype);
}

void TDlgZKGrpSetting2::fillBranchList() {
    LstVw_BAD_All->clear();
    for (const auto& [id, unit] : SMap_BnchInfo)
        if (unit) addBranchRow(*unit);
}

void TDlgZKGrpSetting2::LstVw_BAD_AllColumnClick(int column) {
    // With fewer than two rows there is nothing to sort, and the direction is not flipped either.
    if (LstVw_BAD_All->topLevelItemCount() < 2 || column < 0 || column > 3) return;
    // One flag serves all columns, so each accepted click reverses the direction, even when
    // another column is clicked.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    // The rows are taken out of the list, which gives up ownership, and must all be put back after
    // sorting or they would leak.
    QList<QTreeWidgetItem*> rows;
    while (LstVw_BAD_All->topLevelItemCount() > 0) rows << LstVw_BAD_All->takeTopLevelItem(0);
    // Each column sorts by its underlying value: number, lower-case name, game kind or level.
    // Lower case makes names that differ only in case equal.
    const auto key = [column](const QTreeWidgetItem* r) -> QVariant {
        switch (column) {
        case 0: return r->data(0, kIdRole);
        case 1: return r->text(1).toLower();
        case 2: return r->data(0, kGameRole);
        default: return r->data(0, kLevelRole);
        }
    };
    const bool up = Sort_FQ;
    // The comparison stays strict in both directions, as the sort requires. Being stable, it keeps
    // equal rows in their earlier order, so sorting by name and then by game leaves the names
    // ordered within each game.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const QVariant ka = key(a), kb = key(b);
        const int cmp = column == 1 ? ka.toString().compare(kb.toString()) : ka.toInt() - kb.toInt();
        return up ? cmp < 0 : cmp > 0;
    });
    LstVw_BAD_All->addTopLevelItems(rows);
    LstVw_BAD_All->clearSelection();
}

void TDlgZKGrpSetting2::SBtn_Bch_AddClick() {
    // Trimming comes before the tests, so a name of blanks counts as empty and surrounding blanks
    // cannot hide a duplicate.
    const QString name = Edit_BAD_Name->text().trimmed();
    if (name.isEmpty()) {
        Show_KXFMsgDlg(ctx().text("USGP_ERR_GPBCHNAMEEMP"));
        return;
    }
    const TKXUserGroup& group = host_.selfGroup();
    if (group.getUnitRcdByName(name)) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_ERR_GPBCHDUPNM"), {name}));
        return;
    }
    // The limit is tested before the addition, so a group already at kMaxBranches is refused and
    // the last free place can still be used.
    if (group.get_BnchCount_ExtDft() >= kMaxBranches) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_MSG_BCHNMCTLMT"), {QString::number(kMaxBranches)}));
        return;
    }
    // If the request could not be sent, the controls stay usable and the typed name is kept. Once
    // it is sent, they are locked until bch_AddOne unlocks them.
    if (!host_.dSnd_GnGrp_CrtNewBranch(name, CBox_BAD_ChsTp->currentIndex(), CBox_BAD_Level->currentIndex() + 1))
        return;
    setEnabled_BchAddOrDel(false);
    Label_BchAddOrDel_Note->setText(ctx().text("USGP_MSG_DATAUPDWTRSP"));
}

void TDlgZKGrpSetting2::SBtn_Bch_DelClick() {
    const QList<QTreeWidgetItem*> sel = LstVw_BAD_All->selectedItems();
    if (sel.isEmpty()) return;
    const KXUsGrp_GUnit* unit = host_.selfGroup().getUnitRcd(sel.first()->data(0, kIdRole).toInt());
    // The list can hold a row whose branch the group no longer has. Such a row is simply removed;
    // deleting the item also takes it out of the list.
    if (!unit) {
        delete sel.first();
        SBtn_Bch_Del->setS_Enabled(false);
        return;
    }
    const qint32 status = unit->gunit_cnt_scr.ctgrp_cntstus;
    // The first matching state decides the text: contest status 0, then status 4 or 7, then
    // Is_InZkGrpJS. If none applies, refusal is null and the deletion goes on.
    const char* refusal = status == kScoreWaiting                                ? "USGP_MSG_BCHRGSSCR"
                          : status == kScorePlaying1 || status == kScorePlaying2 ? "USGP_MSG_BCHINSCR"
                          : unit->Is_InZkGrpJS()                                 ? "USGP_MSG_BCHRGSJS"
                                                                                 : nullptr;
    if (refusal) {
        Show_KXFMsgDlg(ctx().text(refusal));
        return;
    }
    // The row stays in the list after sending. It is removed in bch_DelOne, so a deletion that
    // does not happen leaves the display correct.
    if (!host_.dSnd_GnGrp_DelBranch(unit->gunit_id)) return;
    setEnabled_BchAddOrDel(false);
    Label_BchAddOrDel_Note->setText(ctx().text("USGP_MSG_DATAUPDWTRSP"));
}

void TDlgZKGrpSetting2::setEnabled_BchAddOrDel(bool enable) {
    LstVw_BAD_All->setEnabled(enable);
    // The selection is dropped on locking and on unlocking, which is why the delete button goes
    // off in both cases and comes back only when a row is selected.
    LstVw_BAD_All->clearSelection();
    Edit_BAD_Name->setEnabled(enable);
    SBtn_Bch_Add->setS_Enabled(enable);
    SBtn_Bch_Del->setS_Enabled(false);
    if (enable) Label_BchAddOrDel_Note->clear();
}

void TDlgZKGrpSetting2::bch_AddOne(const KXUsGrp_GUnit& unit) {
    // The map keeps pointers, so the group's own record is looked up by id and stored instead of
    // the address of the argument. An unknown branch or id 0 changes nothing.
    const KXUsGrp_GUnit* stored = host_.selfGroup().getUnitRcd(unit.gunit_id);
    if (!stored || stored->gunit_id == 0) return;
    SMap_BnchInfo[stored->gunit_id] = stored;
    addBranchRow(*stored);
    setEnabled_BchAddOrDel(true);
    // The selectors must gain the new branch as well. This rebuilds them and puts all three back
    // on the first row.
    bhInfo_Chg_Set();
}

void TDlgZKGrpSetting2::bch_DelOne(qint32 bchid) {
    // Unlocking comes first, so the page becomes usable again even when the id is 0 or unknown and
    // the rest is skipped.
    setEnabled_BchAddOrDel(true);
    if (bchid == 0 || !SMap_BnchInfo.erase(bchid)) return;
    // Deleting a row moves the next one to the same index, so the index steps back with each
    // deletion and no row is passed over.
    for (int i = 0; i < LstVw_BAD_All->topLevelItemCount(); ++i)
        if (LstVw_BAD_All->topLevelItem(i)->text(0) == QString::number(bchid)) delete LstVw_BAD_All->topLevelItem(i--);
    // Members of the deleted branch return to the pool of those without one, and its manager
    // becomes a normal user. This works only while the group still lists them under this branch
    // with their old role. The pages are not redrawn here; bch_DelOne_Ok does that.
    for (const KXUsGrp_GUser* user : host_.selfGroup().get_AllBnchUser(bchid)) {
        SMap_BchUser[user->guser_id] = user;
        if (user->usType_IsBhMng()) {
            SMap_BchMng.erase(user->guser_id);
            SMap_NormUser[user->guser_id] = user;
        }
    }
}

// Redraws the selectors and member lists from the maps changed by bch_DelOne, so it has to be
// called after it.
void TDlgZKGrpSetting2::bch_DelOne_Ok() {
    bhInfo_Chg_Set();
    usNorm_Chg_Set();
}

// ---- selectors and pages 4 and 5

void TDlgZKGrpSetting2::bhInfo_Chg_Set() {
    // The id list and the three selectors are emptied and refilled together, because branchOf
    // relies on equal row numbers.
    SList_CBoxItems.clear();
    for (QComboBox* c : {CBox_BHUS_Sel, CBox_BMG_Sel, CBox_BHNM_Sel}) c->clear();
    const bool any = !SMap_BnchInfo.empty();
    for (QWidget* p : {Panel_BhUsSet, Panel_BhAdmSet, Panel_BhRenNm}) p->setVisible(any);
    if (!any) {
        // With no branch left there is no target, and SBtn_BhUser_AddClick and
        // SBtn_BhUser_DelClick refuse to send without one.
        sel_bch_adduser.reset();
        bhUser_Chg_Set();
        return;
    }
    for (const auto& [id, unit] : SMap_BnchInfo) {
        SList_CBoxItems << id;
        CBox_BHUS_Sel->addItem(branchRangeEntry(*unit));
        CBox_BMG_Sel->addItem(branchEntry(*unit));
        CBox_BHNM_Sel->addItem(branchEntry(*unit));
    }
    for (QComboBox* c : {CBox_BHUS_Sel, CBox_BMG_Sel, CBox_BHNM_Sel}) c->setCurrentIndex(0);
    // Setting the row in code does not run the selectors' handlers, so they are called here.
    // BHUS_SelChange goes first because it sets the chosen branch and game kind; bhUser_Chg_Set
    // then refills the lists and also brings page 5 up to date.
    BHUS_SelChange();
    bhUser_Chg_Set();
    BHNM_SelChange();
}

// Page 4's branch: members move into it, and its game kind names their levels.
void TDlgZKGrpSetting2::chooseBranch(const KXUsGrp_GUnit& unit) {
    // The branch id and game kind must change together: canJoin takes the range from the branch
    // and the member's level from the game kind. The id is kept rather than a pointer, so each use
    // looks up the record again.
    sel_bch_adduser = unit.gunit_id;
    gpsel_chstype_int = unit.gunit_chstype;
    gpsel_chstype_str = ctx().text(unit.gunit_chstype == kChessTypeGo       ? "ZKCNT_USSCOR_GO"
                                   : unit.gunit_chstype == kChessTypeCChess ? "ZKCNT_USSCOR_CC"
                                                                            : "ZKCNT_USSCOR_IC");
}

void TDlgZKGrpSetting2::BHUS_SelChange() {
    if (ownBranchView()) {
        bhUser_SelfBchAdmin_Show();
        return;
    }
    const KXUsGrp_GUnit* unit = branchOf(CBox_BHUS_Sel);
    if (!unit) return;
    chooseBranch(*unit);
    // Pending additions for the previous branch belong to no branch yet, so they go back to the
    // pool. Taking the last row each time leaves the other indexes unchanged.
    while (LstVw_BHUS_Add->topLevelItemCount() > 0)
        LstVw_BHUS_All->addTopLevelItem(LstVw_BHUS_Add->takeTopLevelItem(LstVw_BHUS_Add->topLevelItemCount() - 1));
    // Rows marked for removal belong to the previous branch and can be dropped, as the member list
    // is refilled from the group's records.
    LstVw_BHUS_Del->clear();
    LstVw_BHUS_Ndm->fillFrom(host_.selfGroup().get_AllBnchUser(unit->gunit_id));
    setEnabled_BchUserSet(true);
}

void TDlgZKGrpSetting2::BMG_SelChange() {
    LstVw_BMG_NUsList->clear();
    LstVw_BMG_NAdm->clear();
    // The member whose id equals gunit_mngusid goes to the manager list and the others to the
    // member list. If no member matches, the manager list stays empty.
    if (const KXUsGrp_GUnit* unit = branchOf(CBox_BMG_Sel))
        for (const KXUsGrp_GUser* user : host_.selfGroup().get_AllBnchUser(unit->gunit_id))
            (user->guser_id == unit->gunit_mngusid ? LstVw_BMG_NAdm : LstVw_BMG_NUsList)->appendMember(*user);
    LstVw_BMG_NUsList->clearChoice();
    // Freshly loaded lists match the stored state, so there is nothing to send until a member has
    // been moved.
    for (TKXImgGdiBitBtn* b : {SBtn_BMG_TrsBtm, SBtn_BMG_TrsUp, SBtn_BhAdmin_Set}) b->setS_Enabled(false);
}

void TDlgZKGrpSetting2::BHNM_SelChange() {
    if (const KXUsGrp_GUnit* unit = branchOf(CBox_BHNM_Sel)) Edit_BHNM_NewM->setText(unit->gunit_name);
}

void TDlgZKGrpSetting2::bhUser_Chg_Set() {
    if (ownBranchView()) {
        bhUser_SelfBchAdmin_Show();
        return;
    }
    // Unsent moves are discarded here. Their members reappear in the pool or the branch list,
    // which are both refilled from current records.
    for (TKXGrpMemberList* l : {LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del}) l->clear();
    LstVw_BHUS_All->fillFrom(SMap_BchUser, true);
    if (const KXUsGrp_GUnit* unit = branchOf(CBox_BHUS_Sel))
        LstVw_BHUS_Ndm->fillFrom(host_.selfGroup().get_AllBnchUser(unit->gunit_id));
    BMG_SelChange();
    setEnabled_BchUserSet(true);
}

void TDlgZKGrpSetting2::bhUser_SelfBchAdmin_Show() {
    const KXUsGrp_GUser* me = host_.selfGroup().getUserRcd(host_.selfUser().user_id);
    // Stays -1 when the own record is missing or its branch is not in the selector; the page then
    // shows empty lists and no selected branch.
    const int at = me ? int(SList_CBoxItems.indexOf(me->guser_gunit)) : -1;
    for (TKXGrpMemberList* l : {LstVw_BHUS_All, LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del}) l->clear();
    // Called while the lists are empty, so both send buttons end up off. It also clears the
    // selection before the lists are filled.
    setEnabled_BchUserSet(true);
    CBox_BHUS_Sel->setCurrentIndex(at);
    // The selector shows the own branch but cannot be changed.
    CBox_BHUS_Sel->setEnabled(false);
    if (at < 0) return;
    const KXUsGrp_GUnit* unit = host_.selfGroup().getUnitRcd(me->guser_gunit);
    if (!unit) return;
    chooseBranch(*unit);
    LstVw_BHUS_All->fillFrom(SMap_BchUser, true);
    LstVw_BHUS_Ndm->fillFrom(host_.selfGroup().get_AllBnchUser(unit->gunit_id));
}

void TDlgZKGrpSetting2::setEnabled_BchUserSet(bool enable) {
    // Unlocking after a reply must not release the selector for a branch manager, whose view is
    // fixed to one branch.
    CBox_BHUS_Sel->setEnabled(enable && !ownBranchView());
    for (TKXGrpMemberList* l : {LstVw_BHUS_All, LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del}) {
        l->setEnabled(enable);
        l->clearChoice();
    }
    // All six buttons go off first. On unlocking, the send buttons return if rows are pending,
    // while the arrows stay off because the selection was just cleared.
    for (TKXImgGdiBitBtn* b :
         {SBtn_BHUS_TrsRight, SBtn_BHUS_TrsLeft, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp, SBtn_BhUser_Add, SBtn_BhUser_Del})
        b->setS_Enabled(false);
    if (!enable) return;
    SBtn_BhUser_Add->setS_Enabled(LstVw_BHUS_Add->topLevelItemCount() > 0);
    SBtn_BhUser_Del->setS_Enabled(LstVw_BHUS_Del->topLevelItemCount() > 0);
}

void TDlgZKGrpSetting2::BHUS_AllSelect() {
    const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(LstVw_BHUS_All->selectedId());
    if (!user) {
        SBtn_BHUS_TrsRight->setS_Enabled(false);
        Label_BHUS_ScoreNote->clear();
        return;
    }
    const qint32 level = levelFor(*user);
    // Shows the member's level in the game of the chosen branch, so the reason for a disabled
    // arrow can be seen.
    Label_BHUS_ScoreNote->setText(gpsel_chstype_str + QStringLiteral(" : ") +
                                  host_.userLevels().get_UsLevNm(gpsel_chstype_int, level));
    const KXUsGrp_GUnit* unit = sel_bch_adduser ? host_.selfGroup().getUnitRcd(*sel_bch_adduser) : nullptr;
    // The limit is strict here because the move adds one more row: at one below the limit the
    // arrow still works and the move fills the last place.
    SBtn_BHUS_TrsRight->setS_Enabled(unit && branchRowCount() < kMaxBranchUsers && canJoin(*unit, *user));
}

void TDlgZKGrpSetting2::SBtn_BhUser_AddClick() {
    if (LstVw_BHUS_Add->topLevelItemCount() == 0 || !sel_bch_adduser) {
        SBtn_BhUser_Add->setS_Enabled(false);
        return;
    }
    // The pending rows are already counted, so exactly kMaxBranchUsers passes and only a larger
    // number is refused.
    if (branchRowCount() > kMaxBranchUsers) {
        Show_KXFMsgDlg(Label_BhUsSet_Note->text());
        return;
    }
    // Branch 0 as the source means members without a branch. The page is locked after sending and
    // opens again when bch_BchUsMoveToOther refreshes it.
    if (host_.dSnd_GnGrp_MvUserToBranch(0, *sel_bch_adduser, LstVw_BHUS_Add->userIds())) setEnabled_BchUserSet(false);
}

void TDlgZKGrpSetting2::SBtn_BhUser_DelClick() {
    if (LstVw_BHUS_Del->topLevelItemCount() == 0 || !sel_bch_adduser) {
        SBtn_BhUser_Del->setS_Enabled(false);
        return;
    }
    const QStringList ids = LstVw_BHUS_Del->userIds();
    // A branch manager cannot be moved out while holding that role. One manager among the marked
    // rows stops the whole request, so nobody is moved in part.
    for (const QString& id : ids) {
        const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(id);
        if (user && user->usType_IsBhMng()) {
            Show_KXFMsgDlg(ctx().text("USGP_ERR_BHADMINNOTMV"));
            return;
        }
    }
    // The same request as for adding, with source and target exchanged: target 0 takes the members
    // out of the branch.
    if (host_.dSnd_GnGrp_MvUserToBranch(*sel_bch_adduser, 0, ids)) setEnabled_BchUserSet(false);
}

void TDlgZKGrpSetting2::bch_BchUsMoveToOther(const QStringList& usids, qint32 srcbchid, qint32) {
    for (const QString& id : usids) {
        // Source 0 means the members have left the pool, so they are erased from it. Any other
        // source puts them into the pool, provided the group still has their record.
        if (srcbchid == 0) {
            SMap_BchUser.erase(id);
        } else if (const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(id)) {
            SMap_BchUser[id] = user;
        }
    }
    // Refills the lists from the updated pool and unlocks page 4.
    bhUser_Chg_Set();
}

// ---- page 5

void TDlgZKGrpSetting2::SBtn_BhAdmin_SetClick() {
    if (LstVw_BMG_NUsList->topLevelItemCount() == 0 && LstVw_BMG_NAdm->topLevelItemCount() == 0) {
        Show_KXFMsgDlg(ctx().text("USGP_MSG_BCHUSNONENOTADM"));
        return;
    }
    if (LstVw_BMG_NAdm->topLevelItemCount() > 1) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_MSG_BCHADMINSETNOTE"), {QStringLiteral("1")}));
        return;
    }
    // An empty manager list gives an empty id. The role checks are then skipped and the request is
    // sent with no manager.
    const QString usid = LstVw_BMG_NAdm->userIds().value(0);
    if (!usid.isEmpty()) {
        const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(usid);
        if (!user) return;
        // The role tests refuse a user who already holds one of these roles: the first two share
        // one message, while a user who is already a branch manager gets another with the id
        // filled in.
        if (user->usType_IsCrt() || user->usType_IsDpMng()) {
            Show_KXFMsgDlg(ctx().text("USGP_ERR_DPMNGNOTBHMNG"));
            return;
        }
        if (user->usType_IsBhMng()) {
            Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_MSG_BCHADMINSETPMTDP"), {usid}));
            return;
        }
    }
    const KXUsGrp_GUnit* unit = branchOf(CBox_BMG_Sel);
    if (unit && host_.dSnd_GnGrp_AsOrRvkBchMng(unit->gunit_id, usid)) setEnabled_BchAdminSet(false);
}

void TDlgZKGrpSetting2::setEnabled_BchAdminSet(bool enable) {
    for (QWidget* w : std::initializer_list<QWidget*>{CBox_BMG_Sel, LstVw_BMG_NUsList, LstVw_BMG_NAdm})
        w->setEnabled(enable);
    // The buttons stay off even on unlocking: the arrows wait for a selection and the set button
    // for a move.
    for (TKXImgGdiBitBtn* b : {SBtn_BMG_TrsBtm, SBtn_BMG_TrsUp, SBtn_BhAdmin_Set}) b->setS_Enabled(false);
}

void TDlgZKGrpSetting2::bch_BchAdminSet(qint32 bchid, const QString& oldusid, const QString& newusid) {
    setEnabled_BchAdminSet(true);
    const KXUsGrp_GUnit* chosen = branchOf(CBox_BMG_Sel);
    // The lists are reloaded only if the changed branch is the one on display; another branch's
    // lists are left alone.
    if (chosen && chosen->gunit_id == bchid) BMG_SelChange();
    Label_BchAdminSet_Note->setText(ctx().text("USGP_MSG_BCHADMINSETOK"));
    // With the same manager before and after, nobody changes role and the maps can stay as they
    // are.
    if (oldusid == newusid) return;
    const TKXUserGroup& group = host_.selfGroup();
    // The old manager moves to the normal users and the new one to the branch managers. An empty
    // id skips its half: with old A and an empty new id, A becomes a normal user and nobody takes
    // the role.
    if (const KXUsGrp_GUser* old = oldusid.isEmpty() ? nullptr : group.getUserRcd(oldusid)) {
        SMap_NormUser[oldusid] = old;
        SMap_BchMng.erase(oldusid);
    }
    if (const KXUsGrp_GUser* now = newusid.isEmpty() ? nullptr : group.getUserRcd(newusid)) {
        SMap_NormUser.erase(newusid);
        SMap_BchMng[newusid] = now;
    }
    // Called after both maps have changed, so the display of normal users reflects the old and the
    // new manager together.
    usNorm_Chg_Set();
}

// ---- page 6

void TDlgZKGrpSetting2::SBtn_BhRenM_SetClick() {
    const QString name = Edit_BHNM_NewM->text().trimmed();
    if (name.isEmpty()) {
        Show_KXFMsgDlg(ctx().text("USGP_ERR_GPBCHNAMEEMP"));
        return;
    }
    // The lookup covers the whole group, including the branch being renamed, so sending its
    // present name again is also refused as a duplicate.
    if (host_.selfGroup().getUnitRcdByName(name)) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_ERR_GPBCHDUPNM"), {name}));
        return;
    }
    const KXUsGrp_GUnit* unit = branchOf(CBox_BHNM_Sel);
    if (unit && host_.dSnd_GnGrp_RenBchName(unit->gunit_id, name)) setEnabled_BchReNMSet(false);
}

// Unlike the other pages, the button follows the flag directly, since this page has no list
// selection to wait for.
void TDlgZKGrpSetting2::setEnabled_BchReNMSet(bool enable) {
    for (QWidget* w : std::initializer_list<QWidget*>{CBox_BHNM_Sel, Edit_BHNM_NewM}) w->setEnabled(enable);
    SBtn_BhRenM_Set->setS_Enabled(enable);
}

// The passed name is not used. The entries are built from the stored branch record, so that record
// must already carry the new name when this is called.
void TDlgZKGrpSetting2::bch_BchReName(qint32 bchid, const QString&) {
    setEnabled_BchReNMSet(true);
    const auto it = SMap_BnchInfo.find(bchid);
    // The row is found by id, since the user may have another branch selected. Changing the text
    // in place keeps the rows in step with SList_CBoxItems and leaves the selection where it is.
    const int at = int(SList_CBoxItems.indexOf(bchid));
    if (it == SMap_BnchInfo.end() || at < 0) return;
    const KXUsGrp_GUnit& unit = *it->second;
    CBox_BHUS_Sel->setItemText(at, branchScoreEntry(unit));
    CBox_BMG_Sel->setItemText(at, branchEntry(unit));
    CBox_BHNM_Sel->setItemText(at, branchEntry(unit));
    BHUS_SelChange();
    BHNM_SelChange();
}
