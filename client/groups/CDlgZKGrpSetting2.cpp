/*
 * Runs the settings dialog of a group, with seven pages for deputies, members, branches and group
 * mail. Each time it is shown it copies the group's member and branch records into dictionaries
 * and fills the lists from them. Arrows move rows from a source list to a list of pending changes,
 * and an action button sends the pending ids through the host. The page is locked until an answer
 * handler updates the dictionaries or unlocks it. The dictionaries keep pointers to the group's
 * records, so ids must be erased here before the group frees them.
 */
#include "CDlgZKGrpSetting2.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kClientW = 720;
constexpr int kClientH = 590;
constexpr int kLeftW = 128;
// 720 - 128 leaves 592 for a page. The right-hand lists end at 336 + 240 = 576, inside that width.
constexpr int kPageW = kClientW - kLeftW;
constexpr int kMsgSeconds = 20;
constexpr quint32 kDropKeptDialog = 2032;
const char* const kMaroonBold = "color: #800000; font-weight: bold;";
const char* const kBlueBold = "color: #0000ff; font-weight: bold;";
// Object names of captions as memberList builds them, list name plus "_Cap". The constructor
// recolours them after the pages exist, so a renamed list must be renamed here too.
constexpr const char* kBlueCaptions[] = {"LstVw_DM_Add_Cap", "LstVw_BHUS_Add_Cap"};

// The style is a whole style sheet, and an empty string keeps the inherited look. Plain text
// format shows characters such as "<" literally instead of reading them as markup.
QLabel* caption(QWidget* page, const QString& text, QRect at, const char* style) {
    auto* l = new TKXPlainLabel(text, page);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QLatin1String(style));
    l->setGeometry(at);
    return l;
}

}  // namespace

// Builds the left buttons, the pages and the wait panel in that order. No member data is read yet;
// this happens in showEvent.
TDlgZKGrpSetting2::TDlgZKGrpSetting2(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpSettingHost& host,
                                     QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgZKGrpSetting2"));
    // If no answer comes within kAnswerWaitMs, the timer takes the wait panel away once, so the
    // dialog does not stay locked.
    answerWait_.setSingleShot(true);
    answerWait_.setInterval(kAnswerWaitMs);
    connect(&answerWait_, &QTimer::timeout, this, [this] { showWait(false); });
    setFixedClient(QSize(kClientW, kClientH));
    setS_Title(ctx.text("USGP_ST_DLGCAP"));
    QWidget* base = Panel_SPF_ContBase;

    auto* left = new QWidget(base);
    left->setObjectName(QStringLiteral("Panel_Left"));
    left->setGeometry(0, 0, kLeftW, kClientH);
    left->setFont(ctx.fonts.SFT_NORM.font);
    // The order of these captions must match the order of the addWidget calls below, because
    // button i opens stack page i.
    static const std::array<const char*, kPages> keys{"USGP_ST_DPMNGCAP", "USGP_ST_USCAP",    "USGP_ST_BHADCAP",
                                                      "USGP_ST_BHUSCAP",  "USGP_ST_BHADMCAP", "USGP_ST_BHRNMCAP",
                                                      "USGP_MSG_SDGPCAP"};
    for (int i = 0; i < kPages; ++i) {
        auto* b = new TKXImgGdiBitBtn(left);
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        b->setCaption(ctx.text(keys[size_t(i)]));
        b->setS_AlowDown(true);
        b->resize(kLeftW - 8, 32);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { SBtn_Lft_Click(i); });
        tsbtn_list[size_t(i)] = b;
    }

    PgCtrl = new QStackedWidget(base);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    PgCtrl->setGeometry(kLeftW, 0, kPageW, kClientH);
    PgCtrl->setFont(ctx.fonts.SFT_NORM.font);
    // The pages share one light background so the coloured notes read well.
    QPalette light = PgCtrl->palette();
    light.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xfb));
    PgCtrl->setPalette(light);
    // A child widget does not paint its Window colour by itself; without this flag the palette set
    // above would have no effect.
    PgCtrl->setAutoFillBackground(true);
    // The order here gives the pages their numbers 1 to 7, which to_SetShow uses to hide buttons
    // by role.
    PgCtrl->addWidget(makeDeputyPage());
    PgCtrl->addWidget(makeMembersPage());
    PgCtrl->addWidget(makeBranchPage());
    PgCtrl->addWidget(makeBranchUsersPage());
    PgCtrl->addWidget(makeBranchAdminPage());
    PgCtrl->addWidget(makeRenamePage());
    PgCtrl->addWidget(makeMailPage());
    // Must follow the page builders, because the connections take the list and button pointers
    // those functions fill in.
    wireSelection();
    for (const char* name : kBlueCaptions)
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setStyleSheet(QLatin1String(kBlueBold));

    // The wait panel of the group mail covers the content.
    Pnl_WtInfoBase = new QWidget(base);
    Pnl_WtInfoBase->setObjectName(QStringLiteral("Pnl_WtInfoBase"));
    Pnl_WtInfoBase->setGeometry(0, 0, kClientW, kClientH);
    auto* wait = caption(Pnl_WtInfoBase, ctx.text("CAP_WAITMSG_DATAUPD"), QRect(0, kClientH / 2 - 20, kClientW, 40),
                         "color: #800000;");
    wait->setObjectName(QStringLiteral("Lbl_WtMsg"));
    wait->setAlignment(Qt::AlignCenter);
    Pnl_WtInfoBase->hide();

    // Nothing is selected or pending yet. These buttons are turned on later by a selection or by a
    // row reaching a pending list.
    for (TKXImgGdiBitBtn* b :
         {SBtn_DpMng_TrsRight, SBtn_DpMng_TrsLeft, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp, SBtn_UsSet_TrsRight,
          SBtn_UsSet_TrsLeft, SBtn_BHUS_TrsRight, SBtn_BHUS_TrsLeft, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp, SBtn_BMG_TrsBtm,
          SBtn_BMG_TrsUp, SBtn_DpMng_Add, SBtn_DpMng_Del, SBtn_TickOffUser, SBtn_Bch_Del, SBtn_BhUser_Add,
          SBtn_BhUser_Del, SBtn_BhAdmin_Set})
        b->setS_Enabled(false);
}

