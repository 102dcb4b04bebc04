#include "HostGames.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormHallActions.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/hall/CDialogGameRequest.h"
#include "client/model/TKXGOGameRuleInfo.h"

#include <QApplication>
#include <QJsonArray>

namespace programs {

namespace {

constexpr int kAgreed = 1;

QPoint pointOf(const QJsonObject& move) { return {move.value("x").toInt(-1), move.value("y").toInt(-1)}; }

// One character a point, rows from the top: "." empty, "X" black, "O" white.
QString goBoardText(const TKXGoBoard& board) {
    QString text;
    for (int y = 0; y < board.board_road(); ++y) {
        for (int x = 0; x < board.board_road(); ++x) {
            const int colour = board.get_StoneColor(x, y);
            text += colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QJsonObject goRoom(const TFramePlayGoRoom& room) {
    const TKXGoGamePlayManager& mng = room.Mng_GamePlay();
    const TKXGoBoard& board = mng.Logic_Board();
    return {
        {"board", goBoardText(board)},
        {"moves", int(board.play_history().stone_id.size())},
        {"ownTurn", mng.Game_Turn},
        {"blackTurn", mng.Is_BlackTurn},
        {"mode", mng.Now_Mod},
        {"inGame", room.is_InGaming()},
        {"watching", room.is_LkGaming()},
        {"discussing", room.is_Discussing()},
        {"deadBlack", board.dead_clblack()},
        {"deadWhite", board.dead_clwhite()},
        {"record", room.lastSavedRecord()},
    };
}

TKXGOGameRuleInfo goRule(const QJsonObject& r) {
    TKXGOGameRuleInfo rule;
    rule.time_base = r.value("base").toInt(10);
    rule.time_sec = r.value("sec").toInt(30);
    rule.time_count = r.value("count").toInt(3);
    rule.game_road = r.value("road").toInt(19);
    rule.game_type = r.value("kind").toInt(2);
    rule.game_rule = r.value("rule").toInt(1);
    rule.regt_count = r.value("takebacks").toInt(2);
    rule.orbit_judge = r.value("judge").toBool(true);
    rule.stone_col = r.value("colour").toInt(1);
    if (r.contains("komi")) rule.white_yield = r.value("komi").toInt();
    return rule;
}

}  // namespace

TKXGoFrameInterface* HostGames::frame(qint32 roomid) const {
    int tab = -1;
    return form_.get_RoomFrame(roomid, tab);
}

QJsonObject HostGames::room(qint32 roomid) const {
    const TKXGoFrameInterface* f = frame(roomid);
    if (!f) return {{"exists", false}};
    QJsonObject state;
    if (const auto* go = dynamic_cast<const TFramePlayGoRoom*>(f)) state = goRoom(*go);
    state.insert("exists", true);
    state.insert("type", f->get_RoomType());
    state.insert("chess", f->get_ChessType());
    return state;
}

bool HostGames::play(qint32 roomid, const QJsonObject& move) {
    TKXGoFrameInterface* f = frame(roomid);
    if (auto* go = dynamic_cast<TFramePlayGoRoom*>(f)) {
        go->Mng_GamePlay().on_BoardClick(pointOf(move), Qt::LeftButton);
        return true;
    }
    return false;
}

bool HostGames::mark(qint32 roomid, const QJsonObject& point) { return play(roomid, point); }

bool HostGames::conditions(const QJsonObject& rule) {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* go = qobject_cast<TDialogGameRequest*>(modal)) {
        go->set_Rule2(goRule(rule));
        go->done(kAgreed);
        return true;
    }
    return false;
}

void HostGames::apply(const QString& user) { form_.hallActions().dotrs_GMApply(form_.gameType(), user); }

}  // namespace programs
