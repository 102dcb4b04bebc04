/*
 * Compiles the shared teacher room for chess; the constructor passes its three hosts on to the
 * template and names the object.
 */
#include "CFrameICHSSCLRm.h"

#include "client/room/TKXChsSclTeacherRoomImpl.h"

template class TKXChsSclTeacherRoom<ichess::IChsSclGame>;

namespace ichess {

TFrameICHSSCLRm::TFrameICHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                                 QWidget* parent)
    : TKXChsSclTeacherRoom(host, playHost, icHost, parent) {
    setObjectName(QStringLiteral("TFrameICHSSCLRm"));
}

TFrameICHSSCLRm::~TFrameICHSSCLRm() = default;

}  // namespace ichess
