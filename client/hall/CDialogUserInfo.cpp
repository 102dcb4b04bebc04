/*
 * Shows one user's profile: identity, group and money on the left, and on the right a stack with
 * one page per game and a last page for the user's position. The constructor builds all controls,
 * fills the fixed rows and then narrows the buttons to the host's game type; set_UsAllInfo puts in
 * the data of a user and can be called again for another. tsbtn_list and tbsht_list run in
 * parallel, so a button's index is also its page's index. The request buttons act on ori_usid,
 * which set_UsAllInfo stores, and send through host_. Showing the dialog rebuilds the backgrounds,
 * and an accepted close is reported to the hall window.
 */
#include "CDialogUserInfo.h"

#include "HallGameRows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTreeWidget>

#include <utility>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/model/CKXGoUtils.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/social/CKXUserGroup.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/controls/ImageControl.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGoRoomInfo.h"
#include "TKXGoServerListDic.h"
#include "client/model/TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

using halldlg::make;
using halldlg::makeLabel;

namespace {

// An index outside the list, negative ones included, gives a null image, so a skin with a short
// icon list leaves an icon out instead of reading past the end.
QImage listIcon(const QList<QImage>& list, qint32 index) {
    return index >= 0 && index < list.size() ? list.at(index) : QImage();
}

// A game's icon of the menu icon list.
QImage gameIcon(const TKXSkinPictures& pictures, qint32 chstp) {
    return listIcon(pictures.SMenuIconList, get_ChessTypeMenuIcon(chstp));
}

constexpr int kClientW = 740;
constexpr int kClientH = 488;
constexpr int kLeftW = 220;
constexpr int kBevelLeft = 96;  // right of the 80-pixel face at 12
constexpr int kPagesH = 362;
// 740 - 220 - 8 = 512 pixels; the pages' inner controls are laid out from this width.
constexpr int kPagesW = kClientW - kLeftW - 8;
// Five kinds of games and the total row; ini_ScrLstVw creates the rows and set_UsScr_InLstVw
// relies on their number and order.
constexpr int kScoreRows = 6;
constexpr int kChampionRows = 5;
// The position page follows the game pages, so its index equals their number.
constexpr int kPositionPage = kChessTypeCount;
constexpr quint32 kMsgDropDialog = 2032;
// The two list numbers that dotrs_ReqAddUserToSAct is called with.
constexpr qint32 kListBlocked = 2;
constexpr qint32 kListFriends = 3;
// Country ids run from 100 up to, but not including, 400; the flag's list index is the id less
// 100.
constexpr int kFirstCountry = 100;
constexpr int kLastCountry = 400;

// A read-only field with its caption label above it.
QLineEdit* captionedField(QWidget* parent, const QString& name, const QString& caption, const QRect& rect,
                          const TKXUiContext& ctx) {
    QLabel* label = makeLabel(parent, "", caption);
    // The label is named after its field so that it can be found again: set_UsAllInfo looks up
    // "Edit_UsId_Label" to hide the caption together with the field.
    label->setObjectName(name + QStringLiteral("_Label"));
    label->setFont(ctx.fonts.SFT_BIG.font);
    // The label needs its final height before the move, since its bottom edge is set 2 pixels
    // above the field: a 16-pixel label over a field at y 30 goes to 30 - 16 - 2 = 12.
    label->adjustSize();
    label->move(rect.x(), rect.y() - label->height() - 2);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(rect);
    edit->setReadOnly(true);
    edit->setFont(ctx.fonts.SFT_XBIG.font);
    return edit;
}

QTreeWidget* listView(QWidget* parent, const QString& name, const QList<std::pair<QString, int>>& columns,
                      const QRect& rect) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    view->setGeometry(rect);
    // The tree serves as a flat table, so the space for expand marks is dropped.
    view->setRootIsDecorated(false);
    view->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const auto& c : columns) headers << c.first;
    view->setHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i) {
        view->setColumnWidth(i, columns[i].second);
        view->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    return view;
}

// The four whole numbers of a score text "games-wins-losses-draws"; nothing
// for any other text.
std::optional<std::array<qint64, 4>> scoreParts(const QString& text) {
    // "12-7-4-1" gives four parts. The minus sign is the separator, so a text with a negative
    // number such as "5--1-3-1" splits into five parts and is refused.
    const QStringList parts = text.split(u'-');
    if (parts.size() != 4) return std::nullopt;
    std::array<qint64, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<qint64> v = platform::model::parseDecimalInt64(parts[i]);
        // One bad part refuses the whole text, so a caller gets four numbers or none.
        if (!v || *v < 0) return std::nullopt;
        out[size_t(i)] = *v;
    }
    return out;
}

// A blank last-games square: transparent with a black frame.
QImage blankSquare(int side) {
    QImage img = controls::blankImage(QSize(side, side));
    QPainter g(&img);
    g.setPen(Qt::black);
    // The corners are inclusive: for a side of 24 they are (6, 6) and (22, 22), a rectangle 17
    // wide, and the one-pixel outline drawn around it reaches column and row 23, the last of the
    // image.
    g.drawRect(QRect(QPoint(6, 6), QPoint(side - 2, side - 2)));
    return img;
}

}  // namespace

