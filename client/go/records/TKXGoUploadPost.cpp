/*
 * Builds the info file and the address of an upload and runs one multipart POST at a time. post
 * hands the reply's signals to take_Answer, which collects the answer up to a cap, and to done,
 * which ends the run and emits finished once with the text or an empty string. reply_ is the
 * running state: set by post, cleared by done.
 */
#include "TKXGoUploadPost.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr auto kInfoFileName = "upfinfo.tpini";

// Keeps a value on its own line, since a line break inside it would start a new key=value line;
// "a\r\nb" becomes "a", two blanks and "b".
QString flat(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

QHttpPart filePart(const QString& name, const QString& fileName, const QByteArray& contentType) {
    QHttpPart part;
    QString safe = fileName;
    // A quote in the file name would end the quoted filename value early.
    safe.replace(u'"', u'_');
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, safe));
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return part;
}

}  // namespace

QByteArray get_UpInfoFileBytes(const TKXUpSvdInfo& i) {
    const std::pair<const char*, QString> lines[] = {
        {"t", i.t},
        {"u_type", QString::number(i.u_type)},
        {"u_name", i.u_name},
        {"u_org_id", QString::number(i.u_org_id)},
        {"d_currency_type", QString::number(i.d_currency_type)},
        {"d_currency", QString::number(i.d_currency)},
        {"d_org_id", QString::number(i.d_org_id)},
        {"d_password", i.d_password},
        {"content_type", i.content_type},
        {"u_user_id", i.u_user_id},
        {"u_alias", i.u_alias},
        {"u_lang", i.u_lang},
        {"u_time", QString::number(i.u_time)},
        {"u_g_type", QString::number(i.u_g_type)},
    };
    QByteArray out;
    for (const auto& [key, value] : lines) out += QByteArray(key) + '=' + flat(value).toUtf8() + '\n';
    return out;
}

QUrl get_UpLoadUrl(const QString& host, const QString& portAndPath) {
    const QUrl url(QStringLiteral("http://") + host + u':' + portAndPath, QUrl::StrictMode);
    // The parsed host must equal the one given: an "@" in portAndPath would turn the wanted host
    // into user information and put another in its place.
    if (!url.isValid() || url.scheme() != QLatin1String("http") || !url.userInfo().isEmpty() || url.host() != host)
        return {};
    return url;
}

TKXGoUploadPost::TKXGoUploadPost(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), network_(network) {}

TKXGoUploadPost::~TKXGoUploadPost() {
    if (reply_) {
        // abort emits finished at once, which would run done on an object being destroyed, so the
        // signals are cut first.
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool TKXGoUploadPost::post(const QUrl& url, const QByteArray& infoFile, const QString& dataPath) {
    if (!url.isValid() || isRunning()) return false;
    auto data = std::make_unique<QFile>(dataPath);
    if (!data->open(QIODevice::ReadOnly)) return false;

    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart info = filePart(QStringLiteral("u_baseinfo"), QLatin1String(kInfoFileName), "text/plain");
    info.setBody(infoFile);
    multi->append(info);
    QHttpPart file = filePart(QStringLiteral("u_data"), QFileInfo(dataPath).fileName(), "application/octet-stream");
    file.setBodyDevice(data.get());
    // The part only refers to the file, which must stay open while it is sent; multi owns it from
    // here, and the reply owns multi below.
    data.release()->setParent(multi);
    multi->append(file);

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    answer_.clear();
    tooLong_ = false;
    reply_ = network_.post(request, multi);
    multi->setParent(reply_);
    connect(reply_, &QNetworkReply::uploadProgress, this, &TKXGoUploadPost::progress);
    connect(reply_, &QNetworkReply::readyRead, this, [this] { take_Answer(); });
    connect(reply_, &QNetworkReply::finished, this, [this] { done(); });
    return true;
}

void TKXGoUploadPost::take_Answer() {
    if (!reply_ || tooLong_) return;
    // Asks for one byte beyond the cap, so 4096 bytes pass and a 4097th shows that the answer is
    // too long.
    answer_ += reply_->read(kMaxAnswerBytes + 1 - answer_.size());
    if (answer_.size() <= kMaxAnswerBytes) return;
    tooLong_ = true;
    reply_->abort();
}

void TKXGoUploadPost::done() {
    take_Answer();
    QNetworkReply* reply = reply_;
    // Cleared before finished is emitted, so a receiver can call post again at once.
    reply_.clear();
    if (!reply) return;
    const bool ok = reply->error() == QNetworkReply::NoError && !tooLong_;
    const QString answer = ok ? QString::fromUtf8(answer_).trimmed() : QString();
    answer_.clear();
    reply->deleteLater();
    emit finished(answer);
}
