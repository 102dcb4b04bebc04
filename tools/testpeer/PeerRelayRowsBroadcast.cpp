#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Broadcasts: the commentator's board steps reach the watchers as the
// operation one higher (PeerRelayBroadcast.h notes them for late joiners);
// Chinese chess's are Go's plus 20000, chess's plus 30000.
constexpr RelayRow kRows[] = {
    {1127, 0, 1128, 1, At::First, false},   {1129, 0, 1130, 1, At::First, false},
    {1131, 0, 1132, 1, At::First, false},   {1133, 0, 1134, 1, At::Body, false},
    {1135, 0, 1136, 1, At::First, false},   {1137, 0, 1138, 1, At::First, false},
    {1139, 0, 1140, 1, At::Body, false},    {1141, 0, 1142, 1, At::First, false},
    {1143, 0, 1144, 1, At::First, false},   {1145, 0, 1146, 1, At::First, false},
    {1147, 0, 1148, 1, At::First, false},   {21127, 0, 21128, 1, At::First, false},
    {21129, 0, 21130, 1, At::First, false}, {21131, 0, 21132, 1, At::First, false},
    {21133, 0, 21134, 1, At::Body, false},  {21135, 0, 21136, 1, At::First, false},
    {21137, 0, 21138, 1, At::First, false}, {21139, 0, 21140, 1, At::Body, false},
    {21141, 0, 21142, 1, At::First, false}, {21143, 0, 21144, 1, At::First, false},
    {21145, 0, 21146, 1, At::First, false}, {21147, 0, 21148, 1, At::First, false},
    {31127, 0, 31128, 1, At::First, false}, {31129, 0, 31130, 1, At::First, false},
    {31131, 0, 31132, 1, At::First, false}, {31133, 0, 31134, 1, At::Body, false},
    {31135, 0, 31136, 1, At::First, false}, {31137, 0, 31138, 1, At::First, false},
    {31139, 0, 31140, 1, At::Body, false},  {31141, 0, 31142, 1, At::First, false},
    {31143, 0, 31144, 1, At::First, false}, {31145, 0, 31146, 1, At::First, false},
    {31147, 0, 31148, 1, At::First, false},
};

}  // namespace

std::span<const RelayRow> broadcastRelayRows() { return kRows; }
