// The fund manager's pages of the fund dialog: dispatching money to members
// and to another user, and choosing the fund manager.

#include "CDlgZKGrpMny.h"

#include "TKXGrpMnyCheck.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include "client/controls/CKXPlainLabel.h"

namespace {

// Both member pages are laid out from these sizes. The left list starts at x 8, the arrows at 8 +
// 210 + 8 = 226 and the right list at 226 + 48 + 8 = 282.
constexpr int kListW = 210;
constexpr int kListH = 236;
constexpr int kArrowW = 48;
// Refusal codes that dispatchRefusal turns into texts. A code outside these four falls to its
// default text.
constexpr qint32 kErrNoManager = 13001;
constexpr qint32 kErrFundShort = 13013;
constexpr qint32 kErrNoUser = 13020;
constexpr qint32 kErrRule = 13021;
// Each row shows guser_name and keeps guser_id under this role. Lookups in the group go by the id,
// so a row built without it could not be matched to a member.
constexpr int kIdRole = Qt::UserRole + 1;

// The cast is unchecked and holds because makeMemberList gives its views a QStandardItemModel. A
// view with another kind of model must not be passed here.
QStandardItemModel& modelOf(const QTreeView& list) { return *static_cast<QStandardItemModel*>(list.model()); }

// Returns -1 when nothing is selected. The lists allow a single selection, so the first index is
// the whole selection.
int selectedRow(const QTreeView& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString money(qint64 amount) { return TKXGoUtils::to_splitMoneyStr(amount); }

}  // namespace

// ---- building

QLineEdit* TDlgZKGrpMny::labelledEdit(QWidget* page, const QString& name, const QString& caption, QRect caprect,
                                      QRect editrect) {
    // The caption gets the field's name plus "_Cap". makeDspOtherPage finds a caption again by
    // that name, so the suffix must stay the same in both places.
    auto* cap = new TKXPlainLabel(caption, page);
    cap->setObjectName(name + QStringLiteral("_Cap"));
    cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cap->setGeometry(caprect);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setGeometry(editrect);
    return edit;
}

// Returns the button without a click handler; the caller connects OnClick itself.
TKXImgGdiBitBtn* TDlgZKGrpMny::makeButton(QWidget* page, const QString& name, const QString& caption, QRect rect) {
    auto* b = new TKXImgGdiBitBtn(page);
    b->setObjectName(name);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(caption);
    b->setGeometry(rect);
    return b;
}

// An arrow button shows only its group-operation picture (0 left, 1 right).
TKXImgGdiBitBtn* TDlgZKGrpMny::makeArrow(QWidget* page, const QString& name, bool right, QRect rect) {
    // The arrow character is the fallback caption. It is removed only after set_IconBlock reports
    // success, so with too few pictures or a failed call the button still shows its direction.
    TKXImgGdiBitBtn* b = makeButton(page, name, right ? QStringLiteral("→") : QStringLiteral("←"), rect);
    const QList<QImage> icons = host_.operationIcons();
    const QList<QImage> dimmed = host_.operationIconsDisabled();
    const int index = right ? 1 : 0;
    // Both picture lists are checked against the index, because the normal and the dimmed picture
    // are read together.
    if (index < icons.size() && index < dimmed.size() &&
        TKXGoDrawUtil::set_IconBlock(b, icons[index], dimmed[index], blGlyphLeft)) {
        b->setCaption(QString());
        b->setS_IconAlignment(taCenter);
    }
    return b;
}

// The label starts hidden with a waiting text. Later callers replace the text through showStatus,
// or set it directly on page 8.
QLabel* TDlgZKGrpMny::makeStatus(QWidget* page, const QString& name, QRect rect) {
    auto* label = new TKXPlainLabel(ctx().text("CAP_WAITMSG_DATAREQ"), page);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #ff4040; font-weight: bold;"));
    label->setGeometry(rect);
    label->setWordWrap(true);
    label->hide();
    return label;
}

QTreeView* TDlgZKGrpMny::makeMemberList(QWidget* page, const QString& name, QRect rect) {
    auto* view = new QTreeView(page);
    view->setObjectName(name);
    // The view is the model's parent, so the model is deleted together with the view.
    auto* model = new QStandardItemModel(0, 1, view);
    view->setModel(model);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setGeometry(rect);
    view->setColumnWidth(0, kListW - 30);
    // This must come after setModel: the selection model exists only once the view has a model,
    // and a later setModel would bring a new selection model without this connection.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, view] { memberSelected(*view); });
    return view;
}

// Builds page 7. The left list offers members, the right list collects the recipients, and the
// button at the bottom sends the amount and the remark for the right list.
QWidget* TDlgZKGrpMny::makeDspMembersPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_7"));
    auto* cap = new TKXPlainLabel(ctx().text("USGP_MNY_DSUSLSTCAP"), page);
    cap->setObjectName(QStringLiteral("Label_DsUsLst"));
    cap->setGeometry(8, 6, 200, 24);
    CmBox_UsLstSel = new QComboBox(page);
    CmBox_UsLstSel->setObjectName(QStringLiteral("CmBox_UsLstSel"));
    // The x position works out to 8 + 210 + 48 + 16 = 282, the left edge of the recipient list
    // below.
    CmBox_UsLstSel->setGeometry(8 + kListW + kArrowW + 16, 6, kListW, 24);
    // User choices arrive here. ini_GrpUserListData blocks this signal while it refills the box
    // and then calls the handler once itself.
    connect(CmBox_UsLstSel, &QComboBox::currentIndexChanged, this, [this](int i) { CmBox_UsLstSelChange(i); });
    const int arrowX = 8 + kListW + 8;
    LstVw_GpUsLst = makeMemberList(page, QStringLiteral("LstVw_GpUsLst"), QRect(8, 36, kListW, kListH));
    LstVw_DspUsLst =
        makeMemberList(page, QStringLiteral("LstVw_DspUsLst"), QRect(arrowX + kArrowW + 8, 36, kListW, kListH));
    SBtn_DsMny_TrsRight = makeArrow(page, QStringLiteral("SBtn_DsMny_TrsRight"), true, QRect(arrowX, 110, kArrowW, 30));
    SBtn_DsMny_TrsLeft = makeArrow(page, QStringLiteral("SBtn_DsMny_TrsLeft"), false, QRect(arrowX, 150, kArrowW, 30));
    connect(SBtn_DsMny_TrsRight, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_DsMny_TrsRightClick(); });
    connect(SBtn_DsMny_TrsLeft, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_DsMny_TrsLeftClick(); });
    LbEdt_SUser_DpMny = labelledEdit(page, QStringLiteral("LbEdt_SUser_DpMny"), ctx().text("USGP_CAP_SRUSER"),
                                     QRect(8, 280, 70, 26), QRect(82, 280, 100, 26));
    auto* search = makeButton(page, QStringLiteral("SBtn_SUser_DpMny"), ctx().text("CAP_SEARCHBYNAME_BTN"),
                              QRect(186, 278, 70, 30));
    connect(search, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_SUser_DpMnyClick(); });
    Edit_DspMnyCt = labelledEdit(page, QStringLiteral("Edit_DspMnyCt"), ctx().text("USGP_MNY_DSMNYCTCAP"),
                                 QRect(8, 316, 120, 26), QRect(132, 316, 200, 26));
    // The validator admits digits and commas but also an empty text, so the click handler still
    // has to pass the text through check_DspToMembers.
    Edit_DspMnyCt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edit_DspMnyCt));
    connect(Edit_DspMnyCt, &QLineEdit::textChanged, this, [this] { reformatAmount(*Edit_DspMnyCt); });
    LbEdt_DspRemark = labelledEdit(page, QStringLiteral("LbEdt_DspRemark"), ctx().text("USGP_MNY_DSPNOTEMK"),
                                   QRect(8, 348, 120, 26), QRect(132, 348, 380, 26));
    SBtn_DspMny =
        makeButton(page, QStringLiteral("SBtn_DspMny"), ctx().text("USGP_MNY_DSOPECAP"), QRect(402, 386, 110, 32));
    connect(SBtn_DspMny, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_DspMnyClick(); });
    Label_DspMnyOpeNote = makeStatus(page, QStringLiteral("Label_DspMnyOpeNote"), QRect(8, 388, 380, 26));
    return page;
}

