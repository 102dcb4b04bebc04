#pragma once

// The draughts records the test peer keeps: 40 stored games, served page by
// page as the server's record lists (own records, all, by nick, by record
// id) and as a user's own list, and one by one as PDN text.

#include <QString>

class RelayLink;
class TKXGONETSERMessage;

namespace peerrecords {

// Records in the store, and the rows of one answered page.
constexpr int kRecordCount = 40;
constexpr int kPageRows = 28;

// The id of record n (0-based) and its PDN text.
QString recordId(int n);
QString recordText(int n);

}  // namespace peerrecords

// Answers a user's record list or record (operations 411 and 413), or a
// server record list or record (415 and 417); false for other frames.
bool servePDRecords(RelayLink& from, const TKXGONETSERMessage& message);
