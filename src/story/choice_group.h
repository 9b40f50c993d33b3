// The choice group: every answer button and look-confirm button that stands.
// A press on any one of them removes them all at once, itself included, so
// one answer press records one answer however many buttons were put up.
#pragma once

#include "engine/object.h"

namespace velune {

class ChoiceGroupMember : public Object {
  public:
    using Object::Object;
    bool is_control() const override { return true; }
};

void destroy_choice_group(Runtime& runtime);

}  // namespace velune
