/*
 * Builds a six-page group contest dialog and runs its score-contest registration page, the member
 * picker shared by two pages, and the contest history page. The constructor creates the widgets
 * once; each show event then reloads them from the host's current group, with the user's role
 * deciding which pages are offered. List rows carry only ids, which are looked up again in the
 * host's group whenever a record is needed, so a record that has disappeared meanwhile is noticed.
 * Moving members between the two lists changes nothing but the list models until a request is sent
 * through the host. After a request has gone out the score lists stay disabled, and the reply
 * handlers reload the page and release them.
 */
#include "CDlgZKGrpJnCnt.h"
#include "GrpJnCntLists.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/social/TKXZKUsGroupUtils.h"
#include "platform/LanguageTexts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include "client/controls/CKXPlainLabel.h"

using namespace grpjncnt;

// The order of the addWidget calls fixes the page indexes: button i opens stacked page i and shows
// captions[i]. A page added, removed or moved here has to be matched in captions, in kPages and in
// the literal indexes used by ini_DlgData.
TDlgZKGrpJnCnt::TDlgZKGrpJnCnt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpJnCntHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgZKGrpJnCnt"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    resize(QSize(kClientW, kClientH) + QSize(10, 36));
    // Freezes the size set by the resize above, so the two calls cannot change places.
    setFixedSize(size());
    to_ReAlign();
    static_cast<QWidget&>(*this).setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(platform::fillPlaceholders(ctx.text("USGP_CNT_DLGCAP"), {host_.selfGroup().group_name}));
    QWidget* base = Panel_SPF_ContBase;
    // Fetched once for the life of the dialog. The code that fills rows compares its index with
    // images_.size() first, so a short or empty list costs a row its picture and nothing else.
    images_ = host_.treeImages();

    auto* left = new QWidget(base);
    left->setObjectName(QStringLiteral("Panel_Left"));
    left->setGeometry(0, 0, kLeftW, kClientH);
    left->setFont(ctx.fonts.SFT_NORM.font);
    static const std::array<const char*, kPages> captions = {"USGP_CNT_APSCOR", "USGP_CNT_APJUNT", "USGP_CNT_APUSLST",
                                                             "USGP_CNT_APOTHE", "USGP_CNT_INFNOW", "USGP_CNT_INFHIS"};
    PgCtrl = new QStackedWidget(base);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    PgCtrl->setGeometry(kLeftW, 0, kPageW, kClientH);
    PgCtrl->setFont(ctx.fonts.SFT_NORM.font);
    const QString usersOf =
        ctx.text("USGP_CNT_USLST") + QStringLiteral("( ") + ctx.text("USGP_CNT_USREGLMT") + QStringLiteral(" )");
    // lineUpPicker() passes this text on as its resetNote, to which the note returns whenever a
    // member is selected on the left.
    jsvtprgsus_note = platform::fillPlaceholders(usersOf, {QString::number(kLineUpUsers)});
    PgCtrl->addWidget(makeScorePage());
    PgCtrl->addWidget(makeLeaguePage());
    PgCtrl->addWidget(makeLineUpPage());
    auto* other = new QWidget(PgCtrl);  // other contests: never offered
    other->setObjectName(QStringLiteral("TbSht_4"));
    PgCtrl->addWidget(other);
    PgCtrl->addWidget(makeNowScorePage());
    PgCtrl->addWidget(makeHistoryPage());
    for (int i = 0; i < kPages; ++i) {
        auto* b = new TKXImgGdiBitBtn(left);
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        b->setCaption(ctx.text(captions[size_t(i)]));
        b->setS_AlowDown(true);
        b->resize(kLeftW - 8, 32);
        // i is captured by value because the loop variable no longer exists when the button is
        // clicked.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { SBtn_Lft_1Click(i); });
        tsbtn_list[size_t(i)] = b;
    }
}

// The left panel and the pages have no background of their own: the skinned base shows through them.
void TDlgZKGrpJnCnt::to_PaintInnerBkImg(bool) {}

// ---- building

QTreeView* TDlgZKGrpJnCnt::makeList(QWidget* page, const QString& name, QRect rect,
                                    const QList<QPair<QString, int>>& columns) {
    // The page owns the view and the view owns the model, so neither has to be deleted by hand.
    auto* view = new QTreeView(page);
    view->setObjectName(name);
    auto* model = new QStandardItemModel(0, int(columns.size()), view);
    QStringList heads;
    for (const auto& c : columns) heads << c.first;
    model->setHorizontalHeaderLabels(heads);
    // setModel creates the view's selection model. Callers may therefore connect to
    // selectionModel() as soon as this method returns, but giving the view another model later
    // would silently drop those connections.
    view->setModel(model);
    view->setRootIsDecorated(false);
    // Qt starts editing a cell on a double click by default; the member lists need the double
    // click for moving a row.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setUniformRowHeights(true);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->header()->setStretchLastSection(false);
    // One-column lists have no heading at all, which is why the member lists can pass an empty
    // column name.
    view->setHeaderHidden(columns.size() == 1);
    for (int c = 0; c < int(columns.size()); ++c) view->setColumnWidth(c, columns[c].second);
    view->setGeometry(rect);
    return view;
}

TKXImgGdiBitBtn* TDlgZKGrpJnCnt::makeButton(QWidget* page, const QString& name, const QString& caption, QRect rect) {
    auto* b = new TKXImgGdiBitBtn(page);
    b->setObjectName(name);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(caption);
    b->setGeometry(rect);
    // Buttons start disabled; the selection and loading code enables them once their action is
    // possible.
    b->setS_Enabled(false);
    return b;
}