// The left column is laid out again with the background; the argument is not needed for that.
void TDlgZKGrpSetting2::to_PaintInnerBkImg(bool) { stackButtons(); }

void TDlgZKGrpSetting2::Show_KXFMsgDlg(const QString& text) { Show_NPMsgDlg(text, kMsgSeconds); }

// ---- building the pages

TKXImgGdiBitBtn* TDlgZKGrpSetting2::actionButton(QWidget* page, const char* name, const char* key, QRect at,
                                                 void (TDlgZKGrpSetting2::*slot)()) {
    // The slot is a pointer to a member function, so a page names its handler in the same call
    // that places the button.
    auto* b = new TKXImgGdiBitBtn(page);
    b->setObjectName(QLatin1String(name));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(ctx().text(key));
    b->setGeometry(at);
    connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, slot] { (this->*slot)(); });
    return b;
}

// Unlike actionButton this connects nothing, because each arrow needs its own lists and its own
// rule for the action button.
TKXImgGdiBitBtn* TDlgZKGrpSetting2::transferButton(QWidget* page, const char* name, const QString& arrow, QRect at) {
    auto* b = new TKXImgGdiBitBtn(page);
    b->setObjectName(QLatin1String(name));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(arrow);
    b->setGeometry(at);
    return b;
}

// The caption is placed 22 above the list, so the given y must leave that room. A list at y 66 has
// its caption from 44 to 64.
TKXGrpMemberList* TDlgZKGrpSetting2::memberList(QWidget* page, const char* name, const char* key, QRect at) {
    auto* l = new TKXGrpMemberList(page, QLatin1String(name), ctx().text("CAP_USNICK"), host_.treeImages());
    l->setGeometry(at);
    // The name column takes the width less 32, which is 208 for a list 240 wide.
    l->setColumnWidth(1, at.width() - 32);
    caption(page, ctx().text(key), QRect(at.x(), at.y() - 22, at.width(), 20), kMaroonBold)
        ->setObjectName(QLatin1String(name) + QStringLiteral("_Cap"));
    return l;
}

// The given rectangle holds the label, the field and the button. For x 8 and width 400 the field
// runs from 104 for 234, and the button starts at 407 - 64 = 343.
QLineEdit* TDlgZKGrpSetting2::searchField(QWidget* page, const char* name, const char* button, QRect at,
                                          TKXGrpMemberList* list) {
    caption(page, ctx().text("USGP_CAP_SRUSER"), QRect(at.x(), at.y(), 90, at.height()), kMaroonBold)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(at.x() + 96, at.y(), at.width() - 96 - 70, at.height());
    auto* b = new TKXImgGdiBitBtn(page);
    b->setObjectName(QLatin1String(button));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(ctx().text("CAP_SEARCH"));
    b->setGeometry(at.right() - 64, at.y(), 64, at.height());
    // The list pointer is copied at this moment, so the list must be created before its search
    // field.
    connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, list, edit] { searchIn(list, edit); });
    return edit;
}

// Four member lists in two rows, the transfer buttons between them and the
// two action buttons, as pages 1 and 4 lay them out from the top y.
void TDlgZKGrpSetting2::transferGrid(QWidget* page, const TransferGridLayout& grid, int top) {
    // The positions are relative to top. Lists 0 and 1 form the upper pair, 2 and 3 the lower one.
    // With top 66 the lower lists start at 66 + 248 = 314. The upper right list is shorter to
    // leave room for its action button.
    static const std::array<QRect, 4> lists{QRect(8, 0, 240, 190), QRect(336, 0, 240, 150), QRect(8, 248, 240, 140),
                                            QRect(336, 248, 240, 140)};
    static const std::array<int, 4> moveY{44, 84, 278, 318};
    static const std::array<int, 2> actionY{156, 394};
    for (size_t i = 0; i < 4; ++i) {
        this->*grid.lists[i].field =
            memberList(page, grid.lists[i].name, grid.lists[i].key, lists[i].translated(0, top));
        // Even entries point right and odd ones left, so the moves must be given as right, left,
        // right, left.
        this->*grid.moves[i].field = transferButton(page, grid.moves[i].name, QString::fromUtf8(i % 2 ? "←" : "→"),
                                                    QRect(262, top + moveY[i], 60, 30));
    }
    // An action button belongs to the right-hand list above it: entry 0 to the upper pair, entry 1
    // to the lower pair.
    for (size_t i = 0; i < 2; ++i)
        this->*grid.actions[i].field = actionButton(page, grid.actions[i].name, grid.actions[i].key,
                                                    QRect(436, top + actionY[i], 140, 30), grid.actions[i].slot);
}

