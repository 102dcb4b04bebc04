/*
 * Gives a manager four tabs: a system notice, a chat ban, a kick-off from the platform and a
 * switch for receiving users' calls. Input is checked here and then handed to host_, which does
 * the sending. The ban and kick-off tabs are two OpeTab sets from one builder, and helpers taking
 * the tab as an argument serve both. Sending from one of them disables its OK button until
 * dRec_OpRst brings the result, whereas the notice button comes back by the timer Tm_1. A fresh
 * showing resets part of the input, so a user is to be preset with ini_FbtMsg or ini_TickOff after
 * it.
 */
#include "CDlgMngFnc.h"

#include <QShowEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <limits>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/controls/ImageControl.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

using halldlg::make;
using halldlg::makeClickLabel;
using halldlg::makeLabel;

namespace {

constexpr int kClientW = 540;
constexpr int kClientH = 471;
constexpr int kNoticeChars = 300;
// How long the send button stays disabled after a notice, which keeps a double click from sending
// it twice.
constexpr int kNoticeBlockMs = 2000;
constexpr int kBoxSeconds = 20;
// Seconds of the time units of the ban and kick-off tabs.
constexpr qint64 kUnitSeconds[] = {60, 3600, 86400};

// The values are the operation codes of dRec_OpRst, and their order matters there: the first two
// belong to the ban tab, the last two to the kick-off tab, and the code less one is the index of
// the success text.
enum Operation { kBan = 1, kBanLifted = 2, kKickOff = 3, kKickOffLifted = 4 };

// Puts a caption at x and its edit field 120 pixels further right, so a wider caption would run
// into the field. At x = 250 with a width of 130 the field spans 370 to 500, inside its 518 pixel
// panel. The parent owns both widgets.
QLineEdit* labelledEdit(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    QLabel* label = makeLabel(parent, "", caption);
    label->setObjectName(name + QStringLiteral("_Label"));
    label->adjustSize();
    label->move(x, y + 6);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x + 120, y, w, 30);
    return edit;
}

}  // namespace

