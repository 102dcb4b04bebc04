// The conditions dialogs answered as the user answers them.

#include "HostGames.h"

#include "client/hall/CDialogGameRequest.h"
#include "client/hall/GmConsultCtrls.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <span>

namespace programs {

namespace {

constexpr int kAgreed = 1;

TKXGOGameRuleInfo goRule(const QJsonObject& r) {
    TKXGOGameRuleInfo rule;
    rule.time_base = r.value("base").toInt(10);
    rule.time_sec = r.value("sec").toInt(30);
    rule.time_count = r.value("count").toInt(3);
    rule.game_road = r.value("road").toInt(19);
    rule.game_type = r.value("kind").toInt(2);
    rule.game_rule = r.value("rule").toInt(1);
    rule.regt_count = r.value("takebacks").toInt(2);
    rule.orbit_judge = r.value("judge").toBool(true);
    rule.stone_col = r.value("colour").toInt(1);
    if (r.contains("komi")) rule.white_yield = r.value("komi").toInt();
    return rule;
}

// The first of the named children of modal.
template <typename T>
T* childOf(QWidget& modal, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (T* w = modal.findChild<T*>(QLatin1String(name))) return w;
    return nullptr;
}

// Selects the item of list whose value in table is value; false when the
// list or the value is missing.
bool choose(QComboBox* list, std::span<const qint32> table, qint32 value) {
    const int item = gmconsult::indexOf(table, value, -1);
    if (!list || item < 0 || item >= list->count()) return false;
    list->setCurrentIndex(item);
    return true;
}

// rule: "base" seconds, "step" seconds added a move, "sec" and "count" of
// byo-yomi, "takebacks" (0 none), "colour" (1 the first side, 2 the second,
// 0 random) for the own side; what the dialog does not show is not set.
bool setGameConditions(QWidget& modal, const QJsonObject& rule) {
    using Times = TKXZKCsmCntDftTmSet;
    if (!choose(childOf<QComboBox>(modal, {"CBox_AllTime"}), gmconsult::kBaseSeconds, rule.value("base").toInt()))
        return false;
    if (rule.contains("step") && !choose(childOf<QComboBox>(modal, {"CBox_StepTime", "CBox_StepAdSnd"}),
                                         Times::kStpAdSeconds, rule.value("step").toInt()))
        return false;
    if (rule.contains("sec") &&
        !choose(childOf<QComboBox>(modal, {"CBox_Snd"}), Times::kSndSeconds, rule.value("sec").toInt()))
        return false;
    if (rule.contains("count") &&
        !choose(childOf<QComboBox>(modal, {"CBox_Sct"}), Times::kSctCounts, rule.value("count").toInt()))
        return false;
    if (rule.contains("colour") &&
        !choose(childOf<QComboBox>(modal, {"CBox_StCol"}), gmconsult::kColourOfItem, rule.value("colour").toInt()))
        return false;
    const qint32 takeBacks = rule.value("takebacks").toInt();
    auto* box = childOf<QCheckBox>(modal, {"CkBox_Regret", "ChkBox_CanRegt"});
    if (box) box->setChecked(takeBacks > 0);
    if (takeBacks > 0 &&
        !choose(childOf<QComboBox>(modal, {"CBox_RegCount", "CmBox_RegCt"}), gmconsult::kTakeBackCounts, takeBacks))
        return false;
    return true;
}

}  // namespace

bool proposeConditions(QWidget& modal, const QJsonObject& rule) {
    if (auto* go = qobject_cast<TDialogGameRequest*>(&modal)) {
        go->set_Rule2(goRule(rule));
        go->done(kAgreed);
        return true;
    }
    return setGameConditions(modal, rule) && agreeConditions(modal);
}

bool agreeConditions(QWidget& modal) {
    if (auto* go = qobject_cast<TDialogGameRequest*>(&modal)) {
        go->done(kAgreed);
        return true;
    }
    auto* agree = childOf<QWidget>(modal, {"Btn_Agree"});
    if (!agree || !agree->isEnabled()) return false;
    // The click after the answer went out: the dialog's loop then ends.
    QTimer::singleShot(0, agree, [agree] { QTest::mouseClick(agree, Qt::LeftButton); });
    return true;
}

}  // namespace programs
