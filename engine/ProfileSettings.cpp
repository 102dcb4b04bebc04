// The profile file and the settings kept in it.

#include "ProfileSettings.h"

#include "GameTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace nuvrad {

namespace {

// The section in which CUsers keeps its name=rank lines.
constexpr const char* Users = "Users";

// Text of nothing but blanks returns early, because substr would throw on the npos start. Past
// that test the second search is bound to find a character.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Looks at the first character only, which works for indented headers because Load trims the lines
// it stores.
bool isHeader(const std::string& line) { return !line.empty() && line[0] == '['; }

// Expects a line that isHeader accepts. Without a closing bracket the rest of the line is the
// name, and text after the bracket is ignored: "[ Option ] x" gives "Option".
std::string headerName(const std::string& line) {
    const auto close = line.find(']');
    return trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// Gives an empty key both for a line without '=' and for one that begins with it; callers that
// must tell these apart look for the '=' themselves.
std::string keyOf(const std::string& line) {
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : trim(line.substr(0, eq));
}

// Splits at the first '=', so "a=b=c" has the value "b=c". Callers make sure that there is a '=';
// without one the whole line would come back.
std::string valueOf(const std::string& line) { return trim(line.substr(line.find('=') + 1)); }

}  // namespace

std::optional<int> ParseDecimal(const std::string& text) {
    const std::string t = trim(text);
    if (t.empty()) return std::nullopt;
    // strtol reports overflow through errno and does not reset it on success, so it has to be
    // cleared first.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // The end pointer must reach the end of the text, which turns down "12a" and a lone sign. The
    // range test matters where long is wider than int.
    if (errno != 0 || end != t.c_str() + t.size() || v < -2147483647L - 1 || v > 2147483647L) return std::nullopt;
    return static_cast<int>(v);
}

int LeadingDecimal(const std::string& text) {
    // The value of the leading digits after an optional sign, 0 without any;
    // held in the int range.
    const std::string t = trim(text);
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    long long v = 0;
    // Holding the value at 2147483648 in every step keeps v * 10 within long long however many
    // digits follow. That bound is one above the largest int so that the negative end can still be
    // reached; the clamp below trims the positive side.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = std::min(v * 10 + (t[i] - '0'), 2147483648LL);
    if (negative) v = -v;
    return static_cast<int>(std::clamp(v, -2147483647LL - 1, 2147483647LL));
}

// ---------------------------------------------------------------- the file

void ProfileFile::Load() {
    lines_.clear();
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(trim(line));
    }
}

// The old file is not touched until the new one is completely written and closed; the rename then
// decides the result.
bool ProfileFile::Save() const {
    const std::string temporary = path_ + ".new";
    {
        // Binary mode keeps the explicit "\r\n" as it is; in text mode Windows would add a second
        // carriage return.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines_) out << line << "\r\n";
        // Closed before the test because buffered output may fail only when it is flushed.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path_.c_str()) == 0;
}

// Section names are compared exactly, upper and lower case included.
int ProfileFile::sectionLine(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (isHeader(lines_[i]) && headerName(lines_[i]) == section) return static_cast<int>(i);
    return -1;
}

// The search ends at the next header, so an equal key in a later section is not found. The extra
// test for '=' keeps an empty key from matching a blank line or a comment.
int ProfileFile::keyLine(const std::string& section, const std::string& key) const {
    const int header = sectionLine(section);
    if (header < 0) return -1;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < lines_.size() && !isHeader(lines_[i]); ++i)
        if (keyOf(lines_[i]) == key && lines_[i].find('=') != std::string::npos) return static_cast<int>(i);
    return -1;
}

// A key that is present without a value gives an empty string, not nullopt.
std::optional<std::string> ProfileFile::Read(const std::string& section, const std::string& key) const {
    const int at = keyLine(section, key);
    if (at < 0) return std::nullopt;
    return valueOf(lines_[static_cast<std::size_t>(at)]);
}

