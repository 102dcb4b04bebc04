#include "IlbcFrame.h"

#include <gtest/gtest.h>

#include <bitset>

namespace {

using namespace platform::codec::ilbc;

// Every field at a value that tells its bits apart from its neighbours'.
FrameParams sampleParams() {
    FrameParams p;
    p.lsf = {45, 101, 77};
    p.start = 2;
    p.stateFirst = 1;
    p.scaleIndex = 38;
    for (int k = 0; k < kStateShort; ++k) p.state[k] = (k * 5 + 3) % 8;
    p.extraIndex = {125, 64, 3};
    p.extraGain = {31, 9, 6};
    p.index = {{{255, 171, 236}, {200, 17, 128}}};
    p.gain = {{{17, 15, 0}, {5, 8, 7}}};
    return p;
}

void expectSame(const FrameParams& a, const FrameParams& b) {
    EXPECT_EQ(a.lsf, b.lsf);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.stateFirst, b.stateFirst);
    EXPECT_EQ(a.scaleIndex, b.scaleIndex);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.extraIndex, b.extraIndex);
    EXPECT_EQ(a.extraGain, b.extraGain);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.gain, b.gain);
}

}  // namespace

TEST(IlbcFrame, EveryFieldSurvivesPackingAndTheEndBitIsClear) {
    const FrameParams params = sampleParams();
    const auto bytes = packFrame(params);
    EXPECT_EQ(bytes.back() & 1, 0);
    const auto back = unpackFrame(bytes.data());
    ASSERT_TRUE(back.has_value());
    expectSame(*back, params);
}

TEST(IlbcFrame, TheFirstFieldsOpenTheFrameMostSignificantBitFirst) {
    FrameParams p;
    p.lsf = {0b101010, 0b1100110, 0b0011001};
    p.start = 3;
    p.stateFirst = 1;
    p.scaleIndex = 0b111000;
    const auto bytes = packFrame(p);
    // Class 1 in order: 6 + 7 + 7 bits of the frequencies, 2 of the start, 1, 6.
    const std::bitset<29> expected(
        "10101011001100011001"
        "11"
        "1"
        "111000");
    std::bitset<29> got;
    for (int bit = 0; bit < 29; ++bit) got[28 - bit] = (bytes[bit / 8] >> (7 - bit % 8)) & 1;
    EXPECT_EQ(got, expected);
}

TEST(IlbcFrame, TheFirstBlocksLaterStagesUseTheSevenBitPositions) {
    struct Case {
        int index;
        bool sevenBit;
    };
    for (const Case c : {Case{0, true},
                         {43, true},
                         {44, false},
                         {107, false},
                         {108, true},
                         {171, true},
                         {172, false},
                         {235, false},
                         {236, true},
                         {255, true}}) {
        EXPECT_EQ(isSevenBitIndex(c.index), c.sevenBit) << c.index;
        if (!c.sevenBit) continue;
        FrameParams p = sampleParams();
        p.index[0][1] = c.index;
        p.index[0][2] = c.index;
        const auto back = unpackFrame(packFrame(p).data());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->index[0][1], c.index);
        EXPECT_EQ(back->index[0][2], c.index);
    }
}

TEST(IlbcFrame, FramesOutsideTheTwentyMillisecondModeAreRefused) {
    auto bytes = packFrame(sampleParams());
    auto endBitSet = bytes;
    endBitSet.back() |= 1;
    EXPECT_FALSE(unpackFrame(endBitSet.data()));

    FrameParams noStart = sampleParams();
    noStart.start = 0;  // the state's sub-blocks are 1 ... 3
    EXPECT_FALSE(unpackFrame(packFrame(noStart).data()));
    // The 23-sample block's codebook holds 126 vectors; a 7-bit field reaches 127.
    for (const int index : {126, 127}) {
        FrameParams p = sampleParams();
        p.extraIndex[1] = index;
        EXPECT_FALSE(unpackFrame(packFrame(p).data())) << index;
    }
}
