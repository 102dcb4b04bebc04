/*
 * Shows the known servers with their user counts and lets the user move to another one by
 * double-clicking its row. The constructor does all the work once: it creates the controls, styles
 * them, lays them out and fills the list from the shared server directory, whose count for the
 * current server it also updates. A choice closes the dialog first and then passes the server's ID
 * to the login host, which carries on from there.
 */
#include "CDlgSrvLst.h"

#include <QTreeWidget>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "ServerListView.h"
#include "TFrameLoginHost.h"
#include "TKXGoServerListDic.h"

namespace {

constexpr int kDialogWidth = 420, kDialogHeight = 450;
constexpr int kFrame = 6, kBottomBar = 46, kNoteBand = 34;
constexpr int kCountColumnWidth = 96;
constexpr int kRefreshIcon = 6, kCloseIcon = 1;
// TColor keeps red in the lowest byte, so this is red and not blue.
constexpr TColor kRed = 0x0000FF;

}  // namespace

TDlgSrvLst::TDlgSrvLst(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TFrameLoginHost& host,
                       TKXGoServerListDic& servers, qint32 maxUsers, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), servers_(servers), maxUsers_(maxUsers) {
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setS_WinIconMinEnable(false);
    resize(kDialogWidth, kDialogHeight);
    // Qt holds back the resize event of a hidden widget until it is shown, so the alignment is
    // asked for here, before layoutControls measures Panel_SPF_ContBase.
    to_ReAlign();
    QWidget* base = Panel_SPF_ContBase;
    Img_ListFrame = new ImageControl(base);
    Lbl_ChgNote = new TKXWrdLabel(base);
    const int listWidth = kDialogWidth - 4 * kFrame;
    // The columns are 6, 396 - 112 = 284 and 96 wide, 386 together, which leaves 10 of the list's
    // 396 pixels free.
    LstVw_SrvIf_All = hall::newServerListView(base, {kFrame, listWidth - 112, kCountColumnWidth});
    Img_BtmBar = new ImageControl(base);
    SBtn_Refresh = new TKXImgGdiBitBtn(Img_BtmBar);
    SBtn_Close = new TKXImgGdiBitBtn(Img_BtmBar);
    KX_NAME_CTRL(LstVw_SrvIf_All);
    KX_NAME_CTRL(SBtn_Refresh);
    KX_NAME_CTRL(SBtn_Close);
    LstVw_SrvIf_All->setCursor(Qt::PointingHandCursor);

    // Captions and fonts come before the layout, because the layout centres the note by its
    // height, and that depends on both.
    ini_AllCtrls();
    layoutControls();
    ini_AllSrvIf();
    ini_WebPage_Boc();

    connect(LstVw_SrvIf_All, &QTreeWidget::itemDoubleClicked, this, &TDlgSrvLst::LstVw_SrvIf_AllDblClick);
    connect(SBtn_Close, &TKXImgGdiBitBtn::OnClick, this, &TDlgSrvLst::SBtn_CloseClick);
}

