/*
 * Builds one row per sort order, highlights the order in use on each showing, and reports a tapped
 * row to the opener's callback before closing.
 */
#include "game/sim/disciples/sort_show_list_view.h"

namespace yx {

void ItemSortElement::onClick() { uiSortShowList->OnItemClick(idx); }

void UISortShowListView::OnCreate() {
  const std::shared_ptr<Template> tItemSort = Template::Load("ItemSortElement");
  for (const char* caption : FriarHelper::SortTypeNameList) {
    auto* row = tItemSort->Instantiate(Ui().itemParent)->GetComponent<ItemSortElement>();
    // The size before the append is the row's index, which doubles as its SortFriarType: the third
    // row gets 2, FightValue.
    row->idx = static_cast<int>(items.size());
    row->uiSortShowList = this;
    row->ShowUI(caption, false);
    items.emplace_back(row);
  }
}

void UISortShowListView::OnShow() { RefreshItem(static_cast<int>(Args()._arrayList.Get<SortFriarType>(0))); }

void UISortShowListView::RefreshItem(int idx) {
  for (ItemSortElement* row : items) row->onChangeStatus(row->idx == idx);
}

void UISortShowListView::OnItemClick(int idx) {
  RefreshItem(idx);
  Args()._arrayList.Callback<SortFriarType>(1)(static_cast<SortFriarType>(idx));
  Close();
}

}  // namespace yx
