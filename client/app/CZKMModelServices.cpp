#include "CZKMModelServices.h"
#include "CZKMFormEconomy.h"

#include "CZKMForm.h"
#include "CZKMFormGroups.h"
#include "client/hall/CFrameHall.h"
#include "client/res/CKXGoResourceMIX.h"

#include "client/res/CKXZKContestDftRuleObj.h"

const platform::LanguageTexts& TZKMModelServices::languageTexts() const { return form_.langTexts(); }

TKXGoUserInfo* TZKMModelServices::selfUser() const { return form_.USER_INFO.get(); }

const TKXGoUserLevDicMnger& TZKMModelServices::levelDictionaries() const {
    return form_.UsLevDic_LstMng ? *form_.UsLevDic_LstMng : noLevels_;
}

qint32 TZKMModelServices::gameType() const { return form_.PT_GM_TYPE; }

const platform::model::LogicRuleParameters& TZKMModelServices::ruleParameters() const {
    rules_ = form_.CNTRULE_DIC ? form_.CNTRULE_DIC->logicRuleParameters() : platform::model::LogicRuleParameters{};
    return rules_;
}

qint32 TZKMModelServices::get_GroupLogoImgidx(qint32 groupId) const {
    const KXUsGrp_GrpInfo* group = groupInfoOf(form_, groupId);
    return group && form_.RES_MIX ? group->get_LogoImgIdx(qint32(form_.RES_MIX->ListBmp_UsGrpLogo.size())) : -1;
}

QString TZKMModelServices::get_GroupName(qint32 groupId) const {
    const KXUsGrp_GrpInfo* group = groupInfoOf(form_, groupId);
    return group ? group->zkgrp_name : QString();
}
// A room the hall does not list (a player's own room may be missing there)
// is of the one game this program serves.
qint32 TZKMModelServices::get_RoomChessType(qint32 roomId) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_RoomInfo_InAll(roomId) ? form_.get_RoomChessType(roomId) : form_.PT_GM_TYPE;
}

std::optional<QString> TZKMModelServices::currentServerName() const {
    const ServerEntry* now = form_.currentServer();
    if (!now) return std::nullopt;
    return now->Server_Name;
}

QString TZKMModelServices::get_PropsNameOrNone(qint32 propId) const {
    const TZKMFormEconomy* economy = form_.economyIfMade();
    const QString name = economy && propId != 0 ? economy->props().get_PropsName(propId) : QString();
    return name.isEmpty() ? form_.langTexts().text(QStringLiteral("CAP_MSIMGNONE")) : name;
}
