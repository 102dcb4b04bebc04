/*
 * Builds and drives two panels centred over one skinned background: a server list that starts a
 * login and a profile form that sends a registration. The constructor creates the controls, sets
 * captions and geometry, fills the server list and then connects the signals. Both panels start
 * hidden. A server pick goes through do_LoginWSelSv to the host, and the form goes through
 * doSnd_UsRgsIf, which writes into the shared rgsif_ object before it sends. Each path switches
 * its own inputs off before calling the host, so the owner has to switch them on again. Any change
 * of size ends in do_ResizeDraw, which moves the panels first and repaints their backgrounds
 * after.
 */
#include "CFrameLogin.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/res/CKXWordShield.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/res/CKXZKUSRgsIf.h"
#include "client/controls/ImageControl.h"
#include "ServerListView.h"
#include "TFrameLoginHost.h"
#include "TKXGoServerListDic.h"
#include "platform/LanguageTexts.h"

namespace {

// Label texts end at x = 140 and inputs start at x = 150, so a caption of any length keeps a gap
// of 10 pixels to its input.
constexpr int kFormWidth = 600, kFormHeight = 460, kFormTitleHeight = 36;
constexpr int kInputLeft = 150, kLabelRight = 140;
constexpr int kServerPanelWidth = 320, kServerPanelHeight = 300, kServerBand = 48;
constexpr int kFormVeil = 110, kTitleVeil = 170;
constexpr int kNoteIcon = 29;
// TColor keeps red in the low byte, so 0x0000FF is red, not blue.
constexpr TColor kWhite = 0xFFFFFF, kRed = 0x0000FF;

// Veils a copy of the frame background under dst with black of that alpha.
void darkCopy(const ImageControl* src, ImageControl* dst, int alpha) {
    TKXGoDrawUtil::copy_BakImg_WCol(src, dst, 0x000000, alpha, alpha, false);
}

// The font comes in by value, so the change of weight and colour stays in the copy and the shared
// fonts in ctx_ are left as they were.
KXFont styled(KXFont font, TColor color, bool bold) {
    font.font.setBold(bold);
    font.color = color;
    return font;
}

}  // namespace

