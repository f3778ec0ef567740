/*
 * Keeps a node's matrix together with an inverse worked out on demand, and builds the camera's
 * matrices on top of that. Rotations and scales go through MultiplyLinear, which leaves the
 * position alone, and changes to the matrix mark the inverse as stale. The camera stores its world
 * matrix like other nodes, so its view is the inverse of that matrix.
 */
#include "client3d/scene/transform_node.h"

#include <cmath>
#include <numbers>

Vector3 CTransformNode::GetPosition() const
{
    return {matrix_(3, 0), matrix_(3, 1), matrix_(3, 2)};
}

const Matrix4& CTransformNode::GetInverse() const
{
    if (dirty_) {
        inverse_ = matrix_.Inverse();
        dirty_ = false;
    }
    return inverse_;
}

void CTransformNode::SetMatrix(const Matrix4& matrix)
{
    matrix_ = matrix;
    dirty_ = true;
}

void CTransformNode::SetPosition(Vector3 position)
{
    matrix_(3, 0) = position.x;
    matrix_(3, 1) = position.y;
    matrix_(3, 2) = position.z;
    dirty_ = true;
}

void CTransformNode::ResetRotation()
{
    const Vector3 position = GetPosition();
    matrix_ = Matrix4::Identity();
    SetPosition(position);
}

void CTransformNode::MultiplyLinear(const Matrix4& by)
{
    const Vector3 position = GetPosition();
    // Points are rows, so multiplying with the position in place would swing the node around the
    // world's origin: a node at (5, 0, 0) turned by 90 degrees about y would land on the z axis.
    // SetPosition puts the position back and marks the inverse as stale.
    matrix_(3, 0) = matrix_(3, 1) = matrix_(3, 2) = 0.0F;
    matrix_ = matrix_ * by;
    SetPosition(position);
}

void CTransformNode::RotateX(float radians)
{
    MultiplyLinear(Matrix4::RotationX(radians));
}

void CTransformNode::RotateY(float radians)
{
    MultiplyLinear(Matrix4::RotationY(radians));
}

void CTransformNode::SetRotationY(float radians)
{
    ResetRotation();
    RotateY(radians);
}

void CTransformNode::RotateZ(float radians)
{
    MultiplyLinear(Matrix4::RotationZ(radians));
}

void CTransformNode::ScaleUniform(float factor)
{
    MultiplyLinear(Matrix4::Scaling({factor, factor, factor}));
}

void CTransformNode::Scale(float x, float y, float z)
{
    MultiplyLinear(Matrix4::Scaling({x, y, z}));
}

void CTransformNode::ResetMatrices()
{
    matrix_ = Matrix4::Identity();
    inverse_ = Matrix4::Identity();
    // The identity is its own inverse, so nothing is left to work out.
    dirty_ = false;
}

Matrix4 SceneLookAt(Vector3 eye, Vector3 at, Vector3 up)
{
    const Vector3 forward = Normalize(at - eye);
    const auto sideways = [&](Vector3 candidate) { return candidate - forward * Dot(candidate, forward); };
    // Taking off the part along the line of sight leaves the up axis square to it. If nearly
    // nothing remains, the two run parallel, and y is tried, then z, which cannot both be parallel
    // to it.
    Vector3 trueUp = sideways(up);
    if (Length(trueUp) < 1e-6F)
        trueUp = sideways({0, 1, 0});
    if (Length(trueUp) < 1e-6F)
        trueUp = sideways({0, 0, 1});
    trueUp = Normalize(trueUp);
    const Vector3 right = Cross(trueUp, forward);

    // The axes are the columns, so that a world point times the matrix gives its camera coordinates.
    Matrix4 view;
    const Vector3 axes[3] = {right, trueUp, forward};
    for (int column = 0; column < 3; ++column) {
        view(0, column) = axes[column].x;
        view(1, column) = axes[column].y;
        view(2, column) = axes[column].z;
        // This row takes the eye itself to the camera's origin.
        view(3, column) = -Dot(axes[column], eye);
    }
    return view;
}

void CCameraNode::SetIsometricView(float height)
{
    distance_ = height;
    const float cos30 = std::cos(std::numbers::pi_v<float> / 6.0F);
    const float cos45 = std::cos(std::numbers::pi_v<float> / 4.0F);
    // The offset is exactly `height` long: for 10 it is about (6.12, 5, -6.12).
    eyeOffset_ = {height * cos45 * cos30, height * 0.5F, -height * cos45 * cos30};
    lookAt_ = {};
    SetMatrix(SceneLookAt(eyeOffset_, lookAt_, {0, 1, 0}).Inverse());
    projection_ = Matrix4::Orthographic(height * 1.3333334F, height, -20.2F, 100.0F);
}

void CCameraNode::SetFrontView(float height)
{
    distance_ = height;
    eyeOffset_ = {0.0F, 1.3F, height};
    lookAt_ = {};
    // Half a turn makes the camera, which looks along its own +z, face back down the z axis from z
    // = `height`.
    Matrix4 world = Matrix4::RotationY(std::numbers::pi_v<float>);
    world(3, 0) = eyeOffset_.x;
    world(3, 1) = eyeOffset_.y;
    world(3, 2) = eyeOffset_.z;
    SetMatrix(world);
    projection_ = Matrix4::Orthographic(height * 1.3333334F, height, -20.0F, 100.0F);
}

void CCameraNode::PlaceAt(Vector3 target)
{
    // Only the position changes, so the viewing direction stays. The offset comes from the view
    // set last, so one must be set first.
    SetPosition(target + eyeOffset_);
}