// Changes only the lines in memory; the caller has to Save. A known key keeps its place in the
// file. The key must hold no '=' and the whole entry no line break, or it would not be found
// again.
void ProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) {
    const std::string line = key + "=" + value;
    const int at = keyLine(section, key);
    if (at >= 0) {
        lines_[static_cast<std::size_t>(at)] = line;
        return;
    }
    int header = sectionLine(section);
    if (header < 0) {
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
        return;
    }
    // After the section's last key=value line.
    std::size_t end = static_cast<std::size_t>(header) + 1;
    // Going past the last key=value line rather than to the section's end keeps blank lines before
    // the next header where they are. With the header at 4, keys at 5 and 7 and a blank at 8, the
    // new line goes in at 8. A section without keys gets it right under the header.
    for (std::size_t i = end; i < lines_.size() && !isHeader(lines_[i]); ++i)
        if (lines_[i].find('=') != std::string::npos) end = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), line);
}

// The fallback covers both a missing key and a value that is not a whole decimal number.
int ProfileFile::ReadInt(const std::string& section, const std::string& key, int fallback) const {
    const auto text = Read(section, key);
    if (!text) return fallback;
    return ParseDecimal(*text).value_or(fallback);
}

void ProfileFile::WriteInt(const std::string& section, const std::string& key, int value) {
    Write(section, key, std::to_string(value));
}

// Rebuilds the list in three parts: up to and including the header, the key=value lines before the
// key, and everything after it. From the header, "a=1", a blank and "b=2", removing b leaves the
// header and "a=1". Only memory changes until Save.
bool ProfileFile::Remove(const std::string& section, const std::string& key) {
    const int header = sectionLine(section);
    const int at = keyLine(section, key);
    if (at < 0) return false;
    // Blank and key-less lines met on the way to the key go with it.
    std::vector<std::string> kept(lines_.begin(), lines_.begin() + header + 1);
    for (int i = header + 1; i < at; ++i)
        if (lines_[static_cast<std::size_t>(i)].find('=') != std::string::npos)
            kept.push_back(lines_[static_cast<std::size_t>(i)]);
    kept.insert(kept.end(), lines_.begin() + at + 1, lines_.end());
    lines_ = std::move(kept);
    return true;
}

// A key that stands twice in the section is listed twice, whereas Read finds only the first.
std::vector<std::pair<std::string, std::string>> ProfileFile::Entries(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    const int header = sectionLine(section);
    if (header < 0) return out;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < lines_.size() && !isHeader(lines_[i]); ++i)
        if (lines_[i].find('=') != std::string::npos) out.emplace_back(keyOf(lines_[i]), valueOf(lines_[i]));
    return out;
}

// ---------------------------------------------------------------- users

void CUsers::Load() {
    names_.clear();
    ranks_.clear();
    profile_.Load();
    for (const auto& [name, value] : profile_.Entries(Users)) {
        names_.push_back(name);
        ranks_.push_back(LeadingDecimal(value));
    }
}

void CUsers::Add(const std::string& name, int rank) {
    names_.push_back(name);
    ranks_.push_back(rank);
    profile_.WriteInt(Users, name, rank);
    profile_.Save();
}

bool CUsers::SetCurrentRank(int rank) {
    // `current` is a public member that can hold anything, -1 for no user included, so it is
    // checked before it is used as an index.
    if (current < 0 || current >= count()) return false;
    ranks_[static_cast<std::size_t>(current)] = rank;
    profile_.WriteInt(Users, names_[static_cast<std::size_t>(current)], rank);
    profile_.Save();
    return true;
}

