/*
 * Builds the group fund dialog and keeps its donation and history pages in step with the data. The
 * constructor lays out a button column and a page stack that share one index, and each showing of
 * the dialog refreshes the balances and decides from the user's role which buttons appear. User
 * actions go out through the host or the group's fund store, and the answers come back through the
 * dRec_ methods, which release the locked controls and add rows. The five histories share one
 * path: a fund list value picks the layout, view, model, button and label, and an overload of
 * rowOf turns a record into cells for addRow.
 */
#include "CDlgZKGrpMny.h"

#include "TKXGrpMnyCheck.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>
#include "client/controls/CKXPlainLabel.h"

namespace {

// The other sizes derive from these: the pages get 660 - 128 = 532 by 470 - 40 = 430, to the right
// of the button column and below the fund strip.
constexpr int kClientW = 660;
constexpr int kClientH = 470;
constexpr int kLeftW = 128;
constexpr int kFundH = 40;
// The one refusal code that dRec_SdMnyToGrp_Err reports with the same text as the local balance
// check; other codes get the general failure text.
constexpr qint32 kErrNoCopper = 13011;

// The widget belongs to its Qt parent, so callers keep plain pointers and never delete them.
template <typename W>
W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// The amount edit as the thousands-separator formatting sees it.
class AmountEdit final : public TKXAmountEdit {
public:
    // Holds only a reference, so it must not outlive the edit; reformatAmount makes one on the
    // stack for each call.
    explicit AmountEdit(QLineEdit& edit) : edit_(edit) {}
    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override { edit_.setText(text); }
    void moveCaretToEnd() override { edit_.end(false); }

private:
    QLineEdit& edit_;
};

QString money(const QString& amount) { return TKXGoUtils::to_splitMoneyStr(amount); }

// "【 a 】，【 b 】"; empty for no name.
QString nameList(const QStringList& names) {
    // The separator goes between names only, so a single name gets its brackets and no comma.
    QStringList out;
    for (const QString& n : names) out << QStringLiteral("【 ") + n + QStringLiteral(" 】");
    return out.join(QStringLiteral("，"));
}

// The object names, header text keys and column widths of one history page. The columns must stand
// in the order in which the matching rowOf lists its cells, since nothing else ties a cell to its
// header.
struct HistoryLayout {
    const char* view;
    const char* more;
    const char* label;
    std::vector<std::pair<const char*, int>> columns;
};

const HistoryLayout& layoutOf(TKXGrpFundList list) {
    // Indexed by the list value, so the entries must keep the enumerators' order: donations,
    // contest rewards, bets, spending, dispatches. Being static, the table is built once and the
    // returned reference stays valid.
    static const std::array<HistoryLayout, 5> layouts = {{
        {"LstVw_RcMnyHis",
         "SBtn_RcHisMore",
         "Label_RcMny_Reqing",
         {{"CAP_USNICK", 90},
          {"USGP_MNY_MNYTPE", 44},
          {"USGP_MNY_COUNT", 110},
          {"USGP_MNY_DATETIME", 150},
          {"USGP_MNY_NOTE", 90}}},
        {"LstVw_CntEarnHis",
         "SBtn_EarnHisMore",
         "Label_WnCnt_Reqing",
         {{"USGP_MNY_BCHNAME", 80},
          {"USGP_MNY_CNTTYPE", 50},
          {"USGP_MNY_MNYTPE", 44},
          {"USGP_MNY_COUNT", 100},
          {"USGP_MNY_DATE", 90},
          {"USGP_MNY_CNTUSLST", 180}}},
        {"LstVw_BetHis",
         "SBtn_BetHisMore",
         "Label_BetRs_Reqing",
         {{"USGP_MNY_BETOPUS", 100}, {"USGP_MNY_MNYTPE", 44}, {"USGP_MNY_BETCOUNT", 120}, {"USGP_MNY_DATETIME", 150}}},
        {"LstVw_CusmHis",
         "SBtn_CusHisMore",
         "Label_Cumst_Reqing",
         {{"USGP_MNY_MNYTPE", 44}, {"USGP_MNY_COUNT", 110}, {"USGP_MNY_DATETIME", 150}, {"USGP_MNY_CUSRSN", 146}}},
        {"LstVw_DspMnyHis",
         "SBtn_DspHisMore",
         "Label_DpMny_Reqing",
         {{"USGP_MNY_MNYTPE", 44},
          {"USGP_MNY_ALLCOUNT", 110},
          {"USGP_MNY_DATETIME", 150},
          {"USGP_MNY_DSPOPUS", 115},
          {"USGP_MNY_DSPDSTUS", 115},
          {"USGP_MNY_NOTE", 150}}},
    }};
    return layouts[size_t(list)];
}

template <typename T>
std::vector<const T*> views(const std::vector<T>& records) {
    std::vector<const T*> out;
    for (const T& r : records) out.push_back(&r);
    return out;
}

}  // namespace

