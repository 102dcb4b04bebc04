// The bitmap: files checked field by field before anything is taken, pixels
// read through the colour table, saving and painting.

#include "engine/Dib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace dib_test {

using nuvrad::CDIB;
using nuvrad::DibCanvas;

namespace {

// Writes v in little-endian order, the byte order of bitmap headers, over four bytes that must
// already exist, since the vector is not grown: the value 40 at offset 14 becomes 28 00 00 00 in
// hex.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 3 x 2 bitmap of 8 bits per pixel with a four-colour table, rows stored
// bottom up: the top row holds colours 1, 2, 3 and the bottom row 0, 0, 1.
std::vector<std::uint8_t> smallBitmap() {
    // 14 bytes of file header, 40 of info header, 16 for four table entries of four bytes, and 8
    // for two padded rows make 78 bytes in all.
    std::vector<std::uint8_t> b(14 + 40 + 16 + 8, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    // Pixel data starts at byte 70, right behind the table in bytes 54 to 69. The offset of 60
    // used in a later case therefore points into the table.
    put32(b, 10, 14 + 40 + 16);
    put32(b, 14, 40);
    put32(b, 18, 3);
    put32(b, 22, 2);
    b[26] = 1;
    b[28] = 8;
    put32(b, 46, 4);
    const std::uint32_t colours[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    for (std::size_t i = 0; i < 4; ++i) {
        // A table entry is stored as blue, green, red and a fourth byte left at zero, so 0xFF0000
        // becomes 00 00 FF 00.
        b[54 + 4 * i] = static_cast<std::uint8_t>(colours[i]);
        b[55 + 4 * i] = static_cast<std::uint8_t>(colours[i] >> 8);
        b[56 + 4 * i] = static_cast<std::uint8_t>(colours[i] >> 16);
    }
    const std::uint8_t rows[] = {0, 0, 1, 0, 1, 2, 3, 0};  // bottom row first, padded to 4 bytes
    std::copy(std::begin(rows), std::end(rows), b.begin() + 70);
    return b;
}

TEST(DibTest, ABitmapFileIsReadThroughItsColourTable) {
    CDIB dib;
    ASSERT_EQ(dib.LoadBytes(smallBitmap()), 1) << dib.error();
    EXPECT_EQ(dib.width(), 3);
    EXPECT_EQ(dib.height(), 2);
    ASSERT_EQ(dib.palette().size(), 4u);
    // Row 0 is the top of the picture although the file stores it last. Pixel (0, 0) comes from
    // byte 74, holds index 1 and so reads 0xFF0000.
    EXPECT_EQ(dib.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(dib.pixel(2, 0), 0x0000FFu);
    EXPECT_EQ(dib.pixel(2, 1), 0xFF0000u);
    EXPECT_EQ(dib.pixel(0, 1), 0u);
}

TEST(DibTest, EveryHeaderFieldIsCheckedBeforeTheBitmapIsTaken) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        bool emptied;  // a file cut short releases what the object held
    };
    // Offsets 18 and 22 hold width and height, 26 the planes, 28 the bits per pixel, 30 the
    // compression and 46 the number of colours. The height 0x80000000 is the one negative value
    // that has no positive counterpart in 32 bits. A height of 1000 leaves every field plausible
    // but needs 4000 pixel bytes where 8 exist.
    const Case cases[] = {
        {"not BM", [](auto& b) { b[1] = 'X'; }, false},
        {"header size", [](auto& b) { put32(b, 14, 12); }, false},
        {"zero width", [](auto& b) { put32(b, 18, 0); }, false},
        {"negative width", [](auto& b) { put32(b, 18, 0xFFFFFFFFu); }, false},
        {"huge width", [](auto& b) { put32(b, 18, 0x7FFFFFFFu); }, false},
        {"zero height", [](auto& b) { put32(b, 22, 0); }, false},
        {"most negative height", [](auto& b) { put32(b, 22, 0x80000000u); }, false},
        {"two planes", [](auto& b) { b[26] = 2; }, false},
        {"16 bits", [](auto& b) { b[28] = 16; }, false},
        {"compressed", [](auto& b) { put32(b, 30, 1); }, false},
        {"too many colours", [](auto& b) { put32(b, 46, 257); }, false},
        {"offset inside the table", [](auto& b) { put32(b, 10, 60); }, false},
        {"offset past the end", [](auto& b) { put32(b, 10, 0xFFFFFFF0u); }, false},
        {"rows cut short", [](auto& b) { b.resize(b.size() - 1); }, true},
        {"taller than the data", [](auto& b) { put32(b, 22, 1000); }, true},
        {"header cut short", [](auto& b) { b.resize(30); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDIB dib;
        // A good bitmap is loaded first, so that after the refusal the test can tell kept contents
        // from released ones.
        ASSERT_EQ(dib.LoadBytes(smallBitmap()), 1);
        std::vector<std::uint8_t> bytes = smallBitmap();
        c.spoil(bytes);
        EXPECT_EQ(dib.LoadBytes(bytes), 0);
        EXPECT_FALSE(dib.error().empty());
        EXPECT_EQ(dib.empty(), c.emptied);
        if (!c.emptied) {
            EXPECT_EQ(dib.pixel(2, 0), 0x0000FFu);
        }
    }
}

TEST(DibTest, ATwentyFourBitBitmapHasNoPaletteAndSurvivesSavingAndLoading) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(5, 3, 24));
    // The two marked pixels sit in opposite corners and their three colour bytes all differ, so a
    // swapped row, column or channel would show. Five pixels take 15 bytes, which also brings row
    // padding into play.
    dib.setPixel(4, 0, 0x123456);
    dib.setPixel(0, 2, 0xABCDEF);
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("dibtest_" + std::to_string(::getpid()) + ".bmp");
    ASSERT_TRUE(dib.SaveFile(path.string()));
    CDIB back;
    ASSERT_EQ(back.LoadFile(path.string()), 1) << back.error();
    std::filesystem::remove(path);
    EXPECT_TRUE(back.palette().empty());
    EXPECT_EQ(back.bitCount(), 24);
    EXPECT_EQ(back.pixel(4, 0), 0x123456u);
    EXPECT_EQ(back.pixel(0, 2), 0xABCDEFu);
    EXPECT_EQ(back.pixel(1, 1), 0u);
    EXPECT_EQ(back.FileBytes(), dib.FileBytes());
    // The file was removed above, so this load meets a missing path and must report 0.
    EXPECT_EQ(CDIB().LoadFile(path.string()), 0);
}

TEST(DibTest, PaintingScalesAndTheFlippedWholeBitmapIsTheSamePicture) {
    CDIB dib;
    ASSERT_EQ(dib.LoadBytes(smallBitmap()), 1);
    DibCanvas plain(6, 4);
    DibCanvas flipped(6, 4);
    // The result counts canvas rows, not bitmap rows: 4 here, although the source has only 2.
    EXPECT_EQ(dib.Paint(plain, {0, 0, 6, 4}, {0, 0, 3, 2}), 4);
    EXPECT_EQ(dib.PaintFlipped(flipped, {0, 0, 6, 4}, {0, 0, 3, 2}), 4);
    EXPECT_EQ(plain.pixels, flipped.pixels);
    // Both scales are 2, so canvas (5, 1) falls on bitmap pixel (2, 0), index 3. The high byte
    // 0xFF marks a painted pixel; an untouched one stays 0.
    EXPECT_EQ(plain.at(5, 1), 0xFF0000FFu);  // top right colour doubled
    EXPECT_EQ(plain.at(5, 3), 0xFFFF0000u);
    // Painting beyond the canvas writes only what lies on it.
    DibCanvas small(2, 2);
    // With the bitmap's corner at (1, 1) of a 2 x 2 canvas, only its pixel (0, 0) fits, hence one
    // row and colour 1.
    EXPECT_EQ(dib.PaintAt(small, 1, 1), 1);
    EXPECT_EQ(small.at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(small.at(0, 0), 0u);
}

TEST(DibTest, TheFlippedRectangleAndTheUnscaledCopyTakeTheirOwnRows) {
    CDIB dib;
    ASSERT_EQ(dib.LoadBytes(smallBitmap()), 1);
    // The top canvas row from the bitmap's bottom row: colours 0 and 1.
    DibCanvas flipped(3, 2);
    EXPECT_EQ(dib.PaintAtFlipped(flipped, {1, 0, 3, 1}), 1);
    // Painted black is 0xFF000000, which differs from the 0 of an untouched pixel, so this proves
    // the point was written.
    EXPECT_EQ(flipped.at(1, 0), 0xFF000000u);
    EXPECT_EQ(flipped.at(2, 0), 0xFFFF0000u);
    EXPECT_EQ(flipped.at(0, 0), 0u);
    EXPECT_EQ(flipped.at(1, 1), 0u);
    // The bottom row's last two pixels copied to the canvas's top left.
    DibCanvas copied(3, 2);
    // The expected result is 0 even though pixels are copied, and 0 again below without a bitmap,
    // so only the canvas tells the two apart.
    EXPECT_EQ(dib.PaintBlt(copied, {0, 0, 2, 1}, 1, 1), 0);
    EXPECT_EQ(copied.at(0, 0), 0xFF000000u);
    EXPECT_EQ(copied.at(1, 0), 0xFFFF0000u);
    EXPECT_EQ(copied.at(2, 0), 0u);
    // Without a bitmap nothing is painted.
    DibCanvas untouched(3, 2);
    EXPECT_EQ(CDIB().PaintBlt(untouched, {0, 0, 3, 2}), 0);
    EXPECT_EQ(untouched.pixels, std::vector<std::uint32_t>(6, 0u));
}

}  // namespace

}  // namespace dib_test
