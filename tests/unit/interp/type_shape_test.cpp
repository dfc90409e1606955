// Type descriptions read into the shapes the run-time operations use.
#include <gtest/gtest.h>

#include "interp/type_shape.h"

namespace interp {
namespace {

// Reads type texts through a TypeShapes table and checks the kind, bounds, fields and element of
// the shapes it hands back. A shape refers to its element by pointer into the same table, so
// nested types are followed from the outer one. Unknown and empty texts give the kind Other.
TEST(TypeShapes, ScalarsMachinesAndReferences) {
    TypeShapes shapes;
    const struct {
        const char* text;
        TypeKind kind;
    } cases[] = {
        {"E", TypeKind::Integer},     {"B", TypeKind::Boolean},      {"C", TypeKind::Character},
        {"S", TypeKind::String},      {"W", TypeKind::Nil},          {"MC", TypeKind::CharMachine},
        {"MN", TypeKind::NumberMachine}, {"LS", TypeKind::List},     {"F(ES)*EE", TypeKind::File},
        {"Z", TypeKind::Other},       {"", TypeKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(shapes.of(c.text).kind, c.kind) << c.text;
    EXPECT_EQ(shapes.of("LS").element->kind, TypeKind::String);
}

TEST(TypeShapes, ArraysKeepTheirBoundsAndElement) {
    TypeShapes shapes;
    const TypeShape& t = shapes.of("T3,4(ES)");
    EXPECT_EQ(t.kind, TypeKind::Array);
    EXPECT_EQ(t.bounds, (std::vector<int>{3, 4}));
    ASSERT_NE(t.element, nullptr);
    EXPECT_EQ(t.element->kind, TypeKind::Structure);
    EXPECT_EQ(t.element->fields.size(), 2u);
    // A vector is an array with a single bound.
    EXPECT_EQ(shapes.of("V300C").bounds, (std::vector<int>{300}));
    EXPECT_EQ(shapes.of("V300C").element->kind, TypeKind::Character);
}

TEST(TypeShapes, StructureFieldsWithVectorFields) {
    TypeShapes shapes;
    const TypeShape& s = shapes.of("(EV12CSB)");
    // The text splits into E, V12C, S and B: a vector field takes its size and element letter with
    // it. Stopping here on a wrong count protects the indexing below.
    ASSERT_EQ(s.fields.size(), 4u);
    EXPECT_FALSE(s.fields[0].isVector());
    EXPECT_EQ(s.fields[1].letter, 'V');
    EXPECT_EQ(s.fields[1].size, 12);
    EXPECT_EQ(s.fields[1].element, 'C');
    EXPECT_EQ(s.fields[2].letter, 'S');
    EXPECT_EQ(s.fields[3].letter, 'B');
}

TEST(TypeShapes, EqualTextsGiveTheSameShape) {
    TypeShapes shapes;
    const TypeShape* first = &shapes.of("T5E");
    shapes.of("(EE)");
    shapes.of("T5(EE)");
    // The address must hold after other shapes were added, since callers and element pointers keep
    // it.
    EXPECT_EQ(&shapes.of("T5E"), first);
    EXPECT_EQ(shapes.of("T5(EE)").element, &shapes.of("(EE)"));
}

}  // namespace
}  // namespace interp