// Builds page 8, where one receiver outside the member lists is typed in with an amount and a
// note. The checks run at the click, not while typing.
QWidget* TDlgZKGrpMny::makeDspOtherPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_8"));
    auto* head = new TKXPlainLabel(ctx().text("USGP_MNY_DSOTNTCP"), page);
    head->setObjectName(QStringLiteral("Lbl_DMyOtUs_Cap"));
    head->setStyleSheet(QStringLiteral("color: #7cfc00; font-weight: bold;"));
    head->setWordWrap(true);
    head->setGeometry(16, 10, 490, 48);
    auto* target = new TKXPlainLabel(ctx().text("MNY_SDRCUSCAP"), page);
    target->setObjectName(QStringLiteral("Lbl_DMyOtUs_UsTgt"));
    target->setGeometry(16, 70, 200, 24);
    Rbn_DMyOtUs_NK = new QRadioButton(page);
    Rbn_DMyOtUs_NK->setObjectName(QStringLiteral("Rbn_DMyOtUs_NK"));
    Rbn_DMyOtUs_ID = new QRadioButton(page);
    Rbn_DMyOtUs_ID->setObjectName(QStringLiteral("Rbn_DMyOtUs_ID"));
    Rbn_DMyOtUs_NK->setGeometry(16, 102, 20, 26);
    Rbn_DMyOtUs_ID->setGeometry(16, 134, 20, 26);
    connect(Rbn_DMyOtUs_NK, &QRadioButton::clicked, this, [this] { chooseReceiverById(false); });
    connect(Rbn_DMyOtUs_ID, &QRadioButton::clicked, this, [this] { chooseReceiverById(true); });
    Edt_DMyOtUs_NK = labelledEdit(page, QStringLiteral("Edt_DMyOtUs_NK"), ctx().text("CAP_USNICK"),
                                  QRect(40, 102, 110, 26), QRect(156, 102, 220, 26));
    Edt_DMyOtUs_ID = labelledEdit(page, QStringLiteral("Edt_DMyOtUs_ID"), ctx().text("CAP_USERID"),
                                  QRect(40, 134, 110, 26), QRect(156, 134, 220, 26));
    // The receiver is given by nickname; the user-id row stays hidden.
    Rbn_DMyOtUs_NK->hide();
    Rbn_DMyOtUs_ID->hide();
    Edt_DMyOtUs_ID->hide();
    // The caption was created inside labelledEdit, so it is fetched by its derived name. The
    // result is used without a null test, which means a renamed field needs the name changed here
    // too.
    page->findChild<QLabel*>(QStringLiteral("Edt_DMyOtUs_ID_Cap"))->hide();
    // The amount row sits at y 140 and overlaps the id row at y 134, which is possible only
    // because that row is hidden.
    LbEdt_DMyOtUs_Cut = labelledEdit(page, QStringLiteral("LbEdt_DMyOtUs_Cut"), ctx().text("MNY_SDCOUNT"),
                                     QRect(40, 140, 110, 26), QRect(156, 140, 220, 26));
    LbEdt_DMyOtUs_Cut->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), LbEdt_DMyOtUs_Cut));
    connect(LbEdt_DMyOtUs_Cut, &QLineEdit::textChanged, this, [this] { reformatAmount(*LbEdt_DMyOtUs_Cut); });
    LbEdt_DMyOtUs_Note = labelledEdit(page, QStringLiteral("LbEdt_DMyOtUs_Note"), ctx().text("USGP_MNY_NOTE"),
                                      QRect(40, 178, 110, 26), QRect(156, 178, 340, 26));
    // The length is capped in the field itself, so the click handler only trims the note before
    // sending it.
    LbEdt_DMyOtUs_Note->setMaxLength(kOtherNoteMax);
    SBtn_DMyOtUs =
        makeButton(page, QStringLiteral("SBtn_DMyOtUs"), ctx().text("USGP_MNY_SUREOK"), QRect(386, 220, 110, 32));
    connect(SBtn_DMyOtUs, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_DMyOtUsClick(); });
    SLbl_DMyOtUs_Note = makeStatus(page, QStringLiteral("SLbl_DMyOtUs_Note"), QRect(16, 264, 490, 60));
    // makeStatus returns a hidden label with a waiting text. This page keeps the label visible and
    // empty instead, so its handlers need only set the text.
    SLbl_DMyOtUs_Note->clear();
    SLbl_DMyOtUs_Note->show();
    // Sets the starting state: the nickname is chosen, its field is enabled and the id field is
    // disabled.
    chooseReceiverById(false);
    return page;
}

