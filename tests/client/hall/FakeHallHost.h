/*
 * Gives hall tests a main window that records what it is told, and short builders for user and
 * room records. FakeHallHost has no user or game type of its own: both come from the
 * FakeModelServices passed in, so model and frame see the same player, and that object must
 * outlive the host. Notifications append one line each to calls, while queries leave no trace.
 * makeUser and makeRoom return owned records, which records() collects into a vector.
 */
#pragma once

#include "client/hall/THallHost.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include <QColor>
#include <QPixmap>
#include <QSet>
#include <QStringList>

// The main window as the hall frame sees it: the own user is the model
// services' one, icons are coloured squares, and every call is recorded.
class FakeHallHost final : public THallHost {
public:
    explicit FakeHallHost(FakeModelServices& services) : services_(services) {}

    // Filled by the test alone: entering or closing a room is only recorded and does not change
    // what hasRoomFrame answers.
    QSet<qint32> openRooms;
    QStringList calls;

    TKXGoUserInfo* selfUser() const override { return services_.selfUser(); }
    qint32 gameType() const override { return services_.game; }
    QIcon listIcon(qint32 index) const override {
        if (index < 0 || index > 40) return {};
        QPixmap square(16, 16);
        // The remainder keeps the hue within 0 to 359. Index 10 gives hue 90; index 40 gives 360,
        // which wraps to 0, the colour of index 0.
        square.fill(QColor::fromHsv(index * 9 % 360, 200, 220));
        return QIcon(square);
    }
    QString contestGameLine(const QString& gameId) const override { return QStringLiteral("contest ") + gameId; }
    QImage skinBackground() const override { return {}; }
    QImage logoPicture() const override { return {}; }
    bool hasRoomFrame(qint32 rmid) const override { return openRooms.contains(rmid); }
    void Show_KXFMsgDlg(const QString& text) override { calls << QStringLiteral("box ") + text; }
    void dotrs_CloseCurRoom(qint32 rmid, bool tell) override {
        calls << QStringLiteral("close %1 %2").arg(rmid).arg(tell);
    }
    void dotrs_AppComInRoom(qint32 rmid) override { calls << QStringLiteral("enter %1").arg(rmid); }
    void dotrs_RecInfoOver(bool done) override { calls << QStringLiteral("infoover %1").arg(done); }
    void doRec_NBcRmMsgUpd(qint32 rmid, const QString& msg) override {
        // The message is appended after the number has been filled in, so percent signs in it stay
        // as they are.
        calls << QStringLiteral("webmsg %1 ").arg(rmid) + msg;
    }
    void doRec_NetBocRmCls(qint32 rmid) override { calls << QStringLiteral("webclose %1").arg(rmid); }
    void sgrp_GpUsInCome(const QString& id) override { calls << QStringLiteral("in ") + id; }
    void sgrp_GpUsOutLeave(const QString& id) override { calls << QStringLiteral("out ") + id; }

private:
    FakeModelServices& services_;
};

// Records as the server sends them.
inline std::unique_ptr<TKXGoUserInfo> makeUser(const QString& id, qint32 level, qint32 act = 1,
                                               qint32 platformType = 0) {
    auto user = std::make_unique<TKXGoUserInfo>();
    user->user_id = id;
    user->user_nickname = QStringLiteral("nick-") + id;
    user->user_level = level;
    user->user_act = act;
    user->ustp_ptf = platformType;
    return user;
}

inline std::unique_ptr<TKXGoRoomInfo> makeRoom(qint32 number, qint32 type, qint32 status = 1,
                                               const QString& firstLevel = QString()) {
    auto room = std::make_unique<TKXGoRoomInfo>();
    room->room_num = number;
    room->room_type = type;
    room->room_status = status;
    room->rm_fuser_level = firstLevel;
    room->room_msg = QStringLiteral("room %1").arg(number);
    return room;
}

using UserRecords = std::vector<std::unique_ptr<TKXGoUserInfo>>;
using RoomRecords = std::vector<std::unique_ptr<TKXGoRoomInfo>>;

// Takes at least one record, as the first argument determines T. The records are moved in one by
// one, in argument order, because a unique_ptr cannot be copied out of an initializer list.
template <class T, class... P>
std::vector<std::unique_ptr<T>> records(std::unique_ptr<T> first, P... rest) {
    std::vector<std::unique_ptr<T>> all;
    all.push_back(std::move(first));
    (all.push_back(std::move(rest)), ...);
    return all;
}
