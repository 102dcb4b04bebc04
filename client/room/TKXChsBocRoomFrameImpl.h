/*
 * Builds a chess broadcast room in two stages. The shared frame's constructor lays out everything
 * that needs no big board; the watchers' or the commentator's constructor then adds its tools and
 * hands its board to ini_Room, after which an opening fills the room. Relayed game events reach
 * the small board first, then the big one, and the commentary pane follows them only while the big
 * board is in follow mode. In the watchers' room the commentator's actions arrive as ntRc_BC_
 * calls; in the commentator's room the step buttons drive the board, which reports through the
 * snd_ functions to the server.
 */
#pragma once

// The member definitions of the chess broadcast rooms; included only where
// a game instantiates them (once per game).

#include "TKXChsBocRoomFrame.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/TKXUiContext.h"
#include "client/controls/NamedChild.h"
#include "client/controls/TKXPlainTextLines.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/model/GameTypes.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/TKXBoardEdgeButtons.h"
#include "client/room/TKXBocRoomMenus.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/room/TKXRoomUserList.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <vector>

namespace chsboc {

// Fixed width of the right column in pixels; ini_GameTab also derives the width of the user list's
// nick column from it.
constexpr int kRightWidth = 322;
constexpr int kSmallBoardHeight = 260;
constexpr int kCallImpolite = 2;
constexpr int kManagerMenuRise = 102;
// In the watchers' state menu this is subtracted from the button's own y, so the menu's top edge
// opens 68 pixels above the button's top. A menu taller than that covers the button, so the rise
// has to grow with the number of entries.
constexpr int kMenuRise = 68;
constexpr int kLeaveMenuRise = 68;
// The coordinates button stands this far above the board panel's bottom.
constexpr int kCodRise = 45;
// The board buttons' distance from the panel's right and bottom edges.
constexpr int kEdge = 20;
// The commentator's tools under the big board.
constexpr int kOpeToolsWidth = 480;
// Pictures of the skin's background list: the players' panel, the watchers'
// step strip and the commentator's tool strip.
constexpr int kPlayersPicture = 7;
constexpr int kStepStripPicture = 8;
constexpr int kToolStripPicture = 11;
// The information tab's players' panel.
constexpr int kPlayersPanelHeight = 104;
constexpr int kFaceSide = 65;

// A check mark belongs to checkable actions only, so the action is made checkable before its state
// is set. setChecked does not emit triggered, so a triggered handler may call this without running
// itself again.
inline void setChecked(QAction* action, bool on) {
    action->setCheckable(true);
    action->setChecked(on);
}

inline QString frameLine() { return QStringLiteral("============"); }

// A result counts from two characters on: an empty text or a single character gives false, "B+"
// gives true. The title and the information lines both rely on this test to leave the result out.
template <class Info>
bool hasResult(const Info& info) {
    return info.gm_result.size() > 1;
}

}  // namespace chsboc

// ================================================================ the shared frame

template <class G>
TKXChsBocRoomFrame<G>::TKXChsBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                          TKXGoBocSocialHost& socialHost, Host& bocHost, QWidget* parent)
    : TKXBocSocialRoomFrame(host, playHost, socialHost, G::kChessType, parent), bocHost_(bocHost) {
    // The order matters: ini_AllCtrls creates the buttons, labels and panels that ini_Pictures
    // decorates and in which ini_SmallBoard places its board. The big board does not exist yet and
    // bigBoard() is still pure virtual here, so nothing in this constructor may call it directly.
    ini_AllCtrls();
    ini_Pictures();
    ini_SmallBoard();
    ini_RoomMenus();
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->setFixedHeight(6);
    Panel_Bet->hide();
}

// Destroying Mng_Small_ needs the small board's complete type, which has to be known where a game
// instantiates this template, not where the header is included.
template <class G>
TKXChsBocRoomFrame<G>::~TKXChsBocRoomFrame() = default;

// ---- controls

template <class G>
void TKXChsBocRoomFrame<G>::ini_AllCtrls() {
    // Two columns: the board panel takes the spare width, the right column keeps its fixed one and
    // stacks the small board, the tabs and the tool row, with the spare height going to the tabs.
    // The two tab builders also create members that later steps need: ini_GameTab the step
    // buttons, ini_InfoTab the faces and piece icons.
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    Panel_LeftBase->setMinimumSize(360, 400);
    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(chsboc::kRightWidth);
    PageControl1 = named<QTabWidget>(Panel_RightBase, "PageControl1");
    PageControl1->addTab(ini_GameTab(), text("CAP_GMINFOHINT"));
    PageControl1->addTab(ini_InfoTab(), text("BOC_GMCLRINFO"));

    // The board's buttons: the game's small skin, a border only while hot.
    const auto boardButton = [this](const char* name, const char* hint, const QString& symbol) {
        TKXImgGdiBitBtn* b =
            small_Button(*Panel_LeftBase, name, text(hint), G::kBoardButtonSkin, boardedge::SmallLook::BorderWhenHot);
        b->setCaption(symbol);
        return b;
    };
    Btn_ShowCodP = boardButton("Btn_ShowCodP", "HINT_BOARDCOD", QStringLiteral("#"));
    Btn_FullScreenP = boardButton("Btn_FullScreenP", "CAP_FULLSCREEN", QStringLiteral("□"));
    // bigBoard() is reached only when the button is clicked, by which time the derived room has
    // set its board.
    connect(Btn_ShowCodP, &TKXImgGdiBitBtn::OnClick, this, [this] { bigBoard().to_PaintBoardCod(); });
    connect(Btn_FullScreenP, &TKXImgGdiBitBtn::OnClick, this, [this] { playHost().opt_FullScreen(); });
    // The two buttons stand in no layout, so their places are worked out again when the panel
    // changes its size.
    new TKXResizeWatch(Panel_LeftBase, [this] {
        boardedge::placeBoardButtons(*Btn_ShowCodP, *Btn_FullScreenP, *Panel_LeftBase, chsboc::kCodRise);
    });

    auto* tools = named<QWidget>(Panel_RightBase, "Panel_MenuBtns");
    Btn_RStudy = named<QPushButton>(tools, "Btn_RStudy");
    Btn_RStudy->setText(text("BOC_QPSTUDY"));
    Btn_RMenu = named<QPushButton>(tools, "Btn_RMenu");
    Btn_RMenu->setText(text("CAP_MENU"));
    Btn_RExtRoom = named<QPushButton>(tools, "Btn_RExtRoom");
    Btn_RExtRoom->setText(text("CAP_EXITROOM"));
    toolButtons_ = new QHBoxLayout(tools);
    toolButtons_->setContentsMargins(2, 2, 2, 2);
    toolButtons_->addStretch(1);
    for (QPushButton* b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) toolButtons_->addWidget(b);
    // Btn_RExtRoom gets no handler here, because leaving differs: the watchers' room connects it
    // to exit_Room, the commentator's room to a menu that offers the pause or the end.
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });

    Panel_VRRmBase = named<QWidget>(Panel_RightBase, "Panel_VRRmBase");
    Panel_VRRmBase->setFixedHeight(chsboc::kSmallBoardHeight);

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(2);
    right->addWidget(Panel_VRRmBase);
    right->addWidget(PageControl1, 1);
    right->addWidget(tools);
    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    // A layout of its own lets the commentator's room append its tool strip under the board
    // through leftColumn(). The board panel has stretch 1, so an added strip takes only its own
    // height.
    leftColumn_ = new QVBoxLayout;
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->setSpacing(2);
    leftColumn_->addWidget(Panel_LeftBase, 1);
    all->addLayout(leftColumn_, 1);
    all->addWidget(Panel_RightBase);
}

