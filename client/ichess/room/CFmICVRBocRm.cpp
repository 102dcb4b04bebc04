#include "CFmICVRBocRm.h"

TFmICVRBocRm::TFmICVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                           TKXIChsBocRoomHost& bocHost, QWidget* parent)
    : TKXChsBocCommentRoom(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmICVRBocRm"));
}

TFmICVRBocRm::~TFmICVRBocRm() = default;
