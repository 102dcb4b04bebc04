/*
 * Compiles the shared teacher's room for the Chinese chess board; the class adds just an object
 * name to what that template does.
 */
#include "CFrameCCHSSCLRm.h"

#include "client/room/TKXChsSclTeacherRoomImpl.h"

template class TKXChsSclTeacherRoom<cchess::CChsSclGame>;

namespace cchess {

TFrameCCHSSCLRm::TFrameCCHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                                 QWidget* parent)
    : TKXChsSclTeacherRoom(host, playHost, ccHost, parent) {
    setObjectName(QStringLiteral("TFrameCCHSSCLRm"));
}

TFrameCCHSSCLRm::~TFrameCCHSSCLRm() = default;

}  // namespace cchess