// The context, host, server list, profile data and word filter are kept as references, so they
// must outlive the frame. Creation order is also stacking order in Qt: Image_AllBak comes first to
// lie under both panels, and each panel's background image comes before the controls drawn on it.
TFrameLogin::TFrameLogin(const TKXUiContext& ctx, TFrameLoginHost& host, const TKXGoServerListDic& servers,
                         TKXZKUSRgsIf& rgsif, const TKXWordShield& wordShield, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(host), servers_(servers), rgsif_(rgsif), wordShield_(wordShield) {
    // The frame paints every pixel itself: no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Image_AllBak = new ImageControl(this);

    Pnl_AddUsIf = new QWidget(this);
    Img_UsIf_Bs = new ImageControl(Pnl_AddUsIf);
    Img_UsIf_Tit = new ImageControl(Pnl_AddUsIf);
    Lbl_UsIfPft_Cap = new TKXWrdLabel(Pnl_AddUsIf);
    Lbl_UPft_Nk = new TKXWrdLabel(Pnl_AddUsIf);
    Edt_UPft_Nk = new QLineEdit(Pnl_AddUsIf);
    Img_RgsNt_5 = new ImageControl(Pnl_AddUsIf);
    Lbl_UPft_NkNote = new TKXWrdLabel(Pnl_AddUsIf);
    Lbl_UPft_Sx = new TKXWrdLabel(Pnl_AddUsIf);
    RBtn_Sex_M = new QRadioButton(Pnl_AddUsIf);
    RBtn_Sex_F = new QRadioButton(Pnl_AddUsIf);
    Lbl_UPft_SxM = new TKXWrdLabel(Pnl_AddUsIf);
    Lbl_UPft_SxF = new TKXWrdLabel(Pnl_AddUsIf);
    Lbl_UPft_Fc = new TKXWrdLabel(Pnl_AddUsIf);
    Pnl_UsFace = new QWidget(Pnl_AddUsIf);
    Img_UsFace = new ImageControl(Pnl_UsFace);
    SBtn_ImgFaceSel = new TKXImgGdiBitBtn(Pnl_AddUsIf);
    Lbl_UPft_Area = new TKXWrdLabel(Pnl_AddUsIf);
    Cbx_UPft_Area = new QComboBox(Pnl_AddUsIf);
    // The label, list and note of one game share the index g in three arrays, and the same g picks
    // the row of kHallGameRows and the texts in rgsif_.lstss_lv.
    for (size_t g = 0; g < kHallGameRows.size(); ++g) {
        levelLabels[g] = new TKXWrdLabel(Pnl_AddUsIf);
        levelLists[g] = new QComboBox(Pnl_AddUsIf);
        levelLists[g]->setObjectName(QStringLiteral("Cbx_UPft_") + QLatin1String(kHallGameRows[g].suffix));
        levelNotes[g] = new TKXWrdLabel(Pnl_AddUsIf);
    }
    SBtn_UPft_OK = new TKXImgGdiBitBtn(Pnl_AddUsIf);

    PnlSvLstBk = new QWidget(this);
    ImgSvLstBtm = new ImageControl(PnlSvLstBk);
    Lbl_ChgNote = new TKXWrdLabel(PnlSvLstBk);
    LstVw_SrvIf_All = hall::newServerListView(PnlSvLstBk, {26, kServerPanelWidth - 20 - 30});
    SBtn_SvSel = new TKXImgGdiBitBtn(PnlSvLstBk);

    KX_NAME_CTRL(Image_AllBak);
    KX_NAME_CTRL(Pnl_AddUsIf);
    KX_NAME_CTRL(Edt_UPft_Nk);
    KX_NAME_CTRL(RBtn_Sex_M);
    KX_NAME_CTRL(RBtn_Sex_F);
    KX_NAME_CTRL(SBtn_ImgFaceSel);
    KX_NAME_CTRL(Img_UsFace);
    KX_NAME_CTRL(Cbx_UPft_Area);
    KX_NAME_CTRL(SBtn_UPft_OK);
    KX_NAME_CTRL(PnlSvLstBk);
    KX_NAME_CTRL(LstVw_SrvIf_All);
    KX_NAME_CTRL(SBtn_SvSel);

    Pnl_AddUsIf->resize(kFormWidth, kFormHeight);
    PnlSvLstBk->resize(kServerPanelWidth, kServerPanelHeight);
    Edt_UPft_Nk->setMaxLength(kMaxNickLength);
    // Radio buttons with the same parent exclude each other, so with one checked from the start
    // doSnd_UsRgsIf never meets a form without a choice.
    RBtn_Sex_M->setChecked(true);
    Cbx_UPft_Area->setMaxVisibleItems(12);
    for (QComboBox* list : levelLists) list->setMaxVisibleItems(12);
    // These labels, the face picture and the list viewport get their mouse releases handled in
    // eventFilter.
    for (TKXWrdLabel* label : {Lbl_UPft_SxM, Lbl_UPft_SxF}) label->installEventFilter(this);
    Img_UsFace->installEventFilter(this);
    LstVw_SrvIf_All->viewport()->installEventFilter(this);
    LstVw_SrvIf_All->setCursor(Qt::PointingHandCursor);

    // Needs every control to exist already, because it sets captions, fills lists and lays out
    // both panels. The signals are connected later, so nothing done here or in ini_AllSrvIf
    // reaches a slot by itself.
    ini_AllCtrls();
    // With -1 the origin mark sent at registration is "alias", since only code 3 gives "vetro".
    usact_frm = -1;
    usact_usact.clear();
    ini_AllSrvIf();

    connect(LstVw_SrvIf_All, &QTreeWidget::itemSelectionChanged, this, &TFrameLogin::LstVw_SrvIf_AllSelectItem);
    connect(LstVw_SrvIf_All, &QTreeWidget::itemDoubleClicked, this, &TFrameLogin::do_LoginWSelSv);
    connect(SBtn_SvSel, &TKXImgGdiBitBtn::OnClick, this, &TFrameLogin::SBtn_SvSelClick);
    // A quick second click arrives as a double click, so both signals lead to the same slot. The
    // second call finds the panel disabled by the first and returns.
    connect(SBtn_SvSel, &TKXImgGdiBitBtn::OnDblClick, this, &TFrameLogin::SBtn_SvSelClick);
    connect(SBtn_UPft_OK, &TKXImgGdiBitBtn::OnClick, this, &TFrameLogin::SBtn_UPft_OKClick);
    connect(SBtn_ImgFaceSel, &TKXImgGdiBitBtn::OnClick, this, &TFrameLogin::SBtn_ImgFaceSelClick);

    // A new frame shows neither form nor server panel.
    Pnl_AddUsIf->hide();
    PnlSvLstBk->hide();
    // Qt holds back the resize event of a widget that is not shown yet, so the layout and painting
    // are called directly on the next line.
    resize(800, 600);
    do_ResizeDraw();
}

TFrameLogin::~TFrameLogin() = default;

QList<TFrameLogin::LevelRow> TFrameLogin::levelRows() const {
    QList<LevelRow> rows;
    for (size_t g = 0; g < kHallGameRows.size(); ++g) rows.append({levelLabels[g], levelLists[g], levelNotes[g]});
    return rows;
}

void TFrameLogin::ini_AllCtrls() {
    const TKXUiFonts& fonts = ctx_.fonts;
    // The icon list may be shorter than expected. The index check then leaves the note without a
    // picture.
    if (kNoteIcon < ctx_.pictures.SBtnIcnList.size()) Img_RgsNt_5->setPicture(ctx_.pictures.SBtnIcnList[kNoteIcon]);
    Lbl_UsIfPft_Cap->setFont(styled(fonts.SFT_XBIG, kWhite, true));
    Lbl_UsIfPft_Cap->setCaption(ctx_.text("LGIN_IFPT_CAP"));
    Lbl_ChgNote->setFont(styled(fonts.SFT_BIG, kWhite, true));
    Lbl_ChgNote->setCaption(ctx_.text("CAP_CHG_SERSEL"));
    Lbl_UPft_NkNote->setFont(styled(fonts.SFT_NORM, kWhite, false));
    Lbl_UPft_NkNote->setCaption(ctx_.text("LGIN_RNT_UNK"));

    const KXFont labelFont = styled(fonts.SFT_NORM, kWhite, false);
    QList<std::pair<TKXWrdLabel*, const char*>> captions{{Lbl_UPft_Nk, "LGIN_USNK"},
                                                         {Lbl_UPft_Sx, "LGIN_SEX"},
                                                         {Lbl_UPft_Fc, "LGIN_USFC"},
                                                         {Lbl_UPft_Area, "LGIN_USAREA"}};
    for (size_t g = 0; g < kHallGameRows.size(); ++g) captions.append({levelLabels[g], kHallGameRows[g].loginLevel});
    for (const auto& [label, key] : captions) {
        label->setS_LineSpace(0);
        label->setFont(labelFont);
        // The font and caption have to be final before layoutProfileForm runs, as it places each
        // label by its width.
        label->setCaption(ctx_.text(key) + u':');
    }
    for (TKXWrdLabel* label : {Lbl_UPft_SxM, Lbl_UPft_SxF}) {
        label->setS_LineSpace(0);
        label->setFont(labelFont);
    }
    Lbl_UPft_SxM->setCaption(u' ' + ctx_.text("LGIN_MAN") + QStringLiteral("    "));
    Lbl_UPft_SxF->setCaption(u' ' + ctx_.text("LGIN_FMN") + QStringLiteral("    "));

    SBtn_ImgFaceSel->setCaption(ctx_.text("LGIN_USFC_SEL"));
    SBtn_UPft_OK->setCaption(ctx_.text("CAP_OK"));
    SBtn_SvSel->setCaption(ctx_.text("CAP_OK"));
    for (TKXImgGdiBitBtn* button : {SBtn_ImgFaceSel, SBtn_UPft_OK, SBtn_SvSel})
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(button, ctx_.pictures, fonts.SFT_BIG, false);
    // The buttons take their background from the image they lie on. That image is painted later,
    // and paintBackgrounds then tells the buttons to redraw.
    SBtn_ImgFaceSel->setS_BKTimageCtrl(Img_UsIf_Bs);
    SBtn_UPft_OK->setS_BKTimageCtrl(Img_UsIf_Bs);
    SBtn_SvSel->setS_BKTimageCtrl(ImgSvLstBtm);

    const KXFont noteFont = styled(fonts.SFT_NORM, kRed, true);
    const QList<LevelRow> rows = levelRows();
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].note->setFont(noteFont);
        // The note starts at 150 + 168 = 318 and may be 600 - 150 - 168 - 12 = 270 wide, so it
        // ends at 588, 12 pixels before the edge of the form.
        rows[i].note->setS_MaxLineWidth(kFormWidth - kInputLeft - 168 - 12);
        rows[i].note->setCaption(rgsif_.*kHallGameRows[size_t(i)].registerNote);
    }

    const QImage face = host_.facePicture(rgsif_.rs_faceid);
    // With no picture for the stored face the image keeps what it had, and the stored id is not
    // changed.
    if (!face.isNull()) Img_UsFace->setPicture(face);

    QList<std::pair<QComboBox*, const QStringList*>> lists{{Cbx_UPft_Area, &rgsif_.lstss_area}};
    for (size_t g = 0; g < kHallGameRows.size(); ++g) lists.append({levelLists[g], &rgsif_.lstss_lv[g]});
    for (const auto& [list, texts] : lists) {
        list->clear();
        list->addItems(*texts);
        // An empty text list leaves the index at -1, and doSnd_UsRgsIf passes that -1 on as it is.
        list->setCurrentIndex(texts->isEmpty() ? -1 : 0);
    }
    layoutProfileForm();
    layoutServerPanel();
}

