#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace yx {

enum class LocalizationComponentType { Text, Image };

/// The faces of the game's one font.
enum class FontFace { Regular, Bold };

/// Carries the font for localised texts: `font="Bold"`.
class LocalizationFont : public Component {
 public:
  void Bind(TemplateBinder& binder) override;

  std::optional<FontFace> font;
};

/// Gives its node's text the current language's text for a key, or its image the sprite which that text names. In a
/// template: `key="..." componentType="Image" localizationFont="widgetName"`.
class LocalizationObject : public Component {
 public:
  void Bind(TemplateBinder& binder) override;
  void UpdateContent();

  LocalizationComponentType componentType = LocalizationComponentType::Text;
  std::string key;
  Ref<LocalizationFont> _localizationFont;

 protected:
  /// The listener falls silent with this component, so it needs no removing.
  void Awake() override;
  void Start() override { UpdateContent(); }
};

/// Lets templates name the two components.
void RegisterLocalizationComponents();

}  // namespace yx
