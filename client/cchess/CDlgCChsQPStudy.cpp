/*
 * Builds and runs the window in which a Chinese chess record or diagram is studied, with the board
 * on the left, tools below it, and notes and commands on the right. The constructor lays out the
 * controls, creates Mng_QPStudy on the board panel, then applies the skin and wires the tools;
 * later stages use what earlier ones made. Records enter through the ini_QUInfo overloads, which
 * load the manager and, on success, refresh the notes and tool buttons. Handlers pass board work
 * to the manager, while messages, file choice and sending go out through host_.
 */
#include "CDlgCChsQPStudy.h"

#include "CKXCCMenuPieces.h"
#include "TKXCCRecordSave.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/QPStudyPane.h"
#include "client/controls/TKXUiContext.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

#include <exception>
#include <functional>
#include <tuple>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace cchess {

namespace {

// Sizes are fixed pixels: the frame takes 10 and 36 off the window, leaving a client area of 890
// by 664 for ini_AllCtrls.
constexpr int kWindowW = 900;
constexpr int kWindowH = 700;
constexpr int kFrameW = 10;
constexpr int kFrameH = 36;
constexpr int kBoardW = 600;
constexpr int kBoardH = 596;
constexpr int kToolH = 64;
constexpr int kRightX = kBoardW + 8;
constexpr int kNavSide = 34;
constexpr int kMenuIcon = 18;
constexpr int kMarkToolIcon = 6;
constexpr int kToolBagPicture = 11;

// Fallback captions of the navigation buttons when the skin has no icons.
const char* const kNavFallback[] = {"|<", "<<", "<", ">", ">>", ">|"};

template <typename T>
T* make(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

TDlgCChsQPStudy::TDlgCChsQPStudy(const TKXUiContext& ctx, TKXGoResourceMIX& resmix, TKXGoSoundOutput& sound,
                                 TKXCCStudyDlgHost& host, TKXCCQiPu::LevelName levelName, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), ctx_(ctx), resmix_(resmix), host_(host) {
    setObjectName(QStringLiteral("TDlgCChsQPStudy"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    resize(kWindowW, kWindowH);
    setFixedSize(size());
    to_ReAlign();
    ini_AllCtrls();
    // Needs Panel_TopBase, so it comes after ini_AllCtrls. The dialog hands itself over as the
    // manager's host, and the later steps that use Mng_QPStudy, Panel_TopBaseResize included,
    // depend on this line having run.
    Mng_QPStudy = std::make_unique<TKXCCQPStudyMng>(Panel_TopBase, resmix, ctx.lang, sound, std::move(levelName),
                                                    static_cast<TKXCCStudyHost&>(*this));
    Mng_QPStudy->paint_ctrl().set_CodFonts(ctx.fonts.SFT_BIG.font, ctx.fonts.SFT_XBIG.font);
    ini_FormSkin();
    // These strings must match the object names given in ini_AllCtrls and makePieceMenu; renaming
    // a control there means changing it here too.
    qpstudy::StudyControls tools = qpstudy::StudyControls::named(*this, {"Btn_AddRedStone", "Btn_AddBlackStone"},
                                                                 {"PPMenu_AddRdSt", "PPMenu_AddBkSt"});
    tools.menuOffset = QPoint(0, -1);
    tools.noTool = resmix_.WHOLE_TRSPNG;
    tools.markTool = ctx_.pictures.NormToolsBtnList.value(kMarkToolIcon);
    set_StudyTools(tools, *Mng_QPStudy, *this);
    Panel_TopBaseResize();
    upd_ToolBtnsByMode();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// Members are destroyed before the QWidget base deletes the child controls, so the manager goes
// while its board panel still exists.
TDlgCChsQPStudy::~TDlgCChsQPStudy() = default;

QString TDlgCChsQPStudy::text(const char* key) const { return ctx_.lang.text(QLatin1String(key)); }

// ---- set-up of the controls ----

void TDlgCChsQPStudy::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    const int clientW = kWindowW - kFrameW;
    const int clientH = kWindowH - kFrameH;
    Panel_TopBase_B = make<QWidget>(base, "Panel_TopBase_B");
    Panel_TopBase_B->setGeometry(0, 0, kBoardW, kBoardH);
    Panel_TopBase = make<QWidget>(Panel_TopBase_B, "Panel_TopBase");
    Panel_TopBase->setGeometry(0, 0, kBoardW, kBoardH);
    Btn_ShowCod = make<TKXImgGdiBitBtn>(Panel_TopBase_B, "Btn_ShowCod");
    Btn_TrsBoard = make<TKXImgGdiBitBtn>(Panel_TopBase_B, "Btn_TrsBoard");
    for (TKXImgGdiBitBtn* b : {Btn_ShowCod, Btn_TrsBoard}) b->resize(24, 24);

    Panel_BotBase = make<QWidget>(base, "Panel_BotBase");
    Panel_BotBase->setGeometry(0, clientH - kToolH, kBoardW, kToolH);
    // The background pictures are created before the controls that lie over them, because Qt
    // stacks later siblings on top.
    Image_ToolBag = make<ImageControl>(Panel_BotBase, "Image_ToolBag");
    Image_ToolBag->setGeometry(Panel_BotBase->rect());
    Panel_ToolBase = make<QWidget>(Panel_BotBase, "Panel_ToolBase");
    // Six navigation buttons, Image_AddSt, three tool buttons and the check box: 228 + 40 + 114 +
    // 110 = 492, so the panel starts at (600 - 492) / 2 = 54.
    const int toolW = 6 * (kNavSide + 4) + 40 + 3 * (kNavSide + 4) + 110;
    Panel_ToolBase->setGeometry((kBoardW - toolW) / 2, 0, toolW, kToolH);
    Image_MnTlsBk = make<ImageControl>(Panel_ToolBase, "Image_MnTlsBk");
    Image_MnTlsBk->setGeometry(Panel_ToolBase->rect());
    const char* navNames[] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres", "Btn_goNext", "Btn_goNext5", "Btn_goEnd"};
    // Addresses of the member pointers, so that the loop can fill the members in; the order must
    // match navNames.
    TKXImgGdiBitBtn** navs[] = {&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd};
    int x = 4;
    const int y = (kToolH - kNavSide) / 2;
    for (int i = 0; i < 6; ++i) {
        *navs[i] = make<TKXImgGdiBitBtn>(Panel_ToolBase, navNames[i]);
        (*navs[i])->setGeometry(x, y, kNavSide, kNavSide);
        x += kNavSide + 4;
    }
    Image_AddSt = make<ImageControl>(Panel_ToolBase, "Image_AddSt");
    Image_AddSt->setGeometry(x + 4, y + 2, kNavSide - 4, kNavSide - 4);
    Image_AddSt->setStretch(true);
    x += 40;
    Btn_AddRedStone = make<TKXImgGdiBitBtn>(Panel_ToolBase, "Btn_AddRedStone");
    Btn_AddBlackStone = make<TKXImgGdiBitBtn>(Panel_ToolBase, "Btn_AddBlackStone");
    Btn_AddCht = make<TKXImgGdiBitBtn>(Panel_ToolBase, "Btn_AddCht");
    for (TKXImgGdiBitBtn* b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht}) {
        b->setGeometry(x, y, kNavSide, kNavSide);
        x += kNavSide + 4;
    }
    ChkBox_Add = make<QCheckBox>(Panel_ToolBase, "ChkBox_Add");
    ChkBox_Add->setGeometry(x + 4, y, 104, kNavSide);

    // The right column is 890 - 608 - 4 = 278 wide. Label_InfoCap gives up 70 of that and ends at
    // 816, leaving Btn_ClrInfo to start at 820.
    const int rightW = clientW - kRightX - 4;
    Label_InfoCap = make<TKXPlainLabel>(base, "Label_InfoCap");
    Label_InfoCap->setGeometry(kRightX, 6, rightW - 70, 26);
    Btn_ClrInfo = make<TKXImgGdiBitBtn>(base, "Btn_ClrInfo");
    Btn_ClrInfo->setGeometry(kRightX + rightW - 66, 4, 66, 28);
    Memo_QPInfo = make<QPlainTextEdit>(base, "Memo_QPInfo");
    Memo_QPInfo->setGeometry(kRightX, 36, rightW, 250);
    Memo_QPInfo->setReadOnly(true);
    Label_ScmDgm = make<TKXPlainLabel>(base, "Label_ScmDgm");
    Label_ScmDgm->setGeometry(kRightX, 296, rightW - 100, 26);
    Btn_SdScmDgm = make<TKXImgGdiBitBtn>(base, "Btn_SdScmDgm");
    Btn_SdScmDgm->setGeometry(kRightX + rightW - 96, 294, 96, 28);
    Memo_ScmDgm = make<QPlainTextEdit>(base, "Memo_ScmDgm");
    Memo_ScmDgm->setGeometry(kRightX, 326, rightW, 150);

    Btn_Study = make<TKXImgGdiBitBtn>(base, "Btn_Study");
    Btn_Restore = make<TKXImgGdiBitBtn>(base, "Btn_Restore");
    Btn_SaveSGF = make<TKXImgGdiBitBtn>(base, "Btn_SaveSGF");
    Btn_ClearMark = make<TKXImgGdiBitBtn>(base, "Btn_ClearMark");
    Btn_ClearSGF = make<TKXImgGdiBitBtn>(base, "Btn_ClearSGF");
    Btn_ReFresh = make<TKXImgGdiBitBtn>(base, "Btn_ReFresh");
    Btn_ReFresh->hide();
    const int half = (rightW - 8) / 2;
    Btn_Study->setGeometry(kRightX, 488, half, 34);
    Btn_Restore->setGeometry(kRightX + half + 8, 488, half, 34);
    Btn_ClearMark->setGeometry(kRightX, 530, half, 34);
    Btn_ClearSGF->setGeometry(kRightX + half + 8, 530, half, 34);
    Btn_SaveSGF->setGeometry(kRightX, 572, half, 34);
    CkBox_StSound = make<QCheckBox>(base, "CkBox_StSound");
    CkBox_StSound->setGeometry(kRightX + half + 12, 572, half - 4, 34);
    // The handler is connected to clicked, which setChecked does not emit. That matters because
    // CkBox_StSoundClick uses Mng_QPStudy, which does not exist yet at this point.
    CkBox_StSound->setChecked(true);

    PPMenu_AddRdSt = makePieceMenu("PPMenu_AddRdSt", KXCC_COL_RD);
    PPMenu_AddBkSt = makePieceMenu("PPMenu_AddBkSt", KXCC_COL_BK);
    const qpstudy::DiagramMenu dgm = qpstudy::DiagramMenu::create(
        this, text("MENU_DGM_TOROOM"), text("MENU_DGM_TOHALL"), text("MENU_DGM_TOGROUP"),
        [this] { toSndScmDgm_ToRoom(); }, [this] { toSndScmDgm_ToHall(); }, [this] { toSndScmDgm_ToGroup(); });
    // dgm is a local, so its four pointers are kept in members, from which Btn_SdScmDgmClick puts
    // a DiagramMenu together again.
    std::tie(PopMnu_SdDgm, PMenu_ToRoom, PMenu_ToHall, PMenu_ToGroup) =
        std::tie(dgm.menu, dgm.toRoom, dgm.toHall, dgm.toGroup);

    // Lambdas: a handler of the tool base given as a member pointer of the
    // window fails the sanitizer's type check when the slot is called.
    const std::pair<TKXImgGdiBitBtn*, std::function<void()>> clicks[] = {
        {Btn_Study, [this] { Btn_StudyClick(); }},
        {Btn_Restore, [this] { Btn_RestoreClick(); }},
        {Btn_ClearSGF, [this] { Btn_ClearSGFClick(); }},
        {Btn_ClearMark, [this] { Btn_ClearMarkClick(); }},
        {Btn_ShowCod, [this] { Btn_ShowCodClick(); }},
        {Btn_TrsBoard, [this] { Btn_TrsBoardClick(); }},
        {Btn_ClrInfo, [this] { Btn_ClrInfoClick(); }},
        {Btn_SaveSGF, [this] { Btn_SaveSGFClick(); }},
        {Btn_AddRedStone, [this] { Btn_AddRedStoneClick(); }},
        {Btn_AddBlackStone, [this] { Btn_AddBlackStoneClick(); }},
        {Btn_AddCht, [this] { Btn_AddChtClick(); }},
        {Btn_SdScmDgm, [this] { Btn_SdScmDgmClick(); }},
    };
    for (const auto& [button, handler] : clicks) connect(button, &TKXImgGdiBitBtn::OnClick, this, handler);
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddClick(); });
    connect(CkBox_StSound, &QCheckBox::clicked, this, &TDlgCChsQPStudy::CkBox_StSoundClick);
}

// Builds the menu of one colour's pieces, owned by the window. Each entry keeps its kind and
// colour by value and passes them to choosePiece, so one handler serves both menus.
QMenu* TDlgCChsQPStudy::makePieceMenu(const char* name, qint32 colour) {
    // Item names: "MN_", the colour ("Rd" or "BK"), "_" and the kind.
    static const char* const kKindNames[] = {"King", "Shi", "Xiang", "Ma", "Che", "Pao", "Bing"};
    static const char* const kKeys[] = {"CAP_CCHSST_RWG", "CAP_CCHSST_SI", "CAP_CCHSST_XG", "CAP_CCHSST_MA",
                                        "CAP_CCHSST_CE",  "CAP_CCHSST_PO", "CAP_CCHSST_BG"};
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    const bool red = colour == KXCC_COL_RD;
    for (qint32 kind = KXCC_JIANG; kind <= KXCC_BING; ++kind) {
        // Kind codes count from 1 and the tables from 0, so kind 1 reads entry 0. The codes must
        // stay consecutive, in table order and at most 7, or the loop reads past the tables.
        const int i = kind - 1;
        // The kings have separate captions: red takes the table's first key, black takes
        // CAP_CCHSST_WG. The other kinds share one key for both colours.
        const char* key = !red && kind == KXCC_JIANG ? "CAP_CCHSST_WG" : kKeys[i];
        QAction* item = menu->addAction(QStringLiteral("  ") + text(key), this,
                                        [this, kind, colour] { choosePiece(kind, colour); });
        item->setObjectName(QStringLiteral("MN_") + (red ? QStringLiteral("Rd") : QStringLiteral("BK")) + u'_' +
                            QLatin1String(kKindNames[i]));
        // A piece without a picture keeps a text-only entry. The scaling to 18 by 18 does not
        // preserve the picture's proportions.
        const QImage icon = menuPieceImage(resmix_, red, kind);
        if (!icon.isNull()) item->setIcon(QIcon(QPixmap::fromImage(icon.scaled(kMenuIcon, kMenuIcon))));
    }
    return menu;
}

// Applies fonts, captions, pictures and hints. It dereferences the controls and the diagram menu
// entries, so it must run after ini_AllCtrls; it does not need Mng_QPStudy.
void TDlgCChsQPStudy::ini_FormSkin() {
    setS_Title(text("CAP_STUDYGO"));
    QFont cap = ctx_.fonts.SFT_BIG.font;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    controls::setColor(*Lab_Caption, Qt::white);
    setS_SkinBakImg(ctx_.skin);
    setS_SBkImgDwStyle(ctx_.skinStyle);
    load_DftIconFromRes(ctx_.title);
    for (QWidget* w : {static_cast<QWidget*>(Label_InfoCap), static_cast<QWidget*>(Label_ScmDgm),
                       static_cast<QWidget*>(Memo_QPInfo), static_cast<QWidget*>(Memo_ScmDgm)})
        w->setFont(ctx_.fonts.SFT_BIG.font);
    CkBox_StSound->setFont(ctx_.fonts.SFT_NORM.font);
    QFont bold = ctx_.fonts.SFT_NORM.font;
    bold.setBold(true);
    ChkBox_Add->setFont(bold);
    for (QLabel* l : {Label_InfoCap, Label_ScmDgm}) controls::setColor(*l, QColor(0, 0, 255));
    Label_InfoCap->setText(text("CAP_SGFINFO"));
    Label_ScmDgm->setText(text("CAP_SCMDGMNOTE"));
    ChkBox_Add->setText(text("CAP_ADDSTMK"));
    CkBox_StSound->setText(text("CAP_STSOUND"));
    const KXFont& big = ctx_.fonts.SFT_BIG;
    for (TKXImgGdiBitBtn* b : {Btn_Study, Btn_Restore, Btn_SaveSGF})
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx_.pictures, big, false);
    for (TKXImgGdiBitBtn* b : {Btn_ClrInfo, Btn_SdScmDgm})
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx_.pictures, big, false);
    for (TKXImgGdiBitBtn* b : {Btn_ClearSGF, Btn_ClearMark})
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx_.pictures, big, false);
    Btn_Study->setCaption(text("CAP_STUDYPAUSE"));
    Btn_Restore->setCaption(text("CAP_STUDYRESTORE"));
    Btn_SaveSGF->setCaption(text("CAP_SGFSAVE"));
    Btn_ClrInfo->setCaption(text("CAP_CLRMEMOINFO"));
    Btn_SdScmDgm->setCaption(text("CAP_SDSCMDGM"));
    Btn_ClearSGF->setCaption(text("CAP_CLEARBOARD"));
    Btn_ClearMark->setCaption(text("CAP_CLEARMARK"));
    const char* navHints[] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES",
                              "HINT_GONEXT",  "HINT_GONEXT5", "HINT_GOEND"};
    TKXImgGdiBitBtn* navs[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < 6; ++i) {
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(navs[i], ctx_.pictures, ctx_.fonts.SFT_NORM, true);
        navs[i]->setToolTip(text(navHints[i]));
        // A list that is too short gives a null image here, so the fallback to a text caption is
        // decided button by button. The disabled picture comes from the parallel list at the same
        // index.
        const QImage icon = resmix_.DirectBtnList.value(i);
        if (icon.isNull()) {
            navs[i]->setCaption(QLatin1String(kNavFallback[i]));
        } else {
            navs[i]->setS_ShowPic(icon);
            navs[i]->setS_DisableShowPic(resmix_.DirectBtnAList.value(i));
        }
    }
    const std::pair<TKXImgGdiBitBtn*, int> tools[] = {{Btn_ShowCod, 2},
                                                      {Btn_AddRedStone, 9},
                                                      {Btn_AddBlackStone, 10},
                                                      {Btn_AddCht, kMarkToolIcon},
                                                      {Btn_TrsBoard, -1}};
    for (const auto& [button, icon] : tools) {
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(button, ctx_.pictures, ctx_.fonts.SFT_NORM, true);
        // Covers both the -1 entry and a skin with too few pictures: with 10 pictures, index 9 is
        // used and index 10 is skipped. at() relies on this check, while value() copes with a
        // shorter disabled list.
        if (icon >= 0 && icon < ctx_.pictures.NormToolsBtnList.size()) {
            button->setS_ShowPic(ctx_.pictures.NormToolsBtnList.at(icon));
            button->setS_DisableShowPic(ctx_.pictures.NormToolsBtnAList.value(icon));
        }
    }
    // Pictures that say what the buttons hold when the skin lacks one.
    const QImage red = menuPieceImage(resmix_, true, KXCC_CHE);
    const QImage black = menuPieceImage(resmix_, false, KXCC_CHE);
    for (const auto& [button, piece] : {std::pair{Btn_AddRedStone, red}, std::pair{Btn_AddBlackStone, black}}) {
        // A piece picture found here replaces the tool icon the loop above may have set; a null
        // one leaves that icon in place.
        if (piece.isNull()) continue;
        button->setS_ShowPic(piece);
        button->setS_DisableShowPic(piece);
    }
    // Matches the range check above: with six pictures the last index is 5, so index 6 is absent
    // and the button shows a letter instead.
    if (ctx_.pictures.NormToolsBtnList.size() <= kMarkToolIcon) Btn_AddCht->setCaption(QStringLiteral("A"));
    if (ctx_.pictures.NormToolsBtnList.size() <= 2) Btn_ShowCod->setCaption(QStringLiteral("#"));
    Btn_TrsBoard->setCaption(QStringLiteral("⇅"));
    Btn_ShowCod->setToolTip(text("HINT_BOARDCOD"));
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    Btn_AddRedStone->setToolTip(text("HINT_ADDREDSTONE"));
    Btn_AddBlackStone->setToolTip(text("HINT_ADDBKSTONE"));
    Btn_AddCht->setToolTip(text("HINT_ADDCHT"));
    for (TKXImgGdiBitBtn* b : {Btn_ShowCod, Btn_TrsBoard}) {
        b->setS_IsOnlyBdInHot(true);
        b->setS_IsHotTransParent(true);
    }
    const QImage bag = ctx_.pictures.bak_bmpList.value(kToolBagPicture);
    for (ImageControl* image : {Image_ToolBag, Image_MnTlsBk}) {
        // This is a reference to the control's own picture, so painting changes what the control
        // holds. The inner block ends the painter before update() asks for a redraw.
        QImage& tiled = image->resizedPicture();
        if (!bag.isNull()) {
            QPainter painter(&tiled);
            painter.fillRect(tiled.rect(), QBrush(bag));
        }
        image->update();
    }
    PMenu_ToRoom->setText(text("MENU_DGM_TOROOM"));
    PMenu_ToHall->setText(text("MENU_DGM_TOHALL"));
    PMenu_ToGroup->setText(text("MENU_DGM_TOGROUP"));
}