void TFrameLogin::layoutProfileForm() {
    Img_UsIf_Bs->setGeometry(0, 0, kFormWidth, kFormHeight);
    Img_UsIf_Tit->setGeometry(0, 0, kFormWidth, kFormTitleHeight);
    Lbl_UsIfPft_Cap->move((kFormWidth - Lbl_UsIfPft_Cap->width()) / 2,
                          (kFormTitleHeight - Lbl_UsIfPft_Cap->height()) / 2);
    // Puts the label's right edge at kLabelRight, then centres it vertically on the input. The
    // input must have its geometry by then, so each call below follows the setGeometry of its
    // input.
    const auto labelBeside = [](TKXWrdLabel* label, const QWidget* input) {
        label->move(kLabelRight - label->width(), 0);
        TKXGoDrawUtil::set_CtrlTop_InCntr(input, label, 0);
    };
    Edt_UPft_Nk->setGeometry(kInputLeft, 50, 200, 24);
    labelBeside(Lbl_UPft_Nk, Edt_UPft_Nk);
    // QRect::bottom() is the last row inside, so the icon's top is 50 + 24 - 1 + 12 = 85.
    Img_RgsNt_5->setGeometry(kInputLeft, Edt_UPft_Nk->geometry().bottom() + 12, 16, 16);
    Lbl_UPft_NkNote->setS_MaxLineWidth(kFormWidth - kInputLeft - 30);
    Lbl_UPft_NkNote->move(kInputLeft + 20, Img_RgsNt_5->y());

    RBtn_Sex_M->setGeometry(kInputLeft, 116, 18, 20);
    RBtn_Sex_F->setGeometry(kInputLeft + 110, 116, 18, 20);
    // right() is likewise the last column inside: 150 + 18 - 1 + 2 puts this label at x = 169.
    Lbl_UPft_SxM->move(RBtn_Sex_M->geometry().right() + 2, 0);
    Lbl_UPft_SxF->move(RBtn_Sex_F->geometry().right() + 2, 0);
    TKXGoDrawUtil::set_CtrlTop_InCntr(RBtn_Sex_M, Lbl_UPft_SxM, 0);
    TKXGoDrawUtil::set_CtrlTop_InCntr(RBtn_Sex_F, Lbl_UPft_SxF, 0);
    labelBeside(Lbl_UPft_Sx, RBtn_Sex_M);

    Pnl_UsFace->setGeometry(kInputLeft, 146, 52, 52);
    Img_UsFace->setGeometry(2, 2, 48, 48);
    Img_UsFace->setStretch(true);
    SBtn_ImgFaceSel->setGeometry(kInputLeft + 64, 159, 100, 26);
    labelBeside(Lbl_UPft_Fc, Pnl_UsFace);

    Cbx_UPft_Area->setGeometry(kInputLeft, 210, 160, 24);
    labelBeside(Lbl_UPft_Area, Cbx_UPft_Area);
    // Rows start at 244 and step by 32. A fifth row would end at 372 + 24 = 396, above the button
    // at 460 - 44 = 416, while a sixth would end at 428 and overlap it.
    int top = 244;
    for (const LevelRow& row : levelRows()) {
        row.list->setGeometry(kInputLeft, top, 160, 24);
        labelBeside(row.label, row.list);
        row.note->move(kInputLeft + 168, row.label->y() + 1);
        top += 32;
    }
    SBtn_UPft_OK->setGeometry((kFormWidth - 110) / 2, kFormHeight - 44, 110, 30);
}

