/*
 * Turns room data into JSON and text, and JSON moves into points and mouse clicks, for the games'
 * HostGame parts. A game builds its board through boardText with its own letter for a point, and a
 * school room's state passes through schoolState, which adds the shared fields.
 */
#include "HostGame.h"

#include <QJsonArray>
#include <QTest>
#include <QWidget>

#include "client/room/TKXSclRoomFrame.h"

#include <QPlainTextEdit>

namespace programs {

// state comes in by value, so the fields are added to this function's own copy and the caller must
// use the returned object.
QJsonObject schoolState(const TKXSclRoomFrame& room, QJsonObject state) {
    QJsonArray hands;
    for (const QString& id : room.raisedHands()) hands.append(id);
    state.insert("record", room.Memo_SGFInfo->toPlainText());
    state.insert("mic", room.Usid_Mic);
    state.insert("capturing", room.is_Capturing());
    state.insert("hands", hands);
    state.insert("users", QJsonArray::fromStringList(room.shownUserIds()));
    state.insert("diagrams", diagramIds(room.diagrams()));
    return state;
}

QJsonArray diagramIds(const TXSmcDgmListMng& list) {
    QJsonArray ids;
    for (const TKXOrvanSmcDgm* dgm : list.get_dgmlist()) ids.append(dgm->sdgm_id);
    return ids;
}

QString boardText(int width, int height, const std::function<QChar(int x, int y)>& piece) {
    QString text;
    // Rows run from y = 0 down and each ends in a newline, the last one too: a 3 by 2 board gives
    // 8 characters.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) text += piece(x, y);
        text += QLatin1Char('\n');
    }
    return text;
}

QPoint pointOf(const QJsonObject& move) { return {move.value("x").toInt(-1), move.value("y").toInt(-1)}; }

QPoint pointOf(const QJsonObject& move, const QString& key) {
    const QJsonArray xy = move.value(key).toArray();
    // An array that does not hold exactly two values counts as no point.
    return xy.size() == 2 ? QPoint(xy[0].toInt(-1), xy[1].toInt(-1)) : QPoint(-1, -1);
}

void clickBoard(QWidget& layer, QPoint pixel) { QTest::mouseClick(&layer, Qt::LeftButton, Qt::NoModifier, pixel); }

}  // namespace programs