// The skin's pictures: the direction pictures 0 to 5 on the step buttons,
// the tool pictures on the board buttons, the default face and the game's
// piece icons 0 and 1 on the information tab.
template <class G>
void TKXChsBocRoomFrame<G>::ini_Pictures() {
    const TKXGoResourceMIX& mix = bocHost_.resourceMix();
    // The array must keep the order of the Step enum, because the index is also the number of the
    // picture: steps[3] is Btn_goNext and gets direction picture 3.
    TKXImgGdiBitBtn* const steps[kStepCount] = {Btn_goStart, Btn_goPres5, Btn_goPres,
                                                Btn_goNext,  Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < kStepCount; ++i) boardedge::showPicture(*steps[i], mix.DirectBtnList, mix.DirectBtnAList, i);
    boardedge::showPicture(*Btn_ShowCodP, mix.NormToolsBtnList, mix.NormToolsBtnAList, boardedge::kCoordinatesPicture);
    boardedge::showPicture(*Btn_FullScreenP, mix.NormToolsBtnList, mix.NormToolsBtnAList,
                           boardedge::kFullScreenPicture);
    // Both sides show the same default face. A null image leaves the two labels empty.
    const QImage face = mix.get_UsFace();
    for (QLabel* l : {Image_BKFace, Image_FstFace})
        if (!face.isNull()) l->setPixmap(QPixmap::fromImage(face));
    const QList<QImage>& icons = G::kChessType == kChessTypeCChess ? mix.StoneIconList_CC : mix.StoneIconList_IC;
    // Both icons are set or neither: with fewer than two pictures at(1) would be out of range, and
    // the labels stay blank.
    if (icons.size() > 1) {
        ImgStone_F->setPixmap(QPixmap::fromImage(icons.at(0)));
        ImgStone_S->setPixmap(QPixmap::fromImage(icons.at(1)));
    }
    Image_CompUserBase = ini_BackPicture(*Panel_GMInfoTop, "Image_CompUserBase", chsboc::kPlayersPicture);
}

// The picture is in no layout; the resize watch stretches it over the panel. lower() puts it
// beneath the children already there, and Qt stacks children created later on top, so this may run
// before the panel is complete, as it does in the commentator's tool strip.
template <class G>
ImageControl* TKXChsBocRoomFrame<G>::ini_BackPicture(QWidget& panel, const char* name, int picture,
                                                     std::initializer_list<TKXImgGdiBitBtn*> over) {
    auto* image = named<ImageControl>(&panel, name);
    image->lower();
    // value() gives a null image when the skin has no picture of this number, instead of failing.
    // The lambda below keeps its own copy of the image.
    const QImage tile = bocHost_.resourceMix().bak_bmpList.value(picture);
    // An initializer_list does not own its elements, and its array ends with the call. The lambda
    // runs long after that, so the pointers are copied into a vector first.
    std::vector<TKXImgGdiBitBtn*> buttons(over);
    for (TKXImgGdiBitBtn* b : buttons) b->setS_BKTimageCtrl(image);
    // Size, tile, buttons, in this order: the tile is drawn for the new size, and the buttons,
    // which paint over this picture, must be redrawn once it has changed.
    new TKXResizeWatch(&panel, [image, tile, buttons, &panel] {
        image->setGeometry(panel.rect());
        TKXGoDrawUtil::draw_BakImg(image, tile);
        for (TKXImgGdiBitBtn* b : buttons) b->reDraw_BkChanged();
    });
    return image;
}

template <class G>
TKXImgGdiBitBtn* TKXChsBocRoomFrame<G>::small_Button(QWidget& parent, const char* name, const QString& hint,
                                                     boardedge::SmallSkin kind, boardedge::SmallLook look) const {
    return boardedge::makeSkinnedButton(parent, name, hint, bocHost_.skinPictures(), kind, bocHost_.uiFonts().SFT_NORM,
                                        look);
}

// The small board follows the relayed game silently.
template <class G>
void TKXChsBocRoomFrame<G>::ini_SmallBoard() {
    Mng_Small_ = G::makeSmallBoard(Panel_VRRmBase, bocHost_, host().langTexts());
    // A relayed move is played on both boards, so with the sound left on here it could be heard
    // twice. set_StoneSoundAffect later changes the big board alone.
    G::setSound(*Mng_Small_, false);
    new TKXResizeWatch(Panel_VRRmBase, [this] { Mng_Small_->to_ResizeBdSize(); });
}

template <class G>
void TKXChsBocRoomFrame<G>::ini_RoomMenus() {
    // The callbacks are told apart only by their position, and the last three have the same
    // signature, so swapping them would still compile. They read Relat_RMId and the room number
    // when they run, because both are set only by the opening.
    roomMenus_ = new TKXBocRoomMenus(*this, host().langTexts(),
                                     {[this](bool show) { show_SmallBoard(show); },
                                      [this] { bocHost_.dts_NtMngRevkBCRM(Relat_RMId, get_RoomNum()); },
                                      [this] { playHost().dotrs_USCallNTMNG(get_RoomNum(), chsboc::kCallImpolite); },
                                      [this] { Menu_SaveSGFClick(); }});
}