QWidget* TDlgZKGrpSetting2::makeDeputyPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_1"));
    using D = TDlgZKGrpSetting2;
    // The order of the entries decides the places: plain members upper left, those to appoint
    // upper right, present deputies lower left, those to dismiss lower right. The pointers to
    // members let the grid fill the dialog's own fields.
    transferGrid(page,
                 {{{{&D::LstVw_DM_AllUs, "LstVw_DM_AllUs", "USGP_ST_DMALLOTHER"},
                    {&D::LstVw_DM_Add, "LstVw_DM_Add", "USGP_ST_DMADDLB"},
                    {&D::LstVw_DM_Ndm, "LstVw_DM_Ndm", "USGP_ST_DMNDMLB"},
                    {&D::LstVw_DM_Del, "LstVw_DM_Del", "USGP_ST_DMDELLB"}}},
                  {{{&D::SBtn_DpMng_TrsRight, "SBtn_DpMng_TrsRight"},
                    {&D::SBtn_DpMng_TrsLeft, "SBtn_DpMng_TrsLeft"},
                    {&D::SBtn_DpMng_TrsBtm, "SBtn_DpMng_TrsBtm"},
                    {&D::SBtn_DpMng_TrsUp, "SBtn_DpMng_TrsUp"}}},
                  {{{&D::SBtn_DpMng_Add, "SBtn_DpMng_Add", "USGP_ST_DMADDBT", &D::SBtn_DpMng_AddClick},
                    {&D::SBtn_DpMng_Del, "SBtn_DpMng_Del", "USGP_ST_DMDELBT", &D::SBtn_DpMng_DelClick}}}},
                 66);
    // Has to follow transferGrid, which creates the list that is searched.
    LbEdt_SUser_Mng = searchField(page, "LbEdt_SUser_Mng", "SBtn_SUser_Mng", QRect(8, 8, 400, 26), LstVw_DM_AllUs);
    // The note states the limit and is shown again as the message when the limit is reached.
    Label_DpMngSet_Note =
        caption(page, platform::fillPlaceholders(ctx().text("USGP_ST_DMNOTE"), {QString::number(kMaxDeputies)}),
                QRect(8, 510, kPageW - 16, 60), kMaroonBold);
    Label_DpMngSet_Note->setObjectName(QStringLiteral("Label_DpMngSet_Note"));
    Label_DpMngSet_Note->setWordWrap(true);
    connect(SBtn_DpMng_TrsRight, &TKXImgGdiBitBtn::OnClick, this, [this] {
        // Pending rows and present deputies count together. With 2 deputies and a limit of 5,
        // three can be chosen. Deputies waiting to be dismissed still count, because SMap_DpMng
        // changes only with the answer.
        if (LstVw_DM_Add->topLevelItemCount() + int(SMap_DpMng.size()) >= kMaxDeputies) {
            LstVw_DM_AllUs->clearChoice();
            Show_KXFMsgDlg(Label_DpMngSet_Note->text());
            return;
        }
        if (transfer(LstVw_DM_AllUs, LstVw_DM_Add, SBtn_DpMng_TrsRight)) SBtn_DpMng_Add->setS_Enabled(true);
    });
    connect(SBtn_DpMng_TrsLeft, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_DM_Add, LstVw_DM_AllUs, SBtn_DpMng_TrsLeft);
        // The action button stays on while other rows are still pending.
        SBtn_DpMng_Add->setS_Enabled(LstVw_DM_Add->topLevelItemCount() > 0);
    });
    connect(SBtn_DpMng_TrsBtm, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (transfer(LstVw_DM_Ndm, LstVw_DM_Del, SBtn_DpMng_TrsBtm)) SBtn_DpMng_Del->setS_Enabled(true);
    });
    connect(SBtn_DpMng_TrsUp, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_DM_Del, LstVw_DM_Ndm, SBtn_DpMng_TrsUp);
        SBtn_DpMng_Del->setS_Enabled(LstVw_DM_Del->topLevelItemCount() > 0);
    });
    return page;
}

// Works like one half of the deputy page: plain members on the left, those to be removed on the
// right, and one action button for the right list.
QWidget* TDlgZKGrpSetting2::makeMembersPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_2"));
    LstVw_US_AllUs = memberList(page, "LstVw_US_AllUs", "USGP_ST_USALLLB", QRect(8, 66, 240, 420));
    LstVw_US_Del = memberList(page, "LstVw_US_Del", "USGP_ST_USDELLB", QRect(336, 66, 240, 380));
    LbEdt_SUser_Nrm = searchField(page, "LbEdt_SUser_Nrm", "SBtn_SUser_Nrm", QRect(8, 8, 400, 26), LstVw_US_AllUs);
    SBtn_UsSet_TrsRight = transferButton(page, "SBtn_UsSet_TrsRight", QStringLiteral("→"), QRect(262, 220, 60, 30));
    SBtn_UsSet_TrsLeft = transferButton(page, "SBtn_UsSet_TrsLeft", QStringLiteral("←"), QRect(262, 260, 60, 30));
    SBtn_TickOffUser = actionButton(page, "SBtn_TickOffUser", "USGP_ST_USDELBT", QRect(436, 456, 140, 30),
                                    &TDlgZKGrpSetting2::SBtn_TickOffUserClick);
    connect(SBtn_UsSet_TrsRight, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (transfer(LstVw_US_AllUs, LstVw_US_Del, SBtn_UsSet_TrsRight)) SBtn_TickOffUser->setS_Enabled(true);
    });
    connect(SBtn_UsSet_TrsLeft, &TKXImgGdiBitBtn::OnClick, this, [this] {
        transfer(LstVw_US_Del, LstVw_US_AllUs, SBtn_UsSet_TrsLeft);
        // Decided by what is left in the list, so taking back one of several members keeps the
        // button on.
        SBtn_TickOffUser->setS_Enabled(LstVw_US_Del->topLevelItemCount() > 0);
    });
    return page;
}

