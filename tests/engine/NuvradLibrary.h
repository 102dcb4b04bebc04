/*
 * Opens a shared library, resolves nine functions from it by name into typed public pointers, and
 * closes it again on destruction. The constructor does all the binding, so a test asks loaded()
 * first and then calls through the pointers. They keep their values after unload(), so no call
 * through them may follow it.
 */
#pragma once

// Loads libNuvrad.so with dlopen and binds the exports by name, as the
// client's engine binding does.

#include "engine/Nuvrad.h"

#include <dlfcn.h>

#include <string>

namespace enginetest {

class NuvradLibrary {
public:
    explicit NuvradLibrary(const char* path = NUVRAD_LIBRARY_PATH) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) return;
        bind(FirstInitial, "FirstInitial");
        bind(NewEvent, "NewEvent");
        bind(SetMove, "SetMove");
        bind(UnMove, "UnMove");
        bind(CanGo, "CanGo");
        bind(DeleteStone, "DeleteStone");
        bind(SetLevel, "SetLevel");
        bind(CalcTerritory, "CalcTerritory");
        bind(EndEvent, "EndEvent");
    }
    ~NuvradLibrary() { unload(); }
    NuvradLibrary(const NuvradLibrary&) = delete;
    NuvradLibrary& operator=(const NuvradLibrary&) = delete;

    // An open handle is not enough: bound_ counts the names that dlsym found, so a library with 8
    // of the 9 exports counts as not loaded.
    bool loaded() const { return handle_ != nullptr && bound_ == 9; }
    std::string error() const { return handle_ ? std::string() : std::string(dlerror()); }
    // Clearing the handle makes a repeated call do nothing, including the destructor's after an
    // explicit unload().
    void unload() {
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
    }

    nuvrad::exports::FirstInitialFn FirstInitial = nullptr;
    nuvrad::exports::NewEventFn NewEvent = nullptr;
    nuvrad::exports::SetMoveFn SetMove = nullptr;
    nuvrad::exports::UnMoveFn UnMove = nullptr;
    nuvrad::exports::CanGoFn CanGo = nullptr;
    nuvrad::exports::DeleteStoneFn DeleteStone = nullptr;
    nuvrad::exports::SetLevelFn SetLevel = nullptr;
    nuvrad::exports::CalcTerritoryFn CalcTerritory = nullptr;
    nuvrad::exports::EndEventFn EndEvent = nullptr;

protected:
    void* symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

private:
    template <typename Fn>
    void bind(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(dlsym(handle_, name));
        if (fn) ++bound_;
    }

    void* handle_;
    int bound_ = 0;
};

// Column in the low byte, row above it: xy(3, 4) is 3 | 1024 = 1027.
constexpr std::int32_t xy(int x, int y) { return x | (y << 8); }

}  // namespace enginetest
