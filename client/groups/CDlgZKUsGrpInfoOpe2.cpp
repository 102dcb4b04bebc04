/*
 * Builds and runs a three-page dialog for groups: answering applications to join the user's group,
 * browsing the group directory and applying from it, and finding or applying to a group by id or
 * name. The constructor creates the widgets and signal connections; showEvent then picks a view
 * type from the user's role, lays out the tabs and refills the lists from the host. Selection
 * handlers look up the chosen record through the host or the directory model, and the buttons pass
 * answers and requests to host_. The pages share that host data, the text helpers below and
 * showGroupDescription.
 */
#include "CDlgZKUsGrpInfoOpe2.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXGoUtils.h"
#include "platform/WindowMessage.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kClientW = 662;
constexpr int kClientH = 579;
constexpr int kTabTop = 6;
constexpr quint32 kMsgDropDialog = 2032;
constexpr int kMsgSeconds = 20;
const char* const kMaroon = "color: #800000; font-weight: bold;";
const char* const kBlue = "color: #0000ff; font-weight: bold;";

// The widget becomes a child of parent, which deletes it under Qt's ownership rules, so callers
// keep plain pointers.
template <typename W>
W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// A blue caption at (x, y) and its plain value label beside it.
QLabel* captionedValue(QWidget* parent, const char* capname, const QString& caption, const char* name, int x, int y,
                       int valueWidth) {
    auto* cap = make<TKXPlainLabel>(parent, QLatin1String(capname));
    cap->setText(caption + QStringLiteral("："));
    cap->setStyleSheet(QLatin1String(kBlue));
    cap->setGeometry(x, y, 90, 24);
    auto* value = make<TKXPlainLabel>(parent, QLatin1String(name));
    // The value starts 2 pixels past the 90-pixel caption. With x = 398 the caption covers 398 to
    // 488 and the value begins at 490.
    value->setGeometry(x + 92, y, valueWidth, 24);
    return value;
}

// Common setup for the three lists: flat, read-only, with one whole row selected at a time, so the
// handlers need to look only at the first selected row.
QTreeView* makeList(QWidget* parent, const QString& name, QAbstractItemModel* model) {
    auto* view = make<QTreeView>(parent, name);
    view->setRootIsDecorated(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setUniformRowHeights(true);
    // The minimum is lowered to 1 because the lists give column 0 a width of 1 pixel.
    view->header()->setMinimumSectionSize(1);
    // setModel installs a new selection model on the view, so callers must connect to
    // selectionModel() after this function has returned.
    view->setModel(model);
    return view;
}

// Lines typed into a memo; empty when every line is blank.
QString memoNote(const QTextEdit* memo) {
    // Once one line has visible text, the lines are joined untrimmed and blank ones are kept: "a",
    // "", "b" gives "a\r\n\r\nb". Callers take an empty result as a missing note.
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) return lines.join(QStringLiteral("\r\n"));
    return {};
}

// Appends one line as plain text: names and notes from the wire are never
// read as markup.
void appendLine(QTextEdit* memo, const QString& line) {
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which takes the first line. Inserting a block there
    // too would put a blank line on top.
    if (!memo->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(line);
}

// Counts of one section: levels 4 down to 1.
struct HonourSection {
    const char* header;
    std::array<qint32, 4> counts;
};

}  // namespace