// The order matters: the pages and both button lists must be complete before ini_AllCtrls fills
// them, and do_SetUsIf_WithGTp comes last because it moves the buttons and opens a page.
TDialogUserInfo::TDialogUserInfo(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    halldlg::setUpDialog(*this, "TDialogUserInfo", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    Panel_SPF_ContBase->setFont(ctx.fonts.SFT_BIG.font);
    // The number of recent games named in the page headings until set_UsAllInfo replaces it with
    // the count that came with the data.
    Count_Last = 15;

    QWidget* base = Panel_SPF_ContBase;
    Img_AllBk = make<ImageControl>(base, "Img_AllBk");
    Img_AllBk->setGeometry(0, 0, kClientW, kClientH);
    Bevel1 = make<QFrame>(base, "Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    // The frames hold the id and nickname fields, right of the face.
    Bevel1->setGeometry(kBevelLeft, 6, kLeftW - 6 - kBevelLeft, 115);
    Bevel2 = make<QFrame>(base, "Bevel2");
    Bevel2->setFrameShape(QFrame::Box);
    // Both frames end at the same height, 6 + 115 = 64 + 57 = 121, so set_UsAllInfo can shrink the
    // first onto the second when the id is hidden.
    Bevel2->setGeometry(kBevelLeft, 64, kLeftW - 6 - kBevelLeft, 57);
    Edit_UsId = captionedField(base, QStringLiteral("Edit_UsId"), ctx.text("CAP_USERID"), QRect(100, 30, 110, 28), ctx);
    Edit_UsNick =
        captionedField(base, QStringLiteral("Edit_UsNick"), ctx.text("CAP_USNICK"), QRect(100, 88, 110, 28), ctx);
    Image_UsFace = make<ImageControl>(base, "Image_UsFace");
    Image_UsFace->setGeometry(12, 12, 80, 80);
    Image_UsFace->setStretch(true);
    Img_Cty = make<ImageControl>(base, "Img_Cty");
    Img_Cty->setGeometry(12, 96, 24, 16);
    Label_UsGroup = makeLabel(base, "Label_UsGroup", ctx.text("CAP_GROUP") + QStringLiteral(" : "));
    Label_UsGroup->adjustSize();
    Label_UsGroup->move(12, 132);
    Img_GpIcon = make<ImageControl>(base, "Img_GpIcon");
    Img_GpIcon->setGeometry(12, 154, 24, 24);
    Edit_GpName = make<QLineEdit>(base, "Edit_GpName");
    Edit_GpName->setReadOnly(true);
    Edit_GpName->setGeometry(40, 152, kLeftW - 52, 28);
    Edit_ZKPoints = captionedField(base, QStringLiteral("Edit_ZKPoints"), ctx.text("USIF_CLRIF_ZKPTCAP"),
                                   QRect(12, 206, kLeftW - 24, 28), ctx);
    Edit_VrMoney = captionedField(base, QStringLiteral("Edit_VrMoney"), ctx.text("MNY_COPPER"),
                                  QRect(12, 258, kLeftW - 24, 28), ctx);
    Label_LstLoginPt = makeLabel(base, "Label_LstLoginPt", ctx.text("CAP_LASTLOGINTIME") + QStringLiteral(" : "));
    Label_LstLoginPt->adjustSize();
    Label_LstLoginPt->move(12, kClientH - 44);
    Label_LstLoginDtTm = makeLabel(base, "Label_LstLoginDtTm", QString());
    halldlg::setLabelStyle(Label_LstLoginDtTm, ctx.fonts.SFT_BIG.font, true, halldlg::kBlue);
    Label_LstLoginDtTm->setGeometry(12, kClientH - 24, kClientW - 24, 20);

    PgCtrl_UsCrInfo = make<QStackedWidget>(base, "PgCtrl_UsCrInfo");
    PgCtrl_UsCrInfo->setGeometry(kLeftW, 6, kPagesW, kPagesH);
    // The bound is inclusive to add one button after those of the games; it gets index
    // kChessTypeCount, the same as the position page.
    for (int i = 0; i <= kChessTypeCount; ++i) {
        // One button per game, then the records-and-position button.
        const bool game = i < kChessTypeCount;
        const char* key = game ? kHallGameRows[size_t(i)].infoButton : "USIF_CLRIF_QPPOS";
        auto* b = halldlg::makeButton(base, "", ctx.text(key), ctx);
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        // The games' buttons show their game, the records-and-position button its own icon.
        const QImage icon = game ? gameIcon(ctx.pictures, i) : listIcon(ctx.pictures.SBtnIcnList, 16);
        const QImage disabled = game ? icon : listIcon(ctx.pictures.SBtnIcnAList, 16);
        TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, ctx.pictures, icon, disabled, ctx.fonts.SFT_NORM, true);
        b->setS_IconMargin(12);
        b->setS_AlowDown(true);
        // This is a starting layout with one slot for each game. do_SetUsIf_WithGTp later hides
        // the games that are not played here and moves the last button up under the one that
        // stays.
        b->setGeometry(12, 300 + i * 36, kLeftW - 24, 32);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, b] { SBtn_Lft_1Click(b); });
        tsbtn_list << b;
    }
    for (int g = 0; g < kChessTypeCount; ++g) {
        games[size_t(g)] = buildGamePage(g);
        // The page is created without a parent; adding it to the stack hands over its ownership.
        // The list keeps a plain pointer in the order of the buttons.
        PgCtrl_UsCrInfo->addWidget(games[size_t(g)].page);
        tbsht_list << games[size_t(g)].page;
    }
    // Must run before the two lines below, as it creates TbSht_6, and before ini_AllCtrls, which
    // uses the buttons of that page.
    buildPositionPage();
    PgCtrl_UsCrInfo->addWidget(TbSht_6);
    tbsht_list << TbSht_6;
    ini_AllCtrls();
    do_SetUsIf_WithGTp();
}

