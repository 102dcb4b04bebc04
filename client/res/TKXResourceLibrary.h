#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <stdexcept>

// Our resource libraries are Qt binary resource files ("<NAME>.rcc") in the
// program folder, built from resources/ by rcc. Inside a library an entry is
// found by its type and number under the path
//
//     :/<NAME>/<TYPE>/<NUMBER>
//
// with TYPE one of
//   RCDATA  raw bytes (JPEG, PNG, GIF, animation files, icons, UTF-8 lists)
//   STRING  a string-table entry as UTF-8 text (counts as decimal text)
//   BITMAP  a picture any QImage reader understands
//   WAVE    a complete RIFF wave file
//   CURSOR  a 32 x 32 picture with its hot spot in the middle
// A "PNG" resource is an RCDATA entry holding a PNG file. The program's own
// resources (cursors, tab-button pictures) live in the library "MBNQ".
//
// A file <program folder>/<NAME>/<TYPE>/<NUMBER> beside the program takes the
// place of that entry of an opened library (for instance another server list
// as KXGOL/RCDATA/200).

// A resource that must exist is absent or unreadable (a picture, a count).
class TKXResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One registered library; unregistered again when it goes out of scope.
class TKXResourceLibrary {
public:
    TKXResourceLibrary(const QString& folder, const QString& name);
    ~TKXResourceLibrary();
    TKXResourceLibrary(const TKXResourceLibrary&) = delete;
    TKXResourceLibrary& operator=(const TKXResourceLibrary&) = delete;

    static QString fileNameOf(const QString& name) { return name + QStringLiteral(".rcc"); }

    bool isOpen() const { return open_; }
    QString fileName() const { return fileNameOf(name_); }

    // RCDATA bytes; nullopt when absent.
    std::optional<QByteArray> rcData(int id) const;
    // An RCDATA PNG or a BITMAP decoded; throws when absent or not a picture.
    QImage png(int id) const;
    // The bytes of an RCDATA PNG after checking that they decode; throws like png().
    QByteArray pngData(int id) const;
    // Each RCDATA PNG of the table into its picture; throws like png().
    void readPngs(std::initializer_list<std::pair<int, QImage*>> table) const;
    // count RCDATA PNGs from first upward, in order; throws like png().
    QList<QImage> pngRun(int first, int count) const;
    // An RCDATA JPEG decoded; nullopt when absent, throws when not a picture.
    std::optional<QImage> jpeg(int id) const;
    QImage bitmap(int id) const;
    // A string-table entry; empty when absent.
    QString string(int id) const;
    // A string-table entry that must hold a whole number >= 0 (at most
    // maxCount); throws otherwise.
    int count(int id, int maxCount = 10000) const;
    // WAVE bytes; empty when absent.
    QByteArray wave(int id) const;
    // CURSOR picture; null when absent.
    QImage cursor(int id) const;

private:
    std::optional<QByteArray> entry(const char* type, int id) const;
    QImage picture(const char* type, int id) const;
    QImage decode(const char* type, int id, const QByteArray& bytes) const;
    [[noreturn]] void fail(const char* type, int id, const char* what) const;

    QString name_;
    QString folder_;
    QString path_;
    bool open_ = false;
};
