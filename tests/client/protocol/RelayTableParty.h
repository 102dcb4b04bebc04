#pragma once

// One client of the relay table: a transaction root with the message
// classes of every game and room kind that the relay forwards, each reading
// into a recording stand-in, and a sender that keeps the frames written.
// Rooms are ready at kPlainRoom (every game) and kBroadcastRoom (a broadcast
// watched).

#include "ChatFakes.h"
#include "CChsBroadcastFakes.h"
#include "CChsProtocolFakes.h"
#include "GoBroadcastFakes.h"
#include "GoPlayFakes.h"
#include "GoWatchFakes.h"
#include "IChsBroadcastFakes.h"
#include "IChsFakes.h"
#include "PDRoomFakes.h"
#include "ProtocolFakes.h"
#include "tests/client/gomoku/protocol/WZQFakes.h"

#include "CKXNetTRANSOBJPD.h"
#include "CKXPDTrsBean.h"
#include "ChatMessages.h"
#include "GoBroadcastMessages.h"
#include "GoPlayMessages.h"
#include "GoWatchMessages.h"

#include "platform/LanguageTexts.h"

namespace relaytable {

inline constexpr qint32 kPlainRoom = 100;
inline constexpr qint32 kBroadcastRoom = 101;
inline constexpr qint32 kContestRoom = 102;

struct Party {
    explicit Party(const QString& self) : go(self) {
        registerGoPlayMessages(root, sender, go);
        registerChatMessages(root, sender, chat);
        registerGoWatchMessages(root, sender, watch, watch);
        goHandler.setHost(&bocRooms);
        goHandler.setBocOpener(&bocRooms);
        registerGoBroadcastMessages(root, goHandler);
        bocRooms.add<boctest::Watcher>(kBroadcastRoom);

        cchsHost.self.user_id = self;
        cchsHandler.setHost(&cchsHost);
        cchsHandler.setBocOpener(&cchsBoc);
        registerCChsHallMessages(root, cchsHandler);
        cchsBoc.add<cchstest::RecBocRoom>(kBroadcastRoom, cchess::kRmTpBocWatch);
        // The players of the plain room: ann owns it, bob challenged.
        TKXGoUserInfo ann, bob;
        ann.user_id = QStringLiteral("ann");
        bob.user_id = QStringLiteral("bob");
        cchsHost.addPlayRoom(kPlainRoom).add_Mainuser(ann, bob);
        cchsHost.addContestRoom(kContestRoom);

        ichsHost.self = self;
        ichsHandler.setHost(&ichsHost);
        ichsHandler.setBocOpener(&ichsBoc);
        registerIChsHallMessages(root, ichsHandler);
        ichsBoc.add<ichstest::RecIcBocRoom>(kBroadcastRoom, 6);
        ichstest::Room& ichsRoom = ichsHost.addRoom(kPlainRoom, 2);
        ichsRoom.owner = ann.user_id;
        ichsRoom.challenger = bob.user_id;

        pdHost.self = self;
        pd.setRoomHost(&pdHost);
        registerPDMessages(root, pd);
        pdHost.addNormal(kPlainRoom);

        wzqHost.self = self;
        wzq.setHost(&wzqHost);
        registerWZQHallMessages(root, wzq);
        wzqHost.rooms.push_back(std::make_unique<wzqtest::LoggingRoom>(log, kPlainRoom, 2));
        log.clear();
    }

    // Every receiver call of every stand-in, in one list.
    QStringList calls() const { return go.calls + chat.calls + watch.calls + log; }

    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    platform::MapLanguageTexts texts;
    prototest::NullApply apply;
    TKXGONETTransActionRoot root{host};

    gotest::RecordingTarget go;
    chattest::RecordingChat chat;
    gotest::RecordingWatch watch;
    boctest::Rooms bocRooms{log};
    TKXGoTrsBean goHandler{root, sender, apply, texts};

    cchstest::RecHost cchsHost{log};
    cchstest::RecBocOpener cchsBoc{log, cchsHost};
    TKXCChsTrsBean cchsHandler{root, sender, cchsHost, texts};

    ichstest::Host ichsHost{log};
    ichstest::RecIcBocOpener ichsBoc{log};
    TKXIChsTrsBean ichsHandler{root, sender, ichsHost, texts};

    pdfake::Host pdHost{log};
    TKXPDTrsBean pd{root, sender, apply, texts};

    wzqtest::Host wzqHost{log};
    TKXWZQTrsBean wzq{root, sender, apply, texts};
};

}  // namespace relaytable
