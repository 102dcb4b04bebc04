/*
 * Builds the mail window's widgets and moves mail between the host's store, six list models and
 * one reader page. One numbering runs through it: button, page and box n belong together for 1 to
 * 6, while the per-box arrays keep box n at index n - 1. A request checks its input, starts the
 * wait with set_DlgEnabled(false) and then calls the host. The dNtRec_ methods take the answers:
 * they bring the models and notes up to date, end the wait and often choose the next page. The
 * nmail_ fields hold the reader's list, row, box and mail id, and must be set before
 * doShow_MailCont draws its buttons.
 */
#include "CDlgZKUserMail.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "platform/WindowMessage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QStyle>
#include <QTreeView>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kMailClientW = 720;
constexpr int kMailClientH = 500;
constexpr int kLeftW = 150;
// Width of a page beside the button column: 720 - 150 - 8 = 562.
constexpr int kPageW = kMailClientW - kLeftW - 8;
constexpr quint32 kMsgDropDialog = 2032;
constexpr int kNoteH = 24;
constexpr int kMsgSeconds = 20;
// Index of the reader in PgCtrl_All. It holds only while the constructor adds the write page
// first, then the six boxes, then the reader.
constexpr int kReaderPage = 7;
constexpr int kReadIcon = 23;
constexpr int kUnreadIcon = 22;

// Indexed by button position, which is also the page index: 0 for the write page, 1 to 6 for the
// boxes.
const char* const kLeftKeys[7] = {"UMIL_WRTM", "UMIL_BXRC", "SMIL_CAP", "UMIL_BXGP",
                                  "UMIL_BXFV", "UMIL_BXSD", "UMIL_BXRP"};
// Indexed by box - 1. The short names go into the object names of a box page's controls, so box 1
// gets SBtn_Rc_DelSel.
const char* const kShortNames[6] = {"Rc", "Sys", "Grp", "Fav", "SBx", "Rpt"};
const char* const kViewNames[6] = {"LstVw_RcBox",  "LstVw_SysBox", "LstVw_GrpBox",
                                   "LstVw_FavBox", "LstVw_SndBox", "LstVw_RptBox"};

// Creates a child widget and names it. The parent owns the widget, so nothing here deletes one by
// hand.
template <typename W>
W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// A list that is too short gives a null image instead of an index past its end. The index itself
// must not be negative.
QImage iconAt(const QList<QImage>& icons, int index) { return index < icons.size() ? icons[index] : QImage(); }

}  // namespace

