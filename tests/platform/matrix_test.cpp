/*
 * Pins down the conventions of Matrix4 by what it does to points: a product applies its left
 * factor first, translation sits in the last row, and depth runs from 0 to 1. Points are compared
 * with a tolerance of 1e-5 on each axis, since rotations and inverses round.
 */
#include "platform/matrix.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5F);
    EXPECT_NEAR(actual.y, expected.y, 1e-5F);
    EXPECT_NEAR(actual.z, expected.z, 1e-5F);
}

} // namespace

TEST(Matrix, ProductAppliesTheLeftMatrixFirst)
{
    const Matrix4 move = Matrix4::Translation({1, 0, 0});
    const Matrix4 turn = Matrix4::RotationY(3.14159265F / 2);
    ExpectNear((move * turn).TransformPoint({0, 0, 0}), turn.TransformPoint({1, 0, 0}));
    // The turn leaves the origin where it is, so only the move that follows shows.
    ExpectNear((turn * move).TransformPoint({0, 0, 0}), {1, 0, 0});
}

TEST(Matrix, TranslationSitsInTheLastRow)
{
    const Matrix4 move = Matrix4::Translation({2, 3, 4});
    EXPECT_EQ(move(3, 0), 2.0F);
    EXPECT_EQ(move(3, 1), 3.0F);
    EXPECT_EQ(move(3, 2), 4.0F);
    // A direction has no position, so the translation must not touch it.
    ExpectNear(move.TransformDirection({1, 1, 1}), {1, 1, 1});
}

TEST(Matrix, InverseUndoesAndASingularMatrixGivesTheIdentity)
{
    const Matrix4 m =
        Matrix4::Scaling({2, 4, 8}) * Matrix4::RotationAxis({1, 1, 0}, 0.7F) * Matrix4::Translation({5, 6, 7});
    ExpectNear((m * m.Inverse()).TransformPoint({3, -2, 9}), {3, -2, 9});
    // The zero scale on y flattens space, so no inverse exists. The caller gets the identity, not
    // infinities or NaN.
    EXPECT_EQ(Matrix4::Scaling({1, 0, 1}).Inverse(), Matrix4::Identity());
}

TEST(Matrix, ProjectionsMapTheNearAndFarPlanesToDepthsZeroAndOne)
{
    for (const Matrix4& projection :
         {Matrix4::Orthographic(640, 480, 1, 100), Matrix4::Perspective(1.0F, 4.0F / 3.0F, 1, 100)}) {
        EXPECT_NEAR(projection.TransformPoint({0, 0, 1}).z, 0.0F, 1e-5F);
        EXPECT_NEAR(projection.TransformPoint({0, 0, 100}).z, 1.0F, 1e-5F);
    }
    // A picture of 640 by 480 reaches 320 and 240 from its centre, which land on the edge at 1, 1.
    ExpectNear(Matrix4::Orthographic(640, 480, 1, 100).TransformPoint({320, 240, 1}), {1, 1, 0});
}

TEST(Matrix, LookAtPutsTheTargetStraightAhead)
{
    const Matrix4 view = Matrix4::LookAt({10, 10, 10}, {0, 0, 0}, {0, 1, 0});
    // The target lies on the positive z axis at its distance from the eye, here the root of 300,
    // about 17.3.
    ExpectNear(view.TransformPoint({0, 0, 0}), {0, 0, Length({10, 10, 10})});
}
