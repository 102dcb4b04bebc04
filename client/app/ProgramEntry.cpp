#include "ProgramEntry.h"

#include "KXGOHASLibrary.h"

#include "client/model/CKXGoUtils.h"
#include "platform/launch/KXGOHAS.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const QString kIncompleteText = QStringLiteral("程序文件不全，请重新下载安装程序！要进入官网进行下载吗？");
const QString kIncompleteCaption = QStringLiteral("文件损坏");
const QString kAppCaption = QStringLiteral("弈林棋苑");
const QString kUpdaterMissingText = QStringLiteral("文件 KXGoUpGrade.exe 没有找到!");
const QString kUpdaterFailedText = QStringLiteral("文件 KXGoUpGrade.exe 无法启动!");

void askDownload(EntryBoxes& boxes, const QString& caption, const QString& text) {
    if (boxes.warnOkCancel(caption, text)) boxes.openUrl(QUrl(ProgramEntry::kDownloadPage));
}

std::optional<qint32> gameTypeOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < 0 || value > 4) return std::nullopt;
    return value;
}

}  // namespace

void show_FileIncompleteBox(EntryBoxes& boxes) { askDownload(boxes, kIncompleteCaption, kIncompleteText); }

void show_FileIncompleteBox2(EntryBoxes& boxes, const QString& prefix) {
    askDownload(boxes, kAppCaption, prefix + kIncompleteText);
}

void show_AppWarnMsgBox(EntryBoxes& boxes, const QString& text) { boxes.warnOk(kAppCaption, text); }

ProgramEntry::ProgramEntry(QString programFolder, EntryBoxes& boxes)
    : programFolder_(std::move(programFolder)), boxes_(boxes) {}

EntryDecision ProgramEntry::start(const QStringList& parameters) {
    TKXGoUtils::doUpFile_Replace_Start(programFolder_);
    KXGOHASLibrary library(programFolder_);
    const auto incomplete = [this] {
        show_FileIncompleteBox(boxes_);
        return EntryDecision{EntryOutcome::FileIncomplete, {}};
    };
    if (!library.isLoaded()) return incomplete();

    if (parameters.size() <= 3) {
        const std::optional<qint32> started = library.do_StartApp_UpGrade(programFolder_);
        if (!started) return incomplete();
        if (*started == KXGOHAS_UPGRADE_STARTED) return {EntryOutcome::UpdaterStarted, {}};
        show_AppWarnMsgBox(boxes_, *started == KXGOHAS_UPGRADE_MISSING ? kUpdaterMissingText : kUpdaterFailedText);
        return {EntryOutcome::UpdaterNotStarted, {}};
    }

    const std::optional<QString> token = library.Get_StExePmt_MBNQ();
    if (!token) return incomplete();
    TKXLaunchParams params;
    // An empty token (no setting) never matches.
    params.launchFlag = !token->isEmpty() && parameters.at(0) == *token;

    const std::optional<qint32> gameType = gameTypeOf(parameters.at(1));
    if (!gameType) return {EntryOutcome::SilentEnd, {}};
    params.gameType = *gameType;

    const std::optional<bool> running = library.is_SExeBeRuning_OneGM(params.gameType, programFolder_, 1);
    if (!running) return incomplete();
    if (*running) return {EntryOutcome::SilentEnd, {}};

    // A client started at the same moment may take the lock between the
    // check and here: then that one runs and this one ends.
    const std::optional<bool> held = library.doCrtMutxObj_OChs(params.gameType);
    if (!held) return incomplete();
    if (!*held) return {EntryOutcome::SilentEnd, {}};

    params.userId = parameters.at(2);
    params.loginKey = parameters.at(3);
    if (parameters.size() >= 5) params.password = parameters.at(4);
    return {EntryOutcome::Run, params};
}

bool ProgramEntry::finish(qint32 gameType) {
    KXGOHASLibrary library(programFolder_);
    if (!library.isLoaded()) return false;
    library.is_SExeBeRuning_Hall(programFolder_, 1);
    library.doDelMutxObj_OChs(gameType);
    return true;
}

int install_QtTranslations(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    int loaded = 0;
    for (const char* catalogue : {"qtbase", "qtmultimedia"}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(chinese, QLatin1String(catalogue), QStringLiteral("_"), folder) ||
            !QCoreApplication::installTranslator(translator.get()))
            continue;
        // The application keeps it while it runs.
        translator.release()->setParent(&app);
        ++loaded;
    }
    return loaded;
}

std::optional<QRect> windowSlot(const QString& slot, const QRect& available, const QSize& minimum) {
    const QStringList parts = slot.split(u'/');
    bool okPlace = false, okCount = false;
    const int place = parts.size() == 2 ? parts[0].toInt(&okPlace) : 0;
    const int count = parts.size() == 2 ? parts[1].toInt(&okCount) : 0;
    constexpr int kMostPlaces = 16;
    if (!okPlace || !okCount || count < 1 || count > kMostPlaces || place < 1 || place > count || available.isEmpty())
        return std::nullopt;
    const int width = std::max(minimum.width(), available.width() / count);
    const int height = std::max(minimum.height(), available.height());
    const int spread = std::max(0, available.width() - width);
    const int x = available.left() + (count == 1 ? 0 : spread * (place - 1) / (count - 1));
    return QRect(x, available.top(), width, height);
}
