#pragma once

// The launch-support library libKXGOHAS.so: one client per game type, the
// launch token and the updater start. The client binds every export by name
// at run time (KXGOHASLibrary in client/app); nothing links against it.
//
// - "Running" is a write lock on the file "KXGOHAS-<game type>.lock" in the
//   user's runtime folder ($XDG_RUNTIME_DIR). The lock belongs to the open
//   file, so the system releases it when the holding process ends, however
//   it ends.
// - The launch token is the value "Token" of the section "[Launch]" in the
//   file "KXGOHAS.ini" beside the library (the program folder).
// - The updater is the program "KXGoUpGrade.exe" in the program folder,
//   started as a separate process that outlives the caller.
//
// Texts are zero-terminated UTF-8.

#include <cstdint>

#define KXGOHAS_EXPORT extern "C" __attribute__((visibility("default")))

// Results of do_StartApp_UpGrade.
inline constexpr std::int32_t KXGOHAS_UPGRADE_STARTED = 0;
inline constexpr std::int32_t KXGOHAS_UPGRADE_MISSING = 1;       // no runnable updater in the folder
inline constexpr std::int32_t KXGOHAS_UPGRADE_START_FAILED = 2;  // present but could not be started

// Size of the buffer Get_StExePmt_MBNQ fills.
inline constexpr int KXGOHAS_TOKEN_BUFFER_SIZE = 256;

// Fills buffer (KXGOHAS_TOKEN_BUFFER_SIZE bytes, owned by the caller) with the
// launch token as a length-prefixed string: byte 0 the length, then that many
// UTF-8 bytes. A missing token, or one longer than 255 bytes, gives length 0.
KXGOHAS_EXPORT void Get_StExePmt_MBNQ(std::uint8_t* buffer);

// Non-zero when a client of the game type runs (its lock is held by any open
// file, in this process or another); also non-zero for a game type outside
// 0 to 4 or when the lock file cannot be opened. programFolder and flag are
// accepted for the call contract and not needed by this check.
KXGOHAS_EXPORT std::uint8_t is_SExeBeRuning_OneGM(std::int32_t gameType, const char* programFolder, std::int32_t flag);

// Takes the lock of the game type for this process and keeps it until
// doDelMutxObj_OChs or the end of the process. 1 when this process holds the
// lock afterwards, 0 when another holds it or it cannot be taken.
KXGOHAS_EXPORT std::int32_t doCrtMutxObj_OChs(std::int32_t gameType);

// Releases the lock of the game type that doCrtMutxObj_OChs took.
KXGOHAS_EXPORT void doDelMutxObj_OChs(std::int32_t gameType);

// Starts the updater of programFolder detached, in that folder, without
// arguments. One of the KXGOHAS_UPGRADE_* results.
KXGOHAS_EXPORT std::int32_t do_StartApp_UpGrade(const char* programFolder);

// The number of game types whose client runs, this process included.
KXGOHAS_EXPORT std::int32_t is_SExeBeRuning_Hall(const char* programFolder, std::uint8_t flag);
