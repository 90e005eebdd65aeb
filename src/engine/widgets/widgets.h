#pragma once

// What nearly every screen needs. Sliders, toggles, fields and lists have headers of their own.
#include "engine/scene/node.h"
#include "engine/templates/template.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
