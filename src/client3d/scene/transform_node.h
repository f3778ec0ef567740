// Nodes with a place in the world: the transform node with its matrix, and the camera.
//
// Scene units: a map tile is 1.0 on the ground plane (x and z), y points up, and a z step of the world is
// `kSceneUnitsPerZ` high. `WorldToScene` lays the map onto that plane so that the isometric camera shows a tile
// 44 pixels wide and a z step 4 pixels high, as the 2D picture does.
#pragma once

#include "base/geometry.h"
#include "client3d/scene/scene_node.h"

constexpr float kSceneUnitsPerZ = 0.1485F;

/// A world z as scene height.
constexpr float ScaleHeight(float z)
{
    return z * kSceneUnitsPerZ;
}

/// The scene position of a world position, which may lie between tiles: one tile east is (1.5, 0, -0.5) and one
/// tile south (0.5, 0, -1.5), so that the camera sees both 22 pixels across and 22 down, as the 2D view draws them.
constexpr Vector3 WorldToScene(float x, float y, float z)
{
    return {1.5F * x + 0.5F * y, ScaleHeight(z), -0.5F * x - 1.5F * y};
}

constexpr Vector3 WorldToScene(TilePos tile)
{
    return WorldToScene(static_cast<float>(tile.x), static_cast<float>(tile.y), static_cast<float>(tile.z));
}

struct SceneBounds {
    Vector3 min;
    Vector3 max;
};

class CTransformNode : public CSceneNode {
public:
    /// Row 3 of the matrix.
    Vector3 GetPosition() const override;

    const Matrix4& GetMatrix() const { return matrix_; }
    /// Worked out again only after a change.
    const Matrix4& GetInverse() const;
    virtual void SetMatrix(const Matrix4& matrix);
    virtual void SetPosition(Vector3 position);
    /// The identity rotation; the position is kept. `SetRotationY` starts from it.
    virtual void ResetRotation();
    /// The rotation and scale become (old) x R; the position is kept.
    void RotateX(float radians);
    void RotateY(float radians);
    void SetRotationY(float radians);
    void RotateZ(float radians);
    void ScaleUniform(float factor);
    void Scale(float x, float y, float z);
    virtual SceneBounds GetBounds() const { return {{-1, -1, -1}, {1, 1, 1}}; }
    virtual SceneBounds GetBoundsB() const { return {{0, 0, 0}, {1, 1, 1}}; }

    void ResetMatrices();
    Vector3 TransformPoint(Vector3 point) const { return matrix_.TransformPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return GetInverse().TransformPoint(point); }

private:
    void MultiplyLinear(const Matrix4& by);

    Matrix4 matrix_;
    mutable Matrix4 inverse_;
    mutable bool dirty_ = false;
};

class CCameraNode : public CTransformNode {
public:
    /// Looks down at 30 degrees from the south-east, over an orthographic 4:3 picture `height` units high.
    void SetIsometricView(float height);
    /// Looks along z from in front, for the interface.
    void SetFrontView(float height);
    float GetDistance() const { return distance_; }
    const Matrix4& GetProjection() const { return projection_; }
    /// Moves the camera so that it looks at `target` from where the last isometric set-up put it.
    void PlaceAt(Vector3 target);

private:
    Vector3 eyeOffset_;
    Vector3 lookAt_;
    float distance_ = 0.0F;
    Matrix4 projection_;
};

/// A left-handed view from `eye` towards `at`; an up direction along the line of sight is replaced by y, then z.
Matrix4 SceneLookAt(Vector3 eye, Vector3 at, Vector3 up);