// Builds page 9. The left list holds the candidates, the right list the fund manager, and the
// right list is kept to one row by the rules in memberSelected and SBtn_OpMny_TsRightClick.
QWidget* TDlgZKGrpMny::makeFundMngPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_9"));
    const int arrowX = 8 + kListW + 8;
    const int rightX = arrowX + kArrowW + 8;
    auto* cands = new TKXPlainLabel(ctx().text("USGP_MNY_CANMNGMYUSLST"), page);
    cands->setObjectName(QStringLiteral("Label_DpMngLst"));
    cands->setGeometry(8, 6, kListW, 24);
    auto* mng = new TKXPlainLabel(ctx().text("USGP_MNY_MNYMNGUSLST"), page);
    mng->setObjectName(QStringLiteral("Label_OpMnyUs"));
    mng->setGeometry(rightX, 6, kListW, 24);
    LstVw_DpMngLst = makeMemberList(page, QStringLiteral("LstVw_DpMngLst"), QRect(8, 36, kListW, kListH));
    LstVw_MnyMngUs = makeMemberList(page, QStringLiteral("LstVw_MnyMngUs"), QRect(rightX, 36, kListW, kListH));
    SBtn_OpMny_TsRight = makeArrow(page, QStringLiteral("SBtn_OpMny_TsRight"), true, QRect(arrowX, 110, kArrowW, 30));
    SBtn_OpMny_TsLeft = makeArrow(page, QStringLiteral("SBtn_OpMny_TsLeft"), false, QRect(arrowX, 150, kArrowW, 30));
    connect(SBtn_OpMny_TsRight, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_OpMny_TsRightClick(); });
    connect(SBtn_OpMny_TsLeft, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_OpMny_TsLeftClick(); });
    // The x position is 282 + 210 - 130 = 362, so the button's right edge meets that of the right
    // list at 492.
    SBtn_AuthMnyMng = makeButton(page, QStringLiteral("SBtn_AuthMnyMng"), ctx().text("USGP_MNY_MNYMNGOPE"),
                                 QRect(rightX + kListW - 130, 282, 130, 32));
    connect(SBtn_AuthMnyMng, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_AuthMnyMngClick(); });
    Label_VdMnyMngNote = makeStatus(page, QStringLiteral("Label_VdMnyMngNote"), QRect(8, 284, 300, 26));
    // The hint borrows the look of a status label but has a fixed text and is shown from the
    // start.
    QLabel* hint = makeStatus(page, QStringLiteral("Label_VdMnyMk"), QRect(8, 326, 504, 60));
    hint->setText(ctx().text("USGP_MNY_MNYMNGOPENOTE"));
    hint->show();
    return page;
}

