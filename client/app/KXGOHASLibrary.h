#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <optional>

// libKXGOHAS.so loaded from the program folder, each export bound by name at
// the moment of its call. A call answers nullopt (false for the calls without
// a result) when the library or the export is missing: the bound flag.
// The library is released when the object ends.
class KXGOHASLibrary {
public:
    static inline const QString kFileName = QStringLiteral("libKXGOHAS.so");

    explicit KXGOHASLibrary(const QString& programFolder);
    KXGOHASLibrary(const KXGOHASLibrary&) = delete;
    KXGOHASLibrary& operator=(const KXGOHASLibrary&) = delete;
    ~KXGOHASLibrary();

    bool isLoaded() const { return library_.isLoaded(); }

    // The launch token (UTF-8 in the library's length-prefixed buffer).
    std::optional<QString> Get_StExePmt_MBNQ();
    std::optional<bool> is_SExeBeRuning_OneGM(qint32 gameType, const QString& programFolder, qint32 flag);
    // True when this process holds the game type's lock afterwards.
    std::optional<bool> doCrtMutxObj_OChs(qint32 gameType);
    bool doDelMutxObj_OChs(qint32 gameType);
    // One of the KXGOHAS_UPGRADE_* results.
    std::optional<qint32> do_StartApp_UpGrade(const QString& programFolder);
    std::optional<qint32> is_SExeBeRuning_Hall(const QString& programFolder, quint8 flag);

private:
    template <typename Function>
    Function* bind(const char* name);

    QLibrary library_;
};
