// A launch library that lacks doCrtMutxObj_OChs and do_StartApp_UpGrade: the
// entry must refuse to start with it. Game type 4 counts as running.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) void Get_StExePmt_MBNQ(std::uint8_t* buffer) { buffer[0] = 0; }

extern "C" __attribute__((visibility("default"))) std::uint8_t is_SExeBeRuning_OneGM(std::int32_t gameType, const char*,
                                                                                     std::int32_t) {
    return gameType == 4 ? 1 : 0;
}
