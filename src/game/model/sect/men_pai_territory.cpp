/*
 * Keeps the record of conquered sects, robberies and revenge, and derives population and disciple
 * limits from the conquests. Sects and monsters are held in separate lists, and only listXianMen
 * feeds the derived figures. Base population and limits are recomputed from that list on request,
 * whereas countPeopleAdd accumulates and cannot be rebuilt from it.
 */
#include <algorithm>

#include "engine/core/saturate.h"
#include "game/model/helper/debug_log.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// Compared before each addition, so growth from exactly this value is still added once and the
// next step stops.
constexpr int kMostPeopleGrown = 2'000'000'000;

// The pointer leads into the vector, so it must not be kept across an insertion.
const AttackXianMen* FindWin(const std::vector<AttackXianMen>& wins, int idXianMen) {
  const auto found = std::ranges::find(wins, idXianMen, &AttackXianMen::idXianMen);
  return found == wins.end() ? nullptr : &*found;
}

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// Calls `visit(vein, count)` for every spirit vein of the conquered sects.
template <class Visit>
void ForEachVein(const std::vector<AttackXianMen>& conquests, Visit visit) {
  for (const AttackXianMen& conquest : conquests) {
    const XianMenDefine* row = StaticHelper::GetXianMenByID(conquest.idXianMen);
    if (!row) continue;
    for (const auto [id, count] : row->LingMai) {
      if (const LingMaiDefine* vein = Tables().GetLingMaiByID(id)) visit(*vein, count);
    }
  }
}

}  // namespace

// Keeps the month of the first win. One entry per sect matters, because population and limits are
// summed over the entries and a duplicate would count twice.
void MenPai::AddXianMen(int idXianMen, int month) {
  if (!FindWin(listXianMen, idXianMen)) listXianMen.push_back({idXianMen, month});
}

void MenPai::AddMonster(int idXianMen, int month) {
  if (!FindWin(listMonster, idXianMen)) listMonster.push_back({idXianMen, month});
}

bool MenPai::IsAttackXianMen(int idXianMen) const { return FindWin(listXianMen, idXianMen) != nullptr; }

int MenPai::GetAttackMonth(int idXianMen) const {
  const AttackXianMen* win = FindWin(listXianMen, idXianMen);
  return win ? win->month : 0;
}

void MenPai::UpdateBeRobMonth(int XianMenID) {
  const auto found = std::ranges::find(listRobInfo, XianMenID, &Vec2::X);
  Vec2& entry = found != listRobInfo.end() ? *found : listRobInfo.emplace_back();
  // Unlike a conquest, a later robbery overwrites the earlier one. Months are numbered through:
  // year 3, month 5 is stored as 41.
  entry = {XianMenID, Sect().Year * 12 + Sect().Month};
}

int MenPai::GetBeRobMonth(int XianMenID) const {
  const auto found = std::ranges::find(listRobInfo, XianMenID, &Vec2::X);
  return found == listRobInfo.end() ? 0 : found->Y;
}

void MenPai::AddRevenge(int idXianMen) {
  if (!IsRevenged(idXianMen)) listRevenge.push_back(idXianMen);
}

bool MenPai::IsRevenged(int idXianMen) const { return Holds(listRevenge, idXianMen); }

void MenPai::AddRevengePlot(int idPlot) {
  if (!isRevengedPlotExe(idPlot)) listRevengePlot.push_back(idPlot);
}

bool MenPai::isRevengedPlotExe(int idPlot) const { return Holds(listRevengePlot, idPlot); }

void MenPai::GetPeopleBaseCount() {
  // Starting from zero lets CalcPeopleCount call this any number of times without inflating the
  // base.
  countPeopleBase = 0;
  for (const AttackXianMen& conquest : listXianMen) {
    const XianMenDefine* row = StaticHelper::GetXianMenByID(conquest.idXianMen);
    if (row) countPeopleBase = SaturatingAdd32(countPeopleBase, row->CountCommonPerson);
  }
}

void MenPai::AddPeopleCount() {
  const int growth = Tuning().peopleIncrease;
  // One growth per conquered sect: three sects at 50 add 150. Every call adds again, and
  // totalPeopleCount follows only at the next CalcPeopleCount.
  for (size_t i = 0; i < listXianMen.size(); ++i) {
    if (countPeopleAdd > kMostPeopleGrown) return StaticHelper::DebugGreen("人口达到最大值");
    countPeopleAdd = SaturatingAdd32(countPeopleAdd, growth);
    DebugLine("增加人口：{0}", growth);
  }
}

int MenPai::GetTotalPeopleCount() {
  CalcPeopleCount();
  return totalPeopleCount;
}

void MenPai::CalcPeopleCount() {
  GetPeopleBaseCount();
  totalPeopleCount = SaturatingAdd32(countPeopleBase, countPeopleAdd);
}

void MenPai::CalcFriarLimit() {
  limitFriar = 0;
  ForEachVein(listXianMen, [this](const LingMaiDefine& vein, int count) {
    // Multiplied and summed in 64 bits, then clamped to int. Two veins worth 5 disciples each
    // raise the limit by 10.
    limitFriar = Saturate<int>(limitFriar + int64_t{count} * vein.countFriarLimit);
  });
}

int MenPai::GetLimitPeriod() const {
  int limit = 0;
  // The best vein decides, so the number of veins is ignored; without any the limit is 0.
  ForEachVein(listXianMen, [&](const LingMaiDefine& vein, int) { limit = std::max(limit, vein.periodFriarLimit); });
  return limit;
}

}  // namespace yx