// Creates every control once, whatever the user's role; iniData_ToShow later hides what the role
// may not see. The host is kept by reference and must outlive the dialog.
TDlgZKGrpMny::TDlgZKGrpMny(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpMnyHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgZKGrpMny"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    // The skin frame takes 10 by 36 on top of the client area, giving a window of 670 by 506,
    // which the next line fixes.
    resize(QSize(kClientW, kClientH) + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    static_cast<QWidget&>(*this).setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(platform::fillPlaceholders(ctx.text("USGP_MNY_TITLE"), {host_.selfGroup().group_name}));
    QWidget* base = Panel_SPF_ContBase;
    images_ = host_.treeImages();

    auto* left = make<QWidget>(base, QStringLiteral("Panel_Left"));
    left->setGeometry(0, 0, kLeftW, kClientH);
    left->setFont(ctx.fonts.SFT_NORM.font);
    // The captions stand in page order: entry i labels button i, which opens page i of the stack.
    // Moving an entry means moving the matching addWidget call below too.
    static const std::array<const char*, kPages> captions = {
        "USGP_MNY_SENDMNY", "USGP_MNY_RCMNYHIS", "USGP_MNY_RECCNTHIS", "USGP_MNY_BETHIS", "USGP_MNY_CUSHIS",
        "USGP_MNY_DSPHIS",  "USGP_MNY_DSOPE_IN", "USGP_MNY_DSOPE_OT",  "USGP_MNY_MNGOPE"};
    for (int i = 0; i < kPages; ++i) {
        auto* b = make<TKXImgGdiBitBtn>(left, QStringLiteral("SBtn_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        b->setCaption(ctx.text(captions[size_t(i)]));
        b->setS_AlowDown(true);
        b->resize(kLeftW - 8, 32);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { SBtn_1Click(i); });
        tsbtn_list[size_t(i)] = b;
    }

    Panel_GrpMnyShow = make<QWidget>(base, QStringLiteral("Panel_GrpMnyShow"));
    Panel_GrpMnyShow->setGeometry(kLeftW, 0, kClientW - kLeftW, kFundH);
    Panel_GrpMnyShow->setFont(ctx.fonts.SFT_NORM.font);
    auto* fundCap = make<TKXPlainLabel>(Panel_GrpMnyShow, QStringLiteral("Label_GpNowOwn"));
    fundCap->setText(ctx.text("USGP_MNY_NOWEXT"));
    fundCap->setGeometry(10, 8, 150, 24);
    fundCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbEdt_GpNowOwn = make<QLineEdit>(Panel_GrpMnyShow, QStringLiteral("LbEdt_GpNowOwn"));
    LbEdt_GpNowOwn->setReadOnly(true);
    LbEdt_GpNowOwn->setGeometry(166, 8, 200, 24);

    PgCtrl = make<QStackedWidget>(base, QStringLiteral("PgCtrl"));
    PgCtrl->setGeometry(kLeftW, kFundH, kClientW - kLeftW, kClientH - kFundH);
    PgCtrl->setFont(ctx.fonts.SFT_NORM.font);
    // The order of these calls sets the stack indexes: donation 0, histories 1 to 5, member
    // dispatch 6, dispatch to another user 7, fund manager choice 8. Object names count from one,
    // so history list 0 becomes TbSht_2.
    PgCtrl->addWidget(makeDonatePage());
    for (int i = 0; i < 5; ++i) PgCtrl->addWidget(makeHistoryPage(TKXGrpFundList(i), i + 2));
    PgCtrl->addWidget(makeDspMembersPage());
    PgCtrl->addWidget(makeDspOtherPage());
    PgCtrl->addWidget(makeFundMngPage());
}

// The left panel and the pages have no background of their own: the skinned base shows through them.
void TDlgZKGrpMny::to_PaintInnerBkImg(bool) {}

void TDlgZKGrpMny::reformatAmount(QLineEdit& edit) {
    // Runs from textChanged, and a setText that alters the text raises that signal again.
    // QLineEdit stays silent when the text is unchanged, so the nested calls end once the
    // formatted text equals what the edit holds.
    AmountEdit amount(edit);
    TKXGoUtils::LbEdt_ValChange(&amount);
}

QWidget* TDlgZKGrpMny::makeDonatePage() {
    auto* page = make<QWidget>(PgCtrl, QStringLiteral("TbSht_1"));
    // Makes one caption and edit pair at height y and returns the edit; the caption is reachable
    // by the edit's name plus "_Cap".
    const auto row = [&](const QString& name, const QString& caption, int y) {
        auto* cap = make<TKXPlainLabel>(page, name + QStringLiteral("_Cap"));
        cap->setText(caption);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cap->setGeometry(4, y, 150, 26);
        auto* edit = make<QLineEdit>(page, name);
        edit->setGeometry(160, y, 300, 26);
        return edit;
    };
    LbEdt_SelfNowOwn = row(QStringLiteral("LbEdt_SelfNowOwn"),
                           platform::fillPlaceholders(ctx().text("USGP_MNY_NOWSEFRM"), {ctx().text("MNY_COPPER")}), 16);
    LbEdt_SelfNowOwn->setReadOnly(true);
    LbEdt_SdGpCount = row(QStringLiteral("LbEdt_SdGpCount"), ctx().text("USGP_MNY_SDGPCOUT"), 52);
    // Commas must be allowed because the formatting puts them in as separators. The pattern also
    // accepts an empty text or commas alone, so the real amount check stays with check_SdMnyToGrp
    // on the click.
    LbEdt_SdGpCount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), LbEdt_SdGpCount));
    connect(LbEdt_SdGpCount, &QLineEdit::textChanged, this, [this] { reformatAmount(*LbEdt_SdGpCount); });
    LbEdt_SdGrpNote = row(QStringLiteral("LbEdt_SdGrpNote"), ctx().text("USGP_MNY_SDGPNOTECAP"), 88);
    LbEdt_SdGrpNote->setMaxLength(kNoteMax);
    SBtn_SdMnyToGrp = make<TKXImgGdiBitBtn>(page, QStringLiteral("SBtn_SdMnyToGrp"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(SBtn_SdMnyToGrp, ctx().pictures, ctx().fonts.SFT_NORM, false);
    SBtn_SdMnyToGrp->setCaption(ctx().text("USGP_MNY_SDGPOPE"));
    SBtn_SdMnyToGrp->setGeometry(350, 124, 110, 32);
    connect(SBtn_SdMnyToGrp, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_SdMnyToGrpClick(); });
    Memo_SdMnyRcd = make<QTextEdit>(page, QStringLiteral("Memo_SdMnyRcd"));
    Memo_SdMnyRcd->setReadOnly(true);
    Memo_SdMnyRcd->setAcceptRichText(false);
    Memo_SdMnyRcd->setGeometry(8, 170, kClientW - kLeftW - 20, kClientH - kFundH - 180);
    return page;
}