TDlgZKUserMail::TDlgZKUserMail(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKUserMailHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgZKUserMail"));
    answerWait_.setSingleShot(true);
    // If no answer stops the timer first, the content is enabled again after kAnswerWaitMs, 10
    // seconds. This cancels nothing: an answer that comes later is still handled in full by its
    // dNtRec_ method.
    answerWait_.setInterval(kAnswerWaitMs);
    connect(&answerWait_, &QTimer::timeout, this, [this] { set_DlgEnabled(true); });
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    // The 10 by 36 added to the client size is room for the window's frame and title, which gives
    // 730 by 536. The size is then fixed, so every position below can be a plain number.
    resize(QSize(kMailClientW, kMailClientH) + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    // The cast picks QWidget's own setFont, whatever the skin base class may declare under that
    // name.
    static_cast<QWidget&>(*this).setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(ctx.text("UMIL_CAP"));
    QWidget* base = Panel_SPF_ContBase;
    QFont bold = ctx.fonts.SFT_NORM.font;
    bold.setBold(true);

    for (int i = 0; i < 7; ++i) {
        auto* b = make<TKXImgGdiBitBtn>(base, QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        // Write and the six boxes: icons 0 to 5 of the mail icons; the report box has none.
        const KXFont& font = i == 0 ? ctx.fonts.SFT_BIG : i == 6 ? ctx.fonts.SFT_XBIG : ctx.fonts.SFT_NORM;
        TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, ctx.pictures, ctx.pictures.UsMailIcnList.value(i),
                                                 ctx.pictures.UsMailIcnList_A.value(i), font, i == 0 || i == 6);
        b->setS_IconMargin(9);
        // Over the dark skin the buttons' own text is light; the pressed one has a light face.
        b->setS_FontColor(0xFFFFFF);
        b->setS_PrsFontColor(0);
        b->setCaption(ctx.text(kLeftKeys[i]));
        b->setGeometry(6, 8 + i * 44, kLeftW - 12, 38);
        // The button's position is captured by value and serves directly as the page index.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { set_ToolsBtnDown(i); });
        lftbt_list[size_t(i)] = b;
    }
    Chk_AutoDlg = make<QCheckBox>(base, QStringLiteral("Chk_AutoDlg"));
    Chk_AutoDlg->setText(ctx.text("UMIL_NT_ATDLG"));
    Chk_AutoDlg->setFont(ctx.fonts.SFT_NORM.font);
    Chk_AutoDlg->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));
    Chk_AutoDlg->setGeometry(2, kMailClientH - 50, kLeftW - 2, 30);

    PgCtrl_All = make<QStackedWidget>(base, QStringLiteral("PgCtrl_All"));
    PgCtrl_All->setGeometry(kLeftW, 4, kPageW, kMailClientH - 8);
    PgCtrl_All->setFont(ctx.fonts.SFT_NORM.font);

    // Write page.
    auto* write = make<QWidget>(PgCtrl_All, QStringLiteral("TbSht_1"));
    auto* lblUs = make<TKXPlainLabel>(write, QStringLiteral("Lbl_Sd_Us"));
    lblUs->setText(ctx.text("UMIL_SDTO") + QStringLiteral(" : "));
    lblUs->setGeometry(8, 14, 70, 26);
    Edt_Sd_Us = make<QLineEdit>(write, QStringLiteral("Edt_Sd_Us"));
    Edt_Sd_Us->setGeometry(80, 12, 300, 30);
    auto* lblUsNt = make<TKXPlainLabel>(write, QStringLiteral("Lbl_Sd_Us_Nt"));
    lblUsNt->setText(QStringLiteral(" ( ") + ctx.text("CAP_USNICK") + QStringLiteral(" ) "));
    lblUsNt->setFont(bold);
    lblUsNt->setStyleSheet(QStringLiteral("color: #800000"));
    lblUsNt->setGeometry(388, 14, 180, 26);
    auto* lblTitle = make<TKXPlainLabel>(write, QStringLiteral("Lbl_Sd_Title"));
    lblTitle->setText(ctx.text("UMIL_TITE") + QStringLiteral(" : "));
    lblTitle->setGeometry(8, 54, 70, 26);
    Edt_Sd_Title = make<QLineEdit>(write, QStringLiteral("Edt_Sd_Title"));
    // The edit refuses typing past 30 characters; doShow_WriteToUser cuts the titles it is given
    // to the same length.
    Edt_Sd_Title->setMaxLength(kTitleMax);
    Edt_Sd_Title->setGeometry(80, 52, 300, 30);
    auto* lblTitleNt = make<TKXPlainLabel>(write, QStringLiteral("Lbl_Sd_Title_Nt"));
    QString inwd = ctx.text("UMIL_INWD");
    inwd.replace(QStringLiteral("%1%"), QString::number(kTitleMax));
    lblTitleNt->setText(QStringLiteral(" ( ") + inwd + QStringLiteral(" ) "));
    lblTitleNt->setFont(bold);
    lblTitleNt->setStyleSheet(QStringLiteral("color: #800000"));
    lblTitleNt->setGeometry(388, 54, 180, 26);
    RhEdt_WrtMail = make<QTextEdit>(write, QStringLiteral("RhEdt_WrtMail"));
    RhEdt_WrtMail->setAcceptRichText(false);
    RhEdt_WrtMail->setGeometry(8, 94, kPageW - 16, kMailClientH - 170);
    // QTextEdit has no maximum length, so longer text is cut after the change. setPlainText raises
    // textChanged again, but by then the text has exactly kContentMax characters and the second
    // pass does nothing: 301 characters become 300 and it stops there.
    connect(RhEdt_WrtMail, &QTextEdit::textChanged, this, [this] {
        const QString text = RhEdt_WrtMail->toPlainText();
        if (text.size() > kContentMax) RhEdt_WrtMail->setPlainText(text.left(kContentMax));
    });
    SBtn_Sd_Clr = make<TKXImgGdiBitBtn>(write, QStringLiteral("SBtn_Sd_Clr"));
    SBtn_Sd_Send = make<TKXImgGdiBitBtn>(write, QStringLiteral("SBtn_Sd_Send"));
    // The two buttons stand at x 326 and 442; with a width of 108 this leaves a gap of 8 between
    // them.
    for (auto [b, key, x] :
         {std::tuple{SBtn_Sd_Clr, "UMIL_CLRC", kPageW - 236}, std::tuple{SBtn_Sd_Send, "UMIL_SNED", kPageW - 120}}) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        b->setCaption(ctx.text(key));
        b->setGeometry(x, kMailClientH - 64, 108, 34);
    }
    // Clears the mail's text only; receiver and title stay.
    connect(SBtn_Sd_Clr, &TKXImgGdiBitBtn::OnClick, RhEdt_WrtMail, &QTextEdit::clear);
    connect(SBtn_Sd_Send, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::dNtSnd_WritMail);
    PgCtrl_All->addWidget(write);

    // The order of the addWidget calls sets the page indexes: write is 0, the boxes take 1 to 6
    // and the reader becomes 7. A page added in between would break the match with the left
    // buttons and kReaderPage.
    for (qint32 box = 1; box <= 6; ++box) PgCtrl_All->addWidget(makeBoxPage(box));

    // Reader.
    auto* reader = make<QWidget>(PgCtrl_All, QStringLiteral("TbSht_8"));
    // Makes one line of the reader, a label and a read-only edit. The last argument, when not
    // null, also stores the label in a member, for the labels doShow_MailCont has to change or
    // hide later.
    const auto row = [&](const char* label, const char* edit, int y, QLabel** l) {
        auto* lb = make<TKXPlainLabel>(reader, QLatin1String(label));
        lb->setGeometry(8, y + 2, 80, 26);
        if (l) *l = lb;
        auto* e = make<QLineEdit>(reader, QLatin1String(edit));
        e->setReadOnly(true);
        e->setGeometry(90, y, 307, 30);
        return std::pair{lb, e};
    };
    // This label gets no text here: doShow_MailCont writes sender or receiver into it, depending
    // on the box.
    auto us = row("Lbl_Mct_Us", "Edt_Mct_Us", 8, &Lbl_Mct_Us);
    Edt_Mct_Us = us.second;
    auto dt = row("Lbl_Mct_DT", "Edt_Mct_DT", 44, nullptr);
    dt.first->setText(ctx.text("USGP_MNY_DATETIME") + QStringLiteral(" : "));
    Edt_Mct_DT = dt.second;
    auto title = row("Lbl_Mct_Title", "Edt_Mct_Title", 80, nullptr);
    title.first->setText(ctx.text("UMIL_TITE") + QStringLiteral(" : "));
    Edt_Mct_Title = title.second;
    auto rpt = row("Lbl_Mct_UsRpt", "Edt_Mct_UsRpt", 116, &Lbl_Mct_UsRpt);
    rpt.first->setText(ctx.text("UMIL_RCUS") + QStringLiteral(" : "));
    Edt_Mct_UsRpt = rpt.second;
    Lbl_Mct_UsRptNt = make<TKXPlainLabel>(reader, QStringLiteral("Lbl_Mct_UsRptNt"));
    Lbl_Mct_UsRptNt->setText(QStringLiteral("  ") + ctx.text("UMIL_PTNT"));
    Lbl_Mct_UsRptNt->setFont(bold);
    Lbl_Mct_UsRptNt->setStyleSheet(QStringLiteral("color: #800000"));
    Lbl_Mct_UsRptNt->setGeometry(404, 118, 160, 26);
    // The receiver line matters only for mail of the report box; doShow_MailCont shows it there.
    // The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Mct_UsRpt), static_cast<QWidget*>(Edt_Mct_UsRpt),
                       static_cast<QWidget*>(Lbl_Mct_UsRptNt)})
        w->hide();
    RhEdt_Mct = make<QTextEdit>(reader, QStringLiteral("RhEdt_Mct"));
    RhEdt_Mct->setReadOnly(true);
    RhEdt_Mct->setAcceptRichText(false);
    RhEdt_Mct->setGeometry(8, 152, kPageW - 16, kMailClientH - 228);
    SBtn_Mct_Pres = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Pres"));
    SBtn_Mct_Next = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Next"));
    SBtn_Mct_Reply = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Reply"));
    SBtn_Mct_Rpt = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Rpt"));
    SBtn_Mct_Fav = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Fav"));
    SBtn_Mct_Del = make<TKXImgGdiBitBtn>(reader, QStringLiteral("SBtn_Mct_Del"));
    const std::tuple<TKXImgGdiBitBtn*, QString, int, int> readerButtons[] = {
        {SBtn_Mct_Pres, QStringLiteral("<<"), 8, 60},     {SBtn_Mct_Next, QStringLiteral(">>"), 74, 60},
        {SBtn_Mct_Reply, ctx.text("UMIL_RWML"), 190, 84}, {SBtn_Mct_Rpt, ctx.text("UMIL_TORP"), 280, 84},
        {SBtn_Mct_Fav, ctx.text("UMIL_TOFV"), 370, 84},   {SBtn_Mct_Del, ctx.text("ZKCSMCT_RLM_UIDDEL"), 460, 84}};
    for (const auto& [b, caption, x, w] : readerButtons) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        b->setCaption(caption);
        b->setGeometry(x, kMailClientH - 64, w, 34);
    }
    SBtn_Mct_Pres->setToolTip(ctx.text("UMIL_PRES"));
    SBtn_Mct_Next->setToolTip(ctx.text("UMIL_NEXT"));
    connect(SBtn_Mct_Pres, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::doShow_NowIdxMail_Pres);
    connect(SBtn_Mct_Next, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::doShow_NowIdxMail_Next);
    connect(SBtn_Mct_Reply, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::SBtn_Mct_ReplyClick);
    connect(SBtn_Mct_Rpt, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::dNtSnd_RptMail);
    connect(SBtn_Mct_Fav, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::dNtSnd_FavMail);
    connect(SBtn_Mct_Del, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKUserMail::dNtSnd_DelMailNVw);
    PgCtrl_All->addWidget(reader);

    // A child of the window itself, not of the content panel: the panel is disabled during a wait,
    // and the notice has to stand over it.
    Pnl_WtInfoBase = make<TKXPlainLabel>(this, QStringLiteral("Pnl_WtInfoBase"));
    auto* wait = static_cast<QLabel*>(Pnl_WtInfoBase);
    wait->setText(ctx.text("CAP_WAITMSG_DATAREQ"));
    wait->setAlignment(Qt::AlignCenter);
    wait->setFont(ctx.fonts.SFT_BIG.font);
    wait->setStyleSheet(QStringLiteral("color: #800000; background: #f4ecd8; border: 1px solid #800000"));
    wait->setGeometry((width() - 340) / 2, (height() - 60) / 2, 340, 60);
    wait->hide();

    Edt_Sd_Title->setText(ctx.text("UMIL_NOTI"));
}

