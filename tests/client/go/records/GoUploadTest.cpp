// The upload of a lesson: the info file's lines, and the multipart POST
// checked part by part by a small HTTP receiver on 127.0.0.1.

#include "client/go/records/TKXGoUploadPost.h"

#include "ControlsTestSupport.h"
#include "FakeModelServices.h"
#include "RecordsTestSupport.h"
#include "client/controls/ImageControl.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/CDlgUpdSvd.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGOLangDic.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace go_upload_test {

namespace {

// Takes one request, keeps its head and body and answers with a text.
class Receiver final : public QObject {
public:
    explicit Receiver(QByteArray answer, int status = 200) : answer_(std::move(answer)), status_(status) {
        // No port is given, so the system picks a free one, and tests build their address from
        // port(). The buffer is never emptied, which is why each upload gets a Receiver of its
        // own.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    quint16 port() const { return server.serverPort(); }

    struct Part {
        QByteArray disposition, contentType, body;
    };
    // The parts of the multipart body, in order.
    QList<Part> parts() const {
        QList<Part> out;
        const qsizetype at = head.indexOf("boundary=");
        // Without a boundary in the head there is nothing to split by, and the caller sees an
        // empty list.
        if (at < 0) return out;
        QByteArray boundary = head.mid(at + 9, head.indexOf("\r\n", at) - at - 9).trimmed();
        // The header may put the boundary in quotes, but the separators in the body carry it
        // without them.
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray sep = "--" + boundary;
        qsizetype pos = body.indexOf(sep);
        while (pos >= 0) {
            const qsizetype start = pos + sep.size();
            // Two dashes right after a separator mark the closing one, so no part follows.
            if (body.mid(start, 2) == "--") break;
            const qsizetype next = body.indexOf(sep, start);
            // A part without a following separator is incomplete and is left out, which a test
            // notices by the number of parts.
            if (next < 0) break;
            // start + 2 skips the line break after the separator, and the length leaves out that
            // break and the one before the next separator. If next - start is 104, the part has
            // 100 bytes.
            const QByteArray raw = body.mid(start + 2, next - start - 4);  // without CRLFs around
            // The first blank line ends the part's headers. Later ones belong to the content and
            // stay in it.
            const qsizetype split = raw.indexOf("\r\n\r\n");
            Part p;
            for (const QByteArray& line : raw.left(split).split('\n')) {
                const QByteArray l = line.trimmed();
                // Header names are compared in lower case, while the value keeps its spelling. 20
                // and 13 are the lengths of the two names with their colons.
                if (l.toLower().startsWith("content-disposition:")) p.disposition = l.mid(20).trimmed();
                if (l.toLower().startsWith("content-type:")) p.contentType = l.mid(13).trimmed();
            }
            p.body = raw.mid(split + 4);
            out << p;
            pos = next;
        }
        return out;
    }

    QTcpServer server;
    QByteArray head, body;
    bool complete = false;

private:
    void read(QTcpSocket* s) {
        // A request can arrive in several pieces, and this runs for each. The bytes pile up here,
        // and nothing is answered until the head and the whole body have come.
        buffer_ += s->readAll();
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0) return;
        head = buffer_.left(end);
        const qsizetype lengthAt = head.toLower().indexOf("content-length:");
        // A head without a length counts as an empty body, so such a request is answered as soon
        // as its head is complete.
        const qint64 length =
            lengthAt < 0
                ? 0
                : head.mid(lengthAt + 15, head.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
        // end + 4 is where the body begins, behind the blank line. With end at 200 and a length of
        // 1000, the answer waits until the buffer holds 1204 bytes.
        if (buffer_.size() - end - 4 < length) return;
        body = buffer_.mid(end + 4, length);
        complete = true;
        s->write("HTTP/1.1 " + QByteArray::number(status_) + " OK\r\nContent-Type: text/html\r\nContent-Length: " +
                 QByteArray::number(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_);
        // The socket closes after the bytes still waiting have been written, so even an answer of
        // several megabytes is not cut off here.
        s->disconnectFromHost();
    }
    QByteArray buffer_;
    QByteArray answer_;
    int status_;
};

TKXUpSvdInfo sampleInfo() {
    // The fields not set here keep their defaults. They still need a line in the info file, as the
    // next test expects all fourteen.
    TKXUpSvdInfo i;
    i.t = QStringLiteral("AB12CD34EF");
    i.u_type = 2;
    i.u_name = QStringLiteral("定式讲座 第一课");
    i.d_currency_type = 3;
    i.d_currency = 1200;
    i.content_type = QStringLiteral("围棋录像10102");
    i.u_user_id = QStringLiteral("teacher1");
    i.u_alias = QStringLiteral("老师");
    // The line break inside the value is on purpose: written as it stands it would split this item
    // over two lines of the info file.
    i.u_lang = QStringLiteral("普通话\r\n讲解");
    i.u_time = 754;
    return i;
}

TEST(GoUploadTest, InfoFileHasItsLinesInOrderWithLineFeedsOnly) {
    const QByteArray bytes = get_UpInfoFileBytes(sampleInfo());
    // The file must begin with its first key and not with a UTF-8 byte order mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 15);  // fourteen items and the empty rest after the last line feed
    EXPECT_TRUE(lines.last().isEmpty());
    const char* keys[] = {"t",          "u_type",   "u_name",     "u_org_id",     "d_currency_type",
                          "d_currency", "d_org_id", "d_password", "content_type", "u_user_id",
                          "u_alias",    "u_lang",   "u_time",     "u_g_type"};
    // Checking each key together with its equals sign at the start of the line fixes both the
    // order and the spelling. Without the sign, u_type would also match a longer key.
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(lines[i].startsWith(QByteArray(keys[i]) + '=')) << keys[i];
    EXPECT_EQ(lines[4], "d_currency_type=3");
    EXPECT_EQ(lines[5], "d_currency=1200");
    EXPECT_EQ(QString::fromUtf8(lines[2]), QStringLiteral("u_name=定式讲座 第一课"));
    // Carriage return and line feed each become one blank, which is why two blanks stand between
    // the words.
    EXPECT_EQ(QString::fromUtf8(lines[11]), QStringLiteral("u_lang=普通话  讲解"));
}

TEST(GoUploadTest, AddressesWithUserInformationAreRefused) {
    // The second argument starts with the port and goes on with the path, so the two arguments are
    // joined by a colon.
    EXPECT_EQ(get_UpLoadUrl("127.0.0.1", "8080/up/load"), QUrl("http://127.0.0.1:8080/up/load"));
    // In a URL, what stands before an @ is user information and what follows is the host. This
    // text would therefore send the upload to another host than the first argument names, so the
    // result has to be invalid.
    EXPECT_FALSE(get_UpLoadUrl("127.0.0.1", "8080@evil.example/x").isValid());
    EXPECT_FALSE(get_UpLoadUrl("user:pw@127.0.0.1", "8080/x").isValid());
    // Without a port number in front, the text is refused as well.
    EXPECT_FALSE(get_UpLoadUrl("127.0.0.1", "x").isValid());
}

TEST(GoUploadTest, ThePostCarriesBothPartsByteForByte) {
    QTemporaryDir dir;
    QByteArray lesson;
    // 7 shares no factor with 256, so the bytes run through all 256 values, zeros and line break
    // characters included. Code that treats the content as text would change or cut it.
    for (int i = 0; i < 70000; ++i) lesson += char(i * 7);
    const QString path = dir.filePath("lesson1.sgd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lesson);
    // Closing writes out what is still buffered; the upload opens the file by its path and would
    // otherwise find it short.
    f.close();

    Receiver receiver("4711");
    QNetworkAccessManager network;
    TKXGoUploadPost upload(network);
    // The spies are connected before the post, so no early signal is missed.
    QSignalSpy done(&upload, &TKXGoUploadPost::finished);
    QSignalSpy progress(&upload, &TKXGoUploadPost::progress);
    const QByteArray info = get_UpInfoFileBytes(sampleInfo());
    ASSERT_TRUE(upload.post(get_UpLoadUrl("127.0.0.1", QString::number(receiver.port()) + "/sign/up"), info, path));
    // Waiting runs the event loop, in which the receiver reads and answers too. A blocking wait
    // would stop both sides.
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(done.first().first().toString(), "4711");
    EXPECT_FALSE(progress.isEmpty());

    EXPECT_TRUE(receiver.head.startsWith("POST /sign/up HTTP/1.1"));
    EXPECT_TRUE(receiver.head.toLower().contains("content-type: multipart/form-data"));
    const QList<Receiver::Part> parts = receiver.parts();
    ASSERT_EQ(parts.size(), 2);
    // The names of the parts, their file names and their order are compared literally. The info
    // part has a fixed file name, while the data part takes that of the chosen file without its
    // folder.
    EXPECT_EQ(parts[0].disposition, "form-data; name=\"u_baseinfo\"; filename=\"upfinfo.tpini\"");
    EXPECT_EQ(parts[0].contentType, "text/plain");
    EXPECT_EQ(parts[0].body, info);
    EXPECT_EQ(parts[1].disposition, "form-data; name=\"u_data\"; filename=\"lesson1.sgd\"");
    EXPECT_EQ(parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(parts[1].body, lesson);
    // The token travels in the body only.
    EXPECT_FALSE(receiver.head.contains("AB12CD34EF"));
}

TEST(GoUploadTest, AFailedPostAnswersEmptyAndAMissingFileSendsNothing) {
    QNetworkAccessManager network;
    TKXGoUploadPost upload(network);
    // The file is opened before anything is sent, so post itself returns false and there is no
    // finished signal to wait for.
    EXPECT_FALSE(upload.post(get_UpLoadUrl("127.0.0.1", "1/x"), "t=1\n", "/nonexistent/file.sgd"));

    QTemporaryDir dir;
    const QString path = dir.filePath("a.sgd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // Listening and closing again yields a port on which nothing listens any more, so the
    // connection is refused at once instead of running into a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QSignalSpy done(&upload, &TKXGoUploadPost::finished);
    ASSERT_TRUE(upload.post(get_UpLoadUrl("127.0.0.1", QString::number(port) + "/x"), "t=1\n", path));
    ASSERT_TRUE(done.wait(10000));
    // A failed transfer reports through the same signal as a successful one. The empty text is
    // what tells them apart.
    EXPECT_TRUE(done.first().first().toString().isEmpty());
}

// An answer longer than any item's number fails the upload; it is not
// taken in whole.
TEST(GoUploadTest, AnOverlongAnswerFailsTheUpload) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.sgd");
    ASSERT_TRUE(testsupport::writeFile(path, "abc"));
    // The limit itself, one byte more and four megabytes. A braced list in a range for needs a
    // single type, so qint64(0) turns the last value into a qint64 like the others.
    for (const qint64 size :
         {TKXGoUploadPost::kMaxAnswerBytes, TKXGoUploadPost::kMaxAnswerBytes + 1, 4 * 1024 * 1024 + qint64(0)}) {
        SCOPED_TRACE(size);
        // The answer consists of digits, as a real item number does, so its length alone decides
        // whether it is accepted.
        Receiver receiver(QByteArray(size, '7'));
        QNetworkAccessManager network;
        TKXGoUploadPost upload(network);
        QSignalSpy done(&upload, &TKXGoUploadPost::finished);
        ASSERT_TRUE(upload.post(get_UpLoadUrl("127.0.0.1", QString::number(receiver.port()) + "/x"), "t=1\n", path));
        ASSERT_TRUE(done.wait(10000));
        const QString answer = done.first().first().toString();
        if (size <= TKXGoUploadPost::kMaxAnswerBytes)
            EXPECT_EQ(answer.size(), size);
        else
            EXPECT_TRUE(answer.isEmpty());
    }
}

// ---- the upload dialog

class UploadHost final : public TKXUpdSvdHost {
public:
    // The tests set url and chosen, the frame reads them, and what the frame asked for or reported
    // is kept in chosenIn, chosenFilter and notes.
    explicit UploadHost(const QString& folder) : folder_(folder) {}
    const TKXGoUserInfo* selfUser() const override { return &self; }
    QString groupName(qint32 grpid) const override { return grpid == 401 ? QStringLiteral("围棋社") : QString(); }
    qint32 clientGame() const override { return game; }
    QString programFolder() const override { return folder_; }
    // The upload test sets url after the dialog is already showing, so the frame has to ask for it
    // when the upload starts and not keep an earlier value.
    QUrl uploadUrl() const override { return url; }
    QString uploadToken() const override { return QStringLiteral("AB12CD34EF"); }
    QNetworkAccessManager& network() override { return network_; }
    // Answers at once with the path set by the test and keeps the folder and filter it was asked
    // with, since a real file dialog would block the test.
    QString chooseUploadFile(const QString& folder, const QString& filter) override {
        chosenIn = folder;
        chosenFilter = filter;
        return chosen;
    }
    void showNote(const QString& text) override { notes << text; }

    TKXGoUserInfo self;
    qint32 game = 0;
    QUrl url;
    QString chosen, chosenIn, chosenFilter;
    QStringList notes;

private:
    QString folder_;
    QNetworkAccessManager network_;
};

class NoBoxes final : public TKXQueryBoxes {
public:
    // Each question is answered with 1 right away, so a box never holds up a test, and its text is
    // kept for comparison.
    int ask(const TKXQueryRequest& r) override {
        shown << r.text;
        return 1;
    }
    QStringList shown;
};

// A Go lesson of 75 seconds.
QByteArray goLesson(int game = TKXGoRecdUtils::GameGo) {
    const QByteArray voice(38 * 50, '\x22');
    // The length of 75 seconds is not typed in anywhere in the dialog. It comes back as u_time=75
    // in the info file, read from the lesson itself.
    return TKXGoRecdUtils::crt_OrvanRecData(game, voice, TKXGoRecdUtils::crtMsgBts_IniA(19, {}, {}), 75,
                                            qint32(voice.size()));
}

class GoUploadDialogTest : public ::testing::Test {
protected:
    // dir is declared before host, so its path exists when host is built from it. Changing the
    // order of the members would hand over the path of an object not yet constructed.
    GoUploadDialogTest()
        : dic(testsupport::readFile(testsupport::sourceDir() +
                                    QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"))),
          host(dir.path()) {
        recordstest::loadLanguageList(lang);
        dic.ini_allIf();
        for (const char* key : {"MNY_GOLD", "MNY_COPPER", "MNY_NOTE2", "MNY_NOTE3"})
            services.setText(QLatin1String(key), lang.text(QLatin1String(key)));
        // These three values reappear in the info file as u_user_id, u_alias and u_org_id.
        host.self.user_id = QStringLiteral("teacher1");
        host.self.user_nickname = QStringLiteral("老师");
        host.self.user_orgid = 401;
        // Opening a file does not create its folder, so writeFile would fail without this one. The
        // file choice is expected to start here as well.
        QDir(dir.path()).mkpath(QStringLiteral("self"));
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("self/") + name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    void choose(TFmUpdSVd& fm, const QString& path) {
        // The path has to be set before the click, because the click calls chooseUploadFile, which
        // returns it.
        host.chosen = path;
        fm.Btn_FileSel->click();
    }
    // Name and language filled, the lesson chosen.
    void fillLesson(TFmUpdSVd& fm, const QString& path) {
        // The blanks around the name must be gone in the info file, which the upload test checks.
        fm.Edit_VdName->setText(QStringLiteral("  定式讲座 "));
        fm.Edit_LGSD->setText(QStringLiteral("普通话"));
        choose(fm, path);
    }

    FakeModelServices services;
    QTemporaryDir dir;
    platform::MapLanguageTexts lang;
    TKXGOLangDic dic;
    UploadHost host;
    NoBoxes boxes;
};

TEST_F(GoUploadDialogTest, FilesAreTakenUpToTheSizeLimitOfTheirKind) {
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDlgUpdSvd dlg(ctx, boxes, dic, host, [] {});
    dlg.show();
    TFmUpdSVd& fm = dlg.frame();
    EXPECT_TRUE(fm.RBtn_SrdRcd->isChecked());
    EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled());
    // Choosing looks at the size and not at the content: these bytes are no lesson, yet the file
    // is taken without a note. The content is judged when the upload is started.
    choose(fm, writeFile("max.sgd", QByteArray(TFmUpdSVd::kLessonMaxBytes, 'x')));
    EXPECT_EQ(host.chosenIn, QDir(dir.path()).filePath("self"));
    EXPECT_TRUE(host.chosenFilter.endsWith("(*.sgd)|*.sgd"));
    EXPECT_TRUE(fm.Btn_SureUpLoad->isEnabled());
    EXPECT_TRUE(host.notes.isEmpty());
    // One byte over the limit gives a note, and the file chosen before stays in place.
    choose(fm, writeFile("over.sgd", QByteArray(TFmUpdSVd::kLessonMaxBytes + 1, 'x')));
    EXPECT_EQ(host.notes, QStringList{lang.text("KXREC_FILEUPATEN")});
    EXPECT_TRUE(fm.Edit_FileSel->text().endsWith("max.sgd"));

    // Record units have their own size limit and file ending, so both kinds are tried at their
    // edge.
    fm.RBtn_SrdSun->click();
    EXPECT_TRUE(fm.RdBtn_GO->isChecked());
    // Clearing the notes lets the count below stand for the oversized unit alone.
    host.notes.clear();
    choose(fm, writeFile("unit.sgn", QByteArray(TFmUpdSVd::kUnitMaxBytes + 1, 'x')));
    EXPECT_EQ(host.notes.size(), 1);
    choose(fm, writeFile("unit2.sgn", QByteArray(TFmUpdSVd::kUnitMaxBytes, 'x')));
    EXPECT_TRUE(fm.Edit_FileSel->text().endsWith("unit2.sgn"));
    EXPECT_TRUE(host.chosenFilter.endsWith("(*.sgn)|*.sgn"));
    choose(fm, writeFile("empty.sgn", QByteArray()));
    EXPECT_TRUE(fm.Edit_FileSel->text().endsWith("unit2.sgn")) << "an empty file is ignored";
}

// Each showing gives the frame the dialog's background under it, under a
// white veil of 208.
TEST_F(GoUploadDialogTest, TheFrameShowsTheDialogsBackgroundVeiled) {
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDlgUpdSvd dlg(ctx, boxes, dic, host, [] {});
    dlg.show();
    const auto* bk = dlg.findChild<ImageControl*>(QStringLiteral("Image_Bak"));
    ASSERT_NE(bk, nullptr);
    ASSERT_FALSE(bk->picture().isNull());
    TFmUpdSVd& fm = dlg.frame();
    const QPoint at(3, 3);
    // The point must show the bare frame; a control lying there would cover the background and
    // spoil the comparison.
    ASSERT_EQ(fm.childAt(at), nullptr);
    // The picture and the frame have different origins, so the point goes through screen
    // coordinates to find the pixel that lies under it.
    const QColor under = bk->picture().pixelColor(bk->mapFromGlobal(fm.mapToGlobal(at)));
    // Mixes the colour with white at 208 of 255. A value of 100 gives 100 + 155 * 208 / 255 = 226,
    // and 0 gives 208.
    const auto veiled = [](int c) { return c + (255 - c) * 208 / 255; };
    const QImage shot = controlstest::screenshot(dlg, "go_records_upload_dialog");
    const QColor shown = shot.pixelColor(dlg.mapFromGlobal(fm.mapToGlobal(at)));
    EXPECT_TRUE(controlstest::near(shown, QColor(veiled(under.red()), veiled(under.green()), veiled(under.blue())), 6))
        << shown.name().toStdString() << " over " << under.name().toStdString();
}

TEST_F(GoUploadDialogTest, BadInputIsRefusedWithItsText) {
    const QString lesson = writeFile("l.sgd", goLesson());
    const QString chessLesson = writeFile("c.sgd", goLesson(TKXGoRecdUtils::GameChineseChess));
    // Each case spoils one input of an otherwise complete form, so the note can come from that
    // input alone.
    struct Case {
        const char* what;
        std::function<void(TFmUpdSVd&)> set;
        const char* key;
    };
    const Case cases[] = {
        {"no name", [](TFmUpdSVd& fm) { fm.Edit_VdName->setText("  "); }, "ERR_NAMECNTEMPTY"},
        {"no language", [](TFmUpdSVd& fm) { fm.Edit_LGSD->clear(); }, "ERR_LGSDCNTEMPTY"},
        {"another game's lesson", [&](TFmUpdSVd& fm) { choose(fm, chessLesson); }, "ERR_VDFILEERROR"},
        {"not a lesson", [&](TFmUpdSVd& fm) { choose(fm, writeFile("junk.sgd", QByteArray(500, 'j'))); },
         "ERR_VDFILEERROR"},
        {"fee too small",
         [](TFmUpdSVd& fm) {
             fm.ChkBx_Fee->click();
             fm.Rdb_Copp->click();
             // 50 lies under the least copper fee, which the expected note names as 100.
             fm.Edt_Fee->setText("50");
         },
         "MNY_NOTE2"},
        {"password missing", [](TFmUpdSVd& fm) { fm.ChkBx_Pwd->click(); }, "MSG_PWDRMIPT"},
    };
    const TKXUiContext ctx = controlstest::makeContext(lang);
    for (const Case& c : cases) {
        TDlgUpdSvd dlg(ctx, boxes, dic, host, [] {});
        dlg.show();
        TFmUpdSVd& fm = dlg.frame();
        fillLesson(fm, lesson);
        c.set(fm);
        // Filling and spoiling the form may leave notes of their own. They are cleared so that the
        // list holds what the upload button brings up.
        host.notes.clear();
        fm.Btn_SureUpLoad->click();
        EXPECT_FALSE(fm.isUploading()) << c.what;
        // The fee note names the money and the least fee.
        const QString want = QByteArrayView(c.key) == "MNY_NOTE2"
                                 ? platform::fillPlaceholders(lang.text("MNY_NOTE2"), {lang.text("MNY_COPPER"), "100"})
                                 : lang.text(QLatin1String(c.key));
        EXPECT_EQ(host.notes, QStringList{want}) << c.what;
    }
}

TEST_F(GoUploadDialogTest, TheDialogsUploadReachesTheReceiverWithEveryPart) {
    const QByteArray bytes = goLesson();
    const QString lesson = writeFile("lesson1.sgd", bytes);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDlgUpdSvd dlg(ctx, boxes, dic, host, [] {});
    dlg.show();
    TFmUpdSVd& fm = dlg.frame();
    EXPECT_TRUE(fm.RBtn_UpTGrp->isEnabled()) << "the user has a group";
    fillLesson(fm, lesson);
    // The third level and the fifth type, counted from 0 as 2 and 4, which gives the category
    // number computed below.
    fm.CBox_FileLV->setCurrentIndex(2);
    fm.CBox_FileTP->setCurrentIndex(4);
    fm.ChkBx_Fee->click();
    fm.Rdb_Copp->click();
    fm.Edt_Fee->clear();
    // The digits are typed one by one, since setting the text at once would skip the regrouping
    // after each key. The comma is for display only: the info file has 1200.
    QTest::keyClicks(fm.Edt_Fee, "1200");
    EXPECT_EQ(fm.Edt_Fee->text(), "1,200") << "the fee is grouped while typed";
    // Both group options are switched on, and the two org lines expected below hold 401, the
    // user's own group.
    fm.ChkBx_LmtGrp->click();
    fm.RBtn_UpTGrp->click();

    Receiver receiver("4711");
    host.url = get_UpLoadUrl("127.0.0.1", QString::number(receiver.port()) + "/sign/up");
    fm.Btn_SureUpLoad->click();
    // No event loop has run since the click, so the answer can not have come in yet. The checks up
    // to the wait therefore see the upload under way.
    EXPECT_TRUE(fm.isUploading());
    EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled());
    // Closing now would end the transfer halfway, so the dialog refuses and puts up one box.
    dlg.close();
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays while the upload runs";
    EXPECT_EQ(boxes.shown, QStringList{lang.text(QStringLiteral("MSG_UPLOADRUNNING"))}) << "and says so";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fm.isUploading(); }, 10000));
    EXPECT_TRUE(host.notes.isEmpty()) << host.notes.join('|').toStdString();

    const QList<Receiver::Part> parts = receiver.parts();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].disposition, "form-data; name=\"u_baseinfo\"; filename=\"upfinfo.tpini\"");
    EXPECT_EQ(parts[1].disposition, "form-data; name=\"u_data\"; filename=\"lesson1.sgd\"");
    EXPECT_EQ(parts[1].body, bytes);
    // 10001 + 2 * 100 + 4 = 10205, with the level counting hundreds and the type ones.
    const QString code = dic.HDSTR_KXGOREC + QString::number(10001 + 2 * 100 + 4);
    const QStringList expected{"t=AB12CD34EF",
                               "u_type=2",
                               QStringLiteral("u_name=定式讲座"),
                               "u_org_id=401",
                               "d_currency_type=3",
                               "d_currency=1200",
                               "d_org_id=401",
                               "d_password=",
                               "content_type=" + code,
                               "u_user_id=teacher1",
                               QStringLiteral("u_alias=老师"),
                               QStringLiteral("u_lang=普通话"),
                               "u_time=75",
                               "u_g_type=0",
                               ""};
    // The whole list is compared, so an extra, missing or moved line fails. The empty string at
    // the end is what follows the last line feed.
    EXPECT_EQ(QString::fromUtf8(parts[0].body).split('\n'), expected);
    EXPECT_FALSE(receiver.head.contains("AB12CD34EF"));

