#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// An initialisation file with the semantics of the Windows profile functions:
// "[section]" headers and "key=value" lines; section and key names match
// regardless of letter case and the first match wins; writing a key updates
// it in place or appends it (and its section) at the end, keeping every other
// line, comments included, as it was. Content is UTF-8.
//
// The file is read once at construction (or by reload()); the set* calls change
// the text in memory and save() writes it atomically. The write* calls do both.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }
    bool exists() const;

    // Re-reads the file; a missing or unreadable file reads as empty.
    void reload();

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // A missing key or a value that is not a number gives def.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Booleans are integers: any non-zero number is true.
    bool readBool(const QString& section, const QString& key, bool def) const;

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // A section, key or value holding a line break would split its line:
    // it is refused, nothing changes and false is returned.
    bool setString(const QString& section, const QString& key, const QString& value);
    void setInteger(const QString& section, const QString& key, int value);
    void setBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Writes the whole text to a temporary file and renames it over the file;
    // on failure the file is left as it was and false is returned.
    bool save();

    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    // Parses a decimal (or "$"/"0x" hexadecimal) integer as the settings
    // reader does; nullopt when the text is not a number.
    static std::optional<int> parseInteger(const QString& text);

private:
    struct Line {
        QString text;
        QString section;  // set on a "[section]" header line
        QString key;      // set on a "key=value" line
        QString value;
        bool isHeader = false;
        bool isEntry = false;
    };

    int findSection(const QString& section) const;
    // Index of the first entry of key inside the section starting at header.
    int findKey(int header, const QString& key) const;
    int sectionEnd(int header) const;
    static Line parseLine(const QString& text);
    static bool fitsOneLine(const QString& text);

    QString path_;
    std::vector<Line> lines_;
};

}  // namespace platform