QLabel* TDlgZKGrpJnCnt::makeLabel(QWidget* page, const QString& name, const QString& text, QRect rect,
                                  const QString& style) {
    auto* label = new TKXPlainLabel(text, page);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setStyleSheet(style);
    return label;
}

// Lays out two member lists with the arrow buttons between them and wires all four to the given
// handlers. The 64 pixels between the lists are an 8 pixel gap, a 48 pixel arrow and another 8
// pixel gap. The new widgets are written through the pointers in out, which name members of the
// dialog, so that scorePicker() and lineUpPicker() can find them later.
void TDlgZKGrpJnCnt::makeMemberLists(QWidget* page, const MemberListNames& names, const MemberListControls& out,
                                     const MemberListActions& act) {
    const int rightX = 8 + kMemberListW + 64;
    const int y = names.top;
    makeLabel(page, names.leftLabel, names.leftCaption, QRect(8, y - 24, kMemberListW, 22), names.leftStyle);
    makeLabel(page, names.rightLabel, names.rightCaption, QRect(rightX, y - 24, kMemberListW, 22), names.rightStyle);
    QTreeView* left = *out.left =
        makeList(page, names.left, QRect(8, y, kMemberListW, names.height), {{QString(), kMemberListW - 30}});
    QTreeView* right = *out.right =
        makeList(page, names.right, QRect(rightX, y, kMemberListW, names.height), {{QString(), kMemberListW - 30}});
    // Wraps a member function in a lambda without parameters, so the same handlers can serve
    // signals that carry selections, indexes or nothing.
    const auto call = [this](void (TDlgZKGrpJnCnt::*f)()) { return [this, f] { (this->*f)(); }; };
    connect(left->selectionModel(), &QItemSelectionModel::selectionChanged, this, call(act.selectLeft));
    connect(right->selectionModel(), &QItemSelectionModel::selectionChanged, this, call(act.selectRight));
    // A double click runs the same move as the arrow button. Its first click has already selected
    // the row, and the selection is what the move reads.
    connect(left, &QTreeView::doubleClicked, this, call(act.moveRight));
    connect(right, &QTreeView::doubleClicked, this, call(act.moveLeft));
    const int arrowX = 8 + kMemberListW + 8;
    *out.toRight =
        makeButton(page, names.toRight, QStringLiteral("→"), QRect(arrowX, y + names.height / 2 - 40, 48, 30));
    *out.toLeft = makeButton(page, names.toLeft, QStringLiteral("←"), QRect(arrowX, y + names.height / 2 + 10, 48, 30));
    connect(*out.toRight, &TKXImgGdiBitBtn::OnClick, this, call(act.moveRight));
    connect(*out.toLeft, &TKXImgGdiBitBtn::OnClick, this, call(act.moveLeft));
}

QWidget* TDlgZKGrpJnCnt::makeScorePage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_1"));
    makeLabel(page, QStringLiteral("Lbl_BchLst"), ctx().text("USGP_CNT_BCHSEL"), QRect(8, 4, 300, 22), kBoldBlue);
    LstVw_BchLst = makeList(page, QStringLiteral("LstVw_BchLst"), QRect(8, 28, kBchListW, 140), branchColumns(120));
    // The list is still empty at this point, so nothing is loaded until ini_DlgData_ScrApp adds
    // the branches and selects one.
    connect(LstVw_BchLst->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_BchLstSelect(); });
    Lbl_SctStNote = makeLabel(page, QStringLiteral("Lbl_SctStNote"), ctx().text("ZKCNT_MSG_SCRNTSTART"),
                              QRect(8, 172, 250, 22), kBoldMaroon);
    Lbl_BchScrRnge =
        makeLabel(page, QStringLiteral("Lbl_BchScrRnge"), QString(), QRect(264, 172, kBchListW - 256, 22), kBlue);
    Lbl_BchScrRnge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QString limit = platform::fillPlaceholders(ctx().text("USGP_CNT_USREGLMT"), {QString::number(kScrCntUsers)});
    makeMemberLists(
        page,
        {QStringLiteral("LstVw_BhScrCtUsLst"), QStringLiteral("LstVw_BhScrCtUsApp"), QStringLiteral("SBtn_ScrCt_TsRgt"),
         QStringLiteral("SBtn_ScrCt_TsLft"), QStringLiteral("Label_BchUs"), ctx().text("USGP_CNT_BCHUSLST"), kMaroon,
         QStringLiteral("Label_CntUs"),
         ctx().text("USGP_CNT_USLST") + QStringLiteral("( ") + limit + QStringLiteral(" )"), kBlue, 222, 190},
        {&LstVw_BhScrCtUsLst, &LstVw_BhScrCtUsApp, &SBtn_ScrCt_TsRgt, &SBtn_ScrCt_TsLft},
        {&TDlgZKGrpJnCnt::LstVw_BhScrCtUsLstSelect, &TDlgZKGrpJnCnt::LstVw_BhScrCtUsAppSelect,
         &TDlgZKGrpJnCnt::doMvUs_ScrGp_ToCt, &TDlgZKGrpJnCnt::doMvUs_ScrGp_ToOri});
    // These two repeat the top and height given to makeMemberLists above and must change together
    // with them. The score label starts 6 pixels below the lists, at 222 + 190 + 6 = 418, and the
    // note 24 pixels lower, at 442.
    const int listY = 222;
    const int listH = 190;

    Lbl_ScrApp_UsScr = makeLabel(page, QStringLiteral("Lbl_ScrApp_UsScr"), QString(),
                                 QRect(8, listY + listH + 6, kBchListW, 22), kBoldBlue);
    Lbl_ScrApp_UsNote = makeLabel(page, QStringLiteral("Lbl_ScrApp_UsNote"), QString(),
                                  QRect(8, listY + listH + 30, kBchListW, 22), kBoldMaroon);
    Lbl_ScrApp_UsScr->hide();
    Lbl_ScrApp_UsNote->hide();
    const int buttonY = kClientH - 42;
    SBtn_JnUtScr = makeButton(page, QStringLiteral("SBtn_JnUtScr"), ctx().text("USGP_CNT_JNSCRCT"),
                              QRect(kPageW - 248, buttonY, 116, 32));
    SBtn_CancelScrCnt = makeButton(page, QStringLiteral("SBtn_CancelScrCnt"), ctx().text("USGP_CNT_SCRCTCANCEL"),
                                   QRect(kPageW - 124, buttonY, 116, 32));
    connect(SBtn_JnUtScr, &TKXImgGdiBitBtn::OnClick, this, [this] { doBtn_AppScrPtp(); });
    connect(SBtn_CancelScrCnt, &TKXImgGdiBitBtn::OnClick, this, [this] { doBtn_CancelScrPtp(); });
    return page;
}

