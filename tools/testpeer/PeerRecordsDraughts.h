#pragma once

// The draughts records the test peer keeps: 40 stored games, served page by
// page as the server's record lists (own records, all, by nick, by record
// id) and one by one as PDN text.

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

// Answers a record-list or record request (operations 415 and 417); false
// when the frame is neither.
bool servePDRecords(RelayLink& from, const TKXGONETSERMessage& message);