// Builds the page of one box, 1 to 6, and fills index box - 1 of every per-box array. A number
// outside that range would index past the name tables, so the constructor's loop is the measure
// for callers.
QWidget* TDlgZKUserMail::makeBoxPage(qint32 box) {
    const TKXUiContext& c = ctx();
    const QString sn = QLatin1String(kShortNames[box - 1]);
    auto* page = make<QWidget>(PgCtrl_All, QStringLiteral("TbSht_%1").arg(box + 1));
    QStringList headers{QString()};
    // The headings fix the number of columns: three for system mail, five for reports, four for
    // the others. The width code below counts its columns by the same rule, so both must change
    // together.
    switch (box) {
    case kMailSys: headers << c.text("UMIL_TITE") << c.text("USGP_MNY_DATETIME"); break;
    case kMailGrp: headers << c.text("CAP_PTGROUP") << c.text("UMIL_TITE") << c.text("USGP_MNY_DATETIME"); break;
    case kMailSnd: headers << c.text("UMIL_RCUS") << c.text("UMIL_TITE") << c.text("USGP_MNY_DATETIME"); break;
    case kMailRpt:
        headers << c.text("UMIL_SDUS") << c.text("UMIL_RCUS") << c.text("UMIL_TITE") << c.text("USGP_MNY_DATETIME");
        break;
    default: headers << c.text("UMIL_SDUS") << c.text("UMIL_TITE") << c.text("USGP_MNY_DATETIME"); break;
    }
    const QList<QImage> icons = host_.iconList();
    auto* model = new TKXMailBoxModel(host_.mailStore(), box, headers, iconAt(icons, kReadIcon),
                                      iconAt(icons, kUnreadIcon), this);
    auto* view = make<QTreeView>(page, QLatin1String(kViewNames[box - 1]));
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setGeometry(4, 4, kPageW - 8, kMailClientH - 92 - kNoteH);
    // Room for the vertical scroll bar, so that no row needs a horizontal one.
    const int w = view->width() - 4 - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int first = 40;
    const int other = box == kMailRpt ? 90 : (box == kMailSys ? 0 : (box == kMailGrp ? 130 : 100));
    const int date = box == kMailSys || box == kMailGrp ? 150 : 150;
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->setColumnWidth(0, first);
    // col walks over the columns that exist in this box. System mail has no name column, so its
    // title is column 1 and its date 2; reports have two names, so title and date are 3 and 4.
    int col = 1;
    if (box != kMailSys) view->setColumnWidth(col++, other);
    if (box == kMailRpt) view->setColumnWidth(col++, other);
    const int used = first + (box == kMailRpt ? 2 * other : (box == kMailSys ? 0 : other)) + date;
    view->setColumnWidth(col++, std::max(80, w - used));
    view->setColumnWidth(col, date);
    // The box number is captured because an index alone does not tell LstVw_DblClick which list it
    // came from.
    connect(view, &QTreeView::doubleClicked, this,
            [this, box](const QModelIndex& index) { LstVw_DblClick(box, index); });
    const size_t i = size_t(box - 1);
    lstvw[i] = view;
    models[i] = model;

    chkSelAll[i] = make<QCheckBox>(page, QStringLiteral("ChkBx_%1_SelAll").arg(sn));
    chkSelAll[i]->setText(c.text("CAP_SELALL"));
    chkSelAll[i]->setGeometry(8, kMailClientH - 80, 80, 30);
    connect(chkSelAll[i], &QCheckBox::toggled, model, &TKXMailBoxModel::tickAll);
    // The page is stacked by hand: the list ends at y 387, the note fills 389 to 412 and the
    // buttons start at 418. Changing kNoteH moves the list's end and keeps this order.
    const int by = kMailClientH - 82;
    btnDelSel[i] = make<TKXImgGdiBitBtn>(page, QStringLiteral("SBtn_%1_DelSel").arg(sn));
    btnDelAll[i] = make<TKXImgGdiBitBtn>(page, QStringLiteral("SBtn_%1_DelAll").arg(sn));
    btnReqMore[i] = make<TKXImgGdiBitBtn>(page, QStringLiteral("SBtn_%1_ReqMore").arg(sn));
    const std::tuple<TKXImgGdiBitBtn*, const char*, int> buttons[] = {
        {btnDelSel[i], "SMIL_DELMT", 92},
        {btnDelAll[i], "MENU_DELALLSYSMAIL", 196},
        {btnReqMore[i], "USGP_MNY_REQMORE", kPageW - 100}};
    for (const auto& [b, key, x] : buttons) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, c.pictures, c.fonts.SFT_NORM, false);
        b->setCaption(c.text(key));
        b->setGeometry(x, by, 96, 34);
    }
    connect(btnDelSel[i], &TKXImgGdiBitBtn::OnClick, this, [this, box] { dNtSnd_DelMailSel(box); });
    connect(btnDelAll[i], &TKXImgGdiBitBtn::OnClick, this, [this, box] { dNtSnd_DelMailAll(box); });
    connect(btnReqMore[i], &TKXImgGdiBitBtn::OnClick, this, [this, box] { dNtSnd_MoreMailLst(box); });
    lblCtNt[i] = make<TKXPlainLabel>(page, QStringLiteral("Lbl_%1_CtNt").arg(sn));
    QFont bold = c.fonts.SFT_NORM.font;
    bold.setBold(true);
    lblCtNt[i]->setFont(bold);
    lblCtNt[i]->setStyleSheet(QStringLiteral("color: #800000"));
    // Its own line under the list: the note is longer than the room between the buttons.
    lblCtNt[i]->setGeometry(8, view->geometry().bottom() + 2, kPageW - 16, kNoteH);
    return page;
}

