#include "CFmICHSRecdLkOn.h"

#include "client/go/records/TKXChsRecdLkOnRoomImpl.h"

template class TKXChsRecdLkOnRoom<ichess::IChsRecdLkOnGame>;

namespace ichess {

TFmICHSRecdLkOn::TFmICHSRecdLkOn(TKXGoFrameHost& host, TKXICRecdLkOnHost& rphost, QWidget* parent)
    : TKXChsRecdLkOnRoom(host, rphost, parent) {
    setObjectName(QStringLiteral("TFmICHSRecdLkOn"));
}

}  // namespace ichess
