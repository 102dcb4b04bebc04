// Small services of the main window that other parts call by name.

#include "CZKMForm.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormSchool.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CFrameHall.h"
#include "client/hall/HallGameRows.h"
#include "client/model/GameTypes.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/CKXGoUtils.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "platform/TextSafety.h"
#include "client/res/CKXUsPsCmdNote.h"
#include "client/net/SchoolOps.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {
// Operation numbers of the protocol: they must match what the server expects, so they cannot be
// renumbered here alone.
constexpr qint32 kTrsUserCommand = 1010;
constexpr qint32 kTrsVoiceChannel = 111;
constexpr qint32 kTrsServerUserCounts = 120;
}  // namespace

void TZKMForm::do_SendUsCmd(const QString& userid, const QString& cmdmsg) {
    trsRoot_->do_SendTrs(kTrsUserCommand, {userid, cmdmsg});
}

void TZKMForm::do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) {
    // The sender's nickname as the hall lists him; none for a user it does not list.
    const TFrameHall* hall = hallFrame();
    const TKXGoUserInfo* sender = hall ? hall->get_UserInfo_InAll(userid) : nullptr;
    // An empty nickname is passed on for an unlisted sender, so the command is still handled. An
    // empty note means there is nothing to show, and no box opens.
    const QString note = get_UsPsCmdNote(*texts_, userid, sender ? sender->user_nickname : QString(), cmdmsg);
    if (!note.isEmpty()) Show_KXFMsgDlg(note);
}

// Both fields travel as text: the room number in decimal, the flag in the protocol's own boolean
// spelling.
void TZKMForm::doNt_Snd_CgRecSoundTp(qint32 rmid, bool isudptp) {
    trsRoot_->do_SendTrs(kTrsVoiceChannel, {QString::number(rmid), TKXGONETUtils::crt_SERBooleanStrPmt(isudptp)});
}

// A block of encoded voice of a school room, framed here: operation 60 with
// [room, the bytes as they are].
void TZKMForm::doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata) {
    auto body = std::make_unique<TKXGONETSERSequenceObject>();
    body->append(std::make_unique<TKXGONETSERIntegerObject>(rmid));
    // The voice goes in as raw bytes, since a conversion through text could alter them. The order,
    // room first and then bytes, is part of the message format.
    body->append(TKXGONETSERStringObject::fromBytes(sddata));
    connection_->net_SendMsg(NetSocket::Normal, TKXGONETUtils::crt_Msg(0, schoolops::kOpVoice, std::move(body)));
}

void TZKMForm::doSclRm_PlaySd(const QByteArray& bytes) { school().play_Voice(bytes); }

void TZKMForm::doNt_Snd_SrvLstUsCt() {
    const ServerEntry* now = connection_->get_NowSrvInfo();
    // Without a server list or a current server there is nothing to ask about, so the button is
    // hidden. Otherwise its state stays as it is until doNt_Rec_SrvLstUsCt handles the reply.
    if (!SERVLIST_DIC || SERVLIST_DIC->Server_List.isEmpty() || !now) {
        SBtn_Mn_ChgServer->hide();
        return;
    }
    trsRoot_->do_SendTrs(kTrsServerUserCounts, {now->Server_ID});
}

void TZKMForm::doNt_Rec_SrvLstUsCt(const QList<TKXGoServerInfo>& srviflst) {
    if (!SERVLIST_DIC) return;
    SERVLIST_DIC->doUpd_SvUsCount(srviflst);
    // With a single server there is no other to change to, so the button needs at least two.
    SBtn_Mn_ChgServer->setVisible(SERVLIST_DIC->Server_List.size() > 1);
}

namespace {

// The records caption (also the folder's name) and the game's caption of a
// game type; Go's for any other.
struct GameRecordKeys {
    const char* records;
    const char* game;
};

GameRecordKeys recordKeysOf(qint32 game) {
    // The fallback to Go also keeps the index into kGameRows within the table.
    const qint32 type = is_ValidChessType(game) ? game : qint32(kChessTypeGo);
    return {hallGameRow(type).recordCaption, kGameRows[size_t(type)].caption};
}

}  // namespace

QString TZKMForm::recordsCaption(qint32 game) const { return text(recordKeysOf(game).records); }