void TDlgZKUserMail::to_PaintInnerBkImg(bool) {
    for (TKXImgGdiBitBtn* b : lftbt_list) b->reDraw_BkChanged();
}

// Null for a number that is no box, such as the -1 and -2 that newMail_Drt and doShow_MailDir may
// carry. Callers with a number from outside must test the result.
TKXMailBoxModel* TDlgZKUserMail::get_MailDirModel(qint32 maildir) const {
    return isMailBox(maildir) ? models[size_t(maildir - 1)] : nullptr;
}

QTreeView* TDlgZKUserMail::get_MailDirListVw(qint32 maildir) const {
    return isMailBox(maildir) ? lstvw[size_t(maildir - 1)] : nullptr;
}

int TDlgZKUserMail::activePage() const { return PgCtrl_All->currentIndex(); }

// Visible means visible on screen in Qt, so this is also false while the window itself is hidden,
// even if a request still waits.
bool TDlgZKUserMail::isWaiting() const { return Pnl_WtInfoBase->isVisible(); }

// An empty text opens no message, so callers can pass the text for an error code without testing
// it.
void TDlgZKUserMail::showMsg(const QString& text) {
    if (!text.isEmpty()) Show_NPMsgDlg(text, kMsgSeconds);
}

// ---- Showing

void TDlgZKUserMail::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    set_DlgEnabled(true);
    to_PaintInnerBkImg(true);
    ini_AllMailLst();
    TKXUsMailMng& store = host_.mailStore();
    // Managers get the first page of reports without asking. This comes after set_DlgEnabled(true)
    // above, which would otherwise end the wait that the request starts.
    if (host_.selfIsManager() && store.pageIndex(kMailRpt) <= 0 && !store.isComplete(kMailRpt))
        dNtSnd_MoreMailLst(kMailRpt);
    Chk_AutoDlg->setChecked(host_.openDialogOnNewMail());
}