// The commentator's line, the commentary with the tool strip, the users
// and the chat.
template <class G>
QWidget* TKXChsBocRoomFrame<G>::ini_GameTab() {
    // Arranges its own controls together with ones the social base has already created: the
    // commentary pane, the user list, the chat pane and the chat line. Those must exist before
    // this runs.
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GM");
    Label_BocMngUserInfo = named<TKXPlainLabel>(tab, "Label_BocMngUserInfo");
    // The line holds a user's nick. With automatic text detection a QLabel would render a nick
    // that looks like markup as rich text.
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));

    Panel_LBTlsBase = named<QWidget>(tab, "Panel_LBTlsBase");
    toolRows_ = new QVBoxLayout(Panel_LBTlsBase);
    toolRows_->setContentsMargins(0, 0, 0, 0);
    toolRows_->setSpacing(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    // This row must stay the first item of toolRows_: the watchers' room fetches it with itemAt(0)
    // to add its state button.
    toolRows_->addLayout(row);
    // The three arrays run parallel in the order of the Step enum, and the loop index is cast to a
    // Step. For i = 3 the loop makes Btn_goNext with the caption ">" and the hint HINT_GONEXT, and
    // a click calls do_Step(kNext). A new step needs an entry in each array, in ini_Pictures and
    // in both do_Step functions.
    const std::pair<TKXImgGdiBitBtn**, const char*> steps[kStepCount] = {
        {&Btn_goStart, "|<"}, {&Btn_goPres5, "<<"}, {&Btn_goPres, "<"},
        {&Btn_goNext, ">"},   {&Btn_goNext5, ">>"}, {&Btn_goEnd, ">|"},
    };
    const char* const names[kStepCount] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres",
                                           "Btn_goNext",  "Btn_goNext5", "Btn_goEnd"};
    const char* const hints[kStepCount] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES",
                                           "HINT_GONEXT",  "HINT_GONEXT5", "HINT_GOEND"};
    for (int i = 0; i < kStepCount; ++i) {
        TKXImgGdiBitBtn* b = small_Button(*Panel_LBTlsBase, names[i], text(hints[i]), boardedge::SmallSkin::A,
                                          boardedge::SmallLook::Plain);
        b->setCaption(QLatin1String(steps[i].second));
        b->setFixedSize(28, 22);
        // do_Step is virtual, so the same button browses a watcher's own view or moves the
        // commentator's board. Its result goes straight to follow_Index, which ignores -1.
        const auto go = [this, i] { follow_Index(do_Step(static_cast<Step>(i))); };
        connect(b, &TKXImgGdiBitBtn::OnClick, this, go);
        // A double click steps twice, but to the start and the end.
        if (i != kStart && i != kEnd) connect(b, &TKXImgGdiBitBtn::OnDblClick, this, go);
        row->addWidget(b);
        *steps[i].first = b;
    }
    row->addStretch(1);

    auto* commentary = new QWidget(tab);
    auto* commentaryColumn = new QVBoxLayout(commentary);
    commentaryColumn->setContentsMargins(0, 0, 0, 0);
    commentaryColumn->setSpacing(1);
    commentaryColumn->addWidget(WB_GMVaryMsg, 1);
    // The commentator's room later moves this strip under the big board by changing its parent;
    // the commentary pane then has the column to itself.
    commentaryColumn->addWidget(Panel_LBTlsBase);

    auto* users = new QSplitter(Qt::Vertical, tab);
    users->addWidget(ListView_RoomUser);
    users->addWidget(WB_ChatInfo);
    // QSplitter treats these sizes as weights and spreads the height it really gets in the ratio
    // 120 to 150.
    users->setSizes({120, 150});
    auto* outer = new QSplitter(Qt::Vertical, tab);
    outer->addWidget(commentary);
    outer->addWidget(users);
    outer->setSizes({200, 270});
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    column->addWidget(Label_BocMngUserInfo);
    column->addWidget(outer, 1);
    Split_Bet = named<QWidget>(tab, "Split_Bet");
    Panel_Bet = named<QWidget>(tab, "Panel_Bet");
    column->addWidget(Split_Bet);
    column->addWidget(Panel_Bet);
    column->addWidget(Panel_RmInfoBottom);
    // Two fifths of the usable width in whole pixels: (322 - 3) * 2 / 5 = 638 / 5 = 127. Dividing
    // first would lose more: 319 / 5 * 2 = 126.
    const int nameWidth = (chsboc::kRightWidth - 3) * 2 / 5;
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::NickColumn, nameWidth);
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::LevelColumn, 70);
    return tab;
}

// The players' names over the game's information.
template <class G>
QWidget* TKXChsBocRoomFrame<G>::ini_InfoTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GmInfo");
    Panel_GMInfoTop = named<QWidget>(tab, "Panel_GMInfoTop");
    Panel_GMInfoTop->setFixedHeight(chsboc::kPlayersPanelHeight);
    const auto picture = [this](const char* name, int side) {
        auto* l = named<TKXPlainLabel>(Panel_GMInfoTop, name);
        l->setFixedSize(side, side);
        // A picture of any size is scaled to the label's fixed square, so faces from different
        // skins do not disturb the layout.
        l->setScaledContents(true);
        return l;
    };
    ImgStone_S = picture("ImgStone_S", 20);
    Image_BKFace = picture("Image_BKFace", chsboc::kFaceSide);
    ImgStone_F = picture("ImgStone_F", 20);
    Image_FstFace = picture(G::kChessType == kChessTypeCChess ? "Image_RDFace" : "Image_WTFace", chsboc::kFaceSide);
    // Each side: its piece icon beside its face, its name under them.
    const auto side = [](QLabel* stone, QLabel* face, QLabel* name) {
        auto* pictures = new QHBoxLayout;
        pictures->addStretch(1);
        pictures->addWidget(stone, 0, Qt::AlignBottom);
        pictures->addWidget(face);
        pictures->addStretch(1);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addLayout(pictures);
        name->setAlignment(Qt::AlignCenter);
        column->addWidget(name);
        return column;
    };
    Label_BlackName->setParent(Panel_GMInfoTop);
    Label_WhiteName->setParent(Panel_GMInfoTop);
    auto* names = new QHBoxLayout(Panel_GMInfoTop);
    names->setContentsMargins(4, 4, 4, 4);
    // Left stands Label_BlackName with ImgStone_S, right Label_WhiteName with ImgStone_F. As
    // ini_Pictures gives icon 0 to ImgStone_F, the first icon appears at the right. G::showNames
    // fills the labels in the same left and right order, so a change of sides has to be made in
    // all these places.
    names->addLayout(side(ImgStone_S, Image_BKFace, Label_BlackName), 1);
    names->addLayout(side(ImgStone_F, Image_FstFace, Label_WhiteName), 1);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->addWidget(Panel_GMInfoTop);
    column->addWidget(Memo_GmInfo, 1);
    return tab;
}

// ---- the frame

