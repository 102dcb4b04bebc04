/*
 * Runs the window for studying international chess records. The constructor builds the controls,
 * then creates the TKXICQPStudyMng that holds the record and the board, and then hands both to the
 * shared study tools; this order matters because each step uses the one before. Records, texts,
 * diagrams and files are loaded through the manager, after which the window refreshes its memos
 * and buttons. Button handlers mostly pass the request on to the manager or read its record for
 * saving and sending. Positions are recomputed on resize, apart from the inside of the tool bar,
 * which is laid out once.
 */
#include "CDlgIChsQPStudy.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/QPStudyPane.h"
#include "client/dlgfrms/KeptDialogs.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <tuple>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace ichess {

namespace {

constexpr int kWindowW = 980;
constexpr int kWindowH = 700;
constexpr int kRightW = 270;
// Holds the tool bar of height 80 with 8 pixels above and below it.
constexpr int kToolH = 96;
// The game type diagrams of this window carry.
// The letter tool's picture among the tool-button pictures.
constexpr int kMarkToolIcon = 6;
constexpr int kToolBagPicture = 11;
// The question whether to replace a file closes itself after this long.
constexpr int kReplaceQuestionSeconds = 20;
const QColor kCaptionBlue(0, 0, 160);

// Menu entries of one colour: king, queen, bishop, knight, rook, pawn.
constexpr const char* kPieceKeys[6] = {"CAP_ICHSST_WG", "CAP_ICHSST_WH", "CAP_ICHSST_XG",
                                       "CAP_ICHSST_MA", "CAP_ICHSST_CE", "CAP_ICHSST_BG"};

}  // namespace

