/*
 * Builds the client's main window and keeps its layout, captions, title and drawn backgrounds up
 * to date. The constructor prepares the shared UI context first, then the controls, and then the
 * query boxes, connection and timers that rely on them. Language texts, pictures and settings may
 * still be missing at that time, so the code that reads them checks for null, and ini_UiContext
 * can run again once they are loaded. A resize leads through layoutContent to the tool column's
 * redraw, and a page change leads to the rooms' sounds and the window title.
 */
#include "CZKMForm.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/contest/TZKCtRgsAtIfDic.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormGroups.h"
#include "CZKMFormBets.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormRewardRooms.h"
#include "CZKMFormMail.h"
#include "TZKMFormHosts.h"
#include "CZKMFormTools.h"
#include "CZKMFormHall.h"
#include "CZKMFormRooms.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormIChsRecords.h"
#include "CZKMFormSchool.h"
#include "CZKMFormVoice.h"
#include "CZKMFormGoBroadcast.h"
#include "CZKMFormCChsBroadcast.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormPDRecords.h"
#include "CZKMFormCChsContest.h"
#include "CZKMFormIChsContest.h"
#include "CZKMFormPDContest.h"

#include "CDialogSysInfoQuery.h"
#include "CDialogWaitSvInfo.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/hall/TUsActSetMng.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/res/CKXZKUSRgsIf.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QLinearGradient>
#include <QPolygon>
#include <QPolygonF>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Not owned here, and null until setMainInstance is called; the constructor does not set it.
TZKMForm* g_mainForm = nullptr;

QColor veil(int alpha) { return QColor(255, 255, 255, alpha); }

// The skin under the page control and its veiled frame, in the page
// control's coordinates (W, H its size): a band over the top 38 pixels and
// the rest below it, a dark outline and a light line inside its top. Only
// the skin under the area painted is cut.
void drawPageFrame(QPainter& p, const ImageControl* skin, const QWidget& pages, const QRect& area) {
    // The cut is found by screen position, so the piece lines up with the skin around it whichever
    // widget is painting.
    if (skin) p.drawImage(area.topLeft(), controls::cutAt(*skin, pages.mapToGlobal(area.topLeft()), area.size()));
    const qreal W = pages.width(), H = pages.height();
    p.setPen(Qt::NoPen);
    QLinearGradient band(0, 0, 0, 38);
    band.setColorAt(0, veil(158));
    band.setColorAt(1, veil(98));
    p.setBrush(band);
    p.drawPolygon(QPolygonF({{2, 0}, {0, 2}, {0, 38}, {W - 1, 38}, {W - 1, 2}, {W - 3, 0}}));
    // Starts with the alpha of 98 that the band ends on at y = 38, so the two polygons meet
    // without a visible step.
    QLinearGradient rest(0, 38, 0, H);
    rest.setColorAt(0, veil(98));
    rest.setColorAt(1, veil(158));
    p.setBrush(rest);
    p.drawPolygon(QPolygonF({{0, 38}, {0, H - 3}, {2, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 38}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 108), 1));
    p.drawPolygon(
        QPolygonF({{2, 0}, {0, 2}, {0, H - 3}, {2, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}}));
    p.setPen(QPen(veil(108), 1));
    p.drawLine(QPointF(3, 1), QPointF(W - 4, 1));
}

// The tab strip at the page control's bottom, drawn by the window: over
// the frame, the active tab in a rising veil with its caption in dark red,
// the others as veiled tabs hanging from the page with a grey outline.
// Hidden tabs (the contest area's) draw nothing, also when current.
class MainTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;
    void setSkin(const ImageControl* skin) { skin_ = skin; }

protected:
    // Keeps the width Qt works out from caption and icon and fixes only the height.
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(30);
        return size;
    }
    void paintEvent(QPaintEvent*) override {
        const QWidget* pages = parentWidget();
        if (!pages) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QPoint at = pos();
        // Moves the origin to the page control's corner, because drawPageFrame works in its
        // coordinates. With the bar at (0, 570), the page point (5, 570) lands on the bar's own
        // (5, 0); the tab rectangles are shifted by the same amount to match.
        p.translate(-at);
        drawPageFrame(p, skin_, *pages, QRect(at, size()));
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i).translated(at);
            if (isTabVisible(i) && !r.isEmpty()) drawTab(p, i, r);
        }
    }

