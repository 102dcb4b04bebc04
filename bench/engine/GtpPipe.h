/*
 * Runs a `gnugo` child process and talks to it in text lines. The constructor forks and ties the
 * child's standard input and output to two pipes, command() writes one line and reads up to the
 * blank line that ends a GTP answer, and the destructor sends quit and waits for the child.
 * running() must be asked before other commands, since a failed pipe leaves both streams null. Two
 * free functions convert between GTP vertices and board coordinates.
 */
#pragma once

// GNU Go in GTP mode over two pipes, for the engine's report programs.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace enginebench {

// GNU Go in GTP mode over two pipes.
class GtpPipe {
public:
    explicit GtpPipe(unsigned seed, int level = 1) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            const std::string seedText = std::to_string(seed);
            const std::string levelText = std::to_string(level);
            // execlp returns only when it fails, so the fixed path is tried when PATH has no
            // gnugo.
            for (const char* program : {"gnugo", "/usr/games/gnugo"})
                execlp(program, program, "--mode", "gtp", "--level", levelText.c_str(), "--seed", seedText.c_str(),
                       static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent gives up the child's ends. If it kept the write end open, fgets would never
        // see end of file after the child exits.
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(fromChild[0], "r");
        out_ = fdopen(toChild[1], "w");
    }
    ~GtpPipe() {
        if (out_) {
            std::fputs("quit\n", out_);
            std::fclose(out_);
        }
        if (in_) std::fclose(in_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    GtpPipe(const GtpPipe&) = delete;
    GtpPipe& operator=(const GtpPipe&) = delete;

    bool running() { return pid_ > 0 && in_ && out_ && command("name").has_value(); }

    // The answer without "= ", or nothing on an error answer.
    std::optional<std::string> command(const std::string& line) {
        std::fputs((line + "\n").c_str(), out_);
        std::fflush(out_);
        std::string answer;
        char buffer[4096];
        bool first = true;
        bool failed = false;
        while (std::fgets(buffer, sizeof buffer, in_)) {
            std::string text(buffer);
            if (text == "\n") {
                if (first) continue;
                break;
            }
            if (first) {
                failed = text[0] == '?';
                // Cuts the status mark and the space after it: "= D4" becomes "D4".
                text = text.size() > 2 ? text.substr(2) : std::string();
                first = false;
            }
            answer += text;
        }
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' ')) answer.pop_back();
        if (failed) return std::nullopt;
        return answer;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// A GTP vertex ("D4") as 1-based (x, y), y counted from the top row.
inline bool parseVertex(const std::string& v, int size, int& x, int& y) {
    if (v.size() < 2) return false;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
    if (letter < 'A' || letter > 'T' || letter == 'I') return false;
    // GTP has no column I, so J is column 9. "D4" on 9 lines gives x = 4 and y = 9 - 4 + 1 = 6.
    // "PASS" reads as row 0, so y = 10 and the range check below rejects it.
    x = letter - 'A' + 1 - (letter > 'I' ? 1 : 0);
    const int row = std::atoi(v.c_str() + 1);
    y = size - row + 1;
    return x >= 1 && x <= size && y >= 1 && y <= size;
}

// The GTP vertex of 1-based (x, y), y counted from the top row.
inline std::string vertexOf(int x, int y, int size) {
    const char letter = static_cast<char>('A' + x - 1 + (x >= 9 ? 1 : 0));
    return std::string(1, letter) + std::to_string(size - y + 1);
}

}  // namespace enginebench