// Fills the models from the mail the store already holds, then picks the first page: a pushed mail
// opens in the reader, otherwise newMail_Drt chooses the page. The report button is hidden from
// users who are not managers.
void TDlgZKUserMail::ini_AllMailLst() {
    lftbt_list[6]->setVisible(host_.selfIsManager());
    TKXUsMailMng& store = host_.mailStore();
    for (qint32 box = 1; box <= 6; ++box) {
        models[size_t(box - 1)]->appendIds(store.mailIds(box));
        reLoad_MailLstNote(box);
    }
    if (const TKXUsMailInfo* pushed = store.newMail_Obj())
        doShow_MailClr(*pushed);
    else
        doShow_MailDir(store.newMail_Drt);
    // Cleared only after use: pushed points to the store's object, and doShow_MailClr reads it.
    // Both marks count for one opening of the window.
    store.clearNewMailObj();
    store.newMail_Drt = -1;
}

void TDlgZKUserMail::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // The base class may refuse the close; then the window stays, and neither the option nor the
    // close message may go out.
    if (!event->isAccepted()) return;
    // The host is called only when the setting really changed.
    if (Chk_AutoDlg->isChecked() != host_.openDialogOnNewMail()) host_.setOpenDialogOnNewMail(Chk_AutoDlg->isChecked());
    platform::sendMessage(host_.ZKMForm(), kMsgDropDialog, kDialogKind, kDialogKind);
}

// ---- Pages

void TDlgZKUserMail::set_ToolsBtnDown(int position) {
    if (position < 0 || position > 6) return;
    for (int i = 0; i < 7; ++i) lftbt_list[size_t(i)]->setDown(i == position);
    if (PgCtrl_All->currentIndex() != position) PgCtrl_All->setCurrentIndex(position);
}

// The reader has no button of its own. doShow_MailCont presses the button of the mail's box again
// after this call.
void TDlgZKUserMail::set_ToolsBtnAllUp() {
    for (TKXImgGdiBitBtn* b : lftbt_list) b->setDown(false);
    PgCtrl_All->setCurrentIndex(kReaderPage);
}

// A box number shows that box and -2 shows the reader; everything else, including the -1 that
// stands for no new mail, falls back to the write page.
void TDlgZKUserMail::doShow_MailDir(qint32 maildir) {
    if (isMailBox(maildir))
        set_ToolsBtnDown(maildir);
    else if (maildir == -2)
        set_ToolsBtnAllUp();
    else
        set_ToolsBtnDown(0);
}

// Starts or ends the wait for an answer. Starting again while already waiting restarts the full
// interval, since QTimer::start does so. There is one wait and no count of requests, so a single
// call with true ends it, however many requests are out.
void TDlgZKUserMail::set_DlgEnabled(bool enabled) {
    if (enabled)
        answerWait_.stop();
    else
        answerWait_.start();
    Panel_SPF_ContBase->setEnabled(enabled);
    Pnl_WtInfoBase->setVisible(!enabled);
    // Brings the notice above its siblings, or the content panel could cover it.
    if (!enabled) Pnl_WtInfoBase->raise();
}

// Must follow each change in a model's rows: the note, the button for more mail and the one for
// deleting all depend on the row count or on the store's state.
void TDlgZKUserMail::reLoad_MailLstNote(qint32 maildir) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    if (!model) return;
    const size_t i = size_t(maildir - 1);
    lblCtNt[i]->setText(host_.mailStore().get_MailCtReqNote(maildir, model->rowCount()));
    btnReqMore[i]->setS_Enabled(!host_.mailStore().isComplete(maildir));
    btnDelAll[i]->setS_Enabled(model->rowCount() > 0);
}

// ---- Writing

void TDlgZKUserMail::doShow_WriteToUser(const QString& usnick) { doShow_WriteToUser(usnick, ctx().text("UMIL_NOTI")); }

// Replaces whatever stands on the write page, including text the user had begun.
void TDlgZKUserMail::doShow_WriteToUser(const QString& usnick, const QString& title) {
    Edt_Sd_Us->setText(usnick);
    Edt_Sd_Title->setText(title.left(kTitleMax));
    RhEdt_WrtMail->clear();
    set_ToolsBtnDown(0);
}