// ---- member lists

void TDlgZKGrpMny::addMember(QTreeView& list, const KXUsGrp_GUser& user) {
    // Builds one row from a member record. The row copies what it needs for display plus the id,
    // so later code asks the group for the record again instead of relying on the row.
    auto* item = new QStandardItem(user.guser_name);
    item->setData(user.guser_id, kIdRole);
    item->setTextAlignment(Qt::AlignCenter);
    const qint32 image = user.get_UsImgIdx();
    // An image index outside images_ leaves the row without a picture instead of reading past the
    // list.
    if (image >= 0 && image < images_.size()) item->setData(images_[image], Qt::DecorationRole);
    if (!user.guser_iscnt) item->setForeground(QColor(Qt::gray));
    modelOf(list).appendRow(item);
}

// Collects the ids in row order and skips members the group no longer holds. The result can
// therefore be shorter than the list, or empty although rows are shown.
QStringList TDlgZKGrpMny::memberIds(const QTreeView& list) const {
    QStringList ids;
    const QStandardItemModel& model = modelOf(list);
    for (int r = 0; r < model.rowCount(); ++r) {
        const QString id = model.item(r)->data(kIdRole).toString();
        if (host_.selfGroup().getUserRcd(id)) ids << id;
    }
    return ids;
}

bool TDlgZKGrpMny::moveSelected(QTreeView& from, QTreeView& to) {
    const int row = selectedRow(from);
    if (row < 0) return false;
    // takeRow hands the items over without deleting them, and appendRow gives them to the other
    // model. The id, picture and colour travel with the row.
    const QList<QStandardItem*> items = modelOf(from).takeRow(row);
    modelOf(to).appendRow(items);
    // When the current row leaves a single-selection view, Qt selects a neighbour. Clearing drops
    // that selection, so the next click on an arrow cannot move a member nobody chose.
    from.clearSelection();
    return true;
}

// Shared by the four lists of pages 7 and 9. A row selected in one list clears its partner, so at
// most one arrow of a pair is usable. The clearing calls this method again for the partner, with
// nothing selected, which turns the partner's arrow off.
void TDlgZKGrpMny::memberSelected(QTreeView& list) {
    const bool selected = selectedRow(list) >= 0;
    if (&list == LstVw_GpUsLst || &list == LstVw_DspUsLst) {
        const bool candidates = &list == LstVw_GpUsLst;
        TKXImgGdiBitBtn* own = candidates ? SBtn_DsMny_TrsRight : SBtn_DsMny_TrsLeft;
        TKXImgGdiBitBtn* other = candidates ? SBtn_DsMny_TrsLeft : SBtn_DsMny_TrsRight;
        if (selected) {
            (candidates ? LstVw_DspUsLst : LstVw_GpUsLst)->clearSelection();
            other->setS_Enabled(false);
        }
        own->setS_Enabled(selected);
        return;
    }
    // Here the list is one of the two on page 9, since the page 7 lists have returned above.
    const bool candidates = &list == LstVw_DpMngLst;
    if (!selected) {
        (candidates ? SBtn_OpMny_TsRight : SBtn_OpMny_TsLeft)->setS_Enabled(false);
        return;
    }
    (candidates ? LstVw_MnyMngUs : LstVw_DpMngLst)->clearSelection();
    if (candidates) {
        SBtn_OpMny_TsLeft->setS_Enabled(false);
        // The fund has one manager, so a candidate can move right only while the right list is
        // empty. With one row there, the arrow stays off until that row has been moved back.
        SBtn_OpMny_TsRight->setS_Enabled(modelOf(*LstVw_MnyMngUs).rowCount() == 0);
    } else {
        SBtn_OpMny_TsRight->setS_Enabled(false);
        SBtn_OpMny_TsLeft->setS_Enabled(true);
    }
}

bool TDlgZKGrpMny::isFundManager() const {
    const QString& mng = host_.selfGroup().group_mnyopeusid;
    // An empty manager id means that nobody manages the fund. The test keeps it from matching a
    // user id that is empty as well.
    return !mng.isEmpty() && mng == host_.selfUser().user_id;
}

