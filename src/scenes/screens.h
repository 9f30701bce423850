#pragma once

// The builders of the "GameUI" scene, by folder. Each adds one screen with its components, and its entry on the hub.

class GameUI;

// rewards/
void BuildRewardPopup(GameUI& ui);

// lottery/

// shop/

// progress/

// room/

// hud/

// match/
void BuildTimeUp(GameUI& ui);

// hub/
void BuildHub(GameUI& ui);

// effects/
void BuildEffects(GameUI& ui);
