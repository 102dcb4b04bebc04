// The games' skin rows as the main window applies them after loading the pictures.

#include <gtest/gtest.h>

#include "client/app/AppGameRows.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXGoResourceHost.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

namespace app_game_rows_test {

namespace {

// The program folder alone: no launch, nothing stored (the first pictures),
// and the skin index and draw style go nowhere, as the rows under test set
// every picture themselves.
class Host final : public TKXGoResourceHost {
public:
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return false; }
    int gameType() const override { return kChessTypeGomoku; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }
    QTemporaryDir dir;
};

QImage solid(int hue) {
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(QColor::fromHsv(hue, 200, 200));
    return img;
}

struct Pictures {
    Host host;
    TKXGoResourceMIX mix{host};
    Pictures() {
        for (int i = 0; i < 4; ++i) {
            mix.img_bg << solid(10 + i * 20);
            mix.imgstone_bk << solid(100 + i * 20);
            mix.imgstone_wt << solid(200 + i * 20);
        }
    }
};

}  // namespace

TEST(AppGameRows, GomokuSkinIsGosWithItsOwnBoardStonesAndEdgeOnTop) {
    const struct {
        qint32 board, stone, board3d;
        int shownBoard, shownStone, edge;
    } cases[] = {
        {3, 0, 4, 3, 0, 60}, {9, -1, 0, 0, 0, 0},  // outside the lists: the first pictures; no edge
    };
    for (const auto& c : cases) {
        Pictures p;
        TKXGOSettingInfoDic s;
        s.INFO_SKIN_BOARD = 1;
        s.INFO_SKIN_STONE = 2;
        s.INFO_SKIN_SHADOW = 2;
        s.INFO_SKIN_BOARD3D = 2;
        s.INFO_WZQ_BOARD = c.board;
        s.INFO_WZQ_STONE = c.stone;
        s.INFO_WZQ_BOARD3D = c.board3d;
        const AppGameRow* row = appGameRow(kChessTypeGomoku);
        ASSERT_TRUE(row);
        row->applySkin(s, p.mix);
        // Go's skin, which the gomoku client's other rooms show.
        EXPECT_EQ(p.mix.get_BoardImg(), p.mix.img_bg[1]);
        EXPECT_EQ(p.mix.get_BKStoneImg(), p.mix.imgstone_bk[2]);
        EXPECT_EQ(p.mix.now_shadow, 8);
        EXPECT_EQ(p.mix.now_board3d, 30);
        // Gomoku's own.
        EXPECT_EQ(p.mix.get_BoardImg_WZQ(), p.mix.img_bg[c.shownBoard]) << c.board;
        EXPECT_EQ(p.mix.get_BKStoneImg_WZQ(), p.mix.imgstone_bk[c.shownStone]) << c.stone;
        EXPECT_EQ(p.mix.get_WTStoneImg_WZQ(), p.mix.imgstone_wt[c.shownStone]) << c.stone;
        EXPECT_EQ(p.mix.now_board3d_wzq, c.edge) << c.board3d;
    }
}

TEST(AppGameRows, GomokuSkinFitKeepsItsEdgeInItsList) {
    const struct {
        qint32 stored, fitted, edge;
    } cases[] = {{9, 9, 135}, {0, 0, 0}, {10, 3, 45}, {-1, 3, 45}, {1 << 30, 3, 45}};
    for (const auto& c : cases) {
        Pictures p;
        TKXGOSettingInfoDic s;
        s.INFO_WZQ_BOARD3D = c.stored;
        const AppGameRow* row = appGameRow(kChessTypeGomoku);
        ASSERT_TRUE(row);
        row->fitSkin(s, p.mix);
        EXPECT_EQ(s.INFO_WZQ_BOARD3D, c.fitted) << c.stored;
        row->applySkin(s, p.mix);
        EXPECT_EQ(p.mix.now_board3d_wzq, c.edge) << c.stored;
    }
}

}  // namespace app_game_rows_test
