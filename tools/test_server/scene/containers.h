// Opening containers and putting things into them.
#pragma once

#include "test_server/scene/scene.h"

bool IsContainer(const SceneObject& object);
void OpenContainer(Scene& scene, SceneObject& container);

bool StacksWith(const SceneObject& one, const SceneObject& other);
/// `parent` 0 is the ground.
void Put(Scene& scene, SceneObject& item, Serial parent, TilePos position);
/// Onto a stack of the same things if the container has one, which ends the item; else somewhere into it.
void Stow(Scene& scene, SceneObject& item, const SceneObject& container);
/// Makes a new item and stows it in the player's backpack.
void Give(Scene& scene, SceneObject item);
/// Removes the item when none is left.
void TakeFromStack(Scene& scene, SceneObject& stack, int amount);

/// What lies directly in the player's backpack.
int CountGold(Scene& scene);
