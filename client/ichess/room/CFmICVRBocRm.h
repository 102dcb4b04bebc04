/*
 * Connects the shared commentary room to chess: arriving game moves go to on_GameMove, without the
 * four numbers beside them.
 */
#pragma once

// The chess commentator's broadcast room.

#include "TKXICBocRoomFrame.h"

#include "client/ichess/TKXICVRGmBocMng.h"

class TFmICVRBocRm final : public TKXChsBocCommentRoom<IChsBocGame> {
    Q_OBJECT
public:
    TFmICVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                 TKXIChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmICVRBocRm() override;

    void ntRc_GmGoSt(const ichess::KXIC_MOVPOS& move, qint32, qint32, qint32, qint32) override { on_GameMove(move); }

private:
    // Sends a step out under this room's number, with squares as separate coordinates and the
    // promotion code unchanged.
    void snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) override {
        bean().dts_ICAppBOCMngGoStep(get_RoomNum(), srcx, srcy, dstx, dsty, pwchg);
    }
};
