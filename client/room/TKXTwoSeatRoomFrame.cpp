/*
 * Keeps the seats, names and title shared by rooms where two players face each other, and tells
 * what the local user is among them. ini_PlayersColumn must run before the seat accessors,
 * order_Seats and show_ResultMarks, since it stores the look and creates the widgets they use.
 * Seats are addressed both by playing order and by colour, and look_.firstIsWhite is the link
 * between the two. GmUserObj_Fst and GmUserObj_Sct feed the title and nickOf, while the local
 * user's part in the game is judged from gmusid_fst and gmusid_sct.
 */
#include "TKXTwoSeatRoomFrame.h"

#include "SeatOrder.h"

#include "TKXRoomSeatPanels.h"

#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TKXTwoSeatRoomFrame::TKXTwoSeatRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent)
    : TKXPlayRoomFrame(host, playHost, parent) {
    follow_OwnRdyState();
}

// Icons are taken by position, and a list shorter than two leaves a null image instead of reading
// past its end. firstIsWhite, width and faceSize keep their defaults, so a game where black moves
// first must change them before building the column.
TKXTwoSeatRoomFrame::SeatLook TKXTwoSeatRoomFrame::seatLookOf(const TKXGoResourceMIX& mix, const QList<QImage>& icons) {
    SeatLook look;
    look.face = mix.get_UsFace();
    look.firstIcon = icons.size() > 0 ? icons[0] : QImage();
    look.secondIcon = icons.size() > 1 ? icons[1] : QImage();
    look.winMark = mix.SGmRstPng_W;
    look.noResultMark = mix.SGmRstPng_N;
    look.drawMark = mix.SGmRstPng_S;
    return look;
}

QString TKXTwoSeatRoomFrame::selfId() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self ? self->user_id : QString();
}

bool TKXTwoSeatRoomFrame::is_SelfGmUser() const {
    const QString self = selfId();
    // With no local user the id is empty and would otherwise equal a player id that is not set.
    return !self.isEmpty() && (self == gmusid_fst || self == gmusid_sct);
}

// Not a truth value: the -1 for a non-player also converts to true, so callers must compare with 1
// or 2.
qint32 TKXTwoSeatRoomFrame::is_SelfIsFirst() const {
    const QString self = selfId();
    if (self.isEmpty()) return -1;
    return self == gmusid_fst ? 1 : self == gmusid_sct ? 2 : -1;
}

bool TKXTwoSeatRoomFrame::is_SelfRmGmUs() const {
    const QString self = selfId();
    return !self.isEmpty() && (self == RmOwner_UsId || self == RmChg_UsId);
}

bool TKXTwoSeatRoomFrame::is_SelfRmOwner() const { return !selfId().isEmpty() && selfId() == RmOwner_UsId; }

QString TKXTwoSeatRoomFrame::get_FrameTitleInfo() const {
    const QString title = platform::fillPlaceholders(text("USPOS_GMRMALLCP"), {QString::number(get_RoomNum())});
    // Before a game the player names would mean nothing, so the title stops at the room number.
    if (Status_CntGm != kPlaying && Status_CntGm != kOver) return title;
    const QString white = text("CAP_WHITE");
    const QString black = text("CAP_BLACK");
    // The second player is passed first, each name with its own colour: with firstIsWhite false,
    // the second gets white and the first black. The result is passed only for kOver, so a text
    // left from an earlier game stays out of a running one.
    return seatGameTitle(title, GmUserObj_Sct.user_nickname, look_.firstIsWhite ? black : white,
                         GmUserObj_Fst.user_nickname, look_.firstIsWhite ? white : black,
                         Status_CntGm == kOver ? GmOverRst_ShowStr : QString());
}

