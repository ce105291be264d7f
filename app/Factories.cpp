/*
 * Fills the two tables that turn an integer id into a new screen or enemy. Each entry holds the
 * address of a creation function, so registering builds no screen and no enemy; the screen switch
 * later asks the factory for the object and owns what it gets. NivorashotApp::Init runs both
 * functions before its first screen switch, because that switch already looks its id up here.
 */
#include "app/Factories.hpp"

#include "enemy/EnemyAlpha.hpp"
#include "enemy/EnemyBMajyo.hpp"
#include "enemy/EnemyBigRabit.hpp"
#include "enemy/EnemyBlueApple.hpp"
#include "enemy/EnemyKinds.hpp"
#include "enemy/EnemyGMajyo.hpp"
#include "enemy/EnemyPiyoko.hpp"
#include "enemy/EnemyPumpkin.hpp"
#include "enemy/EnemyRabit1.hpp"
#include "enemy/EnemyRabit2.hpp"
#include "enemy/EnemyRedApple.hpp"
#include "enemy/EnemyRedRabit1.hpp"
#include "enemy/EnemyRedRabit2.hpp"
#include "enemy/EnemyRedRabit3.hpp"
#include "enemy/SealBoll.hpp"
#include "enemy/VectorBall.hpp"
#include "screen/CharaSelectScreen.hpp"
#include "screen/EndScreen.hpp"
#include "screen/GameoverScreen.hpp"
#include "screen/MusicModeScreen.hpp"
#include "screen/NameEntryScreen.hpp"
#include "screen/NextScreen.hpp"
#include "screen/S_SelScreen.hpp"
#include "screen/TitleScreen.hpp"
#include "stage/Stage0Screen.hpp"
#include "stage/stage1/Stage1Screen.hpp"
#include "stage/stage3/Stage3Screen.hpp"

void RegisterScreens(ScreenFactory& factory) {
    // SwitchScreen replaces an unregistered id with this one and does not check again before
    // creating, so this entry has to stay.
    factory.Register(kTitleScreen, &CreateScreen<TitleScreen>);
    factory.Register(kStageSelectScreen, &CreateScreen<S_SelScreen>);
    factory.Register(kMusicModeScreen, &CreateScreen<MusicModeScreen>);
    factory.Register(kCharaSelectScreen, &CreateScreen<CharaSelectScreen>);
    // Benchmark mode opens this stage straight from Init; without the entry it would land on the
    // title instead.
    factory.Register(StageScreenId(0), &CreateScreen<Stage0Screen>);
    factory.Register(StageScreenId(1), &CreateScreen<Stage1Screen>);
    factory.Register(StageScreenId(3), &CreateScreen<Stage3Screen>);
    factory.Register(kNextStageScreen, &CreateScreen<NextScreen>);
    factory.Register(kGameOverScreen, &CreateScreen<GameoverScreen>);
    factory.Register(kNameEntryScreen, &CreateScreen<NameEntryScreen>);
    factory.Register(kEndingScreen, &CreateScreen<EndScreen>);
}

// The constant picks the key and the template argument picks the class. Nothing ties the two
// together at compile time, so a wrong pair still builds and creates the wrong enemy.
void RegisterEnemies(ObjectFactory& factory) {
    // The kinds of the event maps.
    factory.Register(enemy_kind::kVectorBall, &CreateEnemy<VectorBall>);
    factory.Register(enemy_kind::kRabit1, &CreateEnemy<EnemyRabit1>);
    factory.Register(enemy_kind::kRabit2, &CreateEnemy<EnemyRabit2>);
    factory.Register(enemy_kind::kRedApple, &CreateEnemy<EnemyRedApple>);
    factory.Register(enemy_kind::kBlueApple, &CreateEnemy<EnemyBlueApple>);
    factory.Register(enemy_kind::kPiyoko, &CreateEnemy<EnemyPiyoko>);
    factory.Register(enemy_kind::kBigRabit, &CreateEnemy<EnemyBigRabit>);
    factory.Register(enemy_kind::kAlpha, &CreateEnemy<EnemyAlpha>);
    factory.Register(enemy_kind::kSealBoll, &CreateEnemy<SealBoll>);
    factory.Register(enemy_kind::kPumpkin, &CreateEnemy<EnemyPumpkin>);
    factory.Register(enemy_kind::kBMajyo, &CreateEnemy<EnemyBMajyo>);
    factory.Register(enemy_kind::kGMajyo, &CreateEnemy<EnemyGMajyo>);
    factory.Register(enemy_kind::kRedRabit1, &CreateEnemy<EnemyRedRabit1>);
    factory.Register(enemy_kind::kRedRabit2, &CreateEnemy<EnemyRedRabit2>);
    factory.Register(enemy_kind::kRedRabit3, &CreateEnemy<EnemyRedRabit3>);
}