// Buttons 6 and 7 belong to pages 7 and 8, because the array counts from 0 and activePage from 1.
// Page 9 is left alone.
void TDlgZKGrpMny::showManagerPages(bool shown) {
    tsbtn_list[6]->setVisible(shown);
    tsbtn_list[7]->setVisible(shown);
    // If the page being hidden is the open one, the dialog switches away, as its contents would
    // otherwise stay usable without a button.
    if (!shown && (activePage() == 7 || activePage() == 8)) SBtn_1Click(0);
}

// Takes the key of a language text, not the text itself.
void TDlgZKGrpMny::showStatus(QLabel* label, const char* key) {
    label->setText(ctx().text(key));
    label->show();
}

// ---- page 7: dispatch to members

void TDlgZKGrpMny::ini_GrpUserListData() {
    // Refills the group choice of page 7 and then both member lists, so recipients already chosen
    // are dropped.
    const TKXUserGroup& grp = host_.selfGroup();
    {
        // Clearing the box and adding the first entry change its current index. Without the
        // blocker the handler would run in the middle of the refill, while gpallbh_list does not
        // yet match the box.
        const QSignalBlocker quiet(CmBox_UsLstSel);
        CmBox_UsLstSel->clear();
        CmBox_UsLstSel->addItem(ctx().text("USGP_MNY_USLSTALL"));
        CmBox_UsLstSel->addItem(ctx().text("USGP_MNY_USLSTNOTBH"));
        // gpallbh_list runs parallel to the box entries from the third on: entry 2 belongs to
        // element 0, entry 3 to element 1. Both must be rebuilt together.
        gpallbh_list.clear();
        for (const KXUsGrp_GUnit* unit : grp.get_GroupAllBranch(host_.gameType())) {
            CmBox_UsLstSel->addItem(unit->gunit_name);
            gpallbh_list.push_back(unit->gunit_id);
        }
        CmBox_UsLstSel->setCurrentIndex(0);
    }
    // The signals were blocked, so the lists are filled by this one direct call.
    CmBox_UsLstSelChange(0);
}

// Fills the left list for the chosen entry. The recipients are cleared as well; otherwise a member
// could stand in the right list and appear again on the left.
void TDlgZKGrpMny::CmBox_UsLstSelChange(int index) {
    modelOf(*LstVw_GpUsLst).removeRows(0, modelOf(*LstVw_GpUsLst).rowCount());
    modelOf(*LstVw_DspUsLst).removeRows(0, modelOf(*LstVw_DspUsLst).rowCount());
    SBtn_DsMny_TrsRight->setS_Enabled(false);
    SBtn_DsMny_TrsLeft->setS_Enabled(false);
    SBtn_DspMny->setS_Enabled(false);
    // A box without a current entry gives -1, which leaves both lists empty and the buttons off.
    if (index < 0) return;
    const TKXUserGroup& grp = host_.selfGroup();
    std::vector<const KXUsGrp_GUser*> members;
    // Entry 0 takes the whole group and entry 1 takes branch id 0. Later entries are shifted by
    // the two fixed ones, so index 3 reads gpallbh_list[1].
    if (index == 0)
        members = grp.get_GroupAllUser(true);
    else if (index == 1)
        members = grp.get_AllBnchUser(0);
    else if (size_t(index - 2) < gpallbh_list.size())
        members = grp.get_AllBnchUser(gpallbh_list[size_t(index - 2)]);
    // Members with guser_iscnt set come first, and the stable sort keeps the group's order within
    // both halves. Flags 0, 1, 0, 1 give the old rows 2, 4, 1, 3. Up to three members keep their
    // order.
    if (members.size() > 3)
        std::stable_sort(members.begin(), members.end(), [](const KXUsGrp_GUser* a, const KXUsGrp_GUser* b) {
            return a->guser_iscnt && !b->guser_iscnt;
        });
    for (const KXUsGrp_GUser* m : members) addMember(*LstVw_GpUsLst, *m);
}

void TDlgZKGrpMny::SBtn_SUser_DpMnyClick() {
    const QString text = LbEdt_SUser_DpMny->text().trimmed();
    if (text.isEmpty()) {
        Show_NPMsgDlg(ctx().text("USGP_MSG_SRUSEMP"), kMsgSeconds);
        return;
    }
    // Matching rows are moved to the top one after another. Rows A, Bx, C, Dx searched for "x"
    // become Bx, A, C, Dx and then Dx, Bx, A, C, so the last match ends up first.
    QStandardItemModel& model = modelOf(*LstVw_GpUsLst);
    // Up to three rows are not searched, and no message is shown.
    if (model.rowCount() <= 3) return;
    bool found = false;
    for (int r = 0; r < model.rowCount(); ++r) {
        // The comparison is case-sensitive and matches anywhere in the shown name.
        if (!model.item(r)->text().contains(text)) continue;
        // Moving row r to the top shifts only the rows before it, so r + 1 is still the next
        // unvisited row.
        model.insertRow(0, model.takeRow(r));
        found = true;
    }
    // In a single-selection view this also selects the row, so a match can go straight to the
    // right arrow.
    LstVw_GpUsLst->setCurrentIndex(model.index(0, 0));
    if (!found) Show_NPMsgDlg(platform::fillPlaceholders(ctx().text("USGP_MSG_SRUSNUL"), {text}), kMsgSeconds);
}

