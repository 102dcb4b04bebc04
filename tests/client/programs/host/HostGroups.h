#pragma once

// The group commands of a program under test: the own group as the program
// holds it, the group page's menu entries, and the requests of the group
// settings dialog (not part of the program yet) sent through the program's
// own group senders.

#include <QJsonObject>

class TZKMForm;

namespace programs {

// The caption, own role and group, the branches and the members.
QJsonObject groupState(TZKMForm& form);
// op: "menu" (entry of the group menu), "branch", "move", "manager",
// "deputy", "undeputy", "remove", "invite".
QJsonObject groupCommand(TZKMForm& form, const QJsonObject& command);
// A user of the hall's online list: his group, its name and the list icon
// the hall shows for him.
QJsonObject listedUser(TZKMForm& form, const QString& userId);

}  // namespace programs
