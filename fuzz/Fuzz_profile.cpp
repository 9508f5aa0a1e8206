// The stored profile text: the reader with its salvage of damaged text and the repair of values
// out of range, as the profile manager loads a profile. Whatever it reads, the profile it gives is
// written and read back unchanged.
#include "FuzzCommon.h"
#include "progression/PlayerDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerDataReader::Result read = PlayerDataReader::Read(AsText(data, size));
    // As the profile manager loads it: lists shorter than the game's get the missing entries.
    const PlayerData reference;
    for (auto [list, full] : {std::pair{&read.data.Skins, &reference.Skins}, std::pair{&read.data.Trails, &reference.Trails}}) {
        if (list->size() < full->size())
            list->insert(list->end(), full->begin() + static_cast<std::ptrdiff_t>(list->size()), full->end());
    }
    PlayerDataReader::RepairValues(read.data);
    const std::string text = read.data.ToText();
    PlayerDataReader::Result again = PlayerDataReader::Read(text);
    FUZZ_CHECK(!again.textLost);
    FUZZ_CHECK(!PlayerDataReader::RepairValues(again.data));
    FUZZ_CHECK(again.data == read.data);
    return 0;
}