// ---- showing

void TDlgZKGrpJnCnt::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // Must run before stackButtons(), because it decides which buttons are visible and the
    // stacking leaves out the hidden ones.
    ini_DlgData();
    stackButtons();
}

// Closes the gaps left by hidden buttons. With 32 pixel buttons the visible ones get the tops 4,
// 37, 70 and so on, whatever their indexes are. isVisibleTo(this) is used because it also gives
// the right answer while the dialog itself is not yet on screen, when isVisible() would be false
// for all of them.
void TDlgZKGrpJnCnt::stackButtons() {
    int y = 4;
    for (TKXImgGdiBitBtn* b : tsbtn_list) {
        if (!b->isVisibleTo(this)) continue;
        b->move(4, y);
        y += b->height() + 1;
    }
}

// Pages count from 1 here, as in the TbSht_ object names, while the stacked widget and
// SBtn_Lft_1Click count from 0.
int TDlgZKGrpJnCnt::activePage() const { return PgCtrl->currentIndex() + 1; }

// Refuses an index out of range and a page whose button is hidden, so callers must set the button
// visibility before they open a page.
void TDlgZKGrpJnCnt::SBtn_Lft_1Click(int index) {
    if (index < 0 || index >= kPages || !tsbtn_list[size_t(index)]->isVisibleTo(this)) return;
    PgCtrl->setCurrentIndex(index);
    // Rewrites the state of all the buttons, so only the open page's button remains down.
    for (int i = 0; i < kPages; ++i) tsbtn_list[size_t(i)]->setDown(i == index);
}

void TDlgZKGrpJnCnt::ini_DlgData() {
    tsbtn_list[3]->setVisible(false);
    // reqmark_hisif is 0 before the history was requested, 1 while the reply is awaited and 2 once
    // it has arrived. It moves to 1 only if the request could be sent, so a failed send is tried
    // again at the next show, and a history already received is not requested twice.
    if (reqmark_hisif == 0 && host_.dSnd_GrpCnt_HisInfo(host_.selfGroup().group_id)) reqmark_hisif = 1;
    Lbl_HisScr_Note->setText(ctx().text(reqmark_hisif == 2 ? "USGP_CNT_HSBCHSELNOTE" : "CAP_WAITMSG_DATAREQ"));
    const bool manager = !host_.selfUser().ustype_IsZKGroupAndNotMng();
    // The first three pages take part in contests and are for managers. Other users start on index
    // 4, the first page left to them.
    for (int i = 0; i < 3; ++i) tsbtn_list[size_t(i)]->setVisible(manager);
    if (!manager) {
        ini_DlgData_NowScr();
        SBtn_Lft_1Click(4);
        return;
    }
    ini_DlgData_ScrApp();
    ini_DlgData_JSApp();
    ini_DlgData_JSVtb();
    SBtn_Lft_1Click(0);
}

void TDlgZKGrpJnCnt::Show_KXFMsgDlg(const QString& text) { Show_NPMsgDlg(text, kMsgSeconds); }

// ---- page 1: loading

void TDlgZKGrpJnCnt::setScoreListsEnabled(bool enabled) {
    LstVw_BchLst->setEnabled(enabled);
    LstVw_BhScrCtUsLst->setEnabled(enabled);
    LstVw_BhScrCtUsApp->setEnabled(enabled);
}

// Rebuilds the branch list for the user's role. A branch manager gets his own branch, and only if
// it plays the host's game; a group manager or the creator gets all branches of that game; anybody
// else gets none. Members are not loaded here directly: selecting row 0 triggers
// LstVw_BchLstSelect, which calls loadBranch, and with no branch to select loadBranch(nullptr)
// empties the lists instead.
void TDlgZKGrpJnCnt::ini_DlgData_ScrApp() {
    SBtn_ScrCt_TsRgt->setS_Enabled(false);
    SBtn_ScrCt_TsLft->setS_Enabled(false);
    SBtn_CancelScrCnt->setS_Enabled(false);
    SBtn_JnUtScr->setS_Enabled(false);
    {
        // Removing the selected row would emit selectionChanged and load members for a list that
        // is only half cleared.
        const QSignalBlocker block(LstVw_BchLst->selectionModel());
        modelOf(*LstVw_BchLst).removeRows(0, modelOf(*LstVw_BchLst).rowCount());
    }
    const bool open = host_.scoreContestOpen();
    Lbl_SctStNote->setVisible(!open);
    const TKXGoUserInfo& self = host_.selfUser();
    const TKXUserGroup& group = host_.selfGroup();
    const auto closeLists = [this, open] {
        setScoreListsEnabled(open);
        if (open) return;
        SBtn_JnUtScr->setS_Enabled(false);
        SBtn_CancelScrCnt->setS_Enabled(false);
    };
    if (self.ustype_IsZKGroupBrchMng()) {
        // Follows the user to his member record and from there to his branch. A missing record, a
        // missing branch or a branch of another game all end in the empty display.
        const KXUsGrp_GUser* me = group.getUserRcd(self.user_id);
        const KXUsGrp_GUnit* unit = me ? group.getUnitRcd(me->guser_gunit) : nullptr;
        if (unit && unit->gunit_chstype == host_.gameType()) {
            addBranchRow(*unit);
            selectRow(*LstVw_BchLst, 0);
        } else {
            loadBranch(nullptr);
        }
        closeLists();
        return;
    }
    if (!self.ustype_IsZKGroupMng() && !self.ustype_IsZKGroupCrt()) return;
    for (const KXUsGrp_GUnit* unit : group.get_GroupAllBranch(host_.gameType())) addBranchRow(*unit);
    closeLists();
    if (modelOf(*LstVw_BchLst).rowCount() > 0)
        selectRow(*LstVw_BchLst, 0);
    else
        loadBranch(nullptr);
}

