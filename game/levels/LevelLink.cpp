/*
 * Turns a level line into link text and back, with Check as the gate at both ends. Encode runs
 * Check first, then packs the parsed cells into half-bytes and writes the bytes as base64url.
 * Decode undoes those steps, builds the line again and hands it to Check. So a successful result
 * in either direction has parsed, holds a box and can be cleared.
 */
#include "levels/LevelLink.h"

#include "levels/KubroLevelsParser.h"
#include "levels/LevelSolver.h"
#include "levels/MoveDirections.h"

#include <span>
#include <vector>

namespace {
constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// This half-byte marks a run and also serves as the final filler. The half after it holds the
// length less 2, so one run covers 2 to 17 cells.
constexpr int RUN = 15;

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Old bits are left to fall off the top of the buffer, since the mask only takes the six bits
// wanted. Three bytes make exactly four characters.
std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(ALPHABET[(buffer >> bits) & 63u]);
        }
    }
    if (bits > 0) text.push_back(ALPHABET[(buffer << (6 - bits)) & 63u]);
    return text;
}

// Bytes are appended as they complete, so on false the output may hold a partial result that the
// caller must drop. At most 13 bits are pending at once, which is why 16 bits of buffer are
// enough.
bool FromBase64(std::string_view text, std::vector<unsigned char>& bytes) {
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = ValueOf(c);
        if (value < 0) return false;
        buffer = ((buffer << 6) | static_cast<unsigned>(value)) & 0xFFFFu;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFFu));
        }
    }
    // What is left must be the zero bits that filled the last character.
    return bits < 6 && (buffer & ((1u << bits) - 1u)) == 0;
}

LevelLinkRead Refuse(std::string problem) { return {false, {}, std::move(problem)}; }
}  // namespace

LevelLinkRead LevelLink::Check(std::string_view line) {
    LevelData data;
    if (!KubroLevelsParser().ParseLine(line, data)) {
        return Refuse("it is not a level (sides 1 to " + std::to_string(KubroLevelsParser::MAX_SIDE) + ", a digit per cell)");
    }
    const SolveReport report = LevelSolver().Solve(data);
    if (report.Boxes == 0) return Refuse("it holds no box");
    if (!report.Solvable) return Refuse("its boxes can never all leave");
    return {true, std::string(line), {}};
}

std::string LevelLink::Encode(std::string_view line) {
    if (!Check(line).Ok) return {};
    LevelData data;
    KubroLevelsParser().ParseLine(line, data);
    std::vector<int> halves;
    const int cells = data.CellCount();
    // A lone empty cell is written as a plain 0, because a run costs two halves. Twenty empty
    // cells become 15, 15 (17 cells) and then 15, 1 (3 cells).
    for (int cell = 0; cell < cells;) {
        const int code = data.CellCode(cell);
        int run = 0;
        while (code == 0 && cell + run < cells && data.CellCode(cell + run) == 0 && run < RUN + 2) ++run;
        if (run >= 2) {
            halves.push_back(RUN);
            halves.push_back(run - 2);
            cell += run;
        } else {
            halves.push_back(code);
            ++cell;
        }
    }
    // Halves are packed in pairs, so an odd count needs a filler. A single cell of code 3 gives 3,
    // 15 and thus the byte 63.
    if (halves.size() % 2 == 1) halves.push_back(RUN);
    std::vector<unsigned char> bytes{static_cast<unsigned char>(data.Depth), static_cast<unsigned char>(data.Width),
                                     static_cast<unsigned char>(data.Height)};
    for (std::size_t i = 0; i < halves.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(halves[i] << 4 | halves[i + 1]));
    return VERSION + Base64(bytes);
}

LevelLinkRead LevelLink::Decode(std::string_view text) {
    if (text.empty()) return Refuse("the link holds no level");
    if (text.size() > MAX_TEXT) return Refuse("the link is too long for a level");
    if (text.front() != VERSION) return Refuse("the link is not a level link");
    std::vector<unsigned char> bytes;
    if (!FromBase64(text.substr(1), bytes) || bytes.size() < 3) return Refuse("the link is damaged");
    const int depth = bytes[0], width = bytes[1], height = bytes[2];
    const int max = KubroLevelsParser::MAX_SIDE;
    if (depth < 1 || width < 1 || height < 1 || depth > max || width > max || height > max) {
        return Refuse("the level is larger than " + std::to_string(max) + " cells a side");
    }
    // The sides are bounded before this point, so the reservation below cannot be blown up by a
    // damaged header.
    const long long cells = static_cast<long long>(depth) * width * height;
    std::string digits;
    digits.reserve(static_cast<std::size_t>(cells));
    std::vector<int> halves;
    for (std::size_t i = 3; i < bytes.size(); ++i) {
        halves.push_back(bytes[i] >> 4);
        halves.push_back(bytes[i] & 15);
    }
    for (std::size_t i = 0; i < halves.size(); ++i) {
        const int half = halves[i];
        if (half <= 9) {
            digits.push_back(static_cast<char>('0' + half));
        } else if (half == RUN && i + 1 < halves.size()) {
            // The length half is consumed here, so a 15 in that place is a length and not a new
            // run.
            digits.append(static_cast<std::size_t>(halves[++i] + 2), '0');
        } else if (half == RUN && i + 1 == halves.size()) {
            break;  // the filler of an odd count
        } else {
            return Refuse("the link is damaged");
        }
        // Testing after each step stops an overlong text early: one step adds at most 17 digits.
        if (static_cast<long long>(digits.size()) > cells) return Refuse("the link is damaged");
    }
    if (static_cast<long long>(digits.size()) != cells) return Refuse("the link is damaged");
    const std::string line = std::to_string(depth) + "|" + std::to_string(width) + "|" + std::to_string(height) + "|" + digits;
    return Check(line);
}