TDialogUserInfo::GamePage TDialogUserInfo::buildGamePage(int game) {
    const TKXUiContext& c = ctx();
    // Two name endings are in use: gsfx carries the game's suffix for each game, while sfx is
    // empty for Go, so some Go controls have a bare name such as Edit_UsLevel.
    const QString gsfx = QLatin1Char('_') + QLatin1String(kHallGameRows[size_t(game)].suffix);
    const QString sfx = game == kChessTypeGo ? QString() : gsfx;
    GamePage p;
    p.page = new QWidget;
    p.page->setObjectName(QStringLiteral("TbSht_%1").arg(game + 1));
    // Created first so that it lies beneath its siblings: child widgets made later are stacked
    // above it.
    p.Img_Bk = new ImageControl(p.page);
    p.Img_Bk->setObjectName(QStringLiteral("Img_Bk") + gsfx);
    p.Img_Bk->setGeometry(0, 0, kPagesW, kPagesH);
    p.Edit_UsLevel =
        captionedField(p.page, QStringLiteral("Edit_UsLevel") + sfx, c.text("USER_HALLLEV"), QRect(10, 26, 200, 28), c);
    p.Edit_Scr = captionedField(p.page, QStringLiteral("Edit_Scr") + gsfx, c.text("USIF_CLRIF_ZKCTSCR"),
                                QRect(230, 26, 150, 28), c);
    p.Label_LastGmHead = makeLabel(p.page, "", QString());
    p.Label_LastGmHead->setObjectName(QStringLiteral("Label_LastGmHead") + sfx);
    halldlg::setLabelStyle(p.Label_LastGmHead, c.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    p.Label_LastGmHead->setGeometry(10, 62, kPagesW - 20, 20);
    p.Panel_UsScrImg = new QWidget(p.page);
    p.Panel_UsScrImg->setObjectName(QStringLiteral("Panel_UsScrImg") + sfx);
    p.Panel_UsScrImg->setGeometry(10, 84, kPagesW - 20, 24);
    const int side = p.Panel_UsScrImg->height();
    // The squares stand side by side, each as wide as the panel is high: with 24 pixels, square 3
    // starts at x 72. The panel is 512 - 20 = 492 wide and so has room for 20 of them.
    for (int i = 0; i < kScoreImages; ++i) {
        auto* img = new ImageControl(p.Panel_UsScrImg);
        img->setGeometry(i * side, 0, side, side);
        p.Img_UsScr[size_t(i)] = img;
    }
    // Column 0 is an empty strip one pixel wide; the row's caption is in column 1 and the four
    // numbers are in columns 2 to 5, the columns set_UsScr_InLstVw writes.
    p.LstVw_Scr = listView(p.page, QStringLiteral("LstVw_Scr") + gsfx,
                           {{QString(), 1},
                            {c.text("CAP_USSCOREHIS"), 151},
                            {c.text("CAP_TOTALSCORE"), 51},
                            {c.text("USER_WINCT"), 51},
                            {c.text("USER_FAILCT"), 51},
                            {c.text("USER_STDOFF"), 50}},
                           QRect(10, 114, kPagesW - 20, 140));
    p.Lbl_CtChp = makeLabel(p.page, "", QString());
    p.Lbl_CtChp->setObjectName(QStringLiteral("Lbl_CtChp") + gsfx);
    halldlg::setLabelStyle(p.Lbl_CtChp, c.fonts.SFT_BIG.font, true, halldlg::kBlue);
    p.Lbl_CtChp->setGeometry(10, 258, kPagesW - 20, 20);
    // The same layout as above: an empty first column, the caption, then the count in column 2.
    p.LstVw_CtChp =
        listView(p.page, QStringLiteral("LstVw_CtChp") + gsfx,
                 {{QString(), 1}, {c.text("USIF_CLRIF_CNTCAP"), 201}, {c.text("USIF_CLRIF_CNTCPCTCAP"), 48}},
                 QRect(10, 280, kPagesW - 20, kPagesH - 284));
    return p;
}

void TDialogUserInfo::buildPositionPage() {
    const TKXUiContext& c = ctx();
    // It has no parent until the constructor adds it to the stack.
    TbSht_6 = make<QWidget>(nullptr, "TbSht_6");
    Image_UsPosBg = make<ImageControl>(TbSht_6, "Image_UsPosBg");
    Image_UsPosBg->setGeometry(0, 0, kPagesW, kPagesH);
    Edit_UsPos =
        captionedField(TbSht_6, QStringLiteral("Edit_UsPos"), c.text("USER_HALLPOS"), QRect(10, 26, 300, 28), c);
    const int viewW = kPagesW - 20;
    // Column 0 is data as well as display: SBtn_ReqCmRmClick reads the room number back from its
    // text. The last column is 492 - 166 = 326 wide, 16 less than the other three leave.
    ListView_UsPos = listView(TbSht_6, QStringLiteral("ListView_UsPos"),
                              {{c.text("USER_HALLRMCD"), 50},
                               {c.text("USER_CHS_TYPE"), 40},
                               {c.text("USER_HALLTYPE"), 60},
                               {c.text("CAP_USPOSTINFO"), viewW - 166}},
                              QRect(10, 62, viewW, 150));
    // The join request is for one room, so no more than one row may be selected.
    ListView_UsPos->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListView_UsPos, &QTreeWidget::itemSelectionChanged, this, &TDialogUserInfo::ListView_UsPosSelectItem);
    SBtn_ReqCmRm = halldlg::makeButton(TbSht_6, "SBtn_ReqCmRm", c.text("MENU_CMINROOM"), c);
    SBtn_ReqCmRm->setGeometry(kPagesW - 150, 218, 140, 30);
    Lbl_QPLkCap = makeLabel(TbSht_6, "Lbl_QPLkCap", c.text("USIF_CLRIF_LKQP"));
    halldlg::setLabelStyle(Lbl_QPLkCap, c.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    Lbl_QPLkCap->adjustSize();
    Lbl_QPLkCap->move(10, 262);
    for (int i = 0; i < kChessTypeCount; ++i) {
        const HallGameRow& game = kHallGameRows[size_t(i)];
        auto* b = halldlg::makeButton(TbSht_6, game.recordButton, c.text(game.recordCaption), c);
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, c.pictures, c.fonts.SFT_NORM, false);
        const QImage icon = gameIcon(c.pictures, i);
        TKXGoDrawUtil::set_IconBlock(b, icon, icon, blGlyphLeft);
        b->setGeometry(10 + i * 100, 286, 96, 30);
        // The same pointer goes into the array and into the list, in the same order; the list form
        // can be joined with other buttons in one loop.
        recordButtons[size_t(i)] = b;
        recordButtons_ << b;
    }
    SBtn_ReqMkFriend = halldlg::makeButton(TbSht_6, "SBtn_ReqMkFriend", c.text("MENU_ADDFD"), c);
    SBtn_ReqMkFriend->setGeometry(10, 324, 140, 30);
    SBtn_ReqPrison = halldlg::makeButton(TbSht_6, "SBtn_ReqPrison", c.text("MENU_ADDPRS"), c);
    SBtn_ReqPrison->setGeometry(160, 324, 140, 30);
    // One icon number serves both states: the normal picture comes from SBtnIcnList and the
    // disabled one from the same place in SBtnIcnAList.
    for (const auto& [b, icon] :
         {std::pair{SBtn_ReqCmRm, 7}, std::pair{SBtn_ReqMkFriend, 17}, std::pair{SBtn_ReqPrison, 18}}) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, c.pictures, c.fonts.SFT_NORM, false);
        TKXGoDrawUtil::set_IconBlock(b, listIcon(c.pictures.SBtnIcnList, icon), listIcon(c.pictures.SBtnIcnAList, icon),
                                     blGlyphLeft);
    }
    connect(SBtn_ReqCmRm, &TKXImgGdiBitBtn::OnClick, this, &TDialogUserInfo::SBtn_ReqCmRmClick);
    // Each game's records button; gomoku's has no action.
    using Click = void (TDialogUserInfo::*)();
    // The entries stand in the order of the game types. The array's size is checked at compile
    // time, so another game type does not build until it gets a handler or a null entry here.
    const std::array<Click, kChessTypeCount> recordClicks =
        std::to_array<Click>({&TDialogUserInfo::SBtn_ReqSGFClick, &TDialogUserInfo::SBtn_ReqCChsSGFClick,
                              &TDialogUserInfo::SBtn_ReqIChsSGFClick, &TDialogUserInfo::SBtn_ReqQPPDClick, nullptr});
    // A null entry is not connected but noted in noRecordAction_, which ini_AllCtrls reads to
    // disable the button; this has to happen before that call.
    for (size_t g = 0; g < recordClicks.size(); ++g)
        if (recordClicks[g])
            connect(recordButtons[g], &TKXImgGdiBitBtn::OnClick, this, recordClicks[g]);
        else
            noRecordAction_[g] = true;
    connect(SBtn_ReqMkFriend, &TKXImgGdiBitBtn::OnClick, this, &TDialogUserInfo::SBtn_ReqMkFriendClick);
    connect(SBtn_ReqPrison, &TKXImgGdiBitBtn::OnClick, this, &TDialogUserInfo::SBtn_ReqPrisonClick);
}

