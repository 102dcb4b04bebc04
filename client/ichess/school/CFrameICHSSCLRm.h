#pragma once

// The international chess school room as its teacher sees it (room type 1):
// the chess teacher's room on the chess board.

#include "IChsSclGame.h"

namespace ichess {

class TFrameICHSSCLRm final : public TKXChsSclTeacherRoom<IChsSclGame> {
    Q_OBJECT
public:
    TFrameICHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                    QWidget* parent = nullptr);
    ~TFrameICHSSCLRm() override;
};

}  // namespace ichess
