// The one place stb's image writer is compiled (the font's rasteriser is the atlas baker's:
// tools/fontbake).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
