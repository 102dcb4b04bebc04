// The main window's list of games and the five games' entries over their
// message handlers.

#include "CZKMFormGames.h"
#include "CZKMFormGameEntry.h"
#include "GameFolderParts.h"

#include "CZKMForm.h"
#include "CZKMFormHallActions.h"

#include "client/model/GameTypes.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/room/TKXGoFrameInterface.h"

#include <algorithm>
#include <type_traits>

// ---- One game

TZKMGameUnit* TZKMGame::unit() const { return nullptr; }
void TZKMGame::showDiagram(qint32, const TKXOrvanSmcDgm&) {}
void TZKMGame::disconnectedUserLoses(qint32, const QString&, const QString&) {}
void TZKMGame::gameVoidByDisconnect(qint32) {}
void TZKMGame::createBroadcastRoom(qint32, const QString&, bool, const QString&) {}
bool TZKMGame::answersApplies() const { return false; }
void TZKMGame::answerApply(qint32, const QString&) {}
void TZKMGame::answerGameKind(qint32, const QString&) {}

// ---- The list

TZKMFormGames::TZKMFormGames(std::function<qint32(qint32 roomid)> roomGame) : roomGame_(std::move(roomGame)) {}

bool TZKMFormGames::add(std::unique_ptr<TZKMGame> game) {
    if (!game || this->game(game->chessType())) return false;
    games_.push_back(std::move(game));
    return true;
}

TZKMGame* TZKMFormGames::game(qint32 chessType) const {
    const auto found = std::find_if(games_.begin(), games_.end(),
                                    [chessType](const auto& game) { return game->chessType() == chessType; });
    return found == games_.end() ? nullptr : found->get();
}

TZKMGame* TZKMFormGames::gameOfRoom(qint32 roomid) const {
    if (!roomGame_) return nullptr;
    const qint32 type = roomGame_(roomid);
    return type < 0 ? nullptr : game(type);
}

bool TZKMFormGames::anyPlaying() const {
    return std::any_of(games_.begin(), games_.end(), [](const auto& game) { return game->isPlaying(); });
}

// ---- The five games

namespace {

// Go applies and creates its game and class rooms through the general messages.
struct TZKMFormGoTraits {
    using Handler = TKXGoTrsBean;
    static constexpr qint32 kType = kChessTypeGo;
    static constexpr bool kPhraseAsText = false;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_GoSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_GoRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_GoRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dotrs_GoGMRMNtMngResult;
    static constexpr TZKMByHall apply{}, applyAnswer{}, kindAnswer{}, gameRoom{}, classRoom{};
    static constexpr auto relayRoom = &Handler::dts_GOAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_GoAppCrtVRBocRoom;
};

struct TZKMFormCChsTraits {
    using Handler = TKXCChsTrsBean;
    static constexpr qint32 kType = kChessTypeCChess;
    static constexpr bool kPhraseAsText = false;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_CChsSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_CChsRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_CChsRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dts_CChsGMRMNtMngResult;
    static constexpr auto apply = &Handler::dotrs_CChsGMApply;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dotrs_CChsAppCrtGmRm;
    static constexpr auto classRoom = &Handler::dotrs_CChsAppCrtSCLRM;
    static constexpr auto relayRoom = &Handler::dts_CCAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_CCAppCrtVRBocRoom;
};

struct TZKMFormIChsTraits {
    using Handler = TKXIChsTrsBean;
    static constexpr qint32 kType = kChessTypeIChess;
    static constexpr bool kPhraseAsText = true;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_IChsSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_IChsRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_IChsRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dts_IChsGMRMNtMngResult;
    static constexpr auto apply = &Handler::dotrs_IChsGMApply;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dotrs_IChsAppCrtGmRm;
    static constexpr auto classRoom = &Handler::dotrs_IChsAppCrtSCLRM;
    static constexpr auto relayRoom = &Handler::dts_ICAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_ICAppCrtVRBocRoom;
};

// Draughts creates its class and relay rooms as international chess does,
// and has no broadcast rooms; it hears of no disconnected player's loss or
// game voided by a lost connection.
struct TZKMFormPDTraits {
    using Handler = TKXPDTrsBean;
    static constexpr qint32 kType = kChessTypeDraughts;
    static constexpr bool kPhraseAsText = true;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dRec_PDGm_NDisConnect;
    static constexpr TZKMNone disconnectedLoses{}, gameVoid{}, broadcastRoom{};
    static constexpr auto managerResult = &Handler::dts_PDGMRMNtMngResult;
    static constexpr auto apply = &Handler::dSnd_NGm_ApplyGm;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dSnd_NGm_CrtNRm;
    static constexpr TZKMByChess classRoom{}, relayRoom{};
};

using TZKMFormGoEntry = TZKMFormGameEntry<TZKMFormGoTraits>;
using TZKMFormCChsEntry = TZKMFormGameEntry<TZKMFormCChsTraits>;
using TZKMFormIChsEntry = TZKMFormGameEntry<TZKMFormIChsTraits>;
using TZKMFormPDEntry = TZKMFormGameEntry<TZKMFormPDTraits>;

}  // namespace

// Each game lists itself once; the handlers' senders apply through the
// hall's action host. A new game adds its entry here, or the listing
// function its folder defines (gomoku).
void TZKMForm::ini_GameList(TZKMFormHallActions& target) {
    listFormGame<TZKMFormGoEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormCChsEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormIChsEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormPDEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listGomokuGame(*this, games_, *trsRoot_, *connection_, target, *texts_);
}

qint32 TZKMForm::roomGameType(qint32 roomid) {
    int tbindex = -1;
    const TKXGoFrameInterface* room = get_RoomFrame(roomid, tbindex);
    return room ? room->get_ChessType() : -1;
}

TKXGoTrsBean* TZKMForm::goTrsBean() const { return formGameHandler<TZKMFormGoEntry>(games_); }
TKXCChsTrsBean* TZKMForm::cchsTrsBean() const { return formGameHandler<TZKMFormCChsEntry>(games_); }
TKXIChsTrsBean* TZKMForm::ichsTrsBean() const { return formGameHandler<TZKMFormIChsEntry>(games_); }
TKXPDTrsBean* TZKMForm::pdTrsBean() const { return formGameHandler<TZKMFormPDEntry>(games_); }