void TDialogUserInfo::ini_AllCtrls() {
    setS_Title(ctx().text("MENU_USINFO"));
    for (GamePage& p : games) p.Label_LastGmHead->setText(get_LastCtHint(Count_Last));
    ini_ScrLstVw();
    ini_CtChpLstVw();
    ListView_UsPos->setIconSize(QSize(16, 16));
    // Each group of buttons is given the image control it lies on: the left column the dialog's
    // background, the others that of the position page. A button placed elsewhere needs the
    // matching control, as reDraw_AllBtns redraws the buttons after these images change.
    for (TKXImgGdiBitBtn* b : tsbtn_list) b->setS_BKTimageCtrl(Img_AllBk);
    for (TKXImgGdiBitBtn* b : recordButtons_ + QList<TKXImgGdiBitBtn*>{SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison})
        b->setS_BKTimageCtrl(Image_UsPosBg);
    // Nothing can be requested before a user is loaded; set_UsAllInfo and the row selection enable
    // these buttons later.
    for (TKXImgGdiBitBtn* b : {SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison}) b->setS_Enabled(false);
    // A records button without action is shown disabled rather than doing nothing when pressed.
    for (size_t g = 0; g < recordButtons.size(); ++g)
        if (noRecordAction_[g]) recordButtons[g]->setS_Enabled(false);
}