TDlgMngFnc::TDlgMngFnc(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), boxes_(boxes), host_(host) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    halldlg::setUpDialog(*this, "TDlgMngFnc", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, true);
    setS_Title(ctx.text("MNGS_MNGFNCCAP"));
    QFont blueBold = ctx.fonts.SFT_BIG.font;
    blueBold.setBold(true);

    PageControl1 = make<QTabWidget>(Panel_SPF_ContBase, "PageControl1");
    PageControl1->setGeometry(0, 0, kClientW, kClientH);

    // Tab 1: system notice.
    TbSht_1 = make<QWidget>(nullptr, "TbSht_1");
    // The page is made without a parent; addTab gives it one, and with it an owner.
    PageControl1->addTab(TbSht_1, ctx.text("MNGS_SYSMGS"));
    // The font is set on the panel before its children are made; they take it over from their
    // parent unless they set their own.
    const auto bluePanel = [&](const char* name, const QRect& rect) {
        auto* pnl = make<QWidget>(TbSht_1, name);
        pnl->setGeometry(rect);
        pnl->setFont(blueBold);
        controls::setColor(*pnl, halldlg::kBlue);
        return pnl;
    };
    PnlTb1_2 = bluePanel("PnlTb1_2", QRect(8, 8, 518, 40));
    ChkBx_CmRm = make<QCheckBox>(PnlTb1_2, "ChkBx_CmRm");
    ChkBx_CmRm->setText(ctx.text("MNGS_MSGCMRM"));
    ChkBx_CmRm->setGeometry(6, 6, 230, 28);
    LbEdt_RmNum = labelledEdit(PnlTb1_2, QStringLiteral("LbEdt_RmNum"),
                               ctx.text("ZKCNT_LVCLM_RMNUM") + QStringLiteral(" : "), 250, 5, 130);
    halldlg::setDigitsOnly(LbEdt_RmNum);
    // Matches the unchecked box beside it. ChkBx_CmRmClick keeps the two in step from here on.
    LbEdt_RmNum->setEnabled(false);
    // Radio buttons under one parent exclude each other. This pair has a panel of its own, so
    // checking one clears just the other.
    PnlTb1_1 = bluePanel("PnlTb1_1", QRect(8, 52, 518, 36));
    RBtn_1 = make<QRadioButton>(PnlTb1_1, "RBtn_1");
    RBtn_1->setText(ctx.text("MNGS_MSGALL"));
    RBtn_1->setGeometry(6, 4, 240, 28);
    RBtn_1->setChecked(true);
    RBtn_2 = make<QRadioButton>(PnlTb1_1, "RBtn_2");
    RBtn_2->setText(ctx.text("MNGS_MSGOHALL"));
    RBtn_2->setGeometry(260, 4, 240, 28);
    Lbl_MsgCnt = makeLabel(TbSht_1, "Lbl_MsgCnt", ctx.text("MNGS_MSGCNT"));
    halldlg::setLabelStyle(Lbl_MsgCnt, ctx.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    Lbl_MsgCnt->adjustSize();
    Lbl_MsgCnt->move(10, 96);
    Memo_MsgCnt = make<TKXLinesEdit>(TbSht_1, "Memo_MsgCnt");
    Memo_MsgCnt->setGeometry(8, 120, 518, 170);
    Memo_MsgCnt->setMaxLength(kNoticeChars);
    Memo_MsgCnt->clear();
    Lbl_LinkCap = makeLabel(TbSht_1, "Lbl_LinkCap", ctx.text("MNGS_ADDURLLK"));
    QFont xbig = ctx.fonts.SFT_XBIG.font;
    xbig.setBold(true);
    halldlg::setLabelStyle(Lbl_LinkCap, xbig, true, halldlg::kBlue);
    Lbl_LinkCap->adjustSize();
    Lbl_LinkCap->move(10, 302);
    Edt_Link = make<QLineEdit>(TbSht_1, "Edt_Link");
    Edt_Link->setGeometry(8, 332, 380, 30);
    QFont bold = ctx.fonts.SFT_BIG.font;
    bold.setBold(true);
    Edt_Link->setFont(bold);
    Edt_Link->setText(QStringLiteral("http://"));
    Btn_AddUrlLInk = halldlg::makeButton(TbSht_1, "Btn_AddUrlLInk", ctx.text("MNGS_ADDURLLK"), ctx);
    Btn_AddUrlLInk->setGeometry(396, 331, 130, 32);
    Btn_1 = halldlg::makeButton(TbSht_1, "Btn_1", ctx.text("MNGS_MSGSND"), ctx);
    Btn_1->setGeometry(396, 380, 130, 34);
    connect(Btn_1, &TKXImgGdiBitBtn::OnClick, this, &TDlgMngFnc::Btn_1Click);
    connect(Btn_AddUrlLInk, &TKXImgGdiBitBtn::OnClick, this, &TDlgMngFnc::Btn_AddUrlLInkClick);
    connect(ChkBx_CmRm, &QCheckBox::clicked, this, &TDlgMngFnc::ChkBx_CmRmClick);

    // Tabs 2 and 3: chat ban and kick-off.
    FMsg = buildOpeTab("FMsg", "MENU_FBTMSGALL", "MNGS_FBTMSG_DEL");
    PageControl1->addTab(FMsg.page, ctx.text("MNGS_FBTMSG_CAP"));
    Tick = buildOpeTab("Tick", "MENU_TICKOFFPTFM", "MNGS_TIKOFF_DEL");
    PageControl1->addTab(Tick.page, ctx.text("MNGS_TIKOFF_CAP"));
    // The connections are made here and not in buildOpeTab because the two tabs have separate
    // slots, each passing its own OpeTab on to the shared helpers.
    connect(FMsg.Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgMngFnc::Btn_FMsg_OkClick);
    connect(FMsg.RBtn_OK, &QRadioButton::clicked, this, &TDlgMngFnc::RBtn_FMsg_OKClick);
    connect(FMsg.RBtn_NO, &QRadioButton::clicked, this, &TDlgMngFnc::RBtn_FMsg_NOClick);
    connect(FMsg.Lbl_OK, &TKXClickLabel::clicked, this, &TDlgMngFnc::Lbl_FMsg_OKClick);
    connect(FMsg.Lbl_NO, &TKXClickLabel::clicked, this, &TDlgMngFnc::Lbl_FMsg_NOClick);
    connect(Tick.Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgMngFnc::Btn_Tick_OkClick);
    connect(Tick.RBtn_OK, &QRadioButton::clicked, this, &TDlgMngFnc::RBtn_Tick_OKClick);
    connect(Tick.RBtn_NO, &QRadioButton::clicked, this, &TDlgMngFnc::RBtn_Tick_NOClick);
    connect(Tick.Lbl_OK, &TKXClickLabel::clicked, this, &TDlgMngFnc::Lbl_Tick_OKClick);
    connect(Tick.Lbl_NO, &TKXClickLabel::clicked, this, &TDlgMngFnc::Lbl_Tick_NOClick);

    // Tab 4: receiving users' calls.
    TbSht_4 = make<QWidget>(nullptr, "TbSht_4");
    PageControl1->addTab(TbSht_4, ctx.text("GAME_BASESET"));
    SGrp_Set_RcMsg = make<QGroupBox>(TbSht_4, "SGrp_Set_RcMsg");
    SGrp_Set_RcMsg->setTitle(QStringLiteral("  ") + ctx.text("MNGS_SET_RCMSGCAP") + QStringLiteral("  "));
    SGrp_Set_RcMsg->setGeometry(20, 20, 490, 120);
    SGrp_Set_RcMsg->setFont(blueBold);
    controls::setColor(*SGrp_Set_RcMsg, halldlg::kBlue);
    Rbtn_Set_RcMsgYes = make<QRadioButton>(SGrp_Set_RcMsg, "Rbtn_Set_RcMsgYes");
    Rbtn_Set_RcMsgYes->setText(ctx.text("MNGS_SET_RCMSGYES"));
    Rbtn_Set_RcMsgYes->setGeometry(20, 36, 450, 28);
    Rbtn_Set_RcMsgNo = make<QRadioButton>(SGrp_Set_RcMsg, "Rbtn_Set_RcMsgNo");
    Rbtn_Set_RcMsgNo->setText(ctx.text("MNGS_SET_RCMSGNO"));
    Rbtn_Set_RcMsgNo->setGeometry(20, 72, 450, 28);
    connect(Rbtn_Set_RcMsgYes, &QRadioButton::clicked, this, &TDlgMngFnc::Rbtn_Set_RcMsgYesClick);
    connect(Rbtn_Set_RcMsgNo, &QRadioButton::clicked, this, &TDlgMngFnc::Rbtn_Set_RcMsgNoClick);

    // The timer is only prepared here. toSnd_SysNtMsg starts it after a notice has gone out.
    Tm_1.setInterval(kNoticeBlockMs);
    connect(&Tm_1, &QTimer::timeout, this, &TDlgMngFnc::Tm_1Timer);
}

