/*
 * Compiles the shared lesson playback room for chess and adds the button for local recordings,
 * which the inherited helper creates.
 */
#include "CFmICHSRecdLkOn.h"

#include "client/go/records/TKXChsRecdLkOnRoomImpl.h"

template class TKXChsRecdLkOnRoom<ichess::IChsRecdLkOnGame>;

namespace ichess {

TFmICHSRecdLkOn::TFmICHSRecdLkOn(TKXGoFrameHost& host, TKXICRecdLkOnHost& rphost, QWidget* parent)
    : TKXChsRecdLkOnRoom(host, rphost, parent) {
    setObjectName(QStringLiteral("TFmICHSRecdLkOn"));
    Button1 = add_LocalRecButton("Button1", QStringLiteral("本地录像"));
}

}  // namespace ichess
