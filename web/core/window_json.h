#pragma once

#include <string>

#include "calc/window_model.h"

// The window as the web page reads it, in JSON.
namespace web {

// The window's form: its own settings, its colours as "#rrggbb", every control in the form's
// order with its kind by name and the controls it refers to by id, and the names of the intents
// in the order the binding numbers them and of the view's fields with their JSON types.
std::string formJson();

// What every control shows, by id, the controls the model gives nothing left out, and what
// screen readers are told at once: {"controls": {"RES": {"text": "10"}, ...}, "announcements":
// [...]}.
std::string viewJson(const calc::WindowView& view);

}  // namespace web
