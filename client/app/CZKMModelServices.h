#pragma once

#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoUserLevDicMnger.h"

class TZKMForm;

// What the shared model reads of the running program, answered by the main
// window. The program installs it with a SharedModelServicesScope.
class TZKMModelServices final : public platform::model::SharedModelServices {
public:
    explicit TZKMModelServices(const TZKMForm& form) : form_(form) {}

    const platform::LanguageTexts& languageTexts() const override;
    TKXGoUserInfo* selfUser() const override;
    const TKXGoUserLevDicMnger& levelDictionaries() const override;
    qint32 gameType() const override;
    const platform::model::LogicRuleParameters& ruleParameters() const override;
    qint32 get_GroupLogoImgidx(qint32 groupId) const override;
    QString get_GroupName(qint32 groupId) const override;
    qint32 get_RoomChessType(qint32 roomId) const override;
    std::optional<QString> currentServerName() const override;
    QString get_PropsNameOrNone(qint32 propId) const override;

private:
    const TZKMForm& form_;
    TKXGoUserLevDicMnger noLevels_;
    mutable platform::model::LogicRuleParameters rules_;
};