// The context and the picture resources are kept as references, as is the host, so they must
// outlive the window.
TDlgIChsQPStudy::TDlgIChsQPStudy(const TKXUiContext& ctx, const TKXGoResourceMIX& resmix,
                                 const TKXICBoardServices& services, TDlgIChsQPStudyHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, services.boxes, parent), ctx_(ctx), resmix_(resmix), host_(host) {
    setObjectName(QStringLiteral("TDlgIChsQPStudy"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(kWindowW, kWindowH);
    to_ReAlign();
    ini_AllCtrls();
    // Needs Panel_TopBase, so it follows ini_AllCtrls. Until this line Mng_QPStudy is null, which
    // Panel_TopBaseResize allows for.
    Mng_QPStudy = std::make_unique<TKXICQPStudyMng>(Panel_TopBase, resmix, services);
    // Notes from the manager end up in Memo_QPInfo by way of toShow_QPStdStpNote.
    Mng_QPStudy->noteSink = [this](const QString& t) { toShow_QPStdStpNote(t); };
    Mng_QPStudy->localUserId = host.localUserId();
    // The names given here are the object names set in ini_AllCtrls; a control renamed in one
    // place must be renamed in the other.
    qpstudy::StudyControls tools = qpstudy::StudyControls::named(*this, {"Btn_AddWhiteStone", "Btn_AddBlackStone"},
                                                                 {"PPMenu_AddWtSt", "PPMenu_AddBkSt"});
    tools.noTool = resmix_.WHOLE_TRSPNG;
    // QList::value gives a null image when the skin has fewer pictures, so no bounds check is
    // needed.
    tools.markTool = ctx_.pictures.NormToolsBtnList.value(kMarkToolIcon);
    set_StudyTools(tools, *Mng_QPStudy, *this);
    // Both buttons share Panel_TopBase with the board and were made before the manager. Widgets
    // created later lie above earlier siblings, so the buttons are lifted to stay visible and
    // clickable.
    Btn_ShowCod->raise();
    Btn_TrsBoard->raise();
    btns_Update();
}

TDlgIChsQPStudy::~TDlgIChsQPStudy() = default;

// Makes a button 30 high, the height the tool bar rows are spaced for. The parent widget owns it.
TKXImgGdiBitBtn* TDlgIChsQPStudy::makeButton(QWidget* parent, const char* name, const QString& caption, int width) {
    auto* b = new TKXImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setCaption(caption);
    b->resize(width, 30);
    return b;
}

// Creates the controls and menus and connects them. Each one has a parent that deletes it, so the
// members are plain pointers without ownership. The handlers that use Mng_QPStudy must not run
// from here, as the manager does not exist yet.
void TDlgIChsQPStudy::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    setS_Title(ctx_.text("CAP_STUDYGO"));
    Panel_LeftAllBase = new QWidget(base);
    Panel_LeftAllBase->setObjectName(QStringLiteral("Panel_LeftAllBase"));
    Panel_TopBase = new QWidget(Panel_LeftAllBase);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    Panel_TopBase->setAutoFillBackground(true);
    Panel_BotBase = new QWidget(Panel_LeftAllBase);
    Panel_BotBase->setObjectName(QStringLiteral("Panel_BotBase"));
    Image_ToolBag = new ImageControl(Panel_BotBase);
    Image_ToolBag->setObjectName(QStringLiteral("Image_ToolBag"));
    Panel_ToolBase = new QWidget(Panel_BotBase);
    Panel_ToolBase->setObjectName(QStringLiteral("Panel_ToolBase"));
    Image_MnTlsBk = new ImageControl(Panel_ToolBase);
    Image_MnTlsBk->setObjectName(QStringLiteral("Image_MnTlsBk"));
    Panel_RtInfoBase = new QWidget(base);
    Panel_RtInfoBase->setObjectName(QStringLiteral("Panel_RtInfoBase"));
    Panel_RtInfoBase->setFont(ctx_.fonts.SFT_BIG.font);

    Label_InfoCap = new TKXPlainLabel(ctx_.text("CAP_SGFINFO"), Panel_RtInfoBase);
    Label_InfoCap->setObjectName(QStringLiteral("Label_InfoCap"));
    controls::setColor(*Label_InfoCap, kCaptionBlue);
    Btn_ClrInfo = makeButton(Panel_RtInfoBase, "Btn_ClrInfo", ctx_.text("CAP_CLRMEMOINFO"), 64);
    Memo_QPInfo = new QPlainTextEdit(Panel_RtInfoBase);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    Label_ScmDgm = new TKXPlainLabel(ctx_.text("CAP_SCMDGMNOTE"), Panel_RtInfoBase);
    Label_ScmDgm->setObjectName(QStringLiteral("Label_ScmDgm"));
    controls::setColor(*Label_ScmDgm, kCaptionBlue);
    Btn_SdScmDgm = makeButton(Panel_RtInfoBase, "Btn_SdScmDgm", ctx_.text("CAP_SDSCMDGM"), 84);
    // Left editable, unlike the memo above: postDiagram passes it along with the diagram, so the
    // user can write a note here.
    Memo_ScmDgm = new QPlainTextEdit(Panel_RtInfoBase);
    Memo_ScmDgm->setObjectName(QStringLiteral("Memo_ScmDgm"));
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(Btn_ClrInfo, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(Btn_SdScmDgm, ctx_.pictures, ctx_.fonts.SFT_BIG, false);

    Btn_ShowCod = makeButton(Panel_TopBase, "Btn_ShowCod", QStringLiteral("◫"), 26);
    Btn_TrsBoard = makeButton(Panel_TopBase, "Btn_TrsBoard", QStringLiteral("⇅"), 26);
    Btn_ShowCod->setToolTip(ctx_.text("HINT_BOARDCOD"));
    Btn_TrsBoard->setToolTip(ctx_.text("HINT_TRSBOARD"));

    QWidget* tools = Panel_ToolBase;
    ChkBox_Add = new QCheckBox(ctx_.text("CAP_ADDSTMK"), tools);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    // A copy is made bold, so the shared font of the context stays as it is.
    QFont bold = ctx_.fonts.SFT_NORM.font;
    bold.setBold(true);
    ChkBox_Add->setFont(bold);
    Image_AddSt = new ImageControl(tools);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setStretch(true);
    Btn_AddWhiteStone = makeButton(tools, "Btn_AddWhiteStone", QStringLiteral("♔"), 34);
    Btn_AddBlackStone = makeButton(tools, "Btn_AddBlackStone", QStringLiteral("♚"), 34);
    Btn_AddCht = makeButton(tools, "Btn_AddCht", QStringLiteral("A"), 34);
    Btn_AddWhiteStone->setToolTip(ctx_.text("HINT_ADDWTSTONE"));
    Btn_AddBlackStone->setToolTip(ctx_.text("HINT_ADDBKSTONE"));
    Btn_AddCht->setToolTip(ctx_.text("HINT_ADDCHT"));
    Btn_ClearMark = makeButton(tools, "Btn_ClearMark", ctx_.text("CAP_CLEARMARK"), 84);
    Btn_ClearSGF = makeButton(tools, "Btn_ClearSGF", ctx_.text("CAP_CLEARBOARD"), 84);
    CkBox_StSound = new QCheckBox(ctx_.text("CAP_STSOUND"), tools);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    CkBox_StSound->setFont(ctx_.fonts.SFT_NORM.font);
    CkBox_StSound->setChecked(true);
    const std::pair<TKXImgGdiBitBtn**, std::pair<const char*, const char*>> navs[6] = {
        {&Btn_goStart, {"Btn_goStart", "HINT_GOSTART"}}, {&Btn_goPres5, {"Btn_goPres5", "HINT_GOPRES5"}},
        {&Btn_goPres, {"Btn_goPres", "HINT_GOPRES"}},    {&Btn_goNext, {"Btn_goNext", "HINT_GONEXT"}},
        {&Btn_goNext5, {"Btn_goNext5", "HINT_GONEXT5"}}, {&Btn_goEnd, {"Btn_goEnd", "HINT_GOEND"}}};
    const QString arrows[6] = {QStringLiteral("|◀"), QStringLiteral("◀◀"), QStringLiteral("◀"),
                               QStringLiteral("▶"),  QStringLiteral("▶▶"), QStringLiteral("▶|")};
    // The index i ties together the button, its arrow and its direction picture, so the three
    // lists must keep the same order, from start (0) to end (5).
    for (int i = 0; i < 6; ++i) {
        TKXImgGdiBitBtn* nav = makeButton(tools, navs[i].second.first, arrows[i], 40);
        *navs[i].first = nav;
        nav->setToolTip(ctx_.text(navs[i].second.second));
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(nav, ctx_.pictures, ctx_.fonts.SFT_NORM, true);
        // The direction picture in place of the arrow; the arrow where the skin has none.
        const QImage icon = resmix_.DirectBtnList.value(i);
        if (icon.isNull()) continue;
        nav->setCaption(QString());
        nav->setS_ShowPic(icon);
        nav->setS_DisableShowPic(resmix_.DirectBtnAList.value(i));
    }
    Btn_Study = makeButton(tools, "Btn_Study", ctx_.text("CAP_STUDYPAUSE"), 76);
    Btn_Restore = makeButton(tools, "Btn_Restore", ctx_.text("CAP_STUDYRESTORE"), 76);
    Btn_SaveSGF = makeButton(tools, "Btn_SaveSGF", ctx_.text("CAP_SGFSAVE"), 90);
    for (TKXImgGdiBitBtn* b : {Btn_Study, Btn_Restore, Btn_SaveSGF})
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    for (TKXImgGdiBitBtn* b : {Btn_ClearSGF, Btn_ClearMark})
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    // The tool pictures of coordinates, the white and the black piece and the
    // letter mark; the turn button keeps its caption.
    const std::pair<TKXImgGdiBitBtn*, int> toolPictures[] = {
        {Btn_ShowCod, 2}, {Btn_TrsBoard, -1}, {Btn_AddWhiteStone, 11}, {Btn_AddBlackStone, 12}, {Btn_AddCht, 6}};
    for (const auto& [b, picture] : toolPictures) {
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnB(b, ctx_.pictures, ctx_.fonts.SFT_NORM, true);
        // The turn button's number -1 is out of range, so value() returns a null image and the
        // button keeps its text. The same happens to another button whose picture is missing.
        const QImage icon = ctx_.pictures.NormToolsBtnList.value(picture);
        if (icon.isNull()) continue;
        b->setCaption(QString());
        b->setS_ShowPic(icon);
        b->setS_DisableShowPic(ctx_.pictures.NormToolsBtnAList.value(picture));
    }
    for (TKXImgGdiBitBtn* b : {Btn_ShowCod, Btn_TrsBoard}) {
        b->setS_IsOnlyBdInHot(true);
        b->setS_IsHotTransParent(true);
    }
    // The adding tools stay pressed while chosen.
    for (TKXImgGdiBitBtn* b : {Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht}) b->setS_AlowDown(true);

    // The two rows of the tool bar.
    int x = 0;
    // Puts a widget at the running position x and moves x on by its width plus a gap of 6. Buttons
    // 40 wide thus land at 0, 46, 92 and so on. It reads the current width, so a widget must have
    // its final size before it is placed.
    const auto place = [&x](QWidget* w, int y, int width = -1) {
        w->move(x, y);
        if (width > 0) w->resize(width, 30);
        x += w->width() + 6;
    };
    // No layout manages the check boxes, so they are fitted to their texts here; otherwise the
    // widgets after them would be spaced by a width that has nothing to do with the text.
    ChkBox_Add->adjustSize();
    CkBox_StSound->adjustSize();
    place(ChkBox_Add, 4);
    Image_AddSt->resize(30, 30);
    place(Image_AddSt, 4);
    for (QWidget* w : {static_cast<QWidget*>(Btn_AddWhiteStone), static_cast<QWidget*>(Btn_AddBlackStone),
                       static_cast<QWidget*>(Btn_AddCht), static_cast<QWidget*>(Btn_ClearMark),
                       static_cast<QWidget*>(Btn_ClearSGF), static_cast<QWidget*>(CkBox_StSound)})
        place(w, 4);
    // Remembers where the first row ended, since x starts again at 0 for the second; the bar is
    // made as wide as the longer row.
    const int row1 = x;
    x = 0;
    for (QWidget* w : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd}) place(w, 44);
    // Sets the study and save buttons a little apart from the navigation buttons. Six of those end
    // at x = 276, so the next button starts at 286.
    x += 10;
    for (QWidget* w : {Btn_Study, Btn_Restore, Btn_SaveSGF}) place(w, 44);
    // The lower row starts at 44 and is 30 high, so it ends at 74 and fits the height of 80.
    Panel_ToolBase->resize(std::max(row1, x), 80);

    // Menus.
    PPMenu_AddWtSt = new QMenu(this);
    PPMenu_AddWtSt->setObjectName(QStringLiteral("PPMenu_AddWtSt"));
    PPMenu_AddBkSt = new QMenu(this);
    PPMenu_AddBkSt->setObjectName(QStringLiteral("PPMenu_AddBkSt"));
    // Fills one menu per colour with six pieces. The loop relies on white and black being
    // consecutive numbers, and the pictures lie in blocks of six per colour: colour 2 with k = 1
    // (queen) takes picture 7.
    for (int col = KXIC_COL_WHITE; col <= KXIC_COL_BLACK; ++col)
        for (int k = 0; k < 6; ++k) {
            QMenu* menu = col == KXIC_COL_WHITE ? PPMenu_AddWtSt : PPMenu_AddBkSt;
            const int index = (col - 1) * 6 + k;
            QAction* a = menu->addAction(QStringLiteral("  ") + ctx_.text(kPieceKeys[k]));
            // With too few pictures the entry is still added, just without an icon.
            if (index < resmix_.IC_MenuStoneList.size())
                a->setIcon(QIcon(QPixmap::fromImage(resmix_.IC_MenuStoneList[index])));
            // Kinds count from 1 in the order of kPieceKeys, hence k + 1: the king is 1 and the
            // pawn 6. Both values are captured by copy because the loop variables are gone when
            // the entry is clicked.
            connect(a, &QAction::triggered, this, [this, col, k] { MN_PieceClick(col, k + 1); });
        }
    const qpstudy::DiagramMenu dgm = qpstudy::DiagramMenu::create(
        this, ctx_.text("MENU_DGM_TOROOM"), ctx_.text("MENU_DGM_TOHALL"), ctx_.text("MENU_DGM_TOGROUP"),
        [this] { PMenu_ToRoomClick(); }, [this] { PMenu_ToHallClick(); }, [this] { PMenu_ToGroupClick(); });
    // Keeps the menu and its entries in members, from which dgmMenu() puts the same group together
    // again later.
    std::tie(PopMnu_SdDgm, PMenu_ToRoom, PMenu_ToHall, PMenu_ToGroup) =
        std::tie(dgm.menu, dgm.toRoom, dgm.toHall, dgm.toGroup);

    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClearSGF, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_ClearSGFClick(); });
    connect(Btn_ClearMark, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_ClearMarkClick(); });
    connect(Btn_ClrInfo, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_ClrInfoClick);
    connect(Btn_SaveSGF, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_SaveSGFClick);
    connect(Btn_ShowCod, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_ShowCodClick);
    connect(Btn_TrsBoard, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_TrsBoardClick);
    connect(Btn_AddWhiteStone, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_AddWhiteStoneClick);
    connect(Btn_AddBlackStone, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_AddBlackStoneClick);
    connect(Btn_AddCht, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_AddChtClick(); });
    connect(Btn_SdScmDgm, &TKXImgGdiBitBtn::OnClick, this, &TDlgIChsQPStudy::Btn_SdScmDgmClick);
    // clicked, unlike toggled, is not emitted by setChecked, so setting a check box from code does
    // not call these handlers.
    connect(CkBox_StSound, &QCheckBox::clicked, this, &TDlgIChsQPStudy::CkBox_StSoundClick);
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddClick(); });
}

