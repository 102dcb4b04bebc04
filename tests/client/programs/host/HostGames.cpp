/*
 * Routes a test's request about a room to the code of the game played there. A room id is looked
 * up in the form, the frame's chess type picks one of five HostGame objects, and that object reads
 * the state, plays the move or names the board layer. Fields common to all games are added here
 * afterwards. The conditions calls work on the active modal window instead of a room.
 */
#include "HostGames.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormHallActions.h"
#include "client/room/TKXGoFrameInterface.h"

#include <QApplication>
#include <QJsonArray>

namespace programs {

// The order of this list is the lookup key: gameOf uses the chess type as an index, so 0 reaches
// Go and 3 draughts. Reordering it would hand rooms to the wrong game.
HostGames::HostGames(TZKMForm& form)
    : form_(form), games_{goHostGame(), cchessHostGame(), ichessHostGame(), draughtsHostGame(), gomokuHostGame()} {}

HostGames::~HostGames() = default;

TKXGoFrameInterface* HostGames::frame(qint32 roomid) const {
    int tab = -1;
    return form_.get_RoomFrame(roomid, tab);
}

HostGame* HostGames::gameOf(const TKXGoFrameInterface& frame) const {
    const qint32 chess = frame.get_ChessType();
    // A chess type outside the array gives null, which callers treat as a room without a game
    // part.
    return chess >= 0 && chess < qint32(games_.size()) ? games_[size_t(chess)].get() : nullptr;
}

QJsonObject HostGames::room(qint32 roomid) const {
    const TKXGoFrameInterface* f = frame(roomid);
    if (!f) return {{"exists", false}};
    const HostGame* game = gameOf(*f);
    QJsonObject state = game ? game->room(*f) : QJsonObject();
    state.insert("exists", true);
    // Some rooms, such as the school rooms, have already filled in "users", and their list is
    // kept.
    if (!state.contains("users")) state.insert("users", QJsonArray::fromStringList(f->shownUserIds()));
    state.insert("type", f->get_RoomType());
    state.insert("chess", f->get_ChessType());
    // The listed users the room holds ready.
    QJsonArray ready;
    // The row count is not asked for: the first row with an empty id ends the list.
    for (int row = 0;; ++row) {
        const QString id = f->doUs_LstVw_getUsid(row);
        if (id.isEmpty()) break;
        if (f->readyList().is_Ready(id)) ready.append(id);
    }
    state.insert("ready", ready);
    return state;
}

bool HostGames::play(qint32 roomid, const QJsonObject& move) {
    TKXGoFrameInterface* f = frame(roomid);
    HostGame* game = f ? gameOf(*f) : nullptr;
    return game && game->play(*f, move);
}

QJsonObject HostGames::board(qint32 roomid) const {
    const TKXGoFrameInterface* f = frame(roomid);
    const HostGame* game = f ? gameOf(*f) : nullptr;
    const QWidget* layer = game ? game->boardLayer(*f) : nullptr;
    if (!layer) return {{"ok", false}, {"error", QStringLiteral("no board")}};
    // Mapped into the room frame's coordinates, so x and y can be compared with "roomWidth" and
    // "roomHeight".
    const QPoint at = layer->mapTo(f, QPoint(0, 0));
    return {{"ok", true},
            {"x", at.x()},
            {"y", at.y()},
            {"width", layer->width()},
            {"height", layer->height()},
            {"visible", layer->isVisible()},
            {"roomWidth", f->width()},
            {"roomHeight", f->height()}};
}

bool HostGames::conditions(const QJsonObject& rule) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && proposeConditions(*modal, rule);
}

bool HostGames::agree() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && agreeConditions(*modal);
}

void HostGames::apply(const QString& user) { form_.hallActions().dotrs_GMApply(form_.gameType(), user); }

}  // namespace programs
