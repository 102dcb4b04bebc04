/*
 * Builds the watching room by passing everything to the shared base; only the object name is set
 * here.
 */
#include "CFmICVRBocLKOnRm.h"

TFmICVRBocLKOnRm::TFmICVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                   TKXIChsBocRoomHost& bocHost, QWidget* parent)
    : TKXChsBocLkOnRoom(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmICVRBocLKOnRm"));
}

TFmICVRBocLKOnRm::~TFmICVRBocLKOnRm() = default;
