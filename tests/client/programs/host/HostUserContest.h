#pragma once

// The user-created contests of a program under test: the rows of the
// hall's list as the user sees them, the copper balance, and the own
// registration as the contest area sends it.

#include <QJsonObject>

class TZKMForm;

namespace programs {

QJsonObject userContestState(TZKMForm& form);
// The own copper, as the server's money messages would set it.
void setOwnCopper(TZKMForm& form, qint64 copper);
// Registers the own user on a side of the contest; false when nothing was sent.
bool registerForUserContest(TZKMForm& form, const QString& cntid, qint32 side);

}  // namespace programs
