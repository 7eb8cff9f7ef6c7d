// ENG_COMPONENT names the class and gives its copy, and leaves the class's access as it found it.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "support/HeadlessEngine.h"

namespace {

// Members of a struct are public by default, so a macro that ended in a private section would hide
// value and trip the first assertion below.
struct PlainPart : eng::Component {
    ENG_COMPONENT(PlainPart)
    int value = 3;
};

// The mirror case: members here are private by default, so a macro that left public access behind
// would expose hidden.
class SealedPart : public eng::Component {
    ENG_COMPONENT(SealedPart)
    int hidden = 0;
};

class DerivedPart : public PlainPart {
public:
    ENG_COMPONENT(DerivedPart)
    int more = 4;
};

// The check must sit in a template: there an inaccessible member makes the requires expression
// false, while outside one it would stop the build.
template <typename T>
concept ValueIsPublic = requires(T part) { part.value; };
template <typename T>
concept HiddenIsPublic = requires(T part) { part.hidden; };
template <typename T>
concept MoreIsPublic = requires(T part) { part.more; };

static_assert(ValueIsPublic<PlainPart>, "a struct stays public after the macro");
static_assert(!HiddenIsPublic<SealedPart>, "a class stays private after the macro");
static_assert(MoreIsPublic<DerivedPart>, "a public section stays public after the macro");

}  // namespace

TEST(ComponentMacro, NamesTheClassAndClonesIt) {
    testsupport::HeadlessEngine engine;
    EXPECT_STREQ(eng::ComponentName<PlainPart>(), "PlainPart");
    EXPECT_STREQ(eng::ComponentName<SealedPart>(), "SealedPart");
    eng::Node* node = eng::Node::Create("part");
    // Held as the base type, so the name has to come from the object itself and not from the
    // pointer's type or from PlainPart.
    eng::Component* derived = node->AddComponent<DerivedPart>();
    EXPECT_STREQ(derived->TypeName(), "DerivedPart");
    // 7 differs from the initial 4, so a clone that was built afresh instead of copied would show.
    node->GetComponent<DerivedPart>()->more = 7;
    eng::Node* copy = node->Clone(nullptr);
    ASSERT_NE(copy->GetComponent<DerivedPart>(), nullptr);
    EXPECT_EQ(copy->GetComponent<DerivedPart>()->more, 7);
}