void TDialogUserInfo::ini_ScrLstVw() {
    // This order must match the rows array in set_UsScr_InLstVw, with the total last; the numbers
    // are assigned by position only.
    const char* const rows[kScoreRows] = {"CAP_USSCORECTGM",   "ZKCNT_SCRCTCAP",  "ZKCNT_JSCTCAP",
                                          "ZKCNT_OTHCSMCTCAP", "CAP_USSCOREFDGM", "CAP_USSCORETOTAL"};
    for (GamePage& p : games)
        for (int r = 0; r < kScoreRows; ++r) {
            auto* item = new QTreeWidgetItem(p.LstVw_Scr, {QString(), ctx().text(rows[r])});
            // Has to come before the colouring: an item's columnCount covers the columns that
            // already hold data. The two texts fill columns 0 and 1, and the alignment extends the
            // item to column 5, so all six get the background.
            for (int col = 2; col <= 5; ++col) item->setTextAlignment(col, Qt::AlignCenter);
            LstVw_Scr_GOCustomDrawItem(item, r);
        }
}

void TDialogUserInfo::ini_CtChpLstVw() {
    // The order matches the counts array in set_UsChpCount_InLstVw.
    const char* const rows[kChampionRows] = {"USIF_CLRIF_CT_PSSCR", "USIF_CLRIF_CT_GRPSCR", "USIF_CLRIF_CT_PSJS",
                                             "USIF_CLRIF_CT_GRPJS", "ZKCNT_OTHCSMCTCAP"};
    for (GamePage& p : games)
        for (int r = 0; r < kChampionRows; ++r) {
            auto* item = new QTreeWidgetItem(p.LstVw_CtChp, {QString(), ctx().text(rows[r])});
            item->setTextAlignment(2, Qt::AlignCenter);
            LstVw_Scr_GOCustomDrawItem(item, r);
        }
}

// Colours a whole row, with one colour for even rows and another for odd ones. It is called once
// for each item when the rows are made, not on painting, so a row added later must be passed in as
// well.
void TDialogUserInfo::LstVw_Scr_GOCustomDrawItem(QTreeWidgetItem* item, int row) {
    const QColor colour = kxcolor::toQColor(row % 2 == 0 ? 0xF0F0FF : 0xF3FDEE);
    for (int col = 0; col < item->columnCount(); ++col) item->setBackground(col, colour);
}

void TDialogUserInfo::do_SetUsIf_WithGTp() {
    const int gt = host_.PT_GM_TYPE();
    // Read before anything is moved: the visible game button takes the place of the first one.
    const int top = tsbtn_list[0]->y();
    for (int g = 0; g < kChessTypeCount; ++g) {
        // A game type outside the valid ones matches no button, so all game and records buttons
        // are hidden and the position button stays where the constructor put it.
        tsbtn_list[g]->setVisible(g == gt);
        recordButtons_[g]->setVisible(g == gt);
        recordButtons_[g]->move(recordButtons_[g]->x(), SBtn_ReqSGF->y());
    }
    if (is_ValidChessType(gt)) {
        tsbtn_list[gt]->move(tsbtn_list[gt]->x(), top);
        // The position button goes 2 pixels below the game button: with the constructor's values
        // at 300 + 32 + 2 = 334.
        tsbtn_list[kChessTypeCount]->move(tsbtn_list[kChessTypeCount]->x(), top + tsbtn_list[gt]->height() + 2);
        // The loop above already gave the records buttons a common height; the visible one also
        // moves to the left end of the row.
        recordButtons_[gt]->move(SBtn_ReqSGF->x(), recordButtons_[gt]->y());
        set_LftBtnDown(tsbtn_list[gt]);
    }
}

void TDialogUserInfo::set_LftBtnDown(TKXImgGdiBitBtn* button) {
    // The button's place in the list selects the page. A null button or one from outside the left
    // column changes nothing.
    const qsizetype index = tsbtn_list.indexOf(button);
    if (!button || index < 0) return;
    PgCtrl_UsCrInfo->setCurrentWidget(tbsht_list[index]);
    // The buttons do not release one another, so the others are raised here to keep a single one
    // pressed.
    for (TKXImgGdiBitBtn* b : tsbtn_list)
        if (b != button) b->setDown(false);
    button->setDown(true);
    button->to_rePaint();
}

// For another user set_UsAllInfo presses the game's button again, so this has to be called after
// it to have the position page in front.
void TDialogUserInfo::to_ShowUsPosDrt() { set_LftBtnDown(tsbtn_list[kPositionPage]); }