// The group is asked again at the click, because a member may have left since the list was filled.
// Such a row is deleted instead of moved.
void TDlgZKGrpMny::SBtn_DsMny_TrsRightClick() {
    const int row = selectedRow(*LstVw_GpUsLst);
    if (row >= 0) {
        const QString id = modelOf(*LstVw_GpUsLst).item(row)->data(kIdRole).toString();
        if (host_.selfGroup().getUserRcd(id)) {
            moveSelected(*LstVw_GpUsLst, *LstVw_DspUsLst);
            SBtn_DspMny->setS_Enabled(true);
        } else {
            modelOf(*LstVw_GpUsLst).removeRow(row);
        }
    }
    // Removing a row can make Qt select its neighbour, so the selection is cleared on both paths
    // before the arrow is turned off.
    LstVw_GpUsLst->clearSelection();
    SBtn_DsMny_TrsRight->setS_Enabled(false);
}

void TDlgZKGrpMny::SBtn_DsMny_TrsLeftClick() {
    moveSelected(*LstVw_DspUsLst, *LstVw_GpUsLst);
    SBtn_DsMny_TrsLeft->setS_Enabled(false);
    // The last recipient going back takes the dispatch button with it.
    if (modelOf(*LstVw_DspUsLst).rowCount() == 0) SBtn_DspMny->setS_Enabled(false);
}

// Checks the recipients, then the amount, then who is still a member, and sends only when all
// three pass. The button then stays off until dRec_DspMnyOpeResult brings the answer.
void TDlgZKGrpMny::SBtn_DspMnyClick() {
    const int recipients = modelOf(*LstVw_DspUsLst).rowCount();
    if (recipients == 0) {
        Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPNOUSER"), kMsgSeconds);
        SBtn_DspMny->setS_Enabled(false);
        return;
    }
    // The check gets the typed text, the number of rows in the recipient list and the fund's
    // balance. Each result other than Ok ends the click with its own message and leaves the input
    // for correction.
    const TKXGrpDspToMembers check =
        check_DspToMembers(Edit_DspMnyCt->text(), recipients, host_.selfGroup().group_mnycount);
    switch (check.result) {
    case TKXGrpDspCheck::NotNumber: Show_NPMsgDlg(ctx().text("MNY_MNYINPUTERROR"), kMsgSeconds); return;
    case TKXGrpDspCheck::BadAmount: Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPMYNOTFT"), kMsgSeconds); return;
    case TKXGrpDspCheck::OverFund: Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPMOVFLOW"), kMsgSeconds); return;
    case TKXGrpDspCheck::Ok: break;
    }
    const QStringList ids = memberIds(*LstVw_DspUsLst);
    // Rows are shown, but none of these members is in the group any longer. The lists are refilled
    // from the group before the manager is told.
    if (ids.isEmpty()) {
        CmBox_UsLstSelChange(0);
        Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPUSCHGE"), kMsgSeconds);
        return;
    }
    // When the host does not take the request, no answer will follow, so the button stays on and
    // no waiting text appears.
    if (!host_.dReq_DspMnyToUser(QString::number(check.amount), LbEdt_DspRemark->text().trimmed(), ids)) return;
    SBtn_DspMny->setS_Enabled(false);
    showStatus(Label_DspMnyOpeNote, "CAP_WAITMSG_DATAUPD");
}

// The answer to SBtn_DspMnyClick. The button comes back in both cases, so that another dispatch or
// a retry is possible.
void TDlgZKGrpMny::dRec_DspMnyOpeResult(bool isok, qint32 code) {
    SBtn_DspMny->setS_Enabled(true);
    if (isok) {
        showStatus(Label_DspMnyOpeNote, "USGP_MNY_OPEOK");
        return;
    }
    Label_DspMnyOpeNote->hide();
    // The refusal is told: a dispatch that silently did nothing would leave the manager guessing.
    Show_NPMsgDlg(dispatchRefusal(code, true), kMsgSeconds);
}

// ---- page 8: dispatch to another user

void TDlgZKGrpMny::chooseReceiverById(bool byid) {
    // Radio buttons with the same parent exclude each other, and the checked one cannot be
    // unchecked directly. Going from id to nickname, the first call has no effect and the second
    // clears the id button.
    Rbn_DMyOtUs_ID->setChecked(byid);
    Rbn_DMyOtUs_NK->setChecked(!byid);
    Edt_DMyOtUs_ID->setEnabled(byid);
    Edt_DMyOtUs_NK->setEnabled(!byid);
}

