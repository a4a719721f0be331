/*
 * Static construction of the object below registers StartLayer as the scene kind "StartScene".
 */
#include "shell/screens/StartLayer.h"

#include "engine/Stage.h"

namespace liunian {
namespace {

const SceneKind<StartLayer> kind("StartScene");

} // namespace
} // namespace liunian
