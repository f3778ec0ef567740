// Status, health and death.
#pragma once

#include "test_server/scene/scene.h"

/// All of it for the player; the name and the health for anybody else.
void SendStatus(Scene& scene, const SceneObject& mobile);
bool IsGhost(const SceneObject& mobile);
/// At no health the player becomes a ghost, and a creature with an `onDeath` dies. The others cannot be hurt.
void Hurt(Scene& scene, SceneObject& mobile, int damage);
void Heal(Scene& scene, SceneObject& mobile, int health);
/// False when the player has too little.
bool SpendMana(Scene& scene, int mana);