void TDlgZKGrpJnCnt::addBranchRow(const KXUsGrp_GUnit& unit) {
    auto* mark = new QStandardItem;
    // Column 0 has two uses: it holds the branch id that selectedBranch() reads back, and
    // markSelected() puts the selection picture there. The five cells must stay in the order of
    // branchColumns().
    mark->setData(unit.gunit_id, kIdRole);
    auto* name = new QStandardItem(unit.gunit_name);
    auto* game = new QStandardItem;
    const qint32 image = get_ChessTypeLvImgIdx(unit.gunit_chstype);
    if (image >= 0 && image < images_.size()) game->setIcon(QPixmap::fromImage(images_[image]));
    auto* level = new QStandardItem(unit.get_BchLevelString(ctx().lang));
    auto* status = new QStandardItem(unit.get_ScrCntStsShowStr(ctx().lang));
    QList<QStandardItem*> row{mark, name, game, level, status};
    for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
    modelOf(*LstVw_BchLst).appendRow(row);
}

void TDlgZKGrpJnCnt::addMemberRow(QTreeView& list, const KXUsGrp_GUser& user) {
    auto* item = new QStandardItem(QStringLiteral(" ") + user.guser_name);
    // selectedMember() and memberIds() depend on this id; the displayed name is not used to
    // identify anybody.
    item->setData(user.guser_id, kIdRole);
    const qint32 image = user.get_UsImgIdx();
    if (image >= 0 && image < images_.size()) item->setIcon(QPixmap::fromImage(images_[image]));
    // Grey only affects the look of the row. Whether the member can be moved is decided by
    // guser_acgrpct and the branch check in the picker.
    if (!user.guser_iscnt) item->setForeground(Qt::gray);
    modelOf(list).appendRow(item);
}

// Returns null in two cases: no row is selected, or the selected id has no record in the group any
// more. Only the second sets gone, and nothing here resets it, so the caller must pass it in as
// false.
const KXUsGrp_GUnit* TDlgZKGrpJnCnt::selectedBranch(bool* gone) const {
    const int row = selectedRow(*LstVw_BchLst);
    if (row < 0) return nullptr;
    const QVariant id = modelOf(*LstVw_BchLst).item(row, 0)->data(kIdRole);
    const KXUsGrp_GUnit* unit = host_.selfGroup().getUnitRcd(id.toInt());
    if (!unit && gone) *gone = true;
    return unit;
}

// Follows the same rule as selectedBranch(): null with gone untouched means no selection, null
// with gone set means the record has disappeared.
const KXUsGrp_GUser* TDlgZKGrpJnCnt::selectedMember(const QTreeView& list, bool* gone) const {
    const int row = selectedRow(list);
    if (row < 0) return nullptr;
    const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(modelOf(list).item(row, 0)->data(kIdRole).toString());
    if (!user && gone) *gone = true;
    return user;
}

// Moves the selection picture by rewriting column 0 of every row. With no selection the row is
// negative, so all pictures are cleared; an empty images_ clears them as well.
void TDlgZKGrpJnCnt::markSelected(QTreeView& list) {
    QStandardItemModel& model = modelOf(list);
    const int selected = selectedRow(list);
    for (int r = 0; r < model.rowCount(); ++r)
        model.item(r, 0)->setIcon(r == selected && !images_.isEmpty() ? QIcon(QPixmap::fromImage(images_[0]))
                                                                      : QIcon());
}

void TDlgZKGrpJnCnt::LstVw_BchLstSelect() {
    // Covers a selection change that arrives after the last row has gone, when there is nothing to
    // mark.
    if (modelOf(*LstVw_BchLst).rowCount() == 0) {
        loadBranch(nullptr);
        return;
    }
    markSelected(*LstVw_BchLst);
    loadBranch(selectedBranch());
}

