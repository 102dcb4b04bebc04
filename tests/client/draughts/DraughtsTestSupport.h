/*
 * Gives the draughts tests a name source with predictable answers. The two level texts differ, L7
 * against Level 7, so an expected string shows which one was used.
 */
#pragma once

#include "core/DraughtsBoardSupport.h"

#include "client/draughts/CKXPDQiPu.h"

namespace draughts {

// Names from the model's dictionaries, fixed for tests.
class FakeRecordNames final : public PDRecordNames {
public:
    QString gameKindText(qint32 kind) const override { return kind == 1 ? QStringLiteral("Rated game") : QString(); }
    QString levelListText(qint32 level) const override { return QStringLiteral("L%1").arg(level); }
    QString levelName(qint32 level) const override { return QStringLiteral("Level %1").arg(level); }
};

}  // namespace draughts
