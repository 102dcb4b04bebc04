#include "CFmICVRBocRm.h"

#include "client/controls/TKXUiContext.h"

#include <QLineEdit>

TFmICVRBocRm::TFmICVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                           TKXIChsBocRoomHost& bocHost, QWidget* parent)
    : TKXChsBocCommentRoom(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmICVRBocRm"));
    // The chat entry of this room reads in the big font.
    Edit_Chat->setFont(bocHost.uiFonts().SFT_BIG.font);
}

TFmICVRBocRm::~TFmICVRBocRm() = default;
