#include "PeerGameRelay.h"

#include "PeerRelayDraughts.h"
#include "tools/testpeer/gomoku/PeerRelayGomoku.h"

#include "client/model/GameTypes.h"

// The games whose rooms need more of the relay than forwarding rows, each
// with its own part. The relay asks them in this order.
std::vector<PeerGameRelayRow> peerGameRelays() {
    std::vector<PeerGameRelayRow> rows;
    rows.push_back({kChessTypeGomoku, std::make_unique<PeerRelayGomoku>()});
    rows.push_back({kChessTypeDraughts, std::make_unique<PeerRelayDraughts>()});
    return rows;
}