private:
    // The caption centred right of the icon between left and right, or in
    // the whole width without one.
    void drawCaption(QPainter& p, int i, int left, int right, int top, int bottom, int iconWidth,
                     const QColor& colour) const {
        const QFontMetrics fm(font());
        const int width = fm.horizontalAdvance(tabText(i));
        // With left 0, right 100, a 24 pixel icon and a 40 pixel caption, x is 30 + (100 - 24 - 6
        // - 40) / 2 = 45. Without an icon it is (100 - 40) / 2 = 30.
        const int x = iconWidth > 0 ? left + iconWidth + 6 + (right - left - iconWidth - 6 - width) / 2
                                    : left + (right - left - width) / 2;
        // drawText takes the baseline, not the top of the text, hence the added ascent.
        const int y = top + (bottom - top - fm.height()) / 2 + fm.ascent();
        p.setPen(colour);
        p.drawText(x, y, tabText(i));
    }
    void drawTab(QPainter& p, int i, const QRect& r) const {
        // QRect's right() and bottom() name the last pixel inside, so 1 is added to get the edges
        // just past the tab.
        const int L = r.left(), T = r.top(), R = r.right() + 1, B = r.bottom() + 1;
        const QPixmap icon = tabIcon(i).pixmap(iconSize());
        // Measured in device independent pixels, so a high resolution icon takes its shown size. A
        // default QSize is -1 wide, which drawCaption treats as having no icon.
        const QSize iconSide = icon.isNull() ? QSize() : icon.deviceIndependentSize().toSize();
        if (i == currentIndex()) {
            QLinearGradient rising(0, T - 2, 0, B);
            rising.setColorAt(0, veil(118));
            rising.setColorAt(1, veil(238));
            // Reaches 2 pixels past the tab at the left, the right and the top, so the active tab
            // looks larger than its neighbours and joined to the page.
            p.fillRect(QRect(L - 2, T - 2, R - L + 4, B - T + 2), rising);
            if (!icon.isNull()) p.drawPixmap(L + 6, T + (B - T - iconSide.height()) / 2, icon);
            drawCaption(p, i, L, R, T, B, iconSide.width(), QColor(40, 0, 0));
            return;
        }
        const int Bk = B - 1;
        p.setPen(QPen(QColor(75, 75, 75), 1));
        p.setBrush(veil(88));
        // On pixel centres, so the outline is one opaque pixel wide.
        p.drawPolygon(
            QPolygonF(
                QPolygon({{L + 1, T - 3}, {L + 1, Bk - 2}, {L + 3, Bk}, {R - 4, Bk}, {R - 2, Bk - 2}, {R - 2, T - 3}}))
                .translated(0.5, 0.5));
        if (!icon.isNull()) p.drawPixmap(L + 7, T - 3 + (Bk - T + 3 - iconSide.height()) / 2, icon);
        drawCaption(p, i, L + 1, R - 2, T + 1, B + 1, iconSide.width(), Qt::black);
    }

    const ImageControl* skin_ = nullptr;
};

// The page control draws the skin and its frame where no page covers it.
class MainPageControl final : public QTabWidget {
public:
    // The bar has to be set before any page is added, as QTabWidget does not carry existing tabs
    // over to a new one.
    explicit MainPageControl(QWidget* parent) : QTabWidget(parent), bar_(new MainTabBar(this)) { setTabBar(bar_); }
    void setSkin(const ImageControl* skin) {
        skin_ = skin;
        bar_->setSkin(skin);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the exposed rectangle of the skin is cut, while the frame's shape is still computed
        // from the whole widget.
        drawPageFrame(p, skin_, *this, event->rect());
    }

private:
    MainTabBar* bar_;
    const ImageControl* skin_ = nullptr;
};

// The language texts of the main window: empty until the dictionary exists.
class FormTexts final : public platform::LanguageTexts {
public:
    explicit FormTexts(const TZKMForm& form) : form_(form) {}
    QString text(const QString& key) const override {
        // Looks the dictionary up on each call, so the same object starts giving texts as soon as
        // LANG_DIC is set.
        return form_.LANG_DIC ? form_.LANG_DIC->get_String(key) : QString();
    }

private:
    const TZKMForm& form_;
};

// Room for the buttons, which start at x = 7 and are 48 wide, and 2 pixels to their right.
constexpr int kRightToolsWidth = 57;
// The smallest font a tool caption is shrunk to so that it fits its button.
constexpr int kRightToolsMinFontSize = 9;  // pixels

// One button of the tool column; the table's order is the order of Btn_BaseTools. The icon is an
// index into SBtnIcnList and SBtnIcnAList.
struct RightTool {
    const char* caption;
    int icon;  // -1: the first mail icon
};
constexpr std::array<RightTool, TZKMForm::kRightToolButtons> kRightTools{{{"CAP_PTHELP", 9},
                                                                          {"CAP_PTSET", 10},
                                                                          {"CAP_SGFCAP", 24},
                                                                          {"KXREC_FILESGD", 25},
                                                                          {"CAP_SHOP", 23},
                                                                          {"CAP_PTGROUP", 12},
                                                                          {"CAP_PTZKCNT", 13},
                                                                          {"CAP_PTASS", 11},
                                                                          {"CAP_PTBBS", 14},
                                                                          {"UMIL_CAP", -1}}};
