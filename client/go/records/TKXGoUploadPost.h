#pragma once

// The upload of a recorded lesson or a record unit to the service's web
// server: the info file of key=value lines, and the HTTP POST of multipart
// form data with the info file ("u_baseinfo") and the chosen file
// ("u_data"). The answer is the new item's number, "0" for a refusal.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct TKXUpSvdInfo {
    QString t;          // the upload token from the settings
    qint32 u_type = 2;  // 2 a recorded lesson, 1 a record unit
    QString u_name;
    qint32 u_org_id = 0;
    qint32 d_currency_type = 0;
    qint64 d_currency = 0;
    qint32 d_org_id = 0;
    QString d_password;
    QString content_type;
    QString u_user_id;
    QString u_alias;
    QString u_lang;
    qint32 u_time = 0;
    qint32 u_g_type = 0;
};

// The info file: one key=value line per item, each ended by a line feed,
// UTF-8 without byte-order mark. Line breaks inside values become blanks.
QByteArray get_UpInfoFileBytes(const TKXUpSvdInfo& info);

// The upload address: "http://" + the server's host + ":" + the configured
// port and path. Invalid (empty) for an address with user information or
// another scheme.
QUrl get_UpLoadUrl(const QString& host, const QString& portAndPath);

class TKXGoUploadPost final : public QObject {
    Q_OBJECT
public:
    // The longest answer taken: a number, with room for blanks and a
    // short page around it. A longer answer fails the upload.
    static constexpr qint64 kMaxAnswerBytes = 4096;

    explicit TKXGoUploadPost(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~TKXGoUploadPost() override;

    // Starts the POST; false (nothing sent) for an invalid address or a
    // file that cannot be read.
    bool post(const QUrl& url, const QByteArray& infoFile, const QString& dataPath);
    bool isRunning() const { return !reply_.isNull(); }

signals:
    void progress(qint64 sent, qint64 total);
    // The answer's text; empty when the POST failed.
    void finished(const QString& answer);

private:
    // What arrived of the answer, up to the cap; beyond it the POST stops.
    void take_Answer();
    void done();

    QNetworkAccessManager& network_;
    QPointer<QNetworkReply> reply_;
    QByteArray answer_;
    bool tooLong_ = false;
};