// Shows one branch by splitting its members between the two lists according to the state of its
// contest entry. A null branch leaves everything empty and the labels hidden. For example, with
// members A, B and C and an entry of status 0 that lists A and B, the left list gets C, the right
// one A and B, both are disabled, and the cancel button is enabled.
void TDlgZKGrpJnCnt::loadBranch(const KXUsGrp_GUnit* unit) {
    for (QTreeView* list : {LstVw_BhScrCtUsLst, LstVw_BhScrCtUsApp}) {
        // Keeps the two selection handlers quiet while the rows go; they would otherwise change
        // notes and arrows for a branch that is being replaced.
        const QSignalBlocker block(list->selectionModel());
        modelOf(*list).removeRows(0, modelOf(*list).rowCount());
    }
    SBtn_CancelScrCnt->setS_Enabled(false);
    Lbl_BchScrRnge->hide();
    Lbl_ScrApp_UsNote->hide();
    Lbl_ScrApp_UsScr->hide();
    if (!unit) return;
    Lbl_BchScrRnge->setText(TKXZKUsGroupUtils::get_GpLevScRngShowStr(ctx().lang, *unit));
    Lbl_BchScrRnge->show();
    const TKXUserGroup& group = host_.selfGroup();
    const TKXZKCntGroupPtPInfo& entry = unit->gunit_cnt_scr;
    const qint32 status = entry.ctgrp_cntstus;
    // These are the two states in which a branch can be registered. doBtn_AppScrPtp tests the same
    // pair, so a change here is needed there too.
    const bool free = status == -1 || status == 6;
    // For a free branch all members go to the left list, even if the entry still holds ids, so a
    // new selection starts from nothing.
    for (const KXUsGrp_GUser* user : group.get_AllBnchUser(unit->gunit_id))
        if (free || !entry.Is_UsInPtpList(user->guser_id)) addMemberRow(*LstVw_BhScrCtUsLst, *user);
    LstVw_BhScrCtUsLst->setEnabled(free);
    LstVw_BhScrCtUsApp->setEnabled(free);
    if (!free) {
        // Ids without a member record are left out, so the right list can be shorter than the
        // entry.
        for (const QString& id : entry.ctgrp_uslst)
            if (const KXUsGrp_GUser* user = group.getUserRcd(id)) addMemberRow(*LstVw_BhScrCtUsApp, *user);
        pickerNote(scorePicker(), ctx().text("USGP_CNT_GRPBECNT"));
    }
    // Status 0 is the only state that can be withdrawn; doBtn_CancelScrPtp checks it again before
    // sending.
    if (status == 0) SBtn_CancelScrCnt->setS_Enabled(true);
}

// ---- member lists: selecting and moving (pages 1 and 3)

TDlgZKGrpJnCnt::MemberPicker TDlgZKGrpJnCnt::scorePicker() const {
    // The empty last value makes pickerSelectLeft hide the note on a new selection instead of
    // putting a standing text back.
    return {LstVw_BhScrCtUsLst, LstVw_BhScrCtUsApp, SBtn_ScrCt_TsRgt, SBtn_ScrCt_TsLft,
            Lbl_ScrApp_UsNote,  Lbl_ScrApp_UsScr,   QString()};
}

TDlgZKGrpJnCnt::MemberPicker TDlgZKGrpJnCnt::lineUpPicker() const {
    // This page has no score label, so the null pointer has to be tested before each use of score.
    return {LstVw_BhUsApp_UsLst, LstVw_BhUsApp_UsCnt, SBtn_BHUst_TsRgt, SBtn_BHUst_TsLft, Lbl_JSVtbApp_UsNote, nullptr,
            jsvtprgsus_note};
}

void TDlgZKGrpJnCnt::pickerNote(const MemberPicker& p, const QString& text) {
    p.note->setText(text);
    p.note->show();
}

void TDlgZKGrpJnCnt::pickerNotInContests(const MemberPicker& p, const KXUsGrp_GUser& user) {
    pickerNote(p, platform::fillPlaceholders(ctx().text("USGP_CNT_USNTGPA"),
                                             {QStringLiteral(" 『  ") + user.guser_name + QStringLiteral(" 』 ")}));
}

// Decides whether the member selected on the left may move to the right. Both arrows are switched
// off first, and the right arrow comes back only if the member and the branch exist, guser_acgrpct
// is set and user_CanInBranchToCnt agrees. A failure of either of the last two is explained in the
// note; a missing member or branch simply leaves the arrow off.
void TDlgZKGrpJnCnt::pickerSelectLeft(const MemberPicker& p, const KXUsGrp_GUnit* unit) {
    if (p.resetNote.isEmpty())
        p.note->hide();
    else
        pickerNote(p, p.resetNote);
    if (p.score) p.score->hide();
    if (modelOf(*p.left).rowCount() == 0) return;
    // Only one of the two lists keeps a selection, so there is no doubt which row an arrow acts
    // on.
    clearSelection(*p.right);
    p.toLeft->setS_Enabled(false);
    p.toRight->setS_Enabled(false);
    const KXUsGrp_GUser* user = selectedMember(*p.left);
    if (!user || !unit) return;
    if (!user->guser_acgrpct) {
        pickerNotInContests(p, *user);
        return;
    }
    // The score is set before the last check, so it can also be read for a member whom that check
    // refuses.
    if (p.score) {
        p.score->setText(
            platform::fillPlaceholders(ctx().text("USGP_CNT_USSCRNOW"),
                                       {QString::number(TKXZKUsGroupUtils::scoreFor(*user, unit->gunit_chstype))}));
        p.score->show();
    }
    if (TKXZKUsGroupUtils::user_CanInBranchToCnt(user, unit))
        p.toRight->setS_Enabled(true);
    else
        pickerNote(p, ctx().text("USGP_CNT_USCFTBHLV"));
}

// Going back needs no test of eligibility, only a selected row whose member still has a record.
void TDlgZKGrpJnCnt::pickerSelectRight(const MemberPicker& p) {
    if (modelOf(*p.right).rowCount() == 0) return;
    clearSelection(*p.left);
    p.toRight->setS_Enabled(false);
    if (selectedRow(*p.right) < 0)
        p.toLeft->setS_Enabled(false);
    else if (selectedMember(*p.right))
        p.toLeft->setS_Enabled(true);
}