void TKXTwoSeatRoomFrame::doRec_UsOwnerId(const QString& usid) {
    TKXPlayRoomFrame::doRec_UsOwnerId(usid);
    RmOwner_UsId = usid;
    // Comes after the owner is stored, so that code reached from here already finds the new id.
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

QWidget* TKXTwoSeatRoomFrame::ini_PlayersColumn(QWidget* parent, const SeatLook& look) {
    look_ = look;
    Panel_GMUsBase = new QWidget(parent);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(look.width);
    const QString win = text("USER_WINCT");
    // Panel and stone are named by playing order, the other controls by colour. With black first,
    // Panel_FstUser therefore holds Image_BKFace and SpTm_BK_AllTm.
    static const TKXSeatNames whiteFirst{"Panel_FstUser", "Image_WTFace", "ImgStone_F",
                                         "Img_RstF_WT",   "Label_WTName", "SpTm_Wt_AllTm"};
    static const TKXSeatNames blackSecond{"Panel_SctUser", "Image_BKFace", "ImgStone_S",
                                          "Img_RstF_BK",   "Label_BKName", "SpTm_BK_AllTm"};
    static const TKXSeatNames blackFirst{"Panel_FstUser", "Image_BKFace", "ImgStone_F",
                                         "Img_RstF_BK",   "Label_BKName", "SpTm_BK_AllTm"};
    static const TKXSeatNames whiteSecond{"Panel_SctUser", "Image_WTFace", "ImgStone_S",
                                          "Img_RstF_WT",   "Label_WTName", "SpTm_Wt_AllTm"};
    const TKXSeatPanel first =
        makeSeatPanel(Panel_GMUsBase, look.firstIsWhite ? whiteFirst : blackFirst, look.faceSize, look.face,
                      look.firstIcon, look.firstIsWhite ? QStringLiteral("○") : QStringLiteral("●"), look.winMark, win);
    const TKXSeatPanel second = makeSeatPanel(
        Panel_GMUsBase, look.firstIsWhite ? blackSecond : whiteSecond, look.faceSize, look.face, look.secondIcon,
        look.firstIsWhite ? QStringLiteral("●") : QStringLiteral("○"), look.winMark, win);
    // The same two panels are now sorted by colour: with firstIsWhite false, white is the second
    // panel, so Label_WTName lies in Panel_SctUser.
    const TKXSeatPanel& white = look.firstIsWhite ? first : second;
    const TKXSeatPanel& black = look.firstIsWhite ? second : first;
    Panel_FstUser = first.panel;
    Panel_SctUser = second.panel;
    ImgStone_F = first.stone;
    ImgStone_S = second.stone;
    Image_WTFace = white.face;
    Image_BKFace = black.face;
    Label_WTName = white.name;
    Label_BKName = black.name;
    Img_RstF_WT = white.badge;
    Img_RstF_BK = black.badge;
    SpTm_Wt_AllTm = white.clock;
    SpTm_BK_AllTm = black.clock;
    const TKXGameInfoPanel info = makeGameInfoPanel(Panel_GMUsBase, Pnl_GmRdy);
    Panel_GmInfo = info.panel;
    Label_LmtmInfo = info.baseTime;
    Label_SctTmInfo = info.moveTime;
    Img_RstF_EQ = info.drawMark;
    SpTm_DisCnt = info.countdown;
    auto* col = new QVBoxLayout(Panel_GMUsBase);
    col->setContentsMargins(0, 3, 0, 2);
    col->addWidget(Panel_SctUser);
    // This stretch and its equal below the information panel share the spare height, which keeps
    // that panel midway between the seats.
    col->addStretch(1);
    col->addWidget(Panel_GmInfo);
    col->addStretch(1);
    col->addWidget(Panel_FstUser);
    return Panel_GMUsBase;
}

QLabel* TKXTwoSeatRoomFrame::seatName(bool first) const {
    // Equality translates order into colour. With black first, first = true compares unequal and
    // gives the black label, and first = false gives the white one; seatFace and seatClock work
    // alike.
    return first == look_.firstIsWhite ? Label_WTName : Label_BKName;
}

QLabel* TKXTwoSeatRoomFrame::seatFace(bool first) const {
    return first == look_.firstIsWhite ? Image_WTFace : Image_BKFace;
}

QLabel* TKXTwoSeatRoomFrame::seatClock(bool first) const {
    return first == look_.firstIsWhite ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
}

void TKXTwoSeatRoomFrame::order_Seats(bool firstAtFoot) {
    order_SeatColumn(Panel_GMUsBase, Panel_FstUser, Panel_SctUser, firstAtFoot);
}

void TKXTwoSeatRoomFrame::show_ResultMarks(qint32 result) {
    // Marks and clocks go in by playing order, first then second, because the result code counts
    // players and not colours.
    showResultMarks({look_.firstIsWhite ? Img_RstF_WT : Img_RstF_BK, look_.firstIsWhite ? Img_RstF_BK : Img_RstF_WT,
                     Img_RstF_EQ, seatClock(true), seatClock(false), SpTm_DisCnt},
                    result, look_.noResultMark, text("MSG_GAMINGNOTVLD"), look_.drawMark, text("MSG_GAMESTANDOFF"));
}

int TKXTwoSeatRoomFrame::seat_EnteredPlayers(const QString& ownusid, const QString& chgusid, bool ownisfst) {
    // Both ids are set even when the hall knows neither user, so nickOf can still match the seats
    // by id.
    GmUserObj_Fst.user_id = ownisfst ? ownusid : chgusid;
    GmUserObj_Sct.user_id = ownisfst ? chgusid : ownusid;
    int known = 0;
    for (TKXGoUserInfo* seat : {&GmUserObj_Fst, &GmUserObj_Sct})
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(seat->user_id)) {
            seat->update_User(user);
            ++known;
        }
    return known;
}

QString TKXTwoSeatRoomFrame::nickOf(const QString& usid) const {
    // The empty check keeps an empty id from matching an unfilled seat. Seats are asked before the
    // hall, and an id found in neither is returned unchanged.
    if (!usid.isEmpty() && usid == GmUserObj_Fst.user_id) return GmUserObj_Fst.user_nickname;
    if (!usid.isEmpty() && usid == GmUserObj_Sct.user_id) return GmUserObj_Sct.user_nickname;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    return user ? user->user_nickname : usid;
}

QString TKXTwoSeatRoomFrame::playerTag(const QString& usid) const { return seatPlayerTag(nickOf(usid)); }
