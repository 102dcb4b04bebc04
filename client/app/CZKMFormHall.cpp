// The main window's side of the hall. What the hall asks of rooms, the
// contest area, web broadcast rooms and the group page does nothing until
// those are built; their methods say so.

#include "CZKMFormIChsRecords.h"
#include "CZKMFormHall.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormPDRecords.h"
#include "CZKMFormWebBroadcast.h"
#include "CZKMFormGoContest.h"
#include "CZKMFormGoRecords.h"

#include "client/protocol/CKXGnrlTrsBean.h"

#include "CZKMForm.h"
#include "CZKMFormGroups.h"

#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXResourceLibrary.h"
#include "client/res/TKXResourcePictures.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Connects the main window with the hall frame in both directions. Requests from the frame and its
// dialogs are passed on to the main window or to the part of it that handles them, while incoming
// room, user and message updates go to the current frame through frame_. That pointer is the
// shared state to watch: it is null before crt_FrameHall and after the frame is destroyed, and
// updates arriving then are dropped, not queued. The icon lists are rebuilt before each frame is
// created, so that the frame and the dialogs can read them by index.
constexpr int kIconSize = 18;
// Group logo n is user-list icon 399 + n.
constexpr qsizetype kFirstGroupLogoIcon = 400;
// The service's logo among the program's own resources (RCDATA, a PNG).
constexpr int kHallLogoPng = 6080;

// Transparency is applied before the scaling, so it works on the picture's original pixels and not
// on blended ones. The aspect ratio is ignored on purpose of a uniform list: a 36 x 24 picture
// also becomes 18 x 18.
QImage iconOf(const QImage& picture) {
    return respic::autoTransparent(picture).scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
}

}  // namespace

// The member order in the class matters here: servicesScope_ refers to services_, so services_
// must be declared first. It is then built before the scope and destroyed after it.
TZKMFormHall::TZKMFormHall(TZKMForm& form) : form_(form), services_(form), servicesScope_(services_) {}