// Returns true only if a row has really moved, which tells the caller to refresh its register
// button. Double clicks arrive here without passing the arrow, so the selection and guser_acgrpct
// are read again instead of being taken from the arrow's state.
bool TDlgZKGrpJnCnt::pickerMoveRight(const MemberPicker& p) {
    p.toRight->setS_Enabled(false);
    const KXUsGrp_GUser* user = selectedMember(*p.left);
    if (!user) return false;
    if (!user->guser_acgrpct) {
        pickerNotInContests(p, *user);
        return false;
    }
    // The record belongs to the host's group and not to the list row, so it is still valid for
    // addMemberRow after the row has been removed.
    const KXUsGrp_GUser& moved = *user;
    {
        // When the current row is removed the view selects a neighbour. The blocker hides that
        // from the selection handler, and clearSelection below drops the unwanted selection.
        const QSignalBlocker block(p.left->selectionModel());
        modelOf(*p.left).removeRow(selectedRow(*p.left));
    }
    addMemberRow(*p.right, moved);
    clearSelection(*p.left);
    return true;
}

bool TDlgZKGrpJnCnt::pickerMoveLeft(const MemberPicker& p) {
    p.toLeft->setS_Enabled(false);
    const int row = selectedRow(*p.right);
    if (row < 0) return false;
    QList<QStandardItem*> items;
    {
        const QSignalBlocker block(p.right->selectionModel());
        // takeRow hands the items over without deleting them, and nobody owns them until appendRow
        // gives them to the left model. Nothing that could return may come between the two. As the
        // items keep their id, text and colour, no member record is needed.
        items = modelOf(*p.right).takeRow(row);
    }
    // The row goes to the end of the list; its earlier place is not restored.
    modelOf(*p.left).appendRow(items);
    clearSelection(*p.right);
    return true;
}

// ---- page 1: selecting and moving

void TDlgZKGrpJnCnt::LstVw_BhScrCtUsLstSelect() { pickerSelectLeft(scorePicker(), selectedBranch()); }

void TDlgZKGrpJnCnt::LstVw_BhScrCtUsAppSelect() { pickerSelectRight(scorePicker()); }

void TDlgZKGrpJnCnt::updateRegisterButton() {
    // Enabled from the required number upwards, while doBtn_AppScrPtp insists on exactly that
    // number. With one member too many the button can thus still be pressed, and the click answers
    // with the number that is required.
    SBtn_JnUtScr->setS_Enabled(modelOf(*LstVw_BhScrCtUsApp).rowCount() >= kScrCntUsers);
}

void TDlgZKGrpJnCnt::doMvUs_ScrGp_ToCt() {
    if (pickerMoveRight(scorePicker())) updateRegisterButton();
}

void TDlgZKGrpJnCnt::doMvUs_ScrGp_ToOri() {
    if (pickerMoveLeft(scorePicker())) updateRegisterButton();
}

// Collects the ids from top to bottom, which is the order in which they are sent.
QStringList TDlgZKGrpJnCnt::memberIds(const QTreeView& list) {
    QStringList ids;
    const QStandardItemModel& model = modelOf(list);
    for (int r = 0; r < model.rowCount(); ++r) ids << model.item(r, 0)->data(kIdRole).toString();
    return ids;
}

// ---- page 1: requests

void TDlgZKGrpJnCnt::doBtn_AppScrPtp() {
    // Switched off before anything else, so one click cannot lead to a second request. After a
    // refusal below, the next move of a member sets the button again through
    // updateRegisterButton().
    SBtn_JnUtScr->setS_Enabled(false);
    bool gone = false;
    const KXUsGrp_GUnit* unit = selectedBranch(&gone);
    if (!unit) {
        Show_KXFMsgDlg(ctx().text(gone ? "USGP_CNT_SCRDATALOSE" : "USGP_CNT_SCRNOBCH"));
        return;
    }
    // The status is read again because the entry may have changed since loadBranch filled the
    // lists.
    const qint32 status = unit->gunit_cnt_scr.ctgrp_cntstus;
    if (status != -1 && status != 6) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRBHICT"));
        return;
    }
    if (modelOf(*LstVw_BhScrCtUsApp).rowCount() != kScrCntUsers) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_CNT_SCRUSNCT"), {QString::number(kScrCntUsers)}));
        return;
    }
    if (!host_.scoreContestOpen()) {
        Show_KXFMsgDlg(ctx().text("ZKCNT_MSG_SCRNTSTART"));
        return;
    }
    const QStringList ids = memberIds(*LstVw_BhScrCtUsApp);
    const TKXUserGroup& group = host_.selfGroup();
    // One member without a record stops the whole registration; the list is not shortened and sent
    // without him.
    for (const QString& id : ids) {
        if (group.getUserRcd(id)) continue;
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRDATALOSE"));
        return;
    }
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    qint32 mnykind = 3;
    const qint64 fee = get_GrpScrCntFee(unit->gunit_level, unit->gunit_chstype, rules.cntfee_grpscr_go,
                                        rules.cntfee_grpscr_cc, rules.cntfee_grpscr_ic, mnykind);
    bool number = false;
    // The fund has to be a whole number; anything that does not convert counts as 0. With a fee of
    // 500 a fund of "499" is refused and "500" is enough, while "500.5" fails to convert and is
    // refused as 0.
    qint64 fund = group.group_mnycount.toLongLong(&number);
    if (!number) fund = 0;
    if (fund < fee) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("ZKCNT_GRPCNTMNY_NOTEGHMSG"),
                                                  {QString::number(fee), get_MnyKindCaption(mnykind)}));
        return;
    }
    // If the request cannot be sent, the lists stay enabled and keep the chosen members.
    if (!host_.dSnd_GrpCnt_AppScrCt(group.group_id, unit->gunit_id, ids)) return;
    // Locks the choice while the request is on its way. ntRec_AppScrPtp or ntRec_AppScrPtpError
    // enables the lists again.
    setScoreListsEnabled(false);
    SBtn_CancelScrCnt->setS_Enabled(false);
}