QWidget* TDlgZKGrpSetting2::makeMailPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_7"));
    auto* titleCap = caption(page, ctx().text("UMIL_TITE") + QStringLiteral(" : "), QRect(8, 16, 70, 26), "");
    titleCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edt_Sd_Title = new QLineEdit(page);
    Edt_Sd_Title->setObjectName(QStringLiteral("Edt_Sd_Title"));
    // Set before the default title is filled in, so that text is cut to the limit too.
    Edt_Sd_Title->setMaxLength(kTitleMax);
    Edt_Sd_Title->setGeometry(84, 16, 300, 26);
    Edt_Sd_Title->setText(ctx().text("UMIL_NOTI"));
    caption(page,
            QStringLiteral(" ( ") + platform::fillPlaceholders(ctx().text("UMIL_INWD"), {QString::number(kTitleMax)}) +
                QStringLiteral(" ) "),
            QRect(390, 16, 190, 26), "");
    RhEdt_MsgGpSd = new QTextEdit(page);
    RhEdt_MsgGpSd->setObjectName(QStringLiteral("RhEdt_MsgGpSd"));
    RhEdt_MsgGpSd->setAcceptRichText(false);
    RhEdt_MsgGpSd->setGeometry(8, 52, kPageW - 16, 360);
    // QTextEdit has no length limit of its own, so longer text is cut here. setPlainText raises
    // textChanged again, but the text then has exactly kMailMax characters and the second pass
    // changes nothing.
    connect(RhEdt_MsgGpSd, &QTextEdit::textChanged, this, [this] {
        const QString text = RhEdt_MsgGpSd->toPlainText();
        if (text.size() > kMailMax) RhEdt_MsgGpSd->setPlainText(text.left(kMailMax));
    });
    Chk_MailSdCur = new QCheckBox(page);
    Chk_MailSdCur->setObjectName(QStringLiteral("Chk_MailSdCur"));
    Chk_MailSdCur->setChecked(true);
    Chk_MailSdCur->setGeometry(8, 420, 20, 26);
    Lbl_SdCurNote = caption(page, ctx().text("UMIL_GPMNT1"), QRect(30, 420, 400, 26), "");
    Lbl_SdCurNote->setObjectName(QStringLiteral("Lbl_SdCurNote"));
    // The check box carries no text of its own. The filter makes a click on this separate label
    // toggle it.
    Lbl_SdCurNote->installEventFilter(this);
    Lbl_SdCurNote->setCursor(Qt::PointingHandCursor);
    Lbl_MsgGpSd_Nt = caption(page, QString(), QRect(8, 454, kPageW - 16, 60), "color: #800000;");
    Lbl_MsgGpSd_Nt->setObjectName(QStringLiteral("Lbl_MsgGpSd_Nt"));
    Lbl_MsgGpSd_Nt->setWordWrap(true);
    SBtn_MsgGpSd = actionButton(page, "SBtn_MsgGpSd", "USGP_MSG_DOSND", QRect(kPageW - 150, 520, 140, 32),
                                &TDlgZKGrpSetting2::dNtSnd_MultMail);
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    // The sentence about the free count and the fee is built only when a fee applies.
    // SBtn_Lft_Click puts it into the note label when the mail page is opened.
    if (rules.pmt_gpmail_csmfee > 0)
        gpmail_sdnt_val =
            QStringLiteral("    ") +
            platform::fillPlaceholders(
                ctx().text("UMIL_GPMNT2"),
                {QStringLiteral(" ") + QString::number(rules.pmt_gpmail_freect) + QStringLiteral(" "),
                 QStringLiteral(" ") +
                     platform::fillPlaceholders(ctx().text("SMAIL_RWD_COP"), {rules.pmt_gpmail_csmfee_str}) +
                     QStringLiteral(" ")});
    return page;
}

// The event is passed on to the base class after the toggle, so the label still gets its normal
// handling.
bool TDlgZKGrpSetting2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lbl_SdCurNote && event->type() == QEvent::MouseButtonRelease) Chk_MailSdCur->toggle();
    return TKXDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgZKGrpSetting2::stackButtons() {
    // Visible buttons are placed from the top without gaps for hidden ones. With a height of 32
    // the tops are 4, 37 and 70, as each step is 32 + 1.
    int y = 4;
    for (TKXImgGdiBitBtn* b : tsbtn_list) {
        // isVisibleTo asks whether the button would show once the dialog does. Plain isVisible
        // would be false for each button before the dialog is on screen, and none would be placed.
        if (!b->isVisibleTo(this)) continue;
        b->move(4, y);
        y += b->height() + 1;
    }
}