QWidget* TDlgZKGrpMny::makeHistoryPage(TKXGrpFundList list, int index) {
    // The list value picks the layout and the array slot, while the index argument only goes into
    // the page's object name.
    const HistoryLayout& l = layoutOf(list);
    const size_t at = size_t(list);
    auto* page = make<QWidget>(PgCtrl, QStringLiteral("TbSht_%1").arg(index));
    // A view does not take ownership of its model, so the dialog is made the parent and the model
    // lives as long as the dialog.
    auto* model = new QStandardItemModel(0, int(l.columns.size()), this);
    QStringList heads;
    for (const auto& c : l.columns) heads << ctx().text(c.first);
    model->setHorizontalHeaderLabels(heads);
    auto* view = make<QTreeView>(page, QLatin1String(l.view));
    view->setRootIsDecorated(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setUniformRowHeights(true);
    view->setModel(model);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < int(l.columns.size()); ++c) view->setColumnWidth(c, l.columns[size_t(c)].second);
    view->setGeometry(4, 4, kClientW - kLeftW - 12, kClientH - kFundH - 52);
    auto* more = make<TKXImgGdiBitBtn>(page, QLatin1String(l.more));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(more, ctx().pictures, ctx().fonts.SFT_NORM, false);
    more->setCaption(ctx().text("USGP_MNY_REQMORE"));
    more->setGeometry(kClientW - kLeftW - 120, kClientH - kFundH - 42, 110, 32);
    connect(more, &TKXImgGdiBitBtn::OnClick, this, [this, list] { moreClick(list); });
    QLabel* label = makeStatus(page, QLatin1String(l.label), QRect(8, kClientH - kFundH - 40, 360, 26));
    // All four go into the same slot, as moreClick, pageTaken and addRow find the controls of a
    // list by that one index.
    hisViews[at] = view;
    hisModels[at] = model;
    moreBtns[at] = more;
    reqLabels[at] = label;
    return page;
}

