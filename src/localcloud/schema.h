#pragma once

#include "engine/time/date_time.h"
#include "localcloud/database.h"

namespace yx::localcloud {

/// Creates the tables of a new store and seeds its notice, its redeem code and the first ranking cycle.
void PrepareStore(Database& db, DateTime first_cycle_start);

}  // namespace yx::localcloud
