#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

#include "client/controls/TKXUiContext.h"

class ImageControl;
class QLabel;

// A small wait box that opens a page of the service's web site for the
// user. The jump goes to the system's browser through an opener; no
// password is written into a page, a log or a file.
class TDlgToZKNet : public QDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    TDlgToZKNet(const TKXUiContext& ctx, UrlOpener opener, QWidget* parent = nullptr);

    // Prepares the jump to jpurl (http or https only); false when refused.
    bool iniJmpUrl(const QString& jpurl);
    // The web page address of text; empty unless it is an http or https
    // address with a host.
    static QUrl webUrl(const QString& text);
    bool isload() const { return isload_; }

    ImageControl* Image_Bg;
    QLabel* Label1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void WebBs_SShowDocumentComplete();

    UrlOpener opener_;
    QUrl target_;
    bool isload_ = false;
};