// Splits the area into board and tool bar on the left and a column of 270 on the right. An area of
// 900 x 600 gives a left side 630 wide with the board panel 504 high and the tool bar below it.
// Under a width of 470 the left side stays at 200 and the right column shrinks instead.
void TDlgIChsQPStudy::resizeEvent(QResizeEvent* event) {
    TKXDlgRpSkinIntface::resizeEvent(event);
    // A resize event may arrive before ini_AllCtrls has made the panels.
    if (!Panel_LeftAllBase) return;
    const QSize area = Panel_SPF_ContBase->size();
    const int leftW = std::max(200, area.width() - kRightW);
    Panel_LeftAllBase->setGeometry(0, 0, leftW, area.height());
    Panel_TopBase->setGeometry(0, 0, leftW, area.height() - kToolH);
    Panel_BotBase->setGeometry(0, area.height() - kToolH, leftW, kToolH);
    Panel_RtInfoBase->setGeometry(leftW, 0, area.width() - leftW, area.height());
    const int w = Panel_RtInfoBase->width() - 8;
    Label_InfoCap->setGeometry(4, 6, w - 70, 28);
    Btn_ClrInfo->move(w - 64, 4);
    const int noteH = 150;
    // Takes the height that the note part leaves over. In an area 600 high the memo is 600 - 38 -
    // 150 - 44 = 368 high and ends at 406, just above the note's caption at 412.
    Memo_QPInfo->setGeometry(4, 38, w, area.height() - 38 - noteH - 44);
    Label_ScmDgm->setGeometry(4, area.height() - noteH - 38, w - 90, 28);
    Btn_SdScmDgm->move(w - 84, area.height() - noteH - 40);
    Memo_ScmDgm->setGeometry(4, area.height() - noteH - 4, w, noteH);
    // Both calls read the panel sizes set above, so they have to come after them.
    Panel_TopBaseResize();
    Panel_BotBaseResize();
}

