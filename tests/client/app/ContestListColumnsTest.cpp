// A user-created contest list bound to its resize rule: columns 5 to 7
// follow the view's width, in the wide form when the view was 900 pixels
// or wider at binding, else in the narrow form, whatever its width later.

#include "client/app/TFmZKArea.h"
#include "client/contest/TKXZKCntListModels.h"

#include <QHeaderView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace contest_list_columns_test {

namespace {

struct FitCase {
    const char* name;
    int boundWidth;  // the view's width when it is bound
    int width;       // its width afterwards
    int column5, column6, column7;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// Columns 5, 6 and 7 start at 90, 55 and 50 pixels.
const FitCase kFitCases[] = {
    // Wide: column 6 at 96; above 936 column 5 takes up to 280, column 7 the rest of W - 386.
    {"WideGrows", 1000, 1200, 280, 96, 1200 - 386 - 280},
    // Wide at binding stays wide below 900: the least widths of the wide form.
    {"WideShrunk", 1000, 880, 190, 96, 330},
    // Narrow: column 6 kept; above 450 column 5 takes up to 180, column 7 the rest of W - 346.
    {"NarrowGrows", 600, 1200, 180, 55, 1200 - 346 - 180},
    {"NarrowSmall", 600, 400, 90, 55, 40},
};

class ContestListColumnsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ContestListColumnsTest, ColumnsFollowTheWidthInTheFormOfTheBinding) {
    const FitCase& c = GetParam();
    TKXZKCsmCntModel model;
    QTreeView view;
    view.setModel(&model);
    view.header()->setStretchLastSection(false);
    for (int column = 0; column < model.columnCount(); ++column)
        view.header()->resizeSection(column, model.headerData(column, Qt::Horizontal, TKXZKListRole::Width).toInt());
    view.resize(c.boundWidth, 300);
    view.show();
    TFmZKArea::bind_CsmListResize(view);

    view.resize(c.width, 300);
    ASSERT_EQ(view.width(), c.width);
    EXPECT_EQ(view.header()->sectionSize(5), c.column5);
    EXPECT_EQ(view.header()->sectionSize(6), c.column6);
    EXPECT_EQ(view.header()->sectionSize(7), c.column7);
    // The other columns keep their widths.
    EXPECT_EQ(view.header()->sectionSize(4), model.headerData(4, Qt::Horizontal, TKXZKListRole::Width).toInt());
}

INSTANTIATE_TEST_SUITE_P(Forms, ContestListColumnsTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contest_list_columns_test