// A frame that is being freed (a server transfer) is replaced at once.
TFrameHall* TZKMFormHall::crt_FrameHall(QWidget& page) {
    // The icons come first because the new frame gets this object as its host and may ask for them
    // as soon as it is constructed.
    ini_RoomIconList();
    // The page becomes the parent and so deletes the frame. frame_ is assigned only after the
    // constructor returns, so updates forwarded during construction do not reach the new frame.
    // From then on it tracks the new frame, and a later deletion of the old one does not clear it.
    frame_ = new TFrameHall(*this, form_.uiContext(), &page);
    frame_->setObjectName(QStringLiteral("frame_hall"));
    // The layout is made once and reused when a replacement frame is put on the same page.
    if (!page.layout()) {
        auto* fill = new QVBoxLayout(&page);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    page.layout()->addWidget(frame_);
    return frame_;
}

void TZKMFormHall::ini_RoomIconList() {
    // Both lists are emptied before the resource check, so without resources they stay empty
    // instead of keeping icons from an earlier call.
    icons_.clear();
    iconCache_.clear();
    if (!form_.RES_MIX) return;
    const TKXGoResourceMIX& res = *form_.RES_MIX;
    const QImage& strip = res.listbmp_rmic;
    if (!strip.isNull()) {
        // Whole-number division drops leftover pixels: with 20 columns, a strip 410 wide gives
        // cells of 20 and the last 10 pixels are unused. A strip narrower or lower than the grid
        // gives 0, and the checks on w and h then skip it.
        const int w = strip.width() / TZKMForm::kRoomIconColumns;
        const int h = strip.height() / TZKMForm::kRoomIconRows;
        // Cells are added row by row, so with 20 columns the cell in row 2, column 3 gets index 2
        // * 20 + 3 = 43. Other code finds icons by this index, so the order must not change.
        for (int row = 0; w > 0 && h > 0 && row < TZKMForm::kRoomIconRows; ++row)
            for (int col = 0; col < TZKMForm::kRoomIconColumns; ++col)
                icons_.append(iconOf(strip.copy(col * w, row * h, w, h)));
        if (w > 0 && h > 0) save_MngChatIcons(strip, w, h);
    }
    // The flags follow directly after the strip, so with all 5 x 20 cells loaded the first flag
    // has index 100.
    for (const QImage& picture : res.ListBmp_UsCountry) icons_.append(iconOf(picture));
    // Group logos have their fixed place after the flags.
    if (icons_.size() < kFirstGroupLogoIcon) icons_.resize(kFirstGroupLogoIcon);
    // With the list padded to 400 entries, logo 1 lands at index 400 and logo 2 at 401. The
    // padding entries are null images.
    for (const QImage& picture : res.ListBmp_UsGrpLogo) icons_.append(iconOf(picture));
    // iconCache_ has one entry for each entry of icons_, at the same index, padding included. The
    // conversion to pixmaps happens once here, so listIcon only has to look up.
    for (const QImage& icon : icons_) iconCache_.append(QIcon(QPixmap::fromImage(icon)));
}

// The chat lines of the two kinds of manager show the strip's cells 5 and
// 16 from files: 22 x 22, white, the icon stretched into (2,2)-(20,20).
void TZKMFormHall::save_MngChatIcons(const QImage& strip, int w, int h) const {
    const QDir folder(QDir(form_.RootPath_EXE).filePath(QStringLiteral("other/usicon")));
    // mkpath also succeeds when the folder already exists. If it fails, only the files are
    // skipped; the icons in memory do not depend on them.
    if (!QDir().mkpath(folder.path())) return;
    const std::pair<int, const char*> files[] = {{kNormalManagerCell, "-1.bmp"}, {kContestManagerCell, "-2.bmp"}};
    for (const auto& [cell, name] : files) {
        // Turns a cell number into its place in the strip: with 20 columns, cell 16 is column 16,
        // row 0.
        const int col = cell % TZKMForm::kRoomIconColumns;
        const int row = cell / TZKMForm::kRoomIconColumns;
        QImage icon(22, 22, QImage::Format_RGB32);
        icon.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved. The target rectangle
            // leaves a white border of 2 pixels on each side, as 2 + 18 + 2 = 22.
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(2, 2, 18, 18), strip.copy(col * w, row * h, w, h));
        }
        icon.save(folder.filePath(QLatin1String(name)), "BMP");
    }
}

// ---- THallHost

TKXGoUserInfo* TZKMFormHall::selfUser() const { return form_.USER_INFO.get(); }

qint32 TZKMFormHall::gameType() const { return form_.PT_GM_TYPE; }

// value() returns an empty icon for an index outside the list, negative ones included, so callers
// need no range check.
QIcon TZKMFormHall::listIcon(qint32 index) const { return iconCache_.value(index); }

// The contest's text of a known game; else the text its id alone gives.
QString TZKMFormHall::contestGameLine(const QString& gameId) const {
    TKXZKCntGmMng& contests = form_.goContest().contests();
    if (TKXZKGameInfo* game = contests.get_GameInfo(gameId)) return game->get_GmCntInfo_FRmList(&contests.store());
    return TKXZKGameInfo::get_GmShowStr(gameId);
}

QImage TZKMFormHall::skinBackground() const { return form_.uiContext().skin; }

// The logo of the hall's top bar is a picture of the program's own
// resources; without it (or when the entry is no picture) the bar has none.
QImage TZKMFormHall::logoPicture() const {
    if (!form_.RES_MIX) return {};
    // The library is opened anew at each call and the picture is not kept here, so a caller that
    // draws it often should hold on to the result.
    const TKXResourceLibrary own(form_.RES_MIX->file_path, QStringLiteral("MBNQ"));
    QImage logo;
    if (const std::optional<QByteArray> bytes = own.rcData(kHallLogoPng)) logo.loadFromData(*bytes);
    return logo;
}

// Room tabs come with the rooms.
bool TZKMFormHall::hasRoomFrame(qint32 rmid) const {
    // get_RoomFrame needs an index argument, but only whether it returns a frame counts here.
    int tbindex = -1;
    return form_.get_RoomFrame(rmid, tbindex) != nullptr;
}