// Keeps the two board buttons in the lower right corner, the turn button above the coordinates
// button, and then lets the manager fit the board to the new panel size.
void TDlgIChsQPStudy::Panel_TopBaseResize() {
    const int left = Panel_TopBase->width() - Btn_ShowCod->width() - 1;
    Btn_ShowCod->move(left, Panel_TopBase->height() - Btn_ShowCod->height() - 9);
    Btn_TrsBoard->move(left, Btn_ShowCod->y() - Btn_TrsBoard->width() - 12);
    // The manager does not exist while the constructor is still building the controls.
    if (Mng_QPStudy) Mng_QPStudy->to_ResizeBdSize();
}

void TDlgIChsQPStudy::Panel_BotBaseResize() {
    // Centres the tool bar. In a panel narrower than the bar the offset is negative, so both ends
    // are cut off evenly.
    Panel_ToolBase->move((Panel_BotBase->width() - Panel_ToolBase->width()) / 2, 8);
    // Both backgrounds tiled with the tool bar's picture.
    Image_ToolBag->setGeometry(Panel_BotBase->rect());
    Image_MnTlsBk->setGeometry(Panel_ToolBase->rect());
    const QImage bag = ctx_.pictures.bak_bmpList.value(kToolBagPicture);
    for (ImageControl* image : {Image_ToolBag, Image_MnTlsBk}) {
        // Sends the background behind its siblings, which would otherwise be covered by it.
        image->lower();
        QImage& tiled = image->resizedPicture();
        // The temporary painter ends with this statement, so the picture is free again before the
        // update. Without a tool bar picture nothing is painted here.
        if (!bag.isNull()) QPainter(&tiled).fillRect(tiled.rect(), QBrush(bag));
        image->update();
    }
}

