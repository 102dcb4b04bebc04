/*
 * Turns four-number moves into move records for the shared watching room, keeping the game's own
 * moves apart from the commentator's study moves.
 */
#pragma once

// The room in which a user watches a Chinese chess broadcast.

#include "TKXCCBocRoomFrame.h"

#include "client/cchess/TKXCCVRGmBocLkOnMng.h"

class TFmCCVRBocLKOnRm final : public TKXChsBocLkOnRoom<CChsBocGame> {
    Q_OBJECT
public:
    TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                     TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmCCVRBocLKOnRm() override;

    // Only the two squares are used; the last four numbers are ignored.
    void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32, qint32) override {
        on_GameMove(cchess::CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }
    void ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override {
        on_StudyMove(cchess::CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }
};
