/*
 * Translates between the shared commentator's room and four-number moves: game moves come in as
 * records, and the commentator's steps go out through the bean.
 */
#pragma once

// The Chinese chess commentator's broadcast room.

#include "TKXCCBocRoomFrame.h"

#include "client/cchess/TKXCCVRGmBocMng.h"

class TFmCCVRBocRm final : public TKXChsBocCommentRoom<CChsBocGame> {
    Q_OBJECT
public:
    TFmCCVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                 TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmCCVRBocRm() override;

    void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32, qint32) override {
        on_GameMove(cchess::CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }

private:
    // The room number goes first, so the step is sent for this broadcast room.
    void snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override {
        bean().dts_CCAppBOCMngGoStep(get_RoomNum(), srcx, srcy, dstx, dsty);
    }
};
