/*
 * Connects the shared watching room to chess moves: those of the game go to on_GameMove, without
 * the four numbers that come with them, and those from ntRc_BC_GoStone to on_StudyMove.
 */
#pragma once

// The room in which a user watches a chess broadcast.

#include "TKXICBocRoomFrame.h"

#include "client/ichess/TKXICVRGmBocLkOnMng.h"

class TFmICVRBocLKOnRm final : public TKXChsBocLkOnRoom<IChsBocGame> {
    Q_OBJECT
public:
    TFmICVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                     TKXIChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmICVRBocLKOnRm() override;

    void ntRc_GmGoSt(const ichess::KXIC_MOVPOS& move, qint32, qint32, qint32, qint32) override { on_GameMove(move); }
    void ntRc_BC_GoStone(const ichess::KXIC_MOVPOS& move) override { on_StudyMove(move); }
};
