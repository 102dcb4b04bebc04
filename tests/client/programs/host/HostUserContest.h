#pragma once

// The user-created contests of a program under test: the rows of the
// hall's list as the user sees them, each held detail's entrants, stage,
// round and current pairings, the copper balance, and the own registration
// and stage operations as the contest area sends them.

#include <QJsonObject>

class TZKMForm;

namespace programs {

QJsonObject userContestState(TZKMForm& form);
// The own copper, as the server's money messages would set it.
void setOwnCopper(TZKMForm& form, qint64 copper);
// Registers the own user on a side of the contest; false when nothing was sent.
bool registerForUserContest(TZKMForm& form, const QString& cntid, qint32 side);
// The own investment backing a side; false when nothing was sent.
bool investInUserContest(TZKMForm& form, const QString& cntid, const QString& side, qint64 amount);
// The owner's stage operation; false when nothing was sent.
bool operateUserContest(TZKMForm& form, const QString& cntid, qint32 opemark);
// Opens the creation wizard of the kind as the hall's menu does, types the
// name and the side names, and goes through its pages to Finish; false when
// no wizard opened.
// Double-clicks the contest's row of the hall's list; false when not listed.
bool openUserContest(TZKMForm& form, const QString& cntid);
bool createUserContest(TZKMForm& form, qint32 kind, const QString& name, const QStringList& sides);
// The information dialog of the kind as its user sees it: the contest
// shown, the nicknames of each entrant and investment list, the totals
// and the status line.
QJsonObject userContestDialog(TZKMForm& form, qint32 kind);

}  // namespace programs
