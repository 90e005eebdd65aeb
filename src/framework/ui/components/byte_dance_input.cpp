/*
 * Copies keyboard text into an input field and, on confirmation, starts a task that runs the
 * shared word check and masks the field if the text fails.
 */
#include "framework/ui/components/byte_dance_input.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/input_field.h"

namespace yx {
namespace {

struct InstalledWordCheck {
  ByteDanceInput::WordCheck passes;
};

}  // namespace

void ByteDanceInput::SetWordCheck(WordCheck check) { Global<InstalledWordCheck>().passes = std::move(check); }

void ByteDanceInput::Bind(TemplateBinder& binder) {
  binder.ReadReference("input", input);
  BIND_FIELDS(binder, confirmType, maxInputLength, multiple, confirmHold);
}

void ByteDanceInput::Start() {
  // Only fills the gap when the template named no field.
  if (!input) input = GetNode()->GetComponent<InputField>();
}

void ByteDanceInput::OnKeyboardInput(std::string_view value) {
  if (input && input->IsInteractable()) input->SetText(value);
}

void ByteDanceInput::OnKeyboardConfirm(std::string value) { Spawn(this, MaskIfBanned(std::move(value))); }

Task<> ByteDanceInput::MaskIfBanned(std::string value) {
  // A copy, so that installing another check during the wait does not replace the function being
  // run.
  const WordCheck passes = Global<InstalledWordCheck>().passes;
  try {
    // The order matters: without a check nothing is awaited, and `input` is tested after the wait
    // because it may have changed meanwhile.
    if (passes && !co_await passes(std::move(value)) && input) input->SetText("******");
  } catch (const std::exception& error) {
    Log::Warning(std::string("The word check failed: ") + error.what());
  }
}

}  // namespace yx
