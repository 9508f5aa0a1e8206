// The level text: the loader's preparation and cutting, the parser on every line, the check that
// a levels file begins with a level. A parsed level keeps within the largest pillar.
#include "FuzzCommon.h"
#include "levels/KubroLevelsParser.h"
#include "levels/KubroLevelsTextLoader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const KubroLevelsParser parser;
    for (const std::string& line : KubroLevelsTextLoader::SplitLevelText(text)) {
        LevelData level;
        if (parser.ParseLine(line, level)) {
            constexpr int side = KubroLevelsParser::MAX_SIDE;
            FUZZ_CHECK(level.Width >= 1 && level.Width <= side && level.Height >= 1 && level.Height <= side && level.Depth >= 1 &&
                       level.Depth <= side);
            FUZZ_CHECK(level.CellCount() == level.Width * level.Height * level.Depth);
            for (int cell = 0; cell < level.CellCount(); ++cell)
                FUZZ_CHECK(level.CellCode(cell) >= 0 && level.CellCode(cell) <= 9);
        } else {
            FUZZ_CHECK(level.IsEmpty());
        }
    }
    std::string copy(text);
    KubroLevelsTextLoader::StartsWithALevel(copy);
    return 0;
}