void TDlgZKGrpJnCnt::doBtn_CancelScrPtp() {
    SBtn_CancelScrCnt->setS_Enabled(false);
    bool gone = false;
    const KXUsGrp_GUnit* unit = selectedBranch(&gone);
    if (!unit) {
        Show_KXFMsgDlg(ctx().text(gone ? "USGP_CNT_SCRDATALOSE" : "USGP_CNT_SCRCNCELERR"));
        return;
    }
    // Stops a withdrawal if the entry has left status 0 since the button was enabled.
    if (unit->gunit_cnt_scr.ctgrp_cntstus != 0) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRBHICT"));
        return;
    }
    if (!host_.scoreContestOpen()) {
        Show_KXFMsgDlg(ctx().text("ZKCNT_MSG_SCRNTSTART"));
        return;
    }
    if (!host_.dSnd_GrpCnt_CnlScrCt(host_.selfGroup().group_id, unit->gunit_id)) return;
    setScoreListsEnabled(false);
    SBtn_JnUtScr->setS_Enabled(false);
}

// ---- replies

void TDlgZKGrpJnCnt::ntRec_AppScrPtp(qint32, const QStringList&) {
    // Users who are not managers are not offered this page, so there is nothing to reload.
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    // The reply's own values are not used: the reload reads the host's group, which must already
    // hold the new entry for it to appear.
    ini_DlgData_ScrApp();
    setScoreListsEnabled(true);
    // Has to follow the reload, because loadBranch hides the note or replaces it with its own
    // text.
    pickerNote(scorePicker(), ctx().text("USGP_CNT_RGSCCTOK"));
}

void TDlgZKGrpJnCnt::ntRec_AppScrPtpError(qint32 code) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    // A code for which the host has no text is passed over without a message, but the page is
    // reloaded all the same.
    if (const QString text = host_.errorText(code); !text.isEmpty()) Show_KXFMsgDlg(text);
    ini_DlgData_ScrApp();
    setScoreListsEnabled(true);
}

void TDlgZKGrpJnCnt::ntRec_CancelScrPtp(qint32) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    // Enabled before the reload, so that the reload can disable the lists again if the contest has
    // closed.
    setScoreListsEnabled(true);
    ini_DlgData_ScrApp();
}

void TDlgZKGrpJnCnt::ntRec_CancelScrPtpError(qint32 code) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    if (const QString text = host_.errorText(code); !text.isEmpty()) Show_KXFMsgDlg(text);
    ini_DlgData_ScrApp();
}

// ---- page 6: the history

QWidget* TDlgZKGrpJnCnt::makeHistoryPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_6"));
    Lbl_HisScr_Note = makeLabel(page, QStringLiteral("Lbl_HisScr_Note"), ctx().text("CAP_WAITMSG_DATAREQ"),
                                QRect(8, 4, kBchListW, 22), kBoldMaroon);
    // Two equal columns of lists with 8 pixels between them.
    const int half = (kBchListW - 8) / 2;
    const int rightX = 8 + half + 8;
    const QString type = ctx().text("USGP_CNT_CTTYPE");
    const QString count = ctx().text("USGP_CNT_CHMPCOUNT");
    makeLabel(page, QStringLiteral("Lbl_HScr_GrpScr"), ctx().text("USGP_CNT_GRPSCRSTSCAP"), QRect(8, 30, half, 22),
              kBoldBlue);
    // The widths add up to 29 pixels less than the list: for a half of 300 they are 1, 185 and 85,
    // together 271. Below a half of 235 the minimum of 120 takes over.
    LstVw_HisScr_GrpSts = makeList(page, QStringLiteral("LstVw_HisScr_GrpSts"), QRect(8, 54, half, 220),
                                   {{QString(), 1}, {type, std::max(half - 115, 120)}, {count, 85}});
    makeLabel(page, QStringLiteral("Lbl_HScr_BhLst"), ctx().text("USGP_CNT_BCHGRPLSTCAP"), QRect(rightX, 30, half, 22),
              kBoldBlue);
    LstVw_HisScr_BhLst = makeList(page, QStringLiteral("LstVw_HisScr_BhLst"), QRect(rightX, 54, half, 220),
                                  {{QString(), 1},
                                   {ctx().text("USGP_ST_BHCPNAME"), std::max(half - 131, 80)},
                                   {ctx().text("USGP_ST_BHCPCHSTYPE"), 40},
                                   {ctx().text("USGP_ST_BHCPLEVEL"), 60}});
    connect(LstVw_HisScr_BhLst->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_HisScr_BhLstSelect(); });
    makeLabel(page, QStringLiteral("Lbl_HScr_BhSts"), ctx().text("USGP_CNT_BCHSCRSTSCAP"), QRect(8, 284, half, 22),
              kBoldBlue);
    LstVw_HisScr_BhStitcs = makeList(page, QStringLiteral("LstVw_HisScr_BhStitcs"), QRect(8, 308, half, 110),
                                     {{QString(), 1}, {type, std::max(half - 115, 120)}, {count, 85}});
    makeLabel(page, QStringLiteral("Lbl_HScr_BhClrScr"), ctx().text("USGP_CNT_BCHCLRSCRCAP"),
              QRect(rightX, 284, half, 22), kBoldBlue);
    LstVw_HisScr_BhClrScr = makeList(page, QStringLiteral("LstVw_HisScr_BhClrScr"), QRect(rightX, 308, half, 110),
                                     {{QString(), 1},
                                      {type, std::max(half - 150, 100)},
                                      {ctx().text("USER_WINCT"), 40},
                                      {ctx().text("USER_FAILCT"), 40},
                                      {ctx().text("USER_STDOFF"), 40}});
    return page;
}