// This, kGroupButton and kMailButton are positions in kRightTools and must change with it when
// entries are moved or inserted.
constexpr int kRecordsButton = 2;  // captioned with the game's records
constexpr int kGroupButton = 5;
constexpr int kChgServerIcon = 28;
constexpr int kCallManagerWidth = 120;
constexpr int kMailButton = 9;
// Values of the stone-sound setting that sound anywhere.
constexpr qint32 kStoneSoundEveryRoom = 3;
constexpr qint32 kStoneSoundRoomShown = 2;

// Title-bar pictures drawn in code: icon, minimise, maximise and close.
QImage titleButton(int kind, bool hover) {
    QImage img(20, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(hover ? (kind == 3 ? QColor(220, 60, 60) : QColor(120, 160, 220)) : QColor(255, 255, 255, 40));
    p.setPen(QColor(255, 255, 255, 120));
    // The half pixel offset puts the one pixel pen on pixel centres, and 0.5 + 19 = 19.5 still
    // lies inside the 20 pixel width.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 17), 3, 3);
    p.setPen(QPen(Qt::white, 1.6));
    switch (kind) {
    case 0: p.drawLine(QPointF(6, 12), QPointF(14, 12)); break;
    case 1: p.drawRect(QRectF(6, 5, 8, 7)); break;
    case 2:
        p.drawRect(QRectF(5, 7, 7, 6));
        p.drawLine(QPointF(8, 4), QPointF(15, 4));
        p.drawLine(QPointF(15, 4), QPointF(15, 10));
        break;
    default:
        p.drawLine(QPointF(6, 5), QPointF(14, 13));
        p.drawLine(QPointF(14, 5), QPointF(6, 13));
        break;
    }
    return img;
}

// Gives the window usable title pictures before any resource is loaded. The pictures for the
// pressed state use the hover drawing.
TKXTitlePictures drawnTitlePictures() {
    TKXTitlePictures t;
    t.pic_titicon = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    t.pic_titicon.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is handed on, since an image should not be
        // copied or destroyed while it is being painted.
        QPainter p(&t.pic_titicon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    }
    t.pic_min_nm = titleButton(0, false);
    t.pic_min_ps = titleButton(0, true);
    t.pic_nm_nm = titleButton(1, false);
    t.pic_nm_ps = titleButton(1, true);
    t.pic_max_nm = titleButton(2, false);
    t.pic_max_ps = titleButton(2, true);
    t.pic_close_nm = titleButton(3, false);
    t.pic_close_ps = titleButton(3, true);
    return t;
}

}  // namespace

TZKMForm* ZKMForm() { return g_mainForm; }
TZKMForm* TZKMForm::mainInstance() { return g_mainForm; }
void TZKMForm::setMainInstance(TZKMForm* form) { g_mainForm = form; }

// Both loaders only call back into the form, so it must still exist while they run.
void TKXThreadLdResA::run() { form_.do_LoadBsRes_A(); }
void TKXThreadLdResB::run() { form_.do_LoadBsRes_B(); }