// ---- selection rules of the member lists

void TDlgZKGrpSetting2::wireSelection() {
    // Passes a rule whether its list has a selection, both when one is made and when it is
    // cleared.
    const auto onSelect = [this](TKXGrpMemberList* list, std::function<void(bool)> rule) {
        connect(list, &QTreeWidget::itemSelectionChanged, this,
                [list, rule = std::move(rule)] { rule(!list->selectedItems().isEmpty()); });
    };
    // This list has its own rule because of the limit on deputies. Once it is reached, a row can
    // still be selected, but the right arrow does not turn on.
    onSelect(LstVw_DM_AllUs, [this](bool sel) {
        if (!sel) {
            SBtn_DpMng_TrsRight->setS_Enabled(false);
            return;
        }
        if (LstVw_DM_Add->topLevelItemCount() + int(SMap_DpMng.size()) >= kMaxDeputies) return;
        SBtn_DpMng_TrsRight->setS_Enabled(true);
        LstVw_DM_Add->clearChoice();
        SBtn_DpMng_TrsLeft->setS_Enabled(false);
    });
    // The common rule for two partner lists: a selection turns on its own arrow, clears the other
    // list and turns that list's arrow off. Losing the selection only turns off its own arrow. The
    // stored rule copies the pointers, so it outlives this function.
    const auto pair = [&](TKXGrpMemberList* list, TKXGrpMemberList* other, TKXImgGdiBitBtn* mine,
                          TKXImgGdiBitBtn* theirs) {
        onSelect(list, [other, mine, theirs](bool sel) {
            mine->setS_Enabled(sel);
            if (!sel) return;
            other->clearChoice();
            theirs->setS_Enabled(false);
        });
    };
    // Only one direction is wired here; the opposite one is the limited rule above.
    pair(LstVw_DM_Add, LstVw_DM_AllUs, SBtn_DpMng_TrsLeft, SBtn_DpMng_TrsRight);
    pair(LstVw_DM_Ndm, LstVw_DM_Del, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp);
    pair(LstVw_DM_Del, LstVw_DM_Ndm, SBtn_DpMng_TrsUp, SBtn_DpMng_TrsBtm);
    pair(LstVw_US_AllUs, LstVw_US_Del, SBtn_UsSet_TrsRight, SBtn_UsSet_TrsLeft);
    pair(LstVw_US_Del, LstVw_US_AllUs, SBtn_UsSet_TrsLeft, SBtn_UsSet_TrsRight);
    pair(LstVw_BHUS_Ndm, LstVw_BHUS_Del, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp);
    pair(LstVw_BHUS_Del, LstVw_BHUS_Ndm, SBtn_BHUS_TrsUp, SBtn_BHUS_TrsBtm);
    pair(LstVw_BMG_NAdm, LstVw_BMG_NUsList, SBtn_BMG_TrsUp, SBtn_BMG_TrsBtm);
    onSelect(LstVw_BHUS_All, [this](bool) { BHUS_AllSelect(); });
    // Besides the arrows, this rule shows the level of the selected user next to
    // gpsel_chstype_str. The number is left out when the group no longer holds the user.
    onSelect(LstVw_BHUS_Add, [this](bool sel) {
        SBtn_BHUS_TrsLeft->setS_Enabled(sel);
        if (!sel) return;
        const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(LstVw_BHUS_Add->selectedId());
        Label_BHUS_ScoreNote->setText(gpsel_chstype_str + QStringLiteral(" : ") +
                                      (user ? QString::number(levelFor(*user)) : QString()));
        SBtn_BHUS_TrsRight->setS_Enabled(false);
        LstVw_BHUS_All->clearChoice();
    });
    // The arrow depends on the target list as well: it turns on only while LstVw_BMG_NAdm is
    // empty, so that list takes one user at a time.
    onSelect(LstVw_BMG_NUsList, [this](bool sel) {
        SBtn_BMG_TrsBtm->setS_Enabled(sel && LstVw_BMG_NAdm->topLevelItemCount() == 0);
        if (!sel) return;
        LstVw_BMG_NAdm->clearChoice();
        SBtn_BMG_TrsUp->setS_Enabled(false);
    });
}

// The arrow goes off first, because the selection it depended on is used up by the move. The
// result tells whether a row moved, and callers turn on the action button on that basis.
bool TDlgZKGrpSetting2::transfer(TKXGrpMemberList* from, TKXGrpMemberList* to, TKXImgGdiBitBtn* button) {
    button->setS_Enabled(false);
    return from->moveSelectedTo(*to);
}

// ---- showing and roles

void TDlgZKGrpSetting2::showEvent(QShowEvent* event) {
    // Runs at each show event, so the dialog starts from the group's present state and pending
    // rows that were not sent are dropped.
    TKXDlgRpSkinIntface::showEvent(event);
    iniData_ToShow();
}

// The order matters: the dictionaries are read before the lists are filled from them, and the role
// rules come after the pages hold their data.
void TDlgZKGrpSetting2::iniData_ToShow() {
    showWait(false);
    readGroup();
    usNorm_Chg_Set();
    fillBranchList();
    bhInfo_Chg_Set();
    bhUser_Chg_Set();
    to_SetShow();
    stackButtons();
}