QString TDialogUserInfo::get_LastCtHint(int lstct) const {
    return platform::fillPlaceholders(ctx().text("USIF_CLRIF_NGMSJLSTSCR"), {QString::number(lstct)});
}

void TDialogUserInfo::setScoreImage(int game, int imgindex, int scid, bool ispic) {
    // Numbers outside the row of squares are ignored, so callers may pass on as many results as
    // they received.
    if (game < 0 || game >= 5 || imgindex < 0 || imgindex >= kScoreImages) return;
    ImageControl* img = games[size_t(game)].Img_UsScr[size_t(imgindex)];
    if (!ispic) {
        img->setPicture(blankSquare(img->height()));
        return;
    }
    const TKXGoResourceMIX& res = host_.RES_MIX();
    // 2 is a win and 1 a loss; any other code shows the picture for a draw. scid plays no part
    // when ispic is false.
    img->setPicture(scid == 2 ? res.uscrimg_win : scid == 1 ? res.uscrimg_fail : res.uscrimg_stdoff);
}

void TDialogUserInfo::set_UsScr_InLstVw(QTreeWidget* lstvw, const QString& /*nowlvsc*/, const QString& ctsc,
                                        const QString& fdsc, const QString& scrctscr, const QString& jsctscr,
                                        const QString& csmctscr) {
    // The rows are addressed by number below, so a view that lacks some of them is left alone.
    if (!lstvw || lstvw->topLevelItemCount() < kScoreRows) return;
    // The order of the rows in the view differs from that of the parameters: fdsc comes third
    // among the parameters but fills row 4, just above the total.
    const QString rows[] = {ctsc, scrctscr, jsctscr, csmctscr, fdsc};
    std::array<qint64, 4> total{};
    for (int r = 0; r < 5; ++r) {
        QTreeWidgetItem* item = lstvw->topLevelItem(r);
        const auto parts = scoreParts(rows[r]);
        for (int i = 0; i < 4; ++i) {
            // A text that is not a valid score leaves its row blank and adds nothing to the total.
            // With "10-6-3-1" and "5-2-2-1" and the other texts empty, the last row shows 15, 8, 5
            // and 2.
            item->setText(2 + i, parts ? QString::number((*parts)[size_t(i)]) : QString());
            if (parts) total[size_t(i)] += (*parts)[size_t(i)];
        }
    }
    for (int i = 0; i < 4; ++i) lstvw->topLevelItem(5)->setText(2 + i, QString::number(total[size_t(i)]));
}

void TDialogUserInfo::set_UsChpCount_InLstVw(QTreeWidget* lstvw, qint32 psscr, qint32 gpscr, qint32 psjs, qint32 gpjs,
                                             qint32 csm) {
    // As with the scores, the rows must exist before they are filled by number.
    if (!lstvw || lstvw->topLevelItemCount() < kChampionRows) return;
    const qint32 counts[] = {psscr, gpscr, psjs, gpjs, csm};
    for (int r = 0; r < kChampionRows; ++r) lstvw->topLevelItem(r)->setText(2, QString::number(counts[r]));
}

void TDialogUserInfo::add_UsPosItem(const UserPos_Info& pos) {
    auto* item = new QTreeWidgetItem(ListView_UsPos);
    item->setText(0, QString::number(pos.uspos_roomid));
    int icon = -1;
    // The two special room types are tested first and win over the chess type. Otherwise the icon
    // is 9 plus the chess type, and a type outside the range keeps -1 and gets no icon.
    if (pos.uspos_roomtype == 21)
        icon = 18;
    else if (pos.uspos_roomtype == 22)
        icon = 19;
    else if (pos.uspos_chesstype >= kChessTypeGo && pos.uspos_chesstype <= kChessTypeIChess)
        icon = 9 + pos.uspos_chesstype;
    const QList<QImage>& icons = host_.IMGLIST_ICONS();
    if (icon >= 0 && icon < icons.size()) item->setIcon(1, QIcon(QPixmap::fromImage(icons[icon])));
    item->setText(2, TKXGoRoomInfo::get_RMTypeShowString(pos.uspos_roomtype));
    static const char* const acts[] = {"USER_PSWAIT", "USER_PSLKON", "USER_PSGMING", "USER_PSNOT", "ROOM_GMREPY"};
    // Activities count from 1 and the texts from 0, so activity 3 takes acts[2], USER_PSGMING. Any
    // other value leaves the column empty.
    if (pos.uspos_actn >= 1 && pos.uspos_actn <= 5) item->setText(3, ctx().text(acts[pos.uspos_actn - 1]));
}

