#pragma once

// The one engine state of a loaded library and the guard that keeps every
// exception inside the exports. Shared by libNuvrad.so's exports and the
// test entry built from the same sources.

#include "NuvradEngine.h"

#include <cstdint>
#include <exception>

namespace nuvrad {

NuvradEngine& loadedEngine();

// What an exception that reaches an export does: the library returns the
// documented refusal (0); the test build stops with the exception's text,
// so that no fault passes for a refusal.
enum class ExceptionPolicy { Refuse, Abort };
#ifdef NUVRAD_ABORT_ON_EXCEPTION
inline constexpr ExceptionPolicy ExportExceptionPolicy = ExceptionPolicy::Abort;
#else
inline constexpr ExceptionPolicy ExportExceptionPolicy = ExceptionPolicy::Refuse;
#endif

// Writes "exception in an engine export: <what>" to stderr and aborts.
[[noreturn]] void abortOnExportException(const char* what) noexcept;

template <ExceptionPolicy Policy = ExportExceptionPolicy, typename Call>
std::int32_t guarded(Call&& call) noexcept {
    try {
        return call();
    } catch (const std::exception& e) {
        if constexpr (Policy == ExceptionPolicy::Abort) abortOnExportException(e.what());
    } catch (...) {
        if constexpr (Policy == ExceptionPolicy::Abort) abortOnExportException("not a standard exception");
    }
    return 0;
}

}  // namespace nuvrad