// Checks receiver, own nick, title and text in this order and reports only the first failure.
// Nothing is sent and no wait starts until all four pass.
void TDlgZKUserMail::dNtSnd_WritMail() {
    const auto missing = [this](const char* key) {
        QString text = ctx().text("MSG_DATAEP_ERRIPT");
        text.replace(QStringLiteral("%1%"), QStringLiteral("【 ") + ctx().text(key) + QStringLiteral(" 】"));
        showMsg(text);
    };
    const QString receivers = Edt_Sd_Us->text().trimmed();
    if (receivers.isEmpty()) return missing("UMIL_RCUS");
    if (receivers == host_.selfUserNick()) return showMsg(ctx().text("UMIL_SDNT1"));
    const QString title = Edt_Sd_Title->text().trimmed();
    if (title.isEmpty()) return missing("UMIL_TITE");
    // Text made only of blanks and line breaks counts as missing. The lines are sent as typed,
    // joined with CR LF: "a" and "b" on two lines go out as "a\r\nb", so each break adds one
    // character to the length counted in the editor.
    const QStringList lines = RhEdt_WrtMail->toPlainText().split(u'\n');
    if (std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); }))
        return missing("SMIL_CONT");
    // The wait starts before the host is called. In the reverse order, an answer given inside the
    // call would end the wait first and leave the content disabled until the timer runs out.
    set_DlgEnabled(false);
    host_.dSnd_MailSend(true, receivers, title, lines.join(QStringLiteral("\r\n")));
}

// ---- Box requests

void TDlgZKUserMail::dNtSnd_MoreMailLst(qint32 maildir) {
    if (!isMailBox(maildir)) return;
    set_DlgEnabled(false);
    host_.dSnd_MailReqMore(maildir, host_.mailStore().pageIndex(maildir));
}

void TDlgZKUserMail::dNtSnd_DelMailSel(qint32 maildir) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    if (!model) return;
    // The ticked rows count, not the rows highlighted in the view; the two are separate here.
    const QStringList ids = model->tickedIds();
    if (ids.isEmpty()) return showMsg(ctx().text("UMIL_NOSE"));
    set_DlgEnabled(false);
    host_.dSnd_MailBoxSelDel(maildir, ids);
}

void TDlgZKUserMail::dNtSnd_DelMailAll(qint32 maildir) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    if (!model || model->rowCount() == 0) return;
    set_DlgEnabled(false);
    host_.dSnd_MailBoxAllDel(maildir);
}

// Works on the mail last drawn by doShow_MailCont, which sets nmail_id and nmail_dir together.
// Until a mail has been shown the id is empty and nothing is sent; the two methods below keep the
// same rule.
void TDlgZKUserMail::dNtSnd_DelMailNVw() {
    if (nmail_id.isEmpty()) return;
    set_DlgEnabled(false);
    host_.dSnd_MailBoxSelDel(nmail_dir, {nmail_id});
}

void TDlgZKUserMail::dNtSnd_FavMail() {
    if (nmail_id.isEmpty()) return;
    set_DlgEnabled(false);
    host_.dSnd_MailToFav(nmail_dir, nmail_id);
}

void TDlgZKUserMail::dNtSnd_RptMail() {
    if (nmail_id.isEmpty()) return;
    set_DlgEnabled(false);
    host_.dSnd_MailToRpt(nmail_dir, nmail_id);
}

// ---- Reading

void TDlgZKUserMail::LstVw_DblClick(qint32 maildir, const QModelIndex& index) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    if (!model || !index.isValid() || !model->mailAt(index.row())) return;
    // List, row and box are noted before opening, as doOpen_LstVwMail leaves them alone when it
    // first has to ask for the text. nmail_id stays with the mail still on screen until the new
    // one is drawn.
    nmail_lstvwctrl = model;
    nmail_idx = index.row();
    nmail_dir = maildir;
    doOpen_LstVwMail(*model, index.row());
}

// Shows the mail at once if its text is already held. Otherwise it only asks for it, and
// dNtRec_MailContInfo opens the reader when the answer comes.
void TDlgZKUserMail::doOpen_LstVwMail(TKXMailBoxModel& model, int row) {
    const TKXUsMailInfo* mail = model.mailAt(row);
    if (!mail) return;
    if (mail->is_rccont) {
        nmail_idx = row;
        // True on the last row: of five rows, row 4 sets it. It must be set before
        // doShow_MailCont, which takes the state of the next button from it.
        nmail_idx_full = row == model.rowCount() - 1;
        doShow_MailCont(*mail);
        return;
    }
    set_DlgEnabled(false);
    host_.dSnd_MailClrCont(mail->mail_drt, mail->mail_id, mail->is_readed);
}

void TDlgZKUserMail::doSet_NowMailIdx(qint32 maildir, const QString& mailid) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    nmail_idx = model ? model->rowOf(mailid) : -1;
    // True unless another row follows: with five rows, index 3 gives false, while 4 and -1 give
    // true. Without a model the index is -1, so the first test fails and the null pointer is never
    // used.
    nmail_idx_full = !(nmail_idx >= 0 && nmail_idx < model->rowCount() - 1);
}

// Opens a mail that did not come from a click in a list, such as a pushed mail or an answer. It
// finds list and row from the mail itself, so that the previous and next buttons work from there.
void TDlgZKUserMail::doShow_MailClr(const TKXUsMailInfo& mail) {
    nmail_dir = mail.mail_drt;
    nmail_lstvwctrl = get_MailDirModel(nmail_dir);
    doSet_NowMailIdx(nmail_dir, mail.mail_id);
    doShow_MailCont(mail);
}

