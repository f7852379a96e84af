#pragma once
// The jet store "store": one jet model at a time with its name, description and price. Next
// and previous fly the shown model away, swap in the neighbour from behind and glide it onto
// the stand; a jet that is not owned can be bought with cash, an owned one played. The shown
// index is kept under "helinum", so the levels fly the jet last shown.

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class StoreController : public eng::Behaviour {
public:
    static constexpr float SwapDelay = 1.7f;
    static constexpr float RefreshDelay = 2.25f;
    static constexpr float ArriveSeconds = 1.0f;
    static constexpr float LeaveSpeed = 75.0f; // units per second along the model's nose
    static constexpr float ArriveRate = 4.0f;
    static constexpr float ArriveFromZ = -300.0f;

    std::vector<eng::Handle<eng::GameObject>> helis;
    int i = 0;
    bool chk = false;
    bool boost = false;
    bool boostin = false;
    eng::Handle<eng::Text> dollartext;
    eng::Handle<eng::GameObject> play;
    eng::Handle<eng::GameObject> buy;
    eng::AudioClipPtr ButtonClick;
    eng::Handle<eng::Text> JetName;
    eng::Handle<eng::Text> JetDes;
    eng::Handle<eng::Text> jetPrice;
    eng::Handle<eng::GameObject> PurchaseBundle;
    eng::Handle<eng::GameObject> NextButton;
    eng::Handle<eng::GameObject> PreviousButton;
    // Asks before spending cash (optional): AskBuy shows it, ConfirmBuy buys, CancelBuy closes.
    eng::Handle<eng::GameObject> ConfirmPanel;

    void start() override;
    void update() override;

    void next();
    void previous();
    void Buy();
    void Play(std::string_view nam);
    void ShowPurchaseBundle();
    void ClosePurchaseBundle();
    void transaction(int amount);
    void AskBuy();
    void ConfirmBuy();
    void CancelBuy();

    void next2();
    void next3();
    void previous2();
    void previous3();
    void helicheker();
    void disboolin();

private:
    void startTransition(bool forward);
    void swapTo(int index);
    void showCash();
    void setPanelControls(bool on);
    eng::GameObject* shown() const;
};

} // namespace game