void TDlgZKGrpJnCnt::addTextRow(QTreeView& list, const QStringList& cells) {
    // The blank first item fills the one pixel wide column 0, so the given cells start at column 1
    // and a list needs one column more than it has cells.
    QList<QStandardItem*> row{new QStandardItem};
    for (const QString& c : cells) row << new QStandardItem(c);
    for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
    modelOf(list).appendRow(row);
}

void TDlgZKGrpJnCnt::ntRec_GrpHisInfo(const TKXGrpCntHisInfo& history) {
    reqmark_hisif = 2;
    // Must come before fillHistory(), which reads GrScr_HisIf and not the argument; the later
    // branch selections read it too.
    GrScr_HisIf.upd_GrpHisInfo(&history);
    fillHistory();
    Lbl_HisScr_Note->setText(ctx().text("USGP_CNT_HSBCHSELNOTE"));
    // Selected only now because fillHistory() blocks this list's selection signals. The selection
    // then fills the two lists below through LstVw_HisScr_BhLstSelect.
    if (modelOf(*LstVw_HisScr_BhLst).rowCount() > 0) selectRow(*LstVw_HisScr_BhLst, 0);
}

void TDlgZKGrpJnCnt::fillHistory() {
    for (QTreeView* list : {LstVw_HisScr_GrpSts, LstVw_HisScr_BhLst, LstVw_HisScr_BhStitcs, LstVw_HisScr_BhClrScr}) {
        const QSignalBlocker block(list->selectionModel());
        modelOf(*list).removeRows(0, modelOf(*list).rowCount());
    }
    const TKXGrpCntHisInfo& h = GrScr_HisIf;
    // The order of this table is the order of the rows: three kinds of contest, each with its GO,
    // CC and IC count.
    const std::array<std::pair<const char*, qint32>, 9> counts = {{
        {"ZKCNT_GPPSCT_GO", h.ChmpCount_ScrCnt_GO},
        {"ZKCNT_GPPSCT_CC", h.ChmpCount_ScrCnt_CC},
        {"ZKCNT_GPPSCT_IC", h.ChmpCount_ScrCnt_IC},
        {"ZKCNT_GPJSCT_GO", h.ChmpCount_JSCnt_GO},
        {"ZKCNT_GPJSCT_CC", h.ChmpCount_JSCnt_CC},
        {"ZKCNT_GPJSCT_IC", h.ChmpCount_JSCnt_IC},
        {"ZKCNT_GPOTCT_GO", h.ChmpCount_OthCnt_GO},
        {"ZKCNT_GPOTCT_CC", h.ChmpCount_OthCnt_CC},
        {"ZKCNT_GPOTCT_IC", h.ChmpCount_OthCnt_IC},
    }};
    for (const auto& [key, n] : counts) addTextRow(*LstVw_HisScr_GrpSts, {ctx().text(key), QString::number(n)});
    const QSignalBlocker block(LstVw_HisScr_BhLst->selectionModel());
    for (const TKXBnchCntScrHisInfo* b : h.get_AllBchCntHisInfo()) {
        // The cell between name and level stays without text because column 2 receives the game's
        // picture further down.
        addTextRow(*LstVw_HisScr_BhLst,
                   {b->branchName, QString(), KXUsGrp_GUnit::get_ZKGPBchLevelString(ctx().lang, b->branchLevel)});
        QStandardItemModel& model = modelOf(*LstVw_HisScr_BhLst);
        const int row = model.rowCount() - 1;
        // LstVw_HisScr_BhLstSelect finds the branch again by this id.
        model.item(row, 0)->setData(b->branchId, kIdRole);
        const qint32 image = get_ChessTypeLvImgIdx(b->branchType);
        if (image >= 0 && image < images_.size()) model.item(row, 2)->setIcon(QPixmap::fromImage(images_[image]));
    }
}

void TDlgZKGrpJnCnt::LstVw_HisScr_BhLstSelect() {
    // Cleared before the selection is examined, so a lost selection or an unknown branch leaves
    // both lists empty instead of showing the previous branch.
    for (QTreeView* list : {LstVw_HisScr_BhStitcs, LstVw_HisScr_BhClrScr})
        modelOf(*list).removeRows(0, modelOf(*list).rowCount());
    const int row = selectedRow(*LstVw_HisScr_BhLst);
    if (row < 0) return;
    const TKXBnchCntScrHisInfo* b =
        GrScr_HisIf.get_OneBchCntHisInfo(modelOf(*LstVw_HisScr_BhLst).item(row, 0)->data(kIdRole).toInt());
    if (!b) return;
    const auto n = [](qint32 v) { return QString::number(v); };
    const QString scr = ctx().text("ZKCNT_GPPSCT_CAP");
    const QString js = ctx().text("ZKCNT_GPJSCT_CAP");
    const QString oth = ctx().text("ZKCNT_GPOTCT_CAP");
    addTextRow(*LstVw_HisScr_BhStitcs, {scr, n(b->ChmpCount_ScrCnt)});
    addTextRow(*LstVw_HisScr_BhStitcs, {js, n(b->ChmpCount_JSCnt)});
    addTextRow(*LstVw_HisScr_BhStitcs, {oth, n(b->ChmpCount_OthCnt)});
    // The three counts must keep the order of the column headings set in makeHistoryPage: wins,
    // losses, draws.
    addTextRow(*LstVw_HisScr_BhClrScr, {scr, n(b->ScrCntCout_Win), n(b->ScrCntCout_Fail), n(b->ScrCntCout_Stdoff)});
    addTextRow(*LstVw_HisScr_BhClrScr, {js, n(b->JSCntCout_Win), n(b->JSCntCout_Fail), n(b->JSCntCout_Stdoff)});
    addTextRow(*LstVw_HisScr_BhClrScr, {oth, n(b->OthCntCout_Win), n(b->OthCntCout_Fail), n(b->OthCntCout_Stdoff)});
}
