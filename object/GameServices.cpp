/*
 * Publishes the services object through theGame for its lifetime and switches demo mode in
 * settings and input together.
 */
#include "object/GameServices.hpp"

#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/DxSound.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/FPSCounter.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ScreenBase.hpp"

GameServices* theGame = nullptr;

GameServices::GameServices() { theGame = this; }

GameServices::~GameServices() {
    // Members are destroyed after this body, so a screen still held then finds theGame null and
    // leaves the world alone.
    if (theGame == this) theGame = nullptr;
}

void GameServices::SetDemoMode(bool on) {
    if (settings) settings->demoMode = on;
    // Leaving a demo returns to the bench source when bench is set, otherwise to live input.
    if (input) input->SetSource(on ? InputSource::Demo : bench ? InputSource::Bench : InputSource::Live);
}
