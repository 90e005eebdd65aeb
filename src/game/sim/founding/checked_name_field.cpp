/*
 * Passes each finished edit through ProfanityFilter and keeps the masked text and the verdict for
 * the creation screen to query.
 */
#include "game/sim/founding/checked_name_field.h"

#include "engine/scene/node.h"
#include "engine/templates/template_binder.h"
#include "game/sim/helpers/profanity_filter.h"

namespace yx {

void CheckedNameField::Bind(TemplateBinder& binder) {
  field_ = GetNode()->GetComponent<InputField>();
  if (!field_) binder.Fail("a checked name needs a <field>");
  field_->onEndEdit.AddListener({this, &CheckedNameField::onEndEditName});
}

void CheckedNameField::Suggest(const std::string& name) {
  field_->SetText(name);
  lastName = name;
  isCensored = false;
}

void CheckedNameField::onEndEditName(std::string name) {
  // An unchanged name keeps its verdict; filtering the masked text again would reset isCensored to
  // false.
  if (name == lastName) return;
  isCensored = ProfanityFilter::Filter(name);
  field_->SetText(name);
  lastName = std::move(name);
}

}  // namespace yx
