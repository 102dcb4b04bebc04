#include "SharedModelServices.h"

#include "TKXGoUserLevDicMnger.h"

#include <atomic>

namespace platform::model {

namespace {

class NeutralServices final : public SharedModelServices {
public:
    NeutralServices() {
        const QStringList none;
        levels_.ini_WithResDic(&none);
    }
    const LanguageTexts& languageTexts() const override { return texts_; }
    TKXGoUserInfo* selfUser() const override { return nullptr; }
    const TKXGoUserLevDicMnger& levelDictionaries() const override { return levels_; }
    qint32 gameType() const override { return 0; }
    const LogicRuleParameters& ruleParameters() const override { return rules_; }
    qint32 get_GroupLogoImgidx(qint32) const override { return -1; }
    QString get_GroupName(qint32) const override { return {}; }
    qint32 get_RoomChessType(qint32) const override { return 0; }
    std::optional<QString> currentServerName() const override { return std::nullopt; }
    QString get_PropsNameOrNone(qint32) const override { return texts_.text(QStringLiteral("CAP_MSIMGNONE")); }

private:
    MapLanguageTexts texts_;
    TKXGoUserLevDicMnger levels_;
    LogicRuleParameters rules_;
};

std::atomic<SharedModelServices*> installed{nullptr};

}  // namespace

SharedModelServices& sharedModelServices() {
    if (SharedModelServices* services = installed.load(std::memory_order_acquire)) return *services;
    static NeutralServices neutral;
    return neutral;
}

SharedModelServicesScope::SharedModelServicesScope(SharedModelServices& services)
    : previous_(installed.exchange(&services, std::memory_order_acq_rel)) {}

SharedModelServicesScope::~SharedModelServicesScope() { installed.store(previous_, std::memory_order_release); }

QString langText(const QString& key) { return sharedModelServices().languageTexts().text(key); }

}  // namespace platform::model