// Creates the pages without user data or a view type. Those come in showEvent, so a change of role
// or of the group data is picked up the next time the dialog is shown.
TDlgZKUsGrpInfoOpe2::TDlgZKUsGrpInfoOpe2(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKUsGrpInfoHost& host,
                                         QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgZKUsGrpInfoOpe2"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    // The pages are laid out in a 662 by 579 client area; the additions make the whole window 672
    // by 615, which the next call then fixes.
    resize(QSize(kClientW, kClientH) + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    static_cast<QWidget&>(*this).setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(ctx.text("USGP_LISTOPECAP"));
    QWidget* base = Panel_SPF_ContBase;

    // Button i opens stack page i, so this order must match the addWidget calls below. The fourth
    // button has no page: it reuses the third caption, is hidden after the loop, and selectTab
    // ignores its position.
    const char* const keys[4] = {"USGP_TBAPPLSTCAP", "USGP_TBLISTCAP", "USGP_TBAPPCAP", "USGP_TBAPPCAP"};
    for (int i = 0; i < 4; ++i) {
        auto* b = make<TKXImgGdiBitBtn>(base, QStringLiteral("SBtn_Top_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx.pictures, ctx.fonts.SFT_BIG, false);
        b->setCaption(ctx.text(keys[i]));
        b->resize(150, 34);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { selectTab(i); });
        tsbtn_list[size_t(i)] = b;
    }
    tsbtn_list[3]->hide();

    // The stack has to exist before the page builders run, because they use PgCtrl as the parent
    // of their page. The order of adding fixes the indexes 0 to 2 that selectTab and activePage
    // work with.
    PgCtrl = make<QStackedWidget>(base, QStringLiteral("PgCtrl"));
    PgCtrl->setGeometry(0, 44, kClientW, kClientH - 44);
    PgCtrl->setFont(ctx.fonts.SFT_NORM.font);
    PgCtrl->addWidget(makeAppPage());
    PgCtrl->addWidget(makeDirPage());
    PgCtrl->addWidget(makeSearchPage());
}

void TDlgZKUsGrpInfoOpe2::to_PaintInnerBkImg(bool) {}

// ---- page 1: applications to the own group

QWidget* TDlgZKUsGrpInfoOpe2::makeAppPage() {
    auto* page = make<QWidget>(PgCtrl, QStringLiteral("TbSht_1"));
    appModel = new QStandardItemModel(0, 3, this);
    appModel->setHorizontalHeaderLabels({QString(), ctx().text("USGP_JNVT_APPUSNICK"), ctx().text("USGP_JNVT_DTM")});
    LstVw_BeAppList = makeList(page, QStringLiteral("LstVw_BeAppList"), appModel);
    LstVw_BeAppList->setGeometry(4, 2, 636 + 12, 260);
    LstVw_BeAppList->setColumnWidth(0, 1);
    LstVw_BeAppList->setColumnWidth(1, 225);
    connect(LstVw_BeAppList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_BeAppListSelect(); });
    auto* cap = make<TKXPlainLabel>(page, QStringLiteral("Label_VtOrAppClrInfoCap"));
    cap->setText(ctx().text("USGP_VTJNCLRIFCAP"));
    cap->setStyleSheet(QLatin1String(kMaroon));
    cap->setGeometry(6, 270, 400, 24);
    Memo_VtOrAppClrInfo = make<QTextEdit>(page, QStringLiteral("Memo_VtOrAppClrInfo"));
    Memo_VtOrAppClrInfo->setReadOnly(true);
    Memo_VtOrAppClrInfo->setAcceptRichText(false);
    Memo_VtOrAppClrInfo->setGeometry(4, 296, kClientW - 12, 170);
    Btn_AgreeVtOrApp = make<TKXImgGdiBitBtn>(page, QStringLiteral("Btn_AgreeVtOrApp"));
    Btn_RjctVtOrApp = make<TKXImgGdiBitBtn>(page, QStringLiteral("Btn_RjctVtOrApp"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_AgreeVtOrApp, ctx().pictures, ctx().fonts.SFT_NORM, false);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(Btn_RjctVtOrApp, ctx().pictures, ctx().fonts.SFT_NORM, false);
    Btn_AgreeVtOrApp->setCaption(ctx().text("USGP_BTNAGREEAPP"));
    Btn_RjctVtOrApp->setCaption(ctx().text("USGP_BTNDSGAPP"));
    Btn_RjctVtOrApp->setGeometry(kClientW - 250, 476, 110, 34);
    Btn_AgreeVtOrApp->setGeometry(kClientW - 128, 476, 110, 34);
    connect(Btn_AgreeVtOrApp, &TKXImgGdiBitBtn::OnClick, this, [this] { answerApplication(true); });
    connect(Btn_RjctVtOrApp, &TKXImgGdiBitBtn::OnClick, this, [this] { answerApplication(false); });
    return page;
}

// The list stores just a key, and the record is fetched from the host's store on each call, so no
// pointer is kept between events. The result is null when no row is selected, and callers also
// treat a null from the store as no application.
const KXUsGrp_AppOrVteInfo* TDlgZKUsGrpInfoOpe2::selectedApplication() const {
    const QModelIndexList rows = LstVw_BeAppList->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    const QString key = appModel->item(rows.first().row(), 0)->data(Qt::UserRole).toString();
    return host_.groupApplications().get_GroupOpeInfo(key);
}

// Rebuilds the details and button states from the current selection. It is also called directly
// where the shown data changes without a selection signal, as when a selected row is updated or
// the list is empty on show.
void TDlgZKUsGrpInfoOpe2::LstVw_BeAppListSelect() {
    Memo_VtOrAppClrInfo->clear();
    const KXUsGrp_AppOrVteInfo* app = selectedApplication();
    Btn_AgreeVtOrApp->setS_Enabled(app != nullptr);
    Btn_RjctVtOrApp->setS_Enabled(app != nullptr);
    if (!app) return;
    appendLine(Memo_VtOrAppClrInfo, ctx().text("USGP_JNVT_APPUSNICK") + QStringLiteral(" : ") + app->zkapvt_user_nick);
    appendLine(Memo_VtOrAppClrInfo, ctx().text("USGP_NOTE_APPCAP") + QStringLiteral(" : ") + app->zkapvt_ope_desc);
}

// Sends the answer for the selected application, then drops it from both the store and the list.
// The buttons go off first, and stay off until a row is selected again.
void TDlgZKUsGrpInfoOpe2::answerApplication(bool agree) {
    Btn_AgreeVtOrApp->setS_Enabled(false);
    Btn_RjctVtOrApp->setS_Enabled(false);
    const QModelIndexList rows = LstVw_BeAppList->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const int row = rows.first().row();
    if (const KXUsGrp_AppOrVteInfo* app = selectedApplication()) {
        // The key is copied and the user id sent before the deletion, since app refers to the
        // record that is about to be removed.
        const QString key = app->get_InfoKey();
        host_.dSnd_GnGrp_ToOpeRecOrJctApp(app->zkapvt_user_id, agree);
        host_.groupApplications().del_OneGroupOpeInfo(key);
    }
    // The row goes even when the store no longer knows the application; in that case no answer was
    // sent for it.
    appModel->removeRow(row);
    // In single selection mode the view can move the selection to a neighbouring row when the
    // selected one is removed, which refills the memo and enables the buttons. Clearing the
    // selection, current index, memo and buttons makes the user pick the next applicant
    // deliberately.
    LstVw_BeAppList->clearSelection();
    LstVw_BeAppList->setCurrentIndex({});
    Memo_VtOrAppClrInfo->clear();
    Btn_AgreeVtOrApp->setS_Enabled(false);
    Btn_RjctVtOrApp->setS_Enabled(false);
}

// Keeps one row per applicant id. A repeated application overwrites the cells of the existing row,
// which stays in its place; a new applicant goes to the top.
void TDlgZKUsGrpInfoOpe2::add_OneNewAppInfo(const KXUsGrp_AppOrVteInfo& info) {
    // Fills new and existing rows alike. Column 0 carries the data the code relies on: the store
    // key under UserRole, read by selectedApplication, and the applicant id under UserRole + 1,
    // used to find duplicates.
    const auto cells = [&info](QList<QStandardItem*> row) {
        row[0]->setData(info.get_InfoKey(), Qt::UserRole);
        row[0]->setData(info.zkapvt_user_id, Qt::UserRole + 1);
        row[1]->setText(info.zkapvt_user_nick);
        row[2]->setText(info.zkapvt_opedate);
        for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
    };
    for (int r = 0; r < appModel->rowCount(); ++r) {
        if (appModel->item(r, 0)->data(Qt::UserRole + 1).toString() != info.zkapvt_user_id) continue;
        cells({appModel->item(r, 0), appModel->item(r, 1), appModel->item(r, 2)});
        // Changing cell data raises no selection signal, so the details of a selected row would
        // stay those of the earlier application without this call.
        if (LstVw_BeAppList->selectionModel()->isRowSelected(r)) LstVw_BeAppListSelect();
        return;
    }
    // The model takes ownership of the items once the row is inserted.
    QList<QStandardItem*> row{new QStandardItem, new QStandardItem, new QStandardItem};
    cells(row);
    appModel->insertRow(0, row);
}

void TDlgZKUsGrpInfoOpe2::clrAll_BeAppLstItem() {
    // Removing the rows keeps the column headers, which clear() on the model would drop as well.
    appModel->removeRows(0, appModel->rowCount());
    Memo_VtOrAppClrInfo->clear();
}

// Adds to whatever is already listed, so showEvent clears the list first. Null entries are
// skipped. As new rows go on top, input A, B, C with distinct applicants is shown as C, B, A.
void TDlgZKUsGrpInfoOpe2::ini_ZKGroupAppInfoList(const std::vector<const KXUsGrp_AppOrVteInfo*>& apps) {
    for (const KXUsGrp_AppOrVteInfo* app : apps)
        if (app) add_OneNewAppInfo(*app);
}

// ---- page 2: the directory

QWidget* TDlgZKUsGrpInfoOpe2::makeDirPage() {
    auto* page = make<QWidget>(PgCtrl, QStringLiteral("TbSht_2"));
    dirModel = new TKXGrpDirModel(host_.groupDirectory(), host_.groupLogos(), this);
    dirModel->setHeaders({QString(), ctx().text("USGP_GP_IDCAP"), ctx().text("USGP_GP_NAMECAP"),
                          ctx().text("USGP_GP_LOGOCAP"), ctx().text("USGP_GP_USCOUNTCAP"),
                          ctx().text("USGP_GP_HONORCT"), ctx().text("USGP_GP_CRTUSNICICAP")});
    dirProxy = new TKXGrpDirSortProxy(this);
    dirProxy->setSourceModel(dirModel);
    LstVw_GrpList = makeList(page, QStringLiteral("LstVw_GrpList"), dirProxy);
    LstVw_GrpList->setGeometry(4, 2, 386, kClientH - 56);
    // One width per model column, in header order. The loop runs to kColumns, so a new column
    // needs an entry here or the read goes past the array. The seven widths add up to 360 of the
    // 386 pixels of the list.
    const int widths[] = {1, 40, 90, 30, 46, 68, 85};
    for (int c = 0; c < TKXGrpDirModel::kColumns; ++c) LstVw_GrpList->setColumnWidth(c, widths[c]);
    // A header reports sectionClicked only for clickable sections. Sorting is then done by the
    // proxy's own sortBy, not by the view's built-in sorting.
    LstVw_GrpList->header()->setSectionsClickable(true);
    connect(LstVw_GrpList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { dirProxy->sortBy(column); });
    connect(LstVw_GrpList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_GrpListSelect(); });

    const int x = 398;
    Lbl_GpIf_GpNm = make<TKXPlainLabel>(page, QStringLiteral("Lbl_GpIf_GpNm"));
    Lbl_GpIf_GpNm->setStyleSheet(QLatin1String(kMaroon));
    Lbl_GpIf_GpNm->setGeometry(x + 30, 4, kClientW - x - 34, 24);
    Img_GrpIcon = make<TKXPlainLabel>(page, QStringLiteral("Img_GrpIcon"));
    Img_GrpIcon->setScaledContents(true);
    Img_GrpIcon->setGeometry(x, 4, 24, 24);
    // The width 662 - 398 - 96 gives 168, so the value runs from 490 to 658 and ends 4 pixels
    // before the right edge.
    Lbl_GpIf_GpCrter = captionedValue(page, "Lbl_GpIf_GpCrter_Cap", ctx().text("USGP_GP_CRTUSNICICAP"),
                                      "Lbl_GpIf_GpCrter", x, 34, kClientW - x - 96);
    Lbl_GpIf_GpCtTm = captionedValue(page, "Lbl_GpIf_GpCtTm_Cap", ctx().text("USGP_GP_CRTDATECAP"), "Lbl_GpIf_GpCtTm",
                                     x, 62, kClientW - x - 96);

    // This panel and the description panel below get no geometry here, since their sizes depend on
    // the view type; set_UserOpeTypeShow places them.
    Pnl_GpIf_Add = make<QWidget>(page, QStringLiteral("Pnl_GpIf_Add"));
    Memo_AppInfo = make<QTextEdit>(Pnl_GpIf_Add, QStringLiteral("Memo_AppInfo"));
    Memo_AppInfo->setAcceptRichText(false);
    // This is real content and not a placeholder, so noteOf reads it as part of the note.
    Memo_AppInfo->setPlainText(ctx().text("USGP_APPITDCLRCAP"));
    Btn_Gplist_AppJn = make<TKXImgGdiBitBtn>(Pnl_GpIf_Add, QStringLiteral("Btn_Gplist_AppJn"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_Gplist_AppJn, ctx().pictures, ctx().fonts.SFT_NORM, false);
    Btn_Gplist_AppJn->setCaption(ctx().text("USGP_OPEAPPIN"));
    Btn_Gplist_AppJn->setS_Enabled(false);
    connect(Btn_Gplist_AppJn, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUsGrpInfoOpe2::Btn_Gplist_AppJnClick);

    Pnl_GpIf_Dsc = make<QWidget>(page, QStringLiteral("Pnl_GpIf_Dsc"));
    auto* dsccap = make<TKXPlainLabel>(Pnl_GpIf_Dsc, QStringLiteral("SLbl_GrpInfoCap"));
    dsccap->setText(ctx().text("USGP_GP_DSCNOTECAP"));
    dsccap->setStyleSheet(QLatin1String(kBlue));
    dsccap->setGeometry(0, 0, 200, 22);
    Memo_ZKGrpClrInfo = make<QTextEdit>(Pnl_GpIf_Dsc, QStringLiteral("Memo_ZKGrpClrInfo"));
    Memo_ZKGrpClrInfo->setReadOnly(true);
    Memo_ZKGrpClrInfo->setAcceptRichText(false);
    return page;
}

// An empty list returns early and leaves the old rows and selection as they are. Otherwise the
// rows are replaced and sorted again by the column the proxy holds in cmp_srt.
void TDlgZKUsGrpInfoOpe2::ini_ZKGroupList(const std::vector<const KXUsGrp_GrpInfo*>& groups) {
    if (groups.empty()) return;
    dirModel->setGroups(groups);
    dirProxy->sortBy(dirProxy->cmp_srt);
    LstVw_GrpList->clearSelection();
    // Clearing raises no signal when nothing was selected, so the handler is called directly to
    // empty the details and show the hint.
    LstVw_GrpListSelect();
}

// Writes the description for both the directory and the search page. The directory passes false
// for withcreator because its labels already show the creator and the date.
void TDlgZKUsGrpInfoOpe2::showGroupDescription(QTextEdit* memo, const KXUsGrp_GrpInfo& g, bool withcreator) const {
    memo->clear();
    const QString sep = QStringLiteral(" : ");
    appendLine(memo, ctx().text("USGP_GP_NAMECAP") + sep + g.zkgrp_name);
    if (withcreator) {
        appendLine(memo, ctx().text("USGP_GP_CRTUSNICICAP") + sep + g.zkgrp_crtusname);
        appendLine(memo, ctx().text("USGP_GP_CRTDATECAP") + sep + g.zkgrp_crtdate);
    }
    // The first line of the note stands beside its caption and the others follow as lines of their
    // own: "a\nb" gives "caption : a" and then "b". An empty note splits into one empty string, so
    // the caption still appears.
    const QStringList note = g.zkgrp_note.split(QLatin1Char('\n'));
    appendLine(memo, ctx().text("USGP_GP_DSCNOTECAP") + sep + note.value(0));
    for (qsizetype i = 1; i < note.size(); ++i) appendLine(memo, note[i]);
    appendLine(memo, QString());
    const HonourSection sections[] = {
        {"USGP_GP_GOCPTSCRCAP", {g.zkgrp_govct_scr_4, g.zkgrp_govct_scr_3, g.zkgrp_govct_scr_2, g.zkgrp_govct_scr_1}},
        {"USGP_GP_GOCPTUNTCAP", {g.zkgrp_govct_ls_4, g.zkgrp_govct_ls_3, g.zkgrp_govct_ls_2, g.zkgrp_govct_ls_1}},
        {"USGP_GP_CCCPTSCRCAP", {g.zkgrp_ccvct_scr_4, g.zkgrp_ccvct_scr_3, g.zkgrp_ccvct_scr_2, g.zkgrp_ccvct_scr_1}},
        {"USGP_GP_CCCPTUNTCAP", {g.zkgrp_ccvct_ls_4, g.zkgrp_ccvct_ls_3, g.zkgrp_ccvct_ls_2, g.zkgrp_ccvct_ls_1}},
        {"USGP_GP_ICCPTSCRCAP", {g.zkgrp_icvct_scr_4, g.zkgrp_icvct_scr_3, g.zkgrp_icvct_scr_2, g.zkgrp_icvct_scr_1}},
        {"USGP_GP_ICCPTUNTCAP", {g.zkgrp_icvct_ls_4, g.zkgrp_icvct_ls_3, g.zkgrp_icvct_ls_2, g.zkgrp_icvct_ls_1}},
    };
    // Must run in the same order as the counts in each section: index 0 is level 4 and index 3 is
    // level 1.
    const char* const levels[4] = {"USGP_LEVEL_4", "USGP_LEVEL_3", "USGP_LEVEL_2", "USGP_LEVEL_1"};
    for (const HonourSection& s : sections) {
        // A section without a positive count is left out together with its header. Counts of 0, 2,
        // 0, 1 print the header, then 2 for level 3 and 1 for level 1.
        if (std::none_of(s.counts.begin(), s.counts.end(), [](qint32 c) { return c > 0; })) continue;
        appendLine(memo, ctx().text(s.header));
        for (int i = 0; i < 4; ++i)
            if (s.counts[size_t(i)] > 0)
                appendLine(memo, ctx().text(levels[i]) + sep + QString::number(s.counts[size_t(i)]));
    }
    // A long description should open at its beginning and not where the last one was scrolled to.
    memo->verticalScrollBar()->setValue(0);
}

// Empties the labels, memo and icon before looking at the result, so nothing of the previous group
// remains when there is no group to show. The apply button is enabled again here, which is what
// allows another application after one was sent.
void TDlgZKUsGrpInfoOpe2::LstVw_GrpListSelect() {
    const QModelIndexList rows = LstVw_GrpList->selectionModel()->selectedRows();
    const KXUsGrp_GrpInfo* g = rows.isEmpty() ? nullptr : dirModel->groupAt(dirProxy->mapToSource(rows.first()).row());
    Lbl_GpIf_GpNm->clear();
    Lbl_GpIf_GpCrter->clear();
    Lbl_GpIf_GpCtTm->clear();
    Memo_ZKGrpClrInfo->clear();
    Img_GrpIcon->hide();
    Btn_Gplist_AppJn->setS_Enabled(g != nullptr);
    if (!g) {
        // The hint is for an empty selection. A selected row for which the model returns no group
        // just leaves the fields blank.
        if (rows.isEmpty()) {
            // This text is set as HTML for its colour and indent, so the caption is escaped before
            // it goes in.
            Memo_ZKGrpClrInfo->setHtml(QStringLiteral("<br><span style=\"color:#800000; font-weight:bold;\">"
                                                      "&nbsp;&nbsp;&nbsp;&nbsp;%1</span>")
                                           .arg(ctx().text("USGP_MSG_SELGPTOCMIN").toHtmlEscaped()));
        }
        return;
    }
    Lbl_GpIf_GpNm->setText(g->zkgrp_name);
    Lbl_GpIf_GpCrter->setText(g->zkgrp_crtusname);
    Lbl_GpIf_GpCtTm->setText(g->zkgrp_crtdate);
    showGroupDescription(Memo_ZKGrpClrInfo, *g, false);
    const QList<QImage> logos = host_.groupLogos();
    // The logo index counts from 1: index 1 takes logos[0], and with 10 logos both 0 and 11 leave
    // the icon hidden.
    if (g->zkgrp_imgidx >= 1 && g->zkgrp_imgidx <= logos.size()) {
        Img_GrpIcon->setPixmap(QPixmap::fromImage(logos[g->zkgrp_imgidx - 1]));
        Img_GrpIcon->show();
    }
}

QString TDlgZKUsGrpInfoOpe2::noteOf(const QTextEdit* memo) const { return memoNote(memo); }

// The texts mark the place with "%1%", which is replaced by hand because QString::arg would
// consume "%1" and leave a stray percent sign. Group 12 named Ko is inserted as "12 - Ko - ".
QString TDlgZKUsGrpInfoOpe2::sentText(const KXUsGrp_GrpInfo& g) const {
    QString text = ctx().text("USGP_MSG_APPINFOBESEND");
    return text.replace(QStringLiteral("%1%"),
                        QString::number(g.zkgrp_id) + QStringLiteral(" - ") + g.zkgrp_name + QStringLiteral(" - "));
}

// Applies to the group selected in the directory. A blank note is reported before the group is
// looked up, and nothing is sent then.
void TDlgZKUsGrpInfoOpe2::Btn_Gplist_AppJnClick() {
    const QModelIndexList rows = LstVw_GrpList->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const QString note = noteOf(Memo_AppInfo);
    if (note.isEmpty()) {
        Show_NPMsgDlg(ctx().text("USGP_ERR_APPNOTEEMP"), kMsgSeconds);
        return;
    }
    const KXUsGrp_GrpInfo* g = dirModel->groupAt(dirProxy->mapToSource(rows.first()).row());
    if (!g) return;
    host_.dSnd_GnGrp_ToAppTkPIn(g->zkgrp_id, note);
    // Stays off until LstVw_GrpListSelect runs again, so a second click does not repeat the
    // request for the same selection.
    Btn_Gplist_AppJn->setS_Enabled(false);
    appendLine(Memo_ZKGrpClrInfo, QString());
    // The confirmation is added below the description as soon as the request has been handed to
    // the host, without waiting for an answer. The memo is then scrolled to its end to bring it
    // into view.
    appendLine(Memo_ZKGrpClrInfo, QStringLiteral("===  ") + host_.nowDatetime() + QStringLiteral("  ==="));
    appendLine(Memo_ZKGrpClrInfo, sentText(*g));
    Memo_ZKGrpClrInfo->verticalScrollBar()->setValue(Memo_ZKGrpClrInfo->verticalScrollBar()->maximum());
}

// ---- page 3: search and apply by id or name

QWidget* TDlgZKUsGrpInfoOpe2::makeSearchPage() {
    // The upper half searches and the lower half applies. They are joined by showSrchRow, which
    // copies the selected result into both input fields, so a found group can be applied to
    // without typing it again.
    auto* page = make<QWidget>(PgCtrl, QStringLiteral("TbSht_3"));
    auto* srcap = make<TKXPlainLabel>(page, QStringLiteral("Lbl_SrchGpInfo"));
    srcap->setText(ctx().text("USGP_APPGPSRCHCAP"));
    srcap->setStyleSheet(QLatin1String(kMaroon));
    srcap->setGeometry(6, 4, 300, 24);
    RBtn_SrGp_ID = make<QRadioButton>(page, QStringLiteral("RBtn_SrGp_ID"));
    RBtn_SrGp_ID->setText(ctx().text("USGP_JNVT_VTGPID"));
    RBtn_SrGp_ID->setGeometry(6, 32, 130, 24);
    RBtn_SrGp_Name = make<QRadioButton>(page, QStringLiteral("RBtn_SrGp_Name"));
    RBtn_SrGp_Name->setText(ctx().text("USGP_JNVT_VTGPNAME"));
    RBtn_SrGp_Name->setGeometry(140, 32, 130, 24);
    RBtn_SrGp_Name->setChecked(true);
    // The search and the apply part choose id or name each on their own.
    auto* searchBy = new QButtonGroup(page);
    searchBy->addButton(RBtn_SrGp_ID);
    searchBy->addButton(RBtn_SrGp_Name);
    Edit_GrpIdOrName = make<QLineEdit>(page, QStringLiteral("Edit_GrpIdOrName"));
    Edit_GrpIdOrName->setGeometry(6, 62, 200, 28);
    Btn_SchGpInfo = make<TKXImgGdiBitBtn>(page, QStringLiteral("Btn_SchGpInfo"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(Btn_SchGpInfo, ctx().pictures, ctx().fonts.SFT_NORM, false);
    Btn_SchGpInfo->setCaption(ctx().text("USGP_APPGPSRCHCAP"));
    Btn_SchGpInfo->setGeometry(212, 60, 100, 32);
    connect(Btn_SchGpInfo, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUsGrpInfoOpe2::Btn_SchGpInfoClick);
    SLbl_AppSrNote = make<TKXPlainLabel>(page, QStringLiteral("SLbl_AppSrNote"));
    // Messages here contain what the user typed or a group's name, so the text must not be read as
    // markup.
    SLbl_AppSrNote->setTextFormat(Qt::PlainText);
    SLbl_AppSrNote->setStyleSheet(QStringLiteral("color: red;"));
    SLbl_AppSrNote->setGeometry(6, 96, 310, 24);
    // Column 1 holds the id as text, and LstVw_GpSrchListSelect parses it back to find the group.
    // Moving the columns means changing that method and the rows built in Btn_SchGpInfoClick too.
    srchModel = new QStandardItemModel(0, 4, this);
    srchModel->setHorizontalHeaderLabels(
        {QString(), ctx().text("USGP_GP_IDCAP"), ctx().text("USGP_GP_LOGOCAP"), ctx().text("USGP_GP_NAMECAP")});
    LstVw_GpSrchList = makeList(page, QStringLiteral("LstVw_GpSrchList"), srchModel);
    LstVw_GpSrchList->setGeometry(6, 124, 310, 180);
    LstVw_GpSrchList->setColumnWidth(0, 1);
    LstVw_GpSrchList->setColumnWidth(1, 60);
    LstVw_GpSrchList->setColumnWidth(2, 40);
    connect(LstVw_GpSrchList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_GpSrchListSelect(); });
    auto* rst = make<TKXPlainLabel>(page, QStringLiteral("Label_AppGrpSrchRst"));
    rst->setText(ctx().text("USGP_APPGPRST"));
    rst->setStyleSheet(QLatin1String(kBlue));
    rst->setGeometry(326, 4, 300, 24);
    Pnl_SrGpIfBase = make<QWidget>(page, QStringLiteral("Pnl_SrGpIfBase"));
    Pnl_SrGpIfBase->setGeometry(326, 32, kClientW - 334, 84);
    Img_SrchGrpIcon = make<TKXPlainLabel>(Pnl_SrGpIfBase, QStringLiteral("Img_SrchGrpIcon"));
    Img_SrchGrpIcon->setScaledContents(true);
    Img_SrchGrpIcon->setGeometry(0, 0, 24, 24);
    Lbl_GpSrch_GpNmShow = make<TKXPlainLabel>(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpNmShow"));
    Lbl_GpSrch_GpNmShow->setStyleSheet(QLatin1String(kMaroon));
    Lbl_GpSrch_GpNmShow->setGeometry(30, 0, kClientW - 368, 24);
    Lbl_GpSrch_GpID = captionedValue(Pnl_SrGpIfBase, "Lbl_GpSrch_GpID_Cap", ctx().text("USGP_GP_IDCAP"),
                                     "Lbl_GpSrch_GpID", 0, 28, kClientW - 430);
    Lbl_GpSrch_GpCrt = captionedValue(Pnl_SrGpIfBase, "Lbl_GpSrch_GpCrt_Cap", ctx().text("USGP_GP_CRTUSNICICAP"),
                                      "Lbl_GpSrch_GpCrt", 0, 56, kClientW - 430);
    // Hidden until showSrchRow has a group to fill it with.
    Pnl_SrGpIfBase->hide();
    Memo_App_GpSchInfo = make<QTextEdit>(page, QStringLiteral("Memo_App_GpSchInfo"));
    Memo_App_GpSchInfo->setReadOnly(true);
    Memo_App_GpSchInfo->setAcceptRichText(false);
    Memo_App_GpSchInfo->setGeometry(326, 120, kClientW - 334, 184);

    auto* appcap = make<TKXPlainLabel>(page, QStringLiteral("Label_AppTpinCap"));
    appcap->setText(ctx().text("USGP_TBAPPCAP"));
    appcap->setStyleSheet(QLatin1String(kMaroon));
    appcap->setGeometry(6, 316, 300, 24);
    RdBtn_ApGpID = make<QRadioButton>(page, QStringLiteral("RdBtn_ApGpID"));
    RdBtn_ApGpID->setText(ctx().text("USGP_JNVT_VTGPID"));
    RdBtn_ApGpID->setGeometry(6, 344, 130, 24);
    RdBtn_ApGpName = make<QRadioButton>(page, QStringLiteral("RdBtn_ApGpName"));
    RdBtn_ApGpName->setText(ctx().text("USGP_JNVT_VTGPNAME"));
    RdBtn_ApGpName->setGeometry(140, 344, 130, 24);
    RdBtn_ApGpName->setChecked(true);
    auto* applyBy = new QButtonGroup(page);
    applyBy->addButton(RdBtn_ApGpID);
    applyBy->addButton(RdBtn_ApGpName);
    // clicked comes from user action and not from setChecked, so the preset above moves no focus.
    // The lambda reads Edt_ApByNm when it runs, by which time the field created below exists.
    for (QRadioButton* b : {RdBtn_ApGpID, RdBtn_ApGpName})
        connect(b, &QRadioButton::clicked, this, [this] { Edt_ApByNm->setFocus(); });
    Edt_ApByNm = make<QLineEdit>(page, QStringLiteral("Edt_ApByNm"));
    Edt_ApByNm->setGeometry(280, 342, 220, 28);
    auto* notecap = make<TKXPlainLabel>(page, QStringLiteral("Label_ToAppItdCap"));
    notecap->setText(ctx().text("USGP_APPITDCLRCAP") + QStringLiteral(" : "));
    notecap->setGeometry(6, 378, 300, 24);
    Memo_AppJnItd = make<QTextEdit>(page, QStringLiteral("Memo_AppJnItd"));
    Memo_AppJnItd->setAcceptRichText(false);
    Memo_AppJnItd->setGeometry(6, 404, kClientW - 130, 110);
    connect(Memo_AppJnItd, &QTextEdit::textChanged, this, [this] {
        const QString text = Memo_AppJnItd->toPlainText();
        // setPlainText raises textChanged again. The second pass finds the text at exactly
        // kNoteMax characters, which is not over the limit, so the recursion stops there.
        if (text.size() > kNoteMax) Memo_AppJnItd->setPlainText(text.left(kNoteMax));
    });
    Btn_ToAppJn = make<TKXImgGdiBitBtn>(page, QStringLiteral("Btn_ToAppJn"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_ToAppJn, ctx().pictures, ctx().fonts.SFT_NORM, false);
    Btn_ToAppJn->setCaption(ctx().text("USGP_OPEAPPIN"));
    Btn_ToAppJn->setGeometry(kClientW - 118, 480, 108, 34);
    connect(Btn_ToAppJn, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUsGrpInfoOpe2::Btn_ToAppJnClick);
    return page;
}

// Applies to the group named in the lower input field, whether it was typed or copied from a
// search result. The group is resolved first and the note checked after it, so each failure shows
// its own message and sends nothing.
void TDlgZKUsGrpInfoOpe2::Btn_ToAppJnClick() {
    const QString text = Edt_ApByNm->text().trimmed();
    const TKXZKGroupListMng& dir = host_.groupDirectory();
    const KXUsGrp_GrpInfo* g = nullptr;
    // Returns void, so "return fail(...)" reports the error and leaves the handler in one
    // statement. The typed text replaces "%1%" in the message.
    const auto fail = [this, &text](const char* key) {
        QString msg = ctx().text(key);
        Show_NPMsgDlg(msg.replace(QStringLiteral("%1%"), text), kMsgSeconds);
    };
    if (RdBtn_ApGpID->isChecked()) {
        if (text.isEmpty()) return fail("USGP_ERR_GPIDEMP");
        bool ok = false;
        // The conversion fails for "12a" and also for 3000000000, which does not fit 32 bits; both
        // get the same message. Empty input was caught above because it would fail here too and
        // lose its own message.
        const qint32 gid = text.toInt(&ok);
        if (!ok) return fail("USGP_ERR_GPIDNMPT");
        g = dir.get_GroupInfo(gid);
        if (!g) return fail("USGP_ERR_GPIDNOTEXT");
    } else {
        if (text.isEmpty()) return fail("USGP_ERR_GPNMPT");
        g = dir.get_GroupInfoByName(text);
        if (!g) return fail("USGP_ERR_GPNAMENOTEXT");
    }
    const QString note = noteOf(Memo_AppJnItd);
    if (note.isEmpty()) return fail("USGP_ERR_APPNOTEEMP");
    host_.dSnd_GnGrp_ToAppTkPIn(g->zkgrp_id, note);
    // The search writes its messages to this label as well, so the next one replaces the
    // confirmation.
    SLbl_AppSrNote->setText(sentText(*g));
}

// Searches by name, which can find several groups, or by id, which finds at most one. Failures
// return before the list is touched, so the earlier results stay listed while the detail panel is
// hidden.
void TDlgZKUsGrpInfoOpe2::Btn_SchGpInfoClick() {
    Pnl_SrGpIfBase->hide();
    const QString text = Edit_GrpIdOrName->text().trimmed();
    const bool byname = RBtn_SrGp_Name->isChecked();
    const auto note = [this, &text](const char* key) {
        QString msg = ctx().text(key);
        SLbl_AppSrNote->setText(msg.replace(QStringLiteral("%1%"), text));
    };
    if (text.isEmpty()) return note(byname ? "USGP_ERR_GPNAMESRCHEMP" : "USGP_ERR_GPIDSRCHEMP");
    std::vector<const KXUsGrp_GrpInfo*> found;
    if (byname) {
        found = host_.groupDirectory().get_GrpList_BySrName(text);
    } else {
        bool ok = false;
        const qint32 gid = text.toInt(&ok);
        if (!ok) return note("USGP_ERR_GPIDNMPT");
        if (const KXUsGrp_GrpInfo* g = host_.groupDirectory().get_GroupInfo(gid)) found.push_back(g);
    }
    if (found.empty()) return note(byname ? "USGP_ERR_GPNAMENOTEXT" : "USGP_ERR_GPIDNOTEXT");
    // Removing a selected row can run the selection handler, which rewrites the input fields
    // through showSrchRow. The search text and the hits were taken before this point and are not
    // affected.
    srchModel->removeRows(0, srchModel->rowCount());
    const QList<QImage> logos = host_.groupLogos();
    for (const KXUsGrp_GrpInfo* g : found) {
        auto* id = new QStandardItem(QString::number(g->zkgrp_id));
        auto* logo = new QStandardItem;
        if (g->zkgrp_imgidx >= 1 && g->zkgrp_imgidx <= logos.size())
            logo->setData(logos[g->zkgrp_imgidx - 1], Qt::DecorationRole);
        srchModel->appendRow({new QStandardItem, id, logo, new QStandardItem(g->zkgrp_name)});
    }
    // Making the first hit current and selecting its row runs LstVw_GpSrchListSelect, so its
    // details appear without a click.
    LstVw_GpSrchList->setCurrentIndex(srchModel->index(0, 1));
    LstVw_GpSrchList->selectionModel()->select(srchModel->index(0, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    LstVw_GpSrchList->scrollToTop();
}

// Looks the group up again by the id in column 1, so the row keeps no pointer into the directory.
// No selection, or an id the directory does not return, ends as null in showSrchRow.
void TDlgZKUsGrpInfoOpe2::LstVw_GpSrchListSelect() {
    const QModelIndexList rows = LstVw_GpSrchList->selectionModel()->selectedRows();
    const KXUsGrp_GrpInfo* g =
        rows.isEmpty() ? nullptr
                       : host_.groupDirectory().get_GroupInfo(srchModel->item(rows.first().row(), 1)->text().toInt());
    showSrchRow(g);
}

// Null clears the description and the apply field but leaves the search field, so the query stays
// there for correction. The panel is hidden first and shown again only once it is completely
// filled.
void TDlgZKUsGrpInfoOpe2::showSrchRow(const KXUsGrp_GrpInfo* g) {
    Pnl_SrGpIfBase->hide();
    if (!g) {
        Memo_App_GpSchInfo->clear();
        Edt_ApByNm->clear();
        return;
    }
    showGroupDescription(Memo_App_GpSchInfo, *g, true);
    // Each field follows its own pair of radio buttons. For group 12 named Ko, applying by id and
    // searching by name puts "12" here and "Ko" in the search field.
    Edt_ApByNm->setText(RdBtn_ApGpID->isChecked() ? QString::number(g->zkgrp_id) : g->zkgrp_name);
    Edit_GrpIdOrName->setText(RBtn_SrGp_ID->isChecked() ? QString::number(g->zkgrp_id) : g->zkgrp_name);
    Lbl_GpSrch_GpNmShow->setText(g->zkgrp_name);
    Lbl_GpSrch_GpID->setText(QString::number(g->zkgrp_id));
    Lbl_GpSrch_GpCrt->setText(g->zkgrp_crtusname);
    const QList<QImage> logos = host_.groupLogos();
    const bool logo = g->zkgrp_imgidx >= 1 && g->zkgrp_imgidx <= logos.size();
    // Without a logo an empty pixmap is set, so the image of the previously shown group is
    // dropped.
    Img_SrchGrpIcon->setPixmap(logo ? QPixmap::fromImage(logos[g->zkgrp_imgidx - 1]) : QPixmap());
    Img_SrchGrpIcon->setVisible(logo);
    Pnl_SrGpIfBase->show();
}

// ---- view types and tabs

qint32 TDlgZKUsGrpInfoOpe2::viewTypeOf(const TKXGoUserInfo& self) {
    if (self.ustype_CanMnyZKCntRm()) return 0;
    if (self.ustype_IsZKGroupCrt() || self.ustype_IsZKGroupMng()) return 1;
    if (self.ustype_IsInZKGroup()) return 0;
    return 2;
}

// Shows the tabs and panels for one view type. It does not place the tab buttons, so
// set_TopButtonAlign has to follow.
void TDlgZKUsGrpInfoOpe2::set_UserOpeTypeShow(qint32 viewtype) {
    viewType_ = viewtype;
    tsbtn_list[0]->setVisible(viewtype == 1);
    tsbtn_list[1]->setVisible(true);
    tsbtn_list[2]->setVisible(viewtype == 2);
    tsbtn_list[3]->setVisible(false);
    const int right = kClientW - 4;
    const int x = 398;
    if (viewtype == 2) {
        Pnl_GpIf_Add->setGeometry(x, 98, right - x, 134);
        Memo_AppInfo->setGeometry(0, 0, right - x, 92);
        Btn_Gplist_AppJn->setGeometry(right - x - 110, 98, 108, 34);
        Pnl_GpIf_Add->show();
        // Both layouts end at the same height: 244 + 274 here and 98 + 420 in the other branch
        // give 518. Without the apply panel the description takes over its space.
        Pnl_GpIf_Dsc->setGeometry(x, 244, right - x, 234 + 40);
    } else {
        Pnl_GpIf_Add->hide();
        Pnl_GpIf_Dsc->setGeometry(x, 98, right - x, 380 + 40);
    }
    // Uses the panel size set just above and leaves 24 pixels at the top for the caption.
    Memo_ZKGrpClrInfo->setGeometry(0, 24, Pnl_GpIf_Dsc->width(), Pnl_GpIf_Dsc->height() - 24);
}

// Packs the tabs that are not hidden from the left and opens the first of them. For view type 2
// the second button lands at 7 and the third at 7 + 150 + 6 = 163, and the directory page opens.
void TDlgZKUsGrpInfoOpe2::set_TopButtonAlign() {
    int left = 7;
    int first = -1;
    for (int i = 0; i < 4; ++i) {
        TKXImgGdiBitBtn* b = tsbtn_list[size_t(i)];
        // isHidden looks at the button's own state, while isVisible would also be false whenever
        // the dialog itself is not shown.
        if (b->isHidden()) continue;
        b->move(left, kTabTop);
        left += b->width() + 6;
        if (first < 0) first = i;
    }
    if (first >= 0) selectTab(first);
}

// Switches the page and redraws the buttons. Positions outside 0 to 2 are ignored because the
// stack has three pages.
void TDlgZKUsGrpInfoOpe2::selectTab(int position) {
    if (position < 0 || position > 2) return;
    PgCtrl->setCurrentIndex(position);
    for (int i = 0; i < 4; ++i) {
        TKXImgGdiBitBtn* b = tsbtn_list[size_t(i)];
        const bool down = i == position;
        // The chosen tab rises from 6 to 4 and ends at 41 where the others end at 40, so it stands
        // out on both sides. Its x and width stay as set_TopButtonAlign left them.
        b->setGeometry(b->x(), down ? 4 : kTabTop, b->width(), down ? 37 : 34);
        b->setDown(down);
    }
}

// Counts from 1, so the applications page is 1, the directory 2 and the search page 3.
int TDlgZKUsGrpInfoOpe2::activePage() const { return PgCtrl->currentIndex() + 1; }

// Refreshes the dialog each time it is shown. The view type must be applied before the tabs are
// aligned, because the alignment skips hidden buttons, and the application list must be emptied
// before it is refilled, because filling only adds or updates.
void TDlgZKUsGrpInfoOpe2::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    set_UserOpeTypeShow(viewTypeOf(host_.selfUser()));
    set_TopButtonAlign();
    ini_ZKGroupList(host_.groupDirectory().get_GroupList());
    clrAll_BeAppLstItem();
    ini_ZKGroupAppInfoList(host_.groupApplications().get_GroupOpeInfoList());
    if (tsbtn_list[0]->isVisible()) {
        // Opens with the top application selected, which brings up its details and enables the
        // answer buttons through the selection signal.
        if (appModel->rowCount() > 0) {
            LstVw_BeAppList->selectionModel()->select(appModel->index(0, 0),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            LstVw_BeAppList->scrollToTop();
        } else {
            // With no rows there is no selection change to react to, so the direct call clears the
            // memo and disables the buttons.
            LstVw_BeAppListSelect();
        }
    }
}

void TDlgZKUsGrpInfoOpe2::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // The base class may refuse to close; the dialog then stays open and its host window must not
    // be told otherwise.
    if (!event->isAccepted()) return;
    // Tells the host's window that this kind of dialog has closed. It is the last statement, so no
    // member is used after the receiver has handled the message.
    platform::sendMessage(host_.ZKMForm(), kMsgDropDialog, kDialogKind, kDialogKind);
}