// ---------------------------------------------------------------- loading

void TDlgIChsQPStudy::afterLoad() {
    // Common end of loading a record or a text: lists the game's information, drops the note of a
    // diagram shown before and refreshes the buttons.
    const QStringList info = Mng_QPStudy->Manul_Chs.get_QPInfoShowStrList();
    add_GameInfo(info);
    Memo_ScmDgm->clear();
    btns_Update();
}

// Returns false for a null record or one the manager refuses; the memos and buttons are then left
// alone.
bool TDlgIChsQPStudy::ini_QUInfo(const TKXICQiPu* qpobj, bool jumpEnd) {
    if (!qpobj || !Mng_QPStudy->Load_QPObject(qpobj, jumpEnd)) return false;
    afterLoad();
    return true;
}

bool TDlgIChsQPStudy::ini_QUInfo(const QString& text, bool jumpEnd) {
    if (!Mng_QPStudy->Load_QPString(text, jumpEnd)) return false;
    afterLoad();
    return true;
}

// Loads a diagram rather than a whole record. It does not use afterLoad, since that would empty
// the note memo, while here the memo is to show the diagram's own note. The position is moved to
// the end before the buttons are refreshed.
bool TDlgIChsQPStudy::ini_QUInfo(const TKXOrvanSmcDgm* sminfo) {
    if (!sminfo || !Mng_QPStudy->Load_QPScmDmInfo(sminfo)) return false;
    add_GameInfo(Mng_QPStudy->Manul_Chs.get_QPInfoShowStrList());
    Mng_QPStudy->doqp_goEnd();
    qpstudy::show_DiagramNote(*Memo_ScmDgm, sminfo->sdgm_note);
    btns_Update();
    return true;
}

