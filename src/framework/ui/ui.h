#pragma once

// What nearly every screen needs: the widgets, the view base, the manager and the common dialogs.
#include "engine/widgets/widgets.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/dialogs/common_select_view.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/view/ui_view.h"