// program folder / the game's records caption / game caption /, created when
// missing. Records that earlier versions kept under Go's records caption move
// there; when they cannot, that folder stays the game's folder.
QString TZKMForm::recordFolder(qint32 game) const {
    const GameRecordKeys keys = recordKeysOf(game);
    const QString gameFolder = platform::sanitizeFileName(text(keys.game)) + u'/';
    const QString parent = RootPath_EXE + platform::sanitizeFileName(text(keys.records)) + u'/';
    const QString folder = parent + gameFolder;
    const QString earlier = RootPath_EXE + platform::sanitizeFileName(text("CAP_SGFCAP")) + u'/' + gameFolder;
    // Moves only while the new folder does not exist, so existing records are never replaced. For
    // a game whose records caption gives the same path as the earlier one, there is nothing to
    // move.
    if (earlier != folder && !QFileInfo::exists(folder) && QFileInfo(earlier).isDir()) {
        // rename does not create missing parent folders, so the parent comes first. cleanPath
        // takes off the trailing slash. If either step fails, the earlier folder is returned and
        // the records stay reachable.
        if (!QDir().mkpath(parent) || !QDir().rename(QDir::cleanPath(earlier), QDir::cleanPath(folder))) return earlier;
    }
    QDir().mkpath(folder);
    return folder;
}

// The numbers are game types as recordKeysOf takes them.
QString TZKMForm::get_QiPuRtPath_Go() const { return recordFolder(0); }
QString TZKMForm::get_QiPuRtPath_CChs() const { return recordFolder(1); }
QString TZKMForm::get_QiPuRtPath_IChs() const { return recordFolder(2); }
QString TZKMForm::get_QiPuRtPath_PD() const { return recordFolder(3); }

QString TZKMForm::get_SysTipsWordCivility() const {
    return TKXGoUtils::get_HtmlSystemTipsString(text("CAP_SYSTIPSHEAD"), text("CAP_SYSWORDCIVILITYPLS"));
}

// The hundreds above 20000 give the group and the last digit the phrase; the tens digit is
// ignored. For example, 20312 gives group 3 and phrase 2, as does 20302, while 20005 gives group 0
// and so an empty string.
QString TZKMForm::preMsg_TrsCmdToStr(qint32 cmd) const {
    if (cmd <= 20000 || !LANG_DIC) return {};
    const qint32 group = (cmd - 20000) / 100;
    const qint32 index = cmd % 10;
    // The upper bounds are inclusive, so CHAT_PRMSG needs one more entry than kChatGroups and
    // kChatPhrases in each dimension.
    if (group < 1 || group > TKXGOLangDic::kChatGroups || index > TKXGOLangDic::kChatPhrases) return {};
    return LANG_DIC->CHAT_PRMSG[size_t(group)][size_t(index)];
}

bool TZKMForm::is_ChineseApp() const {
    const QString level = text("APP_LV");
    return level == QLatin1String("1") || level == QLatin1String("2");
}

// Puts the pop-up above the given point and pushes it back inside the work area. With x 900, y
// 100, a pop-up of 200 by 150 and a width of 1000, x becomes 800 and y, being -50, becomes 0.
QPoint TZKMForm::volumePopupPos(int clientx, int clienty, QSize popup, int workAreaWidth) {
    int x = clientx;
    if (x + popup.width() > workAreaWidth)
        x = workAreaWidth - popup.width();
    else if (x < 0)
        x = 0;
    return {x, std::max(0, clienty - popup.height())};
}

// The waiting boxes are told only after the message has been dispatched, so they see the state it
// left behind.
void TZKMForm::opt_netcommand(const TKXGONETSERMessage& message) {
    trsRoot_->do_ReceiveTrs(message);
    waitingBoxes_->messageHandled();
}

void TZKMForm::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) {
    goRecords().show_MsgRecLength(msghd, msgsize, recsize);
}

// ---- What the resource mixer asks of the window and the settings

void TZKMForm::resetSkinIndex() {
    // Without settings there is nothing to reset; otherwise the change is saved at once.
    if (!SETTING_DIC) return;
    SETTING_DIC->INFO_APPSKIN_BKIMG = 0;
    SETTING_DIC->saveSettingInfo();
}

void TZKMForm::setSkinDrawStyle(bool titleStyle) { skinTitleStyle_ = titleStyle; }
TKXGridSkinChoice TZKMForm::storedGridSkin(qint32 gameType) const {
    static const TKXGOSettingValues defaults;
    // Before the settings are loaded, the built-in defaults answer instead.
    const TKXGOSettingValues& stored = SETTING_DIC ? *SETTING_DIC : defaults;
    const TKXGridSkinFields* fields = gridSkinFields(gameType);
    // The fields are member pointers that pick the board and stone settings of the game. A game
    // type without such fields gets a default-constructed choice.
    return fields ? TKXGridSkinChoice{stored.*fields->board, stored.*fields->stone} : TKXGridSkinChoice{};
}
