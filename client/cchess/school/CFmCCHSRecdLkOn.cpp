/*
 * Compiles the shared lesson playback room for Chinese chess, builds its pupil's board and adds
 * the local file button.
 */
#include "CFmCCHSRecdLkOn.h"

#include "client/go/records/TKXChsRecdLkOnRoomImpl.h"

template class TKXChsRecdLkOnRoom<cchess::CChsRecdLkOnGame>;

namespace cchess {

std::unique_ptr<TKXCCSclLkOnMng> CChsRecdLkOnGame::makeBoard(QWidget& panel, Host& host, TKXGoFrameHost& frameHost) {
    // The message callback keeps a reference to frameHost, so the frame host must outlive the
    // board.
    return std::make_unique<TKXCCSclLkOnMng>(&panel, host.resMix(), frameHost.langTexts(), host.soundOutput(),
                                             host.levelName(),
                                             [&frameHost](const QString& msg) { frameHost.Show_KXFMsgDlg(msg); });
}

TFmCCHSRecdLkOn::TFmCCHSRecdLkOn(TKXGoFrameHost& host, TKXCCRecdLkOnHost& rphost, QWidget* parent)
    : TKXChsRecdLkOnRoom(host, rphost, parent) {
    setObjectName(QStringLiteral("TFmCCHSRecdLkOn"));
    // Button1 has no initializer, so it must not be read before this assignment.
    Button1 = add_LocalRecButton("Button1", QStringLiteral("本地录像"));
}

}  // namespace cchess