void TDlgZKGrpSetting2::readGroup() {
    // The dictionaries are emptied first, so that no pointer to a member who has left the group
    // survives a reload.
    SMap_NormUser.clear();
    SMap_DpMng.clear();
    SMap_BchMng.clear();
    SMap_BchUser.clear();
    SMap_BnchInfo.clear();
    host_.selfGroup().get_AllUserInfoList(SMap_NormUser, SMap_DpMng, SMap_BchMng, SMap_BchUser);
    host_.selfGroup().get_AllBnchInfoList(SMap_BnchInfo);
    // Branch id 0 is taken out, so code that walks SMap_BnchInfo does not meet it as a branch.
    SMap_BnchInfo.erase(0);
}

// The first matching role wins. A branch manager keeps page 4, a group manager keeps pages 3, 4, 5
// and 7, and the creator keeps all seven.
void TDlgZKGrpSetting2::to_SetShow() {
    const TKXGoUserInfo& self = host_.selfUser();
    // Takes page numbers from 1, while SBtn_Lft_Click counts from 0. Hiding all but page 4
    // therefore goes with opening index 3.
    const auto hide = [this](std::initializer_list<int> pages) {
        for (int p : pages) tsbtn_list[size_t(p - 1)]->hide();
    };
    if (self.ustype_IsZKGroupBrchMng()) {
        hide({1, 2, 3, 5, 6, 7});
        SBtn_Lft_Click(3);
        bhUser_SelfBchAdmin_Show();
    } else if (self.ustype_IsZKGroupMng()) {
        hide({1, 2, 6});
        Label_BHNo_BAdmSet->setText(ctx().text("USGP_MSG_BHNONETOADM"));
        SBtn_Lft_Click(2);
    } else if (self.ustype_IsZKGroupCrt()) {
        SBtn_Lft_Click(0);
    } else {
        // Plain members and users outside a group manage nothing here.
        closeSelf();
        return;
    }
    stackButtons();
}

// May be called while the dialog is still being shown, so the closing waits for the event loop.
// The flag keeps a second call from queuing another close.
void TDlgZKGrpSetting2::closeSelf() {
    if (closing_) return;
    closing_ = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

void TDlgZKGrpSetting2::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // The base class can refuse to close. The host must then hear nothing, as the dialog is still
    // in use.
    if (!event->isAccepted()) return;
    closing_ = true;
    // Posted rather than called directly, so the receiver acts after this handler has returned.
    platform::postMessage(host_.messageTarget(), kDropKeptDialog, kDialogKind, kDialogKind);
}

bool TDlgZKGrpSetting2::isWaiting() const { return Pnl_WtInfoBase->isVisible(); }

// Waiting starts the timer, raises the panel and disables the pages and the left column. Covering
// them alone would not stop the keyboard from reaching the controls below.
void TDlgZKGrpSetting2::showWait(bool show) {
    if (show)
        answerWait_.start();
    else
        answerWait_.stop();
    Pnl_WtInfoBase->setVisible(show);
    if (show) Pnl_WtInfoBase->raise();
    PgCtrl->setEnabled(!show);
    tsbtn_list[0]->parentWidget()->setEnabled(!show);
}

// Pages are numbered from 1, one more than the stack index.
int TDlgZKGrpSetting2::activePage() const { return PgCtrl->currentIndex() + 1; }

// An index outside the pages is ignored. The buttons are set one by one, so exactly one stays
// down.
void TDlgZKGrpSetting2::SBtn_Lft_Click(int index) {
    if (index < 0 || index >= kPages) return;
    PgCtrl->setCurrentIndex(index);
    for (int i = 0; i < kPages; ++i) tsbtn_list[size_t(i)]->setDown(i == index);
    // Opening the mail page puts the fee note back and replaces the result of an earlier mail.
    if (index == kPages - 1) Lbl_MsgGpSd_Nt->setText(gpmail_sdnt_val);
}

// ---- pages 1 and 2

void TDlgZKGrpSetting2::usNorm_Chg_Set() {
    // The pending lists are emptied first. The source lists are then refilled from the whole
    // dictionaries, and a pending row left over would show the same member twice.
    for (TKXGrpMemberList* l : {LstVw_DM_Add, LstVw_DM_Del, LstVw_US_Del}) l->clear();
    LstVw_DM_AllUs->fillFrom(SMap_NormUser, true);
    LstVw_DM_Ndm->fillFrom(SMap_DpMng, false);
    // Called after the lists are filled, because it reads the pending lists to decide which
    // buttons come back.
    setEnabled_DpMnySet(true);
    LstVw_US_AllUs->fillFrom(SMap_NormUser, true);
    setEnabled_UserSet(true);
}

// Called with false while a request is on its way and with true when it is over. Pending rows are
// not touched, so after a refused request they can be sent again.
void TDlgZKGrpSetting2::setEnabled_DpMnySet(bool enable) {
    for (TKXGrpMemberList* l : {LstVw_DM_AllUs, LstVw_DM_Add, LstVw_DM_Ndm, LstVw_DM_Del}) {
        l->setEnabled(enable);
        l->clearChoice();
    }
    // All six buttons go off in both cases. When unlocking, only those whose pending list has rows
    // are turned on again.
    for (TKXImgGdiBitBtn* b :
         {SBtn_DpMng_TrsRight, SBtn_DpMng_TrsLeft, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp, SBtn_DpMng_Add, SBtn_DpMng_Del})
        b->setS_Enabled(false);
    if (!enable) return;
    const bool adds = LstVw_DM_Add->topLevelItemCount() > 0;
    const bool dels = LstVw_DM_Del->topLevelItemCount() > 0;
    SBtn_DpMng_TrsLeft->setS_Enabled(adds);
    SBtn_DpMng_Add->setS_Enabled(adds);
    SBtn_DpMng_TrsUp->setS_Enabled(dels);
    SBtn_DpMng_Del->setS_Enabled(dels);
}