// A cancelled dialog or an empty name leaves the study as it is, and the buttons are refreshed
// only after a successful load.
void TDlgIChsQPStudy::load_LocalQPFile() {
    QString name;
    // MSG_SGFFILE names Chinese chess records; international chess records by their own name.
    if (!doShowDlg_OpenFile(ctx_.programFolder, ctx_.text("CAP_QPFMT_SYS") + QStringLiteral("(*.icf)"),
                            QStringLiteral("icf"), name) ||
        name.isEmpty())
        return;
    if (Mng_QPStudy->Load_QPFile(name, true)) btns_Update();
}

// Adds a move at the end of the record; pwchg is stored in it as pwn_chg.
void TDlgIChsQPStudy::doRfsh_GoStep(const QPoint& src, const QPoint& dst, qint32 pwchg) {
    KXIC_MOVPOS mv{src, dst};
    mv.pwn_chg = pwchg;
    Mng_QPStudy->Manul_Chs.addLastStep(mv);
}

void TDlgIChsQPStudy::toShow_QPStdStpNote(const QString& text) { qpstudy::show_StepNote(*Memo_QPInfo, text); }
void TDlgIChsQPStudy::add_GameInfo(const QString& text) { qpstudy::add_GameInfo(*Memo_QPInfo, {text}); }
void TDlgIChsQPStudy::add_GameInfo(const QStringList& lines) { qpstudy::add_GameInfo(*Memo_QPInfo, lines); }

// ---------------------------------------------------------------- buttons

void TDlgIChsQPStudy::Btn_ClrInfoClick() { Memo_QPInfo->clear(); }

// Saves the record in a format the user picks. Without a study or without content it only shows a
// message. This early return comes before the window's stay-on-top state is touched, so nothing
// has to be restored there.
void TDlgIChsQPStudy::Btn_SaveSGFClick() {
    const TKXICQiPu& record = Mng_QPStudy->Manul_Chs;
    if (Mng_QPStudy->Mng_Mode == TKXICQPStudyMng::ICQP_NONE || !record.hasContentToSave()) {
        Show_NPMsgDlg(ctx_.text("ERR_NOSGFINFOTOSAVE"), 0);
        return;
    }
    // The window normally stays above others and could cover the file dialog and the question; it
    // is put back on top once both are done.
    setStayOnTop(*this, false);
    QString name;
    const QString filter = ctx_.text("CAP_QPFMT_PGN") + QStringLiteral("(*.pgn);;") + ctx_.text("CAP_QPFMT_SYS") +
                           QStringLiteral("(*.icf)");
    // A name typed without extension becomes a PGN file.
    const bool chosen =
        doShowDlg_SaveFile(host_.recordFolder(), filter, QStringLiteral("pgn"), record.saveDialogFileName(), name);
    // An existing file is asked about here. Any answer other than 1 empties the name, and the save
    // below treats an empty name like a cancelled dialog: nothing is written and no message
    // appears.
    if (chosen && !name.isEmpty() && QFileInfo::exists(name)) {
        TKXQueryRequest replace;
        replace.title = ctx_.text("APP_TITLE");
        replace.text = ctx_.text("DTT_MSG_FRPSE");
        replace.okCaption = ctx_.text("CAP_STPUS_YES");
        replace.cancelCaption = ctx_.text("CAP_STPUS_NO");
        replace.showTime = kReplaceQuestionSeconds;
        // The old file is replaced only once the new one is written whole.
        if (queryBoxes().ask(replace) != 1) name.clear();
    }
    setStayOnTop(*this, true);
    QString error;
    // Reports a failed save only after the window has its stay-on-top state back.
    if (chosen && !name.isEmpty() && !record.saveToFile_AllFmt(name, &error)) Show_NPMsgDlg(error, 0);
}