void TFrameLogin::layoutServerPanel() {
    ImgSvLstBtm->setGeometry(0, 0, kServerPanelWidth, kServerPanelHeight);
    LstVw_SrvIf_All->setGeometry(10, kServerBand, kServerPanelWidth - 20, 196);
    Lbl_ChgNote->setS_MaxLineWidth(kServerPanelWidth - 20);
    Lbl_ChgNote->move((kServerPanelWidth - Lbl_ChgNote->width()) / 2, (kServerBand - Lbl_ChgNote->height()) / 2);
    SBtn_SvSel->setGeometry((kServerPanelWidth - 110) / 2, kServerPanelHeight - 42, 110, 30);
}

void TFrameLogin::ini_AllSrvIf() {
    LstVw_SrvIf_All->clear();
    const QImage mark = host_.hallRoomIcon(hall::kServerMarkIcon);
    bool first = true;
    for (const TKXGoServerInfo& server : servers_.Server_List) {
        QTreeWidgetItem* row = hall::addServerRow(*LstVw_SrvIf_All, server.Server_ID, server.Server_Name, 1);
        if (first && !mark.isNull()) row->setIcon(0, QIcon(QPixmap::fromImage(mark)));
        first = false;
    }
    if (LstVw_SrvIf_All->topLevelItemCount() > 0) LstVw_SrvIf_All->setCurrentItem(LstVw_SrvIf_All->topLevelItem(0));
    // Called directly because the constructor fills the list before the signal is connected. It
    // also sets the icons of all rows again, so the mark follows the selection, and with an empty
    // list it turns the button off.
    LstVw_SrvIf_AllSelectItem();
}

