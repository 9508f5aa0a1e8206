#pragma once
// The settings screen (SettingsScreen): over a dimmed backdrop, a panel with the title, the
// sound and vibration rows with their switches (SoundToggle, VibrationToggle) and the close
// button (SettingsClose). It is laid out active so its controller starts with the scene and a
// stored mute holds from launch; it hides itself at once and the main menu's Settings opens it.
class GameObject;
class Scene;

GameObject& BuildSettingsScreen(Scene& scene);
