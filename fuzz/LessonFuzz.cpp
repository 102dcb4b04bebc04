// Recorded lessons: the bytes loaded as the record viewer loads them, then
// played through: every tick, a jump back to the start and one to the end.
// Lessons are compressed: under libFuzzer the mutations are made to the
// inflated unit, which is compressed again.

#include "FuzzSupport.h"

#include "client/go/records/TKXGoLessonPlayback.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

// Ticks of 100 ms played at most: a lesson may say it lasts for years.
constexpr int kMaxTicks = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TKXGoLessonPlayback lesson;
    if (!lesson.load(fuzz::bytes(data, size))) return 0;
    qint64 actions = 0;
    const TKXGoLessonPlayback::Apply apply = [&actions](const TKXGONETSERMessage& action) {
        actions += action.get_Head_Operation() != 0;
    };
    lesson.restart(apply);
    for (int tick = 0; tick < kMaxTicks && !lesson.tick(apply); ++tick) {}
    lesson.jumpTo(0, apply);
    lesson.jumpTo(lesson.targetSecond(100), apply);
    lesson.playerVoice(lesson.soundOffset(50), [](const QByteArray& frames) { return frames; });
    return 0;
}

#ifdef MBNQ_LIBFUZZER
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    // The unit inflated (nothing when the input does not inflate), mutated
    // in place with room to grow, and compressed back.
    std::vector<std::uint8_t> unit(maxSize * 4);
    uLongf unitSize = uLongf(unit.size());
    if (uncompress(unit.data(), &unitSize, data, uLong(size)) != Z_OK) unitSize = 0;
    unitSize = uLongf(LLVMFuzzerMutate(unit.data(), unitSize, unit.size()));
    uLongf packedSize = compressBound(unitSize);
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, unit.data(), unitSize, 6) != Z_OK || packedSize > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, packed.data(), packedSize);
    return packedSize;
}
#endif