bool TFrameLogin::hasSelectedServer() const { return !LstVw_SrvIf_All->selectedItems().isEmpty(); }

void TFrameLogin::LstVw_SrvIf_AllSelectItem() {
    const QList<QTreeWidgetItem*> selected = LstVw_SrvIf_All->selectedItems();
    const QImage mark = host_.hallRoomIcon(hall::kServerMarkIcon);
    const QIcon markIcon = mark.isNull() ? QIcon() : QIcon(QPixmap::fromImage(mark));
    for (int i = 0; i < LstVw_SrvIf_All->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = LstVw_SrvIf_All->topLevelItem(i);
        const bool isSelected = selected.contains(row);
        // Every row is rewritten, not just the two that changed, so no old mark or colour is left
        // behind whatever the previous selection was.
        row->setIcon(0, isSelected ? markIcon : QIcon());
        // An empty brush removes the row's own colour, and the selected row is drawn in the view's
        // normal text colour.
        const QBrush text = isSelected ? QBrush() : QBrush(kxcolor::toQColor(hall::kServerRowGrey));
        for (int c = 0; c < LstVw_SrvIf_All->columnCount(); ++c) row->setForeground(c, text);
    }
    // The panel's own switch counts, not whether the window around it takes input yet.
    SBtn_SvSel->setS_Enabled(!selected.isEmpty() && PnlSvLstBk->isEnabledTo(this));
}

