#pragma once
// The enemy of an event-map cell, made by the enemy factory.
#include "core/IntFactory.hpp"

class EnemyBase;

// A map may name a kind the game does not know, or one whose creator makes something that is not
// an enemy: the cell is then skipped (null, the product deleted) and the id logged, once per id
// for the whole run.
EnemyBase* CreateMapEnemy(ObjectFactory& factory, int id);