// ---- showing

void TDlgZKGrpMny::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // Must come before stackButtons, which leaves gaps or overlaps unless the visibility of the
    // buttons is already settled. It runs on every showing, so reopening the dialog returns to the
    // donation page with an empty amount.
    iniData_ToShow();
    stackButtons();
}

void TDlgZKGrpMny::iniData_ToShow() {
    const TKXGoUserInfo& self = host_.selfUser();
    LbEdt_SelfNowOwn->setText(TKXGoUtils::to_splitMoneyStr(self.omny_copp));
    LbEdt_SdGpCount->clear();
    set_GrpMnyCunt(host_.selfGroup().group_mnycount);
    // The fund manager and the creator see the histories and the fund; the
    // fund manager dispatches, the creator chooses the fund manager. Others
    // see the donation, the contest rewards and the spending.
    const bool creator = self.ustype_IsZKGroupCrt();
    const bool insider = creator || isFundManager();
    // Without a manager role, buttons 0, 2 and 4 remain: donation, contest rewards and spending.
    // Insiders get all nine here, and the last one is then narrowed to the creator.
    for (int i = 0; i < kPages; ++i) tsbtn_list[size_t(i)]->setVisible(insider || i == 0 || i == 2 || i == 4);
    Panel_GrpMnyShow->setVisible(insider);
    if (insider) {
        showManagerPages(isFundManager());
        // Set after showManagerPages so that the creator test has the last word on this button: a
        // fund manager who is not the creator does not get it.
        tsbtn_list[8]->setVisible(creator);
        if (creator) ini_GrpMngUsListData();
        ini_GrpUserListData();
    }
    // Page 0 is the one to open because its button is visible for every role.
    SBtn_1Click(0);
}

void TDlgZKGrpMny::stackButtons() {
    // Closes the gaps left by hidden buttons. With a height of 32 the step is 33, so a plain
    // member's three buttons land at 4, 37 and 70.
    int y = 4;
    for (TKXImgGdiBitBtn* b : tsbtn_list) {
        // isVisibleTo asks whether the button would show along with the dialog, so the result does
        // not depend on the dialog itself being on screen yet.
        if (!b->isVisibleTo(this)) continue;
        b->move(4, y);
        y += b->height() + 1;
    }
}

// Counts from one, unlike the index SBtn_1Click takes; a stack without pages would give 0, since
// Qt reports -1 then.
int TDlgZKGrpMny::activePage() const { return PgCtrl->currentIndex() + 1; }

