// The parts of the program, each with its commands and services, in the order in which they join the application.
#pragma once

#include "app/commands/Feature.h"

class OXApp;

Features CreateFeatures(OXApp& application);