// FormCreate: initial values, the controls and the connection.
TZKMForm::TZKMForm(TZKMFormEnv env)
    : TXPanelSkinForm(nullptr, env.compositing), env_(std::move(env)), texts_(std::make_unique<FormTexts>(*this)) {
    RootPath_EXE = env_.programFolder;
    // File names can then be appended directly. An empty folder stays empty, as a lone slash would
    // mean the root of the file system.
    if (!RootPath_EXE.isEmpty() && !RootPath_EXE.endsWith(u'/')) RootPath_EXE += u'/';
    setObjectName(QStringLiteral("ZKMForm"));
    setWindowFlag(Qt::Window);
    Resize_NeedHide = true;
    // Has to come before ini_FormCtrls, which takes the title pictures from the context.
    ini_UiContext();
    ini_FormCtrls();
    // Own query boxes are made only if the environment brings none.
    if (!env_.boxes) {
        ownBoxes_ = std::make_unique<TZKMQueryBoxes>(
            *ui_, this, [this](QWidget& box, const QRect& owner) { dialogs().centreOver(box, owner); });
    }
    // Wraps whichever boxes are in use. The connection is created further down, so the callback
    // tests the pointer and answers false until then.
    waitingBoxes_ = std::make_unique<WaitingBoxes>(env_.boxes ? *env_.boxes : *ownBoxes_,
                                                   [this] { return connection_ && connection_->isHandlingMessage(); });
    boxes_ = waitingBoxes_.get();
    // The connection takes the transaction root by reference, so the root must be created first.
    trsRoot_ = std::make_unique<TKXGONETTransActionRoot>(*this);
    connection_ = std::make_unique<ServerConnection>(*trsRoot_, *this, *texts_, env_.clock);
    resultTexts_ = std::make_unique<ResultCodeTexts>(*texts_);
    // Creates the five timers through the addresses of their members. This only sets them up;
    // nothing is started in these lines.
    for (auto* t : {&Timer_CntRmCheck, &Tm_FulTmRwd, &Timer_RwdRm_DwCt, &Timer_GrpAtten, &Tm_ChkPmtMsg})
        *t = env_.clock.createTimer();
    Timer_CntRmCheck->setSingleShot(true);
    Timer_CntRmCheck->setCallback([this] { Timer_CntRmCheckTimer(); });
    // 3660000 milliseconds are 61 minutes.
    Tm_FulTmRwd->setInterval(3660000);
    Tm_FulTmRwd->setCallback([this] { Tm_FulTmRwdTimer(); });
    Timer_RwdRm_DwCt->setInterval(1000);
    Timer_RwdRm_DwCt->setCallback([this] { Timer_RwdRm_DwCtTimer(); });
    Timer_GrpAtten->setInterval(600);
    Timer_GrpAtten->setCallback([this] { Timer_GrpAttenTimer(); });
    Tm_ChkPmtMsg->setInterval(1000);
    Tm_ChkPmtMsg->setCallback([this] { Tm_ChkPmtMsgTimer(); });
    ini_HallSide();
}

QString TZKMForm::text(const char* key) const { return texts_->text(QLatin1String(key)); }

// The context the skinned windows take: fonts, pictures and the skin, as far
// as they are loaded; called again once the base resources are in.
void TZKMForm::ini_UiContext() {
    // Created once and updated in place afterwards, so a reference to *ui_ handed out earlier
    // still reaches the current context.
    if (!ui_) ui_ = std::make_unique<TKXUiContext>(TKXUiContext{*texts_, {}, {}, drawnTitlePictures(), {}});
    ui_->programFolder = RootPath_EXE;
    ui_->compositing = env_.compositing;
    ui_->gameType = PT_GM_TYPE;
    // Without the resources the picture lists stay as they are, and the title pictures drawn in
    // code serve meanwhile.
    if (!RES_MIX) return;
    const TKXGoResourceMIX& r = *RES_MIX;
    TKXSkinPictures& p = ui_->pictures;
    p.BTNBKIMG_DSB = r.BTNBKIMG_DSB;
    p.BTNBKLGTA_NM = r.BTNBKLGTA_NM;
    p.BTNBKLGTA_HOT = r.BTNBKLGTA_HOT;
    p.BTNBKLGTA_PRS = r.BTNBKLGTA_PRS;
    p.BTNBKLGTB_NM = r.BTNBKLGTB_NM;
    p.BTNBKLGTB_HOT = r.BTNBKLGTB_HOT;
    p.BTNBKLGTB_PRS = r.BTNBKLGTB_PRS;
    p.BTNBKLGTC_NM = r.BTNBKLGTC_NM;
    p.BTNBKLGTC_HOT = r.BTNBKLGTC_HOT;
    p.BTNBKLGTC_PRS = r.BTNBKLGTC_PRS;
    p.BTNBKLGTC_DSB = r.BTNBKLGTC_DSB;
    p.BTNBKDARK_NM = r.BTNBKDARK_NM;
    p.BTNBKDARK_HOT = r.BTNBKDARK_HOT;
    p.BTNBKDARK_PRS = r.BTNBKDARK_PRS;
    p.BTNTABRP_NM = r.BTNTABRP_NM;
    p.BTNTABRP_PRS = r.BTNTABRP_PRS;
    p.BTNTABRP_HOT_2 = r.BTNTABRP_HOT_2;
    p.BTNTABRP_HOT_3 = r.BTNTABRP_HOT_3;
    p.SPgCtrlTabSelBk_Png = r.SPgCtrlTabSelBk_Png;
    p.SMBTNList_A = r.SMBTNList_A;
    p.SMBTNList_B = r.SMBTNList_B;
    p.SBtnIcnList = r.SBtnIcnList;
    p.SBtnIcnAList = r.SBtnIcnAList;
    p.SMenuIconList = r.SMenuIconList;
    p.NormToolsBtnList = r.NormToolsBtnList;
    p.NormToolsBtnAList = r.NormToolsBtnAList;
    p.KXToolsBtnList = r.KXToolsBtnList;
    p.KXToolsBtnList_A = r.KXToolsBtnList_A;
    p.UsMailIcnList = r.UsMailIcnList;
    p.UsMailIcnList_A = r.UsMailIcnList_A;
    p.bak_bmpList = r.bak_bmpList;
    ui_->skin = r.bkimg_skin;
    ui_->skinStyle = skinTitleStyle_ ? spfdws_title : spfdws_stretch;
}