void TZKMFormHall::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

void TZKMFormHall::dotrs_CloseCurRoom(qint32 rmid, bool tellServer) { form_.dotrs_CloseCurRoom(rmid, tellServer); }

void TZKMFormHall::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

void TZKMFormHall::dotrs_RecInfoOver(bool loginDone) { form_.dotrs_RecInfoOver(loginDone); }

void TZKMFormHall::doRec_NBcRmMsgUpd(qint32 rmid, const QString& msg) {
    TZKMFormWebBroadcast::of(form_).doRec_NBcRmMsgUpd(rmid, msg);
}
void TZKMFormHall::doRec_NetBocRmCls(qint32 rmid) { TZKMFormWebBroadcast::of(form_).doRec_NetBocRmCls(rmid); }
// Users the hall's lists add or drop, single or a whole online list, come
// and go on the group page too.
void TZKMFormHall::sgrp_GpUsInCome(const QString& userid) {
    // The group page may not exist; the notice is then dropped.
    if (TZKMFormGroups* groups = form_.groups()) groups->sgrp_GpUsInCome(userid);
}
void TZKMFormHall::sgrp_GpUsOutLeave(const QString& userid) {
    if (TZKMFormGroups* groups = form_.groups()) groups->sgrp_GpUsOutLeave(userid);
}

// ---- TKXHallDlgHost

TKXGoUserInfo* TZKMFormHall::USER_INFO() const { return form_.USER_INFO.get(); }

qint32 TZKMFormHall::PT_GM_TYPE() const { return form_.PT_GM_TYPE; }

QString TZKMFormHall::get_GroupName(qint32 grpid) const {
    // Asks the shared services, which servicesScope_ has set up, and not the main window directly.
    return platform::model::sharedModelServices().get_GroupName(grpid);
}

const KXUsGrp_GrpInfo* TZKMFormHall::get_OneGroupClrInfo(qint32 grpid) const { return groupInfoOf(form_, grpid); }

const TKXGoServerInfo* TZKMFormHall::get_OneServerInfo(const QString& servid) const {
    // Null before the server list exists, so callers must check the result.
    return form_.SERVLIST_DIC ? form_.SERVLIST_DIC->get_OneServerInfo(servid) : nullptr;
}

bool TZKMFormHall::MngFnc_Set_IsRecMsg() const { return form_.MngFnc_Set_IsRecMsg; }

// The flag is kept in the main window, so its value survives the replacement of the hall frame.
void TZKMFormHall::set_MngFnc_Set_IsRecMsg(bool value) { form_.MngFnc_Set_IsRecMsg = value; }

// The dialogs open only from the hall, which exists once the resources are loaded.
const TKXGoResourceMIX& TZKMFormHall::RES_MIX() const { return *form_.RES_MIX; }

// Returns a reference, so LGURL_DIC must be set before a dialog asks for it.
const TKXLangUrlDic& TZKMFormHall::URL_DIC() const { return *form_.LGURL_DIC; }

platform::WindowMessageReceiver& TZKMFormHall::ZKMForm() { return form_; }

void TZKMFormHall::dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) {
    form_.dotrs_ReqUserInfo(usid, opemark, isusid);
}

void TZKMFormHall::dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 page) {
    // Game records of a user are requested through the record part of the main window, not through
    // the general handler.
    form_.goRecords().userRecords().dotrs_ReqUserSGFListSingle(usid, usnick, page);
}

void TZKMFormHall::dotrs_ReqAddUserToSAct(qint32 ustype, const QString& usid) {
    form_.dotrs_ReqAddUserToSAct(ustype, usid);
}

// The chess handlers and the record-list messages come with their games.
void TZKMFormHall::dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) {
    form_.cchsGame().records().dts_CChsAppUserQPList(usid, usnick, page);
}
void TZKMFormHall::dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) {
    form_.ichsRecords().dts_IChsAppUserQPList(usid, usnick, page);
}
void TZKMFormHall::dSnd_QPALL_UsQpList(const QString& usid, qint32 gmtp, qint32 page) {
    form_.pdRecords().dSnd_QPALL_UsQpList(usid, gmtp, page);
}