void TDlgCChsQPStudy::Panel_TopBaseResize() {
    const QSize panel = Panel_TopBase_B->size();
    // For a panel of 600 by 596 and buttons of 24 by 24, left is 575, Btn_ShowCod lands at y = 563
    // and Btn_TrsBoard at y = 563 - 24 - 12 = 527. Using the width for the height works because
    // the button is square.
    const int left = panel.width() - Btn_ShowCod->width() - 1;
    Btn_ShowCod->move(left, panel.height() - Btn_ShowCod->height() - 9);
    Btn_TrsBoard->move(left, Btn_ShowCod->y() - Btn_TrsBoard->width() - 12);
    Mng_QPStudy->to_ResizeBdSize();
    // Raised after the board has been fitted, so that the board panel cannot cover the two
    // buttons.
    Btn_ShowCod->raise();
    Btn_TrsBoard->raise();
}

// ---- tool buttons by mode ----

bool TDlgCChsQPStudy::setUpIsComplete() {
    // Asks the board to judge the pieces set up by hand. The results -2 and -1 each show their own
    // message and give false; any other value counts as complete.
    const qint32 valid = Mng_QPStudy->the_board().is_ValidAddStones();
    if (valid == -2) host_.Show_KXFMsgDlg(text("MSG_CCKINGMUSTBE"));
    if (valid == -1) host_.Show_KXFMsgDlg(text("MSG_CCKINGCNOTFCIN"));
    return valid != -1 && valid != -2;
}