// The same lock for page 2: false while the removal is being sent, true to return the action
// button if rows are pending.
void TDlgZKGrpSetting2::setEnabled_UserSet(bool enable) {
    for (TKXGrpMemberList* l : {LstVw_US_AllUs, LstVw_US_Del}) {
        l->setEnabled(enable);
        l->clearChoice();
    }
    for (TKXImgGdiBitBtn* b : {SBtn_UsSet_TrsRight, SBtn_UsSet_TrsLeft, SBtn_TickOffUser}) b->setS_Enabled(false);
    if (enable) SBtn_TickOffUser->setS_Enabled(LstVw_US_Del->topLevelItemCount() > 0);
}

namespace {

// The ids of a list the group still holds; false when one of them manages.
bool plainMembers(const TKXUserGroup& group, const QStringList& rows, QStringList& ids) {
    // The records are read afresh, because a member may have left or been promoted since the row
    // was moved. On false, ids holds only the members before the first manager and must not be
    // sent.
    for (const QString& id : rows) {
        const KXUsGrp_GUser* user = group.getUserRcd(id);
        if (!user) continue;
        if (!user->usType_IsNmUser()) return false;
        ids << id;
    }
    return true;
}

}  // namespace

// Sends the pending members as new deputies. The page is locked only if the host takes the
// request, and usTypeSet_DpMng unlocks it with the answer.
void TDlgZKGrpSetting2::SBtn_DpMng_AddClick() {
    if (LstVw_DM_Add->topLevelItemCount() == 0) {
        SBtn_DpMng_Add->setS_Enabled(false);
        return;
    }
    QStringList ids;
    // One manager among the rows stops the whole request, so nobody is appointed in part.
    if (!plainMembers(host_.selfGroup(), LstVw_DM_Add->userIds(), ids)) {
        Show_KXFMsgDlg(ctx().text("USGP_ERR_DPMNGNOTBHMNG"));
        return;
    }
    if (host_.dSnd_GnGrp_AsDpMng(ids)) setEnabled_DpMnySet(false);
}

// plainMembers is not used here: it refuses anyone who is not a plain member, and the rows of this
// list come from the deputies.
void TDlgZKGrpSetting2::SBtn_DpMng_DelClick() {
    if (LstVw_DM_Del->topLevelItemCount() == 0) {
        SBtn_DpMng_Del->setS_Enabled(false);
        return;
    }
    if (host_.dSnd_GnGrp_RvkDpMng(LstVw_DM_Del->userIds())) setEnabled_DpMnySet(false);
}

// Only plain members can be removed. A member promoted after the row was moved stops the request
// with a message, and the rows stay for correction.
void TDlgZKGrpSetting2::SBtn_TickOffUserClick() {
    if (LstVw_US_Del->topLevelItemCount() == 0) {
        SBtn_TickOffUser->setS_Enabled(false);
        return;
    }
    QStringList ids;
    if (!plainMembers(host_.selfGroup(), LstVw_US_Del->userIds(), ids)) {
        Show_KXFMsgDlg(ctx().text("USGP_ERR_MNGCNOTTICKOFF"));
        return;
    }
    if (host_.dSnd_GnGrp_TickOffUser(ids)) setEnabled_UserSet(false);
}

void TDlgZKGrpSetting2::searchIn(TKXGrpMemberList* list, QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        Show_KXFMsgDlg(ctx().text("USGP_MSG_SRUSEMP"));
        return;
    }
    // Lists of up to three rows are not searched, and the user gets no message.
    if (list->topLevelItemCount() <= 3) return;
    if (!list->searchNick(text)) Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_MSG_SRUSNUL"), {text}));
}

// Handles the answer for both directions; isset swaps the source and target dictionaries. An empty
// id list means that nothing changed, so the page is only unlocked and the pending rows remain.
void TDlgZKGrpSetting2::usTypeSet_DpMng(const QStringList& usids, bool isset) {
    TKXUserGroup::UserDic& from = isset ? SMap_NormUser : SMap_DpMng;
    TKXUserGroup::UserDic& to = isset ? SMap_DpMng : SMap_NormUser;
    if (usids.isEmpty()) {
        setEnabled_DpMnySet(true);
        return;
    }
    for (const QString& id : usids) {
        auto it = from.find(id);
        if (it == from.end()) continue;
        // The record is copied before the erase, which makes the iterator invalid. Ids missing
        // from the source are skipped, so a repeated answer does no harm.
        to[id] = it->second;
        from.erase(it);
    }
    // Refills both pages from the changed dictionaries, clears the pending rows and unlocks.
    usNorm_Chg_Set();
}

