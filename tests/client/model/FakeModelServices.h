/*
 * Supplies the shared services that the model functions look up, backed by plain fields which a
 * test may change at any moment. Constructing the object registers it through scope_, and
 * destroying it ends that registration. The getters hand out references and pointers to the
 * members, so nothing obtained from them may outlive the object.
 */
#pragma once

#include "tests/support/QStringPrinter.h"

#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"

#include <QHash>

#include <ostream>

// Main-window services for the model tests: every text is its own key in
// brackets unless set otherwise or read from a language list, and the values
// below can be changed freely.
class FakeModelServices final : public platform::model::SharedModelServices {
public:
    class Texts final : public platform::LanguageTexts {
    public:
        // Keys must be stored in upper case, because text() looks them up that way; setText takes
        // care of it.
        QHash<QString, QString> overrides;
        // Not owned; it has to outlive its use here. An override wins over the list, and the
        // bracketed key is the last resort.
        const platform::LanguageTexts* list = nullptr;
        QString text(const QString& key) const override {
            const auto it = overrides.constFind(key.toUpper());
            if (it != overrides.constEnd()) return *it;
            return list ? list->text(key) : QStringLiteral("[") + key + QStringLiteral("]");
        }
    };

    Texts texts;
    // Mutable because selfUser() is const but returns a pointer through which the user can be
    // changed.
    mutable TKXGoUserInfo self;
    bool loggedIn = true;
    TKXGoUserLevDicMnger levels;
    qint32 game = 0;
    platform::model::LogicRuleParameters rules;
    QHash<qint32, qint32> groupLogos;
    QHash<qint32, QString> groupNames;
    QHash<qint32, qint32> roomTypes;
    std::optional<QString> server;

    FakeModelServices() : scope_(*this) {
        self.user_id = QStringLiteral("self");
        const QStringList none;
        levels.ini_WithResDic(&none);
    }

    void setText(const QString& key, const QString& value) { texts.overrides.insert(key.toUpper(), value); }
    // Level names "go1".."go36" (prefix per game) and lowest scores 1000 * (i - 1).
    void useNamedLevels() {
        QStringList lines;
        for (const QString& p : {QStringLiteral("go_"), QStringLiteral("cc_"), QStringLiteral("ic_"),
                                 QStringLiteral("pd_"), QStringLiteral("wzq_")}) {
            for (int i = 1; i <= 36; ++i) {
                const QString n = QString::number(i);
                // Dropping the underscore gives the name prefix: go_ with i = 3 yields
                // go_lvnm_3=go3 and go_lvcmin_3=2000.
                lines << p + QStringLiteral("lvnm_") + n + u'=' + p.chopped(1) + n;
                lines << p + QStringLiteral("lvcmin_") + n + u'=' + QString::number(1000 * (i - 1));
            }
        }
        // Starts from a fresh object so that nothing from the constructor's initialisation
        // remains.
        levels = TKXGoUserLevDicMnger();
        levels.ini_WithResDic(&lines);
    }

    const platform::LanguageTexts& languageTexts() const override { return texts; }
    TKXGoUserInfo* selfUser() const override { return loggedIn ? &self : nullptr; }
    const TKXGoUserLevDicMnger& levelDictionaries() const override { return levels; }
    qint32 gameType() const override { return game; }
    const platform::model::LogicRuleParameters& ruleParameters() const override { return rules; }
    qint32 get_GroupLogoImgidx(qint32 groupId) const override { return groupLogos.value(groupId, -1); }
    QString get_GroupName(qint32 groupId) const override { return groupNames.value(groupId); }
    qint32 get_RoomChessType(qint32 roomId) const override { return roomTypes.value(roomId, 0); }
    std::optional<QString> currentServerName() const override { return server; }
    QString get_PropsNameOrNone(qint32 propId) const override {
        return propId == 7 ? QStringLiteral("Lucky stone") : texts.text(QStringLiteral("CAP_MSIMGNONE"));
    }

private:
    // Declared last, so the other members exist before registration and are destroyed only after
    // it has ended.
    platform::model::SharedModelServicesScope scope_;
};