template <class G>
void TKXChsBocRoomFrame<G>::set_RoomNum(qint32 roomnum) {
    // Needs the big board, so it may run only after ini_Room. The chat permission set here for
    // this particular room replaces the general one from can_ChatAll that ini_Room started with.
    TKXBocSocialRoomFrame::set_RoomNum(roomnum);
    bigBoard().Room_ID = roomnum;
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

template <class G>
void TKXChsBocRoomFrame<G>::reset_GoImg(const TKXGoResourceMIX&) {
    bigBoard().to_ResizeBdSize();
    Mng_Small_->to_ResizeBdSize();
}

template <class G>
void TKXChsBocRoomFrame<G>::set_StoneSoundAffect(bool issd) {
    G::setSound(bigBoard(), issd);
}

template <class G>
QString TKXChsBocRoomFrame<G>::get_FrameTitleInfo() const {
    // The text is composed from gmInfo_ at each call. Code that changes gmInfo_ therefore calls
    // update_FormCaption afterwards, as ntRc_GmInfoChg and ntRc_GmOver do. An empty game name is
    // left out together with its spaces.
    QString title = platform::fillPlaceholders(text(G::kRoomCaption), {QString::number(get_RoomNum())});
    if (!gmInfo_.gm_name.isEmpty()) title += QStringLiteral("  ") + gmInfo_.gm_name + QStringLiteral("  ");
    title += G::titlePlayers(gmInfo_, host().langTexts());
    if (chsboc::hasResult(gmInfo_)) title += gmInfo_.gm_result;
    return title;
}

// Rewrites the name labels and the whole text from gmInfo_ instead of changing single lines, so
// callers must store the new values in gmInfo_ first.
template <class G>
void TKXChsBocRoomFrame<G>::show_GmInfoLines() {
    // The names on the two labels of the information tab, left then right.
    G::showNames(gmInfo_, *Label_BlackName, *Label_WhiteName);
    QStringList lines{chsboc::frameLine(), gmInfo_.gm_name};
    for (const auto& side : G::sides(gmInfo_))
        lines << text(side.key) + QStringLiteral(" : ") + side.name + QStringLiteral(" , ") + side.level;
    // The time limits: base time, step time, byo-yomi seconds and periods.
    const auto filled = [this](const char* key, const QString& value) {
        return platform::fillPlaceholders(text(key), {value});
    };
    lines << filled("BOC_GMLMTM", TKXGoUtils::get_TimeStringShow(gmInfo_.gm_lmttm))
          << filled("BOC_GMLMSTPTM", QString::number(gmInfo_.gm_stplmtm))
          << filled("BOC_GMLMSEC", QString::number(gmInfo_.gm_lmtsec))
          << filled("BOC_GMLMSCT", QString::number(gmInfo_.gm_lmtsecct));
    lines << gmInfo_.gm_otherinfo;
    if (chsboc::hasResult(gmInfo_)) lines << gmInfo_.gm_result;
    lines << chsboc::frameLine();
    Memo_GmInfo->setPlainText(lines.join(u'\n'));
}

template <class G>
QString TKXChsBocRoomFrame<G>::commentator_Line(const TKXGoUserInfo& usinfo, bool withLevel) const {
    QString line = text("BOC_MNGUSCAP") + QStringLiteral(" :  ") + usinfo.user_nickname;
    if (withLevel) line += QStringLiteral(" ( ") + G::levelText(usinfo) + QStringLiteral(" )");
    return line;
}

// ---- the relayed game

template <class G>
bool TKXChsBocRoomFrame<G>::ini_Opening(const Opening& opening) {
    // Runs after ini_Room, because set_RoomNum reaches the big board. The game information is
    // stored before show_GmInfoLines reads it. The big board is left to the derived rooms, which
    // give it the opening in different forms.
    gmMode_ = opening.gmnowstatus;
    Relat_RMId = opening.rlyrmid;
    set_RoomNum(opening.rmid);
    gmInfo_ = opening.gminfo;
    show_GmInfoLines();
    ini_BocDgms(opening.bcsdgmlist);
    Mng_Small_->set_MngIniInfo(opening.gmnowstatus, opening.strec);
    // Step indexes start at 0, so -1 says that no commentary page belongs to the pane yet.
    Now_StIdx = -1;
    // A finished game counts as started too: only kGameNotStarted gives false. The commentator's
    // room ignores this value and hands its board the game mode itself.
    return opening.gmnowstatus != gobroadcast::kGameNotStarted;
}

template <class G>
void TKXChsBocRoomFrame<G>::ntRc_GmInfoChg(const GameInfo& gminfo) {
    // The new information replaces the old one as a whole, the result included, so the labels, the
    // text and the caption are all brought up to date.
    gmInfo_ = gminfo;
    show_GmInfoLines();
    bocHost_.update_FormCaption();
}

template <class G>
void TKXChsBocRoomFrame<G>::ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) {
    // gmMode_ also tells live_Record whether the record is of a finished game. The result is
    // stored before the lines are rebuilt and the caption is renewed, since both take it from
    // gmInfo_. Only the small board is told of the end here; the big board keeps its mode.
    gmMode_ = gobroadcast::kGameOver;
    Mng_Small_->game_Over();
    gmInfo_.gm_result = gmrst;
    show_GmInfoLines();
    add_GameOverLine(gmrst, gmotherinfo);
    bocHost_.update_FormCaption();
}

template <class G>
void TKXChsBocRoomFrame<G>::follow_Index(qint32 stidx) {
    // A negative index means that the step reached nothing, and the page shown stays. Index 0, the
    // start position, is valid. The false says that this is no take-back; ntRc_GmRegretOne passes
    // true.
    if (stidx >= 0) chg_NowStIdx(stidx, false);
}

// ---- the small board, the record and the menus

template <class G>
void TKXChsBocRoomFrame<G>::live_Start() {
    Mng_Small_->game_Start();
}

template <class G>
void TKXChsBocRoomFrame<G>::live_Move(const Move& move) {
    G::playLive(*Mng_Small_, move);
}

template <class G>
void TKXChsBocRoomFrame<G>::live_Regret() {
    Mng_Small_->goBack_OneStepBase();
}

template <class G>
void TKXChsBocRoomFrame<G>::show_SmallBoard(bool show) {
    // ini_Room calls this as well, so the menu's mark agrees with the panel from the start. The
    // board is fitted when it appears, as its panel may have changed size while it was hidden.
    Panel_VRRmBase->setVisible(show);
    roomMenus_->mark_SmallBoard(show);
    if (show) Mng_Small_->to_ResizeBdSize();
}

template <class G>
std::unique_ptr<typename G::Record> TKXChsBocRoomFrame<G>::live_Record() const {
    // The moves come from the small board because it follows the relayed game and nothing else;
    // the big board may be browsing or hold a study. The small board gives only the game so far,
    // so players, name, result and time are filled in from gmInfo_ here.
    std::unique_ptr<Record> record = Mng_Small_->get_NowStdyDlgQPString();
    if (!record) return record;
    G::fillRecordHead(*record, gmInfo_);
    record->game_name = gmInfo_.gm_name;
    record->game_result = gmInfo_.gm_result;
    // The record's time field holds seconds.
    record->game_alltime = QString::number(gmInfo_.gm_lmttm);
    G::finishLiveRecord(*Mng_Small_, *record, gmMode_ == gobroadcast::kGameOver);
    return record;
}

template <class G>
void TKXChsBocRoomFrame<G>::Btn_RStudyClick() {
    if (const std::unique_ptr<Record> record = live_Record())
        G::openStudy(bocHost_, *record, get_RoomNum(), study_JumpIndex(), is_CanDgmMsg);
}

template <class G>
void TKXChsBocRoomFrame<G>::Btn_RMenuClick() {
    // The own user can be null; the first argument is then false, as for a user without the
    // manager's right.
    const TKXGoUserInfo* self = host().selfUser();
    roomMenus_->popup(self && self->ustype_CanMnyZKCntRm(), *Btn_RMenu, chsboc::kManagerMenuRise, chsboc::kMenuRise);
}

template <class G>
void TKXChsBocRoomFrame<G>::Menu_SaveSGFClick() {
    const std::unique_ptr<Record> record = live_Record();
    // Without a record the notice says that there is nothing to save. Otherwise it comes from
    // saveRecord, where an empty text means that there is nothing to tell and no dialog opens.
    const QString notice = record ? G::saveRecord(bocHost_, *record, host().langTexts()) : text("ERR_NOSGFINFOTOSAVE");
    if (!notice.isEmpty()) host().Show_KXFMsgDlg(notice);
}

// ================================================================ a room with its big board