    EXPECT_EQ(fm.Label_RestShow->text(), lang.text("KXREC_MSGUPOK"));
    // The receiver's answer is the number of the new item, and it is shown as it came.
    EXPECT_EQ(fm.Label_SucNum->text(), "4711");
    EXPECT_FALSE(fm.ProgressBar1->isVisible());
    EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled());
    // Choosing the uploaded file again must not allow a second upload of it, so the button stays
    // off.
    choose(fm, lesson);
    EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled()) << "the file of the last upload";
    QTest::qWait(50);
    controlstest::screenshot(dlg, "go_upload_dialog");

    // The same name again is refused; a refusal by the server is shown.
    choose(fm, writeFile("lesson2.sgd", bytes));
    // The first name was typed with blanks around it and this one without. They still count as
    // equal, so the comparison uses the trimmed name.
    fm.Edit_VdName->setText(QStringLiteral("定式讲座"));
    fm.Btn_SureUpLoad->click();
    EXPECT_EQ(host.notes, QStringList{lang.text("ERR_UPFRDEQLNM")});
    // The request itself succeeds here; the answer "0" is how the server says no. The dialog must
    // show a failure although the transfer went well.
    Receiver refusing("0");
    host.url = get_UpLoadUrl("127.0.0.1", QString::number(refusing.port()) + "/sign/up");
    fm.Edit_VdName->setText(QStringLiteral("第二课"));
    fm.Btn_SureUpLoad->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fm.isUploading(); }, 10000));
    EXPECT_EQ(fm.Label_RestShow->text(), lang.text("KXREC_MSGUPFAIL"));
    // A refused upload can be tried again with the same file, unlike one that succeeded.
    EXPECT_TRUE(fm.Btn_SureUpLoad->isEnabled());
}

}  // namespace

}  // namespace go_upload_test
