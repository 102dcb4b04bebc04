#pragma once

// What users do to one another through the server in relay mode: a user
// adds another to his friends (140) or blocked users (146) and gets that
// user's record back (141, 147); he removes one (142, 148) and gets the id
// back (143, 149). A user command (110 [target, text]) reaches its target
// as 111 [sender, text].

#include "client/net/CKXGOSEROBJ.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class RelayLink;

class PeerUserLinks {
public:
    // The encoded record of a listed user; none for a user never listed.
    using RecordOf = std::function<std::optional<QByteArray>(const QString& userId)>;
    explicit PeerUserLinks(RecordOf recordOf) : recordOf_(std::move(recordOf)) {}

    // Answers one of these requests; false for other frames.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) const;

private:
    RecordOf recordOf_;
};
