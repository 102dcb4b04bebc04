#pragma once

// The Chinese chess school room as its teacher sees it (room type 1): the
// chess teacher's room on the Chinese chess board.

#include "CChsSclGame.h"

namespace cchess {

class TFrameCCHSSCLRm final : public TKXChsSclTeacherRoom<CChsSclGame> {
    Q_OBJECT
public:
    TFrameCCHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                    QWidget* parent = nullptr);
    ~TFrameCCHSSCLRm() override;

    TKXCChsSclRoomTarget* asSclRoom() override { return this; }
};

}  // namespace cchess