template <class G, class B>
TKXChsBocBoardRoom<G, B>::~TKXChsBocBoardRoom() = default;

// Called from the body of the derived constructor, after its ini_Tools. upd_BocCtrlState is
// virtual and uses buttons that ini_Tools creates; at this point the call already reaches the
// derived version. The board is stored before anything else, since the resize watch and the
// controls' state depend on it.
template <class G, class B>
void TKXChsBocBoardRoom<G, B>::ini_Room(std::unique_ptr<B> board, bool commentator) {
    Boc_BdMng_ = std::move(board);
    new TKXResizeWatch(this->Panel_LeftBase, [this] { Boc_BdMng_->to_ResizeBdSize(); });
    if (const TKXGoUserInfo* self = this->host().selfUser()) this->add_user(self, commentator);
    this->set_CanChat(this->playHost().can_ChatAll());
    this->show_SmallBoard(commentator);
    upd_BocCtrlState();
}

template <class G, class B>
void TKXChsBocBoardRoom<G, B>::end_Opening() {
    // The board has just taken over the opening and may have a new mode, so the buttons are set
    // again before the commentary is looked at.
    upd_BocCtrlState();
    // A pane that finished its first page before the set-up shows the
    // commentary now.
    if (!this->Is_FirstShow) this->chg_NowStIdx(shown_StIdx(), false);
}

template <class G, class B>
void TKXChsBocBoardRoom<G, B>::ntRc_GmStart() {
    // Both boards start before upd_BocCtrlState, which reads the mode the big board has after the
    // start.
    this->set_GameMode(gobroadcast::kGameRunning);
    this->live_Start();
    Boc_BdMng_->net_RmGoStart();
    upd_BocCtrlState();
    this->add_GameStartLine();
}

template <class G, class B>
void TKXChsBocBoardRoom<G, B>::on_GameMove(const Move& move) {
    // Both boards take each relayed move whatever the big board's mode is, so neither misses one
    // while somebody browses or studies. Only the commentary depends on the mode: outside follow
    // mode the page stays at the move being looked at.
    this->live_Move(move);
    Boc_BdMng_->net_RmMove(move);
    if (Boc_BdMng_->Mng_Mode == B::kModFollow) this->follow_Index(shown_StIdx());
}

template <class G, class B>
void TKXChsBocBoardRoom<G, B>::ntRc_GmRegretOne() {
    // The take-back reaches both boards in every mode. In follow mode chg_NowStIdx is called
    // directly, because follow_Index would pass false and hide that the index comes from a
    // take-back. In the other modes the page stays and a system line is appended to it instead.
    this->live_Regret();
    Boc_BdMng_->net_RmRegret();
    if (Boc_BdMng_->Mng_Mode == B::kModFollow)
        this->chg_NowStIdx(shown_StIdx(), true);
    else
        this->add_PaneHtml(this->WB_GMVaryMsg,
                           TKXGoUtils::get_HtmlSystemTipsString(QString(), this->text("BOC_VYIPTERROR")));
}

// ================================================================ the watchers' room

template <class G>
TKXChsBocLkOnRoom<G>::TKXChsBocLkOnRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                        typename G::Host& bocHost, QWidget* parent)
    : Base(host, playHost, socialHost, bocHost, parent) {
    // ini_Tools comes first: ini_Room calls upd_BocCtrlState, which already uses
    // Btn_RefreshWithRmOwner. The false enters the own user as a plain watcher and leaves the
    // small board hidden.
    ini_Tools();
    this->ini_Room(G::makeLkOnBoard(this->Panel_LeftBase, bocHost, host.langTexts()), false);
}

template <class G>
TKXChsBocLkOnRoom<G>::~TKXChsBocLkOnRoom() = default;

// The watcher's own browsing steps.
template <class G>
qint32 TKXChsBocLkOnRoom<G>::do_Step(Step step) {
    // The cli_ functions move this watcher's own view; the commentator's steps use the rmw_
    // functions. upd_BocCtrlState enables the buttons only in own browsing, so the two do not
    // compete for the board.
    switch (step) {
    case Base::kStart: return this->Boc_BdMng_->cli_go_Start();
    case Base::kPres5: return this->Boc_BdMng_->cli_go_Pres5();
    case Base::kPres: return this->Boc_BdMng_->cli_go_Pres();
    case Base::kNext: return this->Boc_BdMng_->cli_go_Next();
    case Base::kNext5: return this->Boc_BdMng_->cli_go_Next5();
    case Base::kEnd: return this->Boc_BdMng_->cli_go_End();
    // kStepCount is no step. Naming it instead of writing a default lets the compiler warn when a
    // new step has no case.
    case Base::kStepCount: break;
    }
    return -1;
}

// The commentator state button with its menu.
template <class G>
void TKXChsBocLkOnRoom<G>::ini_Tools() {
    Btn_RefreshWithRmOwner = named<QPushButton>(this->Panel_LBTlsBase, "Btn_RefreshWithRmOwner");
    Btn_RefreshWithRmOwner->setText(this->text("BOC_LKONCAP"));
    // Relies on ini_GameTab having added the navigation row first and as a QHBoxLayout, as the
    // cast is not checked. The row already ends in a stretch, so the button goes to its right end.
    static_cast<QHBoxLayout*>(this->toolRows().itemAt(0)->layout())->addWidget(Btn_RefreshWithRmOwner);
    Image_LBtmBk = this->ini_BackPicture(
        *this->Panel_LBTlsBase, "Image_LBtmBk", chsboc::kStepStripPicture,
        {this->Btn_goStart, this->Btn_goPres5, this->Btn_goPres, this->Btn_goNext, this->Btn_goNext5, this->Btn_goEnd});
    QObject::connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this, [this] {
        // PMnu_BocStatus is created further down, which is enough because it is used only on a
        // click.
        PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -chsboc::kMenuRise)));
    });
    QObject::connect(this->Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    PMnu_BocStatus = named<QMenu>(this, "PMnu_BocStatus");
    Mnu_SynVRGm = PMnu_BocStatus->addAction(this->text("BOC_SYNBOCSTDY"));
    Mnu_SynVRGm->setObjectName(QStringLiteral("Mnu_SynVRGm"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(this->text("BOC_LKONBOCHIS"));
    Mnu_QPStudy->setObjectName(QStringLiteral("Mnu_QPStudy"));
    // A watcher starts with the commentator's board. The two actions exclude each other, but no
    // action group sees to that: enter_OwnBrowse and leave_OwnBrowse must set both.
    chsboc::setChecked(Mnu_SynVRGm, true);
    chsboc::setChecked(Mnu_QPStudy, false);
    QObject::connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { leave_OwnBrowse(); });
    QObject::connect(Mnu_QPStudy, &QAction::triggered, this, [this] { enter_OwnBrowse(); });
}

// ---- the frame

template <class G>
void TKXChsBocLkOnRoom<G>::exit_Room() {
    // The message that follows is called through a pointer to a member function of the game's
    // bean, which lets each game send its own message from this shared code.
    this->bocHost().leave_FullScreen();
    (G::bean(this->bocHost()).*G::kSndLeaveLkOn)(this->Relat_RMId, this->get_RoomNum());
    this->post_CloseRoom(false);
}

// ---- the relayed game

template <class G>
void TKXChsBocLkOnRoom<G>::ini_FstSetInfo(const Opening& opening) {
    // The opening is applied to the room before the board. When the host's rule hides the
    // commentator's actions, the board starts in follow mode at index 0 without study moves or
    // marks, whatever the opening says of the commentator. The ntRc_BC_ step and mark handlers ask
    // the same rule, so the board does not get steps that build on a state it never had.
    const bool started = this->ini_Opening(opening);
    if (showsCommentator())
        this->Boc_BdMng_->set_MngIniInfo(started, opening.bcmngmod, opening.bcmngstidx, opening.strec, opening.bcstlist,
                                         opening.mkrecd);
    else
        this->Boc_BdMng_->set_MngIniInfo(started, Board::kModFollow, 0, opening.strec, {}, {});
    this->set_UserRoomOwner(opening.bcmngid);
    this->add_userList(opening.uslist);
    this->end_Opening();
}

// ---- the commentator's board

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) {
    if (!showsCommentator()) return;
    // The board hears of the change even while the watcher browses alone. Its mode is read
    // afterwards, and the commentary moves only when the board is not in own browsing.
    this->Boc_BdMng_->rmw_change_mode(chgmode, stdidx);
    if (this->Boc_BdMng_->Mng_Mode != Board::kModOwn) this->follow_Index(stdidx);
}