void TDlgZKGrpMny::SBtn_1Click(int index) {
    // The index counts from zero; one outside the pages is ignored and leaves page and buttons as
    // they were.
    if (index < 0 || index >= kPages) return;
    PgCtrl->setCurrentIndex(index);
    // Sets every button, not just the clicked one, so that exactly one stays pressed even when the
    // page is changed from code.
    for (int i = 0; i < kPages; ++i) tsbtn_list[size_t(i)]->setDown(i == index);
}

// Takes the plain amount and adds the separators, whereas set_SelfOwnMny shows its text exactly as
// given.
void TDlgZKGrpMny::set_GrpMnyCunt(const QString& total) { LbEdt_GpNowOwn->setText(money(total)); }

void TDlgZKGrpMny::set_SelfOwnMny(const QString& text) { LbEdt_SelfNowOwn->setText(text); }

// ---- donation

void TDlgZKGrpMny::SBtn_SdMnyToGrpClick() {
    // The checks run from the text to the rules to the balance, and the first failure shows its
    // message and ends the click with nothing sent and the button still usable.
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    const TKXGrpDonation check = check_SdMnyToGrp(LbEdt_SdGpCount->text(), rules);
    if (check.result == TKXGrpDspCheck::NotNumber) {
        Show_NPMsgDlg(ctx().text("MNY_MNYINPUTERROR"), kMsgSeconds);
        return;
    }
    // Any refusal other than a non-number gets one message, which names both the smallest donation
    // and the unit from the contest rules.
    if (check.result != TKXGrpDspCheck::Ok) {
        Show_NPMsgDlg(platform::fillPlaceholders(ctx().text("USGP_ERR_SDMNYTOGPVD"),
                                                 {rules.pmt_vtgpmnymin_str, rules.pmt_vtgpmnyunt_str}),
                      kMsgSeconds);
        return;
    }
    const qint64 amount = check.amount;
    // Giving the whole balance is allowed: with 5000 copper, 5000 passes and 5001 is refused.
    if (host_.selfUser().omny_copp < amount) {
        Show_NPMsgDlg(ctx().text("USGP_SDMNY_OVFWSF"), kMsgSeconds);
        return;
    }
    // On false nothing went out, so no answer would come to enable the button again; it is
    // therefore disabled only after this line.
    if (!host_.dReq_SdMnyToOwnGroup(QString::number(amount), LbEdt_SdGrpNote->text().trimmed())) return;
    SBtn_SdMnyToGrp->setS_Enabled(false);
    logLine(QStringLiteral("=========="));
    logLine(ctx().text("CAP_WAITMSG_DATAUPD"));
}

void TDlgZKGrpMny::dRec_SdMnyToGrp(const TKXZKGroupRcMnyObj* rcd, const QString& total) {
    // The total is taken over first, so an answer without a record still updates the fund display.
    set_GrpMnyCunt(total);
    if (!rcd) return;
    // Works on a copy because the record is const; a missing time is filled from the host's clock
    // for display only.
    TKXZKGroupRcMnyObj shown = *rcd;
    if (shown.sdmy_dttm.isEmpty()) shown.sdmy_dttm = host_.nowDatetime();
    addRow(TKXGrpFundList::RcMny, rowOf(shown), true);
    // Donations of other members arrive here too. They add a row but must not write to the user's
    // own log or enable a button that still waits for its own answer.
    if (rcd->sdmy_userid != host_.selfUser().user_id) return;
    logLine(QStringLiteral("=========="));
    logLine(platform::fillPlaceholders(ctx().text("USGP_MNY_SDMNYTOGRPOK"),
                                       {get_MnyKindCaption(rcd->sdmy_mytp), money(rcd->sdmy_count)}));
    SBtn_SdMnyToGrp->setS_Enabled(true);
}

void TDlgZKGrpMny::dRec_SdMnyToGrp_Err(qint32 code) {
    // A refusal also ends the wait started by the click, so the user can correct the amount and
    // send again.
    SBtn_SdMnyToGrp->setS_Enabled(true);
    Show_NPMsgDlg(ctx().text(code == kErrNoCopper ? "USGP_SDMNY_OVFWSF" : "USGP_MNY_OPEFAIL"), kMsgSeconds);
}

