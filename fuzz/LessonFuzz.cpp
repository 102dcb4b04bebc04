// Recorded lessons: the bytes loaded as the record viewer loads them, then
// played through: every tick, a jump back to the start and one to the end.

#include "FuzzSupport.h"

#include "client/go/records/TKXGoLessonPlayback.h"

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
    for (int tick = 0; tick < kMaxTicks && !lesson.tick(apply); ++tick) {
    }
    lesson.jumpTo(0, apply);
    lesson.jumpTo(lesson.targetSecond(100), apply);
    lesson.playerVoice(lesson.soundOffset(50), [](const QByteArray& frames) { return frames; });
    return 0;
}
