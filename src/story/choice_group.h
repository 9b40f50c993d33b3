// The choice group: every answer button and look-confirm button that stands.
// A press on any one of them removes them all at once, itself included, so
// one answer press records one answer however many buttons were put up.
#pragma once

#include "engine/object.h"

namespace velune {

class ChoiceGroupMember : public Object {
  public:
    using Object::Object;
};

void destroy_choice_group(Runtime& runtime);

}  // namespace velune