// The controls of the form description that exist so far.
void TZKMForm::ini_FormCtrls() {
    setMinimumSize(800, 600);
    // The panels do not exist yet, but Qt holds back the resize event of a hidden window until it
    // is shown, so layoutContent does not run too early.
    resize(800, 664);
    load_DftIconFromRes(ui_->title);
    controls::setColor(*Lab_Caption, Qt::white);

    SBtn_Mn_ChgServer = new TKXImgGdiBitBtn(Panel_SPF_TitlBase);
    SBtn_Mn_ChgServer->setObjectName(QStringLiteral("SBtn_Mn_ChgServer"));
    SBtn_Mn_ChgServer->resize(96, 22);
    SBtn_Mn_ChgServer->hide();
    connect(SBtn_Mn_ChgServer, &TKXImgGdiBitBtn::OnClick, this, &TZKMForm::doShow_SrvLstDlg);

    Panel_FrameLogin = new QWidget(Panel_SPF_ContBase);
    Panel_FrameLogin->setObjectName(QStringLiteral("Panel_FrameLogin"));
    auto* pages = new MainPageControl(Panel_SPF_ContBase);
    pages->setSkin(Image_Bak);
    PageControl_Main = pages;
    PageControl_Main->setObjectName(QStringLiteral("PageControl_Main"));
    PageControl_Main->setTabPosition(QTabWidget::South);
    // Created without a parent because addTab gives the page to the tab widget, which then owns
    // it.
    TabSheet_Hall = new QWidget;
    TabSheet_Hall->setObjectName(QStringLiteral("TabSheet_Hall"));
    TabSheet_ZKArea = new QWidget;
    TabSheet_ZKArea->setObjectName(QStringLiteral("TabSheet_ZKArea"));
    // The order fixes the indexes: 0 is the hall and 1 the contest area, and update_FormCaption
    // and PageControl_MainChange rely on it. The captions stay empty until ini_MenuAndBtnCaptions.
    PageControl_Main->addTab(TabSheet_Hall, QString());
    PageControl_Main->addTab(TabSheet_ZKArea, QString());
    // The contest area's page never shows a tab.
    PageControl_Main->setTabVisible(1, false);
    PageControl_Main->hide();
    // Connected only after the pages are added. The first addTab already emits currentChanged, and
    // the handler needs SBtn_CallManager and the connection, which are created later.
    connect(PageControl_Main, &QTabWidget::currentChanged, this, [this] { PageControl_MainChange(); });

    Panel_RightTools = new QWidget(Panel_SPF_ContBase);
    Panel_RightTools->setObjectName(QStringLiteral("Panel_RightTools"));
    Image_RgtToolBk = new ImageControl(Panel_RightTools);
    Image_RgtToolBk->setObjectName(QStringLiteral("Image_RgtToolBk"));
    // The buttons stand 52 pixels apart and are 50 high, so the tenth runs from y = 6 + 52 * 9 =
    // 474 to 524. Object names count from 1, the array from 0.
    for (int n = 0; n < kRightToolButtons; ++n) {
        auto* b = new TKXImgGdiBitBtn(Panel_RightTools);
        b->setObjectName(QStringLiteral("Btn_BaseTools_%1").arg(n + 1));
        b->setGeometry(7, 6 + 52 * n, 48, 50);
        Btn_BaseTools[size_t(n)] = b;
    }
    Panel_RightTools->hide();
    ini_RightToolActions();

    Pnl_CallManager = new QWidget(Panel_SPF_ContBase);
    Pnl_CallManager->setObjectName(QStringLiteral("Pnl_CallManager"));
    Pnl_CallManager->resize(120, 30);
    SBtn_CallManager = new TKXImgGdiBitBtn(Pnl_CallManager);
    SBtn_CallManager->setObjectName(QStringLiteral("SBtn_CallManager"));
    SBtn_CallManager->setGeometry(0, 0, 120, 30);
    Pnl_CallManager->hide();
    ini_UserOpsCtrls();
}

