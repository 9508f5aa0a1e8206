// The saved level in progress: any text reads as one of its forms, and a full state written out
// again reads back the same.
#include "FuzzCommon.h"
#include "levels/KubroLevelsParser.h"
#include "play/SavedLevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SavedLevelRead read = ReadSavedLevel(AsText(data, size));
    if (read.Kind == SavedLevelKind::LevelNumber || read.Kind == SavedLevelKind::Malformed) FUZZ_CHECK(read.LevelNumber >= 1);
    if (read.Kind != SavedLevelKind::FullState) return 0;
    const SavedLevelState& state = read.State;
    constexpr int side = KubroLevelsParser::MAX_SIDE;
    FUZZ_CHECK(state.Width >= 1 && state.Width <= side && state.Height >= 1 && state.Height <= side && state.Depth >= 1 &&
               state.Depth <= side);
    FUZZ_CHECK(state.Cells.size() == static_cast<std::size_t>(state.Width * state.Height * state.Depth));
    const SavedLevelRead again =
        ReadSavedLevel(FormatSavedLevel(state.Level, state.Moves, state.Width, state.Height, state.Depth, state.Cells));
    FUZZ_CHECK(again.Kind == SavedLevelKind::FullState);
    FUZZ_CHECK(again.State.Level == state.Level && again.State.Moves == state.Moves && again.State.Cells == state.Cells);
    return 0;
}
