#include "app/Factories.hpp"

#include "enemy/EnemyAlpha.hpp"
#include "enemy/EnemyBMajyo.hpp"
#include "enemy/EnemyBigRabit.hpp"
#include "enemy/EnemyBlueApple.hpp"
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
#include "stage/Stage1Screen.hpp"
#include "stage/stage2/Stage2Screen.hpp"

void RegisterScreens(ScreenFactory& factory) {
    factory.Register(1, &CreateScreen<TitleScreen>);
    factory.Register(2, &CreateScreen<S_SelScreen>);
    factory.Register(3, &CreateScreen<MusicModeScreen>);
    factory.Register(4, &CreateScreen<CharaSelectScreen>);
    factory.Register(5, &CreateScreen<Stage0Screen>);
    factory.Register(6, &CreateScreen<Stage1Screen>);
    factory.Register(7, &CreateScreen<Stage2Screen>);
    factory.Register(11, &CreateScreen<NextScreen>);
    factory.Register(12, &CreateScreen<GameoverScreen>);
    factory.Register(13, &CreateScreen<NameEntryScreen>);
    factory.Register(15, &CreateScreen<EndScreen>);
}

void RegisterEnemies(ObjectFactory& factory) {
    // The kinds of the event maps: 21, 1, 9, 18, 19, 2, 7, 3, 4, 23, 28, 29, 5, 6, 15.
    factory.Register(21, &CreateEnemy<VectorBall>);
    factory.Register(1, &CreateEnemy<EnemyRabit1>);
    factory.Register(9, &CreateEnemy<EnemyRabit2>);
    factory.Register(18, &CreateEnemy<EnemyRedApple>);
    factory.Register(19, &CreateEnemy<EnemyBlueApple>);
    factory.Register(2, &CreateEnemy<EnemyPiyoko>);
    factory.Register(7, &CreateEnemy<EnemyBigRabit>);
    factory.Register(3, &CreateEnemy<EnemyAlpha>);
    factory.Register(4, &CreateEnemy<SealBoll>);
    factory.Register(23, &CreateEnemy<EnemyPumpkin>);
    factory.Register(28, &CreateEnemy<EnemyBMajyo>);
    factory.Register(29, &CreateEnemy<EnemyGMajyo>);
    factory.Register(5, &CreateEnemy<EnemyRedRabit1>);
    factory.Register(6, &CreateEnemy<EnemyRedRabit2>);
    factory.Register(15, &CreateEnemy<EnemyRedRabit3>);
}
