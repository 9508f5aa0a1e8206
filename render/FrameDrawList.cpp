#include "render/FrameDrawList.h"

#include "engine/scene/Scene.h"
#include "render/CameraView.h"

#include <cstring>
#include <type_traits>

namespace {
// A 64-bit mix of the picture's values, eight bytes at a time: the same picture gives the same
// value, and a moved box, a faded widget or a changed text gives another (all but surely).
class Hash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + i, size - i);
        Mix(rest ^ (static_cast<std::uint64_t>(size) << 56));
    }
    template <typename T>
    void Value(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    std::uint64_t value() const { return _h; }

private:
    void Mix(std::uint64_t word) {
        _h ^= word + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
        _h *= 0xff51afd7ed558ccdull;
        _h ^= _h >> 33;
    }
    std::uint64_t _h = 0xcbf29ce484222325ull;
};
}  // namespace

void FrameDrawList::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    Scene* gathered = &scene;
    scene.AddFrameHook(FramePhase::Render, [this, gathered, size = std::move(viewportSize)] {
        if (Gather(*gathered, size ? size() : glm::ivec2(0))) gathered->pacing().PictureChanged(gathered->decor().stepped());
    });
}

bool FrameDrawList::Gather(const Scene& scene, glm::ivec2 viewportSize) {
    // As the renderer does: the main camera's view at this size, then the scene's meshes.
    _view = CameraView::OfMain(scene, viewportSize);
    _drawList.SetDetail(_view.pixelsPerUnit, _view.perspective);
    _drawList.Collect(scene, _view.cameraPosition);
    _ui.Collect(scene, glm::vec2(viewportSize));
    ++_frames;
    const std::uint64_t fingerprint = Fingerprint();
    const bool changed = fingerprint != _fingerprint || _frames == 1;
    _fingerprint = fingerprint;
    return changed;
}

std::uint64_t FrameDrawList::Fingerprint() const {
    Hash hash;
    hash.Value(_view);
    const std::vector<MeshInstance>& instances = _drawList.instances();
    hash.Bytes(instances.data(), instances.size() * sizeof(MeshInstance));
    for (const DrawBatch& batch : _drawList.batches()) {  // field by field: the struct has padding
        hash.Value(batch.geometry);
        hash.Value(batch.transparent);
        hash.Value(batch.first);
        hash.Value(batch.count);
    }
    for (const ShadowInstance& shadow : _drawList.shadows()) hash.Value(shadow);
    for (const UiDrawItem& item : _ui.items()) {
        hash.Value(item.shape);
        hash.Value(item.position);
        hash.Value(item.size);
        hash.Value(item.color);
        hash.Value(item.cornerRadius);
        hash.Value(item.outlineWidth);
        hash.Bytes(item.text.data(), item.text.size());
        hash.Value(item.fontSize);
        hash.Value(item.align);
        hash.Value(item.verticalAlign);
        hash.Value(item.alpha);
        hash.Value(item.pressed);
    }
    return hash.value();
}