int CUsers::IndexOf(const std::string& name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

// An unknown name gives RankNotGiven.
int CUsers::RankOf(const std::string& name) const {
    const int i = IndexOf(name);
    return i < 0 ? RankNotGiven : ranks_[static_cast<std::size_t>(i)];
}

std::string CUsers::Remove(int index) {
    if (index < 0 || index >= count()) return {};
    // Copied before the erase, since the name is still needed for the profile and as the result.
    const std::string name = names_[static_cast<std::size_t>(index)];
    names_.erase(names_.begin() + index);
    ranks_.erase(ranks_.begin() + index);
    // Keeps `current` on the same user: after removing index 1, a current of 3 becomes 2. If the
    // current user is the one removed, there is none afterwards.
    if (current == index)
        current = -1;
    else if (current > index)
        --current;
    // The file is read again first, so the removal applies to what is on disk, and profile changes
    // not yet saved are dropped.
    profile_.Load();
    if (profile_.Remove(Users, name)) profile_.Save();
    return name;
}

std::string CUsers::DisplayText(int index) const {
    if (index < 0 || index >= count()) return {};
    return names_[static_cast<std::size_t>(index)] + " (" + RankText(ranks_[static_cast<std::size_t>(index)]) + ")";
}

// ---------------------------------------------------------------- computer names

int CComputerNames::Find(const std::string& name) const {
    for (const auto* list : {&first, &second}) {
        const auto it = std::find(list->begin(), list->end(), name);
        if (it != list->end()) return static_cast<int>(it - list->begin());
    }
    return -1;
}

std::string CComputerNames::Name(int position, int list) const {
    const std::vector<std::string>& names = list == 1 ? first : second;
    // Count is the length of the first list and limits both; the second list may be shorter, hence
    // the extra test.
    if (position < 0 || position >= Count() || position >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(position)];
}

int CComputerNames::RankOfName(const std::string& name) const {
    const int p = Find(name);
    if (p != 0 && Count() >= p) return RankOfPosition(p);
    return RankNotGiven;
}

std::vector<std::string> CComputerNames::ComboNames(int list) const {
    const std::vector<std::string>& names = list == 1 ? first : second;
    return {names.begin(), names.begin() + std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(names.size()))};
}

// ---------------------------------------------------------------- windows and options

void WriteWindowPosition(ProfileFile& profile, const std::string& window, const WindowPlacement& p) {
    // Ten ints of at most 11 characters, nine colons and the end mark need 120 bytes at most.
    char text[160];
    std::snprintf(text, sizeof text, "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                  p[8], p[9]);
    profile.Write("Window Position", window, text);
}

// The numbers are collected in a local copy and handed over only at the end, so no failure on the
// way can leave the caller's placement half changed.
bool ReadWindowPosition(const ProfileFile& profile, const std::string& window, WindowPlacement& placement) {
    const auto stored = profile.Read("Window Position", window);
    if (!stored) return false;
    // Only the first 60 characters count; ten numbers of five characters with their nine colons
    // take 59.
    const std::string text = stored->substr(0, 60);
    WindowPlacement read{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The last number takes all the remaining text, so an eleventh field leaves a colon in it
        // and ParseDecimal turns the whole entry down.
        const std::size_t colon = i + 1 < read.size() ? text.find(':', from) : text.size();
        if (colon == std::string::npos) return false;
        const auto v = ParseDecimal(text.substr(from, colon - from));
        if (!v) return false;
        read[i] = *v;
        from = colon + 1;
    }
    // Only the maximized position is checked; a coordinate outside its range becomes -1, and the
    // rest of the placement is still used.
    if (read[4] < -10 || read[4] > 1024) read[4] = -1;
    if (read[5] < -10 || read[5] > 768) read[5] = -1;
    placement = read;
    return true;
}

int ReadOption(const ProfileFile& profile, const std::string& option, int fallback) {
    return profile.ReadInt("Option", option, fallback);
}

void WriteOption(ProfileFile& profile, const std::string& option, int value) {
    profile.WriteInt("Option", option, value);
}

// The key is the window and the status joined by a blank, so "Main" and "Open" are stored under
// "Main Open". The writing function below has to build it the same way.
int ReadWindowStatus(const ProfileFile& profile, const std::string& window, const std::string& status, int fallback) {
    return profile.ReadInt("Window Status", window + " " + status, fallback);
}

void WriteWindowStatus(ProfileFile& profile, const std::string& window, const std::string& status, int value) {
    profile.WriteInt("Window Status", window + " " + status, value);
}

}  // namespace nuvrad
