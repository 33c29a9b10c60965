// WordsPackageGenerator: an authoring aid that stands in scenes; it does nothing at run time.
#pragma once

#include "platform/core/component.h"

class WordsPackageGenerator : public Component {};