template <class G>
void TKXChsBocLkOnRoom<G>::on_StudyMove(const Move& move) {
    if (showsCommentator()) this->Boc_BdMng_->rmw_sty_AddMove(move);
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) {
    if (showsCommentator()) this->Boc_BdMng_->rmw_sty_AddMark(px, py, addchr);
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_ClrMark() {
    if (showsCommentator()) this->Boc_BdMng_->rmw_sty_ClearMark();
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_Pres(qint32 mngstidx) {
    // The board receives the commentator's index, but its return value decides about the
    // commentary: a negative one leaves the page as it is. The other step handlers work in the
    // same way.
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_Pres(mngstidx));
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_Pres5(qint32 mngstidx) {
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_Pres5(mngstidx));
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_Start() {
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_Start());
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_Next(qint32 mngstidx) {
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_Next(mngstidx));
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_Next5(qint32 mngstidx) {
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_Next5(mngstidx));
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_End(qint32 mngstidx) {
    if (showsCommentator()) this->follow_Index(this->Boc_BdMng_->rmw_go_End(mngstidx));
}

// The commentator's room never sends a jump: one changes nothing.
template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_ToNum(qint32) {}

// The commentator away counts as following the game; the board keeps its
// own mode until a mode change or a return to the commentator.
template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_extRmBocPause() {
    this->Boc_BdMng_->RMW_MODE = Board::kModFollow;
    leave_Commentator();
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_extRmBocOver() {
    // Set before leave_Commentator, because the commentator line is rewritten when the commentator
    // goes and set_ShowUsRmOwnerInfo then chooses between the texts for the end and the pause by
    // this flag.
    broadcastOver_ = true;
    this->Boc_BdMng_->RMW_MODE = Board::kModOver;
    leave_Commentator();
}

// The commentator's row goes; the commentator line shows the pause or the end.
template <class G>
void TKXChsBocLkOnRoom<G>::leave_Commentator() {
    // A copy, because del_user takes a reference and may clear Usid_RmOwner while it still needs
    // the id. With no commentator known there is no row to remove, so the line is refreshed
    // through set_RmOwnerUser instead.
    const QString owner = this->Usid_RmOwner;
    if (owner.isEmpty())
        this->set_RmOwnerUser(nullptr);
    else
        this->del_user(owner);
}

template <class G>
void TKXChsBocLkOnRoom<G>::ntRc_BC_UsCminCtnMng(const QString& usid) {
    // Cleared so that a later departure reads as a pause again. Adding the user as the commentator
    // also brings the commentator line back; a user the hall does not know is not added.
    broadcastOver_ = false;
    if (const TKXGoUserInfo* user = this->host().get_UserInfo_InAll(usid)) this->add_user(user, true);
}

template <class G>
void TKXChsBocLkOnRoom<G>::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    this->Label_BocMngUserInfo->setText(usinfo ? this->commentator_Line(*usinfo, true)
                                               : this->text(broadcastOver_ ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

// ---- switching the big board

template <class G>
void TKXChsBocLkOnRoom<G>::enter_OwnBrowse() {
    // The board decides whether own browsing is possible. The buttons are updated after it has
    // changed its mode, since they are enabled by that mode.
    if (!this->Boc_BdMng_->to_LkOnGmQPMode()) return;
    chsboc::setChecked(Mnu_SynVRGm, false);
    chsboc::setChecked(Mnu_QPStudy, true);
    upd_BocCtrlState();
    this->chg_NowStIdx(this->shown_StIdx(), false);
}

template <class G>
void TKXChsBocLkOnRoom<G>::leave_OwnBrowse() {
    if (!this->Boc_BdMng_->to_RefreshWithTeacher()) return;
    chsboc::setChecked(Mnu_SynVRGm, true);
    chsboc::setChecked(Mnu_QPStudy, false);
    upd_BocCtrlState();
    // The commentator's board may stand at another move than the watcher did, so the commentary is
    // loaded again for the index now shown.
    this->chg_NowStIdx(this->shown_StIdx(), false);
}

template <class G>
void TKXChsBocLkOnRoom<G>::upd_BocCtrlState() {
    // A missing board counts as kModNone, which disables everything handled here. In follow mode
    // or on the commentator's board the state button and the study button work, but the step
    // buttons do not, as others decide the position.
    const qint32 mode = this->Boc_BdMng_ ? this->Boc_BdMng_->Mng_Mode : Board::kModNone;
    const bool own = mode == Board::kModOwn;
    for (QWidget* b :
         {this->Btn_goStart, this->Btn_goPres5, this->Btn_goPres, this->Btn_goNext, this->Btn_goNext5, this->Btn_goEnd})
        b->setEnabled(own);
    const bool ready = mode != Board::kModNone;
    Btn_RefreshWithRmOwner->setEnabled(ready);
    this->Btn_RStudy->setEnabled(ready);
}

template <class G>
qint32 TKXChsBocLkOnRoom<G>::study_JumpIndex() const {
    // A watcher browsing at index 12 gets the study window at 12; in every other mode -1 is
    // passed.
    return this->Boc_BdMng_->Mng_Mode == Board::kModOwn ? this->Boc_BdMng_->get_IndexQPStep() : -1;
}

// ================================================================ the commentator's room

template <class G>
TKXChsBocCommentRoom<G>::TKXChsBocCommentRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                              TKXGoBocSocialHost& socialHost, typename G::Host& bocHost,
                                              QWidget* parent)
    : Base(host, playHost, socialHost, bocHost, parent) {
    // The board gets this room as its sender, and the true enters the own user as the commentator
    // and shows the small board. The board belongs to a base that is destroyed after the sender
    // part of the room, so it must not send anything from its destructor.
    ini_Tools();
    this->ini_Room(G::makeCommentBoard(this->Panel_LeftBase, bocHost, host.langTexts(),
                                       static_cast<typename G::MngSender&>(*this)),
                   true);
}

template <class G>
TKXChsBocCommentRoom<G>::~TKXChsBocCommentRoom() = default;

template <class G>
qint32 TKXChsBocCommentRoom<G>::do_Step(Step step) {
    qint32 reached = -1;
    switch (step) {
    case Base::kStart: reached = this->Boc_BdMng_->doqp_goStart(); break;
    case Base::kPres5: reached = this->Boc_BdMng_->doqp_goPres5(); break;
    case Base::kPres: reached = this->Boc_BdMng_->doqp_goPres(); break;
    case Base::kNext: reached = this->Boc_BdMng_->doqp_goNext(); break;
    case Base::kNext5: reached = this->Boc_BdMng_->doqp_goNext5(); break;
    case Base::kEnd: reached = this->Boc_BdMng_->doqp_goEnd(); break;
    case Base::kStepCount: break;
    }
    // A step can change what the board allows, so the buttons are set anew after each one, also
    // when it reached nothing and -1 is returned.
    upd_BocCtrlState();
    return reached;
}

// The study row, the diagram row and the leaving menu; with the
// navigation they stand under the big board.
template <class G>
void TKXChsBocCommentRoom<G>::ini_Tools() {
    QWidget* strip = this->Panel_LBTlsBase;
    Panel_LeftBotmToolsBase = named<QWidget>(this, "Panel_LeftBotmToolsBase");
    // The strip was built under the commentary in the game tab. Changing its parent takes it out
    // of that layout; the equal stretches on both sides then centre it under the board.
    strip->setParent(Panel_LeftBotmToolsBase);
    strip->setMaximumWidth(chsboc::kOpeToolsWidth);
    auto* centred = new QHBoxLayout(Panel_LeftBotmToolsBase);
    centred->setContentsMargins(0, 2, 0, 2);
    centred->addStretch(1);
    centred->addWidget(strip);
    centred->addStretch(1);
    // Qt hides a widget when its parent is changed, so the strip has to be shown again explicitly.
    strip->show();
    this->leftColumn().addWidget(Panel_LeftBotmToolsBase);
    Image_MnTlsBk = this->ini_BackPicture(*strip, "Image_MnTlsBk", chsboc::kToolStripPicture);
    // The commentator's board buttons draw a border while hot over the skin's
    // hot picture: the room gives them no transparency.
    Btn_ShowTools = boardedge::makeToolsButton(
        *this->Panel_LeftBase, *Panel_LeftBotmToolsBase, this->host().langTexts(), this->bocHost().skinPictures(),
        G::kBoardButtonSkin, this->bocHost().uiFonts().SFT_NORM, boardedge::SmallLook::BorderWhenHotOverSkin);
    for (TKXImgGdiBitBtn* b : {this->Btn_ShowCodP, this->Btn_FullScreenP})
        boardedge::setSmallLook(*b, boardedge::SmallLook::BorderWhenHotOverSkin);
    // Puts the button's top left corner 20 pixels from the right and bottom edges: at (680, 580)
    // in a panel of 700 by 600. The big board is made for this panel only after ini_Tools, so
    // raise() is needed to keep the button on top.
    new TKXResizeWatch(this->Panel_LeftBase, [this] {
        Btn_ShowTools->move(this->Panel_LeftBase->width() - chsboc::kEdge,
                            this->Panel_LeftBase->height() - chsboc::kEdge);
        Btn_ShowTools->raise();
    });
    Btn_Study = named<QPushButton>(strip, "Btn_Study");
    Btn_Study->setText(this->text("CAP_STUDYPAUSE"));
    Btn_Restore = named<QPushButton>(strip, "Btn_Restore");
    Btn_Restore->setText(this->text("CAP_STUDYRESTORE"));
    ChkBox_Add = named<QCheckBox>(strip, "ChkBox_Add");
    ChkBox_Add->setText(this->text("BOC_ADDCHART"));
    Btn_ClrMark = named<QPushButton>(strip, "Btn_ClrMark");
    Btn_ClrMark->setText(this->text("CAP_CLEARMARK"));
    auto* studyRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, ChkBox_Add, Btn_ClrMark})
        studyRow->addWidget(w);
    studyRow->addStretch(1);
    this->toolRows().addLayout(studyRow);

    auto* caption = named<TKXPlainLabel>(strip, "Label_VryDgmNoteCap");
    caption->setText(this->text("BOC_VRYDGMNTCAP"));
    Memo_GmVaryText = named<QPlainTextEdit>(strip, "Memo_GmVaryText");
    Memo_GmVaryText->setFixedHeight(44);
    // Keeps the first 300 characters: of 320 the last 20 are dropped. setPlainText emits
    // textChanged again, but the second pass finds exactly 300 and stops, so the recursion ends
    // there.
    QObject::connect(Memo_GmVaryText, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_GmVaryText->toPlainText();
        if (t.size() > kMaxNote) Memo_GmVaryText->setPlainText(t.left(kMaxNote));
    });
    Btn_UpChange = named<QPushButton>(strip, "Btn_UpChange");
    Btn_UpChange->setText(this->text("BOC_UPBOCSTDY"));
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(caption);
    noteRow->addWidget(Memo_GmVaryText, 1);
    noteRow->addWidget(Btn_UpChange);
    this->toolRows().addLayout(noteRow);

    QObject::connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    QObject::connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    // clicked comes from the user only, not from setChecked, so correcting the box here starts no
    // loop. The box then shows the board's Is_AddMark, which need not be what the user asked for.
    QObject::connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) {
        this->Boc_BdMng_->set_MoadToAdd(on);
        ChkBox_Add->setChecked(this->Boc_BdMng_->Is_AddMark);
    });
    QObject::connect(Btn_ClrMark, &QPushButton::clicked, this, [this] { Btn_ClrMarkClick(); });
    QObject::connect(Btn_UpChange, &QPushButton::clicked, this, [this] { Btn_UpChangeClick(); });

    PMU_ExtRm = named<QMenu>(this, "PMU_ExtRm");
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(this->text("BOC_EXTMTRM"));
    Mnu_ExtMtnRm->setObjectName(QStringLiteral("Mnu_ExtMtnRm"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(this->text("BOC_EXTDSRM"));
    Mnu_ExtDelRm->setObjectName(QStringLiteral("Mnu_ExtDelRm"));
    QObject::connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { extRm_BocPause(); });
    QObject::connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { extRm_BocOver(); });
    // A game still running may only be paused; a finished one only ended.
    QObject::connect(this->Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        // Decided at each click, as the game may end while the room is open. A game that has not
        // started counts like a running one. exit_Room does not pass through this menu and goes
        // straight to extRm_BocPause.
        Mnu_ExtMtnRm->setEnabled(this->gm_now_mode() != gobroadcast::kGameOver);
        Mnu_ExtDelRm->setEnabled(this->gm_now_mode() == gobroadcast::kGameOver);
        PMU_ExtRm->popup(this->Btn_RExtRoom->mapToGlobal(QPoint(0, -chsboc::kLeaveMenuRise)));
    });
}