// The receiver is tested first, then the amount, then the fund. Each failed test shows a message
// and returns, with the typed values kept.
void TDlgZKGrpMny::SBtn_DMyOtUsClick() {
    const bool byid = Rbn_DMyOtUs_ID->isChecked();
    const QString receiver = (byid ? Edt_DMyOtUs_ID : Edt_DMyOtUs_NK)->text().trimmed();
    if (receiver.isEmpty()) {
        const QString what =
            QStringLiteral("『 ") + ctx().text(byid ? "CAP_USERID" : "CAP_USNICK") + QStringLiteral(" 』");
        Show_NPMsgDlg(platform::fillPlaceholders(ctx().text("MSG_DATAEP_ERRIPT"), {what}), kMsgSeconds);
        return;
    }
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    const TKXGrpDspToOther check = check_DspToOther(LbEdt_DMyOtUs_Cut->text(), rules, host_.selfGroup().group_mnycount);
    // A text that is no number and an amount outside the rule share one message, which comes from
    // the contest rules.
    if (check.result == TKXGrpDspCheck::NotNumber || check.result == TKXGrpDspCheck::BadAmount) {
        Show_NPMsgDlg(rules.get_GrpDspMnyToOthUs_ErrNote(), kMsgSeconds);
        return;
    }
    // The message adds the amount, the commission and the total, so the manager sees the sums
    // behind the refusal and not just the typed amount.
    if (check.result == TKXGrpDspCheck::OverFund) {
        const QString sums = platform::fillPlaceholders(
            ctx().text("USGP_SDMNY_OVFCLR"), {money(check.amount), money(check.commission), money(check.total)});
        Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPMOVFLOW") + QStringLiteral(" < ") + sums + QStringLiteral(">"),
                      kMsgSeconds);
        return;
    }
    if (!host_.dSnd_DspMnyOthUs(byid, receiver, check.amount, LbEdt_DMyOtUs_Note->text().trimmed())) return;
    // Turned on again by either answer handler, dRec_DspMnyToOthUs_OK or dRec_DspMnyToOthUs_ERR.
    // Until then the same dispatch cannot be sent twice.
    SBtn_DMyOtUs->setS_Enabled(false);
    SLbl_DMyOtUs_Note->setText(ctx().text("CAP_WAITMSG_DATAUPD"));
}

void TDlgZKGrpMny::dRec_DspMnyToOthUs_OK(const TKXZKGroupDspMnyObj& rcd) {
    SBtn_DMyOtUs->setS_Enabled(true);
    QString text = ctx().text("MSG_OPE_OK");
    // Without a receiver in the record the general success text stays. Otherwise the amount and
    // the first name of the list are filled in.
    if (!rcd.dpmny_uslst.isEmpty()) {
        text = platform::fillPlaceholders(ctx().text("USGP_MSG_DPMNYOTHUSOK"),
                                          {TKXGoUtils::to_splitMoneyStr(rcd.dpmny_count), rcd.dpmny_uslst.first()});
        qint64 commission = 0;
        // The commission arrives as text. One that cannot be read as a number, or is zero, adds
        // nothing to the message.
        if (TKXGoUtils::to_GetIntValBySplitMny(rcd.dpmny_comm, commission) && commission > 0)
            // The commission text brings its own brackets.
            text += QLatin1Char(' ') + platform::fillPlaceholders(ctx().text("MNY_COMMSIN"), {money(commission)});
    }
    SLbl_DMyOtUs_Note->setText(text);
}

// The text of a refused dispatch from the fund, to members or to another
// user; the two differ in their rule and in who may be missing.
QString TDlgZKGrpMny::dispatchRefusal(qint32 code, bool toMembers) const {
    // Puts a reason into the common failure sentence. The page 8 cases further down build their
    // text with MSG_OPE_FAIL instead.
    const auto failed = [this](const QString& why) {
        return platform::fillPlaceholders(ctx().text("USGP_ERR_OPENORESULT"), {why});
    };
    switch (code) {
    case kErrNoManager: return failed(ctx().text("USGP_ERR_NOFDMNGER"));
    case kErrFundShort: return failed(ctx().text("USGP_ERR_MNYOFGRFD"));
    // The same code has two meanings. For members it says that the chosen members changed; for
    // another user it says that the receiver was not found.
    case kErrNoUser:
        if (toMembers) return failed(ctx().text("USGP_MNY_ERRDSPUSCHGE"));
        return ctx().text("MSG_OPE_FAIL") + QStringLiteral(" : ") + ctx().text("ERR_ZKCT_CTPSUSNTEXT");
    case kErrRule:
        if (toMembers) return failed(ctx().text("USGP_MNY_ERRDSPMYNOTFT"));
        return ctx().text("MSG_OPE_FAIL") + QStringLiteral(" : ") + host_.contestRules().get_GrpDspMnyToOthUs_ErrNote();
    default: return toMembers ? ctx().text("USGP_MNY_OPEFAIL") : ctx().text("ERR_ZKCT_INISCRSYS");
    }
}