void TDlgZKGrpSetting2::usUser_Delete(const QStringList& usids) {
    if (usids.isEmpty()) return;
    // Every dictionary lets go: the group frees the records next.
    for (const QString& id : usids)
        for (TKXUserGroup::UserDic* dic : {&SMap_NormUser, &SMap_DpMng, &SMap_BchMng, &SMap_BchUser}) dic->erase(id);
    // The lists are rebuilt after the erasing, so they are filled only from records that remain.
    usNorm_Chg_Set();
    bhUser_Chg_Set();
}

// The group must already hold the record. The newcomer is added as a plain member, and rows are
// appended instead of refilling the lists, so pending rows are kept.
void TDlgZKGrpSetting2::usNewUser_ComIn(const QString& usid) {
    const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(usid);
    if (!user) return;
    SMap_NormUser[usid] = user;
    SMap_BchUser[usid] = user;
    for (TKXGrpMemberList* l : {LstVw_DM_AllUs, LstVw_US_AllUs, LstVw_BHUS_All}) l->appendMember(*user);
}

// Must be called while the group still holds the record, because the type of the leaving user
// decides which lists are rebuilt.
void TDlgZKGrpSetting2::usNewUser_DoDel(const QString& usid) {
    // When the leaving user is the one signed in, the dialog has no group left to manage and
    // closes.
    if (usid == host_.selfUser().user_id) {
        closeSelf();
        return;
    }
    const KXUsGrp_GUser* user = host_.selfGroup().getUserRcd(usid);
    if (!user) return;
    // Every dictionary lets go: the group frees the record next.
    for (TKXUserGroup::UserDic* dic : {&SMap_NormUser, &SMap_DpMng, &SMap_BchMng, &SMap_BchUser}) dic->erase(usid);
    // The local pointer is still valid: erasing dictionary entries does not delete the records. A
    // plain member affects pages 1 and 2, a deputy only the two lower lists of page 1.
    if (user->usType_IsNmUser()) {
        usNorm_Chg_Set();
    } else if (user->usType_IsDpMng()) {
        LstVw_DM_Del->clear();
        LstVw_DM_Ndm->fillFrom(SMap_DpMng, false);
    }
}

// ---- page 7, the group mail

void TDlgZKGrpSetting2::dNtSnd_MultMail() {
    // Works out the receivers, checks the fund, then the title and the text, and sends last. Each
    // failed check ends the call before the wait panel appears.
    const TKXUserGroup& group = host_.selfGroup();
    const std::vector<const KXUsGrp_GUser*> to =
        Chk_MailSdCur->isChecked() ? group.get_GroupAllUser_InPt() : group.get_GroupAllUser(false);
    if (to.empty()) {
        Show_KXFMsgDlg(ctx().text("USGP_MSG_NULLNT"));
        return;
    }
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    // A fee is due only above the free count, but then for all receivers and not just the extra
    // ones. With 10 free and a fee of 100, ten receivers cost nothing and eleven cost 1100.
    if (qint64(to.size()) > rules.pmt_gpmail_freect && rules.pmt_gpmail_csmfee > 0) {
        const qint64 cost = qint64(to.size()) * rules.pmt_gpmail_csmfee;
        qint64 fund = 0;
        // A fund text that cannot be read as a number is treated like a fund that is too small.
        if (!TKXGoUtils::to_GetIntValBySplitMny(group.group_mnycount, fund) || fund < cost) {
            Show_KXFMsgDlg(platform::fillPlaceholders(
                ctx().text("UMIL_GPMNT3"),
                {platform::fillPlaceholders(ctx().text("SMAIL_RWD_COP"), {TKXGoUtils::to_splitMoneyStr(cost)})}));
            return;
        }
    }
    const auto empty = [this](const char* key) {
        Show_NPMsgDlg(platform::fillPlaceholders(ctx().text("MSG_DATAEP_ERRIPT"),
                                                 {QStringLiteral("【 ") + ctx().text(key) + QStringLiteral(" 】")}),
                      kMsgSeconds);
    };
    // The title is sent trimmed. The text below is trimmed only for the emptiness test and goes
    // out as typed.
    const QString title = Edt_Sd_Title->text().trimmed();
    if (title.isEmpty()) {
        empty("UMIL_TITE");
        return;
    }
    const QString text = RhEdt_MsgGpSd->toPlainText();
    if (text.trimmed().isEmpty()) {
        empty("SMIL_CONT");
        return;
    }
    // The two lists run parallel: the name at a position belongs to the id at the same position.
    QStringList ids, nicks;
    for (const KXUsGrp_GUser* u : to) {
        ids << u->guser_id;
        nicks << u->guser_name;
    }
    // The panel goes up before sending, so an answer that comes during the call can already take
    // it down. If the host refuses, it is removed here.
    showWait(true);
    if (!host_.dSnd_GrpMultMail(title, text, ids, nicks)) showWait(false);
}

// Removing the panel also stops the timer, and it does no harm if the timeout came first. Code 0
// shows the cost; other codes are turned into a text by the host.
void TDlgZKGrpSetting2::dNtRec_GpMailRst(qint32 code, qint32 cost) {
    showWait(false);
    if (code == 0)
        Lbl_MsgGpSd_Nt->setText(platform::fillPlaceholders(
            ctx().text("UMIL_GPMNT4"),
            {platform::fillPlaceholders(ctx().text("SMAIL_RWD_COP"), {TKXGoUtils::to_splitMoneyStr(cost)})}));
    else
        Lbl_MsgGpSd_Nt->setText(host_.mailErrorText(code));
}