// Flips the side shown at the bottom and has the board laid out again for the new direction.
void TDlgIChsQPStudy::Btn_TrsBoardClick() {
    Mng_QPStudy->set_IsWhiteDown(!Mng_QPStudy->is_WhiteDown);
    Mng_QPStudy->to_ResizeBdSize();
}

void TDlgIChsQPStudy::CkBox_StSoundClick() { Mng_QPStudy->set_StoneSoundAffect(CkBox_StSound->isChecked()); }

// When the manager does not accept the piece, the chosen tool and its picture stay as they were.
// The picture index is the one used to fill the menus: colour 2 and kind 2 give 6 + 2 - 1 = 7.
void TDlgIChsQPStudy::MN_PieceClick(qint32 col, qint32 kind) {
    if (!Mng_QPStudy->set_AddToBoardStone(KXIC_Stone{kind, {}, col})) return;
    piece_Chosen(col, resmix_.IC_MenuStoneList.value((col - 1) * 6 + kind - 1));
}

// Only the result -2 counts as incomplete and brings up the message about the king; every other
// result lets the set-up pass.
bool TDlgIChsQPStudy::setUpIsComplete() {
    if (Mng_QPStudy->board().is_ValidAddStones() != -2) return true;
    Show_NPMsgDlg(ctx_.text("MSG_ICKINGMUSTBE"), 0);
    return false;
}

// Puts the members together again as one DiagramMenu. The values are assigned by position, so
// their order must follow the fields of that type.
qpstudy::DiagramMenu TDlgIChsQPStudy::dgmMenu() const {
    return {PopMnu_SdDgm, PMenu_ToRoom, PMenu_ToHall, PMenu_ToGroup};
}

// The room entry needs both a room number above 0 and Is_CanDgmToRm; the host's organisation id is
// passed on for the rest of the decision.
void TDlgIChsQPStudy::prepare_DgmMenu() { dgmMenu().enable(Room_Num > 0 && Is_CanDgmToRm, host_.user_orgid()); }

// The entries are set anew before each popup, because the room, the permission and the group can
// change while the window stays open.
void TDlgIChsQPStudy::Btn_SdScmDgmClick() {
    prepare_DgmMenu();
    dgmMenu().popup(*Btn_SdScmDgm);
}

// Checks the id again at the click, so an id below the first group number posts nothing.
void TDlgIChsQPStudy::PMenu_ToGroupClick() {
    if (host_.user_orgid() >= qpstudy::kFirstGroup) postDiagram(host_.user_orgid());
}

// Sends the current position with the text of the note memo. The last argument is true only if
// dest is the room the window belongs to; the test for dest > 0 keeps a Room_Num of 0 from
// matching a dest of 0. The object returned by get_NowScmDgm() lives until the call ends, so the
// raw pointer taken from it stays valid for that long but must not be kept.
void TDlgIChsQPStudy::postDiagram(qint32 dest) {
    qpstudy::post_StudyDiagram(qpstudy::sendersOf(host_), Mng_QPStudy->get_NowScmDgm().get(), *Memo_ScmDgm,
                               kChessTypeIChess, dest, dest == Room_Num && dest > 0);
}

}  // namespace ichess

namespace ichess {

// Hands the window back to the list dialog it was opened for, if there is one. The pointer is then
// cleared, so closing the window again does not give it back a second time.
void TDlgIChsQPStudy::closeEvent(QCloseEvent* event) {
    if (QWidget* owner = ownerdlg) TKXUserQPListDialog::giveBack(*owner);
    ownerdlg = nullptr;
    TKXDlgRpSkinIntface::closeEvent(event);
}

}  // namespace ichess