// Loads a user into the whole dialog. The general fields and the score field of each game are
// filled for any user, but levels, recent results and tables just for the host's game type.
// Whether the profile is the own one decides about the id field and the request buttons.
void TDialogUserInfo::set_UsAllInfo(const TKXUsAllInfo& info) {
    TKXGoUserInfo* self = host_.USER_INFO();
    // The own user is recognised by id only: another user may carry the same nickname.
    const bool isSelf = self && !info.usid.isEmpty() && info.usid == self->user_id;
    if (isSelf || (self && self->ustype_CanMnyZKCntRm())) {
        Edit_UsId->show();
        Bevel1->setGeometry(Bevel1->x(), 6, Bevel1->width(), 115);
        // Seeing the field does not mean seeing the full id: unless ustype_IsZKCntMng holds for
        // the viewer, the id goes through get_UsRealIdShow first, the own id included.
        Edit_UsId->setText(self && self->ustype_IsZKCntMng() ? info.usid : TKXGoUserInfo::get_UsRealIdShow(info.usid));
    } else {
        Edit_UsId->hide();
        // Clearing keeps the id of the user shown before from staying in the hidden field. The
        // frame then shrinks to the nickname's part, y 64 and height 57.
        Edit_UsId->clear();
        Bevel1->setGeometry(Bevel1->x(), Bevel2->y(), Bevel1->width(), Bevel2->height());
    }
    if (QWidget* idLabel = findChild<QLabel*>(QStringLiteral("Edit_UsId_Label")))
        idLabel->setVisible(!Edit_UsId->isHidden());
    // For the own profile the points just received also update the host's user record.
    if (isSelf) self->omny_dmd = info.zkgv_points;

    // The requests use this copy, because the visible field may be empty or hold the converted
    // form of the id.
    ori_usid = info.usid;
    Edit_UsNick->setText(info.usnick);
    const TKXGoResourceMIX& res = host_.RES_MIX();
    const QImage face = res.get_UsFace(info.faceid);
    if (!face.isNull()) Image_UsFace->setPicture(face);
    // Id 156 takes entry 56. An id outside the range, or one the list is too short for, clears the
    // picture.
    Img_Cty->setPicture(info.cuntyid >= kFirstCountry && info.cuntyid < kLastCountry &&
                                info.cuntyid - kFirstCountry < res.ListBmp_UsCountry.size()
                            ? res.ListBmp_UsCountry[info.cuntyid - kFirstCountry]
                            : QImage());
    if (const KXUsGrp_GrpInfo* grp = host_.get_OneGroupClrInfo(info.grpid)) {
        Edit_GpName->show();
        Edit_GpName->setText(grp->zkgrp_name);
        // Logo numbers start at 1: number 1 is entry 0 of the list, and 0 gives -1, which means no
        // logo.
        const int logo = grp->zkgrp_imgidx - 1;
        const bool hasLogo = logo >= 0 && logo < res.ListBmp_UsGrpLogo.size();
        Img_GpIcon->setPicture(hasLogo ? res.ListBmp_UsGrpLogo[logo] : QImage());
        Img_GpIcon->setVisible(hasLogo);
    } else {
        Edit_GpName->hide();
        Edit_GpName->clear();
        Img_GpIcon->hide();
    }

    for (size_t g = 0; g < games.size(); ++g) games[g].Edit_Scr->setText(QString::number(info.zkscr[g]));
    Label_LstLoginDtTm->setText(info.lastlgdt);
    const std::optional<qint64> money = platform::model::parseDecimalInt64(info.virmoney);
    // A text that is not a whole number is shown as it came instead of being dropped.
    Edit_VrMoney->setText(money ? TKXGoUtils::to_splitMoneyStr(*money) : info.virmoney);
    Edit_ZKPoints->setText(TKXGoUtils::to_splitMoneyStr(info.zkgv_points));

    const int gt = host_.PT_GM_TYPE();
    if (is_ValidChessType(gt)) {
        const TKXUsGameClrInfo& gi = info.games[size_t(gt)];
        GamePage& page = games[size_t(gt)];
        page.Edit_UsLevel->setText(TKXGoUserInfo::getUsLevelShow_InLstVw(gi.level, gt));
        // The heading now names the count that came with the data, in place of Count_Last.
        page.Label_LastGmHead->setText(get_LastCtHint(gi.maxct));
        int count = 0;
        TKXGoDInteger codes;
        TKXGoUtils::to_getScrIDFromNetStr(gi.nowsc, count, codes);
        // The results fill the squares from the left, and the next loop puts empty frames up to
        // maxct: with maxct 15 and 6 codes, squares 0 to 5 show results and 6 to 14 a frame, as
        // far as kScoreImages reaches.
        for (int i = 0; i < codes.size(); ++i) setScoreImage(gt, i, codes[i], true);
        for (int i = int(codes.size()); i < gi.maxct && i < kScoreImages; ++i) setScoreImage(gt, i, 0, false);
        set_UsScr_InLstVw(page.LstVw_Scr, gi.nowlvsc, gi.ctsc, gi.fdsc, gi.scrctscr, gi.jsctscr, gi.csmctscr);
        set_UsChpCount_InLstVw(page.LstVw_CtChp, gi.zkctchp_psscr, gi.zkctchp_gpscr, gi.zkctchp_psjs, gi.zkctchp_gpjs,
                               gi.zkctchp_csm);
        const qint64 sum =
            qint64(gi.zkctchp_psscr) + gi.zkctchp_gpscr + gi.zkctchp_psjs + gi.zkctchp_gpjs + gi.zkctchp_csm;
        page.Lbl_CtChp->setText(ctx().text(kHallGameRows[size_t(gt)].contestPeriod) + QStringLiteral("【 ") +
                                QString::number(sum) + QStringLiteral(" 】"));
    }

    // Without this a second call would add its rooms to those of the user before.
    ListView_UsPos->clear();
    const TKXGoServerInfo* server = host_.get_OneServerInfo(info.usposid);
    // A position id without a known server shows the text for not being there.
    Edit_UsPos->setText(server ? server->Server_Name : ctx().text("USER_PSNOT"));
    for (const UserPos_Info& pos : info.posinfo) add_UsPosItem(pos);

    // Start from disabled, so that nothing stays enabled from the user shown before. The join
    // button remains so until a row is selected.
    for (TKXImgGdiBitBtn* b : {SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison}) b->setS_Enabled(false);
    if (!info.usid.isEmpty() && !isSelf) {
        // Being in either of the two lists blocks both requests: a friend cannot be blocked from
        // here, nor a blocked user made a friend.
        const bool listed = host_.get_UserInfo_InPS(info.usid) || host_.get_UserInfo_InFD(info.usid);
        SBtn_ReqMkFriend->setS_Enabled(!listed);
        SBtn_ReqPrison->setS_Enabled(!listed);
        if (is_ValidChessType(gt)) set_LftBtnDown(tsbtn_list[gt]);
    }
}

