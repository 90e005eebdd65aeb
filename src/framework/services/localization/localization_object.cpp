/*
 * Keeps a node's text or image in step with the current language. Bind takes the settings from a
 * template, Awake subscribes to language changes, and Start fills in the first content. After
 * that, each change of language runs UpdateContent again.
 */
#include "framework/services/localization/localization_object.h"

#include "engine/templates/template_binder.h"
#include "engine/templates/template_registry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/services/localization/localization_manager.h"

namespace yx {

void LocalizationFont::Bind(TemplateBinder& binder) {
  binder.ReadChoice("font", font, {{"Regular", FontFace::Regular}, {"Bold", FontFace::Bold}});
}

void LocalizationObject::Bind(TemplateBinder& binder) {
  using Type = LocalizationComponentType;
  binder.ReadChoice("componentType", componentType, {{"Text", Type::Text}, {"Image", Type::Image}});
  binder.Read("key", key);
  binder.ReadReference("localizationFont", _localizationFont);
}

void LocalizationObject::Awake() {
  // This only subscribes. A language change that came before it is not missed, since Start reads
  // the current table anyway.
  LocalizationManager::Instance().AddLanguageChangedListener({this, &LocalizationObject::UpdateContent});
}

void LocalizationObject::UpdateContent() {
  const std::string value = LocalizationManager::Instance().GetLocalizationValue(key);
  if (componentType == LocalizationComponentType::Text) {
    const Ref text = GetNode()->GetComponent<Text>();
    // The second test asks whether a font was set, not which one, so Regular also acts: it turns
    // bold off. Without a font the text keeps its own weight.
    if (_localizationFont && _localizationFont->font) text->SetBold(_localizationFont->font == FontFace::Bold);
    text->SetText(value);
  } else if (componentType == LocalizationComponentType::Image) {
    Ref(GetNode()->GetComponent<Image>())->SetSprite(std::string_view(value));
  }
}

void RegisterLocalizationComponents() {
  RegisterComponent<LocalizationFont>("LocalizationFont");
  RegisterComponent<LocalizationObject>("LocalizationObject");
}

}  // namespace yx
