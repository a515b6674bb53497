// The robot's quadric objects: how they are made and how many there are.
#pragma once

#include "app/state/DemoState.h"

#include <GL/glu.h>

// Makes a new quadric object, or returns null when none can be made.
// gluNewQuadric unless replaced (the tests replace it to simulate a failure).
using QuadricMaker = GLUquadric* (*)();
extern QuadricMaker RobotNewQuadric;

// How many of the robot's three quadric handles are set.
int RobotQuadricsAlive(const TDemoState& s);