void TDlgZKUserMail::doShow_MailCont(const TKXUsMailInfo& mail) {
    nmail_id = mail.mail_id;
    nmail_dir = mail.mail_drt;
    const qint32 box = mail.mail_drt;
    // Only received and group mail can be reported, only once, and not by a manager. Saving as
    // favourite is also open to system mail, and a reply only to received mail.
    SBtn_Mct_Rpt->setVisible((box == kMailRec || box == kMailGrp) && !mail.is_rpted && !host_.selfIsManager());
    SBtn_Mct_Fav->setVisible(box == kMailRec || box == kMailGrp || box == kMailSys);
    SBtn_Mct_Reply->setVisible(box == kMailRec);
    Edt_Mct_Title->setFixedWidth(SBtn_Mct_Fav->isVisibleTo(this) ? 236 : 307);
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Mct_UsRpt), static_cast<QWidget*>(Edt_Mct_UsRpt),
                       static_cast<QWidget*>(Lbl_Mct_UsRptNt)})
        w->setVisible(box == kMailRpt);
    Edt_Mct_UsRpt->setText(mail.rcus_nk);
    // Starts from the date field's font, which stays plain. The name field's own font may still be
    // bold from a system mail shown before.
    QFont font = Edt_Mct_DT->font();
    if (box == kMailSnd) {
        Lbl_Mct_Us->setText(ctx().text("UMIL_RCUS") + QStringLiteral(" : "));
        Edt_Mct_Us->setText(mail.rcus_nk);
    } else {
        Lbl_Mct_Us->setText(ctx().text("UMIL_SDUS") + QStringLiteral(" : "));
        Edt_Mct_Us->setText(mail.get_MailSdUser());
        font.setBold(box == kMailSys);
    }
    Edt_Mct_Us->setFont(font);
    Edt_Mct_Us->setStyleSheet(box == kMailSys ? QStringLiteral("color: #800000") : QString());
    Edt_Mct_DT->setText(mail.mail_datetm);
    Edt_Mct_Title->setText(mail.mail_title);
    RhEdt_Mct->setPlainText(mail.mail_cont);
    // Relies on nmail_idx and nmail_idx_full being up to date for this mail, so callers set them
    // first.
    SBtn_Mct_Pres->setS_Enabled(nmail_idx > 0);
    SBtn_Mct_Next->setS_Enabled(!nmail_idx_full);
    set_ToolsBtnAllUp();
    // Has to come after set_ToolsBtnAllUp, which has just released this button too.
    if (isMailBox(box)) lftbt_list[size_t(box)]->setDown(true);
    // The first opening tells the host that the mail was read. The parameter is const, so the mark
    // goes to the store's own object, and it is set before rowChanged so that the row is redrawn
    // as read. A mail already marked sends nothing.
    if (!mail.is_readed) {
        host_.dSnd_UMailBeRd(box, mail.mail_id);
        if (TKXUsMailInfo* held = host_.mailStore().get_Mail(box, mail.mail_id)) held->is_readed = true;
        if (TKXMailBoxModel* model = get_MailDirModel(box)) model->rowChanged(mail.mail_id);
    }
}

// Moves one row down and opens it; on the last row it turns the button off and asks for more mail
// unless the box is complete. If the reader has no list, it shows the received box instead.
void TDlgZKUserMail::doShow_NowIdxMail_Next() {
    if (!nmail_lstvwctrl) return doShow_MailDir(kMailRec);
    if (nmail_idx < nmail_lstvwctrl->rowCount() - 1) {
        ++nmail_idx;
        doOpen_LstVwMail(*nmail_lstvwctrl, nmail_idx);
        return;
    }
    nmail_idx_full = true;
    SBtn_Mct_Next->setS_Enabled(false);
    if (!host_.mailStore().isComplete(nmail_dir)) dNtSnd_MoreMailLst(nmail_dir);
}

void TDlgZKUserMail::doShow_NowIdxMail_Pres() {
    if (!nmail_lstvwctrl) return doShow_MailDir(kMailRec);
    if (nmail_idx <= 0) {
        SBtn_Mct_Pres->setS_Enabled(false);
        return;
    }
    --nmail_idx;
    doOpen_LstVwMail(*nmail_lstvwctrl, nmail_idx);
}

// Opens whatever now stands at the reader's old position, after a mail has left the list. If row 2
// was removed, the mail that followed is now row 2; if row 4 of five was removed, the clamp gives
// row 3. An empty list leads back to the box's page.
void TDlgZKUserMail::doShow_NowIdxMail() {
    if (!nmail_lstvwctrl) return doShow_MailDir(kMailRec);
    const int rows = nmail_lstvwctrl->rowCount();
    if (rows == 0) return doShow_MailDir(nmail_dir);
    nmail_idx = std::clamp(nmail_idx, 0, rows - 1);
    doOpen_LstVwMail(*nmail_lstvwctrl, nmail_idx);
}

// The reply button shows only for received mail, so the name field holds the sender here. The
// prefix counts towards the 30 characters of the title, so a long title loses its end.
void TDlgZKUserMail::SBtn_Mct_ReplyClick() {
    doShow_WriteToUser(Edt_Mct_Us->text(), ctx().text("UMIL_RWML") + QStringLiteral(" : ") + Edt_Mct_Title->text());
}

// ---- Answers

void TDlgZKUserMail::dNtRec_MoreMailLst(qint32 maildir, const QList<const TKXUsMailInfo*>& mails) {
    TKXMailBoxModel* model = get_MailDirModel(maildir);
    if (model) {
        model->appendMails(mails);
        reLoad_MailLstNote(maildir);
        // Rows added below the reader's mail may give it a successor: at index 19 of 20 rows the
        // flag is true, and with 40 rows it becomes false.
        if (nmail_lstvwctrl == model) nmail_idx_full = nmail_idx >= model->rowCount() - 1;
    }
    // Also reached for an unknown box number, so that the wait ends in any case.
    set_DlgEnabled(true);
    host_.mailStore().newMail_Drt = -1;
}

