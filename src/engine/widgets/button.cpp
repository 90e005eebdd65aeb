/*
 * Finds a button's parts by looking them up from its node at each call, so no pointer is kept
 * here.
 */
#include "engine/widgets/button.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace yx {

Image* Button::GetImage() const { return GetNode()->GetComponent<Image>(); }

Text* Button::Label() const { return GetNode()->GetComponentInChildren<Text>(true); }

void Button::SetLabel(std::string text) { Ref(Label())->SetText(std::move(text)); }

}  // namespace yx