void TDlgSrvLst::ini_AllCtrls() {
    const TKXUiFonts& fonts = ctx().fonts;
    QWidget::setFont(fonts.SFT_NORM.font);
    setS_Title(ctx().text("APP_TITLE"));
    KXFont note = fonts.SFT_NORM;
    note.font.setBold(true);
    note.color = kRed;
    Lbl_ChgNote->setFont(note);
    Lbl_ChgNote->setCaption(ctx().text("CAP_CHG_SERVER_NT"));
    KXFont buttonFont = fonts.SFT_BIG;
    buttonFont.font.setBold(true);
    SBtn_Refresh->setCaption(ctx().text("CAP_REFRESH"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(SBtn_Refresh, ctx().pictures, buttonFont, false);
    SBtn_Close->setCaption(ctx().text("CAP_CLOSE"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_Close, ctx().pictures, buttonFont, false);
    const QList<QImage>& icons = ctx().pictures.SBtnIcnList;
    const QList<QImage>& disabledIcons = ctx().pictures.SBtnIcnAList;
    // An icon is set only if both the normal and the disabled list reach the index; otherwise the
    // button keeps just its caption.
    const auto iconOf = [&](TKXImgGdiBitBtn* button, int index) {
        if (index < icons.size() && index < disabledIcons.size())
            TKXGoDrawUtil::set_IconBlock(button, icons[index], disabledIcons[index], blGlyphLeft);
    };
    iconOf(SBtn_Refresh, kRefreshIcon);
    iconOf(SBtn_Close, kCloseIcon);
    SBtn_Refresh->hide();
    for (TKXImgGdiBitBtn* button : {SBtn_Refresh, SBtn_Close}) button->setS_BKTimageCtrl(Img_BtmBar);
}

void TDlgSrvLst::layoutControls() {
    const QSize area = Panel_SPF_ContBase->size();
    // The width limit comes first, as wrapping decides the height used on the next line. A note 20
    // high lands at (34 - 20) / 2 = 7; one 40 high would give -3 and is held at 0.
    Lbl_ChgNote->setS_MaxLineWidth(area.width() - 2 * kFrame);
    Lbl_ChgNote->move(kFrame, qMax(0, (kNoteBand - Lbl_ChgNote->height()) / 2));
    // The list starts at y = 40 and ends 52 above the panel's bottom. The frame, 6 wider on each
    // side, then fills the space exactly from the note band to the bottom bar.
    const QRect list(2 * kFrame, kNoteBand + kFrame, area.width() - 4 * kFrame,
                     area.height() - kNoteBand - kBottomBar - 2 * kFrame);
    Img_ListFrame->setGeometry(list.adjusted(-kFrame, -kFrame, kFrame, kFrame));
    LstVw_SrvIf_All->setGeometry(list);
    Img_BtmBar->setGeometry(0, area.height() - kBottomBar, area.width(), kBottomBar);
    SBtn_Refresh->setGeometry(kFrame, (kBottomBar - 30) / 2, 100, 30);
    SBtn_Close->setGeometry((kDialogWidth - 110) / 2, (kBottomBar - 30) / 2, 110, 30);
}

// A negative count is shown as zero: -1 with a limit of 500 gives "0/500".
QString TDlgSrvLst::countText(qint64 count, qint32 maxUsers) {
    return QString::number(qMax<qint64>(0, count)) + u'/' + QString::number(maxUsers);
}

void TDlgSrvLst::ini_AllSrvIf() {
    LstVw_SrvIf_All->clear();
    const QImage mark = host_.hallRoomIcon(hall::kServerMarkIcon);
    for (int i = 0; i < servers_.Server_List.size(); ++i) {
        // A reference, because the count of the current server is written back to the shared
        // directory below.
        TKXGoServerInfo& server = servers_.Server_List[i];
        QTreeWidgetItem* row = hall::addServerRow(*LstVw_SrvIf_All, server.Server_ID, server.Server_Name, 1);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        qint64 shown = server.Server_NUsCount;
        if (i == servers_.Server_Index) {
            // The hall's list does not count the user itself.
            server.Server_NUsCount = host_.hallOnlineUserCount();
            // The extra one goes into the displayed number only: with 41 others in the hall, 41 is
            // stored and 42 shown. Storing the sum would put the user into the directory's count.
            // The cast makes the addition in 64 bits.
            shown = qint64(server.Server_NUsCount) + 1;
            if (!mark.isNull()) row->setIcon(1, QIcon(QPixmap::fromImage(mark)));
            LstVw_SrvIf_All->setCurrentItem(row);
        }
        row->setText(2, countText(shown, maxUsers_));
    }
}

void TDlgSrvLst::ini_WebPage_Boc() {
    // The login page is not shown: the web pane shows local pages only.
}

void TDlgSrvLst::LstVw_SrvIf_AllDblClick() {
    // Works from the selection, since the slot does not take the clicked item from the signal.
    const QList<QTreeWidgetItem*> selected = LstVw_SrvIf_All->selectedItems();
    if (selected.isEmpty()) return;
    const QString servid = hall::serverIdOf(selected.first());
    // A row without an ID closes the dialog with result 2, and the host is not called.
    if (servid.isEmpty()) {
        done(2);
        return;
    }
    // The dialog is closed before the host starts the move. Under exec() the host call still runs
    // before exec() returns, so the caller sees result 1 only after it. servid is a local string
    // and does not depend on the list.
    done(1);
    host_.dts_DSnd_TrsSvKey(servid);
}

// The strips behind the list and the buttons are darkened copies of the skin. They are renewed
// before the buttons are redrawn, because the buttons take their background from Img_BtmBar.
void TDlgSrvLst::to_PaintInnerBkImg(bool rpttsbtns) {
    TKXGoDrawUtil::copy_BakImg_WCol(Image_Bak, Img_ListFrame, 0x000000, 90, 90, false);
    TKXGoDrawUtil::copy_BakImg_WCol(Image_Bak, Img_BtmBar, 0x000000, 140, 140, false);
    Lbl_ChgNote->setS_BKTimageCtrl(Image_Bak);
    if (rpttsbtns)
        for (TKXImgGdiBitBtn* button : {SBtn_Refresh, SBtn_Close}) button->reDraw_BkChanged();
}

void TDlgSrvLst::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // layoutControls centred the button by the dialog's full width, at (420 - 110) / 2 = 155. The
    // bar can be narrower, so the button is centred again by the bar's real width; at 408 that
    // gives 149.
    SBtn_Close->move((Img_BtmBar->width() - SBtn_Close->width()) / 2, SBtn_Close->y());
    to_PaintInnerBkImg(true);
}
