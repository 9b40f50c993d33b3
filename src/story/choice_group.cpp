/*
 * Gathers the standing members from the runtime, then destroys them one by one.
 */
#include "story/choice_group.h"

#include "engine/runtime.h"

namespace velune {

void destroy_choice_group(Runtime& runtime) {
    for (ChoiceGroupMember* member : runtime.all<ChoiceGroupMember>()) {
        member->destroy();
    }
}

}  // namespace velune
