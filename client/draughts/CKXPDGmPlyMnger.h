#pragma once

#include "CKXPDPlyMngerBase.h"

namespace draughts {

// The board of a normal game room, for a player or a watcher.
class TKXPDGmPlyMnger final : public TKXPDPlyMngerBase {
    Q_OBJECT
public:
    TKXPDGmPlyMnger(QWidget* owner, const TKXPDShowServices& services, const TKXPDPlayServices& play)
        : TKXPDPlyMngerBase(owner, services, play) {}

    // The move's short text, empty when the text cannot be read.
    bool doGoStep_Other(const QString& pdnstr, QString& outpdnstr) {
        return TKXPDPlyMngerBase::doGoStep_Other(pdnstr, &outpdnstr);
    }
    using TKXPDPlyMngerBase::doGoStep_Other;

    bool goGmQP_Next() override;
    bool goGmQP_Pres() override;
    bool goGmQP_End() override;
    bool goGmQP_Start() override;
    bool goGmQP_Jump(qint32 idx) override;

protected:
    bool canEnterMove() const override;
    TKXPDRoomFrameTarget* findRoom() const override;
    void showLiveMove() override { goGmQP_Next(); }
};

}  // namespace draughts