// A refusal on page 8 goes into the page's label, whereas page 7 shows a message box.
void TDlgZKGrpMny::dRec_DspMnyToOthUs_ERR(qint32 code) {
    SBtn_DMyOtUs->setS_Enabled(true);
    SLbl_DMyOtUs_Note->setText(dispatchRefusal(code, false));
}

// ---- page 9: the fund manager

void TDlgZKGrpMny::ini_GrpMngUsListData() {
    // Rebuilds both lists from the group's managers and turns the buttons off, so a choice that
    // was not sent is lost.
    modelOf(*LstVw_DpMngLst).removeRows(0, modelOf(*LstVw_DpMngLst).rowCount());
    modelOf(*LstVw_MnyMngUs).removeRows(0, modelOf(*LstVw_MnyMngUs).rowCount());
    SBtn_OpMny_TsRight->setS_Enabled(false);
    SBtn_OpMny_TsLeft->setS_Enabled(false);
    SBtn_AuthMnyMng->setS_Enabled(false);
    // The member whose id equals this one goes to the right list, the others to the left. With no
    // manager set, the right list stays empty.
    const QString& current = host_.selfGroup().group_mnyopeusid;
    for (const KXUsGrp_GUser* m : host_.selfGroup().get_GroupAllMnger())
        addMember(m->guser_id == current ? *LstVw_MnyMngUs : *LstVw_DpMngLst, *m);
}

// Handles three cases: a candidate who left the group is removed, one is moved if the right list
// is empty, and otherwise the row stays where it is.
void TDlgZKGrpMny::SBtn_OpMny_TsRightClick() {
    const int row = selectedRow(*LstVw_DpMngLst);
    if (row >= 0) {
        const QString id = modelOf(*LstVw_DpMngLst).item(row)->data(kIdRole).toString();
        if (!host_.selfGroup().getUserRcd(id)) {
            modelOf(*LstVw_DpMngLst).removeRow(row);
        } else if (modelOf(*LstVw_MnyMngUs).rowCount() == 0) {
            moveSelected(*LstVw_DpMngLst, *LstVw_MnyMngUs);
            // Appointing is offered only for a new person. Moving the present manager out and back
            // again gives the same id, and the button stays off.
            SBtn_AuthMnyMng->setS_Enabled(id != host_.selfGroup().group_mnyopeusid);
        }
    }
    SBtn_OpMny_TsRight->setS_Enabled(false);
}

// With the right list empty again there is nobody to appoint, so the appoint button goes off too.
void TDlgZKGrpMny::SBtn_OpMny_TsLeftClick() {
    moveSelected(*LstVw_MnyMngUs, *LstVw_DpMngLst);
    SBtn_OpMny_TsLeft->setS_Enabled(false);
    SBtn_AuthMnyMng->setS_Enabled(false);
}

void TDlgZKGrpMny::SBtn_AuthMnyMngClick() {
    const QStandardItemModel& model = modelOf(*LstVw_MnyMngUs);
    // Exactly one row is needed, as the request names one person.
    if (model.rowCount() != 1) return;
    const QString id = model.item(0)->data(kIdRole).toString();
    // The chosen member may have left the group between the move and this click.
    if (!host_.selfGroup().getUserRcd(id)) {
        Show_NPMsgDlg(ctx().text("USGP_MNY_ERRDSPUSCHGE"), kMsgSeconds);
        return;
    }
    if (!host_.dReq_VdMnyOpeUser(id)) return;
    SBtn_AuthMnyMng->setS_Enabled(false);
    showStatus(Label_VdMnyMngNote, "CAP_WAITMSG_DATAUPD");
}

// The lists are rebuilt from the group, so the group must already hold the new manager id when
// this is called. The argument decides only whether this user gets the dispatch pages.
void TDlgZKGrpMny::dRec_VdMnyOpeUser(const QString& usid) {
    ini_GrpMngUsListData();
    showStatus(Label_VdMnyMngNote, "USGP_MNY_OPEOK");
    showManagerPages(!usid.isEmpty() && usid == host_.selfUser().user_id);
    // Showing or hiding buttons changes the column, so it is laid out again.
    stackButtons();
}

// The choice in the lists is kept and the button comes back, so the request can be repeated. The
// code is not used, and each refusal gets the same text.
void TDlgZKGrpMny::dRec_VdMnyOpeUser_Err(qint32) {
    SBtn_AuthMnyMng->setS_Enabled(true);
    LstVw_DpMngLst->setEnabled(true);
    LstVw_MnyMngUs->setEnabled(true);
    Label_VdMnyMngNote->hide();
    Show_NPMsgDlg(ctx().text("USGP_MNY_OPEFAIL"), kMsgSeconds);
}