template <class G>
void TKXChsBocCommentRoom<G>::upd_BocCtrlState() {
    // With kModNone all of these controls are off. In a study the buttons for going back stay
    // enabled, those for going forward and Btn_Study are off, and restoring, marking, posting and
    // the note are on. In the other modes all six step buttons and Btn_Study work and the study's
    // own tools are off.
    const qint32 mode = this->Boc_BdMng_ ? this->Boc_BdMng_->Mng_Mode : Board::kModNone;
    const bool game = mode != Board::kModNone;
    const bool study = mode == Board::kModStudy;
    for (QWidget* b : {this->Btn_goStart, this->Btn_goPres5, this->Btn_goPres}) b->setEnabled(game);
    for (QWidget* b : std::initializer_list<QWidget*>{this->Btn_goNext, this->Btn_goNext5, this->Btn_goEnd, Btn_Study})
        b->setEnabled(game && !study);
    for (QPushButton* b : {Btn_Restore, Btn_UpChange, Btn_ClrMark}) b->setEnabled(study);
    this->Btn_RStudy->setEnabled(game);
    ChkBox_Add->setEnabled(study);
    ChkBox_Add->setChecked(this->Boc_BdMng_ && this->Boc_BdMng_->Is_AddMark);
    Memo_GmVaryText->setReadOnly(!study);
}