// Runs on a mouse release in the list. If nothing is selected then, for example after a click in
// an empty part, the first row is chosen. An existing selection is left alone.
void TFrameLogin::LstVw_SrvIf_AllClick() {
    if (hasSelectedServer() || LstVw_SrvIf_All->topLevelItemCount() == 0) return;
    LstVw_SrvIf_All->setCurrentItem(LstVw_SrvIf_All->topLevelItem(0));
}

void TFrameLogin::do_LoginWSelSv() {
    // One login at a time: the panel stays off while the main window connects.
    if (!PnlSvLstBk->isEnabledTo(this)) return;
    const QList<QTreeWidgetItem*> selected = LstVw_SrvIf_All->selectedItems();
    // No selection and a row without an id end the same way: the host shows the panel's caption as
    // a message and the panel stays usable.
    const QString servid = selected.isEmpty() ? QString() : hall::serverIdOf(selected.first());
    if (servid.isEmpty()) {
        host_.Show_KXFMsgDlg(Lbl_ChgNote->Caption());
        return;
    }
    // The panel goes off before the host is called, so if the host turns it on again inside that
    // call, the panel stays on.
    do_SetEnbSvLst(false);
    host_.optLogin_Rdy(servid);
}

void TFrameLogin::do_SetEnbSvLst(bool isenb) {
    PnlSvLstBk->setEnabled(isenb);
    // The button has its own enabled state besides that of the panel, and it needs a selected row
    // as well. Turning the panel on with no selection leaves the button off.
    SBtn_SvSel->setS_Enabled(isenb && hasSelectedServer());
}

void TFrameLogin::doSet_IsLoginFc(int rgsmark, bool islogfc) {
    // Kept for doSnd_UsRgsIf, which decides by this mark whether a nickname is checked and sent.
    addrgsif_mark = rgsmark;
    Pnl_AddUsIf->setVisible(!islogfc);
    if (!islogfc) {
        const bool withNick = rgsmark == kProfileWithNick;
        Lbl_UPft_Nk->setVisible(withNick);
        Edt_UPft_Nk->setVisible(withNick);
    }
    // The nickname field starts empty: the launch values are never put into it.
    do_ShowUpFt_NkNote(QString(), rgsmark != kProfileWithoutNick);
    do_ResizeDraw();
}

// Img_UsFace and the radio buttons are switched along with the rest because eventFilter asks for
// their state before it acts on a click on the picture or on a label.
void TFrameLogin::doSet_UsRgsCtrlEnb(bool isenb) {
    for (QWidget* input : std::initializer_list<QWidget*>{Edt_UPft_Nk, RBtn_Sex_M, RBtn_Sex_F, Cbx_UPft_Area})
        input->setEnabled(isenb);
    for (QComboBox* list : levelLists) list->setEnabled(isenb);
    Img_UsFace->setEnabled(isenb);
    SBtn_ImgFaceSel->setS_Enabled(isenb);
    SBtn_UPft_OK->setS_Enabled(isenb);
}

