/*
 * Drives the developer panel, from wiring its buttons to changing the running sect. The commands
 * check their input or the state of the run first, and a refusal ends in a short message through
 * `ShowCurInfo`. Text fields go through `GetValue`, which turns bad text into 0, so the handlers
 * test numbers and not strings. The random batches share `DrawRow`, which needs at least one row.
 */
#include "startup/developer/gm_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/strings.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/run/finish_view.h"

namespace yx {
namespace {

constexpr double kMessageSeconds = 3;
// Treasures with this ID or a higher one stay out of the random batch; `OnButton2Click` can still
// add them by ID.
constexpr int kFirstSpecialItemId = 20000;
constexpr int kTreasureBatch = 30;
constexpr int kMostOfOneTreasure = 99;
constexpr int kFriarBatch = 50;
constexpr const char* kNoRun = "不是在主游戏中设置无效";

/// Any row but the last, unless that is the only one. There must be one.
template <class Row>
const Row& DrawRow(const std::vector<Row>& rows) {
  // With four rows the bound is 3, which leaves out the fourth. With a single row the bound is 0
  // and that row is drawn.
  return rows[Random::Shared().Index(std::ssize(rows) - 1)];
}

FriarPtr RollVeteran(std::vector<int>& takenNames) {
  const PeriodDefine& period = DrawRow(Tables().Period);
  FriarPtr friar = StaticHelper::RollFriar(period.ID, Sect().GetCurrYearAfter20(), takenNames);
  friar->ageInit += StaticHelper::AddByMonthYear;
  // The upper end of the range is left out: for a range of 10 to 20 the bounds passed are 10 and
  // 19.
  friar->xw = Random::Shared().Between64(period.rangeXW.X, period.rangeXW.Y - 1);
  return friar;
}

}  // namespace

void UIGMView::OnShow() {
  PastAwake();
  Ui().objBG->SetActive(false);
  Ui().txtError->SetText("");
}

void UIGMView::PastAwake() {
  UIGMController& ui = Ui();
  ui.buttonOpen->onClick.SetListener({this, &UIGMView::OnButtonOpenClick});
  ui.buttonClose->onClick.SetListener({this, &UIGMView::OnButtonCloseClick});
  ui.objBG->onClick.SetListener({this, &UIGMView::OnClickMaskArea});
  ui.btn1->onClick.SetListener({this, &UIGMView::OnButton1Click});
  ui.btn2->onClick.SetListener({this, &UIGMView::OnButton2Click});
  ui.fastAddTrea->onClick.SetListener({this, &UIGMView::OnFastAddTreature});
  ui.fastAddFriar->onClick.SetListener({this, &UIGMView::OnFastAddFriar});
  ui.immediaRollBtn->onClick.SetListener({this, &UIGMView::OnImmediaRoll});
  for (InputField* field : {ui.input1, ui.input2, ui.input3}) StaticHelper::ShowKeyBoard(field);
}

// The mask goes with the panel: while it is active a press on it closes the panel, and while
// folded it must not catch presses meant for the game.
void UIGMView::Unfold(bool isOpen) {
  Ui().transPanel->SetActive(isOpen);
  Ui().objBG->SetActive(isOpen);
}

bool UIGMView::IsInteger(std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; }

// The digit test comes first so that signs are refused: "12" gives 12, while "-5" and "1.5" give
// 0. An empty text passes `IsInteger`, and the parse then settles it.
int UIGMView::GetValue(std::string_view text) { return IsInteger(text) ? TryParseInt(text).value_or(0) : 0; }

void UIGMView::ShowCurInfo(std::string text) {
  // Without this, a message shown two seconds after another would be wiped after one second by the
  // older timer.
  kErrCoroutine.Cancel();
  Ui().txtError->SetText(std::move(text));
  kErrCoroutine = Timer::After(Showing(), kMessageSeconds, [this] { Ui().txtError->SetText(""); });
}

bool UIGMView::RequireMainScreen() {
  const bool isOpen = UIManager::GetSingletonView("UIMainView") != nullptr;
  if (!isOpen) ShowCurInfo(kNoRun);
  return isOpen;
}

void UIGMView::OnButton1Click() {
  UserDataManager& data = UserDataManager::Instance();
  // A reference, so the assignment changes `awakeningData` itself before the update call below.
  auto& points = data.awakeningData->spiritPoint;
  points = SaturatingAdd32(points, GetValue(Ui().input1->GetText()));
  data.UpdateRootAwakeningData();
}

void UIGMView::OnButton2Click() {
  const int id = GetValue(Ui().input2->GetText());
  const int count = GetValue(Ui().input3->GetText());
  // The ID is checked before the count and the count before the run, so one press shows one
  // message at most.
  if (!Tables().GetTreasureByID(id)) return ShowCurInfo("宝物ID错误");
  if (count <= 0) return ShowCurInfo("数量无效");
  if (RequireMainScreen()) Sect().AddTreasure(Vec2{id, count});
}

void UIGMView::OnFastAddTreature() {
  if (!RequireMainScreen()) return;
  std::vector<int> ids;
  for (const TreasureDefine& row : Tables().Treasure) {
    if (row.ID < kFirstSpecialItemId) ids.push_back(row.ID);
  }
  if (ids.empty()) return;
  for (int i = 0; i < kTreasureBatch; ++i) {
    // Each draw is independent, so the same treasure can come up more than once in a batch.
    Sect().AddTreasure(Vec2{DrawRow(ids), Random::Shared().Between(1, kMostOfOneTreasure)});
  }
  ShowCurInfo("添加成功");
}

// Zero or less when the sect is full, which the caller treats as no room.
int UIGMView::CalcFriarCount() { return Sect().limitFriar - static_cast<int>(Sect().listFriar.size()); }

void UIGMView::OnFastAddFriar() {
  if (Sect().listFriar.empty()) return ShowCurInfo(kNoRun);
  // With a limit of 120, a sect of 90 gets 30 and a sect of 20 gets the full batch of 50.
  const int count = std::min(CalcFriarCount(), kFriarBatch);
  if (count < 1) return ShowCurInfo("修士已达上限，需要攻打仙门");
  // Fetched once and passed by reference to each roll, so the whole batch works on one list of
  // names.
  std::vector<int> takenNames = StaticHelper::GetMenPaiNotRepeateName();
  for (int i = 0; i < count; ++i) Sect().listFriar.push_back(RollVeteran(takenNames));
  ShowCurInfo("添加成功");
}

void UIGMView::OnImmediaRoll() {
  if (!RequireMainScreen()) return;
  Unfold(false);  // It would cover the screen that follows.
  UIManager::ShowView<UIFinishView>({});
}

}  // namespace yx