void TDialogUserInfo::ListView_UsPosSelectItem() {
    // Runs on deselection too, so the button goes back to disabled when no row is selected.
    SBtn_ReqCmRm->setS_Enabled(!ListView_UsPos->selectedItems().isEmpty());
}

// hide does not go through closeEvent, so the hall window gets no message and the dialog keeps its
// contents.
void TDialogUserInfo::hideAfterRequest() { hide(); }

void TDialogUserInfo::SBtn_ReqCmRmClick() {
    const QList<QTreeWidgetItem*> sel = ListView_UsPos->selectedItems();
    if (sel.isEmpty()) return;
    // Reads the number that add_UsPosItem wrote as text. If it cannot be read, nothing is sent and
    // the dialog stays open.
    const std::optional<qint32> rmid = platform::model::parseDecimalInt32(sel.first()->text(0));
    if (!rmid) return;
    host_.dotrs_AppComInRoom(*rmid);
    hideAfterRequest();
}

void TDialogUserInfo::SBtn_ReqSGFClick() {
    host_.dotrs_ReqUserSGFListSingle(ori_usid, Edit_UsNick->text(), 0);
    hideAfterRequest();
}

void TDialogUserInfo::SBtn_ReqCChsSGFClick() {
    host_.dts_CChsAppUserQPList(ori_usid, Edit_UsNick->text(), 0);
    hideAfterRequest();
}

void TDialogUserInfo::SBtn_ReqIChsSGFClick() {
    host_.dts_IChsAppUserQPList(ori_usid, Edit_UsNick->text(), 0);
    hideAfterRequest();
}

void TDialogUserInfo::SBtn_ReqQPPDClick() {
    // This request takes the game type in place of the nickname that the three handlers above
    // pass.
    host_.dSnd_QPALL_UsQpList(ori_usid, kChessTypeDraughts, 0);
    hideAfterRequest();
}

void TDialogUserInfo::SBtn_ReqMkFriendClick() {
    host_.dotrs_ReqAddUserToSAct(kListFriends, ori_usid);
    // Both buttons go off after either request, so a user is asked for once and for one list; the
    // next set_UsAllInfo decides anew. The dialog stays open, unlike after the other requests.
    SBtn_ReqMkFriend->setS_Enabled(false);
    SBtn_ReqPrison->setS_Enabled(false);
}

void TDialogUserInfo::SBtn_ReqPrisonClick() {
    host_.dotrs_ReqAddUserToSAct(kListBlocked, ori_usid);
    SBtn_ReqMkFriend->setS_Enabled(false);
    SBtn_ReqPrison->setS_Enabled(false);
}

void TDialogUserInfo::showEvent(QShowEvent* event) {
    // The base class handles the event first; the inner backgrounds are then taken from its
    // Image_Bak.
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
}

void TDialogUserInfo::to_PaintInnerBkImg(bool /*rpttsbtns*/) {
    // Each step feeds the next: the dialog's background is copied first, the part under the first
    // page is cut from it, and that cut is copied to the other pages. All pages have the same
    // place and size, so one cut serves them all. The buttons come last because they are redrawn
    // over the finished images.
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_AllBk, 208, true);
    games[0].Img_Bk->setPicture(controls::cutUnder(*Img_AllBk, *games[0].Img_Bk));
    for (size_t g = 1; g < games.size(); ++g) TKXGoDrawUtil::copy_Img(games[0].Img_Bk, games[g].Img_Bk);
    TKXGoDrawUtil::copy_Img(games[0].Img_Bk, Image_UsPosBg);
    reDraw_AllBtns();
}

void TDialogUserInfo::reDraw_AllBtns() {
    for (TKXImgGdiBitBtn* b : tsbtn_list) b->reDraw_BkChanged();
    // The same groups that ini_AllCtrls tied to a background; a button added there belongs here
    // too.
    for (TKXImgGdiBitBtn* b : recordButtons_ + QList<TKXImgGdiBitBtn*>{SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison})
        b->reDraw_BkChanged();
}

void TDialogUserInfo::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // The base class may refuse the close, so the hall window is told only after an accepted one.
    // The message carries the dialog's kind in both parameters.
    if (event->isAccepted()) platform::sendMessage(host_.ZKMForm(), kMsgDropDialog, kDialogKind, kDialogKind);
}
