// A skin tints a material through its named properties; unknown names change nothing.
#include "engine/graphics/Material.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {
TEST(Material, NamedPropertiesSetTheirFields) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so the previous one is put back before the
    // function ends.
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Material material;
    EXPECT_TRUE(material.SetColor("_Color", {0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(material.SetFloat("_Glossiness", 0.7f));
    EXPECT_TRUE(material.SetFloat("_Metallic", 3.0f));  // kept in 0..1
    EXPECT_FALSE(material.SetFloat("_Shininess", 0.2f));
    // The name exists but belongs to a float property, so setting it as a colour is refused like
    // an unknown name.
    EXPECT_FALSE(material.SetColor("_Glossiness", glm::vec4(1.0f)));
    Log::SetSink(previous);

    EXPECT_EQ(material.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(material.smoothness, 0.7f);
    EXPECT_FLOAT_EQ(material.metalness, 1.0f);
    // One line per refused call; clamping 3.0 to 1.0 logs nothing.
    EXPECT_EQ(warnings.size(), 2u);
}
}  // namespace
