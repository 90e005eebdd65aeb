/*
 * Binds a switch row to its template and shows its caption and state. Taps go to the virtual
 * onClick, which does nothing here.
 */
#include "game/activities/automation/item_business_base.h"

namespace yx {

void ItemBusinessBase::Bind(TemplateBinder& binder) {
  binder.Fields("ClickBG, Click, Name", objClickBG, objClick, txtName);
  // The button is the row's own node, so it is fetched as a component and not by field name.
  btnClick = GetNode()->GetComponent<Button>();
  if (!btnClick) binder.Fail("a switch row must be a <button>");
  btnClick->onClick.SetListener({this, &ItemBusinessBase::onClick});
}

void ItemBusinessBase::ShowUI(std::string name, bool status) {
  txtName->SetText(std::move(name));
  onChangeStatus(status);
}

void ItemBusinessBase::onChangeStatus(bool status) {
  objClickBG->SetActive(status);
  objClick->SetActive(status);
}

}  // namespace yx