void TDlgZKGrpMny::logLine(const QString& line) {
    // A separate cursor on the document appends at the end without moving the edit's own cursor or
    // selection.
    QTextCursor cursor(Memo_SdMnyRcd->document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the empty document's existing block; a new block there would leave
    // a blank line on top.
    if (!Memo_SdMnyRcd->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(line);
}

// ---- histories

void TDlgZKGrpMny::moreClick(TKXGrpFundList list) {
    const size_t at = size_t(list);
    // Shows the waiting label and locks the list's controls until pageTaken releases them.
    reqLabels[at]->show();
    moreBtns[at]->setS_Enabled(false);
    hisViews[at]->setEnabled(false);
    TKXGpFundMnger& store = host_.selfGroup().GpFundMnger;
    // One request per list at a time: while one is under way its answer will serve this call too,
    // and a complete list has nothing further to fetch.
    if (!store.isReqing(list) && !store.isComplete(list)) store.dReq_More(list);
}

void TDlgZKGrpMny::pageTaken(TKXGrpFundList list) {
    const size_t at = size_t(list);
    // Ends the wait for one list. If more pages remain, the label disappears and the button works
    // again; at the end of the history the same label stays visible with the end text and the
    // button stays disabled.
    hisViews[at]->setEnabled(true);
    const bool complete = host_.selfGroup().GpFundMnger.isComplete(list);
    if (complete) reqLabels[at]->setText(ctx().text("USGP_MNY_HISDATAFULL"));
    reqLabels[at]->setVisible(complete);
    moreBtns[at]->setS_Enabled(!complete);
}

// The answered flag decides, not the number of records, so a history known to be empty is not
// requested again. Rows are appended without clearing the model, so the list must be empty when
// this is called.
template <typename T>
void TDlgZKGrpMny::showStored(TKXGrpFundList list, const TKXGpFundHistory<T>& history) {
    if (!history.answered) {
        moreClick(list);
        return;
    }
    pageTaken(list);
    for (const T& r : history.records) addRow(list, rowOf(r), false);
}

void TDlgZKGrpMny::dReq_AllHisRcdFirst() {
    // The five lists are handled independently: some may fill from the store at once while others
    // wait for their first page.
    const TKXGpFundMnger& store = host_.selfGroup().GpFundMnger;
    showStored(TKXGrpFundList::RcMny, store.rcmnylst);
    showStored(TKXGrpFundList::WnCnt, store.winctlst);
    showStored(TKXGrpFundList::BetRs, store.betrslst);
    showStored(TKXGrpFundList::Cumst, store.cumstlst);
    showStored(TKXGrpFundList::DpMny, store.dpmnylst);
}

void TDlgZKGrpMny::dRec_HisRcMnyRcd(const std::vector<const TKXZKGroupRcMnyObj*>& page) {
    // The controls are released before the rows go in, so an empty page still ends the wait. Paged
    // rows are appended, keeping the order of the page below what is already shown. The four
    // methods that follow work alike.
    pageTaken(TKXGrpFundList::RcMny);
    for (const auto* r : page) addRow(TKXGrpFundList::RcMny, rowOf(*r), false);
}
void TDlgZKGrpMny::dRec_HisWnCntRcd(const std::vector<const TKXZKGroupWinCntObj*>& page) {
    pageTaken(TKXGrpFundList::WnCnt);
    for (const auto* r : page) addRow(TKXGrpFundList::WnCnt, rowOf(*r), false);
}
void TDlgZKGrpMny::dRec_HisBetRsRcd(const std::vector<const TKXZKGroupBetObj*>& page) {
    pageTaken(TKXGrpFundList::BetRs);
    for (const auto* r : page) addRow(TKXGrpFundList::BetRs, rowOf(*r), false);
}
void TDlgZKGrpMny::dRec_HisCumstRcd(const std::vector<const TKXZKGroupCstmObj*>& page) {
    pageTaken(TKXGrpFundList::Cumst);
    for (const auto* r : page) addRow(TKXGrpFundList::Cumst, rowOf(*r), false);
}
void TDlgZKGrpMny::dRec_HisDpMnyRcd(const std::vector<const TKXZKGroupDspMnyObj*>& page) {
    pageTaken(TKXGrpFundList::DpMny);
    for (const auto* r : page) addRow(TKXGrpFundList::DpMny, rowOf(*r), false);
}

void TDlgZKGrpMny::dRec_DspMnyOpeOK(const TKXZKGroupDspMnyObj& rcd) {
    // Ends the wait of the member dispatch page and reports success there before the record joins
    // the history.
    SBtn_DspMny->setS_Enabled(true);
    showStatus(Label_DspMnyOpeNote, "USGP_MNY_OPEOK");
    // Recipients the own group knows by their names, others as sent.
    TKXZKGroupDspMnyObj shown = rcd;
    // Iterates by reference to replace ids inside the copy, leaving the caller's record with its
    // ids. An id the group cannot resolve stays as the visible text.
    for (QString& id : shown.dpmny_uslst) {
        QString name;
        if (host_.selfGroup().getUserNickByID(id, name)) id = name;
    }
    addRow(TKXGrpFundList::DpMny, rowOf(shown), true);
}

// A reward arriving live goes on top and leaves the paging controls alone, as it answers no page
// request.
void TDlgZKGrpMny::addNew_WnCnt(const TKXZKGroupWinCntObj& rcd) { addRow(TKXGrpFundList::WnCnt, rowOf(rcd), true); }

void TDlgZKGrpMny::addRow(TKXGrpFundList list, const QStringList& cells, bool attop) {
    // The model takes ownership of the items on insertion. A true attop puts the row above all
    // others, for records that arrive live; pages and stored records go to the end.
    QList<QStandardItem*> items;
    for (const QString& c : cells) {
        auto* item = new QStandardItem(c);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    QStandardItemModel* model = hisModels[size_t(list)];
    if (attop)
        model->insertRow(0, items);
    else
        model->appendRow(items);
}

QStringList TDlgZKGrpMny::rowOf(const TKXZKGroupRcMnyObj& r) const {
    // These cells, like those of the other overloads, must match the list's columns in layoutOf in
    // number and order; a new column needs a change in both places.
    return {r.sdmy_usernick, get_MnyKindCaption(r.sdmy_mytp), money(r.sdmy_count), r.sdmy_dttm, r.sdmy_note};
}

QStringList TDlgZKGrpMny::rowOf(const TKXZKGroupWinCntObj& r) const {
    // The contest type comes as text: a whole number is translated to a caption in the current
    // language, and anything else, including an empty text, is shown as it came.
    bool numeric = false;
    const qint32 code = r.wct_cttp.toInt(&numeric);
    return {r.wct_bchname,
            numeric ? get_CntCaptionByCode(ctx().lang, code) : r.wct_cttp,
            get_MnyKindCaption(r.wct_mytp),
            money(r.wct_count),
            r.wct_date,
            nameList(r.wct_uslst)};
}

QStringList TDlgZKGrpMny::rowOf(const TKXZKGroupBetObj& r) const {
    return {r.gpbet_usernick, get_MnyKindCaption(r.gpbet_mytp), money(r.gpbet_count), r.gpbet_dttm};
}

QStringList TDlgZKGrpMny::rowOf(const TKXZKGroupCstmObj& r) const {
    // Spending rows carry no user; the last cell is the reason, worded by the record itself for
    // the current language.
    return {get_MnyKindCaption(r.gpctm_mytp), money(r.gpctm_count), r.gpctm_dttm, r.get_CtmReasonShowStr(ctx().lang)};
}

QStringList TDlgZKGrpMny::rowOf(const TKXZKGroupDspMnyObj& r) const {
    // The recipients are shown as found in the list, so ids must be replaced by names beforehand,
    // as dRec_DspMnyOpeOK does.
    return {get_MnyKindCaption(r.dpmny_mytp), money(r.dpmny_count), r.dpmny_dttm, r.dpmny_opuser,
            nameList(r.dpmny_uslst),          r.dpmny_note};
}