// Builds one operation page and returns the pointers to its controls; the page has no parent until
// the caller adds it as a tab. Object names are composed from the tab name: "FMsg" gives the
// suffix "_FMsg", hence LbEdt_UsID_FMsg, RBtn_FMsg_OK and Btn_FMsg_Ok on the page TbSht_2. The two
// keys select the captions for applying and for lifting the measure.
TDlgMngFnc::OpeTab TDlgMngFnc::buildOpeTab(const char* tab, const char* okKey, const char* noKey) {
    const TKXUiContext& c = ctx();
    const QString sfx = QLatin1Char('_') + QLatin1String(tab);
    OpeTab t;
    t.page = new QWidget;
    t.page->setObjectName(QStringLiteral("TbSht_%1").arg(QLatin1String(tab) == QLatin1String("FMsg") ? 2 : 3));
    t.LbEdt_UsID = labelledEdit(t.page, QStringLiteral("LbEdt_UsID") + sfx, c.text("CAP_USERID"), 20, 20, 280);
    t.LbEdt_UsNick = labelledEdit(t.page, QStringLiteral("LbEdt_UsNick") + sfx, c.text("CAP_USNICK"), 20, 60, 280);
    t.LbEdt_UsNick->setReadOnly(true);
    t.LbEdt_OpTm = labelledEdit(t.page, QStringLiteral("LbEdt_OpTm") + sfx, c.text("MNGS_OPETIME_CAP"), 20, 100, 140);
    halldlg::setDigitsOnly(t.LbEdt_OpTm);
    t.LbEdt_OpTm->setText(QStringLiteral("0"));
    t.CBx_Tm = new QComboBox(t.page);
    t.CBx_Tm->setObjectName(QStringLiteral("CBx_Tm") + sfx);
    t.CBx_Tm->setGeometry(290, 100, 130, 30);
    // The order minutes, hours, days must stay that of kUnitSeconds, since readOpeTab uses the
    // item index to find the factor. The empty placeholder value leaves the unit without a number.
    t.CBx_Tm->addItem(platform::fillPlaceholders(c.text("GAME_TMMINCAP"), {QString()}));
    t.CBx_Tm->addItem(platform::fillPlaceholders(c.text("GAME_TMHORCAP"), {QString()}));
    t.CBx_Tm->addItem(QStringLiteral("  ") + platform::fillPlaceholders(c.text("MNGS_OPETIME_DAY"), {QString()}));
    t.CBx_Tm->setCurrentIndex(0);
    // Makes a bare radio button and a separate coloured label for its text. The button is the
    // return value and the label comes back through the reference, so that both can be stored in
    // the OpeTab.
    const auto radio = [&](const QString& name, TKXClickLabel*& label, const char* key, const QColor& color, int y) {
        auto* r = new QRadioButton(t.page);
        r->setObjectName(QStringLiteral("RBtn") + sfx + name);
        r->setGeometry(30, y, 18, 18);
        label = makeClickLabel(t.page, "", c.text(key));
        label->setObjectName(QStringLiteral("Lbl") + sfx + name);
        halldlg::setLabelStyle(label, c.fonts.SFT_BIG.font, true, color);
        label->adjustSize();
        label->move(54, y);
        TKXGoDrawUtil::set_CtrlTop_InCntr(r, label, 0);
        return r;
    };
    t.RBtn_OK = radio(QStringLiteral("_OK"), t.Lbl_OK, okKey, Qt::red, 150);
    t.RBtn_NO = radio(QStringLiteral("_NO"), t.Lbl_NO, noKey, QColor(0, 128, 0), 184);
    t.RBtn_OK->setChecked(true);
    t.Btn_Ok = halldlg::makeButton(t.page, "", c.text("CAP_OK"), c);
    t.Btn_Ok->setObjectName(QStringLiteral("Btn") + sfx + QStringLiteral("_Ok"));
    t.Btn_Ok->setGeometry(390, 220, 120, 34);
    t.Lbl_Rst = makeLabel(t.page, "", QString());
    t.Lbl_Rst->setObjectName(QStringLiteral("Lbl") + sfx + QStringLiteral("_Rst"));
    halldlg::setLabelStyle(t.Lbl_Rst, c.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    t.Lbl_Rst->setWordWrap(true);
    t.Lbl_Rst->setGeometry(10, 290, 516, 120);
    t.Lbl_Rst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

// Shows the dialog with its tabs and input kept. show() delivers the show event before it returns,
// so the flag needs to be up only around this call.
void TDlgMngFnc::showAgain() {
    showingAgain_ = true;
    show();
    showingAgain_ = false;
}

void TDlgMngFnc::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // The system's own showing (a restored window) and the hot key's keep the tabs as they are.
    if (showingAgain_ || event->spontaneous()) return;
    // A fresh showing starts on the notice tab and drops the user and the last result, but keeps
    // the duration, its unit and the notice text. This would also wipe a user preset before the
    // showing. The call setting is read from the host again; checking its button by code emits no
    // clicked signal, so nothing is written back.
    PageControl1->setCurrentWidget(TbSht_1);
    for (OpeTab* t : {&FMsg, &Tick}) {
        t->LbEdt_UsID->clear();
        t->LbEdt_UsNick->clear();
        t->Lbl_Rst->clear();
    }
    (host_.MngFnc_Set_IsRecMsg() ? Rbtn_Set_RcMsgYes : Rbtn_Set_RcMsgNo)->setChecked(true);
}

// Shows a message with the quit choice alone, passing 20 seconds as its display time. The input
// checks use it to say why nothing was sent.
void TDlgMngFnc::Show_KXFMsgDlg(const QString& showstr) {
    TKXQueryRequest r;
    r.title = ctx().text("APP_TITLE");
    r.text = showstr;
    r.onlyQuit = true;
    r.showTime = kBoxSeconds;
    boxes_.ask(r);
}

// Brings the tab to the front for one user and selects applying the measure. A user the host
// doesn't find leaves the nickname empty, which does not prevent sending, as readOpeTab takes just
// the id. The duration and its unit stay as they were last left.
void TDlgMngFnc::openOpeTab(OpeTab& tab, const QString& usid) {
    PageControl1->setCurrentWidget(tab.page);
    tab.LbEdt_UsID->setText(usid);
    const TKXGoUserInfo* user = host_.get_UserInfo_InAll(usid);
    tab.LbEdt_UsNick->setText(user ? user->user_nickname : QString());
    tab.RBtn_OK->setChecked(true);
    chooseApply(tab, true);
}

void TDlgMngFnc::ini_FbtMsg(const QString& usid) { openOpeTab(FMsg, usid); }
void TDlgMngFnc::ini_TickOff(const QString& usid) { openOpeTab(Tick, usid); }

// Lifting a measure takes no duration, so the field is set to 0 and locked. Going back to applying
// unlocks it but leaves the 0, and readOpeTab then refuses until a duration is entered.
void TDlgMngFnc::chooseApply(OpeTab& tab, bool apply) {
    (apply ? tab.RBtn_OK : tab.RBtn_NO)->setChecked(true);
    tab.LbEdt_OpTm->setEnabled(apply);
    if (!apply) tab.LbEdt_OpTm->setText(QStringLiteral("0"));
}

void TDlgMngFnc::RBtn_FMsg_OKClick() { chooseApply(FMsg, true); }
void TDlgMngFnc::RBtn_FMsg_NOClick() { chooseApply(FMsg, false); }
void TDlgMngFnc::Lbl_FMsg_OKClick() { chooseApply(FMsg, true); }
void TDlgMngFnc::Lbl_FMsg_NOClick() { chooseApply(FMsg, false); }
void TDlgMngFnc::RBtn_Tick_OKClick() { chooseApply(Tick, true); }
void TDlgMngFnc::RBtn_Tick_NOClick() { chooseApply(Tick, false); }
void TDlgMngFnc::Lbl_Tick_OKClick() { chooseApply(Tick, true); }
void TDlgMngFnc::Lbl_Tick_NOClick() { chooseApply(Tick, false); }

void TDlgMngFnc::Rbtn_Set_RcMsgYesClick() { host_.set_MngFnc_Set_IsRecMsg(true); }
void TDlgMngFnc::Rbtn_Set_RcMsgNoClick() { host_.set_MngFnc_Set_IsRecMsg(false); }

// A notice to one room needs the room number and switches off the link button. A link already
// inserted in the text stays there.
void TDlgMngFnc::ChkBx_CmRmClick() {
    const bool on = ChkBx_CmRm->isChecked();
    LbEdt_RmNum->setEnabled(on);
    Btn_AddUrlLInk->setS_Enabled(!on);
}

void TDlgMngFnc::Btn_AddUrlLInkClick() {
    // The address is written into an HTML notice: it is escaped for the attribute and the text.
    const QString addr = platform::escapeHtml(Edt_Link->text());
    Memo_MsgCnt->addLine(QStringLiteral("<a href=\"") + addr + QStringLiteral("\"  target=\"_blank\"> ") + addr +
                         QStringLiteral(" </a>"));
}

// Checks the room number first and the text second, and sends only when both pass; after a refusal
// the input is left for correction. Without a chosen room the host gets false and 0 for it. The
// hall-only choice is passed along in either case.
void TDlgMngFnc::toSnd_SysNtMsg() {
    bool isrmidcm = false;
    qint32 rmid = 0;
    if (ChkBx_CmRm->isChecked()) {
        const std::optional<qint32> num = platform::model::parseDecimalInt32(LbEdt_RmNum->text());
        if (!num) {
            Show_KXFMsgDlg(ctx().text("MNGS_RMIDNED"));
            return;
        }
        isrmidcm = true;
        rmid = *num;
    }
    const bool isonlyhall = RBtn_2->isChecked();
    bool filled = false;
    const QString text = TKXGoUtils::get_MemoLinesString(Memo_MsgCnt, filled);
    if (!filled) {
        Show_KXFMsgDlg(ctx().text("MNGS_CNTEMPT"));
        return;
    }
    host_.dSnd_MngSysMsg(isonlyhall, isrmidcm, rmid, text);
    // No result for a notice comes back to this dialog, so the button is blocked for a fixed time
    // instead.
    Btn_1->setS_Enabled(false);
    Tm_1.start();
}

void TDlgMngFnc::Tm_1Timer() {
    // A QTimer repeats by default; stopping it here makes one start give one tick.
    Tm_1.stop();
    Btn_1->setS_Enabled(true);
}

// Reads and checks the input of one operation tab, showing a message and returning false when it
// cannot be sent. The outputs may be partly filled by then, so callers must use them only after
// true.
bool TDlgMngFnc::readOpeTab(const OpeTab& tab, QString& usid, qint32& seconds, bool& apply) {
    usid = tab.LbEdt_UsID->text().trimmed();
    const int unit = tab.CBx_Tm->currentIndex();
    // An index other than 0 or 1, including the -1 of a box without a selection, counts as days.
    // The table is thus never read out of its bounds.
    const qint64 unitSeconds = kUnitSeconds[unit == 0 ? 0 : unit == 1 ? 1 : 2];
    const qint64 count = platform::model::decimalInt64OrZero(tab.LbEdt_OpTm->text());
    apply = tab.RBtn_OK->isChecked();
    if (usid.isEmpty()) {
        Show_KXFMsgDlg(ctx().text("MSG_OP_USIDEMPTY"));
        return false;
    }
    // The duration travels as a 32-bit count of seconds.
    if (count > std::numeric_limits<qint32>::max() / unitSeconds) {
        Show_KXFMsgDlg(ctx().text("MNGS_OPETIME_OVER"));
        return false;
    }
    // The product fits because the limit was tested by division, before multiplying. For days it
    // is 2147483647 / 86400 = 24855: that many give 2147472000 seconds, while 24856 were refused
    // above.
    seconds = qint32(count * unitSeconds);
    // Only applying needs a duration. Lifting goes through with the 0 that chooseApply has put in
    // the field.
    if (apply && seconds <= 0) {
        Show_KXFMsgDlg(ctx().text("MSG_OP_OPTMEMPTY"));
        return false;
    }
    return true;
}

void TDlgMngFnc::dSnd_FbtMsg() {
    QString usid;
    qint32 seconds = 0;
    bool apply = false;
    if (!readOpeTab(FMsg, usid, seconds, apply)) return;
    host_.dSnd_MngFbtUsMsg(usid, seconds, apply);
    // Stays disabled until dRec_OpRst reports on this tab, so a second request can't be sent from
    // it while the first is open.
    FMsg.Btn_Ok->setS_Enabled(false);
}

void TDlgMngFnc::dSnd_TickOff() {
    QString usid;
    qint32 seconds = 0;
    bool apply = false;
    if (!readOpeTab(Tick, usid, seconds, apply)) return;
    host_.dSnd_MngTickOffUsPtFm(usid, seconds, apply);
    Tick.Btn_Ok->setS_Enabled(false);
}

// Takes the result of a ban or kick-off request and shows it on the tab it belongs to. An
// operation code outside 1 to 4 is dropped first, as the code also serves as an index below. For
// example, code 3 selects the kick-off tab and, on success, the third key, MSG_RST_TICKOFOK.
void TDlgMngFnc::dRec_OpRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) {
    if (opemk < kBan || opemk > kKickOffLifted) return;
    OpeTab& tab = opemk <= kBanLifted ? FMsg : Tick;
    static const char* const kDoneKeys[] = {"MSG_RST_FBTMSGOK", "MSG_RST_FBTMSGDL", "MSG_RST_TICKOFOK",
                                            "MSG_RST_TICKOFDL"};
    QString text;
    // Result 0 means done and names the user and the duration, 1 reports the user id as not found,
    // and other values give a general failure text.
    if (rstmk == 0)
        text = platform::fillPlaceholders(ctx().text(kDoneKeys[opemk - 1]),
                                          {usnick, usid, TKXGoUtils::get_TimeShowStr(ctx().lang, optm)});
    else if (rstmk == 1)
        text = platform::fillPlaceholders(ctx().text("MSG_RST_USNOIST"), {usid});
    else
        text = platform::fillPlaceholders(ctx().text("USGP_ERR_OPENORESULT"), {QString()});
    // The button is released after a failure as well, so that the request can be corrected and
    // sent again.
    tab.Btn_Ok->setS_Enabled(true);
    PageControl1->setCurrentWidget(tab.page);
    tab.Lbl_Rst->setText(text);
}
