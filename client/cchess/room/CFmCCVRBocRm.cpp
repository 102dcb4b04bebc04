/*
 * Passes the hosts on to the shared commentator's room and sets the object name, adding no other
 * setup.
 */
#include "CFmCCVRBocRm.h"

TFmCCVRBocRm::TFmCCVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                           TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXChsBocCommentRoom(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmCCVRBocRm"));
}

TFmCCVRBocRm::~TFmCCVRBocRm() = default;
