#pragma once

#include "platform/Runtime.h"

// What the game adds to the platform: its scenes and services. Shared by the program and by
// tests that start the whole app off screen.
namespace Tav::App {

// Registers the scenes and builds the services on a fresh runtime.
void Wire(Platform::Runtime& runtime);
// Opens the launch settings' first scene, if it is registered yet.
void Open(Platform::Runtime& runtime);

}  // namespace Tav::App