void TZKMForm::resizeEvent(QResizeEvent* event) {
    TXPanelSkinForm::resizeEvent(event);
    // The full screen content is placed first, as layoutContent reads the size of the content
    // panel.
    if (Is_FullScreen) placeFullScreenContent();
    layoutContent();
    // A minimised window is neither redrawn nor marked as resized.
    if (!isMinimized()) {
        reDraw_RightTools();
        Is_SelfResized = true;
    }
}

// Places the content for the current size. The page control gives up room only while the tool
// column is visible, so this must run again when the column is shown or hidden. In an area 800
// wide the column starts at 799 - 57 + 1 = 743 and the pages get 743 pixels.
void TZKMForm::layoutContent() {
    const QRect area = Panel_SPF_ContBase->rect();
    Panel_FrameLogin->setGeometry(area);
    Panel_RightTools->setGeometry(area.right() - kRightToolsWidth + 1, 0, kRightToolsWidth, area.height());
    Image_RgtToolBk->setGeometry(0, 0, kRightToolsWidth, area.height());
    PageControl_Main->setGeometry(0, 0, area.width() - (Panel_RightTools->isVisible() ? kRightToolsWidth : 0),
                                  area.height());
    if (frame_login_widget) frame_login_widget->setGeometry(Panel_FrameLogin->rect());
    PageControl_MainResize();
    // Sits one pixel left of the minimise button. Its own width counts here, so a changed caption
    // needs a new layout.
    if (Img_Min) SBtn_Mn_ChgServer->move(Img_Min->x() - SBtn_Mn_ChgServer->width() - 1, Img_Min->y());
}

// A server list that is not loaded yet counts as having fewer than two servers.
bool TZKMForm::hasAtLeastTwoServers() const { return SERVLIST_DIC && SERVLIST_DIC->Server_List.size() >= 2; }

// The title followed by the server name in brackets, or the title alone when there is no server or
// it has no name.
QString TZKMForm::recordPlace() const {
    const ServerEntry* server = currentServer();
    const QString title = text("APP_TITLE");
    return server && !server->Server_Name.isEmpty()
               ? title + QStringLiteral("【") + server->Server_Name + QStringLiteral("】")
               : title;
}

// Unlike recordPlace, this keeps the brackets even when no server is known, with nothing but
// blanks between them.
QString TZKMForm::get_AppTitlePreStr() const {
    QString name;
    if (const ServerEntry* now = connection_->get_NowSrvInfo()) name = now->Server_Name;
    return text("APP_CAP") + QStringLiteral("【 ") + name + QStringLiteral(" 】");
}

// Puts the title together from the game's title, the server name if there is a choice of servers,
// and the current page's part. The game dialogs get the title without the page's part.
void TZKMForm::update_FormCaption() {
    QString base = PT_GM_TITLE;
    if (hasAtLeastTwoServers()) {
        const ServerEntry* now = connection_->get_NowSrvInfo();
        base += QStringLiteral("【 ") + (now ? now->Server_Name : QString()) + QStringLiteral(" 】");
    }
    // Disabled first, so that only a room on the current page that allows the call turns it on
    // again.
    SBtn_CallManager->setS_Enabled(false);
    dialogs().CtGmDlg_List.upd_AllDlgTitle(base);
    QString title = base;
    switch (PageControl_Main->currentIndex()) {
    case 0: title += text("CAP_HALLNAME"); break;
    case 1: title += text("CAP_ZKAREA"); break;
    default:
        // Pages from kFixedPageCount on are looked up as rooms. When no room is open at the
        // current page, the title simply ends with the base.
        if (PageControl_Main->count() > kFixedPageCount)
            if (const TKXGoFrameInterface* room = get_NowOpenRoomFrame()) {
                title += room->get_FrameTitleInfo();
                SBtn_CallManager->setS_Enabled(room->can_CallManager());
            }
        break;
    }
    setS_Title(title);
    setWindowTitle(title);
}

// Stone sounds by the setting: every room, only the room shown, or none.
void TZKMForm::update_RoomSoundAffect() {
    // Until the settings are loaded, the stones sound in every room.
    const qint32 affect = SETTING_DIC ? SETTING_DIC->INFO_STSDAFFECT : kStoneSoundEveryRoom;
    // Null when no room page is in front. With the setting for the shown room only, no room then
    // matches and all of them fall silent.
    const TKXGoFrameInterface* shown = get_NowOpenRoomFrame();
    for (TKXGoFrameInterface* room : get_AllRoomFrame()) {
        const bool on = affect == kStoneSoundEveryRoom || (affect == kStoneSoundRoomShown && room == shown);
        try {
            room->set_StoneSoundAffect(on);
        } catch (...) {  // one room's failure leaves the others their sound
        }
    }
}

