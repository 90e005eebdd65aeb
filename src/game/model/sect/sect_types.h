#pragma once

#include <memory>
#include <vector>

#include "framework/core/record_fields.h"

namespace yx {

class Friar;
class MenPai;

/// A stack of items in the store house or among a disciple's equipment.
struct SVec2 {
  int X = 0;  ///< Item id.
  int Y = 0;  ///< Count.

  RECORD_FIELDS(X, Y)
};

using FriarPtr = std::shared_ptr<Friar>;
using FriarList = std::vector<FriarPtr>;
using MenPaiPtr = std::shared_ptr<MenPai>;
using SVec2Ptr = std::shared_ptr<SVec2>;
using SVec2List = std::vector<SVec2Ptr>;

/// What a disciple does with the year.
enum class TypeTask { Idle = 0, TaskBusiness = 1, TaskPractice = 2, TaskExplore = 3, TaskMakePill = 4 };

/// How badly a disciple is hurt.
enum class DegreeOfFriar { None = 0, Light = 1, Weight = 2 };

/// The stack of that item, or null.
SVec2Ptr FindStack(const SVec2List& stacks, int itemId);

/// Adds to the stack of that item, starting one if there is none.
void AddToStack(SVec2List& stacks, int itemId, int count);

/// Takes from the stack of that item and drops the stack once it is empty.
void TakeFromStack(SVec2List& stacks, int itemId, int count);

}  // namespace yx
