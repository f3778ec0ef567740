/*
 * Builds and applies the program's matrices, leaving most of the arithmetic to glm. A matrix goes
 * through `ToGlm`, is worked on there and comes back through `FromGlm`, both of which copy the
 * sixteen floats in order. The two projections are filled in by hand, element by element, in the
 * row-vector layout. No state is shared, and every function returns a new value.
 */
#include "platform/matrix.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

// A row-vector matrix stored row by row has the same sixteen floats as its column-vector form stored column by
// column, which is how glm keeps its matrices; so the floats pass unchanged and only products swap their order.
namespace {

glm::mat4 ToGlm(const Matrix4& matrix)
{
    return glm::make_mat4(matrix.m.data());
}

Matrix4 FromGlm(const glm::mat4& matrix)
{
    Matrix4 result;
    std::memcpy(result.m.data(), glm::value_ptr(matrix), sizeof result.m);
    return result;
}

glm::vec3 ToGlm(Vector3 v)
{
    return {v.x, v.y, v.z};
}

} // namespace

float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(Vector3 v)
{
    return std::sqrt(Dot(v, v));
}

Vector3 Normalize(Vector3 v)
{
    const float length = Length(v);
    // The test keeps the zero vector from a division by zero. (3, 4, 0) has length 5 and becomes
    // (0.6, 0.8, 0).
    return length > 0.0F ? v * (1.0F / length) : v;
}

Matrix4 Matrix4::Translation(Vector3 by)
{
    return FromGlm(glm::translate(glm::mat4(1.0F), ToGlm(by)));
}

Matrix4 Matrix4::Scaling(Vector3 by)
{
    return FromGlm(glm::scale(glm::mat4(1.0F), ToGlm(by)));
}

Matrix4 Matrix4::RotationX(float radians)
{
    return RotationAxis({1, 0, 0}, radians);
}

Matrix4 Matrix4::RotationY(float radians)
{
    return RotationAxis({0, 1, 0}, radians);
}

Matrix4 Matrix4::RotationZ(float radians)
{
    return RotationAxis({0, 0, 1}, radians);
}

Matrix4 Matrix4::RotationAxis(Vector3 axis, float radians)
{
    // The axis may have any length except zero, since it is normalized here.
    return FromGlm(glm::rotate(glm::mat4(1.0F), radians, glm::normalize(ToGlm(axis))));
}

Matrix4 Matrix4::LookAt(Vector3 eye, Vector3 at, Vector3 up)
{
    return FromGlm(glm::lookAtLH(ToGlm(eye), ToGlm(at), ToGlm(up)));
}

Matrix4 Matrix4::Orthographic(float width, float height, float zNear, float zFar)
{
    // Starts as the identity, so only the elements that differ are set. With depths 1 to 101,
    // element (2, 2) is 0.01 and (3, 2) is -0.01: z = 1 gives 0 and z = 101 gives 1.
    Matrix4 result;
    result(0, 0) = 2.0F / width;
    result(1, 1) = 2.0F / height;
    result(2, 2) = 1.0F / (zFar - zNear);
    result(3, 2) = zNear / (zNear - zFar);
    return result;
}

Matrix4 Matrix4::Perspective(float fieldOfViewY, float aspect, float zNear, float zFar)
{
    const float yScale = 1.0F / std::tan(fieldOfViewY / 2.0F);
    Matrix4 result;
    result(0, 0) = yScale / aspect;
    result(1, 1) = yScale;
    result(2, 2) = zFar / (zFar - zNear);
    // Copies z into w, so that the division by w in `TransformPoint` makes far things smaller.
    // Element (3, 3) must then lose the identity's 1, or w would be z + 1.
    result(2, 3) = 1.0F;
    result(3, 2) = -zNear * zFar / (zFar - zNear);
    result(3, 3) = 0.0F;
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& then) const
{
    // Scaling by 2 and then translating by 5 takes x = 1 to 7; without the swap it would give 12.
    return FromGlm(ToGlm(then) * ToGlm(*this));
}

Matrix4 Matrix4::Inverse() const
{
    const glm::mat4 matrix = ToGlm(*this);
    // Only a determinant of exactly 0 counts as having no inverse; a nearly singular matrix is
    // still inverted.
    if (glm::determinant(matrix) == 0.0F)
        return {};
    return FromGlm(glm::inverse(matrix));
}

Matrix4 Matrix4::Transposed() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Vector3 Matrix4::TransformPoint(Vector3 point) const
{
    const glm::vec4 result = ToGlm(*this) * glm::vec4(point.x, point.y, point.z, 1.0F);
    // A point whose w comes out as 0 is returned undivided.
    const float w = result.w != 0.0F ? result.w : 1.0F;
    return {result.x / w, result.y / w, result.z / w};
}

Vector3 Matrix4::TransformDirection(Vector3 direction) const
{
    // With w = 0 the translation drops out, and the result is not divided by w.
    const glm::vec4 result = ToGlm(*this) * glm::vec4(direction.x, direction.y, direction.z, 0.0F);
    return {result.x, result.y, result.z};
}
