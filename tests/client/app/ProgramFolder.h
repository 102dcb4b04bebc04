#pragma once

// What the main-window tests share: a program folder that links to the
// build's generated libraries, a server list of local servers, the test
// peer's hall script, and entry and query boxes that only record their texts.

#include "TestSupport.h"

#include "client/app/ProgramEntry.h"
#include "client/dlgfrms/TKXQueryBoxes.h"

#include "TestPeer.h"

#include <functional>
#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace apptest {

// Links the resource libraries and data files of the build into folder.
inline void linkProgramFiles(const QString& folder) {
    const QDir bin(QCoreApplication::applicationDirPath());
    QStringList files = bin.entryList({QStringLiteral("*.rcc")}, QDir::Files);
    files << QStringLiteral("KXGONBM.dat") << QStringLiteral("ZKUsGrp.dat") << QStringLiteral("libNuvrad.so");
    for (const QString& file : files) QFile::link(bin.filePath(file), QDir(folder).filePath(file));
}

// Servers "Local 1", "Local 2", ... on 127.0.0.1, each with its query and
// UDP port.
inline QByteArray localServerList(const QList<std::pair<quint16, quint16>>& ports) {
    QByteArray text = "SERVERCOUNT=" + QByteArray::number(ports.size()) + "\n";
    for (int i = 0; i < ports.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        text += "SERVERID" + n + "=100" + n + "\nSEVNAME" + n + "=Local " + n + "\nSEVRTCT" + n + "=1\n";
        text += "SEVRTNAME" + n + "_1=here\nSEVADDRESS" + n + "_1=127-0-0-1\n";
        text += "SEVPORT" + n + "_1=" + QByteArray::number(ports[i].first) + "\n";
        text += "SEVUDPPORT" + n + "_1=" + QByteArray::number(ports[i].second) + "\n";
    }
    return text;
}

// The test peer's script of a small hall.
inline QString hallPeerScriptPath() { return testsupport::sourceDir() + QStringLiteral("/tools/testpeer/hall.peer"); }
inline QString hallPeerScript() { return QString::fromUtf8(testsupport::readFile(hallPeerScriptPath())); }

// The reply to a user-information request for "u1002": the same block for
// every game, one room position, operation mark 2 (show the position).
inline QString userInfoReplyStep() {
    const QString game =
        QStringLiteral("i:15,i:10,s:2102,s:,s:10-6-3-1,s:5-2-2-1,s:0-0-0-0,s:0-0-0-0,s:0-0-0-0,i:1,i:0,i:2,i:0,i:1");
    QString reply =
        QStringLiteral("[s:u1002,s:Ruoshui,i:86,i:0,b:1,i:1902,i:0,i:0,i:0,i:0,s:3,s:2026-12-01 20:15,s:12345");
    for (int g = 0; g < 5; ++g) reply += u',' + game;
    reply += QStringLiteral(",i:500,s:1001,[[i:7,i:0,i:3,i:3]],i:2]");
    return QStringLiteral("\non normal 120: send 1 121 ") + reply + u'\n';
}

// Links the program files into folder and starts the test peer on the
// small hall; an error text, empty when all went well.
inline QString startHallRun(const QTemporaryDir& folder, TestPeer& peer) {
    if (!folder.isValid()) return QStringLiteral("no temporary folder");
    linkProgramFiles(folder.path());
    if (!peer.listen()) return QStringLiteral("the test peer does not listen");
    QString error;
    if (!peer.loadScript(hallPeerScript(), &error)) return error;
    return {};
}

// Entry boxes that answer no and keep the texts they were to show.
class RecordingEntryBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString& text) override {
        shown << text;
        return false;
    }
    void warnOk(const QString&, const QString& text) override { shown << text; }
    bool openUrl(const QUrl&) override { return true; }
    QStringList shown;
};

// Query boxes that answer OK (unless told otherwise) and keep the texts
// and the requests they were to show.
class RecordingQueryBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        requests << request;
        if (whileOpen) std::exchange(whileOpen, nullptr)();
        return answerOf ? answerOf(request) : 1;
    }
    QStringList shown;
    QList<TKXQueryRequest> requests;
    // The answer to a box; null: OK.
    std::function<int(const TKXQueryRequest&)> answerOf;
    // Runs once while the next box is open, as the event loop of a real box
    // would run what arrives meanwhile.
    std::function<void()> whileOpen;
};

// Entry boxes that refuse and show nothing; the addresses they were to open are kept.
class NoEntryBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString&) override { return false; }
    void warnOk(const QString&, const QString&) override {}
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

}  // namespace apptest
