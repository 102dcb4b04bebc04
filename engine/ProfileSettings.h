#pragma once

// The settings of the engine's application classes in one profile file of
// sections and key=value lines: the human users with their ranks, window
// placements, options and window states; and the computer players' names.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nuvrad {

// A profile file held as its lines: sections in brackets, key=value lines,
// everything else (comments, blank lines) kept as it stands. Keys are found
// by their first match in the first section of that name.
class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    // Reads the file (an absent file is an empty profile).
    void Load();
    // Writes all or nothing: a new file put in place of the old.
    bool Save() const;

    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    void Write(const std::string& section, const std::string& key, const std::string& value);
    int ReadInt(const std::string& section, const std::string& key, int fallback) const;
    void WriteInt(const std::string& section, const std::string& key, int value);
    // Drops the key's line and the blank or key-less lines before it in its section.
    bool Remove(const std::string& section, const std::string& key);
    // The key=value pairs of a section, in file order.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& path() const { return path_; }

private:
    // The line of the section's header, or -1.
    int sectionLine(const std::string& section) const;
    int keyLine(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<std::string> lines_;
};

// A decimal integer that fills the whole text (blanks around allowed); none
// for anything else or a value beyond the int range.
std::optional<int> ParseDecimal(const std::string& text);
// The decimal value of a text's leading digits (after an optional sign), 0
// when it starts with none.
int LeadingDecimal(const std::string& text);

class CUsers {
public:
    explicit CUsers(ProfileFile& profile) : profile_(profile) {}

    void Load();
    void Add(const std::string& name, int rank);
    // False when there is no current user.
    bool SetCurrentRank(int rank);
    int RankOf(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    // The removed name; empty for an index outside the list.
    std::string Remove(int index);
    std::string DisplayText(int index) const;
    // What a combo box of the users shows, in order.
    const std::vector<std::string>& Names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }
    int current = -1;

private:
    ProfileFile& profile_;
    std::vector<std::string> names_;
    std::vector<int> ranks_;
};

// The computer players' two name lists; where a position's rank comes from
// is the derived class's.
class CComputerNames {
public:
    virtual ~CComputerNames() = default;
    int Find(const std::string& name) const;
    int Count() const { return static_cast<int>(first.size()); }
    std::string Name(int position, int list) const;
    int RankOfName(const std::string& name) const;
    virtual int RankOfPosition(int position) const = 0;
    // The names a combo box shows: at most the first five of the list.
    std::vector<std::string> ComboNames(int list) const;

    std::vector<std::string> first;
    std::vector<std::string> second;
};

// flags, show command, minimized x and y, maximized x and y, normal
// rectangle left, top, right, bottom.
using WindowPlacement = std::array<int, 10>;

void WriteWindowPosition(ProfileFile& profile, const std::string& window, const WindowPlacement& placement);
// Leaves the placement unchanged unless all ten numbers are stored.
bool ReadWindowPosition(const ProfileFile& profile, const std::string& window, WindowPlacement& placement);
int ReadOption(const ProfileFile& profile, const std::string& option, int fallback);
void WriteOption(ProfileFile& profile, const std::string& option, int value);
int ReadWindowStatus(const ProfileFile& profile, const std::string& window, const std::string& status, int fallback);
void WriteWindowStatus(ProfileFile& profile, const std::string& window, const std::string& status, int value);

}  // namespace nuvrad
