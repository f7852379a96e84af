#pragma once
// The main menu "menu2": four panels (menu, settings, more games, quit dialog), play into the
// jet store, the two volume bars, store links and sharing. The back key walks back through the
// panels and opens the quit dialog; it never quits by itself.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class MainMenuController : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> quitdialog;
    eng::Handle<eng::GameObject> Setting;
    eng::Handle<eng::GameObject> Menu;
    eng::Handle<eng::GameObject> moreDialog;
    eng::AudioClipPtr click;
    eng::Handle<eng::Image> soundBar;
    eng::Handle<eng::Image> musicBar;
    std::vector<eng::Handle<eng::AudioSource>> Soundaudio;

    // Store links. Only http and https links are opened, by the platform.
    std::string gameTitle = "Zerathon";
    std::string moreUrl = "https://play.google.com/store/apps/developer?id=Zerathon+Studio";
    std::string shareUrl = "https://play.google.com/store/apps/details?id=com.zerathon.jets";
    std::string rateUrl = "https://play.google.com/store/apps/details?id=com.zerathon.flightsim";
    std::string quenmarUrl = "https://play.google.com/store/apps/details?id=com.zerathon.quenmar";
    std::string borlexUrl = "https://play.google.com/store/apps/details?id=com.zerathon.borlex";
    // Shown for a moment after sharing, to say where the text went (optional).
    eng::Handle<eng::GameObject> shareNotice;
    float shareNoticeSeconds = 2.5f;

    void awake() override;
    void start() override;
    void update() override;

    void play();
    void settings();
    void back();
    void Dissmissquit();
    void QuitApp();
    void more();
    void share();
    void Rate();
    void promoQuenmar();
    void promoBorlex();
    void soundIncrease(eng::Image& bar);
    void soundDecrease(eng::Image& bar);
    void MusicIncrease(eng::Image& bar);
    void MusicDecrease(eng::Image& bar);
    void hideShareNotice();

private:
    void playClick();
    void openLink(const std::string& url);
    void applySoundVolume(float volume);
    void applyMusicVolume();
    void backKey();
};

} // namespace game
