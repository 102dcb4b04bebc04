#pragma once

#include "platform/LanguageTexts.h"

#include <QString>

#include <array>
#include <optional>

class TKXGoUserInfo;
class TKXGoUserLevDicMnger;

namespace platform::model {

// Values of the system rule parameters that the shared model reads.
struct LogicRuleParameters {
    qint32 psscr_go_1 = 6;
    qint32 psscr_go_2 = 9;
    qint32 psscr_go_3 = 12;
    qint64 mnyfe_gold_min = 10;
    qint64 mnyfe_gold_unt = 10;
    qint64 mnyfe_gold_max = 100000;
    QString mnyfe_gold_max_str = QStringLiteral("100,000");
    qint64 mnyfe_copp_min = 100;
    qint64 mnyfe_copp_unt = 100;
    qint64 mnyfe_copp_max = 1000000000;
    QString mnyfe_copp_max_str = QStringLiteral("1,000,000,000");
    // Four bands, each a lower and an upper bound.
    std::array<qint32, 8> pstmtscr_range{-99999, 2999, 3000, 6999, 7000, 10999, 11000, 99999};
    std::array<qint32, 8> gctscr_range{-99999, 2999, 3000, 6999, 7000, 50000, 11000, 99999};
    // Least entrants of a kind-13 user-created contest; a new contest record's maximum count.
    qint32 csmus_gdb_min = 5;
};

// What the shared model reads of the main window: the logged-in user, the
// language and level dictionaries, the game type of this run, the group,
// room and server lists, the rule parameters and the props catalogue. The
// main window implements it; tests install a fake.
class SharedModelServices {
public:
    virtual ~SharedModelServices() = default;

    virtual const LanguageTexts& languageTexts() const = 0;
    // The logged-in user; null before the login.
    virtual TKXGoUserInfo* selfUser() const = 0;
    virtual const TKXGoUserLevDicMnger& levelDictionaries() const = 0;
    // The game type of this run (0 Go ... 4 gomoku).
    virtual qint32 gameType() const = 0;
    virtual const LogicRuleParameters& ruleParameters() const = 0;

    // Image index of the group's logo, -1 for a group the window does not know.
    virtual qint32 get_GroupLogoImgidx(qint32 groupId) const = 0;
    // The group's name, empty for a group the window does not know.
    virtual QString get_GroupName(qint32 groupId) const = 0;
    // Game type of a room of the hall's room lists, 0 when it is not listed.
    virtual qint32 get_RoomChessType(qint32 roomId) const = 0;
    // Name of the server in use; nothing when the server list cannot say.
    virtual std::optional<QString> currentServerName() const = 0;
    // Name of an item of the props catalogue, or the text of "CAP_MSIMGNONE".
    virtual QString get_PropsNameOrNone(qint32 propId) const = 0;
};

// The services of the running program. Until some are installed, a neutral
// set answers: no texts, no user, default level dictionaries, Go, default
// rule parameters, no groups, no rooms, no server, no props.
SharedModelServices& sharedModelServices();

// Installs services for the lifetime of this object and restores the ones
// before it afterwards. The main window holds one; so does each test.
class SharedModelServicesScope {
public:
    explicit SharedModelServicesScope(SharedModelServices& services);
    ~SharedModelServicesScope();
    SharedModelServicesScope(const SharedModelServicesScope&) = delete;
    SharedModelServicesScope& operator=(const SharedModelServicesScope&) = delete;

private:
    SharedModelServices* previous_;
};

// The language text of a key through the installed services.
QString langText(const QString& key);
inline QString langText(const char* key) { return langText(QLatin1String(key)); }
inline const platform::LanguageTexts& langTexts() { return sharedModelServices().languageTexts(); }

}  // namespace platform::model
