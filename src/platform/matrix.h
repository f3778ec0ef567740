// 4 x 4 matrices of the 3D program, in the row-vector convention: a point is a row, multiplied from the left,
// so `a * b` applies `a` first. Stored row by row; the translation is in elements 12 to 14.
#pragma once

#include <array>

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr bool operator==(const Vector3&) const = default;
};

float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Length(Vector3 v);
/// A vector of length 1 in the same direction; the zero vector stays zero.
Vector3 Normalize(Vector3 v);

struct Matrix4 {
    std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 by);
    static Matrix4 Scaling(Vector3 by);
    /// Turns about an axis through the origin, counter-clockwise when looking down the axis at the origin.
    static Matrix4 RotationX(float radians);
    static Matrix4 RotationY(float radians);
    static Matrix4 RotationZ(float radians);
    static Matrix4 RotationAxis(Vector3 axis, float radians);
    /// A left-handed view from `eye` towards `at`.
    static Matrix4 LookAt(Vector3 eye, Vector3 at, Vector3 up);
    /// Left-handed orthographic and perspective projections onto depths 0 to 1.
    static Matrix4 Orthographic(float width, float height, float zNear, float zFar);
    static Matrix4 Perspective(float fieldOfViewY, float aspect, float zNear, float zFar);

    float& operator()(int row, int column) { return m[Index(row, column)]; }
    float operator()(int row, int column) const { return m[Index(row, column)]; }

    static std::size_t Index(int row, int column)
    {
        return static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(column);
    }

    Matrix4 operator*(const Matrix4& then) const;
    /// The identity when the matrix has no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    /// The point (x, y, z, 1) transformed, divided by its w.
    Vector3 TransformPoint(Vector3 point) const;
    /// The direction (x, y, z, 0) transformed.
    Vector3 TransformDirection(Vector3 direction) const;

    bool operator==(const Matrix4&) const = default;
};