// ---- the relayed game

template <class G>
void TKXChsBocCommentRoom<G>::ini_FstSetInfo(const Opening& opening) {
    this->ini_Opening(opening);
    // This board takes the game mode itself, where the watchers' board takes only whether the game
    // has started. The commentator is not set here, as ini_Room has already entered the own user
    // as such.
    this->Boc_BdMng_->set_MngIniInfo(this->gm_now_mode(), opening.strec);
    add_userList(opening.uslist);
    this->bocHost().update_FormCaption();
    this->end_Opening();
}

// ---- the commentator's tools

template <class G>
void TKXChsBocCommentRoom<G>::Btn_StudyClick() {
    this->Boc_BdMng_->set_ToStudy(true);
    upd_BocCtrlState();
}

template <class G>
void TKXChsBocCommentRoom<G>::Btn_RestoreClick() {
    // Leaving the study can change the index shown, so unlike Btn_StudyClick this also reloads the
    // commentary.
    this->Boc_BdMng_->set_ToStudy(false);
    upd_BocCtrlState();
    this->chg_NowStIdx(this->shown_StIdx(), false);
}

template <class G>
void TKXChsBocCommentRoom<G>::Btn_ClrMarkClick() {
    this->Boc_BdMng_->rmw_clrAllMark();
}

// The study goes out as a diagram with its note; the note waits for the
// diagram to come back before it takes the next one.
template <class G>
void TKXChsBocCommentRoom<G>::Btn_UpChangeClick() {
    // The note and the button stay locked until on_BocDgmAdded reports a stored diagram, which
    // keeps one study from being posted twice meanwhile. The bean gets a pointer to a local
    // variable, so it must be finished with the diagram when the call returns.
    TKXOrvanSmcDgm dgm = this->Boc_BdMng_->get_NowScmDgm(this->selfId());
    dgm.sdgm_note = TKXPlainTextLines::text(*Memo_GmVaryText);
    Btn_UpChange->setEnabled(false);
    Memo_GmVaryText->setReadOnly(true);
    (bean().*G::kSndDiagram)(this->get_RoomNum(), &dgm);
}

template <class G>
void TKXChsBocCommentRoom<G>::on_BocDgmAdded() {
    // When the study has been left before the diagram comes back, the controls stay locked and the
    // note is kept; upd_BocCtrlState unlocks them at the next study.
    if (this->Boc_BdMng_->Mng_Mode != Board::kModStudy) return;
    Btn_UpChange->setEnabled(true);
    Memo_GmVaryText->clear();
    Memo_GmVaryText->setReadOnly(false);
}

template <class G>
void TKXChsBocCommentRoom<G>::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    this->Label_BocMngUserInfo->setText(usinfo ? this->commentator_Line(*usinfo, false) : QString());
}

template <class G>
void TKXChsBocCommentRoom<G>::extRm_BocPause() {
    // close_Tab sets this flag, so a further request to leave while the tab is closing sends the
    // server no second message.
    if (closing_) return;
    (bean().*G::kSndPause)(this->Relat_RMId, this->get_RoomNum());
    close_Tab();
}

template <class G>
void TKXChsBocCommentRoom<G>::extRm_BocOver() {
    if (closing_) return;
    (bean().*G::kSndOver)(this->Relat_RMId, this->get_RoomNum());
    close_Tab();
}

template <class G>
void TKXChsBocCommentRoom<G>::close_Tab() {
    // Set before the calls below, so that leaving cannot start again if one of them leads back to
    // exit_Room.
    closing_ = true;
    this->bocHost().leave_FullScreen();
    this->post_CloseRoom(false);
}

// ---- the board's steps to the watchers

template <class G>
void TKXChsBocCommentRoom<G>::snd_ChgSts(qint32 nowsts, qint32 stidx) {
    (bean().*G::kSndChgSts)(this->get_RoomNum(), nowsts, stidx);
}
// The board calls these overrides through the sender interface and knows nothing of rooms or
// messages. The room adds its number, and the game's constant selects the bean's member function
// to call.
template <class G>
void TKXChsBocCommentRoom<G>::snd_AddMark(qint32 posx, qint32 posy, const QString& admk) {
    (bean().*G::kSndAddMark)(this->get_RoomNum(), posx, posy, admk);
}
template <class G>
void TKXChsBocCommentRoom<G>::snd_ClrMark() {
    (bean().*G::kSndClrMark)(this->get_RoomNum());
}
template <class G>
void TKXChsBocCommentRoom<G>::snd_BkOne(qint32 stidx) {
    (bean().*G::kSndBkOne)(this->get_RoomNum(), stidx);
}
template <class G>
void TKXChsBocCommentRoom<G>::snd_Bk5(qint32 stidx) {
    (bean().*G::kSndBk5)(this->get_RoomNum(), stidx);
}
// The start needs no index, and the watchers' ntRc_BC_Start takes none.
template <class G>
void TKXChsBocCommentRoom<G>::snd_BkSt() {
    (bean().*G::kSndBkSt)(this->get_RoomNum());
}
template <class G>
void TKXChsBocCommentRoom<G>::snd_GNOne(qint32 stidx) {
    (bean().*G::kSndGNOne)(this->get_RoomNum(), stidx);
}
template <class G>
void TKXChsBocCommentRoom<G>::snd_GN5(qint32 stidx) {
    (bean().*G::kSndGN5)(this->get_RoomNum(), stidx);
}
// The board passes the key of a language text, not the message itself; the text is looked up here.
template <class G>
void TKXChsBocCommentRoom<G>::show_Notice(const char* key) {
    this->host().Show_KXFMsgDlg(this->text(key));
}