void TZKMForm::PageControl_MainChange() {
    // The index is -1 when no page is current, and the hall is then chosen.
    if (PageControl_Main->currentIndex() < 0) PageControl_Main->setCurrentIndex(0);
    doUpdate_PageChged();
    const int page = PageControl_Main->currentIndex();
    // Remembers only the hall or the contest area; moving to a room's page leaves the last of
    // these two in place.
    if (page == 0 || page == 1) USBE_PAGE_DFTIDX = page;
}

void TZKMForm::doUpdate_PageChged() {
    update_RoomSoundAffect();
    update_FormCaption();
}

// Keeps the panel in the page control's bottom right corner, 2 pixels from the side and 4 from the
// bottom. Both have the same parent, so the geometry can be used unconverted: with pages 743 wide
// and a panel of 120, x is 743 - 120 - 2 = 621.
void TZKMForm::PageControl_MainResize() {
    const QRect pc = PageControl_Main->geometry();
    Pnl_CallManager->move(pc.left() + pc.width() - Pnl_CallManager->width() - 2,
                          pc.top() + pc.height() - Pnl_CallManager->height() - 4);
}

// The tool column's background: the skin under it, darkened, framed.
void TZKMForm::reDraw_RightTools() {
    // A hidden column is skipped, so it has to be redrawn once it is shown.
    if (!Panel_RightTools->isVisible()) return;
    const int w = Image_RgtToolBk->width();
    const int h = Image_RgtToolBk->height();
    if (w <= 0 || h <= 0) return;
    QImage pic = controls::cutUnder(*Image_Bak, *Image_RgtToolBk);
    // Without a skin the frame is drawn on a blank picture of the same size.
    if (pic.isNull()) pic = controls::blankImage(QSize(w, h));
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon outer(
        {{6, 0}, {4, 2}, {4, h - 3}, {6, h - 1}, {w - 3, h - 1}, {w - 1, h - 3}, {w - 1, 2}, {w - 3, 0}});
    p.setBrush(QColor(0, 0, 0, 88));
    p.setPen(QColor(0, 0, 0, 108));
    p.drawPolygon(outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(255, 255, 255, 108));
    p.drawPolygon(
        QPolygon({{7, 1}, {5, 3}, {5, h - 4}, {7, h - 2}, {w - 4, h - 2}, {w - 2, h - 4}, {w - 2, 3}, {w - 4, 1}}));
    // The painter must let go of the picture before it is passed on.
    p.end();
    Image_RgtToolBk->setPicture(pic);
    // The buttons show this picture through their transparent ground, so they need repainting when
    // it changes.
    for (TKXImgGdiBitBtn* b : Btn_BaseTools) b->update();
}

