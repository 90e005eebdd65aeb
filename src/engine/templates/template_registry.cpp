/*
 * Fills the two tables that turn a name in a template into components on a node. TemplateResolver
 * fails on a tag that is neither a macro, an include nor listed here, so further tags must be
 * registered before the templates that use them are resolved.
 */
#include "engine/templates/template_registry.h"

#include "engine/core/global.h"
#include "engine/figure/figure.h"
#include "engine/layout/layout_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace yx {
namespace {

// An empty list adds nothing: "view", "panel" and "theme" are bare nodes that differ only by tag,
// and so by the default style they can be given.
template <class... T>
void Add([[maybe_unused]] Node& node) {
  (node.AddComponent<T>(), ...);
}

}  // namespace

TemplateRegistry::TemplateRegistry()
    : components{{"Canvas", Add<Canvas>}, {"CanvasScaler", Add<CanvasScaler>}, {"ToggleGroup", Add<ToggleGroup>}},
      tags{{"view", {Add<>}},
           {"figure", {Add<Figure>}},
           {"panel", {Add<>}},
           {"theme", {Add<>}},
           {"row", {Add<RowLayout>}},
           {"column", {Add<ColumnLayout>}},
           {"grid", {Add<GridLayout>}},
           {"image", {Add<Image>}},
           {"text", {Add<Text>}},
           {"mesh", {Add<MeshGraphic>}},
           {"button", {Add<Button>}},
           {"toggle", {Add<Toggle>}},
           {"togglegroup", {Add<ToggleGroup>}},
           {"slider", {Add<Slider>}},
           {"field", {Add<InputField>}},
           {"scroll", {Add<ScrollView>}},
           {"list", {Add<RecyclingList>}}} {}

TemplateRegistry& TemplateRegistry::Instance() { return Global<TemplateRegistry>(); }

}  // namespace yx