void TFrameLogin::do_ShowUpFt_NkNote(const QString& busnk, bool shownk) {
    Img_RgsNt_5->setVisible(shownk);
    Lbl_UPft_NkNote->setVisible(shownk);
    Edt_UPft_Nk->setVisible(shownk);
    if (!shownk) {
        // Clearing the hidden field keeps an earlier nickname from coming back when the field is
        // shown again.
        Edt_UPft_Nk->clear();
        return;
    }
    Edt_UPft_Nk->setText(busnk);
    // An empty nickname brings the plain white hint. Any other is put back into the field and
    // named in a bold red message, so the player can correct it.
    if (busnk.isEmpty()) {
        Lbl_UPft_NkNote->setFont(styled(ctx_.fonts.SFT_NORM, kWhite, false));
        Lbl_UPft_NkNote->setCaption(ctx_.text("LGIN_RNT_UNK"));
    } else {
        Lbl_UPft_NkNote->setFont(styled(ctx_.fonts.SFT_NORM, kRed, true));
        Lbl_UPft_NkNote->setCaption(platform::fillPlaceholders(ctx_.text("LGIN_MSG_BEUD"), {busnk}));
    }
}

void TFrameLogin::do_NetRec_UsDoRgs(int retcode) { Q_UNUSED(retcode); }

void TFrameLogin::doSnd_UsRgsIf() {
    // Stays empty for a form without a nickname. The request then carries an empty nickname, and
    // rs_usnick keeps its former value.
    QString nick;
    if (addrgsif_mark != kProfileWithoutNick) {
        nick = Edt_UPft_Nk->text().trimmed();
        QString refusal;
        // Both checks work on the trimmed text, the same text that is stored and sent. A refusal
        // returns before anything is written to rgsif_ and with the inputs still on, so the player
        // can try again.
        if (!TKXGoUtils::chkUsNick_IsVid(ctx_.lang, nick, refusal)) {
            host_.Show_KXFMsgDlg(refusal);
            return;
        }
        if (wordShield_.Is_InWordShield(nick)) {
            host_.Show_KXFMsgDlg(ctx_.text("CAP_SYSWORDCIVILITYPLS"));
            return;
        }
        rgsif_.rs_usnick = nick;
    }
    rgsif_.rs_sx = RBtn_Sex_M->isChecked() ? rgsif_.rs_sx_m : rgsif_.rs_sx_f;
    std::array<qint32, kChessTypeCount> levels{};
    // The loop runs over kChessTypeCount and reads levelLists with the same index, so there must
    // be at least that many lists, in the order of the game types.
    for (size_t g = 0; g < levels.size(); ++g) levels[g] = levelLists[g]->currentIndex();
    // The request below reads rs_area_id and rs_lv from rgsif_, so the chosen indexes have to be
    // handed over first.
    rgsif_.set_arlvids(Cbx_UPft_Area->currentIndex(), levels);
    // Blocks a second request while this one is under way. The inputs stay off until
    // doSet_UsRgsCtrlEnb(true) is called.
    doSet_UsRgsCtrlEnb(false);
    host_.dSnd_Grl_SpUsRgsIf(get_UsLoginActMark(), usact_usact, nick, rgsif_.rs_sx, rgsif_.rs_faceid, rgsif_.rs_area_id,
                             rgsif_.rs_lv);
}

void TFrameLogin::SBtn_ImgFaceSelClick() {
    const QString faceid = host_.chooseFace();
    if (faceid.isEmpty()) return;
    const QImage face = host_.facePicture(faceid);
    // The id is stored only once its picture has loaded, so the face shown and the id sent stay
    // the same. A cancelled choice or a missing picture changes neither.
    if (face.isNull()) return;
    Img_UsFace->setPicture(face);
    rgsif_.rs_faceid = faceid;
}

QString TFrameLogin::get_UsLoginActMark(int lgmk) {
    return lgmk == 3 ? QStringLiteral("vetro") : QStringLiteral("alias");
}

