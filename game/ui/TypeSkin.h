#pragma once
// Which of the profile's lists a shop tab shows: box skins (Skins, SkinIndex) or trails (Trails,
// TrailIndex).
enum class TypeSkin { Box = 0, Trail = 1 };
