#pragma once
// Carries the skin and trail notifications to the boxes of a scene (a scene service, made by the
// first box). Every box listens to the player's skin and trail choices and to the slide events,
// and reacts only to its own slides; the hub holds the one subscription to each and hands a
// choice to every live box and a slide to the box that slides, so a level of thousands of boxes
// costs the same per box to build, to play and to tear down as a level of ten.
#include "engine/scene/GameObject.h"

#include <optional>
#include <vector>

class BoxSkin;
class BoxTrail;
class GameManager;
class Scene;
class Transform;

class BoxLooksHub {
public:
    BoxLooksHub() = default;
    ~BoxLooksHub();
    BoxLooksHub(const BoxLooksHub&) = delete;
    BoxLooksHub& operator=(const BoxLooksHub&) = delete;

    // The scene's hub, made on first use.
    static BoxLooksHub& Of(Scene& scene);

    void Add(BoxSkin& skin);
    void Remove(BoxSkin& skin);
    void Add(BoxTrail& trail);
    void Remove(BoxTrail& trail);

    std::size_t skinCount() const { return _skins.size(); }
    std::size_t trailCount() const { return _trails.size(); }

    // Whether a box that finds no look for the chosen index is the first to: the choice is
    // told once, not once for every box of every level.
    bool FirstToMissSkin(int index) { return FirstToMiss(_missedSkin, index); }
    bool FirstToMissTrail(int index) { return FirstToMiss(_missedTrail, index); }

private:
    template <typename T>
    static void SwapRemove(std::vector<T*>& items, T& item);
    template <typename T>
    static void Append(std::vector<T*>& items, T& item);
    void ListenToProfile();
    static BoxTrail* TrailOf(Transform* t);
    void OnChangeSkin();
    void OnChangeTrail();
    static bool FirstToMiss(std::optional<int>& told, int index) {
        if (told == index) return false;
        told = index;
        return true;
    }

    std::vector<BoxSkin*> _skins;
    std::vector<BoxTrail*> _trails;
    Ref<GameManager> _manager;
    bool _listeningToSlides = false;
    std::size_t _slidingTrails = 0;  // trails of boxes sliding now
    std::optional<int> _missedSkin;
    std::optional<int> _missedTrail;
};