// Not a full inverse of get_UsLoginActMark: code 1 becomes "alias" and comes back as 2, and any
// text other than "alias", even an empty one, gives 3.
int TFrameLogin::get_UsLoginActID(const QString& mkstr) { return mkstr == QStringLiteral("alias") ? 2 : 3; }

void TFrameLogin::do_SetRgtPos() {
    // The login web page is not shown: there is no right panel to place.
}

void TFrameLogin::do_ResizeDraw() {
    Image_AllBak->setGeometry(rect());
    // At 800 by 600 the form lands at (100, 70) and the server panel at (240, 150). In a low
    // window the top is held at 0, so the title stays in view and the lower end is cut off.
    Pnl_AddUsIf->move((width() - kFormWidth) / 2, qMax(0, (height() - kFormHeight) / 2));
    PnlSvLstBk->move((width() - kServerPanelWidth) / 2, qMax(0, (height() - kServerPanelHeight) / 2));
    do_SetRgtPos();
    // Has to follow the moves above, since each panel copies the part of the background that lies
    // beneath it.
    paintBackgrounds();
}

void TFrameLogin::paintBackgrounds() {
    // A frame without area has nothing to paint, and its images keep their last pictures until a
    // real size arrives.
    if (size().isEmpty()) return;
    QImage all = controls::blankImage(size());
    if (!ctx_.skin.isNull()) {
        if (ctx_.skinStyle == spfdws_stretch) {
            QPainter p(&all);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(all.rect(), ctx_.skin);
        } else {
            TKXGoDrawUtil::draw_BakImg(all, ctx_.skin);
        }
    }
    // The three veiled copies below read this picture, so it must be in place before them.
    Image_AllBak->setPicture(std::move(all));
    darkCopy(Image_AllBak, Img_UsIf_Bs, kFormVeil);
    // Copied from the frame background, not from the form's veiled image, so the title gets a
    // single veil of 170 and not 110 and 170 on top of each other.
    darkCopy(Image_AllBak, Img_UsIf_Tit, kTitleVeil);
    darkCopy(Image_AllBak, ImgSvLstBtm, kFormVeil);
    // The band above the list is darker than the rest of the server panel.
    QImage band = ImgSvLstBtm->picture();
    {
        // The inner block ends the painter before the image is moved away. A QPainter must not
        // outlive the image it paints on.
        QPainter p(&band);
        // The panel copy already has a veil of 110, so the band adds only the difference, 170 -
        // 110 = 60.
        p.fillRect(0, 0, band.width(), kServerBand, QColor(0, 0, 0, kTitleVeil - kFormVeil));
    }
    ImgSvLstBtm->setPicture(std::move(band));
    for (TKXWrdLabel* label : findChildren<TKXWrdLabel*>())
        label->setS_BKTimageCtrl(label->parentWidget() == PnlSvLstBk ? ImgSvLstBtm : Img_UsIf_Bs);
    // Comes after the loop, which gives every label outside the server panel the form's
    // background. The caption lies on the title strip and would otherwise show the lighter veil.
    Lbl_UsIfPft_Cap->setS_BKTimageCtrl(Img_UsIf_Tit);
    for (TKXImgGdiBitBtn* button : findChildren<TKXImgGdiBitBtn*>()) button->reDraw_BkChanged();
}

void TFrameLogin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    do_ResizeDraw();
}

bool TFrameLogin::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of any mouse button and then lets the event go on, so the watched widget
    // still handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_UPft_SxM && RBtn_Sex_M->isEnabled()) RBtn_Sex_M->setChecked(true);
        if (watched == Lbl_UPft_SxF && RBtn_Sex_F->isEnabled()) RBtn_Sex_F->setChecked(true);
        if (watched == Img_UsFace && Img_UsFace->isEnabled()) SBtn_ImgFaceSelClick();
        if (watched == LstVw_SrvIf_All->viewport()) LstVw_SrvIf_AllClick();
    }
    return QWidget::eventFilter(watched, event);
}
