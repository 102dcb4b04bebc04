#include "KXGOHASLibrary.h"

#include "platform/launch/KXGOHAS.h"

#include <QDir>

#include <array>

KXGOHASLibrary::KXGOHASLibrary(const QString& programFolder)
    : library_(QDir(programFolder).absoluteFilePath(kFileName)) {
    library_.load();
}

KXGOHASLibrary::~KXGOHASLibrary() {
    if (library_.isLoaded()) library_.unload();
}

template <typename Function>
Function* KXGOHASLibrary::bind(const char* name) {
    if (!library_.isLoaded()) return nullptr;
    return reinterpret_cast<Function*>(library_.resolve(name));
}

std::optional<QString> KXGOHASLibrary::Get_StExePmt_MBNQ() {
    auto* call = bind<decltype(::Get_StExePmt_MBNQ)>("Get_StExePmt_MBNQ");
    if (call == nullptr) return std::nullopt;
    std::array<std::uint8_t, KXGOHAS_TOKEN_BUFFER_SIZE> buffer{};
    call(buffer.data());
    return QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()) + 1, buffer[0]);
}

std::optional<bool> KXGOHASLibrary::is_SExeBeRuning_OneGM(qint32 gameType, const QString& programFolder, qint32 flag) {
    auto* call = bind<decltype(::is_SExeBeRuning_OneGM)>("is_SExeBeRuning_OneGM");
    if (call == nullptr) return std::nullopt;
    return call(gameType, programFolder.toUtf8().constData(), flag) != 0;
}

std::optional<bool> KXGOHASLibrary::doCrtMutxObj_OChs(qint32 gameType) {
    auto* call = bind<decltype(::doCrtMutxObj_OChs)>("doCrtMutxObj_OChs");
    if (call == nullptr) return std::nullopt;
    return call(gameType) != 0;
}

bool KXGOHASLibrary::doDelMutxObj_OChs(qint32 gameType) {
    auto* call = bind<decltype(::doDelMutxObj_OChs)>("doDelMutxObj_OChs");
    if (call == nullptr) return false;
    call(gameType);
    return true;
}

std::optional<qint32> KXGOHASLibrary::do_StartApp_UpGrade(const QString& programFolder) {
    auto* call = bind<decltype(::do_StartApp_UpGrade)>("do_StartApp_UpGrade");
    if (call == nullptr) return std::nullopt;
    return call(programFolder.toUtf8().constData());
}

std::optional<qint32> KXGOHASLibrary::is_SExeBeRuning_Hall(const QString& programFolder, quint8 flag) {
    auto* call = bind<decltype(::is_SExeBeRuning_Hall)>("is_SExeBeRuning_Hall");
    if (call == nullptr) return std::nullopt;
    return call(programFolder.toUtf8().constData(), flag);
}
