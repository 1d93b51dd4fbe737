#pragma once
// The program's scenes: each one's name and its number in the engine's list of scenes. The loading
// screen opens the coloring and tutorial scenes by number; the rest of the game loads scenes by name.
namespace hueworks {

constexpr int kSplashBuildIndex = 0;
constexpr int kGameMenuBuildIndex = 1;
constexpr int kGameSceneBuildIndex = 2;
constexpr int kTutorialBuildIndex = 3;
constexpr int kSettingSceneBuildIndex = 4;

constexpr const char* kSplashSceneName = "Splash";
constexpr const char* kGameMenuSceneName = "GameMenu";
constexpr const char* kGameSceneName = "GameScene";
constexpr const char* kTutorialSceneName = "TutorialScene";
constexpr const char* kSettingSceneName = "SettingScene";

}  // namespace hueworks