// Handles mail that arrives unasked, so a wait that is running is left alone. Boxes other than
// these four are ignored. The id goes into the list before the mail is opened, because
// doShow_MailClr looks up its row there.
void TDlgZKUserMail::dNtRec_NewMail(const TKXUsMailInfo& mail) {
    const qint32 box = mail.mail_drt;
    if (box != kMailRec && box != kMailSys && box != kMailGrp && box != kMailRpt) return;
    get_MailDirModel(box)->insertTop(mail.mail_id);
    reLoad_MailLstNote(box);
    doShow_MailClr(mail);
}

void TDlgZKUserMail::dNtRec_MailContInfo(const TKXUsMailInfo& mail) {
    set_DlgEnabled(true);
    if (TKXMailBoxModel* model = get_MailDirModel(mail.mail_drt)) model->rowChanged(mail.mail_id);
    // The row is looked up again by id, as the list may have changed while the text was on its
    // way.
    doShow_MailClr(mail);
}

void TDlgZKUserMail::dNtRec_MailContInfo(qint32 retcode) {
    set_DlgEnabled(true);
    showMsg(TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode));
}

void TDlgZKUserMail::dNtRec_WritMail(const TKXUsMailInfo& mail) {
    // Needs no null test, as the sent box is a fixed, valid number. The new mail goes on top and
    // its box is shown.
    get_MailDirModel(kMailSnd)->insertTop(mail.mail_id);
    set_DlgEnabled(true);
    reLoad_MailLstNote(kMailSnd);
    showMsg(ctx().text("MSG_OPE_OK"));
    set_ToolsBtnDown(kMailSnd);
}

void TDlgZKUserMail::dNtRec_WritMail(qint32 retcode) {
    // The write page keeps the mail; the user is told it was not sent.
    set_DlgEnabled(true);
    const QString reason = TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode);
    const QString kept = ctx().text("UMIL_SDFAIL");
    showMsg(reason.isEmpty() ? kept : reason + u'\n' + kept);
}

void TDlgZKUserMail::dNtRec_FavMail(qint32 olddir, const TKXUsMailInfo& mail) {
    // Ends the wait first: doShow_NowIdxMail below may have to ask for the next mail's text, and a
    // later call would end that new wait.
    set_DlgEnabled(true);
    // The mail moves rather than being copied, so it leaves its old list. The range test relies on
    // the received, system and group boxes having adjoining numbers.
    if (olddir >= kMailRec && olddir <= kMailGrp) {
        const QSet<QString> one{mail.mail_id};
        get_MailDirModel(olddir)->removeIds(&one);
        reLoad_MailLstNote(olddir);
    }
    get_MailDirModel(kMailFav)->insertTop(mail.mail_id);
    reLoad_MailLstNote(kMailFav);
    showMsg(ctx().text("MSG_OPE_OK"));
    doShow_NowIdxMail();
    // If the old list is now empty, the reader has been left for a box page; the favourites are
    // shown then, where the mail went.
    if (activePage() != kReaderPage) set_ToolsBtnDown(kMailFav);
}

void TDlgZKUserMail::dNtRec_FavMail(qint32 retcode) {
    set_DlgEnabled(true);
    showMsg(TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode));
}

void TDlgZKUserMail::dNtRec_RptMail(qint32, const TKXUsMailInfo& mail) {
    // Draws the mail again from the answer, so the report button follows its current is_rpted
    // mark. The box comes from the mail, which is why the first parameter is unused.
    doShow_MailClr(mail);
    set_DlgEnabled(true);
    showMsg(ctx().text("UMIL_RPOK"));
}

void TDlgZKUserMail::dNtRec_RptMail(qint32 retcode) {
    set_DlgEnabled(true);
    showMsg(TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode));
}

void TDlgZKUserMail::dNtRec_DelMailSel(qint32 maildir, const QStringList& ids) {
    if (TKXMailBoxModel* model = get_MailDirModel(maildir)) {
        const QSet<QString> gone(ids.begin(), ids.end());
        model->removeIds(&gone);
        reLoad_MailLstNote(maildir);
        showMsg(ctx().text("MSG_OPE_OK"));
        // With a single mail deleted while the reader is open, the reader moves on to the mail now
        // at that position. After deleting several, or from a list page, the page stays as it is.
        if (activePage() == kReaderPage && ids.size() == 1) doShow_NowIdxMail();
    }
    set_DlgEnabled(true);
}

void TDlgZKUserMail::dNtRec_DelMailSel(qint32 retcode) {
    set_DlgEnabled(true);
    showMsg(TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode));
}

void TDlgZKUserMail::dNtRec_DelMailAll(qint32 maildir) {
    if (TKXMailBoxModel* model = get_MailDirModel(maildir)) {
        // A null set means every row, unlike the pointer to a set of ids used for single mails.
        model->removeIds(nullptr);
        reLoad_MailLstNote(maildir);
    }
    set_DlgEnabled(true);
    showMsg(ctx().text("MSG_OPE_OK"));
}

// Has its own name because the successful answer already takes a single qint32, the box, so an
// overload for the error code is impossible.
void TDlgZKUserMail::dNtRec_DelMailAllErr(qint32 retcode) {
    set_DlgEnabled(true);
    showMsg(TKXUsMailMng::get_NtErrMsg(ctx().lang, retcode));
}
