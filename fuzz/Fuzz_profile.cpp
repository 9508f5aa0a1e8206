// The stored profile text: the reader with its salvage of damaged text and the repair of values
// out of range. Whatever it reads, the profile it gives is written and read back unchanged.
#include "FuzzCommon.h"
#include "progression/PlayerDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerDataReader::Result read = PlayerDataReader::Read(AsText(data, size));
    PlayerDataReader::RepairValues(read.data);
    const std::string text = read.data.ToText();
    PlayerDataReader::Result again = PlayerDataReader::Read(text);
    FUZZ_CHECK(!again.textLost);
    FUZZ_CHECK(!PlayerDataReader::RepairValues(again.data));
    FUZZ_CHECK(again.data == read.data);
    return 0;
}