void TZKMFormHall::dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) {
    form_.gnrlTrsBean()->dSnd_MngSysMsg(isonlyhall, isrmidcm, rmid, webmsg);
}

void TZKMFormHall::dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt) {
    form_.gnrlTrsBean()->dSnd_MngFbtUsMsg(usid, pttm, isfbt);
}

void TZKMFormHall::dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick) {
    form_.gnrlTrsBean()->dSnd_MngTickOffUsPtFm(usid, pttm, istick);
}

TKXGoUserInfo* TZKMFormHall::get_UserInfo_InAll(const QString& usid) const {
    // Null without a frame, as in the two lookups below, so callers must check the result before
    // using it.
    return frame_ ? frame_->get_UserInfo_InAll(usid) : nullptr;
}

TKXGoUserInfo* TZKMFormHall::get_UserInfo_InPS(const QString& usid) const {
    return frame_ ? frame_->get_UserInfo_InPS(usid) : nullptr;
}

TKXGoUserInfo* TZKMFormHall::get_UserInfo_InFD(const QString& usid) const {
    return frame_ ? frame_->get_UserInfo_InFD(usid) : nullptr;
}

// ---- TFrameHallTarget

void TZKMFormHall::roomAll_Add(TKXGoRoomListManager& listmng_room) {
    if (frame_) frame_->roomAll_Take(listmng_room);
}

void TZKMFormHall::roomAll_Add(const TKXGoRoomInfo& room, bool tosort) {
    // The frame takes a pointer where this interface takes a reference, so the room it receives is
    // never null.
    if (frame_) frame_->roomAll_Add(&room, tosort);
}

void TZKMFormHall::roomAll_Delete(qint32 rmid) {
    if (frame_) frame_->roomAll_Delete(rmid);
}

void TZKMFormHall::user_Add(qint32 ustype, TKXGoUserListManager& listmng_user) {
    if (frame_) frame_->user_Add(ustype, &listmng_user);
}

void TZKMFormHall::user_Add(qint32 ustype, const TKXGoUserInfo& user, bool toct) {
    if (frame_) frame_->user_Add(ustype, &user, toct);
}

void TZKMFormHall::user_Delete(qint32 ustype, const QString& usid) {
    if (frame_) frame_->user_Delete(ustype, usid);
}

void TZKMFormHall::usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isrdy) {
    if (frame_) frame_->usnote_UpdUsCt(chstype, uscount, isrdy);
}

void TZKMFormHall::add_HallInfo(const QString& html, bool isbr) {
    if (frame_) frame_->add_HallInfo(html, isbr);
}

void TZKMFormHall::doSetBtnEnb_SrchUser(bool enabled) {
    // The button is checked as well as the frame, since either can be missing.
    if (frame_ && frame_->SBtn_ToSrUser) frame_->SBtn_ToSrUser->setS_Enabled(enabled);
}

void TZKMFormHall::dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                   qint32 optm) {
    if (frame_) frame_->dShowMngDlg_Rst(rstmk, opemk, usid, usnick, optm);
}

void TZKMFormHall::user_updprops(const QList<TKXGoUserPropUpd>& updates) {
    if (frame_) frame_->user_updprops(updates);
}

void TZKMFormHall::roomall_updprops(const QList<TKXGoRoomPropUpd>& updates) {
    if (frame_) frame_->roomall_updprops(updates);
}

// Without a frame the answer is false.
bool TZKMFormHall::user_IsInPS(const QString& usid) const { return frame_ && frame_->user_IsInPS(usid); }

void TZKMFormHall::rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) {
    if (frame_) frame_->rec_UsScmDgm(dgminfo);
}

// ---- The main window's hall methods

void TZKMForm::ini_HallSide() { hall_ = std::make_unique<TZKMFormHall>(*this); }

// ini_HallSide must have run first, because hall_ is used unchecked. The result can still be null
// when no frame exists.
TFrameHall* TZKMForm::hallFrame() const { return hall_->frame(); }
