/*
 * Passes the hosts on to the shared watching room and sets the object name; the behaviour lives in
 * the base.
 */
#include "CFmCCVRBocLKOnRm.h"

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                   TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXChsBocLkOnRoom(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmCCVRBocLKOnRm"));
}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;