// ---- buttons ----

void TDlgCChsQPStudy::Btn_TrsBoardClick() {
    Mng_QPStudy->set_IsRedDown(!Mng_QPStudy->get_IsRedDown());
    Mng_QPStudy->to_ResizeBdSize();
}

void TDlgCChsQPStudy::CkBox_StSoundClick() { Mng_QPStudy->set_IsPlaySound(CkBox_StSound->isChecked()); }

void TDlgCChsQPStudy::Btn_ClrInfoClick() { Memo_QPInfo->clear(); }

// Changing a window flag makes Qt hide the window, so one that was visible is shown again.
// Visibility has to be read before the change; a hidden window stays hidden.
void TDlgCChsQPStudy::setStayOnTop(bool on) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
}

void TDlgCChsQPStudy::Btn_SaveSGFClick() {
    if (Mng_QPStudy->Mng_Mode == TKXCCQPStudyMng::kModeNone) {
        host_.Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    const QString notice = saveRecordAs(
        Mng_QPStudy->Manul_Chs(), host_.recordsFolder(),
        [this](const QString& proposed, const QString& filter) {
            // The stay-on-top flag is taken off while the file is being chosen, since this window
            // could otherwise lie over the file dialog, and is put back before the choice is
            // returned.
            setStayOnTop(false);
            const QString chosen = host_.chooseSaveFile(proposed, filter);
            setStayOnTop(true);
            return chosen;
        },
        ctx_.lang);
    if (!notice.isEmpty()) host_.Show_KXFMsgDlg(notice);
}

// Runs for an entry of either piece menu. The manager is asked first, and piece_Chosen gets the
// colour and picture only when it accepts the piece; after a refusal nothing more is done here.
void TDlgCChsQPStudy::choosePiece(qint32 kind, qint32 colour) {
    const CXCCStone piece(kind, colour, 0);
    if (!Mng_QPStudy->set_AddToBoardStone(&piece)) return;
    const bool red = colour == KXCC_COL_RD;
    piece_Chosen(red ? qpstudy::kFirstColour : qpstudy::kSecondColour, menuPieceImage(resmix_, red, kind));
}

void TDlgCChsQPStudy::Btn_SdScmDgmClick() {
    const qpstudy::DiagramMenu menu{PopMnu_SdDgm, PMenu_ToRoom, PMenu_ToHall, PMenu_ToGroup};
    // Set at each click, so the entries follow the room number and group as they are now.
    menu.enable(Room_Num > 0, host_.ownGroupId());
    menu.popup(*Btn_SdScmDgm);
}

// Common end of the three send commands: dest is a room number when toRoom is set, otherwise -1
// for the hall or a group id.
void TDlgCChsQPStudy::sendDiagram(qint32 dest, bool toRoom) {
    qpstudy::post_StudyDiagram(qpstudy::sendersOf(host_), Mng_QPStudy->get_NowScmDgm().get(), *Memo_ScmDgm,
                               kChessTypeCChess, dest, toRoom);
}

void TDlgCChsQPStudy::toSndScmDgm_ToRoom() {
    // The condition is tested again here, not just when the menu opens, so that nothing is sent
    // without a room.
    if (Room_Num > 0) sendDiagram(Room_Num, true);
}

void TDlgCChsQPStudy::toSndScmDgm_ToHall() { sendDiagram(-1, false); }

void TDlgCChsQPStudy::toSndScmDgm_ToGroup() {
    const qint32 group = host_.ownGroupId();
    if (group >= qpstudy::kFirstGroup) sendDiagram(group, false);
}

// ---- loading and the room's game ----

void TDlgCChsQPStudy::ini_QUInfo(const TKXCCQiPu* record, bool toEnd) {
    // A null record or a failed load returns before the notes or buttons change. On success the
    // diagram note is cleared, as it belonged to what was loaded before.
    if (!record || !Mng_QPStudy->Load_QPObject(record, toEnd)) return;
    add_GameInfo(record->get_QPInfoShowStrList());
    Memo_ScmDgm->clear();
    upd_ToolBtnsByMode();
}

// Loads a diagram. The information lines are read from the manager's record after the load, and
// the diagram's own note goes to Memo_ScmDgm.
void TDlgCChsQPStudy::ini_QUInfo(const TKXOrvanSmcDgm* diagram) {
    if (!Mng_QPStudy->Load_QPScmDmInfo(diagram)) return;
    add_GameInfo(Mng_QPStudy->Manul_Chs().get_QPInfoShowStrList());
    qpstudy::show_DiagramNote(*Memo_ScmDgm, diagram->sdgm_note);
    upd_ToolBtnsByMode();
}

// Loads a record given as text and reads the information lines back from the manager, which holds
// the loaded record. Unlike the other two overloads, it leaves Memo_ScmDgm alone.
void TDlgCChsQPStudy::ini_QUInfo(const QString& recordText, bool toEnd) {
    if (!Mng_QPStudy->Load_QPString(recordText, toEnd)) return;
    add_GameInfo(Mng_QPStudy->Manul_Chs().get_QPInfoShowStrList());
    upd_ToolBtnsByMode();
}

void TDlgCChsQPStudy::add_GameInfo(const QString& line) { qpstudy::add_GameInfo(*Memo_QPInfo, {line}); }
void TDlgCChsQPStudy::add_GameInfo(const QStringList& lines) { qpstudy::add_GameInfo(*Memo_QPInfo, lines); }
void TDlgCChsQPStudy::toShow_QPStdStpNote(const QString& note) { qpstudy::show_StepNote(*Memo_QPInfo, note); }

// Routes a step note by room id: kRoomRecordView goes to the host's record view, any other id to
// this window's memo. In the second case the note is dropped while the window is hidden. Standard
// exceptions end here, so a note that cannot be shown does not stop the caller.
void TDlgCChsQPStudy::toShow_QPStdStpNote(qint32 roomId, const QString& note) {
    try {
        if (roomId == TKXCCQPStudyMng::kRoomRecordView)
            host_.toShow_RecordViewNote(note);
        else if (isVisible())
            toShow_QPStdStpNote(note);
    } catch (const std::exception&) {}
}

void TDlgCChsQPStudy::doRfsh_GoStep(QPoint source, QPoint target) {
    Mng_QPStudy->Manul_Chs().addLastStep(CXCCMovPs(source, target));
}

// Gives the owner dialog back before the base class handles the close. ownerdlg is cleared even
// when the host throws a standard exception, so a second close does not give the same dialog back
// again, and the base handler still runs.
void TDlgCChsQPStudy::closeEvent(QCloseEvent* event) {
    try {
        if (ownerdlg) host_.giveBack_OwnerDlg(*ownerdlg);
    } catch (const std::exception&) {}
    ownerdlg = nullptr;
    TXPanelSkinForm::closeEvent(event);
}

}  // namespace cchess