// Sets captions, icons and fonts once texts and resources are there, and can be repeated. It ends
// up changing button sizes, so the layout is run again on the way.
void TZKMForm::ini_MenuAndBtnCaptions() {
    KXFont bold = ui_->fonts.SFT_BIG;
    bold.font.setBold(true);
    // Used while RES_MIX is null. value() on an empty list returns a null image, so the indexes
    // below need no check of their own.
    const QList<QImage> none;
    const QList<QImage>& icons = RES_MIX ? RES_MIX->SBtnIcnList : none;
    const QList<QImage>& iconsA = RES_MIX ? RES_MIX->SBtnIcnAList : none;
    const QList<QImage>& mail = RES_MIX ? RES_MIX->UsMailIcnList : none;
    const QList<QImage>& mailA = RES_MIX ? RES_MIX->UsMailIcnList_A : none;
    for (int n = 0; n < kRightToolButtons; ++n) {
        const RightTool& tool = kRightTools[size_t(n)];
        const QList<QImage>& list = tool.icon < 0 ? mail : icons;
        const QList<QImage>& listA = tool.icon < 0 ? mailA : iconsA;
        // Turns the mail button's -1 into 0, the first picture of the mail lists chosen above.
        const int index = std::max(tool.icon, 0);
        TKXImgGdiBitBtn* b = Btn_BaseTools[size_t(n)];
        TKXGoDrawUtil::set_RgtTools_Btn(b, ui_->pictures, bold, list.value(index), listA.value(index), Image_RgtToolBk);
        b->setCaption(n == kRecordsButton ? recordsCaption(PT_GM_TYPE) : text(tool.caption));
        // Must follow setCaption, because the font is shrunk to suit the caption the button has at
        // that moment.
        b->fitFontToWidth(kRightToolsMinFontSize);
        if (n == kRecordsButton) {
            // A records caption too long for the column ("国际象棋棋谱") shows
            // as plain "棋谱"; the whole caption stays in the tip.
            b->setToolTip(b->Caption());
            // The two differ when the button had to shorten its caption even at the smallest font.
            // The tip was set before, so it keeps the full text.
            if (b->shownCaption() != b->Caption()) {
                b->setCaption(text("KXREC_FILESGN"));
                b->fitFontToWidth(kRightToolsMinFontSize);
            }
        }
        setRgtBtn_Ope(b, true);
    }
    Mnu_CrtSgfMaker->setTitle(text("USPOS_RMSGFMK"));
    Mnu_UpdSVd->setText(text("CAP_UPLDVID"));
    Mnu_CRTQPJ_GO->setText(text("CAP_CPGO"));
    Mnu_CRTQPJ_CC->setText(text("CAP_CPCCHS"));
    Mnu_CRTQPJ_IC->setText(text("CAP_CPICHS"));
    SBtn_Mn_ChgServer->setCaption(text("CAP_CHG_SERVER"));
    TKXGoDrawUtil::set_IconBlock(SBtn_Mn_ChgServer, icons.value(kChgServerIcon), iconsA.value(kChgServerIcon),
                                 blGlyphLeft);
    SBtn_Mn_ChgServer->setS_HotFontColor(TColor(0x00FFFF));
    SBtn_Mn_ChgServer->setS_Spacing(3);
    SBtn_Mn_ChgServer->fitToCaption();
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_CallManager, ui_->pictures, ui_->fonts.SFT_BIG, false);
    SBtn_CallManager->setCaption(text("MENU_CALLPTMNG"));
    SBtn_CallManager->fitToCaption(kCallManagerWidth);
    // The button may have changed its size to fit the caption, so the panel takes it over before
    // layoutContent puts the panel back in its corner.
    Pnl_CallManager->resize(SBtn_CallManager->size());
    layoutContent();
    PageControl_Main->setTabText(0, text("CAP_HALLNAME"));
    PageControl_Main->setTabText(1, text("CAP_ZKAREA"));
    QFont tabFont = ui_->fonts.SFT_BIG.font;
    tabFont.setBold(true);
    PageControl_Main->tabBar()->setFont(tabFont);
    PageControl_Main->setIconSize(QSize(TKXGoResourceMIX::kTabImageSide, TKXGoResourceMIX::kTabImageSide));
}

// With true the button takes the column's usual look: transparent, white text and a frame only
// under the mouse. With false it gets a solid ground, a lasting frame and black text, so it stands
// out from the others.
void TZKMForm::setRgtBtn_Ope(TKXImgGdiBitBtn* sbtn, bool isoristy) {
    sbtn->setS_IsDrawBoard(true);
    sbtn->setS_IsBoardRndRect(true);
    sbtn->setS_IsOnlyBdInHot(isoristy);
    sbtn->setS_IsHotTransParent(isoristy);
    sbtn->setS_IsNmTransParent(isoristy);
    sbtn->setS_bkTransparent(isoristy);
    sbtn->setS_FontColor(isoristy ? TColor(0xFFFFFF) : TColor(0));
    sbtn->setS_HotFontColor(isoristy ? TColor(0xACEBFF) : TColor(0));
    sbtn->update();
}

void TZKMForm::setRgtBtn_Ope_Grp(bool isoristy) { setRgtBtn_Ope(Btn_BaseTools[kGroupButton], isoristy); }
void TZKMForm::setRgtBtn_Ope_Mail(bool isoristy) { setRgtBtn_Ope(Btn_BaseTools[kMailButton], isoristy); }
void TZKMForm::setRgtBtn_MailEnb(bool isenb) { Btn_BaseTools[kMailButton]->setS_Enabled(isenb); }

void TZKMForm::set_GrpClrIfIsRequired(bool isreq, bool btnenb) {
    Q_UNUSED(isreq);  // the group page keeps whether its information was asked for
    Btn_BaseTools[kGroupButton]->setS_Enabled(btnenb);
}

// Centres on the window if it is visible, otherwise on the screen, and without a screen on an
// assumed 800 by 600 area. There the centre is (399, 299), so a dialog of 200 by 100 goes to (299,
// 249).
void TZKMForm::set_DlgInSFmCenter(QWidget& dlg) const {
    const QRect area = isVisible()                        ? frameGeometry()
                       : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 800, 600);
    dlg.move(area.center() - QPoint(dlg.width() / 2, dlg.height() / 2));
}

// Calls do not add up: a single call with false resumes painting, however often true was passed
// before.
void TZKMForm::setDrawingFrozen(bool frozen) { setUpdatesEnabled(!frozen); }
